// The two dialogs, "Opis programu" and "O programie": opened from the Pomoc
// menu or F1, modal, and the focus back on whatever opened them once they
// close: the menu's entry, or the slider F1 was pressed on.

const $ = (id) => document.getElementById(id);

export class Dialogi {
  #powrot = null;
  #zamykane = new Set();

  // przedOtwarciem closes whatever menu is open, which gives the focus back to its entry.
  constructor({ przedOtwarciem }) {
    for (const [przycisk, dialog] of [['Opisprogramu', 'form3'], ['Oprogramie2', 'form2']]) {
      $(przycisk).addEventListener('click', () => {
        przedOtwarciem();
        this.#pokaz($(dialog));
      });
    }
    for (const d of [$('form3'), $('form2')]) {
      this.#zamykane.add(d);
      d.addEventListener('close', () => this.#wroc());
    }
  }

  #pokaz(dialog) {
    this.#powrot = document.activeElement;
    dialog.showModal();
  }

  // Another dialog of the page, the focus given back alike.
  pokaz(dialog) {
    if (!this.#zamykane.has(dialog)) {
      this.#zamykane.add(dialog);
      dialog.addEventListener('close', () => this.#wroc());
    }
    this.#pokaz(dialog);
  }

  #wroc() {
    if (this.#powrot && this.#powrot.isConnected) this.#powrot.focus();
    this.#powrot = null;
  }

  opis() { this.#pokaz($('form3')); }

  get otwarty() { return document.querySelector('dialog[open]') !== null; }
}
