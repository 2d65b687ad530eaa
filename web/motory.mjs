// Every package the lock file pins must run on the oldest Node the project
// supports (package.json's "engines", Debian 12's own), or a contributor on a
// stock system gets a suite that breaks in ways npm only warns about.
//   node web/motory.mjs [katalog z package.json]
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import semver from 'semver';

const katalog = process.argv[2] ?? new URL('.', import.meta.url).pathname;
const czytaj = (plik) => JSON.parse(readFileSync(join(katalog, plik), 'utf8'));
const projekt = czytaj('package.json');
const najstarszy = semver.minVersion(projekt.engines?.node ?? '');
if (!najstarszy) {
  console.error('web/package.json names no oldest Node in "engines"');
  process.exit(1);
}

const zaNowe = Object.entries(czytaj('package-lock.json').packages ?? {})
  .filter(([sciezka, p]) => sciezka !== '' && p.engines?.node)
  .filter(([, p]) => !semver.satisfies(najstarszy, p.engines.node))
  .map(([sciezka, p]) => `${sciezka.replace(/^.*node_modules\//, '')}@${p.version} needs node ${p.engines.node}`);

if (zaNowe.length > 0) {
  console.error(`Packages that need a newer Node than ${najstarszy}:\n  ${zaNowe.join('\n  ')}`);
  process.exit(1);
}
console.log(`Every pinned package runs on Node ${najstarszy}.`);
