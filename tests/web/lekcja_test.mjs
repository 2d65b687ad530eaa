// What the page gives for a lesson, in headless Chromium. Its video: "Zapisz
// film…" encodes the GIF's loop with the browser's VP9 and webm-muxer, read
// back by Debian's ffmpeg against the frame tool's frames; unavailable, with
// its reason, where the browser can't encode it; and the desktop's and the
// tool's videos as a browser's <video> plays them. And "Dla nauczyciela",
// which opens the teacher's folder served beside the page.
//   SITE=build/tests/web/site KLATKA=build/tools/orvensa-klatka node --test tests/web/lekcja_test.mjs

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import {
  existsSync, mkdtempSync, readFileSync, readdirSync, rmSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pobrane } from './pobrane.mjs';
import { serwujWitryne, uruchomPrzegladarke } from './witryna.mjs';


const SITE = process.env.SITE;
const KLATKA = process.env.KLATKA;

let serwer;
let adres;
let przegladarka;
let katalog;
const bledy = [];

// The site, and at /filmy/ the videos a test made, from 127.0.0.1: a secure
// context, where WebCodecs is.
before(async () => {
  katalog = mkdtempSync(join(tmpdir(), 'orvensa-film-'));
  ({ serwer, adres } = await serwujWitryne(SITE, '/filmy', katalog));
  przegladarka = await uruchomPrzegladarke(katalog, ['--autoplay-policy=no-user-gesture-required']);
});

after(async () => {
  await przegladarka?.close();
  serwer?.close();
  if (katalog) rmSync(katalog, { recursive: true, force: true });
  assert.deepEqual(bledy, [], `console errors or warnings: ${bledy.join(' | ')}`);
});

// przedStarem runs in the page before its scripts do.
async function strona(fragment = '', przedStartem = null) {
  const p = await przegladarka.newPage();
  if (przedStartem) await p.evaluateOnNewDocument(przedStartem);
  p.on('console', (w) => {
    if (w.type() === 'error' || w.type() === 'warn') bledy.push(`${w.type()}: ${w.text()}`);
  });
  p.on('pageerror', (b) => bledy.push(`pageerror: ${b.message}`));
  await p.setViewport({ width: 800, height: 600 });
  await p.goto(adres + fragment);
  await p.waitForFunction(() => document.documentElement.dataset.gotowe === '1');
  return p;
}

// The picture's menu's entry, clicked as a user does.
async function zMenu(p, id) {
  await p.click('#rys1', { button: 'right' });
  await p.click(`#${id}`);
}

// Downloads into a folder of the test's own; a file waited for by its name.
async function pobieranie(p, nazwa) {
  const folder = join(katalog, nazwa);
  return { folder, czekaj: await pobrane(p, folder) };
}

// What ffprobe reads of a video: its stream, and its frames counted by decoding them.
function sonda(plik) {
  const json = JSON.parse(execFileSync('ffprobe', ['-v', 'error', '-count_frames', '-select_streams', 'v',
    '-show_entries', 'stream=codec_name,profile,pix_fmt,width,height,r_frame_rate,avg_frame_rate,nb_read_frames,color_space,color_range:format=format_name',
    '-of', 'json', plik]));
  return { ...json.streams[0], format_name: json.format.format_name, strumieni: json.streams.length };
}

// ffmpeg's PSNR of a video's frames against a GIF's, average and the worst
// frame's: in RGB, and in the luma alone, the GIF's in BT.709 as the video's
// is. And the GIF's own frames through 4:2:0 and back: the most RGB that any
// 4:2:0 video of them can keep.
const DO_YUV = 'scale=out_color_matrix=bt709:out_range=tv,format=yuv420p';
const DO_RGB = 'scale=in_color_matrix=bt709:in_range=tv,format=rgb24';
function zmierz(a, b, filtr) {
  const w = spawnSync('ffmpeg', ['-nostats', '-v', 'info', '-i', a, '-i', b, '-lavfi', filtr, '-f', 'null', '-'], { encoding: 'utf8' });
  assert.equal(w.status, 0, w.stderr);
  const m = w.stderr.match(/PSNR .*average:([0-9.]+|inf) min:([0-9.]+|inf)/);
  assert.ok(m, w.stderr);
  return { srednio: Number(m[1]), najmniej: Number(m[2]) };
}
const psnrRgb = (film, gif) => zmierz(film, gif, `[0:v]${DO_RGB}[a];[1:v]format=rgb24[b];[a][b]psnr`);
const psnrLumy = (film, gif) => zmierz(film, gif, `[0:v]format=yuv420p,extractplanes=y[a];[1:v]${DO_YUV},extractplanes=y[b];[a][b]psnr`);
const psnr420 = (gif) => zmierz(gif, gif, `[0:v]${DO_YUV},${DO_RGB}[a];[1:v]format=rgb24[b];[a][b]psnr`);

// The frame tool's period from a view, as a GIF: its frames are its PNGs exactly.
function okres(widok, skala) {
  const plik = join(katalog, `wzor-${skala}.gif`);
  execFileSync(KLATKA, ['--gif', '--skala', `${skala}`, '--widok', widok, plik]);
  return plik;
}

// The size the progress dialog gave before encoding, in bytes as it rounds them.
function szacunek(opis) {
  const m = opis.match(/około (\d+) (kB|MB)…$/);
  assert.ok(m, opis);
  return { bajtow: Number(m[1]) * (m[2] === 'MB' ? 1e6 : 1e3), zaokraglenie: m[2] === 'MB' ? 5e5 : 500 };
}

test('"Zapisz film…" saves the GIF\'s loop as VP9 in WebM at 25 frames a second, at x1, x2 and x3', async () => {
  const widok = 'takt=17&pauza';
  const p = await strona(`#${widok}&jezyk=pl`);
  const { folder, czekaj } = await pobieranie(p, 'pobrane');
  const nazwa = 'fala-lambda200-takt17.webm';
  for (const skala of [1, 2, 3]) {
    if (skala > 1) await zMenu(p, `Rozmiar${skala}`);
    await zMenu(p, 'Zapiszfilm1');
    const film = await czekaj(nazwa);
    await p.waitForFunction(() => !window.orvensa.stan().zapisuje);
    const opis = await p.$eval('#opisPostepu', (el) => el.textContent);
    assert.match(opis, /^Zapisywanie filmu: 10 s, okresy fali: 1, klatki: 250, wszystkie \(25 na sekundę\), około \d+ (kB|MB)…$/);
    assert.equal(await p.$eval('#tytulPostepu', (el) => el.textContent), 'Zapisz film');
    const s = sonda(film);
    assert.deepEqual(
      [s.strumieni, s.codec_name, s.profile, s.pix_fmt, s.width, s.height, s.r_frame_rate, s.avg_frame_rate, s.nb_read_frames, s.color_space, s.color_range],
      [1, 'vp9', 'Profile 0', 'yuv420p', 560 * skala, 440 * skala, '25/1', '25/1', '250', 'bt709', 'tv'], `x${skala}`);
    assert.ok(s.format_name.split(',').includes('webm'), s.format_name);
    const bajtow = readFileSync(film).length;
    const { bajtow: oszacowane, zaokraglenie } = szacunek(opis);
    assert.ok(Math.abs(oszacowane - bajtow) <= zaokraglenie + 0.15 * bajtow, `x${skala}: ${bajtow} B against ${opis}`);
    if (skala === 1) assert.ok(bajtow < 1e6, `ten seconds at x1 take ${bajtow} B`);
    // Every frame of the loop against the frame tool's: its luma at 40 dB,
    // and its colour as near the pictures as 4:2:0 lets any video come (one
    // pixel wide, a line's colour shares its chroma with its neighbours).
    const gif = okres(widok, skala);
    const luma = psnrLumy(film, gif);
    // The browser's real-time encoder dips at the loop's busiest frames.
    assert.ok(luma.srednio >= 40 && luma.najmniej >= 39, `x${skala}: luma ${JSON.stringify(luma)}`);
    const rgb = psnrRgb(film, gif);
    const granica = psnr420(gif);
    assert.ok(rgb.srednio >= granica.srednio - 1, `x${skala}: RGB ${JSON.stringify(rgb)}, 4:2:0 itself ${JSON.stringify(granica)}`);
    console.log(`x${skala}: ${bajtow} B (said ${opis.match(/około .*/)[0]}), luma ${luma.srednio} dB (worst ${luma.najmniej}), RGB ${rgb.srednio} dB, 4:2:0 itself ${granica.srednio} dB`);
    rmSync(film);
  }
  assert.equal((await p.evaluate(() => window.orvensa.stan())).takty, 17, 'the wave shown untouched');
  assert.deepEqual(readdirSync(folder), []);
  await p.close();
});

// Cancelled at any point, even as the encoder finishes its last frames,
// nothing is downloaded.
test('cancelling the video leaves nothing', async () => {
  const p = await strona('#pauza&jezyk=pl', () => {
    // The encoder's last frames held until the test lets them go.
    const flush = VideoEncoder.prototype.flush;
    window.puscFlush = null;
    VideoEncoder.prototype.flush = function () {
      return new Promise((r) => { window.puscFlush = r; }).then(() => flush.call(this));
    };
  });
  const { folder } = await pobieranie(p, 'anulowane');
  await p.evaluate(() => {
    window.pobrania = [];
    const klik = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      window.pobrania.push(this.download);
      klik.call(this);
    };
  });
  // Twice: while the estimate's frames are encoded, and as the last ones are.
  for (const kiedy of ['szacunek', 'koniec']) {
    await zMenu(p, 'Zapiszfilm1');
    if (kiedy === 'koniec') {
      await p.evaluate(async () => {
        // The estimate's two encodes go through; the whole one waits at its end.
        for (let i = 0; i < 2; ++i) {
          while (!window.puscFlush) await new Promise((r) => setTimeout(r));
          const pusc = window.puscFlush;
          window.puscFlush = null;
          pusc();
        }
      });
      await p.waitForFunction(() => window.puscFlush && document.getElementById('pasekPostepu').value === 250);
    } else {
      await p.waitForFunction(() => window.puscFlush);
    }
    assert.equal(await p.$eval('#postep', (d) => d.open), true);
    await p.click('#anuluj');
    await p.evaluate(async () => {
      while (window.orvensa.stan().zapisuje) {
        const pusc = window.puscFlush;
        window.puscFlush = null;
        pusc?.();
        await new Promise((r) => setTimeout(r));
      }
    });
    assert.deepEqual(await p.evaluate(() => window.pobrania), [], kiedy);
  }
  assert.deepEqual(existsSync(folder) ? readdirSync(folder) : [], []);
  await p.close();
});

// Where the browser has no WebCodecs, or encodes no VP9, the entry stays in
// the menu, unavailable, its tooltip saying why in the page's language.
test('with no WebCodecs or no VP9 encoder "Zapisz film…" is unavailable and says why', async () => {
  const przypadki = [
    [() => { delete window.VideoEncoder; }, /WebCodecs/, /WebCodecs/],
    [() => { VideoEncoder.isConfigSupported = async (c) => ({ supported: false, config: c }); }, /nie koduje VP9/, /does not encode VP9/],
  ];
  for (const [brak, poPolsku, poAngielsku] of przypadki) {
    const p = await strona('#jezyk=pl', brak);
    await p.waitForFunction(() => document.getElementById('Zapiszfilm1').getAttribute('aria-disabled') === 'true');
    assert.match(await p.$eval('#Zapiszfilm1', (b) => b.title), poPolsku);
    // Chosen, it does nothing and leaves the menu open.
    await zMenu(p, 'Zapiszfilm1');
    assert.deepEqual(await p.evaluate(() => [document.getElementById('PopupMenu1').hidden, document.getElementById('postep').open]), [false, false]);
    await p.keyboard.press('Escape');
    await zMenu(p, 'Jezykangielski1');
    assert.match(await p.$eval('#Zapiszfilm1', (b) => b.title), poAngielsku);
    await p.close();
  }
  // Where it can, the entry is there to choose, and says it makes no
  // lossless video, which the desktop's frame tool does.
  const p = await strona('#jezyk=pl');
  await p.waitForFunction(() => document.getElementById('Zapiszfilm1').title !== '');
  assert.equal(await p.$eval('#Zapiszfilm1', (b) => b.getAttribute('aria-disabled')), null);
  assert.match(await p.$eval('#Zapiszfilm1', (b) => b.title), /bez trybu bezstratnego.*--bezstratnie/);
  await p.close();
});

// The muxer is the npm lock's own file, carried in the site under its
// content's name and kept by the service worker for use offline.
test('the site carries the pinned webm-muxer, kept for offline use', () => {
  const lock = JSON.parse(readFileSync(new URL('../../web/package-lock.json', import.meta.url), 'utf8'));
  const pakiet = new URL('../../web/node_modules/webm-muxer/', import.meta.url);
  assert.equal(JSON.parse(readFileSync(new URL('package.json', pakiet), 'utf8')).version, lock.packages['node_modules/webm-muxer'].version);
  const wzor = readFileSync(new URL('build/webm-muxer.mjs', pakiet));
  assert.ok(readFileSync(new URL('../../web/zewnetrzne/webm-muxer.js', import.meta.url)).equals(wzor), 'web/zewnetrzne/webm-muxer.js is the package\'s file');
  const wSite = readdirSync(SITE).filter((n) => /^webm-muxer\.[0-9a-f]+\.js$/.test(n));
  assert.equal(wSite.length, 1, readdirSync(SITE).join(' '));
  assert.ok(readFileSync(join(SITE, wSite[0])).equals(wzor));
  assert.ok(readFileSync(join(SITE, 'sw.js'), 'utf8').includes(`"${wSite[0]}"`), 'the worker keeps it');
  assert.ok(readdirSync(SITE).some((n) => /^webm-muxer\.LICENSE\.[0-9a-f]+\.txt$/.test(n)), 'its licence beside it');
});

// A browser's <video> plays each kind of video made: the page's and the
// desktop's and the tool's default (profile 0, 4:2:0, as near the picture as
// 4:2:0 comes), and their lossless one (profile 1, 4:4:4 RGB, which Safari and
// hardware decoders don't play), every frame decoded, the first as the frame
// tool's picture.
test('a browser\'s <video> plays the page\'s, the tool\'s and the lossless videos through', async () => {
  const widok = 'takt=0';
  const narzedzia = join(katalog, 'narzedzie.webm');
  const bezstratny = join(katalog, 'bezstratny.webm');
  execFileSync(KLATKA, ['--webm', '--widok', widok, narzedzia]);
  execFileSync(KLATKA, ['--webm', '--bezstratnie', '--widok', widok, bezstratny]);
  const png = join(katalog, 'klatka.png');
  execFileSync(KLATKA, ['--widok', widok, png]);
  const p = await strona(`#${widok}&pauza&jezyk=pl`);
  const { czekaj } = await pobieranie(p, 'odtwarzane');
  await zMenu(p, 'Zapiszfilm1');
  const zeStrony = await czekaj('fala-lambda200-takt0.webm');
  await p.waitForFunction(() => !window.orvensa.stan().zapisuje);
  execFileSync('cp', [zeStrony, join(katalog, 'strona.webm')]);
  const typy = await p.evaluate(() => Object.fromEntries(['vp09.00.10.08', 'vp09.01.10.08'].map((k) => [k, document.createElement('video').canPlayType(`video/webm; codecs="${k}"`)])));
  assert.deepEqual(typy, { 'vp09.00.10.08': 'probably', 'vp09.01.10.08': 'probably' });
  // The lossless video's first frame is the picture exactly, as the browser shows it.
  for (const [plik, najmniejDb] of [['strona.webm', 26], ['narzedzie.webm', 26], ['bezstratny.webm', Infinity]]) {
    const wynik = await p.evaluate(async (adresFilmu, adresPng) => {
      const v = document.createElement('video');
      v.muted = true;
      v.src = adresFilmu;
      document.body.append(v);
      await new Promise((r, b) => { v.onloadeddata = r; v.onerror = () => b(new Error(`${adresFilmu}: ${v.error?.message}`)); });
      // The first frame against the tool's picture, as the browser shows it.
      const c = new OffscreenCanvas(v.videoWidth, v.videoHeight);
      const g = c.getContext('2d', { willReadFrequently: true });
      g.drawImage(v, 0, 0);
      const klatka = g.getImageData(0, 0, c.width, c.height).data;
      const img = new Image();
      img.src = adresPng;
      await img.decode();
      g.drawImage(img, 0, 0);
      const wzor = g.getImageData(0, 0, c.width, c.height).data;
      let blad = 0;
      for (let i = 0; i < wzor.length; i += 4) {
        for (let k = 0; k < 3; ++k) blad += (klatka[i + k] - wzor[i + k]) ** 2;
      }
      // Played through, fast: every frame decoded, none missing.
      v.playbackRate = 4;
      await v.play();
      await new Promise((r, b) => { v.onended = r; v.onerror = () => b(new Error(v.error?.message)); });
      const jakosc = v.getVideoPlaybackQuality();
      v.remove();
      return {
        blad: blad / (3 * c.width * c.height), szerokosc: v.videoWidth, wysokosc: v.videoHeight, koniec: v.currentTime, klatek: jakosc.totalVideoFrames,
      };
    }, `${adres}filmy/${plik}`, `${adres}filmy/klatka.png`);
    assert.deepEqual([wynik.szerokosc, wynik.wysokosc], [560, 440], plik);
    assert.ok(wynik.koniec >= 9.9, `${plik}: ended at ${wynik.koniec} s`);
    assert.equal(wynik.klatek, 250, plik);
    const db = 10 * Math.log10((255 * 255) / wynik.blad);
    assert.ok(db >= najmniejDb, `${plik}: the first frame at ${db} dB`);
    console.log(`${plik}: played to ${wynik.koniec} s, ${wynik.klatek} frames, the first at ${db.toFixed(1)} dB`);
  }
  await p.close();
});

// The picture's menu holds "Dla nauczyciela", "Pomoc" its two entries; it
// opens the site's teacher's folder in a page of its own, as the site serves it.
test('"Dla nauczyciela" opens the teacher\'s folder beside the page', async () => {
  const p = await strona('#jezyk=pl');
  assert.deepEqual(await p.$$eval('#menuPomoc [role=menuitem]', (w) => w.map((b) => b.id)), ['Opisprogramu', 'Oprogramie2']);
  const otwarta = przegladarka.waitForTarget((t) => t.opener() === p.target() && t.type() === 'page');
  await zMenu(p, 'Dlanauczyciela1');
  const nowa = await (await otwarta).page();
  await nowa.waitForFunction(() => document.readyState === 'complete');
  assert.equal(nowa.url(), `${adres}dla-nauczyciela/index.html`);
  // The folder's index, listing the lessons it links to.
  const odnosniki = await nowa.$$eval('a[href]', (a) => a.map((x) => x.getAttribute('href')));
  assert.ok(odnosniki.length >= 3, odnosniki.join(' '));
  for (const o of odnosniki.filter((h) => !/^[a-z]+:/.test(h))) assert.ok(existsSync(join(SITE, 'dla-nauczyciela', o.split('#')[0])), o);
  await nowa.close();
  await p.close();
});
