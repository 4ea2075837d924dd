// The web page in a real browser: headless Chromium driven by puppeteer-core, the page served
// from a local static server. What is checked is what the game took and drew (its recorded
// document and the canvas's pixels), never where a worm happens to be after a wait.
//   node browser_test.mjs WEB_DIR NATIVE_DRIVER
// puppeteer-core is looked for in SQUIRMALOO_NODE_MODULES (a folder holding node_modules),
// Chromium as CHROMIUM or on the PATH.
import { spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve as absolute } from "node:path";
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

async function check(name, body) {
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

const waitState = (page, state, timeout = 30000) =>
  page.waitForFunction((s) => document.body.dataset.state === s, { timeout, polling: 20 }, state);
const waitDocument = (page, test, timeout = 30000) =>
  page.waitForFunction(
    `(${test})(JSON.parse(window.squirmaloo.recordedDocument()))`,
    { timeout, polling: 20 });

const requested = [];
const server = await pageServer(webDir, (path) => requested.push(path));
const browser = await launchChromium(puppeteer, findChromium(), join(scratch, "profile"));
const url = `http://127.0.0.1:${server.address().port}/index.html`;

async function openPage() {
  const page = await browser.newPage();
  await page.setViewport({ width: 548, height: 415, deviceScaleFactor: 1 });
  page.on("console", (message) => {
    if (message.type() === "error") consoleErrors.push(message.text());
  });
  page.on("pageerror", (error) => consoleErrors.push(String(error)));
  await page.goto(url);
  await page.waitForFunction(() => ["help", "playing"].includes(document.body.dataset.state), { polling: 20 });
  return page;
}

try {
  const page = await openPage();

  await check("the very first visit opens with the help veil, and nothing runs until it is put away", async () => {
    assert((await page.evaluate(() => document.body.dataset.state)) === "help", "no help veil at the first visit");
    const corner = (await snapshot(page)).corner;
    assert(corner.every((v) => v < 90), `no veil over the board: ${corner}`);
    await new Promise((resolve) => setTimeout(resolve, 1000));  // a tick would come every 200 ms
    assert((await snapshot(page)).doc.events.length === 0, "the game ran under the help veil");
    assert(!requested.some((path) => path.endsWith(".wav")), "sounds fetched before any key");
    await page.keyboard.press("Space");
    await waitState(page, "playing");
    await waitDocument(page, (d) => d.events.includes("tick"));
    assert(!(await snapshot(page)).doc.events.some((e) => e.startsWith("keyup")), "Space reached the game");
    assert((await page.evaluate(() => localStorage.getItem("squirmaloo.helpSeen"))) === "true", "not kept as seen");
  });

  await check("the first worm and food are drawn where the state has them", async () => {
    const shot = await snapshot(page);
    assert(shot.parts.length >= 1 && shot.food.length >= 1, `shown: ${shot.parts.length} parts, ${shot.food.length} food`);
    for (const pixel of shot.parts) assert(same(pixel, PINK), `part centre is ${pixel}`);
    for (const food of shot.food) assert(same(food.pixel, colourOf(food.colour)), `food centre is ${food.pixel}, not ${food.colour}`);
    assert(same(shot.corner, BACKGROUND), `background is ${shot.corner}`);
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

  await check("the first key starts the sounds: all four are fetched and decoded", async () => {
    const sounds = ["/split.wav", "/eat.wav", "/shake.wav", "/pop.wav"];
    assert(sounds.every((path) => requested.includes(path)), `fetched: ${requested.filter((p) => p.endsWith(".wav"))}`);
    await page.waitForFunction(() => window.squirmaloo.soundsReady() === 4, { timeout: 10000, polling: 20 });
  });

  await check("P pauses under a veil and resumes", async () => {
    await page.keyboard.press("KeyP");
    await waitState(page, "paused");
    const shot = await snapshot(page);
    assert(shot.corner.every((v, i) => v < BACKGROUND[i] - 60), `no veil: ${shot.corner}`);
    await page.keyboard.press("KeyP");
    await waitState(page, "playing");
    assert(!(await snapshot(page)).doc.events.includes("keyup 80 0"), "P reached the game");
  });

  await check("F1 puts the help veil up, pausing the game, and F1 again puts it away", async () => {
    await page.keyboard.press("F1");
    await waitState(page, "help");
    const before = (await snapshot(page)).doc.events.length;
    await new Promise((resolve) => setTimeout(resolve, 600));
    const under = await snapshot(page);
    assert(under.doc.events.length === before, "the game ran under the help veil");
    assert(under.corner.every((v) => v < 90), `no veil: ${under.corner}`);
    await page.keyboard.press("F1");
    await waitState(page, "playing");
    assert(!(await snapshot(page)).doc.events.includes("keyup 112 0"), "F1 reached the game");
  });

  await check("? puts the help veil up even with its Shift let go first, and Escape puts it away", async () => {
    await page.keyboard.down("Shift");
    await page.keyboard.down("Slash");
    await page.keyboard.up("Shift");
    await page.keyboard.up("Slash");
    await waitState(page, "help");
    await page.keyboard.press("Escape");
    await waitState(page, "playing");
    assert(!(await snapshot(page)).doc.events.some((e) => e.startsWith("keyup 191") || e.startsWith("keyup 27")),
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
    assert(!(await snapshot(page)).doc.events.some((e) => e.startsWith("keyup 219")), "? reached the game");
  });

  await check("M mutes, shown in the corner and kept for the next visit, and never reaches the game", async () => {
    await page.keyboard.press("KeyM");
    const corner = await page.evaluate(() => {
      const canvas = document.getElementById("game");
      return Array.from(canvas.getContext("2d").getImageData(canvas.width - 10, 10, 1, 1).data.slice(0, 3));
    });
    // The mark's plate, 210/255 over the background.
    const plate = [0xfa, 0xf9, 0xf5].map((v, i) => (v * 210 + BACKGROUND[i] * 45) / 255);
    assert(corner.every((v, i) => Math.abs(v - plate[i]) <= 3), `corner is ${corner}, not the mark's plate`);
    const kept = await page.evaluate(() => JSON.parse(localStorage.getItem("squirmaloo.sound")));
    assert(kept?.muted === true && kept.volume === 8, `kept ${JSON.stringify(kept)}`);
    await page.keyboard.press("KeyM");
    const { doc } = await snapshot(page);
    assert(!doc.events.includes("keyup 77 0"), "M reached the game");
    assert((await page.evaluate(() => JSON.parse(localStorage.getItem("squirmaloo.sound")).muted)) === false, "still muted");
  });

  await check("a hidden tab pauses the game, and showing it resumes", async () => {
    const other = await browser.newPage();
    await other.bringToFront();
    await waitState(page, "paused");
    const before = (await snapshot(page)).doc.events.length;
    await new Promise((resolve) => setTimeout(resolve, 1000));  // a timer would fire 5 times
    const after = (await snapshot(page)).doc.events.length;
    assert(after === before, `${after - before} events while hidden`);
    await page.bringToFront();
    await waitState(page, "playing");
    await waitDocument(page, `(d) => d.events.length > ${before}`);
    await other.close();
  });

  await check("a resize of the page is a resize of the form, drawn at the new pixel ratio", async () => {
    await page.setViewport({ width: 600, height: 450, deviceScaleFactor: 2 });
    // The client size in twips plus the stored layout's frame, 120 wide and 405 high.
    await waitDocument(page, (d) => d.events.includes("resize 9120 7155"));
    const size = await page.evaluate(() => [document.getElementById("game").width, document.getElementById("game").height]);
    assert(same(size, [1200, 900]), `canvas of ${size} device pixels`);
    await waitDocument(page, (d) => d.events.lastIndexOf("tick") > d.events.indexOf("resize 9120 7155"));
    const shot = await snapshot(page);
    assert(shot.doc.expect.state.Width === 9120 && shot.doc.expect.state.Height === 7155, "the logic saw another size");
    for (const pixel of shot.parts) assert(same(pixel, PINK), `part centre is ${pixel}`);
    await page.setViewport({ width: 548, height: 415, deviceScaleFactor: 1 });
    await waitDocument(page, (d) => d.expect.state.Width === 8340 && d.expect.state.Height === 6630);
  });

  await check("the downloaded record replays natively to its end", async () => {
    const downloads = join(scratch, "downloads");
    const session = await page.createCDPSession();
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    await page.click("#record");
    await page.waitForFunction(() => true);
    let file = null;
    for (let i = 0; i < 200 && !file; ++i) {
      await new Promise((resolve) => setTimeout(resolve, 50));
      try {
        file = readdirSync(downloads).find((name) => name.endsWith(".json"));
      } catch {}
    }
    assert(file, "nothing downloaded");
    const text = readFileSync(join(downloads, file), "utf8");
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

  for (const dismissal of ["a click on OK", "Return"]) {
    await check(`the game-over box opens over the explosion and goes on ${dismissal}`, async () => {
      // The worm's head one step from a rotten food in its way.
      const started = await page.evaluate(() =>
        window.squirmaloo.restart({ Food: [{ Left: 3400, Top: 2700, Width: 255, Height: 255, Visible: true, FillColor: "#ff00ff" }] }));
      assert(started, "the scene was refused");
      await waitState(page, "game-over", 60000);
      const box = await page.evaluate(() => window.squirmaloo.okButton());
      assert(box, "no OK button drawn");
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
      const after = await pixel();
      assert(!same(inBox, after), `the box is still drawn (${after})`);
      const { doc } = await snapshot(page);
      assert(doc.expect.ended === true && doc.state, "the record has no crafted start or no end");
      assert(!doc.events.some((e) => e.startsWith("keyup")), "a key reached the game under the box");
      const run = replayNatively(JSON.stringify(doc), "game-over.json");
      assert(run.status === 0 && run.output.ended === true, `exit ${run.status}: ${run.stderr}`);
    });
  }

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
    // Picked as a file with the page's own button, as a player does.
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

  await check("a game shared as a link, opened in a fresh page, plays the same game to the same end", async () => {
    const link = await page.evaluate(() => window.squirmaloo.shareLink());
    assert(link && link.includes("#watch="), `no link: ${link}`);
    const fresh = await browser.newPage();
    await fresh.setViewport({ width: 548, height: 415, deviceScaleFactor: 1 });
    fresh.on("pageerror", (error) => consoleErrors.push(String(error)));
    await fresh.goto(link);
    await fresh.waitForFunction(() => document.body.dataset.watching === "yes", { polling: 20 });
    await fresh.keyboard.press("End");
    await waitState(fresh, "game-over", 30000);
    const there = await fresh.evaluate(() => window.squirmaloo.boxText());
    const here = await page.evaluate(() => window.squirmaloo.boxText());
    assert(there === here && there.startsWith("replays to its recorded end"), `there: ${there}; here: ${here}`);
    await fresh.close();
  });

  await check("nothing was written to the console as an error", async () => {
    assert(consoleErrors.length === 0, consoleErrors.join(" | "));
  });
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, { recursive: true, force: true });
}
console.log(failures.length === 0 ? "all browser checks passed" : `${failures.length} failed`);
process.exit(failures.length === 0 ? 0 : 1);
