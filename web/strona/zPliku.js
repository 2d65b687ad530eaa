// Opened from a file, where a browser runs no module: the notice that says
// why is in the browser's language, where it is one of the page's, from the
// translations the build writes beside its Polish (data-en, data-uk). A plain
// script, which a browser does run from a file.
if (location.protocol === 'file:') {
  const jezyki = ['pl', 'en', 'uk'];
  const jezyk = navigator.languages.map((j) => j.slice(0, 2).toLowerCase()).find((j) => jezyki.includes(j)) ?? 'pl';
  for (const el of document.querySelectorAll('[data-z-pliku]')) {
    if (jezyk === 'pl' || !el.dataset[jezyk]) continue;
    el.textContent = el.dataset[jezyk];
    el.lang = jezyk;
  }
}
