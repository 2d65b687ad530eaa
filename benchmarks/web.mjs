// The web edition measured in headless Chromium, in one run: the page's CPU
// while it animates, by default and with every mode on, against the
// yardstick page that draws the same frame with canvas-2D lines every tick
// and the floor page that changes one pixel a tick; the tick's time on a
// slow phone; and how soon the first frame is on screen.
// And the page's GIF of one period against the frame tool's, at each size.
//   node benchmarks/web.mjs SITE YARDSTICK_DIR FRAME_TOOL

import { createServer } from 'node:http';
import { readFileSync, existsSync, readdirSync, mkdtempSync, rmSync } from 'node:fs';
import { join, extname } from 'node:path';
import { tmpdir } from 'node:os';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const [SITE, WZORZEC, KLATKA] = process.argv.slice(2);
const typy = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.jpg': 'image/jpeg',
  '.webmanifest': 'application/manifest+json' };

const serwer = createServer((q, r) => {
  let sciezka = new URL(q.url, 'http://x').pathname;
  let katalog = SITE;
  if (sciezka.startsWith('/wzorzec/')) {
    katalog = WZORZEC;
    sciezka = sciezka.slice('/wzorzec'.length);
  }
  const plik = join(katalog, sciezka.endsWith('/') ? `${sciezka}index.html` : sciezka);
  if (!existsSync(plik)) { r.writeHead(404).end(); return; }
  r.writeHead(200, { 'Content-Type': typy[extname(plik)] || 'application/octet-stream' });
  r.end(readFileSync(plik));
});
await new Promise((r) => serwer.listen(0, '127.0.0.1', r));
const adres = `http://127.0.0.1:${serwer.address().port}/`;

const przegladarka = await puppeteer.launch({
  executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});

// CPU seconds of the browser and every process under it, process by process.
function cpu() {
  const dzieci = new Map();
  const czasy = new Map();
  for (const pid of readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    try {
      const pola = readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
      const rodzic = pola[1];
      if (!dzieci.has(rodzic)) dzieci.set(rodzic, []);
      dzieci.get(rodzic).push(pid);
      czasy.set(pid, (Number(pola[11]) + Number(pola[12])) / 100);
    } catch { /* gone meanwhile */ }
  }
  const wynik = new Map();
  const kolejka = [String(przegladarka.process().pid)];
  while (kolejka.length) {
    const pid = kolejka.pop();
    wynik.set(pid, czasy.get(pid) || 0);
    kolejka.push(...(dzieci.get(pid) || []));
  }
  return wynik;
}

// What the processes alive at the end spent since the start: one that ended
// meanwhile (the last page's renderer, say) takes its whole time with it, and
// must not count against the others.
function cpuOd(przed) {
  let suma = 0;
  for (const [pid, sekundy] of cpu()) suma += sekundy - (przed.get(pid) || 0);
  return suma;
}

// The CPU share of the browser with every process under it, and of the
// page's main thread alone (its tasks' time, as Chromium counts it), while
// the page animates at the given device pixel ratio.
async function udzialCpu(url, dpr, sekundy = 10) {
  const p = await przegladarka.newPage();
  await p.setViewport({ width: 800, height: 600, deviceScaleFactor: dpr });
  await p.goto(url);
  await p.waitForFunction(() => document.documentElement.dataset.gotowe === '1');
  await sprawdzWidok(p, url);
  await new Promise((r) => setTimeout(r, 1000));
  const zadania = async () => (await p.metrics()).TaskDuration;
  const przed = cpu();
  const watekPrzed = await zadania();
  await new Promise((r) => setTimeout(r, sekundy * 1000));
  const udzial = cpuOd(przed) / sekundy;
  const watek = (await zadania() - watekPrzed) / sekundy;
  await p.close();
  return { udzial, watek };
}

// A view the page refused would measure the default page instead.
async function sprawdzWidok(p, url) {
  if (!url.includes('#') || url.includes('/wzorzec/')) return;
  const widok = await p.evaluate(() => window.orvensa.stan().widok);
  if (!widok.includes('sonda=')) throw new Error(`the page refused ${url}: it shows ${widok}`);
}

// The page with every mode on that draws: the values, the probe and its
// graph, the scale, the crest, the flow of energy, a circular wave.
const kazdyTryb = '#wartosci&sonda=100&linijka&grzbiet&energia&polaryzacja=kolowa-prawa';

// Times each run of the page's intervals, as a page's own wrapper would:
// the tick is the clock's callback, from its start to its end.
function mierzTakty() {
  const zwykly = window.setInterval.bind(window);
  window.czasyTaktow = [];
  window.setInterval = (f, ...reszta) => zwykly((...a) => {
    const t0 = performance.now();
    f(...a);
    window.czasyTaktow.push(performance.now() - t0);
  }, ...reszta);
}

// The tick's median and 95th percentile in ms at a device pixel ratio with
// the CPU slowed down as a slow phone's is.
async function taktyPodHamulcem(url, dpr, spowolnienie, sekundy = 8) {
  const p = await przegladarka.newPage();
  await p.evaluateOnNewDocument(mierzTakty);
  await p.setViewport({ width: 800, height: 600, deviceScaleFactor: dpr });
  await p.goto(url);
  await p.waitForFunction(() => document.documentElement.dataset.gotowe === '1');
  await sprawdzWidok(p, url);
  const cdp = await p.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: spowolnienie });
  await new Promise((r) => setTimeout(r, 1000));
  await p.evaluate(() => { window.czasyTaktow.length = 0; });
  await new Promise((r) => setTimeout(r, sekundy * 1000));
  const czasy = (await p.evaluate(() => window.czasyTaktow)).sort((a, b) => a - b);
  await p.close();
  const kwantyl = (q) => czasy[Math.min(czasy.length - 1, Math.floor(q * czasy.length))];
  return { mediana: kwantyl(0.5), p95: kwantyl(0.95) };
}

// The frame's height in canvas pixels with every mode on: its graph makes it higher.
const wysokoscKazdegoTrybu = await (async () => {
  const p = await przegladarka.newPage();
  await p.goto(`${adres}${kazdyTryb}`);
  await p.waitForFunction(() => document.documentElement.dataset.gotowe === '1');
  const { wysokoscKlatki } = await p.evaluate(() => window.orvensa.stan());
  await p.close();
  return wysokoscKlatki;
})();

const srednia = (t) => t.reduce((a, b) => a + b, 0) / t.length;
const procent = (t) => (100 * srednia(t)).toFixed(1);
for (const dpr of [1, 3]) {
  const strona = [];
  const tryby = [];
  const wzorzec = [];
  const podloga = [];
  // The floor of a picture that changes across all of it, at the default
  // frame's height and at every mode's.
  const rozpietosc = [];
  const rozpietoscTrybow = [];
  for (let runda = 0; runda < 3; ++runda) {
    strona.push(await udzialCpu(adres, dpr));
    tryby.push(await udzialCpu(`${adres}${kazdyTryb}`, dpr));
    wzorzec.push(await udzialCpu(`${adres}wzorzec/`, dpr));
    podloga.push(await udzialCpu(`${adres}wzorzec/podloga.html`, dpr));
    rozpietosc.push(await udzialCpu(`${adres}wzorzec/podloga.html?rozpietosc`, dpr));
    rozpietoscTrybow.push(await udzialCpu(
      `${adres}wzorzec/podloga.html?rozpietosc&wysokosc=${wysokoscKazdegoTrybu}`, dpr));
  }
  const cale = (t) => t.map((x) => x.udzial);
  const watki = (t) => t.map((x) => x.watek);
  // At DPR 1 the line reads as it always has, so that runs can be compared.
  const gdzie = dpr === 1 ? '' : ` at DPR ${dpr}`;
  console.log(`CPU while animating${gdzie}: page ${procent(cale(strona))} %, ` +
    `yardstick page ${procent(cale(wzorzec))} %, ratio ${(srednia(cale(strona)) / srednia(cale(wzorzec))).toFixed(2)}`);
  console.log(`main thread while animating at DPR ${dpr}: page ${procent(watki(strona))} %, ` +
    `yardstick page ${procent(watki(wzorzec))} %, ratio ${(srednia(watki(strona)) / srednia(watki(wzorzec))).toFixed(2)}`);
  // The least any page animating at this tick costs: one pixel a tick.
  console.log(`floor page while animating at DPR ${dpr}: ${procent(cale(podloga))} %, ` +
    `ratio to the yardstick ${(srednia(cale(podloga)) / srednia(cale(wzorzec))).toFixed(2)}; ` +
    `main thread ${procent(watki(podloga))} %, ratio ${(srednia(watki(podloga)) / srednia(watki(wzorzec))).toFixed(2)}`);
  console.log(`CPU while animating at DPR ${dpr}, every mode: page ${procent(cale(tryby))} %, ` +
    `ratio to the yardstick ${(srednia(cale(tryby)) / srednia(cale(wzorzec))).toFixed(2)}, ` +
    `to the floor ${(srednia(cale(tryby)) / srednia(cale(podloga))).toFixed(2)}; ` +
    `main thread ${procent(watki(tryby))} %, ratio to the yardstick ${(srednia(watki(tryby)) / srednia(watki(wzorzec))).toFixed(2)}, ` +
    `to the floor ${(srednia(watki(tryby)) / srednia(watki(podloga))).toFixed(2)}`);
  // What the page costs beyond what any page animating at this tick costs,
  // in the yardstick's measure.
  const wzgledem = (t, p) => ((srednia(cale(t)) - srednia(cale(p))) / srednia(cale(wzorzec))).toFixed(2);
  const ponad = (t) => wzgledem(t, podloga);
  console.log(`above the floor at DPR ${dpr}, default: ${ponad(strona)}`);
  console.log(`above the floor at DPR ${dpr}, every mode: ${ponad(tryby)}`);
  // A moving wave changes pixels from one end of its picture to the other
  // every tick, and the browser composes all that lies between: this floor
  // changes only the two far corners of a canvas as large as the frame.
  console.log(`floor page changing across its whole canvas at DPR ${dpr}: ${procent(cale(rozpietosc))} %, ` +
    `ratio to the yardstick ${(srednia(cale(rozpietosc)) / srednia(cale(wzorzec))).toFixed(2)}; ` +
    `${wysokoscKazdegoTrybu} high: ${procent(cale(rozpietoscTrybow))} %, ` +
    `ratio ${(srednia(cale(rozpietoscTrybow)) / srednia(cale(wzorzec))).toFixed(2)}`);
  console.log(`above the floor changing across the canvas at DPR ${dpr}, default: ${wzgledem(strona, rozpietosc)}, ` +
    `every mode: ${wzgledem(tryby, rozpietoscTrybow)}`);
}

// A slow phone: the CPU four times slower, the screen at DPR 3.
for (const [nazwa, url] of [['default', adres], ['every mode', `${adres}${kazdyTryb}`]]) {
  const { mediana, p95 } = await taktyPodHamulcem(url, 3, 4);
  console.log(`tick at DPR 3 under 4x throttling, ${nazwa}: median ${mediana.toFixed(1)} ms, ` +
    `p95 ${p95.toFixed(1)} ms`);
}

const pierwsze = [];
for (let i = 0; i < 9; ++i) {
  const kontekst = await przegladarka.createBrowserContext();
  const p = await kontekst.newPage();
  await p.goto(adres);
  await p.waitForFunction(() => window.orvensa && window.orvensa.pierwszaKlatka !== undefined);
  pierwsze.push(await p.evaluate(() => window.orvensa.pierwszaKlatka));
  await kontekst.close();
}
pierwsze.sort((a, b) => a - b);
console.log(`first frame on screen after navigation: median ${pierwsze[4].toFixed(0)} ms ` +
  `(${pierwsze.map((t) => t.toFixed(0)).join(', ')})`);
// The same period from the same tick: the page paused at once, then its GIF
// timed from the click to the finished download, and the frame tool's.
const pobrane = mkdtempSync(join(tmpdir(), 'orvensa-gif-'));
const p = await przegladarka.newPage();
await p.goto(adres);
await p.waitForFunction(() => document.documentElement.dataset.gotowe === '1');
await p.click('#Pauza1');
const cdp = await p.createCDPSession();
await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: pobrane });
const { takty } = await p.evaluate(() => window.orvensa.stan());
for (const rozmiar of [1, 2, 3]) {
  // Named after the view, as the page names its files.
  const plik = join(pobrane, `fala-lambda200-takt${takty}.gif`);
  rmSync(plik, { force: true });
  await p.click('#rys1', { button: 'right' });
  await p.click(`#Rozmiar${rozmiar}`);
  await p.click('#rys1', { button: 'right' });
  const t0 = performance.now();
  await p.click('#Zapiszanimacje1');
  while (!existsSync(plik)) await new Promise((r) => setTimeout(r, 5));
  const strony = performance.now() - t0;
  const t1 = performance.now();
  execFileSync(KLATKA, ['--gif', '--skala', `${rozmiar}`, join(pobrane, 'wzor.gif'), '330', '45', '200', '100', `${takty}`]);
  const narzedzia = performance.now() - t1;
  console.log(`GIF x${rozmiar}: page ${strony.toFixed(0)} ms, frame tool ${narzedzia.toFixed(0)} ms, ` +
    `ratio ${(strony / narzedzia).toFixed(2)}`);
}
rmSync(pobrane, { recursive: true, force: true });
await przegladarka.close();
serwer.close();
