// The page around the game: the canvas and what it draws, the keys, the clock, the tab's
// visibility, the sounds and the replay download. The game itself runs in squirmaloo.wasm
// (page_exports.cpp), which this calls once for every event and which calls back to draw.
"use strict";

var Module = (function () {
  const canvas = document.getElementById("game");
  const context = canvas.getContext("2d", { alpha: false });
  const soundNames = ["split.wav", "eat.wav", "shake.wav", "pop.wav"];
  const figures = new Map();  // drawn figures by shape, size and colours, drawn once each
  let okButton = null;        // where the game-over box's OK button is, in device pixels
  let firstFrame = true;
  let timer = null;
  let game = null;            // the module's exports, once it runs

  const css = (color, alpha) =>
    `rgba(${(color >> 16) & 255},${(color >> 8) & 255},${color & 255},${alpha === undefined ? 1 : alpha})`;

  function roundedRect(pen, x, y, width, height, radius) {
    const r = Math.max(0, Math.min(radius, width / 2, height / 2));
    pen.beginPath();
    pen.moveTo(x + r, y);
    pen.arcTo(x + width, y, x + width, y + height, r);
    pen.arcTo(x + width, y + height, x, y + height, r);
    pen.arcTo(x, y + height, x, y, r);
    pen.arcTo(x, y, x + width, y, r);
    pen.closePath();
  }

  // The outline is the figure in the line colour; the fill is the same figure `line` inside it.
  function drawFigure(oval, width, height, fill, border, line) {
    const picture = document.createElement("canvas");
    picture.width = width;
    picture.height = height;
    const pen = picture.getContext("2d");
    const paint = (colour, inset) => {
      const w = width - 2 * inset;
      const h = height - 2 * inset;
      if (w <= 0 || h <= 0) return;
      pen.fillStyle = css(colour);
      if (oval) {
        pen.beginPath();
        pen.ellipse(width / 2, height / 2, w / 2, h / 2, 0, 0, 2 * Math.PI);
      } else {
        roundedRect(pen, inset, inset, w, h, Math.max(0.25, Math.min(width, height) / 5 - inset + line));
      }
      pen.fill();
    };
    paint(border, 0);
    paint(fill, line);
    return picture;
  }

  const page = {
    clear(width, height, color) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      context.fillStyle = css(color);
      context.fillRect(0, 0, width, height);
      okButton = null;
      if (firstFrame) {
        firstFrame = false;
        requestAnimationFrame(() => performance.mark("squirmaloo-first-frame"));
      }
    },
    figure(oval, x, y, width, height, fill, border, line) {
      const key = `${oval} ${width} ${height} ${fill} ${border} ${line}`;
      let picture = figures.get(key);
      if (!picture) {
        picture = drawFigure(oval, width, height, fill, border, line);
        figures.set(key, picture);
      }
      context.drawImage(picture, x, y);
    },
    text(text, x, y, pixels, color) {
      context.font = `${pixels}px "DejaVu Sans", sans-serif`;
      context.textAlign = "left";
      // The baseline one ascent (DejaVu Sans's, 0.928 of the size) below the top, as on the desktop.
      context.textBaseline = "alphabetic";
      context.fillStyle = css(color);
      context.fillText(text, x, y + Math.ceil(0.928 * pixels));
    },
    mark(x, y, width, height, color) {
      context.fillStyle = css(color, 128 / 255);
      context.fillRect(x, y, width, height);
    },
    pauseVeil(pixels) {
      context.fillStyle = css(0x141414, 140 / 255);
      context.fillRect(0, 0, canvas.width, canvas.height);
      context.font = `${pixels}px "DejaVu Sans", sans-serif`;
      context.textAlign = "center";
      context.textBaseline = "middle";
      context.fillStyle = "#ffffff";
      context.fillText("Paused", canvas.width / 2, canvas.height / 2);
    },
    gameOverBox(text, scale) {
      okButton = Module.drawGameOverBox(context, canvas.width, canvas.height, text, scale);
    },
    playSound(name) {
      sound.play(name);
    },
  };

  // Web Audio, started on the first key as browsers require; one voice per file.
  const sound = {
    audio: null,
    buffers: new Map(),
    playing: new Map(),
    start() {
      if (this.audio || typeof AudioContext === "undefined") return;
      this.audio = new AudioContext();
      for (const name of soundNames) {
        fetch(name)
          .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(name)))
          .then((data) => this.audio.decodeAudioData(data))
          .then((buffer) => this.buffers.set(name, buffer))
          .catch(() => {});  // a missing sound is silence, as on the desktop
      }
    },
    play(name) {
      const buffer = this.buffers.get(name);
      if (!this.audio || !buffer) return;
      const before = this.playing.get(name);
      if (before) before.stop();
      const voice = this.audio.createBufferSource();
      voice.buffer = buffer;
      voice.connect(this.audio.destination);
      voice.onended = () => {
        if (this.playing.get(name) === voice) this.playing.delete(name);
      };
      this.playing.set(name, voice);
      voice.start();
    },
  };

  const STATE_PAUSED = 1, STATE_ENDED = 2, STATE_BOX = 4;

  function showState() {
    const state = game._page_state();
    document.body.dataset.state =
      state & STATE_BOX ? "game-over" : state & STATE_ENDED ? "ended" : state & STATE_PAUSED ? "paused" : "playing";
  }

  // Runs what is due and waits for the next timer on the browser's clock.
  function pump() {
    clearTimeout(timer);
    timer = null;
    const next = game._page_run_due(performance.now());
    if (next >= 0) timer = setTimeout(pump, Math.max(0, next - performance.now()));
    showState();
  }

  function clientSize() {
    return [Math.max(1, canvas.clientWidth), Math.max(1, canvas.clientHeight), window.devicePixelRatio || 1];
  }

  function recordedDocument() {
    return Module.UTF8ToString(game._page_recorded_document());
  }

  function download() {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([recordedDocument()], { type: "application/json" }));
    link.download = "squirmaloo-replay.json";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function dismissBox() {
    game._page_dismiss_box();
    showState();
  }

  function start() {
    game = Module;
    const [width, height, ratio] = clientSize();
    game._page_start(width, height, ratio, performance.now());
    const usedKeys = new Set([19, 32, 37, 38, 39, 40, 112]);  // keys the browser would act on itself
    const boxKeys = new Set([13, 27, 32]);  // Return (keypad Enter too), Escape and Space dismiss the box
    window.addEventListener("keydown", (event) => {
      sound.start();
      if (usedKeys.has(event.keyCode)) event.preventDefault();
    });
    window.addEventListener("keyup", (event) => {
      if (game._page_state() & STATE_BOX) {
        if (boxKeys.has(event.keyCode)) dismissBox();
        return;
      }
      if (usedKeys.has(event.keyCode)) event.preventDefault();
      const shift = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
      game._page_key_up(event.keyCode, shift, performance.now());
      pump();
    });
    canvas.addEventListener("click", (event) => {
      if (!okButton) return;
      const ratio = window.devicePixelRatio || 1;
      const x = event.offsetX * ratio, y = event.offsetY * ratio;
      if (x >= okButton.x && x < okButton.x + okButton.w && y >= okButton.y && y < okButton.y + okButton.h) {
        dismissBox();
      }
    });
    const resized = () => {
      game._page_resize(...clientSize());
      pump();
    };
    window.addEventListener("resize", resized);
    // A move to a screen of another pixel ratio redraws at it, as a zoom does.
    const watchRatio = () =>
      matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener(
        "change", () => { resized(); watchRatio(); }, { once: true });
    watchRatio();
    document.addEventListener("visibilitychange", () => {
      game._page_set_hidden(document.hidden ? 1 : 0, performance.now());
      pump();
    });
    if (document.hidden) game._page_set_hidden(1, performance.now());
    const button = document.getElementById("record");
    button.addEventListener("click", () => {
      download();
      button.blur();
    });
    // A game from a crafted start state (an object as a replay document's "start" holds), so
    // a test reaches a scene at once; false for a state that is not valid.
    const restart = (state) => {
      const text = JSON.stringify(state);
      const bytes = Module.lengthBytesUTF8(text) + 1;
      const memory = Module._malloc(bytes);
      Module.stringToUTF8(text, memory, bytes);
      const started = game._page_restart(memory, ...clientSize(), performance.now()) === 1;
      Module._free(memory);
      pump();
      return started;
    };
    const okButtonPlace = () => (okButton ? { ...okButton } : null);
    const soundsReady = () => sound.buffers.size;
    window.squirmaloo = { recordedDocument, download, restart, okButton: okButtonPlace, soundsReady };
    canvas.focus();
    pump();
  }

  return { page, onRuntimeInitialized: start, drawGameOverBox: null };
})();

// The game-over box, drawn in the page over the picture the explosion left: the message, one
// OK button, no icon, at the page's scale. Returns where the button is.
Module.drawGameOverBox = function (pen, width, height, text, scale) {
  const font = `${Math.round(12 * scale)}px "DejaVu Sans", sans-serif`;
  pen.font = font;
  const pad = Math.round(16 * scale);
  const buttonW = Math.round(80 * scale), buttonH = Math.round(26 * scale);
  const textW = Math.ceil(pen.measureText(text).width);
  const boxW = Math.max(textW, buttonW) + 2 * pad;
  const boxH = Math.round(12 * scale) + buttonH + 3 * pad;
  const x = Math.round((width - boxW) / 2), y = Math.round((height - boxH) / 2);
  pen.fillStyle = "#f0f0f0";
  pen.fillRect(x, y, boxW, boxH);
  pen.strokeStyle = "#404040";
  pen.lineWidth = Math.max(1, Math.round(scale));
  pen.strokeRect(x + 0.5, y + 0.5, boxW - 1, boxH - 1);
  pen.fillStyle = "#000000";
  pen.textAlign = "left";
  pen.textBaseline = "top";
  pen.fillText(text, x + pad, y + pad);
  const button = { x: x + Math.round((boxW - buttonW) / 2), y: y + boxH - pad - buttonH, w: buttonW, h: buttonH };
  pen.fillStyle = "#e1e1e1";
  pen.fillRect(button.x, button.y, button.w, button.h);
  pen.strokeRect(button.x + 0.5, button.y + 0.5, button.w - 1, button.h - 1);
  pen.fillStyle = "#000000";
  pen.textAlign = "center";
  pen.textBaseline = "middle";
  pen.fillText("OK", button.x + button.w / 2, button.y + button.h / 2);
  return button;
};
