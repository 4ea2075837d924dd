// The web page in a real browser: headless Chromium driven by puppeteer-core, the page served
// from a local static server, on its own, on a phone with touch, and as a guest in other sites'
// frames. What is checked is what the game took and drew (its recorded document and the canvas's
// pixels) and what the page shows and says, never where a worm happens to be after a wait.
//   node browser_test.mjs WEB_DIR NATIVE_DRIVER
// puppeteer-core is looked for in SQUIRMALOO_NODE_MODULES (a folder holding node_modules),
// Chromium as CHROMIUM or on the PATH.
import { spawnSync } from "node:child_process";
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve as absolute } from "node:path";
import { pathToFileURL } from "node:url";
import { pageServer } from "./page_server.mjs";
import { findChromium, launchChromium } from "./chromium.mjs";

const [webDir, nativeDriver] = process.argv.slice(2);
if (!webDir || !nativeDriver) {
  console.error("usage: browser_test.mjs WEB_DIR NATIVE_DRIVER");
  process.exit(2);
}
const require = createRequire(join(absolute(process.env.SQUIRMALOO_NODE_MODULES ?? "."), "/"));
const puppeteer = require("puppeteer-core");

const PINK = [255, 128, 128];
const BACKGROUND = [236, 233, 216];
const colourOf = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
const same = (a, b) => a.length === b.length && a.every((v, i) => v === b[i]);
// The bar of buttons under the playfield, in CSS pixels: a viewport this much taller than the
// desktop's start-up client area gives the logic exactly that area.
const BAR = 40;
const DESKTOP = { width: 548, height: 415 + BAR, deviceScaleFactor: 1 };
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// WCAG's contrast of two colours given as [r, g, b].
function Contrast(a, b) {
  const luminance = (rgb) => {
    const [r, g, bl] = rgb.map((v) => {
      const c = v / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [la, lb] = [luminance(a), luminance(b)];
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

const scratch = mkdtempSync(join(tmpdir(), "squirmaloo-browser-"));
const failures = [];
const consoleErrors = [];

// SQUIRMALOO_CHECKS, a pattern, runs only the checks it matches (those of a fresh page stand alone).
const only = process.env.SQUIRMALOO_CHECKS ? new RegExp(process.env.SQUIRMALOO_CHECKS) : null;

async function check(name, body) {
  if (only && !only.test(name)) return;
  try {
    await body();
    console.log(`ok: ${name}`);
  } catch (error) {
    failures.push(name);
    console.log(`FAILED: ${name}: ${error.message}`);
  }
}

function assert(condition, message) {
  if (!condition) throw new Error(message);
}

// The native driver's verdict on a document: its exit status and what it said.
function replayNatively(text, name) {
  const file = join(scratch, name);
  writeFileSync(file, text);
  const run = spawnSync(nativeDriver, [file], { encoding: "utf8", maxBuffer: 1 << 28 });
  return { status: run.status, stderr: run.stderr, output: run.status !== 2 ? JSON.parse(run.stdout) : null };
}

// The recorded document and the pixels at the centre of every shape it shows, read at once.
function snapshot(page) {
  return page.evaluate(() => {
    const doc = JSON.parse(window.squirmaloo.recordedDocument());
    const canvas = document.getElementById("game");
    const pen = canvas.getContext("2d");
    const ratio = window.devicePixelRatio || 1;
    const pixel = (x, y) => Array.from(pen.getImageData(x, y, 1, 1).data.slice(0, 3));
    const centre = (s) => [Math.floor(((s.Left + s.Width / 2) / 15) * ratio), Math.floor(((s.Top + s.Height / 2) / 15) * ratio)];
    const shown = (s) => {
      const [x, y] = centre(s);
      return s.Visible && x >= 0 && y >= 0 && x < canvas.width && y < canvas.height;
    };
    const state = doc.expect.state;
    return {
      doc,
      state: document.body.dataset.state,
      parts: state.Worm.filter(shown).map((p) => pixel(...centre(p))),
      food: state.Food.filter(shown).map((f) => ({ colour: f.FillColor, pixel: pixel(...centre(f)) })),
      corner: pixel(Math.floor(canvas.width * 0.02), Math.floor(canvas.height * 0.3)),
    };
  });
}

// What the page says: its body's state, its title, its live region and its note.
const told = (page) => page.evaluate(() => ({
  state: document.body.dataset.state,
  title: document.title,
  said: document.getElementById("spoken").textContent,
  note: document.getElementById("note").textContent,
}));
const events = async (page) => JSON.parse(await page.evaluate(() => window.squirmaloo.recordedDocument())).events;
const veiled = async (page) => (await snapshot(page)).corner.every((v, i) => v < BACKGROUND[i] - 60);

// A wait that fails saying what it waited for, and the page's state then.
async function waited(page, what, waiting) {
  try {
    await waiting;
  } catch (error) {
    const state = await page.evaluate(() => document.body?.dataset.state).catch(() => "unknown");
    throw new Error(`waiting for ${what}, the page ${state}: ${error.message}`);
  }
}
const waitState = (page, state, timeout = 30000) =>
  waited(page, `the state ${state}`,
    page.waitForFunction((s) => document.body.dataset.state === s, { timeout, polling: 20 }, state));
const waitDocument = (page, test, timeout = 30000) =>
  waited(page, `a record where ${test}`, page.waitForFunction(
    `(${test})(JSON.parse(window.squirmaloo.recordedDocument()))`,
    { timeout, polling: 20 }));
// Drawn at last, whatever it shows: the game has begun or could not.
const waitLoaded = (page, timeout = 30000) =>
  waited(page, "the page loaded", page.waitForFunction(
    () => !["loading", undefined].includes(document.body?.dataset.state), { timeout, polling: 20 }));

// The file a download saved into `folder`, waited for.
async function downloaded(folder, name) {
  for (let i = 0; i < 200; ++i) {
    try {
      const file = readdirSync(folder).find((f) => f === name);
      if (file) return readFileSync(join(folder, file), "utf8");
    } catch {}
    await pause(50);
  }
  throw new Error(`nothing downloaded as ${name}`);
}

const requested = [];
const server = await pageServer(webDir, (path) => requested.push(path));
// Another origin for the same files: a site of its own, for the cross-origin frames.
const otherServer = await pageServer(webDir);
const browser = await launchChromium(puppeteer, findChromium(), join(scratch, "profile"));
const origin = (s) => `http://127.0.0.1:${s.address().port}`;
const url = `${origin(server)}/index.html`;

function watchConsole(page) {
  page.on("console", (message) => {
    if (message.type() === "error") consoleErrors.push(message.text());
  });
  page.on("pageerror", (error) => consoleErrors.push(String(error)));
}

// A page of its own browser context (storage, cache and service worker all fresh).
async function freshPage(viewport = DESKTOP, options = {}) {
  const context = await browser.createBrowserContext(options);
  const page = await context.newPage();
  await page.setViewport(viewport);
  return { context, page };
}

async function openPage() {
  const page = await browser.newPage();
  await page.setViewport(DESKTOP);
  watchConsole(page);
  await page.goto(url);
  await waitLoaded(page);
  return page;
}

// A host page: a search box with the focus, then the page's frame below the fold, and a comment
// box under it, in view with it.
const HOST = { width: 600, height: 800, deviceScaleFactor: 1 };
const hostPage = (src, attributes = "") => `<!doctype html>
<html><head><meta charset="utf-8"><title>Host</title><link rel="icon" href="data:,"></head>
<body style="margin: 0">
<input id="search" autofocus placeholder="Search the site">
<div style="height: 2000px">Articles</div>
<iframe id="game" src="${src}" width="${DESKTOP.width}" height="${DESKTOP.height}" style="border: 0" ${attributes}></iframe>
<p><input id="comment" placeholder="Comment"></p>
<div style="height: 2000px">More articles</div>
</body></html>`;

try {
  const page = await openPage();

  await check("the very first visit opens under the help, takes no focus, runs nothing, and a click begins the game", async () => {
    const first = await told(page);
    assert(first.state === "help", `state ${first.state} at the first visit`);
    assert(first.title === "How to play · Squirmaloo", `title "${first.title}"`);
    assert(first.said.startsWith("How to play\nRelease Left or Right") && first.said.endsWith("F1 or ? to play"),
      `the live region says "${first.said}"`);
    assert(first.said.includes("\nWatch, in the bar, shows a recorded game again.\n") && !first.said.includes("--watch"),
      `the help names the page's Watch, not the desktop's command line: "${first.said}"`);
    assert(await page.evaluate(() => document.activeElement === document.body), "the page took the focus");
    const corner = (await snapshot(page)).corner;
    assert(corner.every((v) => v < 90), `no veil over the board: ${corner}`);
    await pause(1000);  // a tick would come every 200 ms
    assert((await events(page)).length === 0, "the game ran under the help veil");
    assert(!requested.some((path) => path.endsWith(".wav")), "sounds fetched before any key or click");
    await page.mouse.click(200, 100);
    await waitState(page, "playing");
    await waitDocument(page, (d) => d.events.includes("tick"));
    assert((await events(page))[0] === "tick", "the click reached the game");
    assert((await page.evaluate(() => localStorage.getItem("squirmaloo.helpSeen"))) === "true", "not kept as seen");
    const after = await told(page);
    assert(after.title === "Squirmaloo" && after.said === "", `while playing: "${after.title}", "${after.said}"`);
  });

  await check("the folder to deploy holds the page alone, the canvas keeps its label", async () => {
    const files = readdirSync(webDir);
    assert(!files.some((f) => f.startsWith("squirmaloo-replay")), `the driver in the page's folder: ${files}`);
    assert(readdirSync(`${absolute(webDir)}-driver`).includes("squirmaloo-replay.js"), "no driver beside the page");
    const tree = await page.accessibility.snapshot({ interestingOnly: false });
    const names = [];
    const walk = (node) => {
      names.push(`${node.role} ${node.name ?? ""}`);
      (node.children ?? []).forEach(walk);
    };
    walk(tree);
    assert(names.some((n) => n.startsWith("Canvas Squirmaloo: release the Left and Right arrow keys")),
      `no label on the canvas: ${names.filter((n) => n.startsWith("Canvas"))}`);
  });

  await check("the first worm and food are drawn where the state has them, the bar off the playfield", async () => {
    const shot = await snapshot(page);
    assert(shot.parts.length >= 1 && shot.food.length >= 1, `shown: ${shot.parts.length} parts, ${shot.food.length} food`);
    for (const pixel of shot.parts) assert(same(pixel, PINK), `part centre is ${pixel}`);
    for (const food of shot.food) assert(same(food.pixel, colourOf(food.colour)), `food centre is ${food.pixel}, not ${food.colour}`);
    assert(same(shot.corner, BACKGROUND), `background is ${shot.corner}`);
    const [canvas, bar] = await page.evaluate(() => ["game", "bar"].map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return { top: r.top, bottom: r.bottom, height: r.height };
    }));
    assert(canvas.bottom <= bar.top && canvas.height === 415, `the canvas ${JSON.stringify(canvas)}, the bar ${JSON.stringify(bar)}`);
  });

  await check("the head has two eyes looking the way it heads", async () => {
    // Heading West: the eyes lie three eighths in from the left edge, at 28 % and 72 % down.
    const eyes = await page.evaluate(() => {
      const doc = JSON.parse(window.squirmaloo.recordedDocument());
      const state = doc.expect.state;
      const head = state.Worm[state.WormHead[0]];
      const pen = document.getElementById("game").getContext("2d");
      const pixel = (x, y) => Array.from(pen.getImageData(Math.floor(x), Math.floor(y), 1, 1).data.slice(0, 3));
      const [x, y, size] = [head.Left / 15, head.Top / 15, head.Width / 15];
      return { heading: state.PartDir[state.WormHead[0]], eye: pixel(x + 0.375 * size, y + 0.28 * size),
               other: pixel(x + 0.375 * size, y + 0.72 * size), none: pixel(x + 0.625 * size, y + 0.28 * size) };
    });
    assert(eyes.heading === "West", `heading ${eyes.heading}`);
    assert(same(eyes.eye, [0, 0, 0]) && same(eyes.other, [0, 0, 0]), `eyes are ${eyes.eye} and ${eyes.other}`);
    assert(same(eyes.none, PINK), `behind the eyes is ${eyes.none}`);
  });

  await check("eating the first food grows the worm", async () => {
    // Heading West from the start, the worm meets the food on its third step.
    await waitDocument(page, (d) => d.expect.state.Parts === "1");
    const shot = await snapshot(page);
    assert(shot.parts.length === 2, `${shot.parts.length} parts shown`);
    for (const pixel of shot.parts) assert(same(pixel, PINK), `part centre is ${pixel}`);
  });

  await check("a real key release turns the worm at the next tick", async () => {
    await page.keyboard.press("ArrowLeft");
    await waitDocument(page, (d) => {
      const key = d.events.indexOf("keyup 37 0");
      return key >= 0 && d.events.indexOf("tick", key) > key;
    });
    const { doc } = await snapshot(page);
    const key = doc.events.indexOf("keyup 37 0");
    const tick = doc.events.indexOf("tick", key);
    // The logic's own heading after that tick, with the release and without it.
    const heading = (events) => {
      const run = replayNatively(JSON.stringify({ events }), "turn.json");
      assert(run.status === 0, `replay: ${run.stderr}`);
      const state = run.output.state;
      return state.PartDir[state.WormHead[0]];
    };
    const turned = heading(doc.events.slice(0, tick + 1));
    const unturned = heading(doc.events.slice(0, tick + 1).filter((e, i) => i !== key));
    assert(turned !== unturned, `heading ${turned} either way`);
    const whole = replayNatively(JSON.stringify(doc), "whole.json");
    assert(whole.status === 0, `the whole record: exit ${whole.status}: ${whole.stderr}`);
  });

  await check("the first click or key starts the sounds: all four are fetched and decoded", async () => {
    const sounds = ["/split.wav", "/eat.wav", "/shake.wav", "/pop.wav"];
    assert(sounds.every((path) => requested.includes(path)), `fetched: ${requested.filter((p) => p.endsWith(".wav"))}`);
    await page.waitForFunction(() => window.squirmaloo.soundsReady() === 4, { timeout: 10000, polling: 20 });
  });

  await check("P pauses under a veil that the title and the live region say, and resumes", async () => {
    await page.keyboard.press("KeyP");
    await waitState(page, "paused");
    assert(await veiled(page), "no veil");
    const paused = await told(page);
    assert(paused.title === "Paused · Squirmaloo" && paused.said === "Paused\npress P to resume",
      `the title "${paused.title}", the live region "${paused.said}"`);
    await page.keyboard.press("KeyP");
    await waitState(page, "playing");
    assert(!(await events(page)).includes("keyup 80 0"), "P reached the game");
    assert((await told(page)).title === "Squirmaloo", "the title stays paused");
  });

  await check("F1 puts the help veil up, pausing the game, and F1 again puts it away", async () => {
    await page.keyboard.press("F1");
    await waitState(page, "help");
    const before = (await events(page)).length;
    await pause(600);
    const under = await snapshot(page);
    assert(under.doc.events.length === before, "the game ran under the help veil");
    assert(under.corner.every((v) => v < 90), `no veil: ${under.corner}`);
    await page.keyboard.press("F1");
    await waitState(page, "playing");
    assert(!(await events(page)).includes("keyup 112 0"), "F1 reached the game");
  });

  await check("? puts the help veil up even with its Shift let go first, and Escape puts it away", async () => {
    await page.keyboard.down("Shift");
    await page.keyboard.down("Slash");
    await page.keyboard.up("Shift");
    await page.keyboard.up("Slash");
    await waitState(page, "help");
    await page.keyboard.press("Escape");
    await waitState(page, "playing");
    assert(!(await events(page)).some((e) => e.startsWith("keyup 191") || e.startsWith("keyup 27")),
      "? or Escape reached the game");
  });

  await check("? typed on a German keyboard (Shift and the ß key) puts the help veil up", async () => {
    // What Chromium sends for that key: keyCode 219, and the character it types.
    const cdp = await page.target().createCDPSession();
    const key = { key: "?", code: "Minus", windowsVirtualKeyCode: 219, modifiers: 8 };
    await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", text: "?", ...key });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...key });
    await waitState(page, "help");
    await page.keyboard.press("Escape");
    await waitState(page, "playing");
    assert(!(await events(page)).some((e) => e.startsWith("keyup 219")), "? reached the game");
  });

  await check("M mutes, shown in the corner and kept for the next visit alone, and never reaches the game", async () => {
    await page.keyboard.press("KeyM");
    const corner = await page.evaluate(() => {
      const canvas = document.getElementById("game");
      return Array.from(canvas.getContext("2d").getImageData(canvas.width - 10, 10, 1, 1).data.slice(0, 3));
    });
    // The mark's plate, 210/255 over the background.
    const plate = [0xfa, 0xf9, 0xf5].map((v, i) => (v * 210 + BACKGROUND[i] * 45) / 255);
    assert(corner.every((v, i) => Math.abs(v - plate[i]) <= 3), `corner is ${corner}, not the mark's plate`);
    const kept = await page.evaluate(() => [localStorage.getItem("squirmaloo.muted"), localStorage.getItem("squirmaloo.volume")]);
    assert(kept[0] === "true" && kept[1] === null, `kept ${kept}: only what changed is written`);
    assert(await page.$eval("#sound", (b) => b.getAttribute("aria-pressed")) === "true", "the sound button does not show it");
    await page.keyboard.press("KeyM");
    assert(!(await events(page)).includes("keyup 77 0"), "M reached the game");
    assert((await page.evaluate(() => localStorage.getItem("squirmaloo.muted"))) === "false", "still muted");
  });

  await check("a hidden tab pauses the game, and shown again it waits for a click", async () => {
    const other = await browser.newPage();
    await other.bringToFront();
    await waitState(page, "waiting");
    const before = (await events(page)).length;
    await pause(1000);  // a timer would fire 5 times
    assert((await events(page)).length === before, "events while hidden");
    await page.bringToFront();
    await other.close();
    await pause(600);
    const shown = await told(page);
    assert(shown.state === "waiting" && (await events(page)).length === before, `shown again: ${shown.state}, it ran by itself`);
    // The player's keys moved the focus ring onto the game: the veil asks for a key.
    assert(shown.title === "Press a key to play · Squirmaloo" && await veiled(page), `"${shown.title}", or no veil`);
    await page.mouse.click(200, 100);
    await waitState(page, "playing");
    await waitDocument(page, `(d) => d.events.length > ${before}`);
    assert((await events(page))[before] === "tick", "the click reached the game");
  });

  await check("a resize of the page is a resize of the form, drawn at the new pixel ratio", async () => {
    await page.setViewport({ width: 600, height: 450 + BAR, deviceScaleFactor: 2 });
    // The client size in twips plus the stored layout's frame, 120 wide and 405 high.
    await waitDocument(page, (d) => d.events.includes("resize 9120 7155"));
    const size = await page.evaluate(() => [document.getElementById("game").width, document.getElementById("game").height]);
    assert(same(size, [1200, 900]), `canvas of ${size} device pixels`);
    await waitDocument(page, (d) => d.events.lastIndexOf("tick") > d.events.indexOf("resize 9120 7155"));
    const shot = await snapshot(page);
    assert(shot.doc.expect.state.Width === 9120 && shot.doc.expect.state.Height === 7155, "the logic saw another size");
    for (const pixel of shot.parts) assert(same(pixel, PINK), `part centre is ${pixel}`);
    await page.setViewport(DESKTOP);
    await waitDocument(page, (d) => d.expect.state.Width === 8340 && d.expect.state.Height === 6630);
  });

  await check("the bar's buttons have names, work by mouse and by Tab, and leave the arrows to the game", async () => {
    const names = await page.evaluate(() => Array.from(document.querySelectorAll("#bar button:not([hidden])"),
      (b) => b.getAttribute("aria-label") ?? b.textContent.trim()));
    assert(same(names, ["Help", "Pause", "Mute", "Fullscreen", "Download replay", "Watch a replay"]), `the bar: ${names}`);
    await page.click("#pause");
    await waitState(page, "paused");
    assert(await page.$eval("#pause", (b) => b.getAttribute("aria-label")) === "Play", "the pause button does not say play");
    await page.click("#pause");
    await waitState(page, "playing");
    await page.click("#help");
    await waitState(page, "help");
    await page.click("#help");
    await waitState(page, "playing");
    assert(await page.evaluate(() => document.activeElement.id) === "game", "a click on the bar took the focus off the game");
    const before = (await events(page)).length;
    await page.keyboard.press("ArrowRight");
    await waitDocument(page, `(d) => d.events.slice(${before}).includes("keyup 39 0")`);
    // By the keyboard: Tab from the game to the help button, Return on it, and an arrow there.
    await page.keyboard.press("Tab");
    assert(await page.evaluate(() => document.activeElement.id) === "help", "Tab does not reach the help button");
    await page.keyboard.press("Enter");
    await waitState(page, "help");
    await page.keyboard.press("Enter");
    await waitState(page, "playing");
    const at = (await events(page)).length;
    await page.keyboard.press("ArrowLeft");
    await waitDocument(page, `(d) => d.events.slice(${at}).includes("keyup 37 0")`);
    assert(!(await events(page)).slice(before).some((e) => /^keyup (9|13) /.test(e)), "Tab or Return reached the game");
    await page.focus("#game");
  });

  await check("the downloaded record replays natively to its end", async () => {
    const downloads = join(scratch, "downloads");
    const session = await page.createCDPSession();
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    await page.click("#record");
    const text = await downloaded(downloads, "squirmaloo-replay.json");
    const run = replayNatively(text, "download.json");
    assert(run.status === 0, `exit ${run.status}: ${run.stderr}`);
    assert(JSON.parse(text).events.includes("keyup 37 0"), "the release is not in the record");
  });

  await check("a part in the hidden strip shows as a mark in its own hue on the edge", async () => {
    // Just past the right edge of the client area, within the window's frame; read at once,
    // before its first step brings it into view.
    const mark = await page.evaluate(() => {
      const part = { Left: 8250, Top: 2640, Width: 405, Height: 405, Visible: true, Tag: "0" };
      if (!window.squirmaloo.restart({ Worm: [part] })) return null;
      const canvas = document.getElementById("game");
      const pixel = (x, y) => Array.from(canvas.getContext("2d").getImageData(x, y, 1, 1).data.slice(0, 3));
      const row = Math.floor((2640 + 202) / 15);
      return { edge: pixel(canvas.width - 2, row), inside: pixel(canvas.width - 6, row) };
    });
    assert(mark, "the scene was refused");
    // In the part's own hue, dark enough to stand out from the background by WCAG's 3:1, and
    // no darker than needed.
    const contrast = Contrast(mark.edge, BACKGROUND);
    assert(contrast >= 3 && contrast < 3.3, `the mark ${mark.edge} stands out by ${contrast.toFixed(2)}`);
    const hue = PINK.map((v) => v / 255);
    assert(mark.edge.every((v, i) => Math.abs(v - hue[i] * mark.edge[0]) <= 2), `the mark ${mark.edge} is not pink's hue`);
    assert(same(mark.inside, BACKGROUND), `beside the mark is ${mark.inside}`);
  });

  for (const [dismissal, again] of [["a click on OK", "the Play again button"], ["Return", "Space"]]) {
    await check(`the game-over box opens over the explosion, goes on ${dismissal}, and ${again} plays a fresh game`, async () => {
      // The worm's head one step from a rotten food in its way.
      const started = await page.evaluate(() =>
        window.squirmaloo.restart({ Food: [{ Left: 3400, Top: 2700, Width: 255, Height: 255, Visible: true, FillColor: "#ff00ff" }] }));
      assert(started, "the scene was refused");
      await waitState(page, "game-over", 60000);
      const box = await page.evaluate(() => window.squirmaloo.okButton());
      assert(box, "no OK button drawn");
      const over = await told(page);
      assert(over.title === "Game over · Squirmaloo" &&
        /^Game Over\. 'That didn't taste very nice\.\.\.'\nThe highest part number 0, worm number 0, food number 0\.$/.test(over.said),
        `the title "${over.title}", the live region "${over.said}"`);
      const place = [Math.floor(box.x + box.w / 2), Math.floor(box.y + 3)];
      const pixel = () => page.evaluate(([x, y]) => Array.from(document.getElementById("game").getContext("2d").getImageData(x, y, 1, 1).data.slice(0, 3)), place);
      const inBox = await pixel();
      await page.keyboard.press("ArrowLeft");  // no key but the box's reaches anything now
      assert((await page.evaluate(() => document.body.dataset.state)) === "game-over", "an arrow closed the box");
      if (dismissal === "Return") {
        await page.keyboard.press("Enter");
      } else {
        await page.mouse.click(box.x + box.w / 2, box.y + box.h / 2);
      }
      await waitState(page, "ended");
      assert(!same(inBox, await pixel()), "the box is still drawn");
      assert(await veiled(page) && !(await page.$eval("#again", (b) => b.hidden)), "no offer of a fresh game");
      const { doc } = await snapshot(page);
      assert(doc.expect.ended === true && doc.state, "the record has no crafted start or no end");
      assert(!doc.events.some((e) => e.startsWith("keyup")), "a key reached the game under the box");
      const run = replayNatively(JSON.stringify(doc), "game-over.json");
      assert(run.status === 0 && run.output.ended === true, `exit ${run.status}: ${run.stderr}`);

      if (again === "Space") {
        await page.keyboard.press("Space");
      } else {
        await page.click("#again");
      }
      await waitState(page, "playing");
      await waitDocument(page, (d) => d.events.filter((e) => e === "tick").length >= 3);
      const fresh = JSON.parse(await page.evaluate(() => window.squirmaloo.recordedDocument()));
      assert(!fresh.state && fresh.events[0] === "tick" && !fresh.expect.ended,
        `the fresh game is not from the start: ${JSON.stringify(fresh).slice(0, 200)}`);
      const freshRun = replayNatively(JSON.stringify(fresh), "fresh.json");
      assert(freshRun.status === 0, `the fresh game: exit ${freshRun.status}: ${freshRun.stderr}`);
      const last = await page.evaluate(() => window.squirmaloo.recordedDocument(true));
      assert(last === JSON.stringify(doc, null, 2) + "\n", "the finished game's record is not kept as it was");
      assert(!(await page.$eval("#last", (b) => b.hidden)) && await page.$eval("#again", (b) => b.hidden),
        "the bar does not offer the last game's replay");
    });
  }

  await check("the finished game's replay downloads and replays natively to its end", async () => {
    const downloads = join(scratch, "downloads");
    await page.click("#last");
    const text = await downloaded(downloads, "squirmaloo-last-game.json");
    const run = replayNatively(text, "last.json");
    assert(run.status === 0 && run.output.ended === true, `exit ${run.status}: ${run.stderr}`);
  });

  await check("a game played and recorded in the page, watched at 64x, ends with its verdict in the box", async () => {
    await page.evaluate(() => window.squirmaloo.restart({}));
    await waitState(page, "playing");
    for (const key of ["ArrowLeft", "ArrowRight", "ArrowLeft"]) {
      await page.keyboard.press(key);
      await waitDocument(page, "(d) => d.events.filter((e) => e === 'tick').length > 3");
    }
    const played = (await snapshot(page)).doc;
    const events = played.events.length;
    const refused = await page.evaluate(() => window.squirmaloo.watch("{not json"));
    assert(refused.startsWith("squirmaloo: "), `a bad document was taken: ${refused}`);
    // Picked as a file with the page's own button, as a player does: it begins at once.
    const file = join(scratch, "played.json");
    writeFileSync(file, JSON.stringify(played));
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#watch")]);
    await chooser.accept([file]);
    await page.waitForFunction(() => document.body.dataset.watching === "yes", { polling: 20 });
    for (let i = 0; i < 6; i++) await page.keyboard.press("BracketRight");
    await waitState(page, "game-over", 30000);
    const verdict = await page.evaluate(() => window.squirmaloo.boxText());
    assert(verdict === `replays to its recorded end (${events} events)`, `the verdict: ${verdict}`);
    const shareShown = await page.evaluate(() => !document.getElementById("share").hidden);
    assert(shareShown, "no Copy link on the verdict's box");
  });

  await check("a game shared as a link, opened in a fresh page, waits for a click and plays the same game to the same end", async () => {
    const link = await page.evaluate(() => window.squirmaloo.shareLink());
    assert(link && link.includes("#watch="), `no link: ${link}`);
    const fresh = await browser.newPage();
    await fresh.setViewport(DESKTOP);
    fresh.on("pageerror", (error) => consoleErrors.push(String(error)));
    await fresh.goto(link);
    await fresh.waitForFunction(() => document.body.dataset.watching === "yes", { polling: 20 });
    assert(await fresh.evaluate(() => document.body.dataset.state) === "waiting", "a link's game does not wait for its player");
    await fresh.mouse.click(200, 100);
    await fresh.keyboard.press("End");
    await waitState(fresh, "game-over", 30000);
    const there = await fresh.evaluate(() => window.squirmaloo.boxText());
    const here = await page.evaluate(() => window.squirmaloo.boxText());
    assert(there === here && there.startsWith("replays to its recorded end"), `there: ${there}; here: ${here}`);
    await fresh.close();
    // Back to a game of the page's own.
    await page.evaluate(() => window.squirmaloo.restart({}));
    await waitState(page, "playing");
  });

  await check("a phone plays by taps: the help says tap, a tap puts it away, taps are releases of Left and Right, and the download replays natively", async () => {
    const downloads = join(scratch, "phone-downloads");
    const { context, page: phone } = await freshPage(PHONE, { downloadBehavior: { policy: "allow", downloadPath: downloads } });
    watchConsole(phone);
    await phone.goto(url);
    await waitState(phone, "help");
    const help = await told(phone);
    assert(help.said.startsWith("How to play\nTap left / right to turn every worm's head that way.\n") &&
      !help.said.includes("In a browser") && help.said.endsWith("Tap to play"), `the help on a phone says "${help.said}"`);
    const touchAction = () => phone.$eval("#game", (c) => getComputedStyle(c).touchAction);
    assert(await touchAction() === "manipulation", "a pan over the waiting game is held back");
    await phone.touchscreen.tap(195, 300);
    await waitState(phone, "playing");
    assert(await touchAction() === "none", "the playing game lets the browser pan and zoom");
    await waitDocument(phone, (d) => d.events.includes("tick"));
    await phone.touchscreen.tap(40, 500);  // the left half
    await waitDocument(phone, (d) => d.events.includes("keyup 37 0"));
    await phone.touchscreen.tap(350, 200);  // the right half
    await phone.touchscreen.tap(351, 201);  // again at once: no double-tap zoom
    await waitDocument(phone, (d) => d.events.filter((e) => e === "keyup 39 0").length === 2);
    const view = await phone.evaluate(() => [window.visualViewport.scale, window.scrollY]);
    assert(same(view, [1, 0]), `zoomed or scrolled: ${view}`);
    const keys = (await events(phone)).filter((e) => e.startsWith("keyup"));
    assert(same(keys, ["keyup 37 0", "keyup 39 0", "keyup 39 0"]), `the taps reached the game as ${keys}`);
    const button = await phone.$eval("#record", (b) => {
      const r = b.getBoundingClientRect();
      return [r.x + r.width / 2, r.y + r.height / 2];
    });
    await phone.touchscreen.tap(...button);
    const text = await downloaded(downloads, "squirmaloo-replay.json");
    const run = replayNatively(text, "phone.json");
    assert(run.status === 0, `exit ${run.status}: ${run.stderr}`);
    const recorded = JSON.parse(text).events.filter((e) => e.startsWith("keyup"));
    assert(same(recorded, keys), `the download's releases: ${recorded}`);
    // A tap on the box's OK dismisses it, and one more plays again.
    await phone.evaluate(() =>
      window.squirmaloo.restart({ Food: [{ Left: 3400, Top: 2700, Width: 255, Height: 255, Visible: true, FillColor: "#ff00ff" }] }));
    await waitState(phone, "game-over", 60000);
    const box = await phone.evaluate(() => window.squirmaloo.okButton());
    await phone.touchscreen.tap((box.x + box.w / 2) / 3, (box.y + box.h / 2) / 3);
    await waitState(phone, "ended");
    await phone.touchscreen.tap(195, 300);
    await waitState(phone, "playing");
    await context.close();
  });

  // A site with the page in a frame below the fold, its search box focused.
  for (const [kind, gameOrigin] of [["same-origin", origin(server)], ["cross-origin", origin(otherServer)]]) {
    await check(`in a ${kind} frame below the fold the page keeps the host's scroll and focus, and waits for a click; a blur waits again`, async () => {
      const host = await pageServer(webDir, () => {}, { pages: { "/host.html": hostPage(`${gameOrigin}/index.html`) } });
      const { context, page: site } = await freshPage(HOST);
      watchConsole(site);
      const hostUrl = `${origin(host)}/host.html`;
      await site.goto(hostUrl);
      let frame = site.frames().find((f) => f.url().startsWith(gameOrigin));
      await waitLoaded(frame);
      // A returning player: the help seen, kept in the frame's own storage.
      await frame.evaluate(() => localStorage.setItem("squirmaloo.helpSeen", "true"));
      await site.goto(hostUrl);
      frame = site.frames().find((f) => f.url().startsWith(gameOrigin));
      await waitLoaded(frame);
      assert(await frame.evaluate(() => document.body.dataset.state) === "waiting", "a returning player's game does not wait");
      await site.keyboard.type("worms");
      const hostNow = await site.evaluate(() => [window.scrollY, document.activeElement.id, document.getElementById("search").value]);
      assert(same(hostNow, [0, "search", "worms"]), `the host: scrolled to ${hostNow[0]}, the focus on "${hostNow[1]}", typed "${hostNow[2]}"`);
      await pause(1000);
      assert((await events(frame)).length === 0, "the game ran unseen");
      assert(await frame.evaluate(() => localStorage.getItem("squirmaloo.muted")) === null, "the host's m reached the game");

      await site.evaluate(() => document.getElementById("game").scrollIntoView());
      await frame.waitForFunction(() => document.title === "Click or tap to play · Squirmaloo", { polling: 20 });
      const box = await (await site.$("#game")).boundingBox();
      await site.mouse.click(box.x + 200, box.y + 100);
      await waitState(frame, "playing");
      await waitDocument(frame, (d) => d.events.includes("tick"));

      // A click on the host's comment box, in view with the game: the game waits, nothing ticks,
      // the arrows are the host's.
      await site.click("#comment");
      await waitState(frame, "waiting");
      const at = (await events(frame)).length;
      await site.evaluate(() => document.activeElement.blur());
      const scrolled = await site.evaluate(() => window.scrollY);
      await site.keyboard.press("ArrowDown");
      await site.waitForFunction((y) => window.scrollY > y, { polling: 20, timeout: 5000 }, scrolled)
        .catch(() => { throw new Error("the arrow did not scroll the host"); });
      await pause(1000);
      assert((await events(frame)).length === at, "the game ran, or took the host's arrow, after the blur");
      const inView = await (await site.$("#game")).boundingBox();
      await site.mouse.click(inView.x + 200, inView.y + 100);
      await waitState(frame, "playing");
      // Scrolled out of view, the focus left in it: nothing runs unseen.
      await site.evaluate(() => window.scrollTo(0, 0));
      await waitState(frame, "waiting");
      await context.close();
      host.close();
    });
  }

  await check("Tab from the host into its frame: the veil asks for a key, and a key begins the game", async () => {
    const host = await pageServer(webDir, () => {}, { pages: { "/host.html": hostPage(`${origin(otherServer)}/index.html`) } });
    const { context, page: site } = await freshPage(HOST);
    await site.goto(`${origin(host)}/host.html`);
    const frame = site.frames().find((f) => f.url().startsWith(origin(otherServer)));
    await waitLoaded(frame);
    await frame.evaluate(() => localStorage.setItem("squirmaloo.helpSeen", "true"));
    await site.reload();
    const again = site.frames().find((f) => f.url().startsWith(origin(otherServer)));
    await waitState(again, "waiting");
    await site.keyboard.press("Tab");
    await again.waitForFunction(() => document.title === "Press a key to play · Squirmaloo", { polling: 20, timeout: 5000 })
      .catch(async () => { throw new Error(`focused by Tab, the title is "${await again.evaluate(() => document.title)}"`); });
    assert((await events(again)).length === 0, "the Tab reached the game");
    await site.keyboard.press("KeyA");
    await waitState(again, "playing");
    await waitDocument(again, (d) => d.events.includes("tick"));
    assert(!(await events(again)).some((e) => e.startsWith("keyup")), "the key that began the game reached it");
    await context.close();
    host.close();
  });

  await check("two tabs keep each other's settings: each writes only what it changed and takes the other's", async () => {
    const { context, page: one } = await freshPage();
    await one.goto(url);
    await waitLoaded(one);
    await one.evaluate(() => localStorage.setItem("squirmaloo.helpSeen", "true"));
    const two = await context.newPage();
    await two.setViewport(DESKTOP);
    for (const tab of [one, two]) {
      await tab.bringToFront();
      if (tab === one) await one.reload();
      else await two.goto(url);
      await waitState(tab, "waiting");
      await tab.mouse.click(200, 100);
      await waitState(tab, "playing");
    }
    const stored = () => one.evaluate(() => [localStorage.getItem("squirmaloo.volume"), localStorage.getItem("squirmaloo.muted")]);
    await one.bringToFront();
    await one.mouse.click(200, 100);
    await one.keyboard.press("KeyM");
    await two.waitForFunction(() => document.getElementById("sound").getAttribute("aria-pressed") === "true",
      { polling: 20, timeout: 5000 }).catch(() => { throw new Error("the other tab's mute was not taken"); });
    // The page's own listener runs before this one, added later: this one seen, the page took it.
    await one.evaluate(() => addEventListener("storage", (e) => {
      if (e.key === "squirmaloo.volume") window.volumeTold = true;
    }));
    await two.bringToFront();
    await two.mouse.click(200, 100);
    await two.keyboard.press("Minus");
    await one.waitForFunction(() => window.volumeTold === true, { polling: 20, timeout: 5000 });
    assert(same(await stored(), ["7", "true"]), `kept: ${await stored()}: a tab's change lost the other's`);
    // The first tab took the volume as the second left it: one step quieter from there.
    await one.bringToFront();
    await one.mouse.click(200, 100);
    await one.keyboard.press("Minus");
    await one.waitForFunction(() => localStorage.getItem("squirmaloo.volume") === "6", { polling: 20, timeout: 5000 })
      .catch(async () => { throw new Error(`kept ${await stored()} after the first tab's step`); });
    assert(same(await stored(), ["6", "true"]), `kept: ${await stored()}`);
    await context.close();
  });

  await check("a stored volume out of range is clamped, not wrapped", async () => {
    const { context, page: site } = await freshPage();
    await site.goto(url);
    await waitLoaded(site);
    for (const [stored, key, kept] of [[2 ** 32 + 3, "Minus", "7"], [-5, "Equal", "2"], ['"loud"', "Minus", "7"]]) {
      await site.evaluate((v) => {
        localStorage.setItem("squirmaloo.volume", String(v));
        localStorage.setItem("squirmaloo.helpSeen", "true");
      }, stored);
      await site.reload();
      await waitState(site, "waiting");
      await site.mouse.click(200, 100);
      await site.keyboard.press(key);
      const now = await site.evaluate(() => localStorage.getItem("squirmaloo.volume"));
      assert(now === kept, `stored ${stored}, one ${key} later it is ${now}, not ${kept}`);
    }
    await context.close();
  });

  await check("fullscreen is offered only where allowed: a cross-origin frame without it says so at Alt+Return", async () => {
    assert(!(await page.$eval("#fullscreen", (b) => b.hidden)), "no fullscreen button in a page of its own");
    const host = await pageServer(webDir, () => {}, {
      pages: { "/host.html": `<!doctype html><iframe src="${origin(otherServer)}/index.html" width="548" height="455"></iframe>` },
    });
    const { context, page: site } = await freshPage();
    await site.goto(`${origin(host)}/host.html`);
    const frame = site.frames().find((f) => f.url().startsWith(origin(otherServer)));
    await waitLoaded(frame);
    assert(await frame.$eval("#fullscreen", (b) => b.hidden), "a fullscreen button where fullscreen is not allowed");
    const box = await (await site.$("iframe")).boundingBox();
    await site.mouse.click(box.x + 200, box.y + 100);
    await site.keyboard.down("Alt");
    await site.keyboard.press("Enter");
    await site.keyboard.up("Alt");
    await frame.waitForFunction(() => document.getElementById("note").textContent === "Fullscreen is not allowed here.",
      { polling: 20, timeout: 5000 }).catch(() => { throw new Error("nothing said of fullscreen refused"); });
    await context.close();
    host.close();
  });

  await check("a frame sandboxed without allow-same-origin says what its frame needs", async () => {
    const host = await pageServer(webDir, () => {}, {
      pages: { "/host.html": `<!doctype html><iframe sandbox="allow-scripts" src="${url}" width="548" height="455"></iframe>` },
    });
    const { context, page: site } = await freshPage();
    await site.goto(`${origin(host)}/host.html`);
    const frame = site.frames().find((f) => f.url() === url);
    await waitState(frame, "failed");
    const message = await frame.$eval("#message", (m) => (m.hidden ? "" : m.textContent));
    assert(message.includes("sandboxed without allow-same-origin") && message.includes('sandbox="allow-scripts allow-same-origin"'),
      `the frame says "${message}"`);
    await context.close();
    host.close();
  });

  for (const missing of ["/squirmaloo.wasm", "/squirmaloo.js"]) {
    await check(`${missing.slice(1)} missing, the page says so`, async () => {
      const broken = await pageServer(webDir, () => {}, { missing: [missing] });
      const { context, page: site } = await freshPage();
      await site.goto(`${origin(broken)}/index.html`);
      await waitState(site, "failed");
      const text = await site.$eval("#message", (m) => (m.hidden ? "" : m.textContent));
      assert(text.startsWith(`The game could not fetch ${missing.slice(1)}`), `the page says "${text}"`);
      assert(await site.$eval("#loading", (l) => l.hidden), "the loading indicator stays");
      await context.close();
      broken.close();
    });
  }

  await check("opened as a file, the page says to serve its folder", async () => {
    const { context, page: site } = await freshPage();
    await site.goto(pathToFileURL(join(absolute(webDir), "index.html")).href);
    await waitState(site, "failed");
    const text = await site.$eval("#message", (m) => m.textContent);
    assert(text.includes("opened as a file") && text.includes("python3 -m http.server"), `the page says "${text}"`);
    await context.close();
  });

  await check("without WebAssembly the page says so; without JavaScript its noscript text shows", async () => {
    const { context, page: site } = await freshPage();
    await site.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; });
    await site.goto(url);
    await waitState(site, "failed");
    const text = await site.$eval("#message", (m) => m.textContent);
    assert(text.includes("no WebAssembly"), `the page says "${text}"`);
    const off = await context.newPage();
    await off.setJavaScriptEnabled(false);
    await off.goto(url);
    const shown = await off.evaluate(() => document.body.innerText);
    assert(shown.includes("it needs JavaScript"), `without JavaScript the page shows "${shown}"`);
    await context.close();
  });

  await check("storage refused, the page says its settings last while it is open, and plays", async () => {
    const { context, page: site } = await freshPage();
    await site.evaluateOnNewDocument(() => {
      Object.defineProperty(window, "localStorage", { get() { throw new DOMException("refused", "SecurityError"); } });
    });
    await site.goto(url);
    await waitState(site, "help");
    const { note } = await told(site);
    assert(note === "This browser keeps no settings for this page: they last while it is open.", `the note "${note}"`);
    await site.mouse.click(200, 100);
    await waitDocument(site, (d) => d.events.includes("tick"));
    await context.close();
  });

  await check("on a slow link the loading indicator shows the download's progress until the first frame", async () => {
    const { context, page: site } = await freshPage();
    const cdp = await site.createCDPSession();
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions",
      { offline: false, latency: 40, downloadThroughput: 200 * 1024, uploadThroughput: 100 * 1024 });
    await site.goto(url, { waitUntil: "domcontentloaded" });
    await site.waitForFunction(() => {
      const loading = document.getElementById("loading");
      const value = loading.querySelector("progress").value;
      return !loading.hidden && getComputedStyle(loading).visibility === "visible" && value > 0 && value < 1;
    }, { polling: 10, timeout: 30000 }).catch(() => { throw new Error("no progress shown"); });
    await waitLoaded(site);
    assert(await site.$eval("#loading", (l) => l.hidden), "the indicator outlasts the first frame");
    await context.close();
  });

  await check("installable, with the game's icon: a second load with the network cut off plays, and a new build's worker replaces the old cache", async () => {
    const folder = join(scratch, "offline");
    cpSync(webDir, folder, { recursive: true });
    const own = await pageServer(folder);
    const at = `${origin(own)}/index.html`;
    // Not in a context of its own: a browser offers no install there. The origin is new all the same.
    const site = await browser.newPage();
    await site.setViewport(DESKTOP);
    // With the server gone, what the worker does not keep (the manifest's icons, say) fails to
    // load, as it must: those lines are the network's; anything else the page says is its own.
    site.on("console", (message) => {
      if (message.type() === "error" && !/^Failed to load resource: net::ERR_/.test(message.text())) {
        consoleErrors.push(message.text());
      }
    });
    site.on("pageerror", (error) => consoleErrors.push(String(error)));
    await site.goto(at);
    await waitLoaded(site);
    const cdp = await site.createCDPSession();
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert(installabilityErrors.length === 0, `not installable: ${JSON.stringify(installabilityErrors)}`);
    const icon = await site.evaluate(async () => {
      const link = document.querySelector("link[rel=icon]");
      const response = await fetch(link.href);
      return [response.ok, response.headers.get("Content-Type")];
    });
    assert(same(icon, [true, "image/svg+xml"]), `the favicon: ${icon}`);
    await site.waitForFunction(() => window.squirmaloo.offlineReady(), { polling: 50 });
    // A first visit played: its sounds fetched, and kept by the worker as they came.
    await site.mouse.click(200, 100);
    await site.waitForFunction(() => window.squirmaloo.soundsReady() === 4, { polling: 20 });
    const build = (text) => /const BUILD = "([^"]+)"/.exec(text)[1];
    const first = build(readFileSync(join(folder, "sw.js"), "utf8"));
    const cacheBuilds = () => site.evaluate(async () => (await caches.keys()).map((name) => name.split(" ").pop()));
    assert(same(await cacheBuilds(), [first]), `caches of the builds ${await cacheBuilds()}`);

    // The network gone: the server stopped, its connections cut.
    own.close();
    own.closeAllConnections();
    await site.reload();
    await waitLoaded(site);
    await site.mouse.click(200, 100);
    await waitDocument(site, (d) => d.events.filter((e) => e === "tick").length >= 2);

    // A new build, served again at the same address: its worker takes the old cache's place.
    writeFileSync(join(folder, "sw.js"), readFileSync(join(folder, "sw.js"), "utf8").replace(first, "a-new-build"));
    const renewed = await pageServer(folder, () => {}, { port: new URL(at).port });
    await site.reload();
    await waitLoaded(site);
    await site.waitForFunction(async () => {
      const names = await caches.keys();
      return names.length === 1 && names[0].endsWith(" a-new-build");
    }, { polling: 50, timeout: 20000 }).catch(async () => { throw new Error(`caches of the builds ${await cacheBuilds()}`); });
    renewed.close();
    await site.close();
  });
} finally {
  await browser.close();
  server.close();
  otherServer.close();
  rmSync(scratch, { recursive: true, force: true });
}
if (consoleErrors.length > 0) {
  failures.push("console errors");
  console.log(`FAILED: errors on the console: ${consoleErrors.join(" | ")}`);
} else {
  console.log("ok: nothing was written to the console as an error");
}
console.log(failures.length === 0 ? "all browser checks passed" : `${failures.length} failed`);
process.exit(failures.length === 0 ? 0 : 1);
