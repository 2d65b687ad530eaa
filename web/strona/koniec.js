// "Koniec": a page can't close its tab, so the clock stops and the page says
// the program has ended, with a way to start it anew.

import { rys1 } from './obraz.js';
import { inicjuj, wykonaj } from './pokaz.js';
import { suwakz } from './suwaki.js';

const $ = (id) => document.getElementById(id);

// Ended, only the overlay's "Uruchom ponownie" answers: the menus, the
// sliders, the picture and its buttons take neither a click nor the focus.
function zakoncz(zakonczony) {
  $('koniec').hidden = !zakonczony;
  document.body.classList.toggle('zakonczony', zakonczony);
  for (const el of [document.querySelector('nav'), document.querySelector('.suwaki'), document.querySelector('.dotyk'), rys1]) {
    el.inert = zakonczony;
  }
}

export const zakonczony = () => document.body.classList.contains('zakonczony');

export function Koniec1Click() {
  wykonaj('Pauza1');
  zakoncz(true);
  $('ponownie').focus();
}

$('ponownie').addEventListener('click', () => {
  zakoncz(false);
  inicjuj();
  wykonaj('Start1');
  suwakz.focus();
});
