// Offline play and the install: the service worker (sw.js, named for the build) caches the page's
// files, so a second visit loads with the network gone, and a new build's worker replaces the old
// cache. Registered once the game has drawn its first frame, so it never holds a first visit
// up; nowhere a page may have none (a file, a sandboxed frame).
"use strict";

function PageOffline() {
  let registered = null;
  function start() {
    if (!("serviceWorker" in navigator) || !/^https?:$/.test(location.protocol)) return;
    try {
      registered = navigator.serviceWorker.register("sw.js").catch(() => null);
    } catch {}
  }
  // Whether a worker caches the page now (for the tests).
  const ready = async () => (registered ? (await registered) !== null && (await navigator.serviceWorker.ready) !== null : false);
  return { start, ready };
}
