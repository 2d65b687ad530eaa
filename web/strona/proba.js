// For the page's tests: the wave's state as the core holds it, read through
// the wave's module, and what only the page knows beside it.

import { polecenia } from './fala.js';
import { tekstWidoku } from './adres.js';
import { pokaz } from './pokaz.js';
import { strona } from './stan.js';

// zapisuje() says whether a file is being made.
export function wystawDlaTestow(zapisuje) {
  window.orvensa = {
    stan: () => ({
      ...pokaz().wedlugNazw(),
      skala: strona.fala.skala,
      zapisuje: zapisuje(),
      widok: tekstWidoku(),
      osadzona: strona.osadzona,
    }),
    // The core's table, for the test that the page offers each of its rows.
    polecenia,
  };
}
