// The page's wiring: the sliders, the clock, the keys, the full screen and
// dragging, each turned into a call on the wave; the wave's core says what
// changed and what is available, and the page only shows its pixels.

import {
  Akcja, Fala, H, NAJMNIEJSZA_SKALA, NAJWIEKSZA_SKALA, W, skalaWypelnienia, skroty as listaSkrotow, zakresy,
} from './fala.js';
import { Dialogi } from './dialogi.js';
import { Eksport } from './eksport.js';
import { Menu, zaznacz } from './menu.js';
import {
  JEZYKI, jezyk, jezykPoczatkowy, t, ustawJezyk, wpisyKatalogu,
} from './jezyk.js';

const $ = (id) => document.getElementById(id);
const rys1 = $('rys1');
const ctx = rys1.getContext('2d', { alpha: false });
const suwaki = ['suwakz', 'suwakp', 'suwaklambda', 'suwakamp'].map($);
const [suwakz, suwakp] = suwaki;
const przyciskiTempa = [...document.querySelectorAll('[data-tempo]')];
const przyciskiPredkosci = [...document.querySelectorAll('[data-predkosc]')];
const obraz = document.querySelector('.obraz');

// The picture alone on the screen: through the Fullscreen API, or where a
// browser has none (an iPhone's) filling the page's viewport.
const pelnyEkran = () => document.fullscreenElement || (obraz.classList.contains('wOknie') ? obraz : null);

// Device pixels to a canvas pixel, exactly: the frame is drawn that fine by
// the core, never stretched. On the whole screen, as fine as it is shown;
// in the page, as wide as its layout makes the picture (a phone's narrower,
// a tablet's or a board's wider than the canvas).
function skalaObrazu() {
  const gestosc = window.devicePixelRatio || 1;
  const szerokosc = obraz.getBoundingClientRect().width;
  const powiekszenie = pelnyEkran() ? skalaWypelnienia(innerWidth, innerHeight) : (szerokosc > 0 ? szerokosc / W : 1);
  return Math.min(NAJWIEKSZA_SKALA, Math.max(NAJMNIEJSZA_SKALA, powiekszenie * gestosc));
}

// Everything that changes with the wave lives here, in one place.
const strona = {
  fala: new Fala(skalaObrazu()),
  zegar: 0,
  interwal: 0,
  ostatniSuwak: suwakz,
  ukryjPodpis: 0,
  // Embedded in another page: no menu bar, and the link says so on.
  osadzona: false,
  zapisWidoku: 0,
};

// Only when it changes: setting a canvas's size clears it, and the core sends
// only what changed since the frame it last gave, which a new scale resets.
function ustawRozmiarObrazu() {
  const szerokosc = Math.round(W * strona.fala.skala);
  const wysokosc = Math.round(H * strona.fala.skala);
  if (rys1.width !== szerokosc) rys1.width = szerokosc;
  if (rys1.height !== wysokosc) rys1.height = wysokosc;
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
  // Unavailable entries stay where the keyboard can reach them, marked so.
  for (const [id, akcja] of [['Nastepnaklatka1', Akcja.nastepnaKlatka], ['Poprzedniaklatka1', Akcja.poprzedniaKlatka],
    ['dotykNaprzod', Akcja.nastepnaKlatka], ['dotykWstecz', Akcja.poprzedniaKlatka]]) {
    $(id).setAttribute('aria-disabled', String(!stan.dostepna(akcja)));
  }
  $('dotykStartPauza').setAttribute('aria-label', stan.biegnie ? t('Pauza') : t('Start'));
  return stan;
}

// The controls as the core's state says, after a view came whole from a link.
function pokazUstawienia(stan) {
  suwaki.forEach((el, i) => { el.value = stan.wartosci[i]; });
  zaznacz(przyciskiTempa, przyciskiTempa[stan.tempo]);
  zaznacz(przyciskiPredkosci, przyciskiPredkosci[stan.stalaPredkosc ? 1 : 0]);
  $('Wartosci1').setAttribute('aria-checked', String(stan.pokazujeWartosci));
  opiszKaty();
  opisz();
}

// The view into the address, as it changes, a few times a second at most and
// never for a tick: a link copied from the address bar opens this view.
function zapamietajWidok() {
  if (strona.zapisWidoku) return;
  strona.zapisWidoku = setTimeout(() => {
    strona.zapisWidoku = 0;
    history.replaceState(history.state, '', `#${tekstWidoku()}`);
  }, 300);
}
const tekstWidoku = () => strona.fala.widok() + (strona.osadzona ? '&osadz' : '')
  + (jezyk() !== 'pl' ? `&jezyk=${jezyk()}` : '');

// A view from the address's fragment, applied whole; a faulty one is ignored
// whole, and a notice says what was ignored. The defaults stand then.
function otworzWidok(fragment) {
  const tekst = fragment.replace(/^#/, '');
  if (tekst === '') return false;
  const { blad, osadz, jezyk: jezykWidoku } = strona.fala.ustawWidok(tekst);
  if (jezykWidoku) zmienJezyk(jezykWidoku);
  if (blad) {
    pokazUwage(t('Pominięto odnośnik, bo %1. Pokazano widok domyślny.').replace('%1', blad));
    return false;
  }
  $('uwaga').hidden = true;
  strona.osadzona = osadz;
  document.body.classList.toggle('osadzona', osadz);
  pokazUstawienia(pokaz());
  return true;
}
function pokazUwage(tekst) {
  $('trescUwagi').textContent = tekst;
  $('uwaga').hidden = false;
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
  zapamietajWidok();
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
  zaznacz(przyciskiPredkosci, przyciskiPredkosci[0]);
  $('Wartosci1').setAttribute('aria-checked', 'false');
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
  miejsce: () => pelnyEkran() || document.querySelector('main'),
  srodek: () => {
    const r = rys1.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  },
  rysunek: rys1,
});
const dialogi = new Dialogi({ przedOtwarciem: () => menu.zamknij() });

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

// "Język / Language / Мова": each language named in itself.
const nazwyJezykow = { pl: 'Polski', en: 'English', uk: 'Українська' };
const przyciskiJezyka = JEZYKI.map((kod) => {
  const b = document.createElement('button');
  b.type = 'button';
  b.setAttribute('role', 'menuitemradio');
  b.id = `Jezyk${kod}1`;
  b.lang = kod;
  b.dataset.jezyk = kod;
  b.textContent = nazwyJezykow[kod];
  $('Jezyk1').append(b);
  return b;
});

// Every text of the page in this language at once: its own, the core's
// captions and description, the shortcuts; the address keeps the choice.
function zmienJezyk(kod) {
  ustawJezyk(kod);
  strona.fala.ustawTlumaczenia(wpisyKatalogu());
  zaznacz(przyciskiJezyka, przyciskiJezyka[JEZYKI.indexOf(jezyk())]);
  wypiszSkroty();
  opisz();
  pokaz();
}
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
    zapamietajWidok();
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

// An entry marked unavailable does nothing and leaves its menu open.
const zMenu = (akcja) => (e) => {
  if (e?.currentTarget?.getAttribute?.('aria-disabled') === 'true') return;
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
    zapamietajWidok();
  }));
}
for (const b of przyciskiPredkosci) {
  b.addEventListener('click', zMenu(() => {
    const podpis = strona.fala.predkosc(b.dataset.predkosc === '1');
    zaznacz(przyciskiPredkosci, b);
    pokaz();
    opisz();
    podpisz(podpis);
    zapamietajWidok();
  }));
}
function Wartosci1Click() {
  const pokazane = $('Wartosci1').getAttribute('aria-checked') !== 'true';
  const podpis = strona.fala.wartosci(pokazane);
  $('Wartosci1').setAttribute('aria-checked', String(pokazane));
  pokaz();
  opisz();
  podpisz(podpis);
  zapamietajWidok();
}
$('Wartosci1').addEventListener('click', zMenu(Wartosci1Click));
for (const b of przyciskiJezyka) {
  b.addEventListener('click', zMenu(() => {
    zmienJezyk(b.dataset.jezyk);
    zapamietajWidok();
  }));
}
// The page's address with this view, for a slide, a worksheet or a learning platform.
async function Kopiujodnosnik1Click() {
  clearTimeout(strona.zapisWidoku);
  strona.zapisWidoku = 0;
  history.replaceState(history.state, '', `#${tekstWidoku()}`);
  try {
    await navigator.clipboard.writeText(location.href);
    powiedz(t('Odnośnik skopiowano.'));
  } catch {
    powiedz(t('Nie udało się skopiować odnośnika.'));
  }
}
$('Kopiujodnosnik1').addEventListener('click', zMenu(Kopiujodnosnik1Click));
$('Skroty1').addEventListener('click', zMenu(() => dialogi.pokaz($('skroty'))));
$('zamknijUwage').addEventListener('click', () => { $('uwaga').hidden = true; });

// The touch screen's row of buttons.
$('dotykStartPauza').addEventListener('click', () => wykonaj(Akcja.startPauza));
$('dotykWstecz').addEventListener('click', () => wykonaj(Akcja.poprzedniaKlatka));
$('dotykNaprzod').addEventListener('click', () => wykonaj(Akcja.nastepnaKlatka));
$('dotykPelny').addEventListener('click', () => Pelnyekran1Click());
$('dotykMenu').addEventListener('click', () => {
  const r = $('dotykMenu').getBoundingClientRect();
  menu.pokazObrazu(r.left, r.bottom);
});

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
    obraz.requestFullscreen().catch(() => powiedz(t('Pełny ekran jest tu niedostępny.')));
  } else {
    wOknie(true);
  }
}
$('Pelnyekran1').addEventListener('click', zMenu(Pelnyekran1Click));
$('zamknijPelny').addEventListener('click', () => wOknie(false));
document.addEventListener('fullscreenchange', zmienionyPelnyEkran);
// The picture's shown size follows the layout: drawn anew for it, as sharp.
new ResizeObserver(() => ustawSkale()).observe(obraz);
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
  w: Wartosci1Click,
  W: Wartosci1Click,
};
const skrotyCtrl = {
  c: () => $('Kopiujobraz1').click(),
  C: () => $('Kopiujodnosnik1').click(),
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
  const klawisz = e.key.toLowerCase();
  const akcja = ctrl ? skrotyCtrl[e.shiftKey ? klawisz.toUpperCase() : klawisz] : !e.altKey && skroty[e.key];
  if (!akcja || (e.key === ' ' && e.target instanceof HTMLButtonElement)) return;
  // Copying selected text stays the browser's.
  if (ctrl && !e.shiftKey && klawisz === 'c' && String(getSelection())) return;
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
      stalaPredkosc: s.stalaPredkosc, wartosci: s.pokazujeWartosci, tempo: s.tempo,
      widok: tekstWidoku(), osadzona: strona.osadzona,
    };
  },
};

inicjuj();
zmienJezyk(jezykPoczatkowy(''));
sledzGestosc();
// A link's view as it says; else asked for less motion, the page opens with
// the picture still (Space starts it), and running otherwise.
if (!otworzWidok(location.hash)) {
  wykonaj(matchMedia('(prefers-reduced-motion: reduce)').matches ? Akcja.pauza : Akcja.start);
  // Nothing changed yet: the address stays as it was given.
  clearTimeout(strona.zapisWidoku);
  strona.zapisWidoku = 0;
}
addEventListener('hashchange', () => {
  // The address this page wrote itself says nothing new.
  if (location.hash.replace(/^#/, '') === tekstWidoku()) return;
  inicjuj();
  if (!otworzWidok(location.hash)) wykonaj(Akcja.start);
});
// Embedded, the page takes no focus: its host's page would scroll to it.
if (!strona.osadzona) suwakz.focus();
document.documentElement.dataset.gotowe = '1';
// When the first frame reached the screen, for the page's measurements.
requestAnimationFrame(() => { window.orvensa.pierwszaKlatka = performance.now(); });

// After one visit the page works with no network, and can be installed. A new
// version found meanwhile is never swapped in under the running page: it is
// announced, and taken on the next visit or when asked for.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').then((rejestracja) => {
    const ogloszona = () => {
      if (!rejestracja.waiting || !navigator.serviceWorker.controller) return;
      $('trescUwagi').textContent = t('Dostępna nowa wersja — odśwież');
      const odswiez = document.createElement('button');
      odswiez.type = 'button';
      odswiez.id = 'odswiez';
      odswiez.textContent = t('Odśwież');
      odswiez.addEventListener('click', () => {
        navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
        rejestracja.waiting?.postMessage('przejmij');
      });
      $('zamknijUwage').before(odswiez);
      $('uwaga').hidden = false;
    };
    ogloszona();
    rejestracja.addEventListener('updatefound', () => {
      rejestracja.installing?.addEventListener('statechange', ogloszona);
    });
  });
}
