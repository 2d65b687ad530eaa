// Keeps the whole site, so that after one visit the page works with no
// network. The build writes the list of files and their version.
const WERSJA = '@WERSJA@';
const PLIKI = ['@PLIKI@'];

// Fetched past the HTTP cache: a host's max-age must never put an old file
// under the new version's name. The new version waits for the old page to
// go, unless the page asks for it.
self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(WERSJA).then((c) => c.addAll(PLIKI.map((p) => new Request(p, { cache: 'reload' })))));
});

self.addEventListener('message', (e) => {
  if (e.data === 'przejmij') self.skipWaiting();
});

self.addEventListener('activate', (e) => {
  e.waitUntil(
    caches.keys()
      .then((nazwy) => Promise.all(nazwy.filter((n) => n !== WERSJA).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

// From the cache first; the network only for what the site doesn't hold.
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  e.respondWith(
    caches.open(WERSJA)
      .then((c) => c.match(e.request, { ignoreSearch: true }))
      .then((kopia) => kopia || fetch(e.request)),
  );
});
