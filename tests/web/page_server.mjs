// A static server of one folder on 127.0.0.1, at a port the system picks: what a player's
// `python3 -m http.server` does, with the .wasm served as WebAssembly.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".wav": "audio/wav",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
};

// `served` (if given) is told the path of every file asked for. `pages` maps paths to pages of
// the test's own (host pages around the game); the paths in `missing` answer 404. `port` is one
// asked for, as a server started again at the same address.
export function pageServer(folder, served = () => {}, { pages = {}, missing = [], port = 0 } = {}) {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    served(path);
    if (path.includes("..") || missing.includes(path)) {
      response.writeHead(path.includes("..") ? 400 : 404).end();
      return;
    }
    if (pages[path] !== undefined) {
      response.writeHead(200, { "Content-Type": TYPES[".html"] }).end(pages[path]);
      return;
    }
    try {
      const body = await readFile(join(folder, path === "/" ? "index.html" : path));
      response.writeHead(200, { "Content-Type": TYPES[extname(path)] ?? "application/octet-stream",
        "Content-Length": body.length });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(Number(port), "127.0.0.1", () => resolve(server)));
}
