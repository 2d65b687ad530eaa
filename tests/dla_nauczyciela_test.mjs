// The teacher's folder as it is built.
//   node dla_nauczyciela_test.mjs liczby DIR          every number of the keys
//       recomputed from its task's view by the physics alone: the band's scale,
//       c = λ f, T = 1/f, the nodes λ/2 apart, a standing wave's envelope …
//   node dla_nauczyciela_test.mjs odnosniki DIR KLATKA every link is a view the
//       frame tool reads, every local file a sheet names exists, and every QR
//       code reads back as its task's link (where zbarimg and rsvg-convert are
//       at hand; else each task has its QR picture)
//   node dla_nauczyciela_test.mjs druk DIR CHROMIUM    every sheet and key, printed
//       by Chromium, is A4 and one or two pages long
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import assert from 'node:assert/strict';
import test from 'node:test';

const [tryb, katalog, klatka] = process.argv.slice(2);

const c = 299792458;
// One unit of the model in metres, per band.
const metrowNaJednostke = { radio: 1e-2, mikrofale: 5e-4, podczerwien: 4e-8, swiatlo: 1.6e-9, rentgen: 1e-12 };
const yLustra = 225;
// E's components along x and z per unit of its amplitude, for each kind.
const skladowe = {
    pionowa: [0, 1], pozioma: [1, 0], skosna: [Math.SQRT1_2, Math.SQRT1_2],
    'kolowa-prawa': [1, 1], 'kolowa-lewa': [1, 1], eliptyczna: [0.5, 1],
};
// Where E_z peaks after Eₓ: right-handed turns from X towards Z.
const spoznienie = { 'kolowa-prawa': '¼ T', 'kolowa-lewa': '¾ T', eliptyczna: '¼ T' };

const przedrostki = { a: 1e-18, f: 1e-15, p: 1e-12, n: 1e-9, 'µ': 1e-6, m: 1e-3, c: 1e-2, '': 1, k: 1e3, M: 1e6, G: 1e9, T: 1e12, P: 1e15, E: 1e18 };
const cyrylica = { 'а': 'a', 'ф': 'f', 'п': 'p', 'н': 'n', 'мк': 'µ', 'м': 'm', 'с': 'c', 'к': 'k', 'М': 'M', 'Г': 'G', 'Т': 'T', 'П': 'P', 'Е': 'E' };
const jednostki = { m: 'm', 'м': 'm', s: 's', 'с': 's', Hz: 'Hz', 'Гц': 'Hz', 'm/s': 'm/s', 'м/с': 'm/s' };
const gorne = '⁰¹²³⁴⁵⁶⁷⁸⁹';

// A key's number: its value in SI units (or in the model's units of field)
// and half a unit of its last digit, as the text gives them.
function odczytaj(tekst) {
    const m = /^(-?\d+)(?:[.,](\d+))?(?:·10([⁻]?[⁰¹²³⁴⁵⁶⁷⁸⁹]+))? (.+)$/.exec(tekst);
    assert.ok(m, `not a number with its unit: "${tekst}"`);
    const ulamek = m[2] ?? '';
    const wykladnik = m[3] ? Number(m[3].replace('⁻', '-').replace(/[⁰-⁹¹²³]/g, (z) => gorne.indexOf(z))) : 0;
    let mnoznik = 1;
    const jednostka = m[4];
    if (!['j.', 'u.', 'од.'].includes(jednostka)) {
        const zn = Object.keys(jednostki).sort((a, b) => b.length - a.length).find((j) => jednostka.endsWith(j));
        assert.ok(zn !== undefined, `unknown unit in "${tekst}"`);
        let przedrostek = jednostka.slice(0, jednostka.length - zn.length);
        przedrostek = cyrylica[przedrostek] ?? przedrostek;
        assert.ok(przedrostek in przedrostki, `unknown prefix in "${tekst}"`);
        mnoznik = przedrostki[przedrostek];
    }
    const skala = mnoznik * 10 ** wykladnik;
    const wartosc = Number(`${m[1]}.${ulamek || '0'}`) * skala;
    return { wartosc, polowa: 0.5 * 10 ** -ulamek.length * skala };
}

function widok(tekst) {
    const w = {};
    for (const czesc of tekst.split('&')) {
        const [k, v] = czesc.split('=');
        w[k] = v ?? true;
    }
    return w;
}

// What the physics says each quantity is at a view, and how far from it the
// key may be beyond its own rounding: a number worked out from another
// rounded one carries that one's error too (at most half of its third digit).
function oczekiwane(w, wielkosc) {
    const skala = metrowNaJednostke[w.jednostki];
    assert.ok(skala, `a view without real units: ${w.jednostki}`);
    const lambdaJ = Number(w.lambda);
    const lambda = lambdaJ * skala;
    const f = c / lambda;
    const E0 = 0.75 * Number(w.amp);
    const B0 = Number(w.amp);
    const y = Number(w.sonda);
    const stojaca = w.fala === 'stojaca';
    // A standing wave's envelope at the probe: E has a node on the mirror.
    const faza = (2 * Math.PI * (yLustra - y)) / lambdaJ;
    const obwiedniaE = stojaca ? Math.abs(Math.sin(faza)) : 1;
    const obwiedniaB = stojaca ? Math.abs(Math.cos(faza)) : 1;
    const [ax, az] = skladowe[w.polaryzacja ?? 'pionowa'];
    const zPola = 0.1;
    const wzgledna = 0.005;
    return {
        lambda: [lambda, 0],
        f: [f, 0],
        T: [1 / f, 0],
        v: [c, 0],
        polowa: [lambda / 2, wzgledna * lambda / 2],
        odstepStrzalek: [lambda / 2, wzgledna * lambda / 2],
        cwierc: [1 / f / 4, wzgledna / f / 4],
        sonda: [y * skala, 0],
        emax: [E0 * obwiedniaE, zPola],
        bmax: [B0 * obwiedniaB, zPola],
        exmax: [E0 * ax * obwiedniaE, zPola],
        ezmax: [E0 * az * obwiedniaE, zPola],
    }[wielkosc];
}

const pliki = () => readdirSync(katalog);
const arkusze = () => pliki().filter((n) => /^lekcja-\d-(pl|en|uk)\.html$/.test(n));
const czytaj = (n) => readFileSync(join(katalog, n), 'utf8');
const odEncji = (t) => t.replace(/&quot;/g, '"').replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&');
const odnosnikiZ = (tekst) => [...tekst.matchAll(/href="([^"]*)"/g)].map((m) => odEncji(m[1]));

if (tryb === 'liczby') {
    test('three lessons in three languages, each with its key', () => {
        assert.equal(arkusze().length, 9);
        for (const a of arkusze()) {
            assert.ok(existsSync(join(katalog, a.replace('.html', '-klucz.html'))), `no key for ${a}`);
        }
    });

    test('every number of every key follows from its view', () => {
        let sprawdzonych = 0;
        for (const a of arkusze()) {
            const widokiArkusza = new Set(odnosnikiZ(czytaj(a)).filter((h) => h.includes('#'))
                .map((h) => h.slice(h.indexOf('#') + 1).replace(/&jezyk=\w+$/, '')));
            const klucz = czytaj(a.replace('.html', '-klucz.html'));
            const liczby = [...klucz.matchAll(/<span class="liczba" data-widok="([^"]*)" data-wielkosc="(\w+)">([^<]*)<\/span>/g)];
            assert.ok(liczby.length > 0, `${a}'s key has no numbers`);
            for (const [, widokHtml, wielkosc, tekstHtml] of liczby) {
                const tekstWidoku = odEncji(widokHtml);
                const tekst = odEncji(tekstHtml);
                assert.ok(widokiArkusza.has(tekstWidoku), `${a}'s key gives a view none of its tasks opens: ${tekstWidoku}`);
                const w = widok(tekstWidoku);
                if (wielkosc === 'opoznienie') {
                    assert.equal(tekst, spoznienie[w.polaryzacja], `${a}: ${wielkosc} at ${tekstWidoku}`);
                } else {
                    const oczek = oczekiwane(w, wielkosc);
                    assert.ok(oczek, `${a}: no physics for ${wielkosc}`);
                    const [dokladnie, zapas] = oczek;
                    const { wartosc, polowa } = odczytaj(tekst);
                    const tolerancja = polowa + zapas + 1e-9 * Math.abs(dokladnie);
                    assert.ok(Math.abs(wartosc - dokladnie) <= tolerancja,
                        `${a}: ${wielkosc} at ${tekstWidoku} is "${tekst}", the physics says ${dokladnie.toPrecision(6)}`);
                }
                sprawdzonych += 1;
            }
        }
        console.log(`${sprawdzonych} numbers checked`);
    });
} else if (tryb === 'odnosniki') {
    const maDekoder = ['zbarimg', 'rsvg-convert'].every((p) => spawnSync('sh', ['-c', `command -v ${p}`]).status === 0);

    test('every link of the sheets, keys and index is a view the frame tool reads, or a file there', () => {
        let widokow = 0;
        for (const n of pliki().filter((p) => p.endsWith('.html'))) {
            const tekst = czytaj(n);
            for (const h of [...odnosnikiZ(tekst), ...[...tekst.matchAll(/src="([^"]*)"/g)].map((m) => m[1])]) {
                if (h.includes('#')) {
                    const w = h.slice(h.indexOf('#') + 1);
                    const r = spawnSync(klatka, ['--wartosci', '--widok', w], { encoding: 'utf8' });
                    assert.equal(r.status, 0, `${n}: the frame tool refuses ${w}: ${r.stderr}`);
                    widokow += 1;
                } else if (!/^https?:/.test(h)) {
                    assert.ok(existsSync(join(katalog, h)), `${n} names ${h}, which isn't there`);
                }
            }
        }
        assert.ok(widokow > 0);
        // Served beside the page, a link opens there the view its address gives.
        for (const n of pliki().filter((p) => p.endsWith('.html'))) {
            for (const [, href, naStronie] of czytaj(n).matchAll(/<a href="([^"]*)" data-widok="([^"]*)"/g)) {
                const h = odEncji(href);
                assert.equal(odEncji(naStronie), h.slice(h.indexOf('#') + 1), `${n}: a link opens another view on the page`);
            }
        }
        console.log(`${widokow} links to views read`);
    });

    test(maDekoder ? 'every task\'s QR code reads as its link' : 'every task has its QR code (no decoder here)', () => {
        const tmp = mkdtempSync(join(tmpdir(), 'qr-'));
        let kodow = 0;
        try {
            for (const a of arkusze()) {
                const zadania = [...czytaj(a).matchAll(/<a href="([^"]*)"[^>]*><img src="(qr\/[^"]+\.svg)"/g)];
                const zadan = (czytaj(a).match(/class="zadanie"/g) ?? []).length;
                assert.equal(zadania.length, zadan, `${a}: not every task has a QR code`);
                for (const [, hrefHtml, kod] of zadania) {
                    const plik = join(katalog, kod);
                    assert.match(readFileSync(plik, 'utf8'), /<svg[\s>]/, `${kod} is not an SVG`);
                    if (maDekoder) {
                        const png = join(tmp, 'kod.png');
                        execFileSync('rsvg-convert', ['-z', '4', '-o', png, plik]);
                        const odczyt = execFileSync('zbarimg', ['-q', '--raw', png], { encoding: 'utf8' }).trim();
                        assert.equal(odczyt, odEncji(hrefHtml), `${kod} reads otherwise than its link`);
                    }
                    kodow += 1;
                }
            }
        } finally {
            rmSync(tmp, { recursive: true, force: true });
        }
        console.log(`${kodow} QR codes ${maDekoder ? 'decoded' : 'found'}`);
    });
} else if (tryb === 'druk') {
    // Chromium's own print to PDF: the page tree's count and the pages' size.
    test('every sheet and key prints on A4 in one or two pages', () => {
        const chromium = klatka;
        const tmp = mkdtempSync(join(tmpdir(), 'druk-'));
        try {
            for (const n of pliki().filter((p) => /^lekcja-.*\.html$/.test(p))) {
                const pdf = join(tmp, 'arkusz.pdf');
                execFileSync(chromium, ['--headless', '--no-sandbox', '--disable-gpu', `--user-data-dir=${join(tmp, 'profil')}`,
                    '--no-pdf-header-footer', `--print-to-pdf=${pdf}`, pathToFileURL(resolve(katalog, n)).href], { stdio: 'ignore' });
                const tekst = readFileSync(pdf, 'latin1');
                const stron = Math.max(...[...tekst.matchAll(/\/Count (\d+)/g)].map((m) => Number(m[1])));
                assert.ok(stron >= 1 && stron <= 2, `${n} prints on ${stron} pages`);
                for (const [, szer, wys] of tekst.matchAll(/\/MediaBox \[0 0 ([\d.]+) ([\d.]+)\]/g)) {
                    // A4 is 210 × 297 mm, 595.3 × 841.9 points.
                    assert.ok(Math.abs(szer - 595.3) < 1 && Math.abs(wys - 841.9) < 1, `${n}'s page is ${szer} × ${wys} pt`);
                }
                console.log(`${n}: ${stron}`);
                rmSync(pdf);
            }
        } finally {
            rmSync(tmp, { recursive: true, force: true });
        }
    });
} else {
    console.error('usage: dla_nauczyciela_test.mjs liczby DIR | odnosniki DIR KLATKA | druk DIR CHROMIUM');
    process.exit(2);
}
