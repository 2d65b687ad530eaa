// Names every file of the site after its content, but the page, its worker
// and its manifest, whose names are their addresses: "strona.js" becomes
// "strona.3f2a9c01d4.js", and every file that names it says the new name.
// A file's name so changes whenever its content or anything it names does,
// so a host may keep it for a year and a reload never mixes two versions.
// Prints the names the site is served by, one a line.
//   node web/odciski.mjs SITE
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, renameSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [witryna] = process.argv.slice(2);
const staleNazwy = new Set(['index.html', 'sw.js', 'manifest.webmanifest']);
const tekstowy = (n) => /\.(js|css|html|webmanifest)$/.test(n);
// Its files only: a folder beside them, as the teacher's, is served as it is.
const pliki = readdirSync(witryna, { withFileTypes: true })
  .filter((d) => d.isFile() && !/\.(gz|br)$/.test(d.name)).map((d) => d.name).sort();
// A name where a file names another: quoted, in url(), or after a slash.
const odwolanie = (nazwa) => new RegExp(`(?<=["'(/])${nazwa.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}(?=["')?#])`, 'g');

const tresci = new Map(pliki.map((n) => [n, readFileSync(join(witryna, n))]));
const nazwy = new Map();
const wToku = new Set();

// A file's new name, after those of all it names: a cycle can't be named so.
function nazwij(plik) {
  if (nazwy.has(plik)) return nazwy.get(plik);
  if (wToku.has(plik)) throw new Error(`odciski: ${plik} names itself through others`);
  wToku.add(plik);
  if (tekstowy(plik)) {
    let tekst = tresci.get(plik).toString('utf8');
    for (const inny of pliki) {
      if (inny === plik || staleNazwy.has(inny)) continue;
      const wzor = odwolanie(inny);
      if (wzor.test(tekst)) tekst = tekst.replace(odwolanie(inny), nazwij(inny));
    }
    tresci.set(plik, Buffer.from(tekst, 'utf8'));
  }
  const skrot = createHash('sha256').update(tresci.get(plik)).digest('hex').slice(0, 10);
  const nazwa = staleNazwy.has(plik) ? plik : plik.replace(/(\.[a-z0-9]+)$/, `.${skrot}$1`);
  nazwy.set(plik, nazwa);
  wToku.delete(plik);
  return nazwa;
}

for (const plik of pliki) nazwij(plik);
for (const plik of pliki) {
  writeFileSync(join(witryna, plik), tresci.get(plik));
  if (nazwy.get(plik) !== plik) renameSync(join(witryna, plik), join(witryna, nazwy.get(plik)));
}
console.log([...nazwy.values()].filter((n) => n !== 'sw.js').sort().join('\n'));
