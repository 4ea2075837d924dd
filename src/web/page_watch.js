// Watching a recorded game in the page: a replay document picked as a file or dropped on the page,
// or a game shared as a link whose fragment holds the document itself (deflated, base64url), so
// nothing is sent to any server. "Copy link to this game" makes such a link of the game so far, or
// of the game watched; a link too long for an address bar (over 32 KB) is a file instead.
"use strict";

(function () {
  const LINK_LIMIT = 32 * 1024;
  const PREFIX = "#watch=";
  const watchButton = document.getElementById("watch");
  const picker = document.getElementById("watch-file");
  const shareButton = document.getElementById("share");
  const said = document.getElementById("said");

  function say(text) {
    said.textContent = text;
    said.hidden = !text;
  }

  async function deflated(text) {
    const stream = new Blob([text]).stream().pipeThrough(new CompressionStream("deflate-raw"));
    const bytes = new Uint8Array(await new Response(stream).arrayBuffer());
    let binary = "";
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
  }

  async function inflated(base64url) {
    const binary = atob(base64url.replace(/-/g, "+").replace(/_/g, "/"));
    const bytes = Uint8Array.from(binary, (c) => c.charCodeAt(0));
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
    return new Response(stream).text();
  }

  // Picked by the player (`atOnce`) the game watched begins at once; from a link it waits for
  // the player as any game of the page does.
  function watch(text, atOnce) {
    const error = window.squirmaloo.watch(text, atOnce);
    say(error);
    return error;
  }

  // The link to the game watched, or to the game so far; null when it would be too long.
  async function shareLink() {
    const text = window.squirmaloo.recordedDocument();
    const link = location.href.split("#")[0] + PREFIX + (await deflated(text));
    return link.length > LINK_LIMIT ? null : link;
  }

  async function share() {
    const link = await shareLink();
    if (!link) {
      window.squirmaloo.download();
      say("This game is too long for a link: it was saved as a file instead, to watch from there.");
      return null;
    }
    try {
      await navigator.clipboard.writeText(link);
      say("A link to this game is copied: whoever opens it watches it.");
    } catch {
      say(link);  // no clipboard here: the link itself, to copy by hand
    }
    return link;
  }

  async function fromFile(file) {
    if (file) watch(await file.text(), true);
  }

  // The buttons that fit what the page shows: the share link on the box, after it and while
  // watching.
  function follow() {
    const state = document.body.dataset;
    shareButton.hidden = !(["game-over", "ended"].includes(state.state) || state.watching === "yes");
  }

  function ready() {
    watchButton.addEventListener("click", () => picker.click());
    picker.addEventListener("change", () => {
      fromFile(picker.files[0]);
      picker.value = "";
    });
    shareButton.addEventListener("click", () => {
      share();
      shareButton.blur();
    });
    document.addEventListener("dragover", (event) => event.preventDefault());
    document.addEventListener("drop", (event) => {
      event.preventDefault();
      fromFile(event.dataTransfer?.files?.[0]);
    });
    new MutationObserver(follow).observe(document.body, { attributes: true });
    follow();
    window.squirmaloo.shareLink = shareLink;
    if (location.hash.startsWith(PREFIX)) {
      inflated(location.hash.slice(PREFIX.length))
        .then((text) => watch(text, false))
        .catch(() => say("This link holds no game that can be watched."));
    }
  }

  if (window.squirmaloo) {
    ready();
  } else {
    document.addEventListener("squirmaloo-ready", ready, { once: true });
  }
})();
