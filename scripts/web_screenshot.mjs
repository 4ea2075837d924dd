// Plays the web page for a few seconds in headless Chromium, steering a little, and saves the
// page as docs/web-screenshot.png for the README (run by scripts/web-screenshot).
//   node web_screenshot.mjs WEB_DIR OUTPUT_PNG
import { createRequire } from "node:module";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve as absolute } from "node:path";
import { pageServer } from "../tests/web/page_server.mjs";
import { findChromium, launchChromium } from "../tests/web/chromium.mjs";

const [webDir, output] = process.argv.slice(2);
const require = createRequire(join(absolute(process.env.SQUIRMALOO_NODE_MODULES ?? "."), "/"));
const puppeteer = require("puppeteer-core");
const scratch = mkdtempSync(join(tmpdir(), "squirmaloo-screenshot-"));
const server = await pageServer(webDir);
const browser = await launchChromium(puppeteer, findChromium(), join(scratch, "profile"));
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 548, height: 455 });  // the playfield of 548 x 415 above the bar
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
  // A fresh profile is a first visit, which opens with the help veil, waiting for the player: a
  // key puts both away.
  await page.waitForFunction(() => ["help", "waiting", "playing"].includes(document.body.dataset.state));
  if ((await page.evaluate(() => document.body.dataset.state)) !== "playing") await page.keyboard.press("Space");
  const parts = (n) => `JSON.parse(window.squirmaloo.recordedDocument()).expect.state.Parts === "${n}"`;
  await page.waitForFunction(parts(1), { polling: 20 });
  await page.keyboard.press("ArrowRight");
  await new Promise((done) => setTimeout(done, 700));
  await page.screenshot({ path: output });
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, { recursive: true, force: true });
}
