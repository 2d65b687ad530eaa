// The two dialogs, "Opis programu" and "O programie": opened from the Pomoc
// menu or F1, modal, and the focus back on the menu once they close.

const $ = (id) => document.getElementById(id);

export class Dialogi {
  // przedOtwarciem closes whatever menu is open.
  constructor({ przedOtwarciem }) {
    for (const [przycisk, dialog] of [['Opisprogramu', 'form3'], ['Oprogramie2', 'form2']]) {
      $(przycisk).addEventListener('click', () => {
        przedOtwarciem();
        $(dialog).showModal();
      });
    }
    for (const d of [$('form3'), $('form2')]) {
      d.addEventListener('close', () => $('Pomoc1').focus());
    }
  }

  opis() { $('form3').showModal(); }

  get otwarty() { return document.querySelector('dialog[open]') !== null; }
}
