// Keeps the whole site, so that after one visit the page works with no
// network. The build writes the list of files and their version.
const WERSJA = '@WERSJA@';
const PLIKI = ['@PLIKI@'];

// A file named after its content is the same wherever it comes from, so the
// HTTP cache the page just filled serves it and nothing downloads twice; the
// page and the manifest, named by address, are fetched past the cache, since a
// host's max-age must never put an old one under the new version. The new
// version waits for the old page to go, unless the page asks for it.
const poAdresie = (p) => p === './' || p === 'index.html' || p === 'manifest.webmanifest';
self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(WERSJA).then((c) => c.addAll(
    PLIKI.map((p) => new Request(p, { cache: poAdresie(p) ? 'reload' : 'default' })),
  )));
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
const zPamieci = (zadanie) => caches.open(WERSJA)
  .then((c) => c.match(zadanie, { ignoreSearch: true }))
  .then((kopia) => kopia || fetch(zadanie));

// What stands for the page while the new version takes over: it asks the
// waiting worker to, as the notice's button does, and asks for the page again
// once the new one is in charge, or gone. Asked at once, the page would come
// while the browser stops this worker for the new one, and could be held there
// for good.
const PRZEJSCIE = `const sw = navigator.serviceWorker;
sw.addEventListener('controllerchange', () => location.reload(), { once: true });
sw.getRegistration().then((r) => {
  const nowa = r?.waiting;
  if (!nowa) return location.reload();
  nowa.addEventListener('statechange', () => nowa.state === 'redundant' && location.reload());
  nowa.postMessage('przejmij');
});`;
// Its script, alone allowed to run there, by its digest.
const skrotPrzejscia = crypto.subtle.digest('SHA-256', new TextEncoder().encode(PRZEJSCIE))
  .then((s) => btoa(String.fromCharCode(...new Uint8Array(s))));

async function przejscie() {
  return new Response(`<!doctype html><meta charset="utf-8"><link rel="icon" href="data:,"><script>${PRZEJSCIE}</script>`, {
    headers: {
      'Content-Type': 'text/html; charset=utf-8',
      'Content-Security-Policy': `default-src 'none'; script-src 'sha256-${await skrotPrzejscia}'; img-src data:; base-uri 'none'; form-action 'none'`,
    },
  });
}

// A new version waiting, and the one page of this version reloaded or
// navigated away from: nothing of the old runs any more, so the new takes
// over. With other pages of this version open, they keep it whole.
async function nawigacja(zadanie) {
  const czekajaca = self.registration.waiting;
  if (czekajaca && (await self.clients.matchAll({ type: 'window' })).length <= 1) return przejscie();
  return zPamieci(zadanie);
}

self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  e.respondWith(e.request.mode === 'navigate' ? nawigacja(e.request) : zPamieci(e.request));
});
