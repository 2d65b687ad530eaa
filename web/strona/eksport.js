// The picture as files: a PNG copied or saved, an SVG drawing, one period as
// a GIF, at the size chosen in "Rozmiar zapisu". The core draws and encodes
// them all; the page only turns the bytes into a download or a clipboard item.

import { t } from './jezyk.js';

const $ = (id) => document.getElementById(id);

export class Eksport {
  #fala;
  #powiedz;
  #anulowano = false;
  trwa = false;

  // fala() is the wave shown; powiedz(text) tells the user how it went. The
  // size chosen in "Rozmiar zapisu" is the core's.
  constructor({ fala, powiedz }) {
    this.#fala = fala;
    this.#powiedz = powiedz;
    $('postep').addEventListener('close', () => { this.#anulowano = true; });
  }

  obrazPng() {
    const obraz = this.#fala().obraz();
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
    this.#pobierz(await this.obrazPng(), `${this.#fala().stan().nazwaPliku}.png`);
  }

  zapiszSvg() {
    const svg = new Blob([this.#fala().svg()], { type: 'image/svg+xml' });
    this.#pobierz(svg, `${this.#fala().stan().nazwaPliku}.svg`);
  }

  zapiszDane() {
    const csv = new Blob(['\ufeff', this.#fala().dane().replace(/^\ufeff/, '')], { type: 'text/csv;charset=utf-8' });
    this.#pobierz(csv, `${this.#fala().stan().nazwaPliku}.csv`);
  }

  // A download the browser shows on its own, said for a screen reader too.
  #pobierz(blob, nazwa) {
    pobierz(blob, nazwa);
    this.#powiedz(t('Pobieranie pliku %1').replace('%1', nazwa));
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
    // Named for the tick it starts at, taken before the clock moves on.
    const nazwa = `${this.#fala().stan().nazwaPliku}.gif`;
    try {
      const gif = await this.#fala().gif((zrobione, wszystkie) => {
        pasek.max = wszystkie;
        pasek.value = zrobione;
        return !this.#anulowano;
      }, (opis) => { $('opisPostepu').textContent = t('Zapisywanie animacji: %1…').replace('%1', opis); });
      if (postep.open) postep.close();
      if (gif) this.#pobierz(new Blob([gif], { type: 'image/gif' }), nazwa);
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
