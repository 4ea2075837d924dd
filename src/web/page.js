// The page around the game: the canvas and what it draws, the clock, the sounds and the replay
// download, with its parts beside it: the loading and its messages (page_loading.js), the guest's
// focus, sight, keys and touches (page_guest.js), the bar of buttons (page_bar.js), the settings
// kept (page_settings.js), what a screen reader is told (page_said.js) and the offline worker
// (page_offline.js). The game itself runs in squirmaloo.wasm (page_exports.cpp), which this calls
// once for every event and which calls back to draw.
"use strict";

var Module = (function () {
  const canvas = document.getElementById("game");
  const context = canvas.getContext("2d", { alpha: false });
  const said = PageSaid(document.getElementById("spoken"), "Squirmaloo");
  const offline = PageOffline();
  let loading = null;
  // The game's sound files, from its own list in the module (src/sounds/game_sounds.h).
  const soundNames = () =>
    Array.from({ length: game._page_sound_count() }, (_, i) => Module.UTF8ToString(game._page_sound_name(i)));
  const figures = new Map();  // drawn figures by shape, size and colours, drawn once each
  let okButton = null;        // where the game-over box's OK button is, in device pixels
  let firstFrame = true;
  let timer = null;
  let game = null;            // the module's exports, once it runs

  // The settings kept for the next visit; another tab's change is taken as it comes.
  const settings = PageSettings((other) => {
    if (!game) return;
    game._page_take_comforts(other.volume, other.muted ? 1 : 0, other.helpSeen ? 1 : 0, performance.now());
    pump();
  });

  const fontOf = (pixels) => `${pixels}px "DejaVu Sans", sans-serif`;
  // A line of text in the font at `pixels`: its ascent and its height, whole pixels.
  const lines = new Map();
  function lineOf(pixels) {
    let line = lines.get(pixels);
    if (!line) {
      context.font = fontOf(pixels);
      const metrics = context.measureText("Mg");
      const ascent = Math.ceil(metrics.fontBoundingBoxAscent ?? 0.928 * pixels);
      const descent = Math.ceil(metrics.fontBoundingBoxDescent ?? 0.236 * pixels);
      line = { ascent, height: ascent + descent };
      lines.set(pixels, line);
    }
    return line;
  }

  // The canvas's fill colour, set only when it changes: a frame may fill tens of thousands of
  // marks in one colour, and reading a colour text each time was most of the frame.
  let fillColor = -1, fillAlpha = -1;
  function setFill(color, alpha) {
    if (color === fillColor && alpha === fillAlpha) return;
    fillColor = color;
    fillAlpha = alpha;
    context.fillStyle = css(color, alpha / 255);
  }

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
  // Two round eyes as the icon has them: a ninth of the figure across each, their centres 28 %
  // and 72 % of the way across the heading and three eighths of the way back from the edge ahead.
  function paintEyes(pen, width, height, gaze, colour) {
    const upright = gaze === 1 || gaze === 3;
    const across = upright ? width : height;
    const along = upright ? height : width;
    const back = 0.375 * along;
    const behind = gaze === 1 || gaze === 4 ? back : along - back;
    const radius = Math.max(0.25, Math.round(0.44 * Math.min(width, height)) / 4);
    pen.fillStyle = css(colour);
    for (const side of [0.28, 0.72]) {
      pen.beginPath();
      pen.arc(upright ? side * across : behind, upright ? behind : side * across, radius, 0, 2 * Math.PI);
      pen.fill();
    }
  }

  function drawFigure(oval, width, height, fill, border, line, gaze) {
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
    if (gaze) paintEyes(pen, width, height, gaze, border);
    return picture;
  }

  const page = {
    clear(width, height, color) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        fillColor = -1;  // a canvas made another size forgets its state
      }
      setFill(color, 255);
      context.fillRect(0, 0, width, height);
      okButton = null;
      if (firstFrame) {
        firstFrame = false;
        loading.done();
        requestAnimationFrame(() => {
          performance.mark("squirmaloo-first-frame");
          offline.start();
        });
      }
    },
    figure(oval, x, y, width, height, fill, border, line, gaze) {
      const key = `${oval} ${width} ${height} ${fill} ${border} ${line} ${gaze}`;
      let picture = figures.get(key);
      if (!picture) {
        picture = drawFigure(oval, width, height, fill, border, line, gaze);
        figures.set(key, picture);
      }
      context.drawImage(picture, x, y);
    },
    text(text, x, y, pixels, color) {
      context.font = fontOf(pixels);
      context.textAlign = "left";
      // The baseline one ascent below the top of the line, as the desktop's font draws it.
      context.textBaseline = "alphabetic";
      setFill(color, 255);
      context.fillText(text, x, y + lineOf(pixels).ascent);
    },
    textWidth(text, pixels) {
      context.font = fontOf(pixels);
      return Math.ceil(context.measureText(text).width);
    },
    textHeight(pixels) {
      return lineOf(pixels).height;
    },
    rect(x, y, width, height, color, alpha) {
      setFill(color, alpha);
      context.fillRect(x, y, width, height);
    },
    quad(points, color, alpha) {
      setFill(color, alpha);
      context.beginPath();
      context.moveTo(points[0], points[1]);
      for (let i = 2; i < 8; i += 2) context.lineTo(points[i], points[i + 1]);
      context.closePath();
      context.fill();
    },
    setVolume(gain) {
      sound.setGain(gain);
    },
    keepComforts(volume, muted, helpSeen, changed) {
      settings.keep(volume, muted !== 0, helpSeen !== 0, changed);
    },
    say(title, text) {
      said(title, text);
    },
    fill(x, y, width, height, color) {
      setFill(color, 255);
      context.fillRect(x, y, width, height);
    },
    boxButton(x, y, w, h) {
      okButton = { x, y, w, h };
    },
    playSound(name) {
      sound.play(name);
    },
  };

  // Web Audio, started on the first key as browsers require; one voice per file.
  const sound = {
    audio: null,
    master: null,
    gain: 1,
    buffers: new Map(),
    playing: new Map(),
    setGain(gain) {
      this.gain = gain;
      if (this.master) this.master.gain.value = gain;
    },
    start() {
      // A touch's press may come before the browser allows sound: resumed at its release.
      if (this.audio?.state === "suspended") this.audio.resume().catch(() => {});
      if (this.audio || typeof AudioContext === "undefined") return;
      this.audio = new AudioContext();
      this.master = this.audio.createGain();
      this.master.gain.value = this.gain;
      this.master.connect(this.audio.destination);
      for (const name of soundNames()) {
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
      voice.connect(this.master);
      voice.onended = () => {
        if (this.playing.get(name) === voice) this.playing.delete(name);
      };
      this.playing.set(name, voice);
      voice.start();
    },
  };

  const STATE_PAUSED = 1, STATE_ENDED = 2, STATE_BOX = 4, STATE_HELP = 8, STATE_WATCHING = 16,
    STATE_WAITING = 32, STATE_PLAY_AGAIN = 64, STATE_MUTED = 128, STATE_FINISHED_KEPT = 256;
  let bar = null;

  // The game's state on the body (for the style and the tests) and on the bar's buttons. Written
  // only when it changes: every write, even of the same value, wakes the body's observers.
  function showState() {
    const state = game._page_state();
    const shown = document.body.dataset;
    const name =
      state & STATE_BOX ? "game-over" : state & STATE_ENDED ? "ended" : state & STATE_HELP ? "help" :
      state & STATE_WAITING ? "waiting" : state & STATE_PAUSED ? "paused" : "playing";
    const watching = state & STATE_WATCHING ? "yes" : "no";
    if (shown.state !== name) shown.state = name;
    if (shown.watching !== watching) shown.watching = watching;
    bar.show({ paused: (state & STATE_PAUSED) !== 0, over: (state & (STATE_ENDED | STATE_BOX)) !== 0,
      help: (state & STATE_HELP) !== 0, muted: (state & STATE_MUTED) !== 0,
      playAgain: (state & STATE_PLAY_AGAIN) !== 0, finishedKept: (state & STATE_FINISHED_KEPT) !== 0 });
  }

  // Runs what is due and waits for the next timer on the browser's clock.
  // How long each timer's handler took, drawing included, in ms: the last few, for bench/web.
  const handlerTimes = [];

  function pump() {
    clearTimeout(timer);
    timer = null;
    const before = game._page_handlers_run();
    const start = performance.now();
    const next = game._page_run_due(start);
    if (game._page_handlers_run() !== before) {
      handlerTimes.push(performance.now() - start);
      if (handlerTimes.length > 100) handlerTimes.shift();
    }
    if (next >= 0) timer = setTimeout(pump, Math.max(0, next - performance.now()));
    showState();
  }

  function clientSize() {
    return [Math.max(1, canvas.clientWidth), Math.max(1, canvas.clientHeight), window.devicePixelRatio || 1];
  }

  let watchedText = null;  // the recorded game watched, if one is: what the page then saves

  // The record of this game (or of the game watched), or (`finished`) of the finished game before
  // it.
  function recordedDocument(finished = false) {
    if (!finished && watchedText !== null && game._page_state() & STATE_WATCHING) return watchedText;
    return Module.UTF8ToString(game._page_recorded_document(finished ? 1 : 0));
  }

  function download(finished = false) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([recordedDocument(finished)], { type: "application/json" }));
    link.download = finished ? "squirmaloo-last-game.json" : "squirmaloo-replay.json";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  const ASKED_FULLSCREEN = 1;
  const note = (text) => {
    document.getElementById("note").textContent = text;
  };

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.fullscreenEnabled && document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});  // refused: nothing changes
    } else {
      note("Fullscreen is not allowed here.");
    }
  }

  // The volume, mute and help seen kept from the last visit, if any; the game clamps them.
  function keptComforts() {
    const kept = settings.kept();
    return [kept.volume, kept.muted ? 1 : 0, kept.helpSeen ? 1 : 0];
  }

  // Keys the browser would act on itself: the arrows, Space, Home and End would scroll.
  const usedKeys = new Set([19, 32, 35, 36, 37, 38, 39, 40, 112, 191]);
  const shiftOf = (event) => (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
  // The character a key types, as its code point: the help's ? is known by it on any layout.
  const typedBy = (event) => ([...event.key].length === 1 ? event.key.codePointAt(0) : 0);
  // Does what only the page can (F11 is the browser's own fullscreen, which the page follows as
  // a resize), then runs what is due.
  function served(asked, event) {
    if (asked === ASKED_FULLSCREEN && event?.keyCode !== 122) toggleFullscreen();
    pump();
  }

  // The bar's buttons, each as its key does (page_exports.cpp's page_button).
  function startBar() {
    const button = (which) => () => served(game._page_button(which, performance.now()));
    return PageBar(canvas, {
      help: button(2),
      pause: button(1),
      sound: () => {
        sound.start();
        button(3)();
      },
      fullscreen: () => toggleFullscreen(),
      record: () => download(),
      again: () => {
        sound.start();
        button(4)();
      },
      last: () => download(true),
    });
  }

  // What the guest hears (page_guest.js), handed to the game as it comes.
  function startGuest() {
    PageGuest(canvas, document.getElementById("bar"), {
      keyDown(event) {
        sound.start();
        if (usedKeys.has(event.keyCode) || typedBy(event) === 63) event.preventDefault();
        if (!event.repeat) {
          served(game._page_key_down(event.keyCode, shiftOf(event), typedBy(event), performance.now()), event);
        }
      },
      keyUp(event) {
        if (usedKeys.has(event.keyCode)) event.preventDefault();
        served(game._page_key_up(event.keyCode, shiftOf(event), performance.now()), event);
      },
      pointer(pressed, x, y) {
        sound.start();
        game._page_pointer(pressed ? 1 : 0, x, y, performance.now());
        pump();
      },
      // OK looks as the pointer moving over it leaves it.
      pointerMoved(x, y) {
        game._page_pointer(2, x, y, performance.now());
        pump();
      },
      tap(x, y) {
        sound.start();
        game._page_tap(x, y, performance.now());
        pump();
      },
      swipe(fromX, toX, y) {
        sound.start();
        game._page_swipe(fromX, toX, y, performance.now());
        pump();
      },
      focus(byKeyboard) {
        game._page_focus(1, byKeyboard ? 1 : 0, performance.now());
        pump();
      },
      blur() {
        game._page_focus(0, 0, performance.now());
        pump();
      },
      hidden(hidden) {
        game._page_set_hidden(hidden ? 1 : 0, performance.now());
        pump();
      },
    });
  }

  function start() {
    game = Module;
    bar = startBar();
    // The very first visit opens with the help up; either way the game waits for its player.
    const touchFirst = matchMedia("(pointer: coarse)").matches;
    game._page_start(...clientSize(), performance.now(), ...keptComforts(), touchFirst ? 1 : 0);
    if (settings.refused) note("This browser keeps no settings for this page: they last while it is open.");
    startGuest();
    const resized = () => {
      game._page_resize(...clientSize(), performance.now());
      pump();
    };
    window.addEventListener("resize", resized);
    // A move to a screen of another pixel ratio redraws at it, as a zoom does.
    const watchRatio = () =>
      matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener(
        "change", () => { resized(); watchRatio(); }, { once: true });
    watchRatio();
    document.addEventListener("fullscreenchange", showState);
    // A game from a crafted start state (an object as a replay document's "start" holds), so
    // a test reaches a scene at once; false for a state that is not valid.
    const restart = (state) => {
      const text = JSON.stringify(state);
      const bytes = Module.lengthBytesUTF8(text) + 1;
      const memory = Module._malloc(bytes);
      Module.stringToUTF8(text, memory, bytes);
      const started = game._page_restart(memory, ...clientSize(), performance.now(), ...keptComforts().slice(0, 2)) === 1;
      Module._free(memory);
      pump();
      return started;
    };
    // A recorded game (a replay document's text) watched instead of the game; "" when it is,
    // else the one line that says why the document cannot be watched. Picked by the player
    // (`atOnce`), it begins at once with the focus on it; else (a link) it waits for the player.
    const watch = (text, atOnce = true) => {
      const bytes = Module.lengthBytesUTF8(text) + 1;
      const memory = Module._malloc(bytes);
      Module.stringToUTF8(text, memory, bytes);
      const error = Module.UTF8ToString(game._page_watch(memory, ...clientSize(), performance.now(),
        ...keptComforts().slice(0, 2), atOnce ? 1 : 0));
      Module._free(memory);
      pump();
      if (!error) {
        watchedText = text;
        if (atOnce) canvas.focus({ preventScroll: true });
      }
      return error;
    };
    const boxText = () => Module.UTF8ToString(game._page_box_text());
    const okButtonPlace = () => (okButton ? { ...okButton } : null);
    const soundsReady = () => sound.buffers.size;
    window.squirmaloo = { recordedDocument, download, restart, watch, boxText, okButton: okButtonPlace,
      soundsReady, handlerTimes: () => [...handlerTimes], offlineReady: offline.ready };
    document.dispatchEvent(new Event("squirmaloo-ready"));
    pump();
  }

  const module = { page, onRuntimeInitialized: start };
  loading = PageLoading(module);
  return module;
})();
