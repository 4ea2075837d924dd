// The page's service worker (written as sw.js by scripts/build-web, which names the build and
// lists the page's files): it caches those files at its install, serves them from the cache
// first, and keeps a copy of what else the page fetches from its own folder (the sounds, fetched
// at the first key), so a second visit plays with the network gone. A new build is a new worker
// with a cache of its own, which takes the old one's place when it starts.
"use strict";

const BUILD = "@BUILD@";
const FILES = [@FILES@];
const CACHE = `squirmaloo ${self.registration.scope} ${BUILD}`;
const OURS = (name) => name.startsWith(`squirmaloo ${self.registration.scope} `);

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => OURS(name) && name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !request.url.startsWith(self.registration.scope)) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    const fetched = await fetch(request);
    if (fetched.ok && fetched.type === "basic") cache.put(request, fetched.clone()).catch(() => {});
    return fetched;
  }));
});
