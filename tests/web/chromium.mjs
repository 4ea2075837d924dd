// Headless Chromium as the page's tests and benchmark start it: found as CHROMIUM or on the
// PATH, with a fresh profile, nothing fetched in the background, and the sandbox off only for
// root (Chromium refuses to run as root with it).
import { accessSync, constants } from "node:fs";
import { delimiter, join } from "node:path";

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH ?? "").split(delimiter)) {
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      try {
        accessSync(join(folder, name), constants.X_OK);
        return join(folder, name);
      } catch {}
    }
  }
  throw new Error("no chromium on the PATH (set CHROMIUM)");
}

export function launchChromium(puppeteer, executablePath, profile) {
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`, "about:blank"];
  if (process.getuid?.() === 0) args.unshift("--no-sandbox");
  return puppeteer.launch({ executablePath, ignoreDefaultArgs: true, pipe: true, args, defaultViewport: null });
}
