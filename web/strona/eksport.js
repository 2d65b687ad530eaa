// The picture as files: a PNG copied or saved, one period as a GIF, at the
// size chosen in "Rozmiar zapisu". The core draws and encodes both; the page
// only turns the bytes into a download or a clipboard item.

import { t } from './jezyk.js';
import { rozmiary } from './fala.js';
import { zaznacz } from './menu.js';

const $ = (id) => document.getElementById(id);

export class Eksport {
  #fala;
  #powiedz;
  #rozmiar = rozmiary[0].rozmiar;
  #anulowano = false;
  trwa = false;

  // fala() is the wave shown; powiedz(text) tells the user how it went.
  constructor({ fala, powiedz }) {
    this.#fala = fala;
    this.#powiedz = powiedz;
    this.#zbudujRozmiary();
    $('postep').addEventListener('close', () => { this.#anulowano = true; });
  }

  get rozmiar() { return this.#rozmiar; }

  // The sizes as the core offers and names them, ×1 chosen.
  #zbudujRozmiary() {
    const grupa = $('Rozmiarzapisu1');
    const przyciski = rozmiary.map(({ rozmiar, nazwa }) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.setAttribute('role', 'menuitemradio');
      b.id = `Rozmiar${rozmiar}`;
      b.dataset.rozmiar = String(rozmiar);
      b.textContent = nazwa;
      grupa.append(b);
      return b;
    });
    zaznacz(przyciski, przyciski[0]);
    for (const b of przyciski) {
      b.addEventListener('click', () => {
        this.#rozmiar = Number(b.dataset.rozmiar);
        zaznacz(przyciski, b);
      });
    }
  }

  obrazPng() {
    const obraz = this.#fala().obraz(this.#rozmiar);
    const c = document.createElement('canvas');
    c.width = obraz.width;
    c.height = obraz.height;
    c.getContext('2d').putImageData(obraz, 0, 0);
    return new Promise((gotowe) => c.toBlob(gotowe, 'image/png'));
  }

  async kopiuj() {
    try {
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': this.obrazPng() })]);
      this.#powiedz(t('Obraz skopiowano.'));
    } catch {
      this.#powiedz(t('Nie udało się skopiować obrazu.'));
    }
  }

  async zapiszObraz() {
    pobierz(await this.obrazPng(), 'fala.png');
  }

  // One period from the frame shown, on a copy of the wave, so the one on
  // screen goes on; the progress dialog's Anuluj or Escape stops it.
  async zapiszAnimacje() {
    const postep = $('postep');
    const pasek = $('pasekPostepu');
    this.#anulowano = false;
    pasek.value = 0;
    postep.showModal();
    this.trwa = true;
    try {
      const gif = await this.#fala().gif(this.#rozmiar, (zrobione, wszystkie) => {
        pasek.max = wszystkie;
        pasek.value = zrobione;
        return !this.#anulowano;
      });
      if (postep.open) postep.close();
      if (gif) pobierz(new Blob([gif], { type: 'image/gif' }), 'fala.gif');
    } finally {
      this.trwa = false;
    }
  }
}

function pobierz(blob, nazwa) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = nazwa;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}
