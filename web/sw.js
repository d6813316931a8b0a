// The page's service worker: it keeps the page's few files in the browser, so the game starts with no
// network once it has been opened. Its cache is named after the build (a digest of the files): a new
// build is a new worker, which the browser finds at the next visit; it fills a cache of its own, takes
// over and deletes the old build's. Score files are not here: they stay in the page's storage.
'use strict';
const Build = '@KORVEL_BUILD@';
const CacheName = `korvel-${Build}`;
const Files = [@KORVEL_PAGE_FILES@];

self.addEventListener('install', (event) => {
  // Checked with the server, which says in a few bytes when the browser's own cache holds the file
  // already (as it does after a first visit); an old build's file there is never taken unchecked.
  event.waitUntil(caches.open(CacheName)
      .then((cache) => cache.addAll(Files.map((file) => new Request(file, {cache: 'no-cache'}))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('korvel-') && name !== CacheName)
                                        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The build's cache, opened once for all the requests the worker answers while it runs.
let opened = null;
const buildCache = () => opened || (opened = caches.open(CacheName));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  // Opening the page's folder is opening index.html.
  const wanted = url.origin + url.pathname === self.registration.scope ? 'index.html' : request;
  event.respondWith(buildCache()
      .then((cache) => cache.match(wanted, {ignoreSearch: true}))
      .then((kept) => kept || fetch(request)));
});
