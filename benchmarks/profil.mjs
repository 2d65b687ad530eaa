// Where the page's main thread spends its time while it animates: a CPU
// profile of the page at a device pixel ratio with every mode on, its
// functions by their own time, the most first. Run by hand, on a site whose
// module keeps its functions' names (linked with --profiling-funcs):
//   node benchmarks/profil.mjs SITE [DPR] [SECONDS] [VIEW]

import { createServer } from 'node:http';
import { readFileSync, existsSync } from 'node:fs';
import { join, extname } from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const [SITE, dpr = '3', sekundy = '8',
  widok = '#wartosci&sonda=100&linijka&grzbiet&energia&polaryzacja=kolowa-prawa'] = process.argv.slice(2);
const typy = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json' };

const serwer = createServer((q, r) => {
  const sciezka = new URL(q.url, 'http://x').pathname;
  const plik = join(SITE, sciezka.endsWith('/') ? `${sciezka}index.html` : sciezka);
  if (!existsSync(plik)) { r.writeHead(404).end(); return; }
  r.writeHead(200, { 'Content-Type': typy[extname(plik)] || 'application/octet-stream' });
  r.end(readFileSync(plik));
});
await new Promise((r) => serwer.listen(0, '127.0.0.1', r));
const przegladarka = await puppeteer.launch({
  executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
});
const p = await przegladarka.newPage();
await p.setViewport({ width: 800, height: 600, deviceScaleFactor: Number(dpr) });
await p.goto(`http://127.0.0.1:${serwer.address().port}/${widok}`);
await p.waitForFunction(() => document.documentElement.dataset.gotowe === '1');
await new Promise((r) => setTimeout(r, 1000));
const cdp = await p.createCDPSession();
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
await cdp.send('Profiler.start');
await new Promise((r) => setTimeout(r, Number(sekundy) * 1000));
const { profile } = await cdp.send('Profiler.stop');
await przegladarka.close();
serwer.close();

// Each node's samples are its own time; the same function in several places
// of the tree counts once, by its name and where it comes from.
const wlasny = new Map();
const probek = new Map();
for (const id of profile.samples) probek.set(id, (probek.get(id) || 0) + 1);
const odstep = (profile.endTime - profile.startTime) / profile.samples.length / 1000;
for (const w of profile.nodes) {
  const f = w.callFrame;
  const nazwa = `${f.functionName || '(anonymous)'} ${f.url ? f.url.replace(/^.*\//, '') : ''}`.trim();
  wlasny.set(nazwa, (wlasny.get(nazwa) || 0) + (probek.get(w.id) || 0) * odstep);
}
const razem = [...wlasny.values()].reduce((a, b) => a + b, 0);
const pracy = [...wlasny].filter(([n]) => !/^\((idle|program|garbage collector)\)/.test(n))
  .reduce((a, [, t]) => a + t, 0);
console.log(`profile at DPR ${dpr}, ${widok}: ${(razem / 1000).toFixed(1)} s sampled, ` +
  `${pracy.toFixed(0)} ms of work (${(100 * pracy / razem).toFixed(1)} %)`);
for (const [nazwa, ms] of [...wlasny].sort((a, b) => b[1] - a[1]).slice(0, 20)) {
  console.log(`${ms.toFixed(1).padStart(9)} ms ${(100 * ms / razem).toFixed(2).padStart(6)} %  ${nazwa.slice(0, 120)}`);
}
