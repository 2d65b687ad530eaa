// The one owner of the WebAssembly module: typed calls over the C API. The
// wave's handle and the module's memory never leave this file; the page gets
// plain values and image data.

import utworzModul from './orvensa.js';

const m = await utworzModul();

// The core's actions, in its order.
export const Akcja = Object.freeze({
  start: 0, pauza: 1, startPauza: 2, nastepnaKlatka: 3, poprzedniaKlatka: 4, odPoczatku: 5,
});

export const W = m._orvensa_szerokosc();
export const H = m._orvensa_wysokosc();
export const NAJMNIEJSZA_SKALA = m._orvensa_najmniejsza_skala();
export const NAJWIEKSZA_SKALA = m._orvensa_najwieksza_skala();
// How many times the canvas fits an area whole: the full-screen picture's scale.
export const skalaWypelnienia = (szerokosc, wysokosc) => m._orvensa_skala_wypelnienia(szerokosc, wysokosc);

// The sliders' ranges in the core's order: rotation, projection, wavelength, amplitude.
export const zakresy = [0, 1, 2, 3].map((i) => ({
  najmniej: m._orvensa_najmniej(i), najwiecej: m._orvensa_najwiecej(i), domyslnie: m._orvensa_domyslnie(i),
}));

// Every key and gesture, as "Skróty klawiszowe" lists them: gdzie is
// 'wszedzie', 'pulpit', 'strona' or 'dotyk'.
const miejscaSkrotow = ['wszedzie', 'pulpit', 'strona', 'dotyk'];
export const skroty = Array.from({ length: m._orvensa_skrotow() }, (_, i) => ({
  klawisze: m.UTF8ToString(m._orvensa_skrot_klawisze(i)),
  dzialanie: m.UTF8ToString(m._orvensa_skrot_dzialanie(i)),
  gdzie: miejscaSkrotow[m._orvensa_skrot_gdzie(i)],
}));

// The sizes offered for files, with the names a menu gives them.
export const rozmiary = Array.from({ length: m._orvensa_rozmiarow() }, (_, i) => {
  const rozmiar = m._orvensa_rozmiar(i);
  return { rozmiar, nazwa: m.UTF8ToString(m._orvensa_nazwa_rozmiaru(rozmiar)) };
});

// The record of what the page shows, as the core lays it out: 32-bit words,
// then the ticks as a double at word 22.
function odczytaj(adres) {
  const s = m.HEAP32.subarray(adres / 4, adres / 4 + 22);
  return {
    zmiana: { x: s[0], y: s[1], szerokosc: s[2], wysokosc: s[3] },
    szerokosc: s[4], wysokosc: s[5], rgba: s[6],
    biegnie: s[7] !== 0, interwal: s[8], tempo: s[9],
    dostepna: (akcja) => s[10 + akcja] !== 0,
    wartosci: [s[16], s[17], s[18], s[19]],
    stalaPredkosc: s[20] !== 0, pokazujeWartosci: s[21] !== 0,
    takty: m.HEAPF64[adres / 8 + 11],
  };
}

// Bytes the core made, copied out of the module's memory.
function bajty(adres) {
  const [dane, dlugosc, szerokosc, wysokosc] = m.HEAP32.subarray(adres / 4, adres / 4 + 4);
  return { dane: m.HEAPU8.slice(dane, dane + dlugosc), szerokosc, wysokosc };
}

export class Fala {
  #u;
  #skala;
  #widok = null;

  constructor(skala) {
    this.#skala = skala;
    this.#u = m._orvensa_nowa(skala);
  }

  get skala() { return this.#skala; }

  // The same wave goes on, drawn at another scale; the next frame comes whole.
  ustawSkale(skala) {
    if (skala === this.#skala) return false;
    this.#skala = skala;
    m._orvensa_skala(this.#u, skala);
    return true;
  }

  // Each returns the caption the full-screen picture shows, '' for none.
  akcja(a) { return m.UTF8ToString(m._orvensa_akcja(this.#u, a)); }
  ustaw(suwak, wartosc) { return m.UTF8ToString(m._orvensa_ustaw(this.#u, suwak, wartosc)); }
  tempo(numer) { return m.UTF8ToString(m._orvensa_tempo(this.#u, numer)); }
  predkosc(stala) { return m.UTF8ToString(m._orvensa_predkosc(this.#u, stala ? 1 : 0)); }
  wartosci(pokaz) { return m.UTF8ToString(m._orvensa_wartosci(this.#u, pokaz ? 1 : 0)); }
  odNowa() { m._orvensa_odnowa(this.#u); }

  // The core's texts (captions, the description) in a language: pairs of
  // Polish and translation; none for Polish.
  ustawTlumaczenia(wpisy) {
    this.#wpisz(wpisy.map(([z, p]) => `${z}\0${p}\0`).join(''));
    m._orvensa_tlumaczenia(this.#u);
  }

  // A text into the room the module keeps for the next call to read.
  #wpisz(tekst) {
    const bajtyTekstu = new TextEncoder().encode(tekst);
    const miejsce = m._orvensa_miejsce_widoku(this.#u, bajtyTekstu.length);
    m.HEAPU8.set(bajtyTekstu.subarray(0, 65536), miejsce);
  }

  // The view's text, as a link holds it.
  widok() { return m.UTF8ToString(m._orvensa_widok(this.#u)); }
  // A view's text applied whole or not at all: { blad } says why not, and
  // { osadz } whether the view asks for the embedded page, { jezyk } the
  // language it names.
  ustawWidok(tekst) {
    this.#wpisz(tekst);
    const odpowiedz = m.UTF8ToString(m._orvensa_ustaw_widok(this.#u));
    if (odpowiedz[0] !== '\x01') return { blad: odpowiedz, osadz: false, jezyk: '' };
    return { blad: null, osadz: odpowiedz[1] === '1', jezyk: odpowiedz.slice(2) };
  }
  opis() { return m.UTF8ToString(m._orvensa_opis(this.#u)); }

  // The frame that is due, drawn if one is, with what changed: one call.
  klatka() { return this.#zObrazem(odczytaj(m._orvensa_klatka(this.#u))); }
  // One tick of the clock and its frame: one call.
  takt() { return this.#zObrazem(odczytaj(m._orvensa_takt(this.#u))); }

  // The shown frame's image data over the module's memory, made again only
  // when its pixels lie elsewhere (another size, or the memory grew and moved).
  #zObrazem(stan) {
    const w = this.#widok;
    if (!w || w.rgba !== stan.rgba || w.szerokosc !== stan.szerokosc || w.pamiec !== m.HEAPU8.buffer) {
      const piksele = new Uint8ClampedArray(m.HEAPU8.buffer, stan.rgba, stan.szerokosc * stan.wysokosc * 4);
      this.#widok = {
        rgba: stan.rgba, szerokosc: stan.szerokosc, pamiec: m.HEAPU8.buffer,
        dane: new ImageData(piksele, stan.szerokosc, stan.wysokosc),
      };
    }
    return { ...stan, obraz: this.#widok.dane };
  }

  // The frame at a size offered for files, as image data of its own.
  obraz(rozmiar) {
    const { dane, szerokosc, wysokosc } = bajty(m._orvensa_obraz(this.#u, rozmiar));
    return new ImageData(new Uint8ClampedArray(dane.buffer), szerokosc, wysokosc);
  }

  // One period as GIF bytes at a size offered for files, on a copy of the
  // wave; a few frames between the page's events. dalej(done, all) answers
  // whether to go on; null when it did not.
  async gif(rozmiar, dalej) {
    const g = m._orvensa_gif(this.#u, rozmiar);
    const krokow = m._orvensa_gif_krokow(g);
    try {
      for (let zrobione = 0; zrobione < krokow;) {
        zrobione = m._orvensa_gif_krok(g, 10);
        if (!dalej(zrobione, krokow)) return null;
        await new Promise((r) => setTimeout(r));
      }
      return bajty(m._orvensa_gif_wynik(g)).dane;
    } finally {
      m._orvensa_gif_usun(g);
    }
  }
}
