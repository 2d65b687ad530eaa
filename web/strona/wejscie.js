// The page's entry: the program itself is loaded here, so that a browser
// without WebAssembly, or a module that fails to load or compile, gets a word
// in the picture's place and controls that say they can't be used.

import { t } from './jezyk.js';

const $ = (id) => document.getElementById(id);

function bezProgramu(powod) {
  const blad = $('bladModulu');
  blad.textContent = t('Animacja nie może działać: %1 Odśwież stronę albo użyj nowszej przeglądarki.').replace('%1', powod);
  blad.hidden = false;
  for (const el of document.querySelectorAll('.suwaki input, .dotyk button, #PopupMenu1 button, [role=menubar] button')) {
    el.disabled = true;
  }
  document.documentElement.dataset.gotowe = 'blad';
}

if (typeof WebAssembly !== 'object') {
  bezProgramu(t('ta przeglądarka nie obsługuje WebAssembly.'));
} else {
  import('./strona.js').catch(() => bezProgramu(t('nie udało się wczytać modułu programu.')));
}
