// The page's own texts, as lupdate is to see them: every text node and every
// aria-label, title and alt of index.html, and every t('…') and
// doTlumaczenia('…') of the page's scripts. Written as a plain script of
// QT_TRANSLATE_NOOP calls in the context "strona", which lupdate reads; texts the program's sources already
// hold (in JUZ.ts) are left out, so each is translated once for both faces.
//   node web/teksty.mjs SOURCES OUT.js [JUZ.ts]

import { readFileSync, readdirSync, writeFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';

const [zrodla, wyjscie, juz] = process.argv.slice(2);

const encje = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0' };
const odkoduj = (t) => t.replace(/&(#x?[0-9a-f]+|\w+);/gi, (c, n) => {
  if (n[0] === '#') return String.fromCodePoint(n[1] === 'x' || n[1] === 'X' ? parseInt(n.slice(2), 16) : Number(n.slice(1)));
  return encje[n] ?? c;
});

// Names, keys and addresses read the same in every language.
const bezPrzekladu = (t) => !/\p{Ll}{2}/u.test(t) || /^(https?:|Ctrl)/.test(t) || ['Orvensa', 'Freeware'].includes(t);

export function tekstyStrony(katalog) {
  const teksty = new Set();
  const html = readFileSync(join(katalog, 'web/index.html'), 'utf8')
    .replace(/<script[\s\S]*?<\/script>/g, '').replace(/<style[\s\S]*?<\/style>/g, '')
    .replace(/<head>[\s\S]*?<\/head>/, (h) => (h.match(/<title>[\s\S]*?<\/title>/) || [''])[0]);
  for (const [, tekst] of html.matchAll(/>([^<>]+)</g)) {
    const t = odkoduj(tekst).trim();
    if (/\p{L}/u.test(t)) teksty.add(t);
  }
  for (const [, , wartosc] of html.matchAll(/\s(aria-label|title|alt)="([^"]*)"/g)) {
    const t = odkoduj(wartosc).trim();
    if (/\p{L}/u.test(t)) teksty.add(t);
  }
  const skrypty = join(katalog, 'web/strona');
  for (const plik of readdirSync(skrypty).filter((n) => n.endsWith('.js')).sort()) {
    const kod = readFileSync(join(skrypty, plik), 'utf8');
    for (const [, , tekst] of kod.matchAll(/\b(?:t|doTlumaczenia)\((['`])((?:(?!\1)[^\\]|\\.)*)\1/g)) teksty.add(tekst.replace(/\\(.)/g, '$1'));
  }
  return [...teksty].filter((t) => !bezPrzekladu(t));
}

if (wyjscie) {
  const znane = new Set();
  if (juz && existsSync(juz)) {
    for (const [, zrodlo] of readFileSync(juz, 'utf8').matchAll(/<source>([\s\S]*?)<\/source>/g)) znane.add(odkoduj(zrodlo).trim());
  }
  const wiersze = tekstyStrony(zrodla).filter((t) => !znane.has(t))
    .map((t) => `  QT_TRANSLATE_NOOP('strona', ${JSON.stringify(t)}),`);
  writeFileSync(wyjscie, `// Made by web/teksty.mjs for lupdate; not loaded by the page.\nvar teksty = [\n${wiersze.join('\n')}\n];\n`);
}
