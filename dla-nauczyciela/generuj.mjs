// The teacher's folder: for each lesson and language a worksheet and its
// answer key, with the program's pictures as SVG and a QR code per task, and
// an index. Every number of a key is asked of the frame tool at the task's own
// view, so a key can't say what the program doesn't show.
//   node generuj.mjs KLATKA QRENCODE OUT ADRES
// ADRES is the page's address the links and the QR codes open.
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { lekcje, napisy, podpisy } from './lekcje.mjs';

const [klatka, qrencode, wyjscie, adres] = process.argv.slice(2);
if (!adres) {
    console.error('usage: node generuj.mjs KLATKA QRENCODE OUT ADRES');
    process.exit(2);
}
const tutaj = dirname(fileURLToPath(import.meta.url));
const jezyki = ['pl', 'en', 'uk'];

const html = (t) => String(t).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;');
const wJezyku = (t, j) => (typeof t === 'string' ? t : t[j]);

// The link a task opens: the view in the sheet's language.
const odnosnik = (widok, j) => `${adres}#${widok}&jezyk=${j}`;

function klatkaMowi(argumenty) {
    return execFileSync(klatka, argumenty, { encoding: 'utf8' });
}

// The panel's values at a view, as the program prints them: "λ" → "15,0 cm" …,
// and with elements in the wave's path the share I/I₀ beyond each one along
// the axis (what the program writes beside it too), R and T.
function wartosciWidoku(widok, j) {
    const w = { poElementach: [] };
    for (const wiersz of klatkaMowi(['--wartosci', '--jezyk', j, '--widok', widok]).split('\n')) {
        const m = /^(λ|T|f|v) = (?:c = )?(.+)$/.exec(wiersz);
        const udzial = /^I\/I₀ = (\S+) \((.+)\)$/.exec(wiersz);
        const odbicie = /^R = (\S+), T = (\S+)$/.exec(wiersz);
        const sondy = /^(Δy|Δφ) = (.+)$/.exec(wiersz);
        if (m) {
            w[m[1]] = m[2];
        } else if (udzial) {
            w.poElementach.push({ tekst: udzial[1], element: udzial[2] });
        } else if (sondy) {
            w[sondy[1]] = sondy[2];
        } else if (odbicie) {
            [, w.R, w.przepuszczone] = odbicie;
        }
    }
    return w;
}

// A number as the program writes it, split into its digits and the rest.
function rozbierz(tekst) {
    const m = /^(\d+)(?:([.,])(\d+))?(.*)$/.exec(tekst);
    if (!m) {
        throw new Error(`not a number: ${tekst}`);
    }
    return { calosci: m[1], przecinek: m[2], ulamek: m[3] ?? '', reszta: m[4] };
}

// The shown value divided by n, one or two digits finer, in the same unit.
function podzielone(tekst, n, przecinekJezyka) {
    const r = rozbierz(tekst);
    const miejsc = r.ulamek.length + (n === 2 ? 1 : 2);
    const wartosc = Number(`${r.calosci}.${r.ulamek || '0'}`) / n;
    let cyfry = wartosc.toFixed(miejsc);
    // 0,4000 says no more than 0,400 does.
    while (n !== 2 && cyfry.endsWith('0') && cyfry.split('.')[1].length > r.ulamek.length + 1) {
        cyfry = cyfry.slice(0, -1);
    }
    return cyfry.replace('.', przecinekJezyka) + r.reszta;
}

// The probe's series from the program's CSV: per sample Ex, Ez, Bx, Bz, and
// the unit the header names.
function seriaSondy(widok, j, plik) {
    klatkaMowi(['--csv', '--jezyk', j, '--widok', widok, plik]);
    const wiersze = readFileSync(plik, 'utf8').replace(/^\uFEFF/, '').trim().split('\n');
    const separator = wiersze[0].includes(';') ? ';' : ',';
    const naglowek = wiersze[0].split(separator);
    const jednostka = /\(([^)]*)\)/.exec(naglowek[1])[1];
    const liczba = (t) => Number(separator === ';' ? t.replace(',', '.') : t);
    const probki = wiersze.slice(1).map((w) => w.split(separator).map(liczba));
    rmSync(plik);
    return { jednostka, probki };
}

function probkaNajwieksza(probki, kolumna) {
    let i = 0;
    probki.forEach((p, k) => {
        if (p[kolumna] > probki[i][kolumna]) {
            i = k;
        }
    });
    return i;
}

// The plane E swings in at the probe, in whole degrees from Z towards X as
// the bench's angles are (0 to 180, θ and θ + 180 one plane): E's direction
// where it is largest.
function plaszczyznaDrgan(probki) {
    const p = probki[probkaNajwieksza(probki.map((q) => [0, Math.hypot(q[1], q[2])]), 1)];
    const stopnie = Math.round((Math.atan2(p[1], p[2]) * 180) / Math.PI);
    return `${((stopnie % 180) + 180) % 180}°`;
}

// The key's quantities, each taken from the program at its view. "I1" … "I4"
// is the share I/I₀ beyond the first … fourth element along the axis.
function liczbyKlucza(widok, klucz, j, roboczy, nazwa) {
    const przecinek = j === 'en' ? '.' : ',';
    const wartosci = wartosciWidoku(widok, j);
    let seria;
    const sonda = () => seria ??= seriaSondy(widok, j, join(roboczy, `${nazwa}.csv`));
    const zJednostka = (v) => `${v.toFixed(1).replace('.', przecinek)} ${sonda().jednostka}`;
    const najwiecej = (f) => Math.max(...sonda().probki.map(f));
    const wielkosci = {
        lambda: () => wartosci['λ'],
        f: () => wartosci.f,
        T: () => wartosci.T,
        v: () => wartosci.v,
        polowa: () => podzielone(wartosci['λ'], 2, przecinek),
        odstepStrzalek: () => podzielone(wartosci['λ'], 2, przecinek),
        cwierc: () => podzielone(wartosci.T, 4, przecinek),
        emax: () => zJednostka(najwiecej((p) => Math.hypot(p[1], p[2]))),
        bmax: () => zJednostka(najwiecej((p) => Math.hypot(p[3], p[4]))),
        exmax: () => zJednostka(najwiecej((p) => Math.abs(p[1]))),
        ezmax: () => zJednostka(najwiecej((p) => Math.abs(p[2]))),
        // Where E_z peaks after Eₓ does, in quarters of the period.
        opoznienie: () => {
            const { probki } = sonda();
            const roznica = probkaNajwieksza(probki, 2) - probkaNajwieksza(probki, 1);
            const cwierci = Math.round(((roznica + probki.length) % probki.length) / probki.length * 4) % 4;
            return ['0', '¼ T', '½ T', '¾ T'][cwierci];
        },
        plaszczyzna: () => plaszczyznaDrgan(sonda().probki),
        // Between the two probes, as the panel gives them.
        dy: () => wartosci['Δy'],
        dfi: () => wartosci['Δφ'],
        R: () => wartosci.R,
        przepuszczone: () => wartosci.przepuszczone,
        // The probe's place as the graph's title gives it.
        sonda: () => {
            const plik = join(roboczy, `${nazwa}-sonda.svg`);
            klatkaMowi(['--svg', '--jezyk', j, '--widok', widok, plik]);
            const tytul = /y = ([^<]+)<\/text>/.exec(readFileSync(plik, 'utf8'));
            rmSync(plik);
            return tytul[1].replace('−', '-');
        },
    };
    return klucz.map((w) => {
        const element = /^I(\d)$/.exec(w);
        if (element) {
            const e = wartosci.poElementach[Number(element[1]) - 1];
            if (!e) {
                throw new Error(`no element ${element[1]} at ${widok}`);
            }
            return { wielkosc: w, tekst: e.tekst, podpis: `${podpisy.I[j]} ${element[1]} (${e.element})` };
        }
        const tekst = wielkosci[w]();
        if (tekst === undefined) {
            throw new Error(`the program gives no ${w} at ${widok}`);
        }
        return { wielkosc: w, tekst, podpis: podpisy[w][j] };
    });
}

// Unicode has a subscript x but no subscript z: the texts write E_z.
const zIndeksami = (strona) => strona.replace(/E_z/g, 'E<sub>z</sub>');

function qr(tekst, plik) {
    execFileSync(qrencode, ['-t', 'SVG', '--svg-path', '-l', 'M', '-m', '2', '-o', plik, tekst]);
}

const naglowek = (tytul, j) => `<!DOCTYPE html>
<html lang="${j}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${html(tytul)}</title>
<meta http-equiv="Content-Security-Policy" content="default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self'; object-src 'none'; base-uri 'self'">
<link rel="stylesheet" href="arkusz.css">
<script src="odnosniki.js" defer></script>
</head>
<body>
`;

// A link that opens a view: on paper its address, on the page beside it.
const doWidoku = (widok, j, tresc, klasa = '') =>
    `<a${klasa ? ` class="${klasa}"` : ''} href="${html(odnosnik(widok, j))}" data-widok="${html(`${widok}&jezyk=${j}`)}">${tresc}</a>`;

// A task's table of measurements: a row per setting, each opening its own
// view, and empty cells to write what is read and worked out.
function tabelaPomiarow(pomiary, j) {
    const komorki = pomiary.kolumny.map(() => '<td></td>').join('');
    return `<table class="pomiary"><thead><tr><th scope="col">${html(wJezyku(pomiary.naglowek, j))}</th>${pomiary.kolumny.map((k) => `<th scope="col">${html(wJezyku(k, j))}</th>`).join('')}</tr></thead><tbody>
${pomiary.wiersze.map((w) => `<tr><th scope="row">${doWidoku(w.widok, j, html(wJezyku(w.etykieta, j)))}</th>${komorki}</tr>`).join('\n')}
</tbody></table>`;
}

// A browser's tab and a bookmark take a title of a few words: a lesson's
// short one where its own is long.
const tytulKrotko = (lekcja, j) => `${napisy[j].lekcja} ${lekcja.nr}. ${(lekcja.krotko ?? lekcja.tytul)[j]}`;

function arkusz(lekcja, j, pliki) {
    const n = napisy[j];
    const tytul = `${n.lekcja} ${lekcja.nr}. ${lekcja.tytul[j]}`;
    let s = naglowek(`${tytulKrotko(lekcja, j)} — ${n.arkusz}`, j);
    s += `<header><h1>${html(tytul)}</h1>
<p class="uczen"><span>${n.imie}:</span><span>${n.klasa}:</span><span>${n.data}:</span></p></header>
<section class="cele"><h2>${n.cele}</h2><ul>${lekcja.cele[j].map((c) => `<li>${html(c)}</li>`).join('')}</ul></section>
<aside class="teoria"><h2>${n.teoria}</h2>${lekcja.teoria[j]}</aside>
<ol class="zadania">
`;
    lekcja.zadania.forEach((z, i) => {
        const link = odnosnik(z.widok, j);
        const naStronie = html(`${z.widok}&jezyk=${j}`);
        const p = pliki[i];
        s += `<li class="zadanie">
<div class="tresc"><h3>${n.zadanie} ${i + 1}</h3><p>${z.tresc[j]}</p>
${z.pomiary ? tabelaPomiarow(z.pomiary, j) : ''}
${z.miejsce.map((m) => `<p class="miejsce">${html(wJezyku(m, j))}</p>`).join('\n')}</div>
<figure><img src="${p.obraz}" alt="${html(n.widokProgramu)}"></figure>
<div class="qr"><a href="${html(link)}" data-widok="${naStronie}"><img src="${p.qr}" alt="QR"></a>
<a class="odnosnik" href="${html(link)}" data-widok="${naStronie}">${html(link)}</a></div>
</li>
`;
    });
    s += '</ol>\n</body>\n</html>\n';
    return s;
}

const wierszeKlucza = (widok, liczby) => liczby.map((l) => `<tr><th scope="row">${html(l.podpis)}</th><td><span class="liczba" data-widok="${html(widok)}" data-wielkosc="${l.wielkosc}">${html(l.tekst)}</span></td></tr>`).join('\n');

function klucz(lekcja, j, liczby) {
    const n = napisy[j];
    const tytul = `${n.lekcja} ${lekcja.nr}. ${lekcja.tytul[j]}`;
    let s = naglowek(`${tytulKrotko(lekcja, j)} — ${n.klucz}`, j);
    s += `<header><h1>${html(n.klucz)}: ${html(tytul)}</h1></header>
<p class="uwaga">${html(n.liczbyZProgramu)}</p>
<ol class="klucz">
`;
    lekcja.zadania.forEach((z, i) => {
        const link = odnosnik(z.widok, j);
        s += `<li><h3>${n.zadanie} ${i + 1}</h3>
<p class="odnosnik"><a href="${html(link)}" data-widok="${html(`${z.widok}&jezyk=${j}`)}">${html(link)}</a></p>
<table>
${liczby[i].glowne.length ? `<tbody>\n${wierszeKlucza(z.widok, liczby[i].glowne)}\n</tbody>` : ''}
${(z.pomiary?.wiersze ?? []).map((w, k) => `<tbody><tr class="pomiar"><th scope="rowgroup" colspan="2">${doWidoku(w.widok, j, html(wJezyku(w.etykieta, j)))}</th></tr>
${wierszeKlucza(w.widok, liczby[i].pomiary[k])}</tbody>`).join('\n')}
</table>
${z.odpowiedz ? `<p>${z.odpowiedz[j]}</p>` : ''}
</li>
`;
    });
    s += '</ol>\n</body>\n</html>\n';
    return s;
}

function indeks(spis) {
    let s = naglowek('Orvensa — dla nauczyciela', 'pl');
    for (const j of jezyki) {
        const n = napisy[j];
        s += `<section lang="${j}"><h1>${html(n.indeksTytul)}</h1><p>${html(n.indeksOpis)}</p><p>${html(n.indeksDruk)}</p><ul>
${spis.filter((w) => w.j === j).map((w) => `<li>${html(`${n.lekcja} ${w.nr}. ${w.tytul}`)}: <a href="${w.arkusz}">${n.arkusz}</a>, <a href="${w.klucz}">${n.kluczPlik}</a></li>`).join('\n')}
</ul></section>
`;
    }
    s += '</body>\n</html>\n';
    return s;
}

// Written anew each time: nothing stale from an earlier lesson stays.
if (!wyjscie.endsWith("dla-nauczyciela")) {
    console.error(`generuj.mjs: OUT must be a folder named dla-nauczyciela, not ${wyjscie}`);
    process.exit(2);
}
rmSync(wyjscie, { recursive: true, force: true });
const roboczy = join(wyjscie, '.robocze');
for (const d of ['obrazki', 'qr', '.robocze']) {
    mkdirSync(join(wyjscie, d), { recursive: true });
}
for (const plik of ['arkusz.css', 'odnosniki.js']) {
    copyFileSync(join(tutaj, plik), join(wyjscie, plik));
}
const spis = [];
for (const lekcja of lekcje) {
    for (const j of jezyki) {
        const pliki = lekcja.zadania.map((z, i) => {
            const nazwa = `lekcja-${lekcja.nr}-zadanie-${i + 1}-${j}`;
            const obraz = `obrazki/${nazwa}.svg`;
            klatkaMowi(['--svg', '--jezyk', j, '--widok', z.widok, join(wyjscie, obraz)]);
            const kod = `qr/${nazwa}.svg`;
            qr(odnosnik(z.widok, j), join(wyjscie, kod));
            return { obraz, qr: kod };
        });
        const liczby = lekcja.zadania.map((z, i) => {
            const nazwa = `lekcja-${lekcja.nr}-zadanie-${i + 1}-${j}`;
            return {
                glowne: liczbyKlucza(z.widok, z.klucz, j, roboczy, nazwa),
                pomiary: (z.pomiary?.wiersze ?? []).map((w, k) =>
                    liczbyKlucza(w.widok, w.klucz, j, roboczy, `${nazwa}-${k + 1}`)),
            };
        });
        const nazwaArkusza = `lekcja-${lekcja.nr}-${j}.html`;
        const nazwaKlucza = `lekcja-${lekcja.nr}-${j}-klucz.html`;
        writeFileSync(join(wyjscie, nazwaArkusza), zIndeksami(arkusz(lekcja, j, pliki)));
        writeFileSync(join(wyjscie, nazwaKlucza), zIndeksami(klucz(lekcja, j, liczby)));
        spis.push({ j, nr: lekcja.nr, tytul: lekcja.tytul[j], arkusz: nazwaArkusza, klucz: nazwaKlucza });
    }
}
writeFileSync(join(wyjscie, 'index.html'), indeks(spis));
rmSync(roboczy, { recursive: true, force: true });
