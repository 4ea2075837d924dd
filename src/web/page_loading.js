// The page's loading: an indicator with the download's progress until the game's first frame, the
// game's script and its WebAssembly fetched (the WebAssembly compiled as it streams in), and a
// clear message in the page, not only on the console, where the game cannot run: the page opened
// as a file, no WebAssembly, a file that could not be fetched (in a frame sandboxed without
// allow-same-origin, none can be), the game stopped by an error. `Module` is emscripten's.
"use strict";

function PageLoading(Module) {
  const loading = document.getElementById("loading");
  const progress = loading.querySelector("progress");
  const message = document.getElementById("message");

  // A message of texts and, as [text], code.
  function fail(...parts) {
    loading.hidden = true;
    message.replaceChildren(...parts.map((part) => {
      if (typeof part === "string") return document.createTextNode(part);
      const code = document.createElement("code");
      code.textContent = part[0];
      return code;
    }));
    message.hidden = false;
    document.body.dataset.state = "failed";
  }
  const unfetched = (name, error) => {
    if (self.origin === "null") {
      fail(`The game could not fetch ${name}: this page is in a frame sandboxed without allow-same-origin, ` +
        "where it cannot fetch its own files. Its frame needs ", ['sandbox="allow-scripts allow-same-origin"'], ".");
    } else {
      fail(`The game could not fetch ${name} (${error}). Is the whole folder that scripts/build-web wrote served?`);
    }
  };

  if (location.protocol === "file:") {
    fail("This page was opened as a file, where a browser lets it fetch nothing. Serve its folder instead: ",
      ["cd build-web && python3 -m http.server"], ", then open ", ["http://localhost:8000/"], ".");
    return { fail, done() {} };
  }
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    fail("This browser cannot run the game: it has no WebAssembly (or it is turned off).");
    return { fail, done() {} };
  }
  loading.hidden = false;

  // Fetched at once, counted as it comes.
  const wasm = fetch("squirmaloo.wasm").then((response) => {
    if (!response.ok) throw new Error(`${response.status} ${response.statusText}`.trim());
    const total = Number(response.headers.get("Content-Length")) || 0;
    if (!response.body || typeof TransformStream !== "function") return response;
    let got = 0;
    const counted = response.body.pipeThrough(new TransformStream({
      transform(chunk, onward) {
        got += chunk.byteLength;
        if (total > 0) progress.value = Math.min(1, got / total);
        onward.enqueue(chunk);
      },
    }));
    return new Response(counted, { headers: { "Content-Type": "application/wasm" } });
  });
  wasm.catch(() => {});  // told below, once the script asks for it
  Module.instantiateWasm = (imports, instantiated) => {
    const compiled = typeof WebAssembly.instantiateStreaming === "function"
      ? WebAssembly.instantiateStreaming(wasm, imports)
      : wasm.then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.instantiate(bytes, imports));
    compiled.then((made) => instantiated(made.instance, made.module), (error) =>
      wasm.then(() => fail(`The game could not start: ${error.message}`),
        (unfetchedError) => unfetched("squirmaloo.wasm", unfetchedError.message)));
    return {};
  };
  Module.onAbort = (what) => fail(`The game stopped: ${what}`);

  const script = document.createElement("script");
  script.src = "squirmaloo.js";
  script.async = true;
  script.onerror = () => unfetched("squirmaloo.js", "not found");
  document.body.appendChild(script);
  // The first frame is drawn: the indicator goes.
  return { fail, done() { loading.hidden = true; } };
}
