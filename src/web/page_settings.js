// The settings kept for the next visit in the browser's storage, one key each (the volume, mute
// and the help seen), so two tabs that each change one keep both: a change writes only what
// changed (the game says which), and another tab's change comes in by the storage event. The
// game clamps what it reads. Storage may be refused (a browser set to keep no site data, a
// sandboxed frame): the settings then last as long as the page, and the page says so.
"use strict";

function PageSettings(onOtherTab) {
  const KEYS = { volume: "squirmaloo.volume", muted: "squirmaloo.muted", helpSeen: "squirmaloo.helpSeen" };
  const TOGETHER = "squirmaloo.sound";  // {volume, muted}, as the page kept them before
  let storage = null;
  try {
    storage = window.localStorage;
    storage.getItem(KEYS.volume);
  } catch {
    storage = null;
  }
  const read = (key) => {
    try {
      return JSON.parse(storage.getItem(key));
    } catch {
      return null;
    }
  };
  const write = (key, value) => {
    try {
      storage.setItem(key, JSON.stringify(value));
    } catch {}  // full or refused: the setting lasts as long as the page
  };

  // The kept settings: the volume as a number (NaN for none), mute and the help seen.
  function kept() {
    if (!storage) return { volume: NaN, muted: false, helpSeen: false };
    const together = read(TOGETHER);
    const volume = read(KEYS.volume) ?? together?.volume;
    const muted = read(KEYS.muted) ?? together?.muted;
    return { volume: typeof volume === "number" ? volume : NaN, muted: muted === true,
             helpSeen: read(KEYS.helpSeen) === true };
  }

  // `changed` as the game gives it: 1 the volume, 2 mute, 4 the help seen.
  function keep(volume, muted, helpSeen, changed) {
    if (!storage) return;
    if (changed & 1) write(KEYS.volume, volume);
    if (changed & 2) write(KEYS.muted, muted);
    if (changed & 4) write(KEYS.helpSeen, helpSeen);
  }

  window.addEventListener("storage", (event) => {
    if (storage && (event.key === null || Object.values(KEYS).includes(event.key))) onOtherTab(kept());
  });
  return { kept, keep, refused: storage === null };
}
