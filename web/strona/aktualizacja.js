// After one visit the page works with no network, and can be installed. A new
// version found meanwhile is never swapped in under the running page: it is
// announced, and taken on the next visit or when asked for.

import { t } from './jezyk.js';

const $ = (id) => document.getElementById(id);

function ogloszNowa(rejestracja) {
  if (!rejestracja.waiting || !navigator.serviceWorker.controller || $('odswiez')) return;
  $('trescUwagi').textContent = t('Dostępna nowa wersja — odśwież');
  const odswiez = document.createElement('button');
  odswiez.type = 'button';
  odswiez.id = 'odswiez';
  odswiez.textContent = t('Odśwież');
  odswiez.addEventListener('click', () => {
    navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
    rejestracja.waiting?.postMessage('przejmij');
  });
  $('zamknijUwage').before(odswiez);
  $('uwaga').hidden = false;
}

export function sledzAktualizacje() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').then((rejestracja) => {
    // The browser may have found the new version, and begun installing it,
    // before the registration is ours: its updatefound is gone by then, so
    // the worker installing now is followed as well as any found later.
    const sledz = (pracownik) => pracownik?.addEventListener('statechange', () => ogloszNowa(rejestracja));
    sledz(rejestracja.installing);
    rejestracja.addEventListener('updatefound', () => sledz(rejestracja.installing));
    ogloszNowa(rejestracja);
  });
}
