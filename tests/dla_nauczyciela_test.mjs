// The teacher's folder as it is built.
//   node dla_nauczyciela_test.mjs liczby DIR          every number of the keys
//       recomputed from its task's view by the physics alone: the band's scale,
//       c = λ f, T = 1/f, the nodes λ/2 apart, a standing wave's envelope,
//       Malus's law and the wave plates by Jones's calculus, Fresnel's R …
//   node dla_nauczyciela_test.mjs odnosniki DIR KLATKA every link is a view the
//       frame tool reads, every local file a sheet names exists, and every QR
//       code reads back as its task's link (where zbarimg and rsvg-convert are
//       at hand; else each task has its QR picture), and every page is valid
//       HTML to html-validate's standard rules (where the page's npm packages are)
//   node dla_nauczyciela_test.mjs druk DIR CHROMIUM    every sheet and key, printed
//       by Chromium, is A4 and one or two pages long
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { createRequire } from 'node:module';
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
    const bezJednostki = /^(\d+)(?:[.,](\d+))?(°?)$/.exec(tekst);
    if (bezJednostki) {
        const ulamek = bezJednostki[2] ?? '';
        return { wartosc: Number(`${bezJednostki[1]}.${ulamek || '0'}`), polowa: 0.5 * 10 ** -ulamek.length };
    }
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

// Complex amplitudes: a component of E swings as |a| cos(ωt − arg a), so a
// factor e^{iδ} makes it peak δ later.
const zesp = (re, im = 0) => ({ re, im });
const razy = (a, b) => zesp(a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
const plus = (a, b) => zesp(a.re + b.re, a.im + b.im);
const skalar = (a, k) => zesp(a.re * k, a.im * k);
const faza = (fi) => zesp(Math.cos(fi), Math.sin(fi));
const kwadrat = (a) => a.re * a.re + a.im * a.im;
const iloraz = (a, b) => skalar(razy(a, zesp(b.re, -b.im)), 1 / kwadrat(b));

// The incident wave's Jones vector (Eₓ, E_z) per unit of E₀, for each kind:
// angles go from Z towards X, right-handed light has E_z a quarter period late.
const jones = {
    pionowa: [zesp(0), zesp(1)], pozioma: [zesp(1), zesp(0)],
    skosna: [zesp(Math.SQRT1_2), zesp(Math.SQRT1_2)],
    'kolowa-prawa': [zesp(1), faza(Math.PI / 2)], 'kolowa-lewa': [zesp(1), faza(-Math.PI / 2)],
    eliptyczna: [zesp(0.5), faza(Math.PI / 2)],
};

// The bench's elements as the view gives them, along the axis.
function elementyToru(w) {
    if (!w.tor) {
        return [];
    }
    return w.tor.split(',').map((t) => {
        const [rodzaj, ...liczby] = t.split(':');
        const [a, b, c] = liczby.map(Number);
        return rodzaj === 'szklo' ? { rodzaj, y: a, y2: b, n: c / 100 } : { rodzaj, y: a, kat: b };
    }).sort((p, q) => p.y - q.y);
}

// A polariser keeps the component along its axis; a wave plate delays the one
// along its slow axis by a quarter or half of a period (Jones's calculus).
function przez(e, [ax, az]) {
    const t = (e.kat * Math.PI) / 180;
    const wzdluz = plus(skalar(ax, Math.sin(t)), skalar(az, Math.cos(t)));
    let wpoprzek = plus(skalar(ax, Math.cos(t)), skalar(az, -Math.sin(t)));
    if (e.rodzaj === 'polaryzator') {
        wpoprzek = zesp(0);
    } else {
        wpoprzek = razy(wpoprzek, faza(e.rodzaj === 'cwiercfalowa' ? Math.PI / 2 : Math.PI));
    }
    return [plus(skalar(wzdluz, Math.sin(t)), skalar(wpoprzek, Math.cos(t))),
        plus(skalar(wzdluz, Math.cos(t)), skalar(wpoprzek, -Math.sin(t)))];
}

// The reflected share of a bench of glass at normal incidence: Fresnel's
// ((n − 1)/(n + 1))² for a single face, and for one layer between two media
// the sum of the waves its faces reflect, r = (r₁ + r₂e^{2iδ}) / (1 + r₁r₂e^{2iδ})
// with δ = 2πn d/λ, which for a quarter-wave coating is ((n − n_c²)/(n + n_c²))².
function odbicieSzkla(szklo, lambda) {
    const r = (n1, n2) => zesp((n1 - n2) / (n1 + n2));
    const [a, b] = szklo;
    if (szklo.length === 1 && a.y2 === 225) {
        return kwadrat(r(1, a.n));
    }
    const warstwa = (n, d, za) => {
        const e = faza((4 * Math.PI * n * d) / lambda);
        return kwadrat(iloraz(plus(r(1, n), razy(r(n, za), e)), plus(zesp(1), razy(razy(r(1, n), r(n, za)), e))));
    };
    if (szklo.length === 1) {
        return warstwa(a.n, a.y2 - a.y, 1);
    }
    assert.ok(szklo.length === 2 && a.y2 === b.y && b.y2 === 225, 'glass the key\'s physics has no formula for');
    return warstwa(a.n, a.y2 - a.y, b.n);
}

// What a bench does to the wave: the share of the incident flow beyond each
// element along the axis (a mirror's left out, as the program does), R and T,
// and at the probe E's Jones vector (per unit of E₀) and, before a mirror, the
// standing wave's envelopes of E and B (per unit of E₀ and B₀).
function lawa(w, lambdaJ, y) {
    const elementy = elementyToru(w);
    const rodzaje = new Set(elementy.map((e) => e.rodzaj));
    const wejscie = jones[w.polaryzacja ?? 'pionowa'];
    const natezenie = ([ax, az]) => kwadrat(ax) + kwadrat(az);
    if (elementy.length === 0 || [...rodzaje].every((r) => ['polaryzator', 'cwiercfalowa', 'polfalowa'].includes(r))) {
        assert.ok(w.fala !== 'stojaca' || elementy.length === 0, 'a standing wave through polarisers');
        let stan = wejscie;
        let wSondzie = wejscie;
        const udzialy = elementy.map((e) => {
            assert.notEqual(e.y, y, 'a probe on an element');
            stan = przez(e, stan);
            if (e.y < y) {
                wSondzie = stan;
            }
            return natezenie(stan) / natezenie(wejscie);
        });
        const T = elementy.length ? udzialy.at(-1) : 1;
        return { udzialy, R: 0, T, pole: wSondzie, obwiedniaE: 1, obwiedniaB: 1 };
    }
    if (rodzaje.size === 1 && rodzaje.has('szklo')) {
        assert.ok(w.fala !== 'stojaca' && y === undefined, 'a probe or a standing wave with glass');
        const R = odbicieSzkla(elementy, lambdaJ);
        return { udzialy: elementy.map(() => 1 - R), R, T: 1 - R };
    }
    assert.ok(elementy.length === 1 && rodzaje.has('lustro') && w.fala !== 'stojaca', 'a bench the key\'s physics has no formula for');
    // Before the mirror the incident and the reflected wave, E with a node on it.
    const przed = y < elementy[0].y;
    const fazaLustra = (2 * Math.PI * (elementy[0].y - y)) / lambdaJ;
    return {
        udzialy: [], R: 1, T: 0, pole: wejscie,
        obwiedniaE: przed ? 2 * Math.abs(Math.sin(fazaLustra)) : 0,
        obwiedniaB: przed ? 2 * Math.abs(Math.cos(fazaLustra)) : 0,
    };
}

// Where E_z peaks after Eₓ, in quarters of the period.
function spoznienieJones([ax, az]) {
    const roznica = Math.atan2(az.im, az.re) - Math.atan2(ax.im, ax.re);
    const cwierci = Math.round((((roznica / (2 * Math.PI)) % 1) + 1) * 4) % 4;
    return ['0', '¼ T', '½ T', '¾ T'][cwierci];
}

// The plane E swings in, from Z towards X, 0 to 180: E's direction where it
// is largest over a period.
function plaszczyznaJones([ax, az]) {
    let najwiecej = -1;
    let kat = 0;
    for (let i = 0; i < 3600; i += 1) {
        const wt = (2 * Math.PI * i) / 3600;
        const ex = ax.re * Math.cos(wt) + ax.im * Math.sin(wt);
        const ez = az.re * Math.cos(wt) + az.im * Math.sin(wt);
        if (Math.hypot(ex, ez) > najwiecej) {
            najwiecej = Math.hypot(ex, ez);
            kat = (((Math.atan2(ex, ez) * 180) / Math.PI) % 180 + 180) % 180;
        }
    }
    return kat;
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
    const y = w.sonda === undefined ? undefined : Number(w.sonda);
    const stojaca = w.fala === 'stojaca';
    const tor = lawa(w, lambdaJ, y);
    // The standing wave's envelope at the probe, drawn at the slider's
    // amplitude: E has a node on the mirror; else the bench's.
    const fazaLustra = (2 * Math.PI * (yLustra - y)) / lambdaJ;
    const obwiedniaE = stojaca ? Math.abs(Math.sin(fazaLustra)) : tor.obwiedniaE;
    const obwiedniaB = stojaca ? Math.abs(Math.cos(fazaLustra)) : tor.obwiedniaB;
    const [ax, az] = tor.pole ? tor.pole.map((a) => Math.sqrt(kwadrat(a))) : skladowe[w.polaryzacja ?? 'pionowa'];
    const zPola = 0.1;
    const wzgledna = 0.005;
    const zElementu = /^I(\d)$/.exec(wielkosc);
    if (zElementu) {
        const u = tor.udzialy[Number(zElementu[1]) - 1];
        assert.ok(u !== undefined, `no element ${zElementu[1]} on the bench`);
        return [u, 0];
    }
    // Between two probes in a standing wave: in phase between neighbouring
    // nodes, opposite across a node.
    const y2 = Number(w.sonda2);
    const fazaLustra2 = (2 * Math.PI * (yLustra - y2)) / lambdaJ;
    if (wielkosc === 'dfi') {
        assert.ok(stojaca && !w.tor, 'a phase difference the key\'s physics has no formula for');
        return [Math.sin(fazaLustra) * Math.sin(fazaLustra2) > 0 ? 0 : 180, 0.5];
    }
    return {
        dy: [(y2 - y) * skala, 0],
        R: [tor.R, 0],
        przepuszczone: [tor.T, 0],
        plaszczyzna: [tor.pole && plaszczyznaJones(tor.pole), 1],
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
                    const oczek = w.tor ? spoznienieJones(lawa(w, Number(w.lambda), Number(w.sonda)).pole)
                        : spoznienie[w.polaryzacja];
                    assert.equal(tekst, oczek, `${a}: ${wielkosc} at ${tekstWidoku}`);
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

    // The page's own validator, from the npm packages the web build installs.
    let walidator;
    try {
        const { HtmlValidate, FileSystemConfigLoader } =
            createRequire(new URL('../web/package.json', import.meta.url))('html-validate');
        walidator = new HtmlValidate(new FileSystemConfigLoader({ extends: ['html-validate:standard'] }));
    } catch {
        walidator = undefined;
    }
    test('every sheet, key and the index is valid HTML', { skip: walidator ? false : 'html-validate is not installed in web/' }, async () => {
        const bledy = [];
        for (const n of pliki().filter((p) => p.endsWith('.html'))) {
            const raport = await walidator.validateFile(join(katalog, n));
            bledy.push(...raport.results.flatMap((r) => r.messages.map((m) => `${n}:${m.line}:${m.column} ${m.ruleId} ${m.message}`)));
        }
        assert.deepEqual(bledy, []);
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
