// The page's wiring: the menus, the dialogs, the keys, the sliders, the full
// screen and dragging, each turned into a call on the wave; the wave's core
// says what changed and what is available, and the page only shows its
// pixels. Each of those is a module of its own; this one joins them and
// starts the page.

import { polecenia, skroty as listaSkrotow, tabela } from './fala.js';
import { Dialogi } from './dialogi.js';
import { Eksport } from './eksport.js';
import { Menu, zaznacz } from './menu.js';
import {
  jezyk, jezykPoczatkowy, t, ustawJezyk, wpisyKatalogu,
} from './jezyk.js';
import { zapamietajWidok, tekstWidoku, zostawAdres } from './adres.js';
import { sledzAktualizacje } from './aktualizacja.js';
import { podlaczKlawisze } from './klawisze.js';
import { Koniec1Click } from './koniec.js';
import { obraz, pelnyEkran, rys1 } from './obraz.js';
import { kopiujOdnosnik, otworzWidok } from './odnosnik.js';
import { powiedz } from './ogloszenia.js';
import { podlaczPelnyEkran } from './pelny.js';
import {
  inicjuj, pokaz, sledzGestosc, ustawSkale, wykonaj,
} from './pokaz.js';
import { wystawDlaTestow } from './proba.js';
import { podlaczPrzeciaganie } from './przeciaganie.js';
import { strona } from './stan.js';
import { podlaczSuwaki, suwakz } from './suwaki.js';
import {
  wierszeW, wyboryGrupy, zbudujMenuObrazu, zbudujPasek,
} from './wpisy.js';

const $ = (id) => document.getElementById(id);

zbudujPasek();
const menu = new Menu({
  przedOtwarciem: () => pokaz(),
  miejsce: () => pelnyEkran() || document.querySelector('main'),
  srodek: () => {
    const r = rys1.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  },
  rysunek: rys1,
});
const dialogi = new Dialogi({
  przedOtwarciem: () => menu.zamknij(),
  teksty: tabela,
  rodzajeFal: () => strona.fala.stan().opisRodzajow,
});
const eksport = new Eksport({ fala: () => strona.fala, powiedz });
const pelny = podlaczPelnyEkran(() => menu.zamknij());

// "Skróty klawiszowe" from the core's one list: the page's keys, and on a
// touch screen its gestures and buttons too; in the page's language.
function wypiszSkroty() {
  $('listaSkrotow').replaceChildren();
  for (const s of listaSkrotow) {
    if (s.gdzie === 'pulpit' || (s.gdzie === 'dotyk' && !matchMedia('(pointer: coarse)').matches)) continue;
    const wiersz = document.createElement('tr');
    for (const tekst of [s.klawisze, s.dzialanie]) {
      const komorka = document.createElement('td');
      komorka.textContent = t(tekst);
      wiersz.append(komorka);
    }
    $('listaSkrotow').append(wiersz);
  }
}

// Every text of the page in this language at once: its own, the core's
// captions and description, the shortcuts; the address keeps the choice.
function zmienJezyk(kod) {
  ustawJezyk(kod);
  strona.fala.ustawTlumaczenia(wpisyKatalogu());
  const przyciski = wyboryGrupy(polecenia.find((p) => p.nazwa === 'Jezyk1'));
  zaznacz(przyciski, przyciski.find((b) => b.dataset.token === jezyk()));
  wypiszSkroty();
  dialogi.przetlumacz(t);
  pokaz();
}

// The commands the page carries out itself, by their names in the table, each
// given the command's value and the event that asked for it; the rest are
// the core's.
const jezykOWartosci = (wartosc) => polecenia.find((p) => p.nazwa === 'Jezyk1').wybory.find((w) => w.wartosc === wartosc)?.token;
const wTwarzy = {
  Koniec1: Koniec1Click,
  // "Pomoc"'s own entries are the dialogs' to open.
  Opis1: () => dialogi.opis(),
  Kopiujobraz1: () => eksport.kopiuj(),
  Kopiujodnosnik1: () => kopiujOdnosnik(dialogi),
  Zapiszobraz1: () => eksport.zapiszObraz(),
  Zapiszsvg1: () => eksport.zapiszSvg(),
  Zapiszanimacje1: () => eksport.zapiszAnimacje(),
  Zapiszfilm1: () => eksport.zapiszFilm(),
  Zapiszdane1: () => eksport.zapiszDane(),
  Pelnyekran1: () => pelny.przelacz(),
  Skroty1: () => dialogi.pokaz($('skroty')),
  // The site's copy of the teacher's folder, beside the page.
  Dlanauczyciela1: () => window.open('dla-nauczyciela/index.html', '_blank', 'noopener'),
  Jezyk1: (wartosc) => {
    zmienJezyk(jezykOWartosci(wartosc));
    zapamietajWidok();
  },
  MenuObrazu1: (wartosc, e) => {
    const r = e.currentTarget.getBoundingClientRect();
    menu.pokazObrazu(r.left, r.bottom);
  },
};

// Any command of the table, however asked for: a switch turns over, a
// choice carries its value. The core's commands give its caption for what
// they did; the page's own say it themselves.
function polecenie(p, wartosc, zdarzenie) {
  if (!p.wRdzeniu) {
    wTwarzy[p.nazwa](wartosc, zdarzenie);
    return '';
  }
  return wykonaj(p.nazwa, p.rodzaj === 'przelacznik' ? Number(strona.stan.wartosc(p.nazwa) === 0) : wartosc);
}

// An entry marked unavailable does nothing and leaves its menu open.
const zMenu = (akcja) => (e) => {
  if (e?.currentTarget?.getAttribute?.('aria-disabled') === 'true') return;
  menu.zamknij();
  akcja(e);
};
zbudujMenuObrazu((p, wartosc) => zMenu((e) => polecenie(p, wartosc, e)));
eksport.sprawdzFilm();

// The menu bar's entries and the touch screen's row of buttons, by the names
// of their commands.
for (const p of wierszeW('pasekMenu')) {
  $(p.nazwa).addEventListener('click', (e) => polecenie(p, 0, e));
}
for (const b of document.querySelectorAll('.dotyk [data-polecenie]')) {
  const p = polecenia.find((r) => r.nazwa === b.dataset.polecenie);
  b.addEventListener('click', (e) => {
    if (b.getAttribute('aria-disabled') === 'true') return;
    polecenie(p, 0, e);
  });
}
$('zamknijUwage').addEventListener('click', () => { $('uwaga').hidden = true; });

podlaczSuwaki();
podlaczKlawisze({ otwarte: () => menu.otwarte || dialogi.otwarty, wOknie: pelny.wOknie, polecenie });
podlaczPrzeciaganie((x, y) => menu.pokazObrazu(x, y));
// The picture's shown size follows the layout: drawn anew for it, as sharp.
new ResizeObserver(() => ustawSkale()).observe(obraz);
document.addEventListener('visibilitychange', () => pokaz());
wystawDlaTestow(() => eksport.trwa);

inicjuj();
zmienJezyk(jezykPoczatkowy(''));
sledzGestosc();
// A link's view as it says; else asked for less motion, the page opens with
// the picture still (Space starts it), and running otherwise.
if (!otworzWidok(location.hash, zmienJezyk)) {
  wykonaj(matchMedia('(prefers-reduced-motion: reduce)').matches ? 'Pauza1' : 'Start1');
  zostawAdres();
}
addEventListener('hashchange', () => {
  // The address this page wrote itself says nothing new.
  if (location.hash.replace(/^#/, '') === tekstWidoku()) return;
  inicjuj();
  if (!otworzWidok(location.hash, zmienJezyk)) wykonaj('Start1');
});
// The controls, inert until now, answer.
for (const el of document.querySelectorAll('.okno [inert]')) el.inert = false;
// Embedded, the page takes no focus: its host's page would scroll to it.
// Nor does the focus scroll the page: on a phone the slider may lie below.
if (!strona.osadzona) suwakz.focus({ preventScroll: true });
document.documentElement.dataset.gotowe = '1';
// When the first frame reached the screen, for the page's measurements.
requestAnimationFrame(() => { window.orvensa.pierwszaKlatka = performance.now(); });
sledzAktualizacje();
