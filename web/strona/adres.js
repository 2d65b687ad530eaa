// The view in the page's address, as it changes, a few times a second at most
// and never for a tick: a link copied from the address bar opens this view.

import { jezyk } from './jezyk.js';
import { strona } from './stan.js';

export const tekstWidoku = () => strona.fala.stan().widok + (strona.osadzona ? '&osadz' : '')
  + (jezyk() !== 'pl' ? `&jezyk=${jezyk()}` : '');

export function zapamietajWidok() {
  if (strona.zapisWidoku) return;
  strona.zapisWidoku = setTimeout(() => {
    strona.zapisWidoku = 0;
    history.replaceState(history.state, '', `#${tekstWidoku()}`);
  }, 300);
}

// Nothing changed yet: the address stays as it was given.
export function zostawAdres() {
  clearTimeout(strona.zapisWidoku);
  strona.zapisWidoku = 0;
}

// The view into the address at once, for a link to copy now.
export function zapiszWidok() {
  zostawAdres();
  history.replaceState(history.state, '', `#${tekstWidoku()}`);
}
