// What the page says of what just changed: on the whole screen a caption in
// the picture's corner, and for a screen reader the status region.

import { t } from './jezyk.js';
import { pelnyEkran } from './obraz.js';
import { strona } from './stan.js';

const $ = (id) => document.getElementById(id);

// On the whole screen, what just changed is named in a corner for two seconds.
export function podpisz(tekst) {
  if (!tekst || !pelnyEkran()) return;
  const podpis = $('podpis');
  podpis.textContent = tekst;
  podpis.hidden = false;
  clearTimeout(strona.ukryjPodpis);
  strona.ukryjPodpis = setTimeout(() => { podpis.hidden = true; }, 2000);
}

// Said politely, not shown: the full screen's caption is the core's own.
export function ogloszenie(tekst) {
  $('stan').textContent = tekst;
  setTimeout(() => { if ($('stan').textContent === tekst) $('stan').textContent = ''; }, 4000);
}

export function powiedz(tekst) {
  // On the whole screen the menu bar is out of sight: the caption says it too.
  podpisz(tekst);
  ogloszenie(tekst);
}

// A key changes the wave with nothing to see for a screen reader: the status
// region says what it did, in the language shown, by the caption the core
// gave for it; a frame step, which the core gives none for since the picture
// itself shows it, by the frame it reached.
export function ogloszWynik(podpis) {
  ogloszenie(podpis || t('Klatka %1').replace('%1', String(strona.stan.takty)));
}
