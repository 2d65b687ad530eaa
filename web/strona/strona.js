// The page's wiring: the sliders, the clock, the keys, the full screen and
// dragging, each turned into a call on the wave; the wave's core says what
// changed and what is available, and the page only shows its pixels.

import {
  Akcja, Fala, H, NAJMNIEJSZA_SKALA, NAJWIEKSZA_SKALA, W, skalaWypelnienia, zakresy,
} from './fala.js';
import { Dialogi } from './dialogi.js';
import { Eksport } from './eksport.js';
import { Menu, zaznacz } from './menu.js';

const $ = (id) => document.getElementById(id);
const rys1 = $('rys1');
const ctx = rys1.getContext('2d', { alpha: false });
const suwaki = ['suwakz', 'suwakp', 'suwaklambda', 'suwakamp'].map($);
const [suwakz, suwakp] = suwaki;
const przyciskiTempa = [...document.querySelectorAll('[data-tempo]')];
const obraz = document.querySelector('.obraz');

// The picture alone on the screen: through the Fullscreen API, or where a
// browser has none (an iPhone's) filling the page's viewport.
const pelnyEkran = () => document.fullscreenElement || (obraz.classList.contains('wOknie') ? obraz : null);

// Device pixels to a canvas pixel, exactly: the frame is drawn that fine by
// the core, never stretched. On the whole screen, as fine as it is shown.
function skalaObrazu() {
  const gestosc = window.devicePixelRatio || 1;
  const powiekszenie = pelnyEkran() ? skalaWypelnienia(innerWidth, innerHeight) : 1;
  return Math.min(NAJWIEKSZA_SKALA, Math.max(NAJMNIEJSZA_SKALA, powiekszenie * gestosc));
}

// Everything that changes with the wave lives here, in one place.
const strona = {
  fala: new Fala(skalaObrazu()),
  zegar: 0,
  interwal: 0,
  ostatniSuwak: suwakz,
  ukryjPodpis: 0,
};

function ustawRozmiarObrazu() {
  rys1.width = Math.round(W * strona.fala.skala);
  rys1.height = Math.round(H * strona.fala.skala);
}

// As much of the frame as changed, onto the canvas: all a tick does, since a
// tick changes neither the clock nor what is available.
function narysuj(stan) {
  const z = stan.zmiana;
  if (z.szerokosc > 0 && z.wysokosc > 0) {
    ctx.putImageData(stan.obraz, 0, 0, z.x, z.y, z.szerokosc, z.wysokosc);
  }
  return stan;
}

// The frame due after an input; the clock and the entries follow what the core says.
function pokaz(stan = strona.fala.klatka()) {
  narysuj(stan);
  ustawZegar(stan);
  $('Nastepnaklatka1').disabled = !stan.dostepna(Akcja.nastepnaKlatka);
  $('Poprzedniaklatka1').disabled = !stan.dostepna(Akcja.poprzedniaKlatka);
  return stan;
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

function opisz() {
  $('opisObrazu').textContent = strona.fala.opis();
}

// On the whole screen, what just changed is named in a corner for two seconds.
function podpisz(tekst) {
  if (!tekst || !pelnyEkran()) return;
  const podpis = $('podpis');
  podpis.textContent = tekst;
  podpis.hidden = false;
  clearTimeout(strona.ukryjPodpis);
  strona.ukryjPodpis = setTimeout(() => { podpis.hidden = true; }, 2000);
}

function powiedz(tekst) {
  // On the whole screen the menu bar is out of sight: the caption says it too.
  podpisz(tekst);
  $('stan').textContent = tekst;
  setTimeout(() => { if ($('stan').textContent === tekst) $('stan').textContent = ''; }, 4000);
}

function wykonaj(akcja) {
  const podpis = strona.fala.akcja(akcja);
  pokaz();
  opisz();
  podpisz(podpis);
}

// The same wave goes on, drawn for the screen it is on now.
function ustawSkale() {
  if (strona.fala.ustawSkale(skalaObrazu())) {
    ustawRozmiarObrazu();
    pokaz();
  }
}

// A page can't close its tab: the clock stops and the page says the program
// has ended, with a way to start it anew.
function Koniec1Click() {
  wykonaj(Akcja.pauza);
  $('koniec').hidden = false;
  document.body.classList.add('zakonczony');
  $('ponownie').focus();
}

function inicjuj() {
  strona.fala.odNowa();
  zaznacz(przyciskiTempa, przyciskiTempa[0]);
  ustawRozmiarObrazu();
  suwaki.forEach((el, i) => {
    el.min = zakresy[i].najmniej;
    el.max = zakresy[i].najwiecej;
    el.value = zakresy[i].domyslnie;
  });
  opiszKaty();
  opisz();
  pokaz();
}

const menu = new Menu({
  przedOtwarciem: () => pokaz(),
  miejsce: () => pelnyEkran() || document.body,
  srodek: () => {
    const r = rys1.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  },
  rysunek: rys1,
});
const dialogi = new Dialogi({ przedOtwarciem: () => menu.zamknij() });
const eksport = new Eksport({ fala: () => strona.fala, powiedz });

// A setting moved, however: the core re-runs what depends on it.
function przesun(el, o) {
  const przed = el.value;
  el.value = Number(el.value) + o;
  if (el.value !== przed) el.dispatchEvent(new Event('input', { bubbles: true }));
}

// The angles are read out with their degree sign.
const stopnie = [suwakz, suwakp];
function opiszKaty() {
  for (const el of stopnie) el.setAttribute('aria-valuetext', `${el.value}°`);
}

suwaki.forEach((el, i) => {
  el.addEventListener('input', () => {
    const podpis = strona.fala.ustaw(i, Number(el.value));
    opiszKaty();
    opisz();
    pokaz();
    podpisz(podpis);
  });
  el.addEventListener('focus', () => { strona.ostatniSuwak = el; });
  // Page Up and Page Down move by one, as on the desktop; the arrows, Home
  // and End are the browser's own.
  el.addEventListener('keydown', (e) => {
    if (e.key === 'PageUp' || e.key === 'PageDown') {
      e.preventDefault();
      przesun(el, e.key === 'PageUp' ? 1 : -1);
    }
  });
  // The wheel moves a slider by one a notch, away from you raising it; a
  // touchpad's small steps add up to notches.
  let reszta = 0;
  el.addEventListener('wheel', (e) => {
    e.preventDefault();
    const krok = e.deltaMode === WheelEvent.DOM_DELTA_LINE ? 3 : 100;
    reszta -= e.deltaY / krok;
    const ile = Math.trunc(reszta);
    if (ile !== 0) {
      reszta -= ile;
      przesun(el, ile);
    }
  }, { passive: false });
});

// The menu bar and the picture's menu.
$('Start1').addEventListener('click', () => wykonaj(Akcja.start));
$('Pauza1').addEventListener('click', () => wykonaj(Akcja.pauza));
$('Koniec1').addEventListener('click', Koniec1Click);
$('ponownie').addEventListener('click', () => {
  $('koniec').hidden = true;
  document.body.classList.remove('zakonczony');
  inicjuj();
  wykonaj(Akcja.start);
  suwakz.focus();
});

const zMenu = (akcja) => () => {
  menu.zamknij();
  akcja();
};
$('Kopiujobraz1').addEventListener('click', zMenu(() => eksport.kopiuj()));
$('Zapiszobraz1').addEventListener('click', zMenu(() => eksport.zapiszObraz()));
$('Zapiszanimacje1').addEventListener('click', zMenu(() => eksport.zapiszAnimacje()));
$('Nastepnaklatka1').addEventListener('click', zMenu(() => wykonaj(Akcja.nastepnaKlatka)));
$('Poprzedniaklatka1').addEventListener('click', zMenu(() => wykonaj(Akcja.poprzedniaKlatka)));
$('Odpoczatku1').addEventListener('click', zMenu(() => wykonaj(Akcja.odPoczatku)));
for (const b of document.querySelectorAll('[data-rozmiar]')) b.addEventListener('click', () => menu.zamknij());
for (const b of przyciskiTempa) {
  // Only the clock's period changes; each tick stays the core's own step.
  b.addEventListener('click', zMenu(() => {
    const podpis = strona.fala.tempo(Number(b.dataset.tempo));
    zaznacz(przyciskiTempa, b);
    pokaz();
    podpisz(podpis);
  }));
}

// The picture alone on the screen: Esc, F11, the entry again or, in the
// viewport, its close button return.
function zmienionyPelnyEkran() {
  menu.zamknij();
  $('Pelnyekran1').setAttribute('aria-checked', String(Boolean(pelnyEkran())));
  $('zamknijPelny').hidden = !obraz.classList.contains('wOknie');
  if (!pelnyEkran()) $('podpis').hidden = true;
  ustawSkale();
}
function wOknie(wlaczony) {
  obraz.classList.toggle('wOknie', wlaczony);
  zmienionyPelnyEkran();
  if (wlaczony) rys1.focus();
}
function Pelnyekran1Click() {
  if (document.fullscreenElement) {
    document.exitFullscreen();
  } else if (obraz.classList.contains('wOknie')) {
    wOknie(false);
  } else if (obraz.requestFullscreen) {
    obraz.requestFullscreen().catch(() => powiedz('Pełny ekran jest tu niedostępny.'));
  } else {
    wOknie(true);
  }
}
$('Pelnyekran1').addEventListener('click', zMenu(Pelnyekran1Click));
$('zamknijPelny').addEventListener('click', () => wOknie(false));
document.addEventListener('fullscreenchange', zmienionyPelnyEkran);
addEventListener('resize', () => { if (pelnyEkran()) ustawSkale(); });
document.addEventListener('visibilitychange', () => pokaz());
// Moved to a screen of another density, the same wave goes on drawn for it.
function sledzGestosc() {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
    ustawSkale();
    sledzGestosc();
  }, { once: true });
}

// Window-wide keys, none of which a slider uses; not while a menu or a dialog
// is open, and Space not on a button, which it presses.
const skroty = {
  ' ': () => wykonaj(Akcja.startPauza),
  '.': () => wykonaj(Akcja.nastepnaKlatka),
  ',': () => wykonaj(Akcja.poprzedniaKlatka),
  0: () => wykonaj(Akcja.odPoczatku),
  F1: () => dialogi.opis(),
  F11: Pelnyekran1Click,
};
const skrotyCtrl = {
  c: () => $('Kopiujobraz1').click(),
  s: () => $('Zapiszobraz1').click(),
};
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

document.addEventListener('keydown', (e) => {
  if (menu.otwarte || dialogi.otwarty) return;
  if (e.key === 'Escape' && obraz.classList.contains('wOknie')) {
    wOknie(false);
    return;
  }
  if (klawiszSuwaka(e)) return;
  if (document.body.classList.contains('zakonczony')) return;
  const ctrl = e.ctrlKey || e.metaKey;
  const akcja = ctrl ? skrotyCtrl[e.key.toLowerCase()] : !e.altKey && skroty[e.key];
  if (!akcja || (e.key === ' ' && e.target instanceof HTMLButtonElement)) return;
  // Copying selected text stays the browser's.
  if (ctrl && e.key.toLowerCase() === 'c' && String(getSelection())) return;
  e.preventDefault();
  akcja();
});

// Dragging with the mouse or a finger turns the scene through the sliders;
// a finger held still opens the picture's menu.
let przeciaganie = null;
let dlugieNacisniecie = 0;
rys1.addEventListener('pointerdown', (e) => {
  if (e.button !== 0) return;
  rys1.setPointerCapture(e.pointerId);
  przeciaganie = { id: e.pointerId, x: e.clientX, y: e.clientY, od: [e.clientX, e.clientY] };
  rys1.classList.add('przeciaganie');
  if (e.pointerType === 'touch') {
    dlugieNacisniecie = setTimeout(() => {
      przeciaganie = null;
      rys1.classList.remove('przeciaganie');
      menu.pokazObrazu(e.clientX, e.clientY);
    }, 500);
  }
});
rys1.addEventListener('pointermove', (e) => {
  if (!przeciaganie || e.pointerId !== przeciaganie.id) return;
  const dx = Math.round(e.clientX - przeciaganie.x);
  const dy = Math.round(e.clientY - przeciaganie.y);
  if (Math.hypot(e.clientX - przeciaganie.od[0], e.clientY - przeciaganie.od[1]) > 8) {
    clearTimeout(dlugieNacisniecie);
  }
  przeciaganie.x += dx;
  przeciaganie.y += dy;
  if (dx !== 0) przesun(suwakz, dx);
  if (dy !== 0) przesun(suwakp, dy);
});
for (const koniec of ['pointerup', 'pointercancel']) {
  rys1.addEventListener(koniec, () => {
    clearTimeout(dlugieNacisniecie);
    przeciaganie = null;
    rys1.classList.remove('przeciaganie');
  });
}

// For the page's tests: the wave's state as the core holds it.
window.orvensa = {
  stan: () => {
    const s = pokaz();
    const [katz, katp, lambda, amp] = s.wartosci;
    return {
      katz, katp, lambda, amp, takty: s.takty, biegnie: s.biegnie, interwal: s.interwal,
      skala: strona.fala.skala, zapisuje: eksport.trwa, rozmiar: eksport.rozmiar,
    };
  },
};

inicjuj();
sledzGestosc();
// Asked for less motion, the page opens with the picture still; Space starts it.
wykonaj(matchMedia('(prefers-reduced-motion: reduce)').matches ? Akcja.pauza : Akcja.start);
suwakz.focus();
document.documentElement.dataset.gotowe = '1';
// When the first frame reached the screen, for the page's measurements.
requestAnimationFrame(() => { window.orvensa.pierwszaKlatka = performance.now(); });

// After one visit the page works with no network, and can be installed.
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
