// The picture as files: a PNG copied or saved, an SVG drawing, one period as
// a GIF or a WebM video, at the size chosen in "Rozmiar zapisu". The core
// draws them all and encodes all but the video, which the browser encodes;
// the page only turns the bytes into a download or a clipboard item.

import { czemuNieMozna, szacowanyRozmiar, zakoduj } from './film.js';
import { KLATEK_FILMU_NA_SEKUNDE } from './fala.js';
import { doTlumaczenia, t } from './jezyk.js';

const $ = (id) => document.getElementById(id);

// The browser encodes VP9 in profile 0 only: no lossless video, no 4:4:4.
const BEZ_STRAT = doTlumaczenia('Film VP9 4:2:0 z kodera przeglądarki, bez trybu bezstratnego: film bez strat zapisuje program na komputerze (orvensa-klatka --webm --bezstratnie).');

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
    $('tytulPostepu').textContent = t('Zapisz animację');
    $('opisPostepu').textContent = '';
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

  // "Zapisz film…" where the browser can't encode VP9: unavailable, and its
  // tooltip says why; where it can, the tooltip says what it can't do. In
  // the page's language as it changes.
  async sprawdzFilm() {
    const powod = await czemuNieMozna();
    const wpis = $('Zapiszfilm1');
    if (powod) wpis.setAttribute('aria-disabled', 'true');
    const podpowiedz = powod || BEZ_STRAT;
    wpis.dataset.plTitle = podpowiedz;
    wpis.title = t(podpowiedz);
  }

  // The GIF's loop as a video, repeated whole to at least ten seconds, from
  // the frame shown, on a copy of the wave; its length and size said before
  // its frames are encoded, and cancelling leaves nothing.
  async zapiszFilm() {
    const postep = $('postep');
    const pasek = $('pasekPostepu');
    this.#anulowano = false;
    pasek.removeAttribute('value');
    $('tytulPostepu').textContent = t('Zapisz film');
    $('opisPostepu').textContent = '';
    postep.showModal();
    this.trwa = true;
    const nazwa = `${this.#fala().stan().nazwaPliku}.webm`;
    const klatki = this.#fala().film();
    try {
      const bajtow = await szacowanyRozmiar((n) => this.#fala().film(n), klatki.krokow);
      $('opisPostepu').textContent = t('Zapisywanie filmu: %1 s, %2…')
        .replace('%1', String(Math.floor(klatki.krokow / KLATEK_FILMU_NA_SEKUNDE)))
        .replace('%2', klatki.opis(Math.round(bajtow)));
      pasek.max = klatki.krokow;
      pasek.value = 0;
      const film = this.#anulowano ? null : await zakoduj(klatki, (zrobione) => {
        pasek.value = zrobione;
        return !this.#anulowano;
      });
      if (postep.open) postep.close();
      if (film) this.#pobierz(new Blob([film], { type: 'video/webm' }), nazwa);
    } catch {
      if (postep.open) postep.close();
      this.#powiedz(t('Nie udało się zapisać filmu.'));
    } finally {
      klatki.usun();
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
