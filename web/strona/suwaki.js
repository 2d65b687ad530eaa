// The sliders: each moves its setting in the core, by the browser's own
// keys, Page Up and Page Down, and the wheel.

import { wykonaj } from './pokaz.js';
import { strona } from './stan.js';
import { wierszeSuwakow } from './wpisy.js';

export const suwaki = wierszeSuwakow.map((p) => document.getElementById(p.nazwa));
export const suwakz = document.getElementById('suwakz');
export const suwakp = document.getElementById('suwakp');

// A setting moved, however: the core re-runs what depends on it.
export function przesun(el, o) {
  const przed = el.value;
  el.value = Number(el.value) + o;
  if (el.value !== przed) el.dispatchEvent(new Event('input', { bubbles: true }));
}

// The wheel moves a slider by one a notch, away from you raising it; a
// touchpad's small steps add up to notches.
function kolkiem(el) {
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
}

export function podlaczSuwaki() {
  for (const el of suwaki) {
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
    kolkiem(el);
  }
}
