// The page's link: a view opened from the address's fragment, and "Kopiuj
// odnośnik", the address with this view for a slide, a worksheet or a
// learning platform.

import { jezyk, t } from './jezyk.js';
import { pokaz, ustawSkale } from './pokaz.js';
import { powiedz } from './ogloszenia.js';
import { zapiszWidok } from './adres.js';
import { strona } from './stan.js';

const $ = (id) => document.getElementById(id);

// Embedded, the picture gives up the room a notice takes, whatever its text.
new ResizeObserver(() => {
  document.documentElement.style.setProperty('--wysokosc-uwagi', `${$('uwaga').offsetHeight}px`);
}).observe($('uwaga'));

export function pokazUwage(tekst) {
  $('trescUwagi').textContent = tekst;
  $('uwaga').hidden = false;
}

// A view from the address's fragment, applied whole; a faulty one is ignored
// whole for the wave, and a notice in the link's language says what was
// ignored. The defaults stand then, embedded if the link says so.
// zmienJezyk(code) puts the page in the language a link names.
export function otworzWidok(fragment, zmienJezyk) {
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

// Copied; or where that is refused (an embedding page that doesn't allow it,
// a browser that asks first) the link to copy by hand, selected, in sight in
// its dialog, which dialogi shows.
export async function kopiujOdnosnik(dialogi) {
  zapiszWidok();
  try {
    await navigator.clipboard.writeText(location.href);
    powiedz(t('Odnośnik skopiowano.'));
  } catch {
    const pole = $('trescOdnosnika');
    pole.value = location.href;
    dialogi.pokaz($('odnosnik'));
    pole.focus();
    pole.select();
  }
}
