// Everything the page shows of the wave, after any command, in one place: the
// frame, the clock, the sliders, the checked entries, what is available, the
// picture's description; and a command of the core's, shown after it.

import { polecenia } from './fala.js';
import { t } from './jezyk.js';
import { zaznacz } from './menu.js';
import {
  cssNaPiksel, narysuj, skalaObrazu, ustawRozmiarObrazu,
} from './obraz.js';
import { podpisz } from './ogloszenia.js';
import { zapamietajWidok } from './adres.js';
import { strona } from './stan.js';
import {
  elementyPolecenia, naStronie, wierszeSuwakow, wyboryGrupy,
} from './wpisy.js';

const $ = (id) => document.getElementById(id);

// The angles are read out with their degree sign.
function opiszKaty() {
  for (const el of [$('suwakz'), $('suwakp')]) el.setAttribute('aria-valuetext', `${el.value}°`);
}

// The clock runs at the core's period while the core says the wave runs and
// the tab is in sight: a hidden tab ticks nothing, and shown again it goes on
// from the tick it stood at, since ticks are counted, not wall time.
function ustawZegar(stan) {
  const biegnie = stan.biegnie && !document.hidden;
  if (strona.zegar && (!biegnie || stan.interwal !== strona.interwal)) {
    clearInterval(strona.zegar);
    strona.zegar = 0;
  }
  if (biegnie && !strona.zegar) {
    strona.interwal = stan.interwal;
    strona.zegar = setInterval(() => narysuj(strona.fala.takt()), stan.interwal);
  }
}

// The entries of the core's commands: the checked ones and the unavailable.
function pokazWpisy(stan) {
  for (const p of polecenia.filter((r) => r.wRdzeniu && naStronie(r))) {
    if (p.rodzaj === 'wybor') {
      const przyciski = wyboryGrupy(p);
      zaznacz(przyciski, przyciski.find((b) => Number(b.dataset.wartosc) === stan.wartosc(p.nazwa)));
    } else if (p.rodzaj === 'przelacznik') {
      $(p.nazwa)?.setAttribute('aria-checked', String(stan.wartosc(p.nazwa) !== 0));
    }
    // Unavailable entries stay where the keyboard can reach them, marked so.
    for (const el of elementyPolecenia(p.nazwa)) el.setAttribute('aria-disabled', String(!stan.dostepna(p.nazwa)));
  }
}

export function pokaz(stan = strona.fala.stan()) {
  if (stan.wysokoscKlatki !== strona.wysokosc) {
    // The layout keeps the frame's proportions, whatever its height.
    strona.wysokosc = stan.wysokoscKlatki;
    document.documentElement.style.setProperty('--wysokosc-klatki', String(strona.wysokosc));
    ustawRozmiarObrazu(strona.fala.skala, strona.wysokosc);
  }
  narysuj(strona.fala.klatka());
  ustawZegar(stan);
  for (const p of wierszeSuwakow) {
    const el = $(p.nazwa);
    if (Number(el.value) !== stan.wartosc(p.nazwa)) el.value = stan.wartosc(p.nazwa);
  }
  opiszKaty();
  pokazWpisy(stan);
  $('dotykStartPauza').setAttribute('aria-label', stan.biegnie ? t('Pauza') : t('Start'));
  $('dotykStartPauza').dataset.biegnie = String(stan.biegnie);
  $('opisObrazu').textContent = stan.opis;
  strona.stan = stan;
  return stan;
}

// A command of the core's, by its name in the table, and the page shown
// after it; the caption the core gives for it.
export function wykonaj(nazwa, wartosc = 0) {
  const podpis = strona.fala.wykonaj(nazwa, wartosc);
  pokaz();
  podpisz(podpis);
  zapamietajWidok();
  return podpis;
}

// The same wave goes on, drawn for the screen it is on now.
export function ustawSkale() {
  if (strona.fala.ustawSkale(skalaObrazu(strona.wysokosc), cssNaPiksel(strona.wysokosc, strona.osadzona))) {
    ustawRozmiarObrazu(strona.fala.skala, strona.wysokosc);
    pokaz();
  }
}

// Moved to a screen of another density, the same wave goes on drawn for it.
export function sledzGestosc() {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
    ustawSkale();
    sledzGestosc();
  }, { once: true });
}

// The wave at its defaults, as the program starts, the sliders' ranges the table's.
export function inicjuj() {
  strona.fala.odNowa();
  ustawRozmiarObrazu(strona.fala.skala, strona.wysokosc);
  for (const p of wierszeSuwakow) {
    const el = $(p.nazwa);
    el.min = p.zakres.najmniej;
    el.max = p.zakres.najwiecej;
  }
  pokaz();
}
