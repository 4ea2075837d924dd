// The bar of buttons under the playfield: help, pause and play, mute, fullscreen (shown only where
// the page may go fullscreen), the replay's download, and once a game is over Play again and,
// after it, the finished game's download. Each has a label a screen reader reads and works by
// mouse, touch and keyboard (Tab); a press by mouse or touch puts the focus on the game, so the
// arrows reach it still.
"use strict";

function PageBar(canvas, actions) {
  const button = (id) => document.getElementById(id);
  for (const [id, act] of Object.entries(actions)) {
    const pressed = button(id);
    pressed.addEventListener("pointerdown", (event) => {
      event.preventDefault();
      canvas.focus({ preventScroll: true });
    });
    pressed.addEventListener("click", () => act());
  }
  button("fullscreen").hidden = !document.fullscreenEnabled;

  const setPressed = (id, on) => button(id).setAttribute("aria-pressed", on ? "true" : "false");
  // What the buttons show: `game` as the game's state says it (page.js), with the page's
  // fullscreen; the buttons are touched only when it changed, not at every tick.
  let shown = "";
  function show(game) {
    const now = JSON.stringify(game) + (document.fullscreenElement != null);
    if (now === shown) return;
    shown = now;
    const pause = button("pause");
    const play = game.paused && !game.over;
    pause.setAttribute("aria-label", play ? "Play" : "Pause");
    pause.querySelector(".pause").style.display = play ? "none" : "";
    pause.querySelector(".play").style.display = play ? "" : "none";
    pause.disabled = game.over;
    setPressed("help", game.help);
    setPressed("sound", game.muted);
    const sound = button("sound");
    sound.querySelector(".on").style.display = game.muted ? "none" : "";
    sound.querySelector(".off").style.display = game.muted ? "" : "none";
    setPressed("fullscreen", document.fullscreenElement != null);
    button("again").hidden = !game.playAgain;
    button("last").hidden = !game.finishedKept;
  }
  return { show };
}
