// The one owner of the WebAssembly module: typed calls over the C API. The
// wave's handle and the module's memory never leave this file; the page gets
// plain values and image data. Commands go by their names in the core's
// table, and every record is read by the field names the module hands over.

import utworzModul from './orvensa.js';

const m = await utworzModul();

const json = (adres) => JSON.parse(m.UTF8ToString(adres));

// The core's table of commands, its shortcuts, the canvas, the clock and the
// layout of its records: the same for every wave.
export const tabela = Object.freeze(json(m._orvensa_tabela()));
export const W = tabela.szerokosc;
export const H = tabela.wysokosc;
export const NAJMNIEJSZA_SKALA = tabela.najmniejszaSkala;
export const NAJWIEKSZA_SKALA = tabela.najwiekszaSkala;
export const polecenia = tabela.polecenia;
export const skroty = tabela.skroty;
export const KLATEK_FILMU_NA_SEKUNDE = tabela.klatekFilmuNaSekunde;
// How many times the canvas fits an area whole: the full-screen picture's scale.
export const skalaWypelnienia = (szerokosc, wysokosc, wysokoscKlatki = H) => m._orvensa_skala_wypelnienia(szerokosc, wysokosc, wysokoscKlatki);

const poNazwie = new Map(polecenia.map((p) => [p.nazwa, p]));
// A command's row by the name the page's element has, e.g. 'Nastepnaklatka1'.
export function polecenie(nazwa) {
  const p = poNazwie.get(nazwa);
  if (!p) throw new Error(`no command ${nazwa}`);
  return p;
}

// A record of 32-bit fields at adres, by the names the module gave their
// offsets; the list of fields taken once, since a tick reads one.
const pola = new Map();
function rekord(adres, uklad) {
  if (!pola.has(uklad)) pola.set(uklad, Object.entries(uklad));
  const r = {};
  for (const [pole, od] of pola.get(uklad)) r[pole] = m.HEAP32[(adres + od) / 4];
  return r;
}

// Bytes the core made, copied out of the module's memory.
function bajty(adres) {
  const { dane, dlugosc, szerokosc, wysokosc } = rekord(adres, tabela.bajty);
  return { dane: m.HEAPU8.slice(dane, dane + dlugosc), szerokosc, wysokosc };
}

// A list the core keeps by command id, under each command's name instead.
const podNazwami = (lista) => Object.fromEntries(polecenia.filter((p) => p.id < lista.length).map((p) => [p.nazwa, lista[p.id]]));

// The snapshot of what the page shows, with a command's value and
// availability by its name; and the whole of it as plain data, values and
// availability under the commands' names, for whoever reads it from outside.
function stan(s) {
  return {
    ...s,
    wartosc: (nazwa) => s.wartosci[polecenie(nazwa).id],
    dostepna: (nazwa) => s.dostepne[polecenie(nazwa).id],
    wedlugNazw: () => ({ ...s, wartosci: podNazwami(s.wartosci), dostepne: podNazwami(s.dostepne) }),
  };
}

// Work done between two of the page's events, in ms: short enough for a
// click or a key to be answered at once.
const KAWALEK_MS = 20;

// The page's events their turn, and straight back: a timeout, once nested,
// waits at least 4 ms, which over a file's many slices was most of its time.
function oddech() {
  return new Promise((r) => {
    const kanal = new MessageChannel();
    kanal.port1.onmessage = () => r();
    kanal.port2.postMessage(0);
  });
}

export class Fala {
  #u;
  #skala;
  #cssNaPiksel = 0;
  #widok = null;

  constructor(skala) {
    this.#skala = skala;
    this.#u = m._orvensa_nowa(skala);
  }

  get skala() { return this.#skala; }

  // The same wave goes on, drawn at another scale; the next frame comes
  // whole. cssNaPiksel, where the picture is shown small, is how wide a
  // canvas pixel is shown: the values' characters grow to stay readable.
  ustawSkale(skala, cssNaPiksel = 0) {
    if (skala === this.#skala && cssNaPiksel === this.#cssNaPiksel) return false;
    this.#skala = skala;
    this.#cssNaPiksel = cssNaPiksel;
    m._orvensa_skala(this.#u, skala, cssNaPiksel);
    return true;
  }

  // A command of the core's by its name, with its value; the caption the
  // full-screen picture shows, '' for none.
  wykonaj(nazwa, wartosc = 0) {
    return m.UTF8ToString(m._orvensa_wykonaj(this.#u, polecenie(nazwa).id, Number(wartosc)));
  }
  odNowa() { m._orvensa_odnowa(this.#u); }
  // Everything the page shows of the wave but its pixels.
  stan() { return stan(json(m._orvensa_stan(this.#u))); }

  // The core's texts (captions, the description) in a language: pairs of
  // Polish and translation; none for Polish.
  ustawTlumaczenia(wpisy) {
    this.#wpisz(wpisy.map(([z, p]) => `${z}\0${p}\0`).join(''));
    m._orvensa_katalog(this.#u);
  }

  // A text into the room the module keeps for the next call to read.
  #wpisz(tekst) {
    const bajtyTekstu = new TextEncoder().encode(tekst);
    const miejsce = m._orvensa_miejsce(this.#u, bajtyTekstu.length);
    m.HEAPU8.set(bajtyTekstu.subarray(0, 65536), miejsce);
  }

  // A view's text applied whole or not at all: { blad } says why not, and
  // { osadz } whether the text asks for the embedded page, { jezyk } the
  // language it names; those two even from a text refused.
  ustawWidok(tekst) {
    this.#wpisz(tekst);
    const { blad = null, osadz = false, jezyk = '' } = json(m._orvensa_ustaw_widok(this.#u));
    return { blad, osadz, jezyk };
  }

  // The frame that is due, drawn if one is, with what changed: one call.
  klatka() { return this.#zObrazami(rekord(m._orvensa_klatka(this.#u, 0), tabela.klatka)); }
  // One tick of the clock and its frame: one call.
  takt() { return this.#zObrazami(rekord(m._orvensa_klatka(this.#u, 1), tabela.klatka)); }

  // The parts of the frame that changed, each a rectangle of an image over
  // the module's memory and the canvas row the image's top goes to. An
  // image's data is made again only when its pixels lie elsewhere (another
  // size, or the memory grew and moved).
  #zObrazami(k) {
    if (this.#widok?.pamiec !== m.HEAPU8.buffer) this.#widok = { pamiec: m.HEAPU8.buffer, obrazy: new Map() };
    const { obrazy } = this.#widok;
    const zmiany = [];
    for (let i = 0; i < k.zmian; ++i) {
      const z = rekord(k.zmiany + i * tabela.zmiana.rozmiar, tabela.zmiana);
      const klucz = `${z.rgba} ${z.szerokoscObrazu} ${z.wysokoscObrazu}`;
      if (!obrazy.has(klucz)) {
        // The picture's few images; those of a height gone are let go.
        if (obrazy.size >= 8) obrazy.clear();
        const piksele = new Uint8ClampedArray(m.HEAPU8.buffer, z.rgba, z.szerokoscObrazu * z.wysokoscObrazu * 4);
        obrazy.set(klucz, new ImageData(piksele, z.szerokoscObrazu, z.wysokoscObrazu));
      }
      zmiany.push({
        x: z.x, y: z.y, szerokosc: z.szerokosc, wysokosc: z.wysokosc, wiersz: z.wiersz, obraz: obrazy.get(klucz),
      });
    }
    return { zmiany };
  }

  // The frame at the size chosen for files, as image data of its own.
  obraz() {
    const { dane, szerokosc, wysokosc } = bajty(m._orvensa_obraz(this.#u));
    return new ImageData(new Uint8ClampedArray(dane.buffer), szerokosc, wysokosc);
  }

  // At a point of the canvas, in its own pixels: the name of the command a
  // drag from it carries out, that of the probe whose marker it takes (null
  // for none), and where a probe goes as the drag passes it.
  chwytSondy(x, y) {
    const id = m._orvensa_chwyt_sondy(this.#u, x, y);
    return id < 0 ? null : polecenia.find((p) => p.id === id).nazwa;
  }
  sondaPod(x, y) { return m._orvensa_sonda_pod(this.#u, x, y); }
  // The bench's element under a canvas point, -1 for none, and the y of the
  // axis a drag of it passing the point goes to.
  elementPod(x, y) { return m._orvensa_element_pod(this.#u, x, y); }
  torPod(x, y) { return m._orvensa_tor_pod(this.#u, x, y); }

  // The numbers behind the picture, as a spreadsheet in the page's language reads them.
  dane() { return m.UTF8ToString(m._orvensa_dane(this.#u)); }
  // The picture as an SVG drawing at the size chosen for files.
  svg() { return m.UTF8ToString(m._orvensa_svg(this.#u)); }

  // One period as GIF bytes at the size chosen for files, on a copy of the
  // wave; as many frames as fit in a short slice of time between the page's
  // events. opisz(text) is told first what it holds; dalej(done, all)
  // answers whether to go on; null when it did not.
  async gif(dalej, opisz = () => {}) {
    const g = m._orvensa_gif(this.#u);
    const krokow = m._orvensa_gif_krokow(g);
    try {
      opisz(m.UTF8ToString(m._orvensa_gif_opis(g)));
      for (let zrobione = 0; zrobione < krokow;) {
        const koniec = performance.now() + KAWALEK_MS;
        do zrobione = m._orvensa_gif_krok(g, 1); while (zrobione < krokow && performance.now() < koniec);
        if (!dalej(zrobione, krokow)) return null;
        await oddech();
      }
      return bajty(m._orvensa_gif_wynik(g)).dane;
    } finally {
      m._orvensa_gif_usun(g);
    }
  }

  // The video's frames, from the frame shown at the size chosen for files,
  // on a copy of the wave; klatek, where given, only the first that many.
  film(klatek = 0) { return new KlatkiFilmu(m._orvensa_film(this.#u, klatek), this.#u); }
}

// One frame after another as I420 planes for the browser's encoder, each
// with whether it starts a loop; usun() frees them.
class KlatkiFilmu {
  #f;
  #u;

  constructor(f, u) {
    this.#f = f;
    this.#u = u;
    this.krokow = m._orvensa_film_krokow(f);
  }

  // What the video holds, for its size in bytes, said in the page's language.
  opis(bajtow) { return m.UTF8ToString(m._orvensa_film_opis(this.#u, this.#f, bajtow)); }

  // null once all are given.
  nastepna() {
    const { dane, szerokosc, wysokosc } = bajty(m._orvensa_film_klatka(this.#f));
    if (!szerokosc) return null;
    return { dane, szerokosc, wysokosc, poczatekPetli: m._orvensa_film_poczatek_petli(this.#f) === 1 };
  }

  usun() { m._orvensa_film_usun(this.#f); }
}
