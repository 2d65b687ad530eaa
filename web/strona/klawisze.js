// Window-wide keys, from the table: none of them a slider uses; not while a
// menu or a dialog is open, and Space not on a button, which it presses. A
// key with no Ctrl works with Shift too (w and W alike), but for one that a
// row of its own takes with Shift (Q and Shift+Q); the picture's menu keys
// are the menu's own.

import { polecenia } from './fala.js';
import { zakonczony } from './koniec.js';
import { obraz, pelnyEkran } from './obraz.js';
import { ogloszWynik } from './ogloszenia.js';
import { strona } from './stan.js';
import { przesun, suwaki } from './suwaki.js';
import { naStronie } from './wpisy.js';

// The page's rows with keys, each key as a keydown event names it.
export const klawiszePolecen = polecenia.filter((p) => naStronie(p) && p.klawisze && p.nazwa !== 'MenuObrazu1')
  .map((p) => {
    const czesci = p.klawisze.split('+');
    const klawisz = czesci.pop();
    return { p, klawisz: klawisz === 'Space' ? ' ' : klawisz.toUpperCase(), ctrl: czesci.includes('Ctrl'), shift: czesci.includes('Shift') };
  });
function polecenieKlawisza(e) {
  const ctrl = e.ctrlKey || e.metaKey;
  const klawisz = e.key.toUpperCase();
  const pasujace = klawiszePolecen.filter((r) => r.klawisz === klawisz && r.ctrl === ctrl && (!r.ctrl || r.shift === e.shiftKey));
  const k = pasujace.find((r) => r.shift === e.shiftKey) ?? pasujace[0];
  return k && (ctrl || !e.altKey) ? k.p : null;
}

// On the whole screen the page's focus leaves the sliders; the one that had it
// keeps its keys.
const klawiszeSuwaka = {
  ArrowRight: 1, ArrowUp: 1, PageUp: 1, ArrowLeft: -1, ArrowDown: -1, PageDown: -1,
  Home: -Infinity, End: Infinity,
};
function klawiszSuwaka(e) {
  const krok = klawiszeSuwaka[e.key];
  if (!pelnyEkran() || krok === undefined || suwaki.includes(e.target)) return false;
  e.preventDefault();
  const el = strona.ostatniSuwak;
  przesun(el, Number.isFinite(krok) ? krok : (krok > 0 ? Number(el.max) : Number(el.min)) - Number(el.value));
  return true;
}

// otwarte() says whether a menu or a dialog is open; wOknie(false) leaves the
// viewport-filling picture; polecenie(p, value, event) carries out a command
// and gives the core's caption for it.
export function podlaczKlawisze({ otwarte, wOknie, polecenie }) {
  document.addEventListener('keydown', (e) => {
    if (otwarte()) return;
    if (e.key === 'Escape' && obraz.classList.contains('wOknie')) {
      wOknie(false);
      return;
    }
    if (klawiszSuwaka(e)) return;
    if (zakonczony()) return;
    const p = polecenieKlawisza(e);
    if (!p || (e.key === ' ' && e.target instanceof HTMLButtonElement)) return;
    // Copying selected text stays the browser's.
    if (p.nazwa === 'Kopiujobraz1' && String(getSelection())) return;
    e.preventDefault();
    if (p.wRdzeniu && !strona.stan.dostepna(p.nazwa)) return;
    const podpis = polecenie(p, 0, e);
    if (p.wRdzeniu) ogloszWynik(podpis);
  });
}
