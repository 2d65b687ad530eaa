// The page's catalogue of translations, from the same .ts files the program
// compiles: for each language, the Polish text to its translation, from
// every context (the page's own first, then the core's and the window's).
// With the site's page, each of its elements marked data-z-pliku gets its
// translations beside it too (data-en, data-uk): what a page opened from a
// file, where no module runs, shows in the browser's language.
//   node web/katalog.mjs TS_DIR OUT.js [PAGE.html]

import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [katalog, wyjscie, strona] = process.argv.slice(2);
const encje = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
const odkoduj = (t) => t.replace(/&(\w+);/g, (c, n) => encje[n] ?? c);

const jezyki = {};
for (const plik of readdirSync(katalog).filter((n) => /^orvensa_\w+\.ts$/.test(n)).sort()) {
  const jezyk = plik.match(/^orvensa_(\w+)\.ts$/)[1];
  const xml = readFileSync(join(katalog, plik), 'utf8');
  const wpisy = {};
  const konteksty = [...xml.matchAll(/<context>\s*<name>([^<]*)<\/name>([\s\S]*?)<\/context>/g)]
    .sort(([, a], [, b]) => (b === 'strona') - (a === 'strona'));
  for (const [, , tresc] of konteksty) {
    for (const [, zrodlo, przeklad] of tresc.matchAll(/<source>([\s\S]*?)<\/source>\s*<translation>([\s\S]*?)<\/translation>/g)) {
      const z = odkoduj(zrodlo);
      if (!(z in wpisy)) wpisy[z] = odkoduj(przeklad);
      if (!(z.trim() in wpisy)) wpisy[z.trim()] = odkoduj(przeklad).trim();
    }
  }
  jezyki[jezyk] = wpisy;
}
writeFileSync(wyjscie, `// Made by web/katalog.mjs from tlumaczenia/*.ts.\nexport const katalog = ${JSON.stringify(jezyki)};\n`);

if (strona) {
  const html = readFileSync(strona, 'utf8');
  const atrybut = (t) => t.replace(/&/g, '&amp;').replace(/"/g, '&quot;');
  writeFileSync(strona, html.replace(/(<(\w+)[^>]*\sdata-z-pliku)([^>]*>)([^<]*)(?=<\/\2>)/g, (calosc, poczatek, znacznik, koniec, tekst) => {
    const przeklady = Object.entries(jezyki).map(([j, wpisy]) => ` data-${j}="${atrybut(wpisy[odkoduj(tekst.trim())] ?? '')}"`);
    return `${poczatek}${przeklady.join('')}${koniec}${tekst}`;
  }));
}
