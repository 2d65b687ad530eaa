// Dragging with the mouse or a finger turns the scene through the sliders,
// or moves the probe where it starts on its marker; a finger held still opens
// the picture's menu.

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

// pokazMenu(x, y) opens the picture's menu there.
export function podlaczPrzeciaganie(pokazMenu) {
  let przeciaganie = null;
  let dlugieNacisniecie = 0;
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
        pokazMenu(e.clientX, e.clientY);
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
      wykonaj(przeciaganie.sonda, strona.fala.sondaPod(...naObrazie(e)));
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
}
