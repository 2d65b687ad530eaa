// The page's entries from the core's table: which rows are the page's, the
// sliders among them, the menu bar's, "Pomoc"'s and the picture's menu's
// entries, and the elements that stand for a command.

import { polecenia, tabela } from './fala.js';

const $ = (id) => document.getElementById(id);

export const naStronie = (p) => p.twarz !== 'pulpit';
// The sliders are the table's rows of numbers that it places as sliders,
// each named as its element.
export const wierszeSuwakow = polecenia.filter((p) => p.rodzaj === 'liczba' && p.gdzie.includes('suwaki'));
// The page's rows placed in one of its menus or rows of buttons.
export const wierszeW = (gdzie) => polecenia.filter((r) => naStronie(r) && r.gdzie.includes(gdzie));

export function wyboryGrupy(p) {
  return [...document.querySelectorAll(`[data-grupa="${p.nazwa}"]`)];
}
export function elementyPolecenia(nazwa) {
  return [...document.querySelectorAll(`#${nazwa}, [data-polecenie="${nazwa}"]`)];
}

// "Ctrl+Shift+C" as aria-keyshortcuts writes it.
const kluczeAria = (klawisze) => klawisze.replace(/Ctrl\+/g, 'Control+');
function wpisMenu({ nazwa, podpis, rola, klawisze = '' }) {
  const b = document.createElement('button');
  b.type = 'button';
  b.setAttribute('role', rola);
  b.id = nazwa;
  b.textContent = podpis;
  if (klawisze) {
    b.setAttribute('aria-keyshortcuts', kluczeAria(klawisze));
    const kbd = document.createElement('kbd');
    kbd.setAttribute('aria-hidden', 'true');
    kbd.textContent = klawisze;
    b.append(kbd);
  }
  return b;
}

// The menu bar's commands and "Pomoc"'s entries, before the menus and the
// dialogs take them up.
export function zbudujPasek() {
  const pasek = document.querySelector('[role=menubar]');
  for (const p of wierszeW('pasekMenu')) {
    pasek.insertBefore(wpisMenu({ nazwa: p.nazwa, podpis: p.podpis, rola: 'menuitem' }), pasek.querySelector('.rozwijane'));
  }
  for (const p of wierszeW('menuPomocy')) {
    $('menuPomoc').append(wpisMenu({ nazwa: p.nazwa, podpis: p.podpis, rola: 'menuitem' }));
  }
}

// A group's choices under its label, each a menuitemradio.
function grupaWyborow(p, wybierz) {
  const grupa = document.createElement('div');
  grupa.setAttribute('role', 'group');
  grupa.setAttribute('aria-label', p.podpis);
  grupa.className = 'grupa';
  grupa.id = p.nazwa;
  // Each language is named in itself, whatever the language shown.
  if (p.nazwa === 'Jezyk1') grupa.dataset.bezPrzekladu = '';
  const etykieta = document.createElement('span');
  etykieta.className = 'etykietaGrupy';
  etykieta.setAttribute('aria-hidden', 'true');
  etykieta.textContent = p.podpis;
  grupa.append(etykieta);
  p.wybory.forEach((w, i) => {
    const b = wpisMenu({ nazwa: w.nazwa, podpis: w.podpis, rola: 'menuitemradio' });
    b.dataset.grupa = p.nazwa;
    b.dataset.wartosc = String(w.wartosc);
    b.dataset.token = w.token;
    b.setAttribute('aria-checked', String(i === 0));
    if (p.nazwa === 'Jezyk1') b.lang = w.token;
    b.addEventListener('click', wybierz(w.wartosc));
    grupa.append(b);
  });
  return grupa;
}

// The bench's entries under their label, where the first of them is.
function grupaToru(podpis, nazwa) {
  const grupa = document.createElement('div');
  grupa.setAttribute('role', 'group');
  grupa.setAttribute('aria-label', podpis);
  grupa.className = 'grupa';
  grupa.id = nazwa;
  const etykieta = document.createElement('span');
  etykieta.className = 'etykietaGrupy';
  etykieta.setAttribute('aria-hidden', 'true');
  etykieta.textContent = podpis;
  grupa.append(etykieta);
  return grupa;
}

// The picture's menu from the table: its rows in order, a line above those
// that start a part, the bench's in a group of their own. wybierz(p, wartosc)
// makes an entry's click handler: the command with its value.
export function zbudujMenuObrazu(wybierz) {
  const menuObrazu = $('PopupMenu1');
  let tor = null;
  for (const p of polecenia.filter((r) => naStronie(r) && (r.gdzie.includes('menuObrazu') || r.gdzie.includes('menuToru')))) {
    if (p.gdzie.includes('menuToru')) {
      if (!tor) {
        tor = grupaToru(tabela.menuToru.podpis, tabela.menuToru.nazwa);
        menuObrazu.append(tor);
      }
      if (p.oddzielPrzed) tor.append(document.createElement('hr'));
      const b = wpisMenu({ nazwa: p.nazwa, podpis: p.podpis, klawisze: p.klawisze, rola: 'menuitem' });
      b.addEventListener('click', wybierz(p, 0));
      tor.append(b);
      continue;
    }
    if (p.oddzielPrzed) menuObrazu.append(document.createElement('hr'));
    if (p.rodzaj === 'wybor') {
      menuObrazu.append(grupaWyborow(p, (wartosc) => wybierz(p, wartosc)));
      continue;
    }
    const b = wpisMenu({
      nazwa: p.nazwa, podpis: p.podpis, klawisze: p.klawisze,
      rola: p.rodzaj === 'przelacznik' ? 'menuitemcheckbox' : 'menuitem',
    });
    if (p.rodzaj === 'przelacznik') b.setAttribute('aria-checked', 'false');
    b.addEventListener('click', wybierz(p, 0));
    menuObrazu.append(b);
  }
}
