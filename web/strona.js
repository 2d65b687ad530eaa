// The page around the WebAssembly wave: the menu bar, the sliders, the clock,
// the picture's menu, dragging and the two dialogs. Every input goes to the
// core, which says what changed; the page only shows the core's pixels.

import utworzModul from './orvensa.js';

const m = await utworzModul();
const W = m._orvensa_szerokosc();
const H = m._orvensa_wysokosc();
const INTERWAL = m._orvensa_interwal();
const KLATEK_ANIMACJI = 250;

const $ = (id) => document.getElementById(id);
const rys1 = $('rys1');
const ctx = rys1.getContext('2d', { alpha: false });

// The sliders, in the core's order: rotation, projection, wavelength, amplitude.
const suwaki = [
  { el: $('suwakz'), ustaw: m._orvensa_ustaw_katz },
  { el: $('suwakp'), ustaw: m._orvensa_ustaw_katp },
  { el: $('suwaklambda'), ustaw: m._orvensa_ustaw_lambda },
  { el: $('suwakamp'), ustaw: m._orvensa_ustaw_amp },
];
const [suwakz, suwakp, suwaklambda, suwakamp] = suwaki.map((s) => s.el);

let fala = 0;
let zegar = 0;

// Device pixels to a canvas pixel: the frame is drawn that much finer, never
// stretched. Ratios between whole numbers take the nearest one.
const skalaEkranu = () => Math.min(3, Math.max(1, Math.round(window.devicePixelRatio || 1)));
let skala = skalaEkranu();

// The core's frame, as much of it as changed, onto the canvas.
function pokaz() {
  if (!m._orvensa_rysuj(fala)) return;
  const w = m._orvensa_zmiana_szerokosc(fala);
  const h = m._orvensa_zmiana_wysokosc(fala);
  if (w === 0 || h === 0) return;
  ctx.putImageData(klatkaFali(), 0, 0, m._orvensa_zmiana_x(fala), m._orvensa_zmiana_y(fala), w, h);
}

// The shown wave's image data, made once rather than every tick: again only
// when its pixels lie elsewhere (another wave, another size) or the module's
// memory has grown and moved.
let widok = null;
function klatkaFali() {
  const piksele = m._orvensa_rgba(fala);
  const szerokosc = m._orvensa_szerokosc_klatki(fala);
  if (!widok || widok.piksele !== piksele || widok.szerokosc !== szerokosc ||
      widok.pamiec !== m.HEAPU8.buffer) {
    widok = { piksele, szerokosc, pamiec: m.HEAPU8.buffer, dane: klatka(fala) };
  }
  return widok.dane;
}

// The whole frame of a wave as image data over the module's memory.
function klatka(uchwyt) {
  const w = m._orvensa_szerokosc_klatki(uchwyt);
  const h = m._orvensa_wysokosc_klatki(uchwyt);
  return new ImageData(new Uint8ClampedArray(m.HEAPU8.buffer, m._orvensa_rgba(uchwyt), w * h * 4), w, h);
}

function ustawRozmiarObrazu() {
  rys1.width = W * skala;
  rys1.height = H * skala;
}

// The same wave goes on, drawn k device pixels to a canvas pixel.
function ustawSkale(nowa) {
  if (nowa !== skala && fala) {
    const kopia = m._orvensa_kopia(fala, nowa);
    m._orvensa_usun(fala);
    fala = kopia;
    skala = nowa;
    ustawRozmiarObrazu();
    pokaz();
  }
}

// On the whole screen the picture is drawn as fine as the core draws it (up
// to three times) for the size it is shown at; otherwise for the screen's density.
function skalaObrazu() {
  if (!document.fullscreenElement) return skalaEkranu();
  const powiekszenie = Math.min(innerWidth / W, innerHeight / H) * (window.devicePixelRatio || 1);
  return Math.min(3, Math.max(1, Math.round(powiekszenie)));
}

// Moved to a screen of another density, the same wave goes on drawn for it.
function sledzGestosc() {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
    ustawSkale(skalaObrazu());
    sledzGestosc();
  }, { once: true });
}

function opisz() {
  $('opisObrazu').textContent =
    `Długość fali ${suwaklambda.value}, amplituda ${suwakamp.value}, ` +
    `perspektywa ${suwakp.value}°, obrót wokół osi z ${suwakz.value}°. ` +
    `Fala ${zegar ? 'w ruchu' : 'zatrzymana'}.`;
}

// Stepping by hand only while the clock stands still, and back only as far as
// the times the core keeps.
function uaktualnijKroki() {
  $('Nastepnaklatka1').disabled = zegar !== 0;
  $('Poprzedniaklatka1').disabled = zegar !== 0 || !m._orvensa_mozna_cofnac(fala);
  opisz();
}

// On the whole screen, what just changed is named in a corner for two seconds.
let ukryjPodpis = 0;
function podpisz(tekst) {
  if (!document.fullscreenElement) return;
  const podpis = $('podpis');
  podpis.textContent = tekst;
  podpis.hidden = false;
  clearTimeout(ukryjPodpis);
  ukryjPodpis = setTimeout(() => { podpis.hidden = true; }, 2000);
}

function Timer1Timer() {
  m._orvensa_takt(fala);
  pokaz();
}

function Start1Click() {
  if (!zegar) zegar = setInterval(Timer1Timer, m._orvensa_interwal_fali(fala));
  m._orvensa_start(fala);
  uaktualnijKroki();
  pokaz();
}

function Pauza1Click() {
  clearInterval(zegar);
  zegar = 0;
  uaktualnijKroki();
}

function Poprzedniaklatka1Click() {
  if (!zegar && m._orvensa_cofnij(fala)) {
    pokaz();
    uaktualnijKroki();
  }
}

function Nastepnaklatka1Click() {
  if (!zegar) {
    Timer1Timer();
    uaktualnijKroki();
  }
}

// The time back to 0; the sliders stay where they are.
function Odpoczatku1Click() {
  m._orvensa_od_poczatku(fala);
  pokaz();
  uaktualnijKroki();
  podpisz('Od początku');
}

// Only the clock's period changes; each tick stays the core's own step.
function wybierzTempo(przycisk) {
  m._orvensa_ustaw_tempo(fala, Number(przycisk.dataset.tempo));
  for (const b of document.querySelectorAll('[data-tempo]')) {
    b.setAttribute('aria-checked', String(b === przycisk));
  }
  if (zegar) {
    clearInterval(zegar);
    zegar = setInterval(Timer1Timer, m._orvensa_interwal_fali(fala));
  }
  podpisz(`Tempo: ${przycisk.textContent}`);
}

// A page can't close its tab: the clock stops and the page says the program
// has ended, with a way to start it anew.
function Koniec1Click() {
  Pauza1Click();
  $('koniec').hidden = false;
  document.body.classList.add('zakonczony');
  $('ponownie').focus();
}

function inicjuj() {
  if (fala) m._orvensa_usun(fala);
  fala = m._orvensa_nowa(skala);
  for (const b of document.querySelectorAll('[data-tempo]')) {
    b.setAttribute('aria-checked', String(b.dataset.tempo === '0'));
  }
  ustawRozmiarObrazu();
  suwaki.forEach((s, i) => {
    s.el.min = m._orvensa_najmniej(i);
    s.el.max = m._orvensa_najwiecej(i);
    s.el.value = m._orvensa_domyslnie(i);
  });
  opisz();
  pokaz();
}

// A setting moved, however: the core re-runs what depends on it.
function zmieniony(s) {
  s.ustaw(fala, Number(s.el.value));
  opisz();
  pokaz();
  podpisz(`${s.el.labels[0].textContent}: ${s.el.value}`);
}

function przesun(el, o) {
  const przed = el.value;
  el.value = Number(el.value) + o;
  if (el.value !== przed) el.dispatchEvent(new Event('input', { bubbles: true }));
}

for (const s of suwaki) {
  s.el.addEventListener('input', () => zmieniony(s));
  // Page Up and Page Down move by one, as on the desktop; the arrows, Home
  // and End are the browser's own.
  s.el.addEventListener('keydown', (e) => {
    if (e.key === 'PageUp' || e.key === 'PageDown') {
      e.preventDefault();
      przesun(s.el, e.key === 'PageUp' ? 1 : -1);
    }
  });
  // The wheel moves a slider by one a notch, away from you raising it; a
  // touchpad's small steps add up to notches.
  let reszta = 0;
  s.el.addEventListener('wheel', (e) => {
    e.preventDefault();
    const krok = e.deltaMode === WheelEvent.DOM_DELTA_LINE ? 3 : 100;
    reszta -= e.deltaY / krok;
    const ile = Math.trunc(reszta);
    if (ile !== 0) {
      reszta -= ile;
      przesun(s.el, ile);
    }
  }, { passive: false });
}

// The menu bar.
$('Start1').addEventListener('click', Start1Click);
$('Pauza1').addEventListener('click', Pauza1Click);
$('Koniec1').addEventListener('click', Koniec1Click);
$('ponownie').addEventListener('click', () => {
  $('koniec').hidden = true;
  document.body.classList.remove('zakonczony');
  inicjuj();
  Start1Click();
  suwakz.focus();
});

const menuPomoc = $('menuPomoc');
function pokazPomoc(otworz) {
  menuPomoc.hidden = !otworz;
  $('Pomoc1').setAttribute('aria-expanded', String(otworz));
  if (otworz) menuPomoc.querySelector('button').focus();
}
$('Pomoc1').addEventListener('click', () => pokazPomoc(menuPomoc.hidden));
for (const [przycisk, dialog] of [['Opisprogramu', 'form3'], ['Oprogramie2', 'form2']]) {
  $(przycisk).addEventListener('click', () => {
    pokazPomoc(false);
    $(dialog).showModal();
  });
}
for (const d of [$('form3'), $('form2')]) {
  d.addEventListener('close', () => $('Pomoc1').focus());
}

// The picture's menu.
const PopupMenu1 = $('PopupMenu1');
let zrodloMenu = null;
function pokazMenuObrazu(x, y) {
  uaktualnijKroki();
  zrodloMenu = document.activeElement;
  // Inside the full-screen picture while there is one: the browser draws
  // nothing outside it then, and the menu would be open where nobody sees it.
  const miejsce = document.fullscreenElement || document.body;
  if (PopupMenu1.parentElement !== miejsce) miejsce.append(PopupMenu1);
  PopupMenu1.hidden = false;
  const r = PopupMenu1.getBoundingClientRect();
  PopupMenu1.style.left = `${Math.max(0, Math.min(x, innerWidth - r.width))}px`;
  PopupMenu1.style.top = `${Math.max(0, Math.min(y, innerHeight - r.height))}px`;
  PopupMenu1.querySelector('button:not(:disabled)').focus();
}
function zamknijMenu() {
  if (!PopupMenu1.hidden) {
    PopupMenu1.hidden = true;
    if (zrodloMenu && zrodloMenu.focus) zrodloMenu.focus();
  }
  if (!menuPomoc.hidden) pokazPomoc(false);
}
function srodekObrazu() {
  const r = rys1.getBoundingClientRect();
  return [r.left + r.width / 2, r.top + r.height / 2];
}

// Whether the keyboard has just opened the picture's menu: the Menu key sends
// a context-menu event of its own after it, which must not open it again. A
// button pressed since says the next one comes from the pointer.
let zKlawiatury = false;
document.addEventListener('keydown', (e) => {
  if (e.key === 'Escape') zamknijMenu();
  if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) {
    e.preventDefault();
    zKlawiatury = true;
    pokazMenuObrazu(...srodekObrazu());
  }
  // Up and down within an open menu.
  const menu = [PopupMenu1, menuPomoc].find((x) => !x.hidden && x.contains(document.activeElement));
  if (menu && (e.key === 'ArrowDown' || e.key === 'ArrowUp')) {
    e.preventDefault();
    const pozycje = [...menu.querySelectorAll('button:not(:disabled)')];
    const i = pozycje.indexOf(document.activeElement);
    pozycje[(i + (e.key === 'ArrowDown' ? 1 : pozycje.length - 1)) % pozycje.length].focus();
  }
});
document.addEventListener('contextmenu', (e) => {
  if (zKlawiatury) {
    zKlawiatury = false;
    e.preventDefault();
  } else if (e.target === rys1) {
    e.preventDefault();
    pokazMenuObrazu(e.clientX, e.clientY);
  }
});
document.addEventListener('pointerdown', (e) => {
  zKlawiatury = false;
  for (const menu of [PopupMenu1, menuPomoc]) {
    if (!menu.hidden && !menu.contains(e.target) && e.target !== $('Pomoc1')) zamknijMenu();
  }
});

// Exactly the canvas's frame, 560 x 440, whatever the screen.
function obrazPng() {
  const jeden = m._orvensa_kopia(fala, 1);
  m._orvensa_rysuj(jeden);
  const c = document.createElement('canvas');
  c.width = W;
  c.height = H;
  c.getContext('2d').putImageData(klatka(jeden), 0, 0);
  m._orvensa_usun(jeden);
  return new Promise((gotowe) => c.toBlob(gotowe, 'image/png'));
}

function pobierz(blob, nazwa) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = nazwa;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

function powiedz(tekst) {
  // On the whole screen the menu bar is out of sight: the caption says it too.
  podpisz(tekst);
  $('stan').textContent = tekst;
  setTimeout(() => { if ($('stan').textContent === tekst) $('stan').textContent = ''; }, 4000);
}

$('Kopiujobraz1').addEventListener('click', async () => {
  zamknijMenu();
  try {
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': obrazPng() })]);
    powiedz('Obraz skopiowano.');
  } catch {
    powiedz('Nie udało się skopiować obrazu.');
  }
});
$('Zapiszobraz1').addEventListener('click', async () => {
  zamknijMenu();
  pobierz(await obrazPng(), 'fala.png');
});
for (const [id, akcja] of [['Nastepnaklatka1', Nastepnaklatka1Click],
  ['Poprzedniaklatka1', Poprzedniaklatka1Click], ['Odpoczatku1', Odpoczatku1Click]]) {
  $(id).addEventListener('click', () => {
    zamknijMenu();
    akcja();
  });
}
for (const b of document.querySelectorAll('[data-tempo]')) {
  b.addEventListener('click', () => {
    zamknijMenu();
    wybierzTempo(b);
  });
}

// The picture alone on the screen: Esc, F11 or the entry again return.
const obraz = document.querySelector('.obraz');
function Pelnyekran1Click() {
  if (document.fullscreenElement) {
    document.exitFullscreen();
  } else if (obraz.requestFullscreen) {
    obraz.requestFullscreen().catch(() => powiedz('Pełny ekran jest tu niedostępny.'));
  }
}
$('Pelnyekran1').addEventListener('click', () => {
  zamknijMenu();
  Pelnyekran1Click();
});
document.addEventListener('fullscreenchange', () => {
  zamknijMenu();
  $('Pelnyekran1').setAttribute('aria-checked', String(Boolean(document.fullscreenElement)));
  if (!document.fullscreenElement) $('podpis').hidden = true;
  ustawSkale(skalaObrazu());
});
addEventListener('resize', () => { if (document.fullscreenElement) ustawSkale(skalaObrazu()); });

// Window-wide keys, none of which a slider uses; not while a menu or a dialog
// is open, and Space not on a button, which it presses.
const skroty = {
  ' ': () => (zegar ? Pauza1Click() : Start1Click()),
  '.': Nastepnaklatka1Click,
  ',': Poprzedniaklatka1Click,
  0: Odpoczatku1Click,
  F1: () => $('form3').showModal(),
  F11: Pelnyekran1Click,
};
const skrotyCtrl = {
  c: () => $('Kopiujobraz1').click(),
  s: () => $('Zapiszobraz1').click(),
};
// On the whole screen the page's focus leaves the sliders; the one that had it
// keeps its keys.
let ostatniSuwak = suwakz;
for (const s of suwaki) s.el.addEventListener('focus', () => { ostatniSuwak = s.el; });
const klawiszeSuwaka = {
  ArrowRight: 1, ArrowUp: 1, PageUp: 1, ArrowLeft: -1, ArrowDown: -1, PageDown: -1,
  Home: -Infinity, End: Infinity,
};
function klawiszSuwaka(e) {
  const krok = klawiszeSuwaka[e.key];
  if (!document.fullscreenElement || krok === undefined || suwaki.some((s) => s.el === e.target)) return false;
  e.preventDefault();
  const el = ostatniSuwak;
  przesun(el, Number.isFinite(krok) ? krok : (krok > 0 ? Number(el.max) : Number(el.min)) - Number(el.value));
  return true;
}

document.addEventListener('keydown', (e) => {
  if (!PopupMenu1.hidden || !menuPomoc.hidden || document.querySelector('dialog[open]')) return;
  if (klawiszSuwaka(e)) return;
  if (document.body.classList.contains('zakonczony')) return;
  const ctrl = e.ctrlKey || e.metaKey;
  const akcja = ctrl ? skrotyCtrl[e.key.toLowerCase()] : !e.altKey && skroty[e.key];
  if (!akcja || (e.key === ' ' && e.target instanceof HTMLButtonElement)) return;
  // Copying selected text stays the browser's.
  if (ctrl && e.key.toLowerCase() === 'c' && String(getSelection())) return;
  e.preventDefault();
  akcja();
  if (e.key === ' ') podpisz(zegar ? 'Start' : 'Pauza');
});

// One period from the frame shown, every frame exactly the core's, in one
// palette of the frames' own colours; on a copy of the wave, so the one on
// screen goes on. Twice through the frames: for the palette, then to encode.
let anulowano = false;
let trwaZapis = false;
$('postep').addEventListener('close', () => { anulowano = true; });
$('Zapiszanimacje1').addEventListener('click', async () => {
  zamknijMenu();
  const postep = $('postep');
  const pasek = $('pasekPostepu');
  anulowano = false;
  pasek.max = 2 * KLATEK_ANIMACJI;
  pasek.value = 0;
  postep.showModal();
  trwaZapis = true;
  try {
    const gif = await animacja((zrobione) => {
      pasek.value = zrobione;
      return !anulowano;
    });
    if (postep.open) postep.close();
    if (gif) pobierz(new Blob([gif], { type: 'image/gif' }), 'fala.gif');
  } finally {
    trwaZapis = false;
  }
});

async function animacja(dalej) {
  const przebieg = async (naKlatke, od) => {
    const kopia = m._orvensa_kopia(fala, 1);
    try {
      for (let k = 0; k < KLATEK_ANIMACJI; ++k) {
        if (k > 0) m._orvensa_takt(kopia);
        m._orvensa_rysuj(kopia);
        naKlatke(new Uint32Array(m.HEAPU8.buffer, m._orvensa_rgba(kopia), W * H));
        if (k % 10 === 9) await new Promise((r) => setTimeout(r));
        if (!dalej(od + k + 1)) return false;
      }
      return true;
    } finally {
      m._orvensa_usun(kopia);
    }
  };
  const numery = new Map();
  let zaDuzo = false;
  const gotowe = await przebieg((piksele) => {
    for (let i = 0; i < piksele.length; ++i) {
      const c = piksele[i];
      if (!numery.has(c)) {
        if (numery.size === 256) { zaDuzo = true; return; }
        numery.set(c, numery.size);
      }
    }
  }, 0);
  if (!gotowe) return null;
  if (zaDuzo) {
    powiedz('Nie udało się zapisać animacji: za wiele kolorów.');
    return null;
  }
  const paleta = [...numery.keys()].map((c) => [c & 0xff, (c >>> 8) & 0xff, (c >>> 16) & 0xff]);
  // The encoder only when it is needed: it is no part of the first frame.
  const { GIFEncoder } = await import('./gifenc.js');
  const koder = GIFEncoder();
  const indeksy = new Uint8Array(W * H);
  let pierwsza = true;
  const zapisano = await przebieg((piksele) => {
    for (let i = 0; i < piksele.length; ++i) indeksy[i] = numery.get(piksele[i]);
    koder.writeFrame(indeksy, W, H, { palette: paleta, delay: INTERWAL, repeat: pierwsza ? 0 : undefined });
    pierwsza = false;
  }, KLATEK_ANIMACJI);
  if (!zapisano) return null;
  koder.finish();
  return koder.bytes();
}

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
      pokazMenuObrazu(e.clientX, e.clientY);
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
  stan: () => ({
    katz: m._orvensa_katz(fala), katp: m._orvensa_katp(fala), lambda: m._orvensa_lambda(fala),
    amp: m._orvensa_amp(fala), takty: m._orvensa_takty(fala), biegnie: zegar !== 0,
    interwal: m._orvensa_interwal_fali(fala), skala, zapisuje: trwaZapis,
  }),
};

inicjuj();
sledzGestosc();
Start1Click();
suwakz.focus();
document.documentElement.dataset.gotowe = '1';
// When the first frame reached the screen, for the page's measurements.
requestAnimationFrame(() => { window.orvensa.pierwszaKlatka = performance.now(); });

// After one visit the page works with no network, and can be installed.
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
