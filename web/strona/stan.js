// Everything that changes with the wave lives here, in one place: the wave,
// its clock, and what the page last showed of it.

import { Fala, H } from './fala.js';
import { skalaObrazu } from './obraz.js';

export const strona = {
  fala: new Fala(skalaObrazu()),
  zegar: 0,
  interwal: 0,
  ostatniSuwak: document.getElementById('suwakz'),
  // The frame's height in canvas pixels: a probe's graph adds a strip below.
  wysokosc: H,
  ukryjPodpis: 0,
  // Embedded in another page: no menu bar, and the link says so on.
  osadzona: false,
  zapisWidoku: 0,
  // The snapshot the page last showed.
  stan: null,
};
