// Dragging with the mouse or a finger turns the scene through the sliders,
// moves the probe where it starts on its marker, or moves an element of the
// bench along the axis where it starts on one; a finger held still opens the
// picture's menu. The wheel over an element turns it (finely with Shift), and
// so does a second finger turning about the first.

import { W } from './fala.js';
import { rys1 } from './obraz.js';
import { wykonaj } from './pokaz.js';
import { strona } from './stan.js';
import { przesun, suwakp, suwakz } from './suwaki.js';

// A pointer's place in the canvas's own pixels.
function naObrazie(e) {
  const r = rys1.getBoundingClientRect();
  return [(e.clientX - r.left) * (W / r.width), (e.clientY - r.top) * (W / r.width)];
}

// The element under the pointer touched, so that the keys and the menu act on
// it; its index, or -1 where there is none.
function dotknij(e) {
  const i = strona.fala.elementPod(...naObrazie(e));
  if (i >= 0) wykonaj('WybranyElement1', i);
  return i;
}

// Turned by so many fine steps (degrees, or hundredths of n), or coarse ones.
function obroc(krokow, drobno) {
  const [naprzod, wstecz] = drobno ? ['ObrocNaprzodDrobno1', 'ObrocWsteczDrobno1'] : ['ObrocNaprzod1', 'ObrocWstecz1'];
  for (let k = 0; k < Math.abs(krokow); ++k) wykonaj(krokow > 0 ? naprzod : wstecz);
}

// A notch of a mouse's wheel; a touchpad's come in parts, added up.
const NA_KROK = 100;
function podlaczKolko() {
  let reszta = 0;
  rys1.addEventListener('wheel', (e) => {
    if (dotknij(e) < 0) {
      reszta = 0;
      return;
    }
    e.preventDefault();
    // With Shift held some browsers turn the wheel's motion sideways.
    const delta = (e.deltaY || e.deltaX) * (e.deltaMode === 1 ? 40 : 1);
    reszta -= delta;
    const krokow = Math.trunc(reszta / NA_KROK);
    reszta -= krokow * NA_KROK;
    obroc(krokow, e.shiftKey);
  }, { passive: false });
}

// The angle of the line from one finger to another, in degrees, clockwise
// on the screen.
const kat = (a, b) => Math.atan2(b.y - a.y, b.x - a.x) * (180 / Math.PI);

// pokazMenu(x, y) opens the picture's menu there.
export function podlaczPrzeciaganie(pokazMenu) {
  let przeciaganie = null;
  let obrot = null;
  const palce = new Map();
  let dlugieNacisniecie = 0;
  rys1.addEventListener('contextmenu', (e) => dotknij(e));
  rys1.addEventListener('pointerdown', (e) => {
    if (e.pointerType === 'touch') palce.set(e.pointerId, { x: e.clientX, y: e.clientY });
    // A second finger while the first holds an element turns it as the two
    // turn.
    if (palce.size === 2 && przeciaganie && przeciaganie.element !== null) {
      clearTimeout(dlugieNacisniecie);
      przeciaganie = null;
      const [a, b] = [...palce.values()];
      obrot = { kat: kat(a, b), reszta: 0 };
      rys1.setPointerCapture(e.pointerId);
      return;
    }
    if (e.button !== 0) return;
    rys1.setPointerCapture(e.pointerId);
    const sonda = strona.fala.chwytSondy(...naObrazie(e));
    const element = sonda ? -1 : dotknij(e);
    przeciaganie = {
      id: e.pointerId, x: e.clientX, y: e.clientY, od: [e.clientX, e.clientY], sonda,
      // How far along the axis the element stood from the press.
      element: element >= 0 ? strona.stan.wartosc('PolozenieElementu1') - strona.fala.torPod(...naObrazie(e)) : null,
    };
    rys1.classList.add('przeciaganie');
    if (e.pointerType === 'touch') {
      dlugieNacisniecie = setTimeout(() => {
        przeciaganie = null;
        rys1.classList.remove('przeciaganie');
        pokazMenu(e.clientX, e.clientY);
      }, 500);
    }
  });
  rys1.addEventListener('pointermove', (e) => {
    if (palce.has(e.pointerId)) palce.set(e.pointerId, { x: e.clientX, y: e.clientY });
    if (obrot && palce.size === 2) {
      const [a, b] = [...palce.values()];
      const teraz = kat(a, b);
      // The short way round, across ±180.
      obrot.reszta += ((teraz - obrot.kat + 540) % 360) - 180;
      obrot.kat = teraz;
      const krokow = Math.trunc(obrot.reszta);
      obrot.reszta -= krokow;
      obroc(krokow, true);
      return;
    }
    if (!przeciaganie || e.pointerId !== przeciaganie.id) return;
    const dx = Math.round(e.clientX - przeciaganie.x);
    const dy = Math.round(e.clientY - przeciaganie.y);
    if (Math.hypot(e.clientX - przeciaganie.od[0], e.clientY - przeciaganie.od[1]) > 8) {
      clearTimeout(dlugieNacisniecie);
    }
    przeciaganie.x += dx;
    przeciaganie.y += dy;
    if (przeciaganie.sonda) {
      wykonaj(przeciaganie.sonda, strona.fala.sondaPod(...naObrazie(e)));
      return;
    }
    if (przeciaganie.element !== null) {
      wykonaj('PolozenieElementu1', strona.fala.torPod(...naObrazie(e)) + przeciaganie.element);
      return;
    }
    if (dx !== 0) przesun(suwakz, dx);
    if (dy !== 0) przesun(suwakp, dy);
  });
  for (const koniec of ['pointerup', 'pointercancel']) {
    rys1.addEventListener(koniec, (e) => {
      palce.delete(e.pointerId);
      if (palce.size < 2) obrot = null;
      clearTimeout(dlugieNacisniecie);
      przeciaganie = null;
      rys1.classList.remove('przeciaganie');
    });
  }
  podlaczKolko();
}
