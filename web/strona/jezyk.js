// The page's language: Polish, its own, or English or Ukrainian from the
// catalogue made of the program's .ts files. Every text node and every
// aria-label, title and alt of the page follows the choice; t() gives the
// script's own texts in it. The choice is kept in localStorage.

import { katalog } from './katalog.js';

export const JEZYKI = ['pl', 'en', 'uk'];
const KLUCZ = 'orvensa-jezyk';

// przelozona: whether any text has left its Polish yet; until then Polish
// needs no pass over the page.
const stan = { jezyk: 'pl', przelozona: false };
// The Polish of every text node and attribute, taken once, before any change.
const polskie = new WeakMap();
const atrybuty = ['aria-label', 'title', 'alt'];

export const jezyk = () => stan.jezyk;
export const t = (polski) => (stan.jezyk === 'pl' ? polski : katalog[stan.jezyk]?.[polski] ?? polski);
// A Polish text marked for the catalogue, kept in Polish: for an attribute
// the page's pass translates where it stands, as the language changes.
export const doTlumaczenia = (polski) => polski;

// The core's texts for the wave's module: every entry of the language's catalogue.
export const wpisyKatalogu = () => (stan.jezyk === 'pl' ? [] : Object.entries(katalog[stan.jezyk] ?? {}));

function przetlumaczWezel(wezel) {
  if (!polskie.has(wezel)) polskie.set(wezel, wezel.nodeValue);
  const pl = polskie.get(wezel);
  const rdzen = pl.trim();
  if (!rdzen) return;
  const tekst = t(rdzen);
  wezel.nodeValue = pl.replace(rdzen, tekst);
}

// Everything already on the page, and whatever is put there later by the
// script, in the language chosen.
export function przetlumaczStrone(korzen = document.body) {
  const chodzik = document.createTreeWalker(korzen, NodeFilter.SHOW_TEXT, {
    acceptNode: (w) => (w.parentElement?.closest('script, style, canvas, [data-bez-przekladu]')
      ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT),
  });
  for (let w = chodzik.nextNode(); w; w = chodzik.nextNode()) przetlumaczWezel(w);
  for (const el of korzen.querySelectorAll(atrybuty.map((a) => `[${a}]`).join(','))) {
    if (el.closest('[data-bez-przekladu]')) continue;
    for (const a of atrybuty) {
      if (!el.hasAttribute(a)) continue;
      const dane = `data-pl-${a}`;
      if (!el.hasAttribute(dane)) el.setAttribute(dane, el.getAttribute(a));
      el.setAttribute(a, t(el.getAttribute(dane)));
    }
  }
}

// The language a link or the last visit asked for; Polish otherwise,
// whatever the browser's own language.
export function jezykPoczatkowy(zLinku) {
  if (JEZYKI.includes(zLinku)) return zLinku;
  try {
    const zapamietany = localStorage.getItem(KLUCZ);
    if (JEZYKI.includes(zapamietany)) return zapamietany;
  } catch {
    // Storage may be off; Polish then.
  }
  return 'pl';
}

export function ustawJezyk(kod) {
  stan.jezyk = JEZYKI.includes(kod) ? kod : 'pl';
  document.documentElement.lang = stan.jezyk;
  try {
    localStorage.setItem(KLUCZ, stan.jezyk);
  } catch {
    // Kept for this visit only.
  }
  if (stan.jezyk === 'pl' && !stan.przelozona) return;
  stan.przelozona = true;
  przetlumaczStrone();
}
