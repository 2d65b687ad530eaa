// The page's menus: the bar's "Pomoc" drop-down and the picture's own menu,
// opened by the right button, a long press, the Menu key or Shift+F10, and
// walked with the arrows. What an entry does is the wiring's.

const $ = (id) => document.getElementById(id);

export class Menu {
  #obraz = $('PopupMenu1');
  #pomoc = $('menuPomoc');
  #zrodlo = null;
  #rysunek;
  // Whether the keyboard has just opened the picture's menu: the Menu key sends
  // a context-menu event of its own after it, which must not open it again. A
  // button pressed since says the next one comes from the pointer.
  #zKlawiatury = false;

  // przedOtwarciem brings the entries up to date; srodek is where the keyboard
  // opens it; miejsce is the element it opens in.
  constructor({ przedOtwarciem, srodek, miejsce, rysunek }) {
    this.#rysunek = rysunek;
    this.przedOtwarciem = przedOtwarciem;
    this.srodek = srodek;
    this.miejsce = miejsce;
    this.#pasek();
    $('Pomoc1').addEventListener('click', () => this.pokazPomoc(this.#pomoc.hidden));
    document.addEventListener('keydown', (e) => this.#klawisz(e));
    document.addEventListener('contextmenu', (e) => {
      if (this.#zKlawiatury) {
        this.#zKlawiatury = false;
        e.preventDefault();
      } else if (e.target === rysunek) {
        e.preventDefault();
        this.pokazObrazu(e.clientX, e.clientY);
      }
    });
    document.addEventListener('pointerdown', (e) => {
      this.#zKlawiatury = false;
      for (const menu of [this.#obraz, this.#pomoc]) {
        if (!menu.hidden && !menu.contains(e.target) && e.target !== $('Pomoc1')) this.zamknij();
      }
    });
  }

  get otwarte() { return !this.#obraz.hidden || !this.#pomoc.hidden; }

  // The bar is one Tab stop, its entries walked with Left and Right, Home and
  // End; Down opens "Pomoc", as Enter and Space do by clicking it (the ARIA
  // menubar pattern).
  #pasek() {
    const wpisy = [...document.querySelectorAll('[role=menubar] > [role=menuitem], [role=menubar] > .rozwijane > [role=menuitem]')];
    const przejdz = (i) => {
      for (const w of wpisy) w.tabIndex = -1;
      wpisy[(i + wpisy.length) % wpisy.length].tabIndex = 0;
      wpisy[(i + wpisy.length) % wpisy.length].focus();
    };
    wpisy.forEach((w, i) => { w.tabIndex = i === 0 ? 0 : -1; });
    // A menu's entries are reached with the arrows, never with Tab.
    for (const b of this.#pomoc.querySelectorAll('[role=menuitem]')) b.tabIndex = -1;
    for (const [i, w] of wpisy.entries()) {
      w.addEventListener('keydown', (e) => {
        const ruch = { ArrowRight: i + 1, ArrowLeft: i - 1, Home: 0, End: wpisy.length - 1 }[e.key];
        if (ruch !== undefined) {
          e.preventDefault();
          if (!this.#pomoc.hidden) this.pokazPomoc(false);
          przejdz(ruch);
        } else if (w.getAttribute('aria-haspopup') && e.key === 'ArrowDown') {
          // Opened on its first entry: the menu's own Down must not move on at once.
          e.preventDefault();
          e.stopPropagation();
          this.pokazPomoc(true);
        }
      });
    }
    // Within "Pomoc", Left and Right go on along the bar, Tab closes it and moves on.
    this.#pomoc.addEventListener('keydown', (e) => {
      const i = wpisy.indexOf($('Pomoc1'));
      if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
        e.preventDefault();
        this.pokazPomoc(false);
        przejdz(i + (e.key === 'ArrowRight' ? 1 : -1));
      } else if (e.key === 'Tab') {
        this.pokazPomoc(false, false);
      }
    });
    this.#obraz.addEventListener('keydown', (e) => { if (e.key === 'Tab') this.zamknij(); });
  }

  // Closed, the focus goes back to its entry unless it is moving on elsewhere.
  pokazPomoc(otworz, wroc = true) {
    const wSrodku = this.#pomoc.contains(document.activeElement);
    this.#pomoc.hidden = !otworz;
    $('Pomoc1').setAttribute('aria-expanded', String(otworz));
    if (otworz) this.#pomoc.querySelector('button').focus();
    else if (wroc && wSrodku) $('Pomoc1').focus();
  }

  pokazObrazu(x, y) {
    this.przedOtwarciem();
    this.#zrodlo = document.activeElement;
    // Inside the full-screen picture while there is one: the browser draws
    // nothing outside it then, and the menu would be open where nobody sees it.
    const miejsce = this.miejsce();
    const menu = this.#obraz;
    if (menu.parentElement !== miejsce) miejsce.append(menu);
    menu.style.maxHeight = '';
    menu.hidden = false;
    const r = menu.getBoundingClientRect();
    let [lewa, gora] = [Math.max(0, Math.min(x, innerWidth - r.width)), Math.max(0, Math.min(y, innerHeight - r.height))];
    // Never over the control the keyboard was on: above it, below it or
    // beside it, wherever the menu fits whole.
    const zrodlo = this.#zrodlo?.getBoundingClientRect?.();
    if (zrodlo && this.#zrodlo !== this.#rysunek && zachodzi(zrodlo, { left: lewa, top: gora, right: lewa + r.width, bottom: gora + r.height })) {
      if (zrodlo.top >= r.height) gora = zrodlo.top - r.height;
      else if (innerHeight - zrodlo.bottom >= r.height) gora = zrodlo.bottom;
      else if (zrodlo.left >= r.width) lewa = zrodlo.left - r.width;
      else if (innerWidth - zrodlo.right >= r.width) lewa = zrodlo.right;
      else {
        // Nowhere whole: on the larger side, shorter, its entries scrolled.
        const nad = zrodlo.top;
        const pod = innerHeight - zrodlo.bottom;
        menu.style.maxHeight = `${Math.max(nad, pod)}px`;
        gora = nad >= pod ? 0 : zrodlo.bottom;
      }
    }
    menu.style.left = `${lewa}px`;
    menu.style.top = `${gora}px`;
    menu.querySelector('button').focus();
  }

  zamknij() {
    if (!this.#obraz.hidden) {
      this.#obraz.hidden = true;
      if (this.#zrodlo && this.#zrodlo.focus) this.#zrodlo.focus();
    }
    if (!this.#pomoc.hidden) this.pokazPomoc(false);
  }

  #klawisz(e) {
    if (e.key === 'Escape') this.zamknij();
    if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) {
      e.preventDefault();
      this.#zKlawiatury = true;
      this.pokazObrazu(...this.srodek());
    }
    // Up and down within an open menu.
    const menu = [this.#obraz, this.#pomoc].find((x) => !x.hidden && x.contains(document.activeElement));
    if (menu && (e.key === 'ArrowDown' || e.key === 'ArrowUp')) {
      e.preventDefault();
      const pozycje = [...menu.querySelectorAll('button')];
      const i = pozycje.indexOf(document.activeElement);
      pozycje[(i + (e.key === 'ArrowDown' ? 1 : pozycje.length - 1)) % pozycje.length].focus();
    }
  }
}

function zachodzi(a, b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// One checked entry of a group of menuitemradio buttons.
export function zaznacz(przyciski, wybrany) {
  for (const b of przyciski) b.setAttribute('aria-checked', String(b === wybrany));
}
