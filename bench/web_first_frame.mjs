// The page's first frame in headless Chromium: milliseconds from navigation to the animation
// frame that follows the game's first drawing (the page marks it "squirmaloo-first-frame"),
// for several fresh loads, with their median. Asserts nothing.
//   node web_first_frame.mjs WEB_DIR [LOADS]
import { createRequire } from "node:module";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve as absolute } from "node:path";
import { pageServer } from "../tests/web/page_server.mjs";
import { findChromium, launchChromium } from "../tests/web/chromium.mjs";

const [webDir, loadsText] = process.argv.slice(2);
const loads = Number(loadsText ?? 7);
const require = createRequire(join(absolute(process.env.SQUIRMALOO_NODE_MODULES ?? "."), "/"));
const puppeteer = require("puppeteer-core");
const scratch = mkdtempSync(join(tmpdir(), "squirmaloo-first-frame-"));
const server = await pageServer(webDir);
const browser = await launchChromium(puppeteer, findChromium(), join(scratch, "profile"));
const times = [];
try {
  for (let i = 0; i < loads; ++i) {
    // A fresh context each time: nothing cached from the load before.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 548, height: 455 });  // the playfield of 548 x 415 above the bar
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
    await page.waitForFunction(() => performance.getEntriesByName("squirmaloo-first-frame").length > 0, { polling: 5 });
    times.push(await page.evaluate(() => performance.getEntriesByName("squirmaloo-first-frame")[0].startTime));
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, { recursive: true, force: true });
}
times.sort((a, b) => a - b);
console.log(`first frame after navigation: median ${times[times.length >> 1].toFixed(1)} ms ` +
  `(${times.map((t) => t.toFixed(1)).join(", ")} ms over ${loads} fresh loads; goal 300 ms)`);
