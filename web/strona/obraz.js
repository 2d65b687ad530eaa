// The picture's canvas: the scale it is drawn at for the screen it is on, its
// size, and the part of the frame that changed put onto it.

import {
  H, NAJMNIEJSZA_SKALA, NAJWIEKSZA_SKALA, W, skalaWypelnienia,
} from './fala.js';

export const rys1 = document.getElementById('rys1');
export const obraz = document.querySelector('.obraz');
const ctx = rys1.getContext('2d', { alpha: false });

// The picture alone on the screen: through the Fullscreen API, or where a
// browser has none (an iPhone's) filling the page's viewport.
export const pelnyEkran = () => document.fullscreenElement || (obraz.classList.contains('wOknie') ? obraz : null);

// Device pixels to a canvas pixel, exactly: the frame is drawn that fine by
// the core, never stretched. On the whole screen, as fine as it is shown;
// in the page, as wide as its layout makes the picture (a phone's narrower,
// a tablet's or a board's wider than the canvas).
export function skalaObrazu(wysokoscKlatki = H) {
  const gestosc = window.devicePixelRatio || 1;
  const szerokosc = obraz.getBoundingClientRect().width;
  const powiekszenie = pelnyEkran() ? skalaWypelnienia(innerWidth, innerHeight, wysokoscKlatki) : (szerokosc > 0 ? szerokosc / W : 1);
  return Math.min(NAJWIEKSZA_SKALA, Math.max(NAJMNIEJSZA_SKALA, powiekszenie * gestosc));
}

// How wide a canvas pixel is shown, where the values' characters need to grow
// to stay readable: in an embedded page, and wherever the picture is shown
// smaller than the canvas. 0 elsewhere, where the page draws the desktop's frame.
export function cssNaPiksel(wysokoscKlatki, osadzona) {
  const szerokosc = pelnyEkran() ? skalaWypelnienia(innerWidth, innerHeight, wysokoscKlatki) * W : obraz.getBoundingClientRect().width;
  const naPiksel = szerokosc / W;
  return naPiksel > 0 && (osadzona || naPiksel < 1) ? naPiksel : 0;
}

// Only when it changes: setting a canvas's size clears it, and the core sends
// only what changed since the frame it last gave, which a new scale resets.
export function ustawRozmiarObrazu(skala, wysokoscKlatki) {
  const szerokosc = Math.round(W * skala);
  const wysokosc = Math.round(wysokoscKlatki * skala);
  if (rys1.width !== szerokosc) rys1.width = szerokosc;
  if (rys1.height !== wysokosc) rys1.height = wysokosc;
}

// As much of the frame as changed, onto the canvas: all a tick does, since a
// tick changes neither the clock nor what is available. Each part is a
// rectangle of one of the picture's images, whose top goes to its row.
export function narysuj(klatka) {
  for (const z of klatka.zmiany) {
    if (z.szerokosc > 0 && z.wysokosc > 0) {
      ctx.putImageData(z.obraz, 0, z.wiersz, z.x, z.y, z.szerokosc, z.wysokosc);
    }
  }
  return klatka;
}
