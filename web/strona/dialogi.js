// The two dialogs, "Opis programu" and "O programie": opened from the Pomoc
// menu or F1, modal, and the focus back on whatever opened them once they
// close: the menu's entry, or the slider F1 was pressed on.

const $ = (id) => document.getElementById(id);

// "Opis programu" from the core's fragments, in the language t() gives:
// paragraphs, E red and B blue, the sliders in italics, the address as a
// link. Each fragment is translated whole, its spaces with it.
function zbudujOpis(fragmenty, t, tresc) {
  tresc.replaceChildren();
  let akapit = null;
  for (const f of fragmenty) {
    if (!akapit || f.akapit) {
      akapit = document.createElement('p');
      tresc.append(akapit);
    }
    let el;
    if (f.adres) {
      el = document.createElement('a');
      el.href = f.tekst;
      el.target = '_blank';
      el.rel = 'noopener';
      el.title = t('Połącz się ze stroną internetową');
    } else if (f.styl === 'pochylony') {
      el = document.createElement('i');
      if (f.kolor === 'czerwony') el.className = 'e';
      if (f.kolor === 'niebieski') el.className = 'b';
    }
    const tekst = document.createTextNode(f.adres ? f.tekst : t(f.tekst));
    if (el) {
      el.append(tekst);
      akapit.append(el);
    } else {
      akapit.append(tekst);
    }
  }
}

// A line of the note that ends a sentence ends its paragraph.
const konczyZdanie = (linia) => /[.!?…]$/.test(linia.trim());

// "O programie"'s note, a line each as the desktop's box breaks it: its
// paragraphs, each up to a line that ends a sentence, a line apart.
function zbudujUwage(linie, t) {
  const akapity = [];
  let akapit = null;
  for (const l of linie.map(t)) {
    if (!akapit) {
      akapit = document.createElement('span');
      akapit.className = 'akapit';
      akapity.push(akapit);
    } else {
      const zlaczenie = document.createElement('span');
      zlaczenie.className = 'zlaczenie';
      zlaczenie.textContent = '\n';
      akapit.append(zlaczenie);
    }
    const wiersz = document.createElement('span');
    wiersz.className = 'wiersz';
    wiersz.textContent = l;
    akapit.append(wiersz);
    if (konczyZdanie(l)) akapit = null;
  }
  $('uwagaFreeware').replaceChildren(...akapity.flatMap((a, i) => (i ? ['\n', a] : [a])));
}

// The note as the box it is shown in holds it: each paragraph keeps the
// desktop's breaks while every line of it fits on one line of the box, and
// flows as one where one would wrap (a phone), rather than leave a half-line
// at each break. Measured with every break kept: the box is as wide as its
// longest line allows.
function rozlozUwage() {
  const akapity = [...$('uwagaFreeware').querySelectorAll('.akapit')];
  const zlaczenia = (a) => a.querySelectorAll('.zlaczenie');
  for (const a of akapity) for (const z of zlaczenia(a)) z.textContent = '\n';
  const plyna = akapity.map((a) => [...a.querySelectorAll('.wiersz')].some((w) => w.getClientRects().length > 1));
  akapity.forEach((a, i) => {
    for (const z of zlaczenia(a)) z.textContent = plyna[i] ? ' ' : '\n';
  });
}

export class Dialogi {
  // Where each open dialog gives the focus back: its own, since a dialog's
  // close event may come after the next one opened.
  #powroty = new Map();
  #zamykane = new Set();
  #rodzajeFal;

  // przedOtwarciem closes whatever menu is open, which gives the focus back
  // to its entry; teksty are the core's texts of both dialogs; rodzajeFal
  // says whether the description explains the kinds of wave now.
  constructor({ przedOtwarciem, teksty, rodzajeFal }) {
    this.teksty = teksty;
    this.#rodzajeFal = rodzajeFal;
    $('Opisprogramu').addEventListener('click', () => {
      przedOtwarciem();
      this.opis();
    });
    $('Oprogramie2').addEventListener('click', () => {
      przedOtwarciem();
      this.#pokaz($('form2'));
      rozlozUwage();
    });
    window.addEventListener('resize', () => {
      if ($('form2').open) rozlozUwage();
    });
    for (const d of [$('form3'), $('form2')]) {
      this.#zamykane.add(d);
      d.addEventListener('close', () => this.#wroc(d));
    }
  }

  #pokaz(dialog) {
    this.#powroty.set(dialog, document.activeElement);
    dialog.showModal();
  }

  // Another dialog of the page, the focus given back alike.
  pokaz(dialog) {
    if (!this.#zamykane.has(dialog)) {
      this.#zamykane.add(dialog);
      dialog.addEventListener('close', () => this.#wroc(dialog));
    }
    this.#pokaz(dialog);
  }

  // Only while the focus is still where the closing left it: a close event
  // that comes late must not take the focus from where it has moved since.
  #wroc(dialog) {
    const powrot = this.#powroty.get(dialog);
    this.#powroty.delete(dialog);
    const gdzie = document.activeElement;
    const nietkniety = !gdzie || gdzie === document.body || dialog.contains(gdzie);
    if (powrot?.isConnected && nietkniety) powrot.focus();
  }

  opis() {
    $('rodzajeFal').hidden = !this.#rodzajeFal();
    this.#pokaz($('form3'));
  }

  // Both dialogs' texts in the language t() gives.
  przetlumacz(t) {
    zbudujOpis(this.teksty.opisProgramu, t, $('trescOpisu'));
    zbudujOpis(this.teksty.opisRodzajowFal, t, $('rodzajeFal'));
    zbudujUwage(this.teksty.uwagaFreeware, t);
    if ($('form2').open) rozlozUwage();
  }

  get otwarty() { return document.querySelector('dialog[open]') !== null; }
}
