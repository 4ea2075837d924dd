// The page as a guest on other sites and on phones: what it hears of its focus, its sight and its
// player's hands, handed to the game (page_exports.cpp), whose session keeps every rule. It takes
// no focus and scrolls nothing at load. Keys count, and the arrows' and Space's own scrolling is
// held back, only while the game has the focus (the page's canvas or bar, its window focused); the
// Tab key is the browser's, to move the focus, and a button's Space and Return are the button's.
// A pointer's press, moves and release are passed as they are, a touch's release as a tap; the
// page is out of sight while its tab is hidden or its frame scrolled out of view.
"use strict";

function PageGuest(canvas, bar, game) {
  const inGame = (element) => element === null || element === document.body || element === canvas ||
    bar.contains(element);
  const hasFocus = () => document.hasFocus() && inGame(document.activeElement);
  // Focused by the keyboard, the veil asks for a key rather than a click.
  const byKeyboard = () => document.activeElement?.matches?.(":focus-visible") === true;

  let focused = false;
  const focusChanged = () => {
    const now = hasFocus();
    if (now) {
      game.focus(byKeyboard());
    } else if (focused) {
      game.blur();
    }
    focused = now;
  };
  window.addEventListener("focus", focusChanged);
  window.addEventListener("blur", focusChanged);
  document.addEventListener("focusin", focusChanged);
  document.addEventListener("focusout", () => setTimeout(focusChanged));
  if (hasFocus()) focusChanged();

  const keyOfTheButton = (event) =>
    document.activeElement !== canvas && bar.contains(document.activeElement) &&
    (event.key === " " || event.key === "Enter");
  const forKeys = (pass) => (event) => {
    if (!hasFocus() || event.key === "Tab" || event.isComposing || keyOfTheButton(event)) return;
    pass(event);
  };
  window.addEventListener("keydown", forKeys(game.keyDown));
  window.addEventListener("keyup", forKeys(game.keyUp));

  // Where on the canvas, in device pixels.
  const place = (event) => {
    const ratio = window.devicePixelRatio || 1;
    return [Math.floor(event.offsetX * ratio), Math.floor(event.offsetY * ratio)];
  };
  const primary = (event) => event.pointerType !== "mouse" || event.button === 0;
  let touchedAt = null;  // where a touch went down, to tell a swipe from a tap
  canvas.addEventListener("pointerdown", (event) => {
    if (!primary(event)) return;
    touchedAt = event.pointerType === "touch" ? place(event) : null;
    // A touch's press, held back from the mouse events, focuses nothing by itself.
    if (document.activeElement !== canvas) canvas.focus({ preventScroll: true });
    game.pointer(true, ...place(event));
  });
  canvas.addEventListener("pointerup", (event) => {
    if (!primary(event)) return;
    if (event.pointerType === "touch") {
      const [x, y] = place(event);
      // Sideways by more than a finger's width, and more sideways than up or down: a swipe.
      const reach = 48 * (window.devicePixelRatio || 1);
      if (touchedAt && Math.abs(x - touchedAt[0]) > reach && Math.abs(x - touchedAt[0]) > Math.abs(y - touchedAt[1])) {
        game.swipe(touchedAt[0], x, y);
      } else {
        game.tap(x, y);
      }
    } else {
      game.pointer(false, ...place(event));
    }
  });
  canvas.addEventListener("pointermove", (event) => {
    if (event.pointerType === "mouse") game.pointerMoved(...place(event));
  });
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  let hiddenTab = document.hidden;
  let scrolledAway = false;
  let outOfSight = false;
  const sightChanged = () => {
    if (outOfSight === (hiddenTab || scrolledAway)) return;
    outOfSight = !outOfSight;
    game.hidden(outOfSight);
  };
  document.addEventListener("visibilitychange", () => {
    hiddenTab = document.hidden;
    sightChanged();
  });
  if (typeof IntersectionObserver === "function") {
    new IntersectionObserver((entries) => {
      scrolledAway = !entries[entries.length - 1].isIntersecting;
      sightChanged();
    }).observe(canvas);
  }
  sightChanged();
}
