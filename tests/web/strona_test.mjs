// The web edition in headless Chromium, served from 127.0.0.1: its picture is
// the frame tool's frame, its clock ticks at 25 a second, its menus, dialogs,
// sliders, downloads and names work, it fits a phone and works offline.
//   SITE=build-web/site KLATKA=build/tools/orvensa-klatka node --test tests/web/strona_test.mjs

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, existsSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, extname } from 'node:path';
import { createRequire } from 'node:module';
import { pobrane as pobraneDo } from './pobrane.mjs';
import { serwujWitryne, typy, uruchomPrzegladarke } from './witryna.mjs';

const require = createRequire(new URL('../../web/package.json', import.meta.url));
const { GifReader } = require('omggif');

const SITE = process.env.SITE;
const KLATKA = process.env.KLATKA;
// The page's module with the calls only tests and benchmarks make, built
// beside the site and served at /proby/, never part of the site.
const PROBY = process.env.PROBY ?? join(SITE, '..', 'cmake', 'proby');

let serwer;
let adres;
let przegladarka;
let katalog;
const bledy = [];

before(async () => {
  ({ serwer, adres } = await serwujWitryne(SITE, '/proby', PROBY));
  katalog = mkdtempSync(join(tmpdir(), 'orvensa-web-'));
  przegladarka = await uruchomPrzegladarke(katalog);
});

after(async () => {
  await przegladarka?.close();
  serwer?.close();
  if (katalog) rmSync(katalog, { recursive: true, force: true });
  assert.deepEqual(bledy, [], `console errors or warnings: ${bledy.join(' | ')}`);
});

// The page's intervals, seen as the page sets and clears them, and fired on
// demand: a test reads the clock's interval and drives its ticks itself
// rather than counting them against the wall clock of a busy machine.
function zegarStrony() {
  const zywe = new Map();
  const ustaw = window.setInterval.bind(window);
  const usun = window.clearInterval.bind(window);
  window.setInterval = (f, ms, ...reszta) => {
    const id = ustaw(f, ms, ...reszta);
    zywe.set(id, { f, ms });
    return id;
  };
  window.clearInterval = (id) => {
    zywe.delete(id);
    usun(id);
  };
  window.zegar = {
    interwaly: () => [...zywe.values()].map((z) => z.ms),
    tyknij: (n) => { for (let i = 0; i < n; ++i) for (const z of [...zywe.values()]) z.f(); },
  };
}

// kontekst: a browser context of the test's own, for a page that keeps a language.
async function strona({
  szerokosc = 800, wysokosc = 600, skala = 1, fragment = '', dotyk = false, kontekst = przegladarka,
} = {}) {
  const p = await kontekst.newPage();
  await p.evaluateOnNewDocument(zegarStrony);
  p.on('console', (w) => {
    if (w.type() === 'error' || w.type() === 'warn') bledy.push(`${w.type()}: ${w.text()}`);
  });
  p.on('pageerror', (b) => bledy.push(`pageerror: ${b.message}`));
  await p.setViewport({
    width: szerokosc, height: wysokosc, deviceScaleFactor: skala, isMobile: dotyk, hasTouch: dotyk,
  });
  await p.goto(adres + fragment);
  await p.waitForFunction(() => document.documentElement.dataset.gotowe === '1');
  return p;
}

const stan = (p) => p.evaluate(() => window.orvensa.stan());

// Where the axis of travel passes each y in the page's view, in canvas
// pixels: from the module's variant for tests, on a wave of its own.
const naOsi = (p, ...ys) => p.evaluate(async (ys) => {
  const { default: utworzModul } = await import('/proby/orvensa.js');
  const m = await utworzModul();
  const u = m._orvensa_nowa(1);
  const widok = new TextEncoder().encode(window.orvensa.stan().widok);
  m.HEAPU8.set(widok, m._orvensa_miejsce(u, widok.length));
  m._orvensa_ustaw_widok(u);
  const punkty = ys.map((y) => {
    const { x, y: yEkranu } = JSON.parse(m.UTF8ToString(m._orvensa_na_osi(u, y)));
    return [x, yEkranu];
  });
  m._orvensa_usun(u);
  return punkty;
}, ys);

// The values' lines on the canvas, in a frame or a page: their black ink in
// the picture's lower-left quarter (above a probe's graph), each line's
// height in CSS pixels, and whether all of it keeps away from the centre and
// the right half.
const liniePanelu = (ramkaLubStrona) => ramkaLubStrona.evaluate(() => {
  const c = document.getElementById('rys1');
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  // The picture's own 560 × 440 of the canvas.
  const wysokosc = Math.round(c.width * 440 / 560);
  const wiersze = [];
  let zaSrodkiem = false;
  for (let y = 0; y < wysokosc; ++y) {
    let tusz = false;
    for (let x = 0; x < c.width; ++x) {
      const i = 4 * (y * c.width + x);
      if (Math.max(d[i], d[i + 1], d[i + 2]) >= 90) continue;
      if (x >= c.width / 2 || y <= wysokosc / 2) zaSrodkiem = zaSrodkiem || (x < c.width * 0.8 || y > wysokosc * 0.3);
      else tusz = true;
    }
    wiersze.push(tusz);
  }
  const linie = [];
  for (let y = 0, od = -1; y <= wiersze.length; ++y) {
    if (wiersze[y] && od < 0) od = y;
    if (!wiersze[y] && od >= 0) { linie.push((y - od) * c.getBoundingClientRect().width / c.width); od = -1; }
  }
  return { linie, zaSrodkiem };
});
const kliknij = (p, id) => p.click(`#${id}`);

// How many pixels of the canvas differ from the frame tool's PNG for these
// settings and ticks.
// The frame tool's PNG for these settings and ticks.
// The frame tool's PNG for these settings and ticks, or for a view's text.
function ramka(katz, katp, lambda, amp, takty, skala = 1, widok = null) {
  const plik = join(katalog, 'ramka.png');
  const co = widok === null ? [plik, `${katz}`, `${katp}`, `${lambda}`, `${amp}`, `${takty}`] : ['--widok', widok, plik];
  execFileSync(KLATKA, ['--skala', `${skala}`, ...co]);
  return readFileSync(plik);
}

async function rozne(p, { katz = 330, katp = 45, lambda = 200, amp = 100, takty, skala = 1, widok = null }) {
  const png = ramka(katz, katp, lambda, amp, takty, skala, widok);
  return p.evaluate(async (b64) => {
    const img = new Image();
    img.src = `data:image/png;base64,${b64}`;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const oczekiwany = g.getImageData(0, 0, c.width, c.height).data;
    const rys = document.getElementById('rys1');
    if (rys.width !== c.width || rys.height !== c.height) return -1;
    // Read through a copy: the page's own canvas is never read back.
    const kopia = new OffscreenCanvas(rys.width, rys.height);
    const k = kopia.getContext('2d', { willReadFrequently: true });
    k.drawImage(rys, 0, 0);
    const jest = k.getImageData(0, 0, rys.width, rys.height).data;
    let n = 0;
    for (let i = 0; i < jest.length; i += 4) {
      n += jest[i] !== oczekiwany[i] || jest[i + 1] !== oczekiwany[i + 1] || jest[i + 2] !== oczekiwany[i + 2];
    }
    return n;
  }, png.toString('base64'));
}

test('the picture is the frame tool\'s frame, paused, stepped, by keys and by dragging', async () => {
  const p = await strona();
  await kliknij(p, 'Pauza1');
  let s = await stan(p);
  assert.equal(s.biegnie, false);
  assert.equal(await rozne(p, { takty: s.takty }), 0);

  // Stepped through the picture's menu.
  await p.click('#rys1', { button: 'right' });
  await kliknij(p, 'Nastepnaklatka1');
  assert.equal((await stan(p)).takty, s.takty + 1);
  assert.equal(await rozne(p, { takty: s.takty + 1 }), 0);

  // Keys on the focused rotation slider, and on the others.
  await p.focus('#suwakz');
  await p.keyboard.press('ArrowRight');
  await p.keyboard.press('ArrowUp');
  await p.keyboard.press('PageUp');
  await p.focus('#suwaklambda');
  await p.keyboard.press('End');
  await p.keyboard.press('PageDown');
  await p.focus('#suwakamp');
  await p.keyboard.press('End');
  s = await stan(p);
  assert.deepEqual([s.wartosci.suwakz, s.wartosci.suwakp, s.wartosci.suwaklambda, s.wartosci.suwakamp], [333, 45, 449, 150]);
  assert.equal(await rozne(p, { katz: 333, lambda: 449, amp: 150, takty: s.takty }), 0);

  // Dragging: right turns the scene, down tilts it, both clamped at the ends.
  const r = await (await p.$('#rys1')).boundingBox();
  await p.mouse.move(r.x + 200, r.y + 200);
  await p.mouse.down();
  await p.mouse.move(r.x + 230, r.y + 190, { steps: 3 });
  await p.mouse.move(r.x + 250, r.y + 120, { steps: 3 });
  await p.mouse.up();
  s = await stan(p);
  assert.deepEqual([s.wartosci.suwakz, s.wartosci.suwakp], [383, 0]);
  assert.equal(await rozne(p, { katz: 383, katp: 0, lambda: 449, amp: 150, takty: s.takty }), 0);

  // The mouse wheel over a slider, a notch at a time.
  const z = await (await p.$('#suwakp')).boundingBox();
  await p.mouse.move(z.x + z.width / 2, z.y + z.height / 2);
  await p.mouse.wheel({ deltaY: -100 });
  await p.mouse.wheel({ deltaY: -100 });
  await p.waitForFunction(() => window.orvensa.stan().wartosci.suwakp === 2);
  await p.close();
});

test('at every device pixel ratio the picture is the frame drawn that much finer', async () => {
  for (const skala of [1.25, 1.5, 2, 3]) {
    const p = await strona({ skala });
    await kliknij(p, 'Pauza1');
    const [w, h, cssW] = await p.$eval('#rys1', (c) => [c.width, c.height, c.getBoundingClientRect().width]);
    assert.deepEqual([w, h, cssW], [Math.round(560 * skala), Math.round(440 * skala), 560]);
    const s = await stan(p);
    assert.equal(await rozne(p, { takty: s.takty, skala }), 0, `ratio ${skala}`);
    await p.close();
  }
});

// Within one evaluate no real tick can come between, so the count is exact.
const tyknij = (p, n) => p.evaluate((n) => {
  const t0 = window.orvensa.stan().takty;
  window.zegar.tyknij(n);
  return window.orvensa.stan().takty - t0;
}, n);
const interwaly = (p) => p.evaluate(() => window.zegar.interwaly());

// The page builds its menus, keys and touch row from the core's table: every
// row that is the page's is offered where the row says, with its keys.
test('the page offers every row of the command table, with its keys', async () => {
  const p = await strona();
  try {
    const braki = await p.evaluate(() => {
      const zle = [];
      const w = (sel, opis) => { if (!document.querySelector(sel)) zle.push(opis); };
      for (const r of window.orvensa.polecenia) {
        if (r.twarz === 'pulpit') {
          if (document.getElementById(r.nazwa)) zle.push(`${r.nazwa}: the desktop's own`);
          continue;
        }
        if (r.gdzie.includes('menuObrazu')) w(`#PopupMenu1 #${r.nazwa}`, `${r.nazwa} in the picture's menu`);
        if (r.gdzie.includes('pasekMenu')) w(`[role=menubar] > #${r.nazwa}`, `${r.nazwa} on the bar`);
        if (r.gdzie.includes('menuPomocy')) w(`#menuPomoc #${r.nazwa}`, `${r.nazwa} in Pomoc`);
        if (r.gdzie.includes('rzadDotyku')) w(`.dotyk [data-polecenie="${r.nazwa}"]`, `${r.nazwa} in the touch row`);
        if (r.rodzaj === 'liczba' && r.gdzie.includes('suwaki')) {
          const el = document.getElementById(r.nazwa);
          if (Number(el?.min) !== r.zakres.najmniej || Number(el?.max) !== r.zakres.najwiecej) zle.push(`${r.nazwa}'s range`);
        }
        for (const c of r.wybory) w(`#${r.nazwa} > #${c.nazwa}[role=menuitemradio]`, `${c.nazwa} in ${r.nazwa}`);
        const el = document.querySelector(`#PopupMenu1 #${r.nazwa}`);
        if (el && r.klawisze && el.getAttribute('aria-keyshortcuts') !== r.klawisze.replace(/Ctrl\+/g, 'Control+')) {
          zle.push(`${r.nazwa}'s keys`);
        }
      }
      return zle;
    });
    assert.deepEqual(braki, []);
    // Each key of the core's commands does what its row says.
    const stan = () => p.evaluate(() => window.orvensa.stan());
    await p.keyboard.press('Space');
    assert.equal((await stan()).biegnie, false);
    await p.keyboard.press('0');
    assert.equal((await stan()).takty, 0);
    await p.keyboard.press('.');
    assert.equal((await stan()).takty, 1);
    await p.keyboard.press('w');
    assert.equal((await stan()).wartosci.Wartosci1, 1);
    await p.keyboard.down('Shift');
    await p.keyboard.press('W');
    await p.keyboard.up('Shift');
    assert.equal((await stan()).wartosci.Wartosci1, 0);
  } finally {
    await p.close();
  }
});

// The probe's graph below the picture: the canvas and the layout grow by it
// and the frame is the tool's; its marker, dragged, moves the probe along
// the axis, and its keys step it; the scale and the crest have their keys.
test('the probe\'s graph grows the picture, its marker drags along the axis, its keys step it', async () => {
  const p = await strona({ fragment: '#sonda=-100&linijka&grzbiet&pauza&takt=7' });
  try {
    const rozmiar = () => p.$eval('#rys1', (c) => [c.width, c.height, Math.round(c.getBoundingClientRect().height)]);
    assert.deepEqual(await rozmiar(), [560, 580, 580]);
    assert.equal(await rozne(p, { takty: 7, widok: 'sonda=-100&linijka&grzbiet&pauza&takt=7' }), 0);
    const sonda = () => p.evaluate(() => {
      const { Sonda1, PolozenieSondy1 } = window.orvensa.stan().wartosci;
      return Sonda1 ? PolozenieSondy1 : null;
    });
    await p.keyboard.press(']');
    assert.equal(await sonda(), -95);
    await p.keyboard.press('[');
    await p.keyboard.press('[');
    assert.equal(await sonda(), -105);
    // Dragged by its marker: where the core puts the marker and the axis.
    const [od, doo] = await naOsi(p, -105, 100);
    const r = await p.$eval('#rys1', (c) => { const b = c.getBoundingClientRect(); return [b.left, b.top]; });
    await p.mouse.move(r[0] + od[0], r[1] + od[1] + 7);
    await p.mouse.down();
    await p.mouse.move(r[0] + doo[0], r[1] + doo[1] + 7, { steps: 5 });
    await p.mouse.up();
    assert.ok(Math.abs((await sonda()) - 100) <= 3, `the probe at ${await sonda()}`);
    assert.equal((await p.evaluate(() => window.orvensa.stan())).wartosci.suwakz, 330, 'the drag turned nothing');
    await p.keyboard.press('s');
    assert.equal(await sonda(), null);
    assert.deepEqual(await rozmiar(), [560, 440, 440], 'as it always was without it');
    await p.keyboard.press('l');
    await p.keyboard.press('g');
    assert.doesNotMatch((await p.evaluate(() => window.orvensa.stan())).widok, /linijka|grzbiet/);
  } finally {
    await p.close();
  }
});

// The second probe's marker drags that probe alone, the first's staying
// where it was; its key switches it, and the front view's its inset.
test('the second probe\'s marker drags it alone, and its key and the front view\'s switch them', async () => {
  const p = await strona({ fragment: '#sonda=-100&sonda2=50&pauza' });
  try {
    const wartosci = () => p.evaluate(() => window.orvensa.stan().wartosci);
    const [od, doo] = await naOsi(p, 50, -150);
    const r = await p.$eval('#rys1', (c) => { const b = c.getBoundingClientRect(); return [b.left, b.top]; });
    await p.mouse.move(r[0] + od[0], r[1] + od[1] + 7);
    await p.mouse.down();
    await p.mouse.move(r[0] + doo[0], r[1] + doo[1] + 7, { steps: 5 });
    await p.mouse.up();
    const w = await wartosci();
    assert.ok(Math.abs(w.PolozenieSondy21 + 150) <= 3, `the second probe at ${w.PolozenieSondy21}`);
    assert.equal(w.PolozenieSondy1, -100, 'the first stays');
    assert.equal(w.suwakz, 330, 'the drag turned nothing');
    await p.keyboard.press('o');
    assert.equal((await wartosci()).Czolo1, 1);
    assert.match((await p.evaluate(() => window.orvensa.stan())).widok, /&czolo/);
    await p.keyboard.press('2');
    assert.equal((await wartosci()).Sonda21, 0);
    assert.doesNotMatch((await p.evaluate(() => window.orvensa.stan())).widok, /sonda2/);
  } finally {
    await p.close();
  }
});

// The bench on the page: the picture's menu holds its group, which adds each
// kind and removes them; an element drags along the axis as the probe does,
// the wheel over it turns it (finely with Shift), Q and E turn the one last
// touched, and on a touch screen a second finger turning about the first
// turns it; the values say each turn.
test('the bench is placed from the picture\'s menu, dragged, turned by the wheel, the keys and two fingers', async () => {
  const p = await strona({ fragment: '#pauza&wartosci' });
  try {
    const wpisy = await p.$$eval('#PopupMenu1 #NaDrodzeFali1[role=group] > *', (ee) => ee.map((e) => e.id || e.tagName));
    assert.deepEqual(wpisy, ['SPAN', 'DodajPolaryzator1', 'DodajCwiercfalowa1', 'DodajPolfalowa1', 'DodajSzklo1',
      'DodajLustro1', 'HR', 'UsunElement1', 'UsunWszystkie1']);
    assert.equal(await p.$eval('#NaDrodzeFali1', (g) => g.getAttribute('aria-label')), 'Na drodze fali');
    const wybierz = (id) => p.evaluate((id) => document.getElementById(id).click(), id);
    const wartosci = async () => (await stan(p)).wartosci;
    // What the values say after the one element: its angle in brackets.
    const kat = async () => {
      const wiersz = (await stan(p)).wiersze.find((w) => w.startsWith('I/I₀'));
      return Number(wiersz?.match(/\((\d+)°\)/)?.[1]);
    };
    await wybierz('DodajPolaryzator1');
    assert.equal((await wartosci()).PolozenieElementu1, 0);
    assert.equal(await kat(), 0);

    const [od, doo] = await naOsi(p, 0, 120);
    const r = await p.$eval('#rys1', (c) => { const b = c.getBoundingClientRect(); return [b.left, b.top]; });
    await p.mouse.move(r[0] + od[0], r[1] + od[1]);
    await p.mouse.down();
    await p.mouse.move(r[0] + doo[0], r[1] + doo[1], { steps: 5 });
    await p.mouse.up();
    assert.ok(Math.abs((await wartosci()).PolozenieElementu1 - 120) <= 3, `at ${(await wartosci()).PolozenieElementu1}`);
    assert.equal((await wartosci()).suwakz, 330, 'the drag turned nothing');

    const [tu] = await naOsi(p, (await wartosci()).PolozenieElementu1);
    await p.mouse.move(r[0] + tu[0], r[1] + tu[1]);
    await p.mouse.wheel({ deltaY: -100 });
    await p.waitForFunction(() => window.orvensa.stan().wiersze.some((w) => w.includes('(5°)')));
    await p.keyboard.down('Shift');
    await p.mouse.wheel({ deltaY: 100 });
    await p.keyboard.up('Shift');
    await p.waitForFunction(() => window.orvensa.stan().wiersze.some((w) => w.includes('(4°)')));
    await p.keyboard.press('e');
    assert.equal(await kat(), 9);
    await p.keyboard.down('Shift');
    await p.keyboard.press('Q');
    await p.keyboard.up('Shift');
    assert.equal(await kat(), 8, 'Shift+Q a degree back, not Q\'s five');

    await wybierz('DodajSzklo1');
    assert.equal((await wartosci()).WybranyElement1, 1);
    await wybierz('UsunElement1');
    assert.equal(await kat(), 8, 'the glass removed, the polariser left');
    await wybierz('UsunWszystkie1');
    assert.equal((await stan(p)).wiersze.some((w) => w.startsWith('R = ')), false);
  } finally {
    await p.close();
  }

  const d = await strona({ fragment: '#pauza&wartosci', dotyk: true });
  try {
    await d.evaluate(() => document.getElementById('DodajPolaryzator1').click());
    const [od] = await naOsi(d, 0);
    const b = await d.$eval('#rys1', (c) => { const x = c.getBoundingClientRect(); return [x.left, x.top, x.width / 560]; });
    const punkt = (x, y) => ({ x: b[0] + x * b[2], y: b[1] + y * b[2] });
    const srodek = punkt(od[0], od[1]);
    const cdp = await d.createCDPSession();
    // The second finger 80 pixels right of the first, then turned 30°
    // clockwise about it in three moves.
    const drugi = (stopni) => {
      const a = (stopni * Math.PI) / 180;
      return { x: srodek.x + 80 * Math.cos(a), y: srodek.y + 80 * Math.sin(a), id: 1 };
    };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...srodek, id: 0 }, drugi(0)] });
    for (const stopni of [10, 20, 30]) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ ...srodek, id: 0 }, drugi(stopni)] });
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const wiersz = (await stan(d)).wiersze.find((w) => w.startsWith('I/I₀'));
    const kat = Number(wiersz.match(/\((\d+)°\)/)[1]);
    assert.ok(Math.abs(kat - 30) <= 2, wiersz);
    assert.equal((await stan(d)).wartosci.PolozenieElementu1, 0, 'turned, not moved');
  } finally {
    await d.close();
  }

  // In English: the group, its entries and the values in its words and digits. The page keeps
  // the language it was last opened in, so in a context of its own.
  const kontekst = await przegladarka.createBrowserContext();
  const e = await strona({ fragment: '#pauza&wartosci&jezyk=en&tor=szklo:0:225:150', kontekst });
  try {
    assert.deepEqual(await e.$eval('#NaDrodzeFali1', (g) => [g.getAttribute('aria-label'), g.querySelector('span').textContent,
      document.getElementById('DodajPolaryzator1').textContent, document.getElementById('UsunWszystkie1').textContent]),
    ['In the wave\'s path', 'In the wave\'s path', 'Polariser', 'Remove all']);
    assert.deepEqual((await stan(e)).wiersze.slice(-2), ['I/I₀ = 0.960 (n = 1.50)', 'R = 0.040, T = 0.960']);
  } finally {
    await kontekst.close();
  }
});

test('the clock ticks 25 times a second, one core tick each', async () => {
  const p = await strona();
  assert.deepEqual(await interwaly(p), [40], 'one clock, every 40 ms');
  assert.equal(await tyknij(p, 25), 25);
  // And the browser's own clock drives it.
  const t = (await stan(p)).takty;
  await p.waitForFunction((t) => window.orvensa.stan().takty > t + 2, {}, t);
  await p.close();
});

test('Start, Pauza and Koniec', async () => {
  const p = await strona();
  await kliknij(p, 'Pauza1');
  assert.deepEqual(await interwaly(p), [], 'Pauza stops the clock');
  const t = (await stan(p)).takty;
  await kliknij(p, 'Start1');
  assert.deepEqual(await interwaly(p), [40]);
  await p.waitForFunction((t) => window.orvensa.stan().takty > t + 2, {}, t);
  await kliknij(p, 'Koniec1');
  assert.equal(await p.$eval('#koniec', (e) => e.hidden), false);
  assert.match(await p.$eval('#koniec', (e) => e.textContent), /zakończony/);
  assert.deepEqual(await interwaly(p), [], 'Koniec stops the clock');
  assert.equal((await stan(p)).biegnie, false);
  // Until it starts again, nothing moves the wave behind the overlay.
  await kliknij(p, 'Start1');
  const suwak = await (await p.$('#suwakamp')).boundingBox();
  await p.mouse.click(suwak.x + suwak.width - 2, suwak.y + suwak.height / 2);
  await p.keyboard.press(' ');
  const zakonczona = await stan(p);
  assert.deepEqual([zakonczona.biegnie, zakonczona.wartosci.suwakamp], [false, 100]);
  assert.deepEqual(await interwaly(p), []);
  await kliknij(p, 'ponownie');
  const s = await stan(p);
  assert.equal(s.biegnie, true);
  assert.deepEqual([s.wartosci.suwakz, s.wartosci.suwakp, s.wartosci.suwaklambda, s.wartosci.suwakamp], [330, 45, 200, 100]);
  // Started anew, the whole picture is the new wave's, none of it left blank.
  await kliknij(p, 'Pauza1');
  assert.equal(await rozne(p, { takty: (await stan(p)).takty }), 0);
  await p.close();
});

test('both dialogs open modally with their texts, and Escape closes them', async () => {
  const p = await strona();
  for (const [pozycja, dialog, tekst] of [
    ['Opisprogramu', 'form3', 'rozchodzącą się w kierunku Y'],
    ['Oprogramie2', 'form2', 'Miłej nauki fizyki!'],
  ]) {
    await kliknij(p, 'Pomoc1');
    await kliknij(p, pozycja);
    assert.equal(await p.$eval(`#${dialog}`, (d) => d.open && d.matches(':modal')), true);
    assert.ok((await p.$eval(`#${dialog}`, (d) => d.textContent)).includes(tekst));
    // Loaded lazily, once the dialog shows it.
    await p.waitForFunction((d) => document.querySelector(`#${d} img.bok`).complete, {}, dialog);
    assert.equal(await p.$eval(`#${dialog} img.bok`, (i) => i.naturalWidth), 54);
    await p.keyboard.press('Escape');
    assert.equal(await p.$eval(`#${dialog}`, (d) => d.open), false);
    // The close event comes as a task of its own: the focus goes back then,
    // and a busy machine may run the next step first.
    await p.waitForFunction(() => document.activeElement.id === 'Pomoc1');
  }
  assert.equal(await p.$eval('#form3 a', (a) => a.href),
    'https://openstax.org/details/books/university-physics-volume-2');
  assert.equal(await p.evaluate(() => document.activeElement.id), 'Pomoc1', 'back on the menu');
  // Opened with F1 from a slider, the focus goes back to the slider.
  await p.focus('#suwaklambda');
  await p.keyboard.press('F1');
  assert.equal(await p.$eval('#form3', (d) => d.open), true);
  assert.equal(await p.$eval('#rodzajeFal', (d) => d.hidden), true, 'the vertical travelling wave alone');
  await p.keyboard.press('Escape');
  await p.waitForFunction(() => document.activeElement.id === 'suwaklambda');

  // Another kind of wave: the description explains the kinds too.
  await p.evaluate(() => { location.hash = 'polaryzacja=kolowa-prawa&pauza'; });
  await p.waitForFunction(() => window.orvensa.stan().opisRodzajow === true);
  await p.keyboard.press('F1');
  assert.equal(await p.$eval('#rodzajeFal', (d) => !d.hidden && d.checkVisibility()), true);
  assert.match(await p.$eval('#rodzajeFal', (d) => d.textContent), /Kołowa prawoskrętna: długość wektora E/);
  await p.keyboard.press('Escape');
  await p.close();
});

test('every kind of wave is the frame tool\'s frame', async () => {
  for (const widok of [
    'polaryzacja=kolowa-prawa&fala=stojaca&energia&takt=40&pauza',
    'polaryzacja=eliptyczna&energia&wartosci&sonda=50&takt=7&pauza',
    'katz=417&katp=0&polaryzacja=skosna&takt=3&pauza',
  ]) {
    const p = await strona({ fragment: `#${widok}` });
    assert.equal(await rozne(p, { widok }), 0, widok);
    await p.close();
  }
});

test('the picture\'s menu: the PNG, the GIF of 250 exact frames, cancelling, the keys', async () => {
  const p = await strona();
  const pobrane = join(katalog, 'pobrane');
  const pobrany = await pobraneDo(p, pobrane);
  const czekaj = async (nazwa) => readFileSync(await pobrany(nazwa));

  // Opened by the keyboard too, and "Następna klatka" only while paused.
  await p.focus('#suwakz');
  await p.keyboard.press('ContextMenu');
  assert.equal(await p.$eval('#PopupMenu1', (m) => m.hidden), false);
  assert.equal(await p.$eval('#Nastepnaklatka1', (b) => b.getAttribute('aria-disabled')), 'true');
  await p.keyboard.press('Escape');
  await p.keyboard.down('Shift');
  await p.keyboard.press('F10');
  await p.keyboard.up('Shift');
  assert.equal(await p.$eval('#PopupMenu1', (m) => m.hidden), false);
  await p.keyboard.press('Escape');
  assert.equal(await p.$eval('#PopupMenu1', (m) => m.hidden), true);

  await kliknij(p, 'Pauza1');
  const { takty } = await stan(p);
  await p.click('#rys1', { button: 'right' });
  await kliknij(p, 'Zapiszobraz1');
  // Named after the view, so that a folder of them sorts itself.
  const png = await czekaj(`fala-lambda200-takt${takty}.png`);
  const oczekiwany = ramka(330, 45, 200, 100, takty);
  const piksele = async (dane) => p.evaluate(async (b64) => {
    const img = new Image();
    img.src = `data:image/png;base64,${b64}`;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    return [img.width, img.height, Array.from(g.getImageData(0, 0, img.width, img.height).data).join()];
  }, dane.toString('base64'));
  assert.deepEqual(await piksele(png), await piksele(oczekiwany));

  // The numbers behind it, as a Polish spreadsheet reads them: the same
  // file the frame tool writes.
  await p.click('#rys1', { button: 'right' });
  await kliknij(p, 'Zapiszdane1');
  const csv = await czekaj(`fala-lambda200-takt${takty}.csv`);
  const narzedzia = join(katalog, 'narzedzie.csv');
  execFileSync(KLATKA, ['--csv', '--widok', `takt=${takty}`, narzedzia]);
  assert.equal(csv.toString(), readFileSync(narzedzia).toString());
  // With the byte-order mark that makes a spreadsheet read it as UTF-8.
  assert.deepEqual([...csv.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
  assert.match(csv.toString(), /^\ufeffy \(j\.\);Ex \(j\.\);Ez/);

  // Cancelled: nothing is downloaded. The page's turns between the GIF's
  // slices of work are held, so that the file is surely under way, and not
  // yet done, when Anuluj is pressed.
  await p.evaluate(() => {
    const Kanal = MessageChannel;
    window.wstrzymane = [];
    window.MessageChannel = class {
      constructor() {
        const k = new Kanal();
        this.port1 = k.port1;
        this.port2 = { postMessage: (w) => window.wstrzymane.push(() => k.port2.postMessage(w)) };
      }
    };
    window.pusc = () => {
      window.MessageChannel = Kanal;
      for (const dalej of window.wstrzymane.splice(0)) dalej();
    };
  });
  await p.click('#rys1', { button: 'right' });
  await kliknij(p, 'Zapiszanimacje1');
  await p.waitForFunction(() => window.wstrzymane.length > 0 && document.getElementById('pasekPostepu').value > 0);
  await p.evaluate(() => {
    // Every download the page asks for, as it asks.
    window.pobrania = [];
    const klik = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      window.pobrania.push(this.download);
      klik.call(this);
    };
  });
  await kliknij(p, 'anuluj');
  await p.evaluate(() => window.pusc());
  await p.waitForFunction(() => !window.orvensa.stan().zapisuje);
  assert.deepEqual(await p.evaluate(() => window.pobrania), []);
  assert.deepEqual(readdirSync(pobrane).filter((n) => n.includes('gif')), []);

  // Whole: 250 frames, each exactly the frame tool's, and the wave untouched.
  await p.click('#rys1', { button: 'right' });
  await kliknij(p, 'Zapiszanimacje1');
  const gif = await czekaj(`fala-lambda200-takt${takty}.gif`);
  assert.equal((await stan(p)).takty, takty);
  const czytnik = new GifReader(gif);
  assert.equal(czytnik.numFrames(), 250);
  assert.equal(czytnik.loopCount(), 0);
  // Every frame against the frame tool's own period from the same tick.
  const plik = join(katalog, 'wzor.gif');
  execFileSync(KLATKA, ['--gif', plik, '330', '45', '200', '100', `${takty}`]);
  const wzor = new GifReader(readFileSync(plik));
  assert.equal(wzor.numFrames(), 250);
  const a = new Uint8Array(560 * 440 * 4);
  const b = new Uint8Array(560 * 440 * 4);
  for (let k = 0; k < 250; ++k) {
    czytnik.decodeAndBlitFrameRGBA(k, a);
    wzor.decodeAndBlitFrameRGBA(k, b);
    assert.equal(czytnik.frameInfo(k).delay, 4);
    assert.ok(Buffer.from(a).equals(Buffer.from(b)), `frame ${k}`);
  }
  // And the very bytes the desktop writes, at every size the menu offers.
  assert.ok(gif.equals(readFileSync(plik)), 'the x1 GIF is the frame tool\'s byte for byte');
  // Said before it is made; and every second frame, each shown two ticks.
  assert.match(await p.$eval('#opisPostepu', (el) => el.textContent), /^Zapisywanie animacji: okresy fali: 1, klatki: 250, wszystkie \(25 na sekundę\), około \d+ (kB|MB)…$/);
  rmSync(join(pobrane, `fala-lambda200-takt${takty}.gif`));
  await p.click('#rys1', { button: 'right' });
  await kliknij(p, 'Codrugaklatka1');
  await p.click('#rys1', { button: 'right' });
  await kliknij(p, 'Zapiszanimacje1');
  const coDruga = new GifReader(await czekaj(`fala-lambda200-takt${takty}.gif`));
  assert.match(await p.$eval('#opisPostepu', (el) => el.textContent), /klatki: 125, co druga/);
  assert.equal(coDruga.numFrames(), 125);
  // The frame tool's whole period decoded alongside, frame by frame.
  a.fill(0);
  b.fill(0);
  for (let k = 0; k < 125; ++k) {
    coDruga.decodeAndBlitFrameRGBA(k, a);
    if (k > 0) wzor.decodeAndBlitFrameRGBA(2 * k - 1, b);
    wzor.decodeAndBlitFrameRGBA(2 * k, b);
    assert.equal(coDruga.frameInfo(k).delay, 8);
    assert.ok(Buffer.from(a).equals(Buffer.from(b)), `every second frame: ${k}`);
  }
  await p.click('#rys1', { button: 'right' });
  await kliknij(p, 'Wszystkieklatki1');
  for (const rozmiar of [2, 3]) {
    rmSync(join(pobrane, `fala-lambda200-takt${takty}.gif`));
    await p.click('#rys1', { button: 'right' });
    await kliknij(p, `Rozmiar${rozmiar}`);
    assert.equal((await stan(p)).wartosci.Rozmiarzapisu1, rozmiar);
    await p.click('#rys1', { button: 'right' });
    await kliknij(p, 'Zapiszanimacje1');
    const duzy = await czekaj(`fala-lambda200-takt${takty}.gif`);
    execFileSync(KLATKA, ['--gif', '--skala', `${rozmiar}`, plik, '330', '45', '200', '100', `${takty}`]);
    assert.ok(duzy.equals(readFileSync(plik)), `the x${rozmiar} GIF is the frame tool's byte for byte`);
  }
  await p.close();
});

// The drawing the page saves is the frame tool's, byte for byte, at the
// size chosen for files: one core writes both.
test('"Zapisz jako SVG" downloads the frame tool\'s SVG of the view at the chosen size', async () => {
  const widok = 'katz=417&katp=23&lambda=333&amp=127&takt=13&pauza&wartosci&sonda=40';
  const p = await strona({ fragment: `#${widok}` });
  const pobrane = join(katalog, 'pobrane-svg');
  const pobrany = await pobraneDo(p, pobrane);
  const { nazwaPliku } = await stan(p);
  const wzor = join(katalog, 'wzor.svg');
  for (const rozmiar of [1, 2]) {
    await p.click('#rys1', { button: 'right' });
    await kliknij(p, `Rozmiar${rozmiar}`);
    await p.click('#rys1', { button: 'right' });
    await kliknij(p, 'Zapiszsvg1');
    const plik = await pobrany(`${nazwaPliku}.svg`);
    const svg = readFileSync(plik);
    rmSync(plik);
    execFileSync(KLATKA, ['--svg', '--skala', `${rozmiar}`, '--widok', widok, wzor]);
    assert.ok(svg.equals(readFileSync(wzor)), `the x${rozmiar} SVG is the frame tool's byte for byte`);
    assert.match(svg.toString(), new RegExp(`<svg [^>]*width="${560 * rozmiar}" height="\\d+"`));
  }
  await p.close();
});

// The menu bar by the ARIA menubar pattern: each row is a key pressed where
// the focus is, the focus it leaves, and whether "Pomoc" is open then.
test('the menu bar is one Tab stop walked with the arrow keys', async () => {
  const p = await strona();
  const fokus = () => p.evaluate(() => document.activeElement.id);
  assert.deepEqual(await p.$$eval('[role=menubar] [role=menuitem]', (w) => w.map((e) => e.tabIndex)),
    [0, -1, -1, -1, -1, -1], 'only the first entry is a Tab stop');
  await p.focus('#Start1');
  const kroki = [
    ['ArrowRight', 'Pauza1', false], ['End', 'Pomoc1', false], ['ArrowRight', 'Start1', false],
    ['ArrowLeft', 'Pomoc1', false], ['ArrowDown', 'Opisprogramu', true],
    ['ArrowDown', 'Oprogramie2', true], ['Escape', 'Pomoc1', false], ['ArrowDown', 'Opisprogramu', true],
    ['ArrowRight', 'Start1', false], ['Home', 'Start1', false],
    ['End', 'Pomoc1', false], ['Enter', 'Opisprogramu', true], ['Tab', 'rys1', false],
  ];
  for (const [klawisz, oczekiwany, otwarte] of kroki) {
    await p.keyboard.press(klawisz);
    assert.deepEqual([await fokus(), await p.$eval('#menuPomoc', (m) => !m.hidden)],
      [oczekiwany, otwarte], `after ${klawisz}`);
  }

  // The picture's menu alike, its unavailable entries reached and marked,
  // and the keys back once it is closed.
  await p.focus('#suwaklambda');
  const obrazu = [
    ['ContextMenu', 'Kopiujobraz1', true], ['ArrowUp', 'Jezykukrainski1', true], ['ArrowDown', 'Kopiujobraz1', true],
    ['Escape', 'suwaklambda', false], ['ContextMenu', 'Kopiujobraz1', true], ['Tab', 'suwakamp', false],
  ];
  for (const [klawisz, oczekiwany, otwarte] of obrazu) {
    await p.keyboard.press(klawisz);
    assert.deepEqual([await fokus(), await p.$eval('#PopupMenu1', (m) => !m.hidden)],
      [oczekiwany, otwarte], `after ${klawisz}`);
  }
  await p.keyboard.press('ContextMenu');
  const doNastepnej = await p.$$eval('#PopupMenu1 button', (b) => b.findIndex((w) => w.id === 'Nastepnaklatka1'));
  for (let i = 0; i < doNastepnej; ++i) await p.keyboard.press('ArrowDown');
  assert.deepEqual(await p.evaluate(() => [document.activeElement.id, document.activeElement.getAttribute('aria-disabled')]),
    ['Nastepnaklatka1', 'true'], 'running: next frame is there, unavailable');
  await p.keyboard.press('Enter');
  assert.equal(await p.$eval('#PopupMenu1', (m) => m.hidden), false, 'an unavailable entry does nothing');
  await p.keyboard.press('Escape');
  const t = (await stan(p)).takty;
  await p.keyboard.press(' ');
  assert.equal((await stan(p)).biegnie, false, 'the keys work again');
  assert.ok((await stan(p)).takty >= t);
  await p.close();
});

// Neither menu covers the control the keyboard is on, on a phone either.
test('at 360 px the picture\'s menu opened from a slider leaves the slider in sight', async () => {
  const p = await strona({ szerokosc: 360, wysokosc: 740 });
  for (const id of ['suwakz', 'suwakp', 'suwaklambda', 'suwakamp']) {
    await p.focus(`#${id}`);
    await p.keyboard.press('ContextMenu');
    const [m, s] = await p.evaluate((i) => [document.getElementById('PopupMenu1'), document.getElementById(i)]
      .map((e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; }), id);
    const zachodzi = m[0] < s[2] && s[0] < m[2] && m[1] < s[3] && s[1] < m[3];
    assert.equal(zachodzi, false, `${id}: menu ${m}, slider ${s}`);
    await p.keyboard.press('Escape');
  }
  await p.close();
});

// As on an iPhone, where Element.requestFullscreen doesn't exist.
test('with no Fullscreen API the picture fills the viewport, and Escape or its button leave', async () => {
  const p = await przegladarka.newPage();
  await p.evaluateOnNewDocument(() => { delete Element.prototype.requestFullscreen; });
  await p.setViewport({ width: 800, height: 600, deviceScaleFactor: 2 });
  await p.goto(adres);
  await p.waitForFunction(() => document.documentElement.dataset.gotowe === '1');
  const wymiary = () => p.evaluate(() => {
    const r = document.getElementById('rys1').getBoundingClientRect();
    return { x: r.x, y: r.y, w: r.width, h: r.height, skala: window.orvensa.stan().skala };
  });
  for (const wyjscie of ['Escape', 'zamknijPelny']) {
    await p.click('#rys1', { button: 'right' });
    await kliknij(p, 'Pelnyekran1');
    assert.equal(await p.$eval('#Pelnyekran1', (b) => b.getAttribute('aria-checked')), 'true');
    // 600 / 440 of the canvas, centred, drawn that fine at two device pixels a CSS one.
    const w = await wymiary();
    assert.deepEqual([Math.round(w.w), Math.round(w.h), Math.round(w.x), w.y],
      [Math.round(560 * 600 / 440), 600, Math.round((800 - 560 * 600 / 440) / 2), 0]);
    assert.equal(w.skala, 2 * 600 / 440);
    assert.equal(await p.$eval('#rys1', (c) => c.width), Math.round(560 * 2 * 600 / 440));
    // Its caption 4 % of the screen's height.
    assert.equal(await p.$eval('#podpis', (el) => getComputedStyle(el).fontSize), `${0.04 * 600}px`);
    if (wyjscie === 'Escape') await p.keyboard.press('Escape');
    else await kliknij(p, wyjscie);
    assert.equal(await p.$eval('#Pelnyekran1', (b) => b.getAttribute('aria-checked')), 'false');
    assert.deepEqual([(await wymiary()).w, (await wymiary()).skala], [560, 2]);
  }
  await p.close();
});

test('asked for less motion it opens paused, and a hidden tab ticks nothing', async () => {
  const p = await przegladarka.newPage();
  await p.evaluateOnNewDocument(zegarStrony);
  await p.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  await p.goto(adres);
  await p.waitForFunction(() => document.documentElement.dataset.gotowe === '1');
  let s = await stan(p);
  assert.deepEqual([s.biegnie, s.takty, await interwaly(p)], [false, 0, []]);
  assert.equal(await rozne(p, { takty: 0 }), 0, 'the first frame is shown');
  await p.keyboard.press(' ');
  assert.deepEqual(await interwaly(p), [40], 'Start is one key away');

  // Hidden, the clock goes; shown again, it comes back at the same tick.
  const widocznosc = (ukryta) => p.evaluate((ukryta) => {
    Object.defineProperty(document, 'hidden', { value: ukryta, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, ukryta);
  await widocznosc(true);
  s = await stan(p);
  assert.deepEqual([s.biegnie, await interwaly(p)], [true, []]);
  await widocznosc(false);
  assert.deepEqual(await interwaly(p), [40]);
  assert.equal((await stan(p)).takty, s.takty, 'no jump: ticks are counted, not wall time');
  await p.close();
});

test('screen readers find the picture, the sliders and the group by name', async () => {
  const p = await strona();
  const drzewo = await p.accessibility.snapshot({ interestingOnly: false });
  const nazwy = [];
  const przejdz = (w) => { if (w.name) nazwy.push(`${w.role}:${w.name}`); (w.children || []).forEach(przejdz); };
  przejdz(drzewo);
  for (const n of ['image:Fala elektromagnetyczna', 'slider:Długość fali λ', 'slider:Amplituda',
    'slider:Perspektywa (stopnie)', "slider:Obrót wokół osi 'z' (stopnie)", 'group:Kierunek obserwacji',
    'menuitem:Start', 'menuitem:Pauza', 'menuitem:Koniec', 'menuitem:Pomoc']) {
    assert.ok(nazwy.includes(n), `${n} in ${nazwy.join(' | ')}`);
  }
  const opis = await p.$eval('#opisObrazu', (e) => e.textContent);
  assert.equal(opis, 'Długość fali 200, amplituda 100, perspektywa 45°, obrót wokół osi z 330°. Fala w ruchu.');
  // Read once: as the picture's description, never again as text of its own.
  const wystapienia = [];
  const szukaj = (w) => {
    for (const [pole, tekst] of [['name', w.name], ['description', w.description]]) {
      if (tekst && tekst.includes('obrót wokół osi z')) wystapienia.push(`${w.role}.${pole}`);
    }
    (w.children || []).forEach(szukaj);
  };
  szukaj(drzewo);
  assert.deepEqual(wystapienia, ['image.description']);
  // The checked entry says so in its state, not with the tick mark in its name;
  // the menu bar holds menu items only.
  await p.click('#rys1', { button: 'right' });
  const menu = await p.accessibility.snapshot({ root: await p.$('#PopupMenu1'), interestingOnly: false });
  const wpisy = [];
  const zbierz = (w) => { if (w.role === 'menuitemradio') wpisy.push(`${w.name}:${w.checked}`); (w.children || []).forEach(zbierz); };
  zbierz(menu);
  assert.ok(wpisy.includes('Normalne:true'), wpisy.join(' | '));
  await p.keyboard.press('Escape');
  assert.deepEqual(await p.$$eval('[role=menubar] > :not([role=menuitem]):not(.rozwijane)', (e) => e.length), 0);
  // The page has its heading, and the angles are read with their unit, as they move.
  assert.equal(await p.$eval('h1', (h) => h.textContent), 'Orvensa: fala elektromagnetyczna');
  const katy = () => p.evaluate(() => ['suwakz', 'suwakp'].map((id) => document.getElementById(id).getAttribute('aria-valuetext')));
  assert.deepEqual(await katy(), ['330°', '45°']);
  await p.focus('#suwakp');
  await p.keyboard.press('ArrowRight');
  assert.deepEqual(await katy(), ['330°', '46°']);
  await p.close();
});

// At the desktop's width each slider's caption stands on one line, as the
// window's do, in every language: the group's longest ("Обертання навколо
// 'z'") takes the group's whole width. Each language in a context of its own,
// since the page keeps the one it was last opened in.
test('at the desktop width every slider caption is one line, in every language', async () => {
  for (const jezyk of ['pl', 'en', 'uk']) {
    const kontekst = await przegladarka.createBrowserContext();
    try {
      const p = await strona({ szerokosc: 1280, wysokosc: 800, fragment: `#pauza&jezyk=${jezyk}`, kontekst });
      // The lines each caption's shown text takes, its hidden unit left out.
      const podpisy = await p.$$eval('.suwak label', (ll) => ll.map((l) => {
        const gory = new Set();
        for (const wezel of l.childNodes) {
          if (wezel.nodeType !== Node.TEXT_NODE) continue;
          const zakres = document.createRange();
          zakres.selectNodeContents(wezel);
          for (const r of zakres.getClientRects()) gory.add(Math.round(r.top));
        }
        const b = l.getBoundingClientRect();
        const grupa = l.closest('fieldset, .suwaki').getBoundingClientRect();
        return { tekst: l.textContent, linii: gory.size, wGrupie: b.left >= grupa.left && b.right <= grupa.right };
      }));
      assert.equal(podpisy.length, 4);
      for (const { tekst, linii, wGrupie } of podpisy) {
        assert.equal(linii, 1, `${jezyk}: "${tekst}" on ${linii} lines`);
        assert.ok(wGrupie, `${jezyk}: "${tekst}" leaves its group`);
      }
      await p.close();
    } finally {
      await kontekst.close();
    }
  }
});

test("the picture's description gives glass by both its faces, in the link's language", async () => {
  const kontekst = await przegladarka.createBrowserContext();
  for (const [jezyk, zdanie] of [
    ['pl', 'Na drodze fali: Szkło od y = 0 j. do y = 100 j.: n = 1,50; Szkło od y = 150 j. do końca osi i dalej: n = 2,00.'],
    ['en', "In the wave's path: Glass from y = 0 u. to y = 100 u.: n = 1.50; Glass from y = 150 u. to the end of the axis and beyond: n = 2.00."],
    ['uk', 'На шляху хвилі: Скло від y = 0 од. до y = 100 од.: n = 1,50; Скло від y = 150 од. до кінця осі й далі: n = 2,00.'],
  ]) {
    const p = await strona({ fragment: `#tor=szklo:0:100:150,szklo:150:225:200&jezyk=${jezyk}`, kontekst });
    const opis = await p.$eval('#opisObrazu', (e) => e.textContent);
    assert.ok(opis.includes(zdanie), `${jezyk}: ${opis}`);
    await p.close();
  }
  await kontekst.close();
});

test('at 360 CSS pixels wide nothing is cut off', async () => {
  const p = await strona({ szerokosc: 360, wysokosc: 740 });
  assert.ok(await p.evaluate(() => document.documentElement.scrollWidth <= 360));
  const r = await (await p.$('#rys1')).boundingBox();
  assert.ok(r.x >= 0 && r.x + r.width <= 360, JSON.stringify(r));
  const s = await (await p.$('#suwakz')).boundingBox();
  assert.ok(s.y > r.y + r.height, 'the sliders go below the picture');
  assert.ok(s.x >= 0 && s.x + s.width <= 360);
  await p.close();
});

// A dialog's text as its box shows it: each line drawn, its text, how far
// across the box it reaches and how wide its first word is (in parts of the
// box's inner width), and which of the box's paragraphs it is in.
const wierszeTekstu = (p, selektor) => p.$eval(selektor, (pole) => {
  const styl = getComputedStyle(pole);
  const lewa = pole.getBoundingClientRect().left + parseFloat(styl.paddingLeft);
  const szerokosc = pole.clientWidth - parseFloat(styl.paddingLeft) - parseFloat(styl.paddingRight);
  const akapity = [...pole.querySelectorAll('p')];
  const wiersze = new Map();
  const przejscie = document.createTreeWalker(pole, NodeFilter.SHOW_TEXT);
  const zakres = document.createRange();
  for (let w = przejscie.nextNode(); w; w = przejscie.nextNode()) {
    const akapit = akapity.indexOf(w.parentElement.closest('p'));
    for (let i = 0; i < w.length; ++i) {
      zakres.setStart(w, i);
      zakres.setEnd(w, i + 1);
      const r = zakres.getBoundingClientRect();
      if (r.width === 0 || w.data[i] === '\n') continue;
      const gora = Math.round(r.top);
      const wiersz = wiersze.get(gora) ?? { tekst: '', koniec: 0, slowo: 0, odstep: false, akapit };
      if (w.data[i] === ' ' && wiersz.tekst.trim()) wiersz.odstep = true;
      wiersz.tekst += w.data[i];
      wiersz.koniec = Math.max(wiersz.koniec, (r.right - lewa) / szerokosc);
      if (!wiersz.odstep) wiersz.slowo = wiersz.koniec;
      wiersze.set(gora, wiersz);
    }
  }
  return [...wiersze.entries()].sort((a, b) => a[0] - b[0])
    .map(([, w]) => ({ tekst: w.tekst.trim(), koniec: w.koniec, slowo: w.slowo, akapit: w.akapit }));
});

// Each line drawn ends where its paragraph does (konczy), or the next line's
// first word would not have fitted after it: no half-line.
function bezPolwierszy(wiersze, konczy, opis) {
  wiersze.forEach((w, i) => {
    if (konczy(w, wiersze[i + 1])) return;
    assert.ok(i + 1 < wiersze.length && w.koniec + wiersze[i + 1].slowo > 0.95,
      `${opis}: ${JSON.stringify(w)} before ${JSON.stringify(wiersze[i + 1])}`);
  });
}

test('"O programie" keeps the desktop\'s lines where they fit and flows as sentences on a phone, as the description does', async () => {
  // The page keeps the language chosen: in a context of the test's own.
  const kontekst = await przegladarka.createBrowserContext();
  for (const jezyk of ['pl', 'en', 'uk']) {
    const otworz = async (opcje) => {
      const p = await strona({ ...opcje, fragment: `#jezyk=${jezyk}`, kontekst });
      await kliknij(p, 'Pomoc1');
      await kliknij(p, 'Oprogramie2');
      return p;
    };
    // As wide as the desktop's box: its ten lines, each drawn on one line.
    const szeroka = await otworz({ szerokosc: 1280, wysokosc: 900 });
    const linie = (await szeroka.$eval('#uwagaFreeware', (u) => u.innerText)).split('\n');
    assert.equal(linie.length, 10, jezyk);
    assert.deepEqual((await wierszeTekstu(szeroka, '#uwagaFreeware')).map((w) => w.tekst), linie, jezyk);
    await szeroka.close();

    // At 360 px each sentence's lines flow as one paragraph: a line drawn
    // ends a sentence, or the next line's first word would not have fitted
    // after it; no half-line at a break of the desktop's.
    const waska = await otworz({ szerokosc: 360, wysokosc: 740 });
    bezPolwierszy(await wierszeTekstu(waska, '#uwagaFreeware'), (w) => /[.!?…]$/.test(w.tekst), jezyk);
    const tekst = await waska.$eval('#uwagaFreeware', (u) => u.innerText);
    for (const akapit of tekst.split('\n')) assert.match(akapit, /[.!?…]$/, jezyk);
    assert.equal(tekst.replace(/\s+/g, ' '), linie.join(' '), 'the same words');
    // Widened while open, it takes the desktop's lines back.
    await waska.setViewport({ width: 1280, height: 900 });
    await waska.waitForFunction((t) => document.getElementById('uwagaFreeware').innerText === t, {}, linie.join('\n'));
    await waska.close();

    // The description flows in paragraphs of its own at any width.
    const opis = await strona({ szerokosc: 360, wysokosc: 740, fragment: `#jezyk=${jezyk}`, kontekst });
    await opis.keyboard.press('F1');
    await opis.waitForFunction(() => document.getElementById('form3').open);
    const wiersze = await wierszeTekstu(opis, '#trescOpisu');
    assert.ok(wiersze.length > 10, jezyk);
    bezPolwierszy(wiersze, (w, nastepny) => !nastepny || nastepny.akapit !== w.akapit, `${jezyk}, the description`);
    await opis.close();
  }
  await kontekst.close();
});

test('after one visit a reload works with the network off, and it can be installed', async () => {
  const p = await strona();
  await p.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await p.reload();
  await p.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const cdp = await p.createCDPSession();
  assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  await cdp.detach();
  await p.setOfflineMode(true);
  await p.reload();
  await p.waitForFunction(() => document.documentElement.dataset.gotowe === '1');
  await p.waitForFunction(() => window.orvensa.stan().takty > 2);
  await p.setOfflineMode(false);
  await p.close();
});

test('keys step both ways and start over, the tempo slows only the clock, F11 fills the screen', async () => {
  const p = await strona();
  await p.focus('#suwakz');
  await p.keyboard.press(' ');
  let s = await stan(p);
  assert.equal(s.biegnie, false);
  const t = s.takty;
  for (let i = 0; i < 3; ++i) await p.keyboard.press('.');
  assert.equal((await stan(p)).takty, t + 3);
  await p.keyboard.press(',');
  assert.equal((await stan(p)).takty, t + 2);
  assert.equal(await rozne(p, { takty: t + 2 }), 0);
  await p.keyboard.press('ArrowRight');
  await p.keyboard.press('0');
  s = await stan(p);
  assert.deepEqual([s.takty, s.wartosci.suwakz], [0, 331]);
  assert.equal(await rozne(p, { katz: 331, takty: 0 }), 0);
  assert.equal(await p.$eval('#Poprzedniaklatka1', (b) => b.getAttribute('aria-disabled')), 'true');
  assert.match(await p.$eval('#opisObrazu', (e) => e.textContent), / Fala zatrzymana\.$/);

  // A quarter of the tempo: the same ticks, four times as far apart.
  await p.click('#rys1', { button: 'right' });
  await kliknij(p, 'Powoli1');
  assert.equal(await p.$eval('#Powoli1', (b) => b.getAttribute('aria-checked')), 'true');
  assert.equal(await p.$eval('#Normalne1', (b) => b.getAttribute('aria-checked')), 'false');
  await p.focus('#suwakz');
  await p.keyboard.press(' ');
  s = await stan(p);
  assert.equal(s.interwal, 160);
  assert.deepEqual(await interwaly(p), [160], 'the clock four times as slow');
  assert.equal(await tyknij(p, 12), 12, 'one tick each');
  await p.keyboard.press(' ');
  s = await stan(p);
  assert.equal(await rozne(p, { katz: 331, takty: s.takty }), 0);

  // The picture alone on the screen; the focused slider keeps its keys.
  await p.keyboard.press('F11');
  // The entry follows the change, which the browser tells after it is made.
  await p.waitForFunction(() => document.fullscreenElement === document.querySelector('.obraz')
    && document.getElementById('Pelnyekran1').getAttribute('aria-checked') === 'true');
  await p.keyboard.press('ArrowLeft');
  assert.equal((await stan(p)).wartosci.suwakz, 330);
  assert.equal(await p.$eval('#podpis', (e) => e.hidden ? '' : e.textContent), "Obrót wokół osi 'z': 330°");
  const r = await p.$eval('#rys1', (c) => { const b = c.getBoundingClientRect(); return [b.width, b.height]; });
  assert.ok(Math.abs(r[0] / r[1] - 560 / 440) < 0.01 && (Math.abs(r[0] - 800) < 1 || Math.abs(r[1] - 600) < 1), `${r}`);

  // The picture's menu and the dialogs show over the full-screen picture, where
  // they were asked for, with the keyboard in them; Escape gives the keys back.
  const naWierzchu = (selektor) => p.$eval(selektor, (el) => {
    const b = el.getBoundingClientRect();
    const trafiony = document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2);
    return [el.contains(trafiony), el.contains(document.activeElement), Math.round(b.left), Math.round(b.top)];
  });
  await p.mouse.click(200, 150, { button: 'right' });
  // At the click, or as near above it as keeps the whole menu on the screen.
  const gora = await p.$eval('#PopupMenu1', (m) => Math.max(0, Math.round(Math.min(150, innerHeight - m.getBoundingClientRect().height))));
  assert.deepEqual(await naWierzchu('#PopupMenu1'), [true, true, 200, gora], 'the menu on top at the click');
  assert.equal(await p.$eval('#PopupMenu1', (m) => document.fullscreenElement.contains(m)), true);
  await p.keyboard.press('Escape');
  assert.equal(await p.$eval('#PopupMenu1', (m) => m.hidden), true);
  assert.equal((await stan(p)).biegnie, false);
  await p.keyboard.press(' ');
  assert.equal((await stan(p)).biegnie, true, 'Space works again after the menu');
  await p.keyboard.press(' ');
  await p.keyboard.press('ContextMenu');
  assert.deepEqual((await naWierzchu('#PopupMenu1')).slice(0, 2), [true, true], 'the Menu key');
  await p.keyboard.press('Escape');
  await p.keyboard.press('F1');
  assert.deepEqual((await naWierzchu('#form3')).slice(0, 2), [true, true], "F1's dialog");
  await p.keyboard.press('Escape');
  assert.equal(await p.$eval('#form3', (d) => d.open), false);
  assert.equal(await p.evaluate(() => document.fullscreenElement !== null), true, 'still on the whole screen');
  s = await stan(p);

  await p.keyboard.press('F11');
  await p.waitForFunction(() => document.fullscreenElement === null);
  assert.equal(await rozne(p, { takty: s.takty }), 0);
  await p.close();
});

test('a link opens its view exactly, the address follows the view, and "Kopiuj odnośnik" copies it', async () => {
  const widok = 'katz=417&katp=23&lambda=333&amp=127&takt=13&pauza';
  let p = await strona({ fragment: `#${widok}` });
  let s = await stan(p);
  assert.deepEqual([s.wartosci.suwakz, s.wartosci.suwakp, s.wartosci.suwaklambda, s.wartosci.suwakamp, s.takty, s.biegnie], [417, 23, 333, 127, 13, false]);
  assert.equal(await rozne(p, { widok }), 0);
  assert.equal(await p.$eval('#suwaklambda', (el) => el.value), '333');
  assert.equal(await p.evaluate(() => location.hash), `#${widok}`, 'nothing changed yet, the address stays');

  // The values, the constant speed and a tempo, from the link and from the keys.
  const pelny = 'katz=500&katp=10&lambda=400&amp=150&takt=321&pauza&tempo=4&predkosc=stala&wartosci';
  await p.evaluate((h) => { location.hash = h; }, pelny);
  await p.waitForFunction(() => window.orvensa.stan().wartosci.suwaklambda === 400);
  s = await stan(p);
  assert.deepEqual([s.takty, s.biegnie, s.wartosci.Tempo1, s.wartosci.Predkoscfali1, s.wartosci.Wartosci1], [321, false, 2, 1, 1]);
  assert.equal(await p.$eval('#Wartosci1', (b) => b.getAttribute('aria-checked')), 'true');
  assert.equal(await p.$eval('#Stalapredkosc1', (b) => b.getAttribute('aria-checked')), 'true');
  assert.equal(await p.$eval('#Powoli1', (b) => b.getAttribute('aria-checked')), 'true');
  assert.equal(await rozne(p, { widok: pelny }), 0);
  await p.focus('#suwakz');
  await p.keyboard.press('w');
  assert.equal((await stan(p)).wartosci.Wartosci1, 0);
  assert.equal(await rozne(p, { widok: pelny.replace('&wartosci', '') }), 0);

  // A change goes into the address a moment later; a tick never does.
  await p.keyboard.press('ArrowRight');
  await p.waitForFunction(() => location.hash.includes('katz=501'));
  assert.equal(await p.evaluate(() => location.hash),
    '#katz=501&katp=10&lambda=400&amp=150&takt=321&pauza&tempo=4&predkosc=stala');
  await p.keyboard.press(' ');
  await p.waitForFunction(() => !location.hash.includes('pauza'));
  const wBiegu = await p.evaluate(() => location.hash);
  await p.evaluate(() => window.zegar.tyknij(40));
  assert.ok((await stan(p)).takty >= 361);
  assert.equal(await p.evaluate(() => location.hash), wBiegu);

  // The copied link is the page's address with the view as it is now.
  await p.browserContext().overridePermissions(adres, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await p.keyboard.press(' ');
  await p.click('#rys1', { button: 'right' });
  await kliknij(p, 'Kopiujodnosnik1');
  await p.waitForFunction(() => document.getElementById('stan').textContent === 'Odnośnik skopiowano.');
  const skopiowany = await p.evaluate(() => navigator.clipboard.readText());
  s = await stan(p);
  assert.equal(skopiowany, `${adres}#katz=501&katp=10&lambda=400&amp=150&takt=${s.takty}&pauza&tempo=4&predkosc=stala`);
  await p.close();

  // Opened anew from it: the same frame.
  p = await strona({ fragment: skopiowany.slice(adres.length) });
  assert.equal(await rozne(p, { widok: skopiowany.slice(adres.length + 1) }), 0);
  await p.close();
});

test('a faulty link, whatever its fault, opens the defaults with a notice naming it', async () => {
  const przypadki = [
    ['#katz=9999', '„katz” musi być liczbą całkowitą od 330 do 690, a jest „9999”'],
    ['#lambda=300&kolor=red', 'nieznany klucz „kolor”'],
    ['#lambda=3oo', 'a jest „3oo”'],
    ['#lambda=300&lambda=301', '„lambda” podano więcej niż raz'],
    [`#${'katz=400&'.repeat(300)}`, 'widok jest za długi'],
    ['#katz%3D400', '„%”'],
    ['#pauza=tak', '„pauza” nie przyjmuje wartości'],
    ['#polaryzacja=kolowa&energia', '„polaryzacja” musi być jednym z: pionowa, pozioma, skosna'],
    ['#fala=stoi', '„fala” musi być jednym z: biegnaca, stojaca, a jest „stoi”'],
    ['#energia=1', '„energia” nie przyjmuje wartości'],
    ['#energia&energia', '„energia” podano więcej niż raz'],
    ['#tor=szklo:0:100:150,szklo:50:150:120', 'szkło „szklo:50:150:120” zachodzi na szkło „szklo:0:100:150”'],
  ];
  for (const [fragment, powod] of przypadki) {
    const p = await strona({ fragment });
    const uwaga = await p.$eval('#uwaga', (el) => (el.hidden ? '' : el.textContent));
    assert.ok(uwaga.includes(powod), `${fragment.slice(0, 30)}: ${uwaga}`);
    assert.ok(uwaga.includes('Pokazano widok domyślny'), uwaga);
    const s = await stan(p);
    assert.deepEqual([s.wartosci.suwakz, s.wartosci.suwakp, s.wartosci.suwaklambda, s.wartosci.suwakamp, s.biegnie], [330, 45, 200, 100, true], fragment.slice(0, 30));
    await p.close();
  }
  // In the link's language, whatever the fault; else the last visit's.
  const kontekst = await przegladarka.createBrowserContext();
  for (const [fragment, jezykStrony, tekst] of [
    ['#katz=9999&jezyk=en', 'en', 'The default view is shown'],
    ['#jezyk=uk&lambda=3oo', 'uk', 'а є «3oo»'],
    ['#jezyk=en&pauza=tak', 'en', '“pauza” takes no value'],
  ]) {
    const p = await strona({ fragment, kontekst });
    const uwaga = await p.$eval('#uwaga', (el) => (el.hidden ? '' : el.textContent));
    assert.ok(uwaga.includes(tekst), `${fragment}: ${uwaga}`);
    assert.equal(await p.evaluate(() => document.documentElement.lang), jezykStrony);
    await p.close();
  }
  {
    // The last page of the loop kept English; now Ukrainian, then a link without a language.
    (await strona({ fragment: '#jezyk=uk', kontekst })).close();
    const p = await strona({ fragment: '#katz=9999', kontekst });
    const uwaga = await p.$eval('#uwaga', (el) => (el.hidden ? '' : el.textContent));
    assert.ok(uwaga.includes('має бути цілим числом'), `the last visit's language: ${uwaga}`);
    await kontekst.close();
  }
  // A good one later takes the notice away.
  const p = await strona({ fragment: '#katz=9999' });
  await p.evaluate(() => { location.hash = '#lambda=250'; });
  await p.waitForFunction(() => window.orvensa.stan().wartosci.suwaklambda === 250);
  assert.equal(await p.$eval('#uwaga', (el) => el.hidden), true);
  await p.close();
});

// The page in the host's iframe of this id, once it is ready. Looked up when
// it has loaded, never held from before: a frame of another site is swapped
// for a new one as it loads. Waited for by the document's changes and a timer,
// not by animation frames, which a browser may hold back in another site's frame.
async function ramkaGotowa(p, id) {
  const ramka = await p.waitForFrame(async (f) => f.url().startsWith(adres) &&
    (await (await f.frameElement())?.evaluate((e) => e.id)) === id);
  await ramka.waitForFunction(() => document.documentElement.dataset.gotowe === '1', { polling: 'mutation' });
  return ramka;
}

test('embedded with osadz it fits an 800 × 600 and a 560 × 480 frame, with no menu bar', async () => {
  const p = await przegladarka.newPage();
  p.on('pageerror', (b) => bledy.push(`pageerror: ${b.message}`));
  await p.setViewport({ width: 900, height: 1200 });
  // A page of our own that embeds it, as a learning platform does.
  await p.setContent(`<!doctype html><meta charset="utf-8"><title>Lekcja</title><body style="margin:0">
    <iframe id="duza" src="${adres}#lambda=300&wartosci&osadz" width="800" height="600" allow="fullscreen"></iframe>
    <iframe id="mala" src="${adres}#lambda=300&wartosci&osadz" width="560" height="480" allow="fullscreen"></iframe>`);
  for (const id of ['duza', 'mala']) {
    const ramkaStrony = await ramkaGotowa(p, id);
    const miary = await ramkaStrony.evaluate(() => {
      const d = document.documentElement;
      const r = document.getElementById('rys1').getBoundingClientRect();
      return {
        przewijanie: [d.scrollWidth > d.clientWidth, d.scrollHeight > d.clientHeight],
        pasek: getComputedStyle(document.querySelector('.pasek')).display,
        obraz: [r.left >= 0, r.right <= innerWidth, r.bottom <= innerHeight, r.width > 400],
        suwaki: [...document.querySelectorAll('input[type=range]')].every((s) => s.getBoundingClientRect().bottom <= innerHeight),
        stan: window.orvensa.stan(),
      };
    });
    assert.deepEqual(miary.przewijanie, [false, false], id);
    assert.equal(miary.pasek, 'none', id);
    assert.deepEqual(miary.obraz, [true, true, true, true], id);
    // Drawn at the size it is shown at, as large as the frame leaves room
    // for, and with Start/Pauza, the steps and the menu in sight for a mouse.
    const wyglad = await ramkaStrony.evaluate(() => {
      const c = document.getElementById('rys1');
      const r = c.getBoundingClientRect();
      const widoczne = ['dotykStartPauza', 'dotykWstecz', 'dotykNaprzod', 'dotykMenu'].every((b) => {
        const k = document.getElementById(b).getBoundingClientRect();
        return k.width >= 24 && k.height >= 24 && k.right <= innerWidth && k.bottom <= innerHeight;
      });
      return { ostry: Math.abs(c.width - r.width * devicePixelRatio) < 1.5, szerokosc: r.width, widoczne };
    });
    assert.equal(wyglad.ostry, true, id);
    assert.ok(wyglad.szerokosc >= (id === 'duza' ? 620 : 420), `${id}: ${wyglad.szerokosc}`);
    assert.equal(wyglad.widoczne, true, id);
    {
      const panel = await liniePanelu(ramkaStrony);
      assert.equal(panel.linie.length, 6, JSON.stringify(panel));
      assert.ok(Math.min(...panel.linie) >= 12, JSON.stringify(panel));
    }
    assert.equal(miary.suwaki, true, id);
    assert.equal(miary.stan.wartosci.suwaklambda, 300);
    assert.equal(miary.stan.osadzona, true);
    // The picture's menu stays, and the embedded page writes osadz back.
    const r = await (await ramkaStrony.$('#rys1')).boundingBox();
    await p.mouse.click(r.x + 100, r.y + 100, { button: 'right' });
    assert.equal(await ramkaStrony.$eval('#PopupMenu1', (m) => m.hidden), false, id);
    await p.keyboard.press('Escape');
    await ramkaStrony.$eval('#suwakamp', (el) => { el.value = 120; el.dispatchEvent(new Event('input')); });
    await ramkaStrony.waitForFunction(() => location.hash.includes('amp=120'), { polling: 50 });
    assert.ok((await ramkaStrony.evaluate(() => location.hash)).endsWith('&osadz'));
  }
  await p.close();
});

// With a probe's graph below it the embedded picture is smaller still, drawn
// coarser than the values' smallest characters: their lines stand apart all
// the same, one line of ink for each of the core's lines, in both frames.
test('embedded with a probe, the values\' lines stand apart in an 800 × 600 and a 560 × 480 frame', async () => {
  const p = await przegladarka.newPage();
  await p.setViewport({ width: 900, height: 1200 });
  const widok = '#wartosci&osadz&pauza&sonda=0&jednostki=radio';
  await p.setContent(`<!doctype html><meta charset="utf-8"><title>Lekcja</title><body style="margin:0">
    <iframe id="duza" src="${adres}${widok}" width="800" height="600"></iframe>
    <iframe id="mala" src="${adres}${widok}" width="560" height="480"></iframe>`);
  for (const id of ['duza', 'mala']) {
    const ramkaStrony = await ramkaGotowa(p, id);
    const { wiersze } = await ramkaStrony.evaluate(() => window.orvensa.stan());
    // Lines of text, not a stroke of the picture's crossing the quarter.
    const linie = (await liniePanelu(ramkaStrony)).linie.filter((h) => h >= 3);
    assert.equal(linie.length, wiersze.length, `${id}: ${linie}`);
    assert.ok(Math.min(...linie) >= 10, `${id}: ${linie}`);
  }
  await p.close();
});

test('embedded, a mistyped link keeps the frame and the language, its notice in sight', async () => {
  const kontekst = await przegladarka.createBrowserContext();
  const p = await kontekst.newPage();
  p.on('pageerror', (b) => bledy.push(`pageerror: ${b.message}`));
  await p.setViewport({ width: 900, height: 700 });
  await p.setContent(`<!doctype html><meta charset="utf-8"><title>Lekcja</title><body style="margin:0">
    <iframe id="mala" src="${adres}#lambda=999&wartosci&osadz&jezyk=en" width="560" height="480"></iframe>`);
  const ramkaStrony = await ramkaGotowa(p, 'mala');
  const m = await ramkaStrony.evaluate(() => {
    const d = document.documentElement;
    const u = document.getElementById('uwaga');
    const r = u.getBoundingClientRect();
    return {
      przewijanie: [d.scrollWidth > d.clientWidth, d.scrollHeight > d.clientHeight, scrollY],
      osadzona: window.orvensa.stan().osadzona,
      lambda: window.orvensa.stan().wartosci.suwaklambda,
      jezyk: d.lang,
      uwaga: u.hidden ? '' : u.textContent,
      wWidoku: r.top >= 0 && r.bottom <= innerHeight && r.height > 0,
    };
  });
  assert.deepEqual(m.przewijanie, [false, false, 0]);
  assert.equal(m.osadzona, true);
  assert.equal(m.lambda, 200, 'the wave\'s settings refused whole');
  assert.equal(m.jezyk, 'en');
  assert.ok(m.uwaga.includes('must be a whole number from 200 to 450'), m.uwaga);
  assert.equal(m.wWidoku, true);
  // Nor does the notice lie over the picture or a control, the focused one
  // least: each is in the frame, and its top corners and its middle are its own.
  const zakryte = await ramkaStrony.evaluate(() => {
    document.getElementById('dotykStartPauza').focus();
    return [...document.querySelectorAll('#rys1, .dotyk button, .suwaki input')].filter((el) => {
      const r = el.getBoundingClientRect();
      const punkty = [[r.left + 1, r.top + 1], [r.right - 1, r.top + 1], [r.left + r.width / 2, r.top + r.height / 2]];
      return r.top < 0 || r.bottom > innerHeight || punkty.some(([x, y]) => !el.contains(document.elementFromPoint(x, y)));
    }).map((el) => el.id || el.dataset.polecenie);
  });
  assert.deepEqual(zakryte, [], 'under the notice or out of the frame');
  // Where the clipboard is refused, the link is there to copy by hand.
  await ramkaStrony.evaluate(() => {
    if (navigator.clipboard) navigator.clipboard.writeText = () => Promise.reject(new Error('refused'));
  });
  const r = await (await ramkaStrony.$('#rys1')).boundingBox();
  await p.mouse.click(r.x + 100, r.y + 100, { button: 'right' });
  await ramkaStrony.click('#Kopiujodnosnik1');
  await ramkaStrony.waitForFunction(() => document.getElementById('odnosnik').open);
  const pole = await ramkaStrony.evaluate(() => {
    const el = document.getElementById('trescOdnosnika');
    return [el.value === location.href, el.selectionStart, el.selectionEnd === el.value.length, document.activeElement === el];
  });
  assert.deepEqual(pole, [true, 0, true, true]);
  await kontekst.close();
});

test('on a touch screen a row of buttons runs the wave, and the menu hides the keys', async () => {
  const p = await strona({ szerokosc: 390, wysokosc: 844, skala: 3, dotyk: true });
  const przyciski = await p.$$eval('.dotyk button', (bb) => bb.map((b) => {
    const r = b.getBoundingClientRect();
    return { id: b.id, nazwa: b.getAttribute('aria-label'), w: r.width, h: r.height, widoczny: r.width > 0 };
  }));
  assert.equal(przyciski.length, 5);
  for (const b of przyciski) {
    assert.ok(b.widoczny && b.w >= 44 && b.h >= 44, JSON.stringify(b));
    assert.ok(b.nazwa, b.id);
  }
  const rys = await (await p.$('#rys1')).boundingBox();
  const rzad = await (await p.$('.dotyk')).boundingBox();
  assert.ok(rzad.y >= rys.y + rys.height - 1, 'under the picture');

  await p.tap('#dotykStartPauza');
  let s = await stan(p);
  assert.equal(s.biegnie, false);
  assert.equal(await p.$eval('#dotykStartPauza', (b) => b.getAttribute('aria-label')), 'Start');
  await p.tap('#dotykNaprzod');
  await p.tap('#dotykNaprzod');
  await p.tap('#dotykWstecz');
  assert.equal((await stan(p)).takty, s.takty + 1);
  await p.tap('#dotykMenu');
  assert.equal(await p.$eval('#PopupMenu1', (m) => m.hidden), false);
  const klawisze = await p.$$eval('#PopupMenu1 kbd', (kk) => kk.filter((k) => k.getBoundingClientRect().width > 0).length);
  assert.equal(klawisze, 0, 'no key names on a touch screen');

  // "Skróty klawiszowe" lists the page's keys and, here, the gestures.
  await kliknij(p, 'Skroty1');
  const lista = await p.$eval('#listaSkrotow', (t) => t.textContent);
  for (const tekst of ['Spacja', 'kopiuj odnośnik', 'Długie dotknięcie obrazu', 'wartości na obrazie']) {
    assert.ok(lista.includes(tekst), tekst);
  }
  assert.ok(!lista.includes('Ctrl+Q'), 'the desktop\'s own keys are not the page\'s');
  await p.close();
});

// axe-core over every state a person meets, with the rules of WCAG 2.2 AA;
// and the Content-Security-Policy never refuses anything on the way.
test('axe finds nothing in any state, and the page runs under its security policy', async () => {
  const axe = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
  const zbadaj = async (p, stanStrony) => {
    await p.evaluate(axe);
    const wynik = await p.evaluate(() => window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
    }));
    const naruszenia = wynik.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    assert.deepEqual(naruszenia, [], stanStrony);
  };
  const przypadki = [
    ['load', {}, async () => {}],
    ['Pomoc open', {}, (p) => kliknij(p, 'Pomoc1')],
    ['Opis programu', {}, (p) => p.keyboard.press('F1')],
    ['Opis programu on the kinds of wave', { fragment: '#polaryzacja=kolowa-prawa&pauza' }, (p) => p.keyboard.press('F1')],
    ['O programie', {}, async (p) => { await kliknij(p, 'Pomoc1'); await kliknij(p, 'Oprogramie2'); }],
    ['Skróty klawiszowe', {}, async (p) => { await p.click('#rys1', { button: 'right' }); await kliknij(p, 'Skroty1'); }],
    ['the picture\'s menu', {}, (p) => p.click('#rys1', { button: 'right' })],
    ['a faulty link', { fragment: '#katz=1' }, async () => {}],
    ['360 px', { szerokosc: 360, wysokosc: 740 }, async () => {}],
    ['a coarse pointer', { szerokosc: 390, wysokosc: 844, skala: 3, dotyk: true }, (p) => p.tap('#dotykMenu')],
    ['a phone on its side', { szerokosc: 740, wysokosc: 360, dotyk: true }, async () => {}],
  ];
  for (const [nazwa, opcje, przygotuj] of przypadki) {
    const p = await strona(opcje);
    await p.evaluate(() => {
      window.odmowy = [];
      document.addEventListener('securitypolicyviolation', (e) => window.odmowy.push(e.violatedDirective));
    });
    await przygotuj(p);
    await zbadaj(p, nazwa);
    assert.deepEqual(await p.evaluate(() => window.odmowy), [], nazwa);
    await p.close();
  }
});

// The site's module holds the product's calls only: those only benchmarks and
// tests make are linked into its variant, which has all the site's beside them.
test('the site\'s module holds the product\'s calls, its variant the tests\' too', () => {
  const wywolania = (plik) => WebAssembly.Module.exports(new WebAssembly.Module(readFileSync(plik)))
    .map((e) => e.name).filter((n) => n.startsWith('orvensa_'));
  const naStronie = wywolania(join(SITE, readdirSync(SITE).find((n) => /^orvensa\.[0-9a-f]+\.wasm$/.test(n))));
  const wProbach = wywolania(join(PROBY, 'orvensa.wasm'));
  const tylkoDlaProb = [...readFileSync(new URL('../../web/pomiary.cpp', import.meta.url), 'utf8')
    .matchAll(/EMSCRIPTEN_KEEPALIVE [^(]*\b(orvensa_\w+)\(/g)].map((w) => w[1]);
  assert.ok(tylkoDlaProb.includes('orvensa_na_osi'), tylkoDlaProb.join(' '));
  assert.deepEqual(naStronie.filter((n) => tylkoDlaProb.includes(n)), [], 'the tests\' calls in the site\'s module');
  assert.deepEqual([...naStronie, ...tylkoDlaProb].sort(), [...wProbach].sort());
});

// Every module the page loads is preloaded with the page, none more: the
// list stays in step with the modules, which load at once, not one import
// after another.
test('the page preloads each of its modules and nothing else', async () => {
  const p = await strona();
  const { wczytane, zapowiedziane } = await p.evaluate(() => {
    const nazwa = (adres) => new URL(adres, location.href).pathname.slice(1);
    const zwykle = new Set([...document.querySelectorAll('script[src]:not([type=module])')].map((s) => nazwa(s.src)));
    return {
      wczytane: performance.getEntriesByType('resource').map((w) => nazwa(w.name))
        .filter((n) => n.endsWith('.js') && !zwykle.has(n)).sort(),
      zapowiedziane: [...document.querySelectorAll('link[rel=modulepreload]')].map((l) => nazwa(l.href)).sort(),
    };
  });
  assert.deepEqual(wczytane, zapowiedziane);
  await p.close();
});

test('the page is valid HTML', async () => {
  const { HtmlValidate, FileSystemConfigLoader } = require('html-validate');
  const walidator = new HtmlValidate(new FileSystemConfigLoader({ extends: ['html-validate:standard'] }));
  const raport = await walidator.validateFile(join(SITE, 'index.html'));
  const bledyHtml = raport.results.flatMap((r) => r.messages.map((m) => `${m.line}:${m.column} ${m.ruleId} ${m.message}`));
  assert.deepEqual(bledyHtml, []);
});

// Each layout shows the picture and the menu whole with nothing to scroll on
// load, the picture drawn as sharp as it is shown, and targets a finger hits.
// A phone opens at the top, the menu bar and the whole picture in sight,
// even where a probe's graph puts the focused slider below them.
test('on a phone a link with a probe opens scrolled to the top, the slider focused', async () => {
  const p = await strona({ szerokosc: 360, wysokosc: 740, dotyk: true, fragment: '#sonda=100' });
  const m = await p.evaluate(() => ({
    przewiniecie: scrollY,
    obraz: document.getElementById('rys1').getBoundingClientRect().top,
    fokus: document.activeElement.id,
  }));
  assert.deepEqual([m.przewiniecie, m.fokus], [0, 'suwakz']);
  assert.ok(m.obraz >= 0, `the picture's top at ${m.obraz}`);
  await p.close();
});

test('phones both ways, a tablet and a board: the picture whole, sharp, and big enough to touch', async () => {
  const przypadki = [
    ['phone portrait', { szerokosc: 390, wysokosc: 844, skala: 3, dotyk: true }],
    ['phone landscape', { szerokosc: 740, wysokosc: 360, skala: 3, dotyk: true }],
    ['tablet', { szerokosc: 1024, wysokosc: 768, skala: 2, dotyk: true }],
    ['board', { szerokosc: 1920, wysokosc: 1080, skala: 1, dotyk: true }],
  ];
  for (const [nazwa, opcje] of przypadki) {
    const p = await strona(opcje);
    await p.waitForFunction(() => {
      const c = document.getElementById('rys1');
      return Math.abs(c.width - c.getBoundingClientRect().width * devicePixelRatio) < 1.5;
    });
    const m = await p.evaluate(() => {
      const d = document.documentElement;
      const r = (s) => document.querySelector(s).getBoundingClientRect();
      const cele = [...document.querySelectorAll('[role=menubar] button, .dotyk button, input[type=range]')]
        .map((e) => e.getBoundingClientRect()).filter((b) => b.width > 0);
      const tekst = [...document.querySelectorAll('label, legend, [role=menubar] button')]
        .map((e) => parseFloat(getComputedStyle(e).fontSize));
      return {
        przewijanie: d.scrollHeight > innerHeight || d.scrollWidth > innerWidth,
        obraz: [r('#rys1').top >= 0, r('#rys1').bottom <= innerHeight, r('#rys1').right <= innerWidth],
        pasek: r('[role=menubar]').bottom <= innerHeight,
        szerokosc: r('#rys1').width,
        najmniejszyCel: Math.min(...cele.map((b) => Math.min(b.width, b.height))),
        najmniejszyTekst: Math.min(...tekst),
      };
    });
    assert.equal(m.przewijanie, false, nazwa);
    assert.deepEqual(m.obraz, [true, true, true], nazwa);
    assert.equal(m.pasek, true, nazwa);
    assert.ok(m.najmniejszyCel >= 44, `${nazwa}: a target of ${m.najmniejszyCel} px`);
    assert.ok(m.najmniejszyTekst >= 16, `${nazwa}: text of ${m.najmniejszyTekst} px`);
    if (nazwa === 'tablet' || nazwa === 'board') assert.ok(m.szerokosc > 600, `${nazwa}: ${m.szerokosc}`);
    await p.close();
  }
});

// Version B deployed as the build would write it: another page and style, the
// style under its new content's name, the page and the worker's list naming
// it, and the worker's version with them.
function wdroz(witryna, litera = 'B') {
  const zamien = (plik, z, na) => {
    const sciezka = join(witryna, plik);
    writeFileSync(sciezka, readFileSync(sciezka, 'utf8').replace(z, na));
  };
  const [styl] = readFileSync(join(witryna, 'index.html'), 'utf8').match(/styl\.[0-9a-f]{10}\.css/);
  const stylB = `styl.${`${litera.toLowerCase()}0`.repeat(5)}.css`;
  writeFileSync(join(witryna, stylB), `${readFileSync(join(witryna, styl), 'utf8')}\n/* ${litera} */\n`);
  zamien('index.html', /<title>Orvensa[^<]*<\/title>/, `<title>Orvensa ${litera}</title>`);
  zamien('index.html', styl, stylB);
  zamien('sw.js', /const WERSJA = '[^']*'/, `const WERSJA = 'orvensa-${litera}'`);
  zamien('sw.js', styl, stylB);
}

// A site served as common static hosts do: ten minutes of max-age on
// everything but the service worker's script.
function hostowana(witryna) {
  return createServer((zadanie, odpowiedz) => {
    const sciezka = decodeURIComponent(new URL(zadanie.url, 'http://x').pathname);
    const plik = join(witryna, sciezka === '/' ? 'index.html' : sciezka);
    if (!plik.startsWith(witryna) || !existsSync(plik)) {
      odpowiedz.writeHead(404).end();
      return;
    }
    odpowiedz.writeHead(200, {
      'Content-Type': typy[extname(plik)] || 'application/octet-stream',
      'Cache-Control': sciezka === '/sw.js' ? 'no-cache' : 'max-age=600',
    });
    odpowiedz.end(readFileSync(plik));
  });
}

// Where no worker runs (a private window, a browser that refuses them), a
// reload after a deploy gives the new page with its own files, never the old
// ones the HTTP cache still holds.
test('with the worker bypassed, a reload after a deploy never mixes two versions', async () => {
  const wersje = mkdtempSync(join(tmpdir(), 'orvensa-wersje-'));
  const witryna = join(wersje, 'site');
  execFileSync('cp', ['-r', SITE, witryna]);
  const hosting = hostowana(witryna);
  await new Promise((r) => hosting.listen(0, '127.0.0.1', r));
  const kontekst = await przegladarka.createBrowserContext();
  try {
    const p = await kontekst.newPage();
    await p.setBypassServiceWorker(true);
    await p.goto(`http://127.0.0.1:${hosting.address().port}/`);
    await p.waitForFunction(() => document.documentElement.dataset.gotowe === '1');
    const wersja = () => p.evaluate(() => [document.title,
      [...document.styleSheets].some((a) => a.href?.includes('b0b0b0b0b0'))]);
    assert.deepEqual(await wersja(), ['Orvensa', false]);
    wdroz(witryna);
    await p.reload();
    await p.waitForFunction(() => document.documentElement.dataset.gotowe === '1');
    assert.deepEqual(await wersja(), ['Orvensa B', true], 'the new page with the new style');
  } finally {
    await kontekst.close();
    hosting.close();
    rmSync(wersje, { recursive: true, force: true });
  }
});

// Served as common static hosts do, with ten minutes of max-age on everything
// but the service worker's script: a new version deployed reaches a returning
// visitor whole, announced on the visit that finds it and taken when asked.
test('a new version reaches a returning visitor whole, never mixed with the old', async () => {
  const wersje = mkdtempSync(join(tmpdir(), 'orvensa-wersje-'));
  const witryna = join(wersje, 'site');
  execFileSync('cp', ['-r', SITE, witryna]);
  const hosting = hostowana(witryna);
  await new Promise((r) => hosting.listen(0, '127.0.0.1', r));
  const pod = `http://127.0.0.1:${hosting.address().port}/`;
  const kontekst = await przegladarka.createBrowserContext();
  const odwiedz = async () => {
    const p = await kontekst.newPage();
    await p.goto(pod);
    await p.waitForFunction(() => document.documentElement.dataset.gotowe === '1');
    return p;
  };
  // The page's title and the version its stylesheet says it is of last.
  const wersja = (p) => p.evaluate(async () => [document.title,
    (await (await fetch(document.querySelector('link[rel=stylesheet]').href)).text()).match(/\/\* (\w) \*\/\s*$/)?.[1] ?? '']);
  try {
    let p = await odwiedz();
    await p.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await p.close();
    p = await odwiedz();
    assert.deepEqual(await wersja(p), ['Orvensa', '']);
    await p.close();

    wdroz(witryna);

    p = await odwiedz();
    assert.deepEqual(await wersja(p), ['Orvensa', ''], 'the open page stays whole on the old version');
    const ogloszona = () => p.waitForFunction(() => !document.getElementById('uwaga').hidden
      && document.getElementById('trescUwagi').textContent === 'Dostępna nowa wersja — odśwież');
    await ogloszona();
    await Promise.all([p.waitForNavigation(), p.click('#odswiez')]);
    await p.waitForFunction(() => document.documentElement.dataset.gotowe === '1');
    assert.deepEqual(await wersja(p), ['Orvensa B', 'B'], 'asked for, the new version whole');
    await p.close();
    p = await odwiedz();
    assert.deepEqual(await wersja(p), ['Orvensa B', 'B'], 'and on the next visit');
    await p.close();

    // What the notice says works too: reloaded, the page is the new version.
    wdroz(witryna, 'C');
    p = await odwiedz();
    assert.deepEqual(await wersja(p), ['Orvensa B', 'B'], 'the open page stays on its version');
    await ogloszona();
    // Each time the page is asked for anew, whether the new worker was in
    // charge by then: asked while the browser swaps the workers, the page
    // may go to the old one as it stops, and never come.
    await p.evaluateOnNewDocument(() => {
      let przejeta = false;
      navigator.serviceWorker.addEventListener('controllerchange', () => { przejeta = true; });
      navigation.addEventListener('navigate', (e) => {
        if (e.destination.sameDocument) return;
        sessionStorage.setItem('pytania', JSON.stringify([...JSON.parse(sessionStorage.getItem('pytania') ?? '[]'), przejeta]));
      });
    });
    await p.reload();
    await p.waitForFunction(() => document.documentElement.dataset.gotowe === '1');
    assert.deepEqual(await wersja(p), ['Orvensa C', 'C'], 'reloaded, the new version whole');
    assert.deepEqual(await p.evaluate(() => JSON.parse(sessionStorage.getItem('pytania'))), [true],
      'asked for again once, with the new worker in charge');
    await p.close();
  } finally {
    await kontekst.close();
    hosting.close();
    rmSync(wersje, { recursive: true, force: true });
  }
});

// Where the module can't be had, the page says so in the picture's place and
// its controls say they can't be used.
test('without its WebAssembly the page says why in Polish, its controls disabled', async () => {
  const kontekst = await przegladarka.createBrowserContext();
  const p = await kontekst.newPage();
  await p.setRequestInterception(true);
  p.on('request', (z) => (z.url().endsWith('.wasm') ? z.abort() : z.continue()));
  await p.goto(adres);
  await p.waitForFunction(() => document.documentElement.dataset.gotowe === 'blad');
  const m = await p.evaluate(() => ({
    tekst: document.getElementById('bladModulu').hidden ? '' : document.getElementById('bladModulu').textContent,
    suwaki: [...document.querySelectorAll('input[type=range]')].every((s) => s.disabled),
    menu: [...document.querySelectorAll('#PopupMenu1 button, [role=menubar] button')].every((b) => b.disabled),
  }));
  assert.match(m.tekst, /^Animacja nie może działać: nie udało się wczytać modułu programu\./);
  assert.deepEqual([m.suwaki, m.menu], [true, true]);
  await kontekst.close();
});

// The page in three languages from the same translations as the program:
// a link's jezyk, the menu's choice kept for the next visit, Polish whatever
// the browser's own language.
test('the page speaks Polish, English and Ukrainian, Polish first', async () => {
  const kontekst = await przegladarka.createBrowserContext();
  const otworz = async (fragment = '', jezykPrzegladarki = null) => {
    const p = await kontekst.newPage();
    p.on('pageerror', (b) => bledy.push(`pageerror: ${b.message}`));
    if (jezykPrzegladarki) {
      await p.evaluateOnNewDocument((j) => {
        Object.defineProperty(navigator, 'language', { get: () => j });
        Object.defineProperty(navigator, 'languages', { get: () => [j] });
      }, jezykPrzegladarki);
    }
    await p.goto(adres + fragment);
    await p.waitForFunction(() => document.documentElement.dataset.gotowe === '1');
    return p;
  };
  const teksty = (p) => p.evaluate(() => ({
    lang: document.documentElement.lang,
    start: document.getElementById('Start1').textContent,
    pomoc: document.getElementById('Pomoc1').textContent,
    lambda: document.querySelector('label[for=suwaklambda]').textContent,
    odnosnik: document.getElementById('Kopiujodnosnik1').firstChild.nodeValue,
    opis: document.getElementById('opisObrazu').textContent,
    skrot: document.querySelector('#listaSkrotow td:last-child').textContent,
  }));
  try {
    for (const jezyk of ['en-US', 'uk-UA']) {
      const p = await otworz('', jezyk);
      const s = await teksty(p);
      assert.deepEqual([s.lang, s.start, s.pomoc, s.lambda], ['pl', 'Start', 'Pomoc', 'Długość fali λ'], jezyk);
      await p.close();
    }

    let p = await otworz('#lambda=300&jezyk=uk');
    let s = await teksty(p);
    assert.deepEqual([s.lang, s.start, s.pomoc, s.lambda, s.odnosnik, s.skrot],
      ['uk', 'Старт', 'Довідка', 'Довжина хвилі λ', 'Копіювати посилання', 'копіювати рисунок']);
    assert.match(s.opis, /^Довжина хвилі 300, амплітуда 100, перспектива 45°/);
    await p.keyboard.press('F1');
    assert.match(await p.$eval('#form3', (d) => d.textContent), /Вектори електричного поля/);
    await p.keyboard.press('Escape');
    // The picture is the same in every language.
    await kliknij(p, 'Pauza1');
    assert.equal(await rozne(p, { lambda: 300, takty: (await stan(p)).takty }), 0);
    await p.close();

    // Kept for the next visit; the menu changes it at once, the link with it.
    p = await otworz();
    assert.equal((await teksty(p)).lang, 'uk');
    await p.click('#rys1', { button: 'right' });
    await kliknij(p, 'Jezykangielski1');
    s = await teksty(p);
    assert.deepEqual([s.lang, s.start, s.pomoc, s.lambda], ['en', 'Start', 'Help', 'Wavelength λ']);
    assert.match(s.opis, /^Wavelength 200, amplitude 100/);
    assert.equal(await p.$eval('#Jezykangielski1', (b) => b.getAttribute('aria-checked')), 'true');
    await p.waitForFunction(() => location.hash.endsWith('&jezyk=en'));
    await p.click('#rys1', { button: 'right' });
    await kliknij(p, 'Jezykpolski1');
    assert.equal((await teksty(p)).pomoc, 'Pomoc');
    await p.close();
  } finally {
    await kontekst.close();
  }
});

// Without a mouse: N and Shift+N choose the next and the previous element
// along the axis, D and A move the one chosen 5 units, 1 with Shift, in the
// page and on the whole screen, each said as the other keys are.
test('keys choose an element of the bench and move it along the axis, and say what they did', async () => {
  const p = await strona({ fragment: '#pauza&tor=polaryzator:0:0,szklo:-100:-50:150' });
  try {
    await p.focus('#rys1');
    const nacisnij = async (klawisz, shift = false) => {
      if (shift) await p.keyboard.down('Shift');
      await p.keyboard.press(klawisz);
      if (shift) await p.keyboard.up('Shift');
      const s = await stan(p);
      return [s.wartosci.WybranyElement1, s.wartosci.PolozenieElementu1, await p.$eval('#stan', (el) => el.textContent)];
    };
    assert.equal((await stan(p)).wartosci.WybranyElement1, 1, 'the view\'s last');
    assert.deepEqual(await nacisnij('n'), [0, 0, 'Wybrany element: Polaryzator w y = 0 j.: 0°']);
    assert.deepEqual(await nacisnij('d'), [0, 5, 'Polaryzator w y = 5 j.: 0°']);
    assert.deepEqual(await nacisnij('A', true), [0, 4, 'Polaryzator w y = 4 j.: 0°']);
    assert.deepEqual(await nacisnij('n'), [1, -100, 'Wybrany element: Szkło w y = -100 j.: n = 1,50'], 'round to the first');
    assert.match((await stan(p)).opis, / Wybrany element: Szkło od y = -100 j\. do y = -50 j\.: n = 1,50\./);

    await p.keyboard.press('F11');
    // The entry follows the change, told after it is made, and says so in the
    // status region before the keys do.
    await p.waitForFunction(() => document.fullscreenElement === document.querySelector('.obraz')
      && document.getElementById('Pelnyekran1').getAttribute('aria-checked') === 'true');
    const podpis = () => p.$eval('#podpis', (e) => e.hidden ? '' : e.textContent);
    assert.deepEqual(await nacisnij('N', true), [0, 4, 'Wybrany element: Polaryzator w y = 4 j.: 0°']);
    assert.equal(await podpis(), 'Wybrany element: Polaryzator w y = 4 j.: 0°');
    assert.deepEqual(await nacisnij('a'), [0, -1, 'Polaryzator w y = -1 j.: 0°']);
    assert.equal(await podpis(), 'Polaryzator w y = -1 j.: 0°');
    assert.deepEqual(await nacisnij('D', true), [0, 0, 'Polaryzator w y = 0 j.: 0°']);
    assert.equal((await stan(p)).widok.includes('tor=polaryzator:0:0,szklo:-100:-50:150'), true, 'as it was, nothing turned');
    await p.keyboard.press('F11');
    await p.waitForFunction(() => document.fullscreenElement === null);
  } finally {
    await p.close();
  }
});

// What a key does is said in the status region, in the language shown.
test('keys that change the wave say what they did to a screen reader', async () => {
  const kontekst = await przegladarka.createBrowserContext();
  const p = await strona({ fragment: '#takt=13&pauza', kontekst });
  await p.focus('#rys1');
  const powiedziane = async (klawisz) => {
    await p.keyboard.press(klawisz);
    return p.$eval('#stan', (el) => [el.textContent, el.getAttribute('aria-live')]);
  };
  for (const [klawisz, tekst] of [['.', 'Klatka 14'], [',', 'Klatka 13'], ['w', 'Wartości: pokazane'],
    ['w', 'Wartości: ukryte'], ['0', 'Od początku'], [' ', 'Start'], [' ', 'Pauza']]) {
    assert.deepEqual(await powiedziane(klawisz), [tekst, 'polite'], klawisz);
  }
  await p.close();
  const en = await strona({ fragment: '#takt=13&pauza&jezyk=en', kontekst });
  await en.focus('#rys1');
  await en.keyboard.press('.');
  assert.equal(await en.$eval('#stan', (el) => el.textContent), 'Frame 14');
  // Its downloads named in English, ASCII only.
  await en.evaluate(() => {
    window.pobrania = [];
    HTMLAnchorElement.prototype.click = function () { window.pobrania.push(this.download); };
  });
  await en.click('#rys1', { button: 'right' });
  await kliknij(en, 'Zapiszdane1');
  assert.deepEqual(await en.evaluate(() => window.pobrania), ['wave-lambda200-tick14.csv']);
  await kontekst.close();
});

// Every command with a key, as the core's table gives them: the core's own
// say what they did in the status region, from the caption the core gives;
// the page's own there too, or by the dialog or menu they open, focused.
test('every command with a key says what it did', async () => {
  const kontekst = await przegladarka.createBrowserContext();
  const pierwsza = await strona({ kontekst });
  const wiersze = await pierwsza.evaluate(() => window.orvensa.polecenia.filter((r) => r.twarz !== 'pulpit' && r.klawisze));
  await pierwsza.close();
  // The table's key names as the browser's.
  const klawisz = (nazwa) => ({ Ctrl: 'Control', Menu: 'ContextMenu' }[nazwa] ?? nazwa);
  const niemi = [];
  for (const r of wiersze) {
    // Where every command is available: paused, past the first frame, a
    // probe out, a polariser in the wave's path.
    const p = await strona({ fragment: '#sonda=0&takt=13&pauza', kontekst });
    await p.evaluate(() => document.getElementById('DodajPolaryzator1').click());
    await p.focus('#rys1');
    const wcisniete = r.klawisze.split('; ')[0].split('+').map(klawisz);
    const ostatni = wcisniete.pop();
    for (const k of wcisniete) await p.keyboard.down(k);
    await p.keyboard.press(ostatni);
    for (const k of wcisniete.reverse()) await p.keyboard.up(k);
    const wynik = await p.waitForFunction((wRdzeniu) => {
      const powiedziane = document.getElementById('stan').textContent;
      if (powiedziane || wRdzeniu) return powiedziane;
      const otwarte = document.querySelector('dialog[open], #PopupMenu1:not([hidden])');
      return otwarte?.contains(document.activeElement) ? otwarte.id : '';
    }, { timeout: 10000 }, r.wRdzeniu).then((w) => w.jsonValue(), () => '');
    if (!wynik) niemi.push(`${r.nazwa} (${r.klawisze})`);
    await p.close();
  }
  assert.ok(wiersze.length > 15, `${wiersze.length} rows with keys`);
  assert.deepEqual(niemi, [], 'keys that say nothing');
  await kontekst.close();
});

test('the touch row is a group of buttons, its Start/Pauza icon following the state', async () => {
  const p = await strona({ szerokosc: 390, wysokosc: 844, skala: 3, dotyk: true });
  assert.equal(await p.$eval('.dotyk', (el) => el.getAttribute('role')), 'group');
  const ikona = () => p.$eval('#dotykStartPauza', (b) => [...b.querySelectorAll('path')]
    .filter((s) => getComputedStyle(s).display !== 'none').map((s) => s.getAttribute('class')));
  assert.deepEqual(await ikona(), ['ikonaPauzy'], 'running: pressing it pauses');
  await p.tap('#dotykStartPauza');
  assert.deepEqual(await ikona(), ['ikonaStartu']);
  await p.close();
});

// Windows High Contrast: the focused entry of the menu shows a ring in the
// system's colour, unavailable entries its gray, and the picture's ring is 2 px.
test('in forced colours the focus and unavailable entries still show', async () => {
  const p = await strona();
  // Puppeteer's own call knows no forced-colors; the protocol's does.
  const cdp = await p.createCDPSession();
  await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
  await p.focus('#rys1');
  await p.keyboard.press('ContextMenu');
  await p.waitForFunction(() => !document.getElementById('PopupMenu1').hidden);
  const m = await p.evaluate(() => {
    const f = document.activeElement;
    const styl = getComputedStyle(f);
    const dostepny = [...document.querySelectorAll('#PopupMenu1 button')].find((b) => b.getAttribute('aria-disabled') === 'false' && b !== f);
    const niedostepny = document.querySelector('#PopupMenu1 button[aria-disabled="true"]');
    return {
      wMenu: f.closest('#PopupMenu1') !== null,
      obwodka: [styl.outlineStyle, parseFloat(styl.outlineWidth)],
      kolory: [getComputedStyle(dostepny).color, getComputedStyle(niedostepny).color],
    };
  });
  assert.equal(m.wMenu, true);
  assert.equal(m.obwodka[0], 'solid');
  assert.ok(m.obwodka[1] >= 2, JSON.stringify(m));
  assert.notEqual(m.kolory[0], m.kolory[1], 'unavailable entries look unavailable');
  await p.keyboard.press('Escape');
  await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'none' }] });
  await p.focus('#rys1');
  assert.ok(await p.$eval('#rys1', (c) => parseFloat(getComputedStyle(c).outlineWidth)) >= 2);
  await p.close();
});

// Opened from a file the modules never run: the markup and the style sheet
// say why on their own.
// Opened from a file no module runs: the page says why, as an alert, in the
// browser's language where it is one of the page's, and no control takes
// the focus or a click.
test('opened from a file, the page says why it cannot start', async () => {
  for (const [jezykPrzegladarki, jezyk, tekst] of [['en-US', 'en', /from a server/], ['uk-UA', 'uk', /із сервера/],
    ['de-DE', 'pl', /z serwera/]]) {
    const p = await przegladarka.newPage();
    await p.evaluateOnNewDocument((j) => {
      Object.defineProperty(navigator, 'languages', { get: () => [j, 'de'] });
    }, jezykPrzegladarki);
    await p.goto(`file://${join(SITE, 'index.html')}`);
    await p.waitForFunction(() => getComputedStyle(document.getElementById('nieRuszyla')).visibility === 'visible',
      { timeout: 60000 });
    const m = await p.$eval('#nieRuszyla', (el) => [el.textContent, el.closest('[lang]').lang]);
    assert.match(m[0], tekst, jezykPrzegladarki);
    assert.equal(m[1], jezyk, jezykPrzegladarki);
    assert.equal(await p.$eval('.suwaki', (el) => getComputedStyle(el).pointerEvents), 'none');
    const alerty = [];
    const zbierz = (w) => { if (w.role === 'alert') alerty.push(w.name || w.children?.map((d) => d.name).join('')); w.children?.forEach(zbierz); };
    zbierz(await p.accessibility.snapshot());
    assert.ok(alerty.some((a) => tekst.test(a)), `announced: ${alerty.join(' | ')}`);
    const osiagniete = new Set();
    for (let i = 0; i < 12; ++i) {
      await p.keyboard.press('Tab');
      osiagniete.add(await p.evaluate(() => document.activeElement?.id || document.activeElement?.tagName));
    }
    assert.deepEqual([...osiagniete].filter((id) => id !== 'BODY'), [], 'reached by Tab');
    await p.close();
  }
  // Served, it never shows.
  const q = await strona();
  assert.equal(await q.$eval('#nieRuszyla', (el) => getComputedStyle(el).display), 'none');
  await q.close();
});

test('the description reads with its spaces around E and B in every language', async () => {
  const kontekst = await przegladarka.createBrowserContext();
  for (const jezyk of ['pl', 'en', 'uk']) {
    const p = await strona({ fragment: `#jezyk=${jezyk}`, kontekst });
    const pola = await p.$$eval('#trescOpisu i.e, #trescOpisu i.b', (ii) => ii.map((i) => [
      i.textContent, (i.previousSibling?.textContent ?? '').slice(-1), (i.nextSibling?.textContent ?? '').slice(0, 1)]));
    assert.deepEqual(pola.map(([pole]) => pole), ['E', 'B'], jezyk);
    for (const [pole, przed, po] of pola) {
      assert.match(przed, /\s/, `${jezyk}: before ${pole}`);
      assert.match(po, /[\s,.]/, `${jezyk}: after ${pole}`);
    }
    await p.close();
  }
  await kontekst.close();
});

// Shown small, the values' panel grows to stay readable, and keeps to its
// corner: the wave's origin and the triad stay in sight.
test('on a phone the values are read without zooming', async () => {
  for (const opcje of [{ szerokosc: 390, wysokosc: 844, skala: 3, dotyk: true }, { szerokosc: 360, wysokosc: 740, skala: 1 }]) {
    const p = await strona({ ...opcje, fragment: '#wartosci&pauza' });
    const panel = await liniePanelu(p);
    assert.equal(panel.linie.length, 6, JSON.stringify(panel));
    assert.ok(Math.min(...panel.linie) >= 12, `${opcje.szerokosc}: ${JSON.stringify(panel)}`);
    assert.equal(panel.zaSrodkiem, false, 'the centre and the triad uncovered');
    await p.close();
  }
});

// Polish is the page's own: opened in it, no pass over the page translates
// anything (it marks every attribute it touches); the first other language does.
test('in Polish no translation pass runs', async () => {
  const kontekst = await przegladarka.createBrowserContext();
  const p = await strona({ kontekst });
  const oznaczone = () => p.evaluate(() => document.querySelectorAll('[data-pl-aria-label]').length);
  assert.equal(await oznaczone(), 0);
  await p.click('#rys1', { button: 'right' });
  await kliknij(p, 'Jezykangielski1');
  assert.ok(await oznaczone() > 0);
  await p.click('#rys1', { button: 'right' });
  await kliknij(p, 'Jezykpolski1');
  assert.equal(await p.$eval('#dotykMenu', (b) => b.getAttribute('aria-label')), 'Menu obrazu');
  await kontekst.close();
});
