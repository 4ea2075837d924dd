// The page's loading: an indicator with the download's progress until the game's first frame, the
// game's WebAssembly fetched at once (and compiled as it streams in), and a
// clear message in the page, not only on the console, where the game cannot run: the page opened
// as a file, no WebAssembly, a file that could not be fetched (in a frame sandboxed without
// allow-same-origin, none can be), the game stopped by an error. `Module` is emscripten's.
"use strict";

function PageLoading(Module) {
  const loading = document.getElementById("loading");
  const progress = loading.querySelector("progress");
  const message = document.getElementById("message");

  // A message of texts and, as [text], code; the first one stays.
  let failed = false;
  function fail(...parts) {
    if (failed) return;
    failed = true;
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

  // Where the game cannot run, its script, run all the same, starts nothing and says nothing more.
  Module.instantiateWasm = () => ({});
  Module.onAbort = (what) => fail(`The game stopped: ${what}`);
  if (location.protocol === "file:") {
    fail("This page was opened as a file, where a browser lets it fetch nothing. Serve its folder instead: ",
      ["cd build-web && python3 -m http.server"], ", then open ", ["http://localhost:8000/"], ".");
    return { fail, done() {} };
  }
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    fail("This browser cannot run the game: it has no WebAssembly (or it is turned off).");
    return { fail, done() {} };
  }

  // Fetched at once; a copy of the response is counted as it comes, the response itself goes to
  // the compiler untouched.
  const wasm = fetch("squirmaloo.wasm").then((response) => {
    if (!response.ok) throw new Error(`${response.status} ${response.statusText}`.trim());
    const total = Number(response.headers.get("Content-Length")) || 0;
    const reader = total > 0 ? response.clone().body?.getReader() : null;
    let got = 0;
    const count = () => reader.read().then(({ done, value }) => {
      if (done) return;
      got += value.byteLength;
      progress.value = Math.min(1, got / total);
      count();
    }, () => {});
    if (reader) count();
    return response;
  });
  // Compiled as it comes in, while the game's script is fetched and run.
  const compiled = typeof WebAssembly.compileStreaming === "function"
    ? WebAssembly.compileStreaming(wasm)
    : wasm.then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes));
  compiled.catch(() => {});  // told below, once the script asks for it
  Module.instantiateWasm = (imports, instantiated) => {
    compiled.then((module) => WebAssembly.instantiate(module, imports))
      .then((instance) => instantiated(instance), (error) =>
        wasm.then(() => fail(`The game could not start: ${error.message}`),
          (unfetchedError) => unfetched("squirmaloo.wasm", unfetchedError.message)));
    return {};
  };

  // The game's script comes after this one (index.html): a failed fetch is told to it here.
  window.addEventListener("error", (event) => {
    if (event.target instanceof HTMLScriptElement && event.target.src.endsWith("/squirmaloo.js")) {
      unfetched("squirmaloo.js", "not found");
    }
  }, true);
  // The first frame is drawn: the indicator goes.
  return { fail, done() { loading.hidden = true; } };
}
