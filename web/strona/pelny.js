// The picture alone on the screen: through the Fullscreen API, or filling the
// viewport where a browser has none. Esc, F11, the entry again or, in the
// viewport, its close button return.

import { t } from './jezyk.js';
import { obraz, pelnyEkran, rys1 } from './obraz.js';
import { ogloszenie, powiedz } from './ogloszenia.js';
import { ustawSkale } from './pokaz.js';

const $ = (id) => document.getElementById(id);

// zamknijMenu() closes whatever menu is open, which the change leaves behind.
export function podlaczPelnyEkran(zamknijMenu) {
  function zmieniony() {
    zamknijMenu();
    $('Pelnyekran1').setAttribute('aria-checked', String(Boolean(pelnyEkran())));
    $('zamknijPelny').hidden = !obraz.classList.contains('wOknie');
    if (!pelnyEkran()) $('podpis').hidden = true;
    ustawSkale();
    ogloszenie(pelnyEkran() ? t('Pełny ekran: włączony') : t('Pełny ekran: wyłączony'));
  }
  function wOknie(wlaczony) {
    obraz.classList.toggle('wOknie', wlaczony);
    zmieniony();
    if (wlaczony) rys1.focus();
  }
  function przelacz() {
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
  document.addEventListener('fullscreenchange', zmieniony);
  return { przelacz, wOknie };
}
