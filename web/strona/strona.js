// The page's wiring: the sliders, the clock, the keys, the full screen and
// dragging, each turned into a call on the wave; the wave's core says what
// changed and what is available, and the page only shows its pixels.

import {
  Fala, H, NAJMNIEJSZA_SKALA, NAJWIEKSZA_SKALA, W, polecenia, skalaWypelnienia, skroty as listaSkrotow, tabela,
} from './fala.js';
import { Dialogi } from './dialogi.js';
import { Eksport } from './eksport.js';
import { Menu, zaznacz } from './menu.js';
import {
  jezyk, jezykPoczatkowy, t, ustawJezyk, wpisyKatalogu,
} from './jezyk.js';

const $ = (id) => document.getElementById(id);
const rys1 = $('rys1');
const ctx = rys1.getContext('2d', { alpha: false });
// The sliders are the table's rows of numbers that it places as sliders,
// each named as its element.
const wierszeSuwakow = polecenia.filter((p) => p.rodzaj === 'liczba' && p.gdzie.includes('suwaki'));
const suwaki = wierszeSuwakow.map((p) => $(p.nazwa));
const suwakz = $('suwakz');
const suwakp = $('suwakp');
const obraz = document.querySelector('.obraz');
const naStronie = (p) => p.twarz !== 'pulpit';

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
  const powiekszenie = pelnyEkran() ? skalaWypelnienia(innerWidth, innerHeight, strona.wysokosc) : (szerokosc > 0 ? szerokosc / W : 1);
  return Math.min(NAJWIEKSZA_SKALA, Math.max(NAJMNIEJSZA_SKALA, powiekszenie * gestosc));
}

// Everything that changes with the wave lives here, in one place.
const strona = {
  fala: new Fala(skalaObrazu()),
  zegar: 0,
  interwal: 0,
  ostatniSuwak: suwakz,
  // The frame's height in canvas pixels: a probe's graph adds a strip below.
  wysokosc: H,
  ukryjPodpis: 0,
  // Embedded in another page: no menu bar, and the link says so on.
  osadzona: false,
  zapisWidoku: 0,
};

// Only when it changes: setting a canvas's size clears it, and the core sends
// only what changed since the frame it last gave, which a new scale resets.
function ustawRozmiarObrazu() {
  const szerokosc = Math.round(W * strona.fala.skala);
  const wysokosc = Math.round(strona.wysokosc * strona.fala.skala);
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

// Everything the page shows of the wave, after any command, in one place: the
// frame, the clock, the sliders, the checked entries, what is available, the
// picture's description.
function pokaz(stan = strona.fala.stan()) {
  if (stan.wysokoscKlatki !== strona.wysokosc) {
    // The layout keeps the frame's proportions, whatever its height.
    strona.wysokosc = stan.wysokoscKlatki;
    document.documentElement.style.setProperty('--wysokosc-klatki', String(strona.wysokosc));
    ustawRozmiarObrazu();
  }
  narysuj(strona.fala.klatka());
  ustawZegar(stan);
  for (const p of wierszeSuwakow) {
    const el = $(p.nazwa);
    if (Number(el.value) !== stan.wartosc(p.nazwa)) el.value = stan.wartosc(p.nazwa);
  }
  opiszKaty();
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
  $('dotykStartPauza').setAttribute('aria-label', stan.biegnie ? t('Pauza') : t('Start'));
  $('dotykStartPauza').dataset.biegnie = String(stan.biegnie);
  $('opisObrazu').textContent = stan.opis;
  strona.stan = stan;
  return stan;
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
const tekstWidoku = () => strona.fala.stan().widok + (strona.osadzona ? '&osadz' : '')
  + (jezyk() !== 'pl' ? `&jezyk=${jezyk()}` : '');

// A view from the address's fragment, applied whole; a faulty one is ignored
// whole for the wave, and a notice in the link's language says what was
// ignored. The defaults stand then, embedded if the link says so.
function otworzWidok(fragment) {
  const tekst = fragment.replace(/^#/, '');
  if (tekst === '') return false;
  const odczyt = strona.fala.ustawWidok(tekst);
  const { osadz, jezyk: jezykWidoku } = odczyt;
  let { blad } = odczyt;
  if (jezykWidoku && jezykWidoku !== jezyk()) {
    zmienJezyk(jezykWidoku);
    // A refusal's reason again, now in that language.
    if (blad) ({ blad } = strona.fala.ustawWidok(tekst));
  }
  strona.osadzona = osadz;
  document.body.classList.toggle('osadzona', osadz);
  ustawSkale();
  if (blad) {
    pokazUwage(t('Pominięto odnośnik, bo %1. Pokazano widok domyślny.').replace('%1', blad));
    return false;
  }
  $('uwaga').hidden = true;
  pokaz();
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
  ogloszenie(tekst);
}

// A command of the core's, by its name in the table, and the page shown after it.
function wykonaj(nazwa, wartosc = 0) {
  const podpis = strona.fala.wykonaj(nazwa, wartosc);
  pokaz();
  podpisz(podpis);
  zapamietajWidok();
}

// How wide a canvas pixel is shown, where the values' characters need to grow
// to stay readable: in an embedded page, and wherever the picture is shown
// smaller than the canvas. 0 elsewhere, where the page draws the desktop's frame.
function cssNaPiksel() {
  const szerokosc = pelnyEkran() ? skalaWypelnienia(innerWidth, innerHeight, strona.wysokosc) * W : obraz.getBoundingClientRect().width;
  const naPiksel = szerokosc / W;
  return naPiksel > 0 && (strona.osadzona || naPiksel < 1) ? naPiksel : 0;
}

// The same wave goes on, drawn for the screen it is on now.
function ustawSkale() {
  if (strona.fala.ustawSkale(skalaObrazu(), cssNaPiksel())) {
    ustawRozmiarObrazu();
    pokaz();
  }
}

// A page can't close its tab: the clock stops and the page says the program
// has ended, with a way to start it anew.
function Koniec1Click() {
  wykonaj('Pauza1');
  zakoncz(true);
  $('ponownie').focus();
}
// Ended, only the overlay's "Uruchom ponownie" answers: the menus, the
// sliders, the picture and its buttons take neither a click nor the focus.
function zakoncz(zakonczony) {
  $('koniec').hidden = !zakonczony;
  document.body.classList.toggle('zakonczony', zakonczony);
  for (const el of [document.querySelector('nav'), document.querySelector('.suwaki'), document.querySelector('.dotyk'), rys1]) {
    el.inert = zakonczony;
  }
}

function inicjuj() {
  strona.fala.odNowa();
  ustawRozmiarObrazu();
  for (const p of wierszeSuwakow) {
    const el = $(p.nazwa);
    el.min = p.zakres.najmniej;
    el.max = p.zakres.najwiecej;
  }
  pokaz();
}

// The menu bar's commands and "Pomoc"'s entries from the table, before the
// menus and the dialogs take them up.
const pasek = document.querySelector('[role=menubar]');
for (const p of polecenia.filter((r) => naStronie(r) && r.gdzie.includes('pasekMenu'))) {
  pasek.insertBefore(wpisMenu({ nazwa: p.nazwa, podpis: p.podpis, rola: 'menuitem' }), pasek.querySelector('.rozwijane'));
}
for (const p of polecenia.filter((r) => naStronie(r) && r.gdzie.includes('menuPomocy'))) {
  $('menuPomoc').append(wpisMenu({ nazwa: p.nazwa, podpis: p.podpis, rola: 'menuitem' }));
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
const dialogi = new Dialogi({
  przedOtwarciem: () => menu.zamknij(),
  teksty: tabela,
  rodzajeFal: () => strona.fala.stan().opisRodzajow,
});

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

suwaki.forEach((el) => {
  el.addEventListener('input', () => wykonaj(el.id, Number(el.value)));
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

$('ponownie').addEventListener('click', () => {
  zakoncz(false);
  inicjuj();
  wykonaj('Start1');
  suwakz.focus();
});

// The page's address with this view, for a slide, a worksheet or a learning platform.
async function Kopiujodnosnik1Click() {
  clearTimeout(strona.zapisWidoku);
  strona.zapisWidoku = 0;
  history.replaceState(history.state, '', `#${tekstWidoku()}`);
  try {
    await navigator.clipboard.writeText(location.href);
    powiedz(t('Odnośnik skopiowano.'));
  } catch {
    // Refused (an embedding page that doesn't allow it, a browser that asks
    // first): the link to copy by hand, selected, where it is in sight.
    const pole = $('trescOdnosnika');
    pole.value = location.href;
    dialogi.pokaz($('odnosnik'));
    pole.focus();
    pole.select();
  }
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
  Kopiujodnosnik1: Kopiujodnosnik1Click,
  Zapiszobraz1: () => eksport.zapiszObraz(),
  Zapiszanimacje1: () => eksport.zapiszAnimacje(),
  Zapiszdane1: () => eksport.zapiszDane(),
  Pelnyekran1: () => Pelnyekran1Click(),
  Skroty1: () => dialogi.pokaz($('skroty')),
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
// choice carries its value.
function polecenie(p, wartosc, zdarzenie) {
  if (!p.wRdzeniu) {
    wTwarzy[p.nazwa](wartosc, zdarzenie);
    return;
  }
  wykonaj(p.nazwa, p.rodzaj === 'przelacznik' ? Number(strona.stan.wartosc(p.nazwa) === 0) : wartosc);
}

// The picture's menu from the table: its rows in order, a line above those
// that start a part, a group's choices under its label.
function wyboryGrupy(p) {
  return [...document.querySelectorAll(`[data-grupa="${p.nazwa}"]`)];
}
function elementyPolecenia(nazwa) {
  return [...document.querySelectorAll(`#${nazwa}, [data-polecenie="${nazwa}"]`)];
}
// "Ctrl+Shift+C" as aria-keyshortcuts writes it.
const kluczeAria = (klawisze) => klawisze.replace(/Ctrl\+/g, 'Control+');
function wpisMenu({ nazwa, podpis, rola, klawisze = '' }) {
  const b = document.createElement('button');
  b.type = 'button';
  b.setAttribute('role', rola);
  b.id = nazwa;
  b.textContent = podpis;
  if (klawisze) {
    b.setAttribute('aria-keyshortcuts', kluczeAria(klawisze));
    const kbd = document.createElement('kbd');
    kbd.setAttribute('aria-hidden', 'true');
    kbd.textContent = klawisze;
    b.append(kbd);
  }
  return b;
}
function zbudujMenuObrazu() {
  const menuObrazu = $('PopupMenu1');
  for (const p of polecenia.filter((r) => naStronie(r) && r.gdzie.includes('menuObrazu'))) {
    if (p.oddzielPrzed) menuObrazu.append(document.createElement('hr'));
    if (p.rodzaj !== 'wybor') {
      const b = wpisMenu({
        nazwa: p.nazwa, podpis: p.podpis, klawisze: p.klawisze,
        rola: p.rodzaj === 'przelacznik' ? 'menuitemcheckbox' : 'menuitem',
      });
      if (p.rodzaj === 'przelacznik') b.setAttribute('aria-checked', 'false');
      b.addEventListener('click', zMenu((e) => polecenie(p, 0, e)));
      menuObrazu.append(b);
      continue;
    }
    const grupa = document.createElement('div');
    grupa.setAttribute('role', 'group');
    grupa.setAttribute('aria-label', p.podpis);
    grupa.className = 'grupa';
    grupa.id = p.nazwa;
    // Each language is named in itself, whatever the language shown.
    if (p.nazwa === 'Jezyk1') grupa.dataset.bezPrzekladu = '';
    const etykieta = document.createElement('span');
    etykieta.className = 'etykietaGrupy';
    etykieta.setAttribute('aria-hidden', 'true');
    etykieta.textContent = p.podpis;
    grupa.append(etykieta);
    p.wybory.forEach((w, i) => {
      const b = wpisMenu({ nazwa: w.nazwa, podpis: w.podpis, rola: 'menuitemradio' });
      b.dataset.grupa = p.nazwa;
      b.dataset.wartosc = String(w.wartosc);
      b.dataset.token = w.token;
      b.setAttribute('aria-checked', String(i === 0));
      if (p.nazwa === 'Jezyk1') b.lang = w.token;
      b.addEventListener('click', zMenu(() => polecenie(p, w.wartosc)));
      grupa.append(b);
    });
    menuObrazu.append(grupa);
  }
}

// An entry marked unavailable does nothing and leaves its menu open.
const zMenu = (akcja) => (e) => {
  if (e?.currentTarget?.getAttribute?.('aria-disabled') === 'true') return;
  menu.zamknij();
  akcja(e);
};
zbudujMenuObrazu();

// The menu bar's entries and the touch screen's row of buttons, by the names
// of their commands.
for (const p of polecenia.filter((r) => naStronie(r) && r.gdzie.includes('pasekMenu'))) {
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

// Window-wide keys, from the table: none of them a slider uses; not while a
// menu or a dialog is open, and Space not on a button, which it presses. A
// key with no Ctrl works with Shift too (w and W alike); the picture's menu
// keys are the menu's own.
const klawiszePolecen = polecenia.filter((p) => naStronie(p) && p.klawisze && p.nazwa !== 'MenuObrazu1')
  .map((p) => {
    const czesci = p.klawisze.split('+');
    const klawisz = czesci.pop();
    return { p, klawisz: klawisz === 'Space' ? ' ' : klawisz.toUpperCase(), ctrl: czesci.includes('Ctrl'), shift: czesci.includes('Shift') };
  });
function polecenieKlawisza(e) {
  const ctrl = e.ctrlKey || e.metaKey;
  const klawisz = e.key.toUpperCase();
  const k = klawiszePolecen.find((r) => r.klawisz === klawisz && r.ctrl === ctrl && (!r.ctrl || r.shift === e.shiftKey));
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

document.addEventListener('keydown', (e) => {
  if (menu.otwarte || dialogi.otwarty) return;
  if (e.key === 'Escape' && obraz.classList.contains('wOknie')) {
    wOknie(false);
    return;
  }
  if (klawiszSuwaka(e)) return;
  if (document.body.classList.contains('zakonczony')) return;
  const p = polecenieKlawisza(e);
  if (!p || (e.key === ' ' && e.target instanceof HTMLButtonElement)) return;
  // Copying selected text stays the browser's.
  if (p.nazwa === 'Kopiujobraz1' && String(getSelection())) return;
  e.preventDefault();
  if (p.wRdzeniu && !strona.stan.dostepna(p.nazwa)) return;
  polecenie(p, 0, e);
  if (p.wRdzeniu) ogloszKlawisz(p);
});

// A key changes the wave with nothing to see for a screen reader: the status
// region says what it did, in the language shown.
function ogloszKlawisz(p) {
  const s = strona.stan;
  const krok = p.nazwa === 'Nastepnaklatka1' || p.nazwa === 'Poprzedniaklatka1';
  const teksty = {
    StartPauza1: s.biegnie ? t('Start') : t('Pauza'),
    Odpoczatku1: t('Od początku'),
    Wartosci1: s.wartosc('Wartosci1') ? t('Wartości: pokazane') : t('Wartości: ukryte'),
  };
  const tekst = krok ? t('Klatka %1').replace('%1', String(s.takty)) : teksty[p.nazwa];
  if (tekst) ogloszenie(tekst);
}
// Said politely, not shown: the full screen's caption is the core's own.
function ogloszenie(tekst) {
  $('stan').textContent = tekst;
  setTimeout(() => { if ($('stan').textContent === tekst) $('stan').textContent = ''; }, 4000);
}

// Dragging with the mouse or a finger turns the scene through the sliders,
// or moves the probe where it starts on its marker; a finger held still opens
// the picture's menu.
let przeciaganie = null;
let dlugieNacisniecie = 0;
// A pointer's place in the canvas's own pixels.
function naObrazie(e) {
  const r = rys1.getBoundingClientRect();
  return [(e.clientX - r.left) * (W / r.width), (e.clientY - r.top) * (W / r.width)];
}
rys1.addEventListener('pointerdown', (e) => {
  if (e.button !== 0) return;
  rys1.setPointerCapture(e.pointerId);
  const sonda = strona.fala.chwytSondy(...naObrazie(e));
  przeciaganie = {
    id: e.pointerId, x: e.clientX, y: e.clientY, od: [e.clientX, e.clientY], sonda,
  };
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
  if (przeciaganie.sonda) {
    wykonaj('PolozenieSondy1', strona.fala.sondaPod(...naObrazie(e)));
    return;
  }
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
    return {
      katz: s.wartosc('suwakz'), katp: s.wartosc('suwakp'), lambda: s.wartosc('suwaklambda'), amp: s.wartosc('suwakamp'),
      takty: s.takty, biegnie: s.biegnie, interwal: s.interwal,
      skala: strona.fala.skala, zapisuje: eksport.trwa, rozmiar: s.wartosc('Rozmiarzapisu1'),
      stalaPredkosc: s.wartosc('Predkoscfali1') === 1, wartosci: s.wartosc('Wartosci1') !== 0, tempo: s.wartosc('Tempo1'),
      widok: tekstWidoku(), osadzona: strona.osadzona,
      sonda: s.wartosc('Sonda1') ? s.wartosc('PolozenieSondy1') : null,
      polaryzacja: s.wartosc('Polaryzacja1'), stojaca: s.wartosc('Rodzajfali1') === 1,
      energia: s.wartosc('Energia1') !== 0, opisRodzajow: s.opisRodzajow,
    };
  },
  naOsi: (y) => strona.fala.naOsi(y),
  // The core's table, for the test that the page offers each of its rows.
  polecenia,
};

inicjuj();
zmienJezyk(jezykPoczatkowy(''));
sledzGestosc();
// A link's view as it says; else asked for less motion, the page opens with
// the picture still (Space starts it), and running otherwise.
if (!otworzWidok(location.hash)) {
  wykonaj(matchMedia('(prefers-reduced-motion: reduce)').matches ? 'Pauza1' : 'Start1');
  // Nothing changed yet: the address stays as it was given.
  clearTimeout(strona.zapisWidoku);
  strona.zapisWidoku = 0;
}
addEventListener('hashchange', () => {
  // The address this page wrote itself says nothing new.
  if (location.hash.replace(/^#/, '') === tekstWidoku()) return;
  inicjuj();
  if (!otworzWidok(location.hash)) wykonaj('Start1');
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
