// A movement tick at 32768 parts in the page in headless Chromium, its frame drawn: the page
// starts from 32768 parts side by side heading West as 100 worms with 1000 foods (the board
// web_tick.cpp times alone), and the handlers' times the page keeps are read after some ticks.
// Prints their median. Asserts nothing.
//   node web_page_tick.mjs WEB_DIR
import { createRequire } from "node:module";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve as absolute } from "node:path";
import { pageServer } from "../tests/web/page_server.mjs";
import { findChromium, launchChromium } from "../tests/web/chromium.mjs";

const [webDir] = process.argv.slice(2);
const require = createRequire(join(absolute(process.env.SQUIRMALOO_NODE_MODULES ?? "."), "/"));
const puppeteer = require("puppeteer-core");
const scratch = mkdtempSync(join(tmpdir(), "squirmaloo-page-tick-"));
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
  await page.waitForFunction(() => document.body.dataset.state === "playing");
  const times = await page.evaluate(async () => {
    const parts = 32768, columns = 182, worms = 100, perWorm = Math.floor(parts / worms);
    const Worm = [], PartDir = [], WormHead = [], Food = [];
    for (let i = 0; i < parts; ++i) {
      Worm.push({ Left: (i % columns) * 405 + 405, Top: Math.floor(i / columns) * 405, Width: 405, Height: 405,
        Visible: true, Tag: String(Math.min(Math.floor(i / perWorm), worms - 1)) });
      PartDir.push("West");
    }
    for (let w = 0; w < worms; ++w) WormHead.push(Math.min(w * perWorm, parts - 1));
    for (let i = 0; i < 1000; ++i) {
      Food.push({ Left: (i * 7919) % (columns * 405), Top: ((i * 104729) % (columns * 405)) + 75, Width: 255,
        Height: 255, Visible: true, FillColor: "#ff0000" });
    }
    window.squirmaloo.restart({ Parts: String(parts - 1), Worms: String(worms - 1), Foodnum: "999",
      Worm, PartDir, WormHead, Food });
    const before = window.squirmaloo.handlerTimes().length;
    await new Promise((done) => setTimeout(done, 4000));
    return window.squirmaloo.handlerTimes().slice(before);
  });
  times.sort((a, b) => a - b);
  console.log(`a tick at 32768 parts in the page, frame drawn: median ${times[times.length >> 1].toFixed(2)} ms ` +
    `over ${times.length} handlers (fastest ${times[0].toFixed(2)}, slowest ${times[times.length - 1].toFixed(2)} ms)`);
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, { recursive: true, force: true });
}
