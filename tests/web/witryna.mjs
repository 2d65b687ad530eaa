// What both page suites stand on: the built site served from 127.0.0.1 (a
// secure context, where service workers and WebCodecs are), and a headless
// Chromium of the test's own.

import { createServer } from 'node:http';
import { existsSync, readFileSync } from 'node:fs';
import { join, extname } from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(new URL('../../web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

export const typy = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.jpg': 'image/jpeg', '.webm': 'video/webm',
  '.webmanifest': 'application/manifest+json',
};

// The site, and under prefiks (e.g. '/proby') the folder obok.
export async function serwujWitryne(site, prefiks, obok) {
  const serwer = createServer((zadanie, odpowiedz) => {
    const sciezka = decodeURIComponent(new URL(zadanie.url, 'http://x').pathname);
    const [korzen, wKorzeniu] = sciezka.startsWith(`${prefiks}/`) ? [obok, sciezka.slice(prefiks.length)] : [site, sciezka];
    const plik = join(korzen, wKorzeniu === '/' ? 'index.html' : wKorzeniu);
    if (!plik.startsWith(korzen) || !existsSync(plik)) {
      odpowiedz.writeHead(404).end();
      return;
    }
    odpowiedz.writeHead(200, { 'Content-Type': typy[extname(plik)] || 'application/octet-stream' });
    odpowiedz.end(readFileSync(plik));
  });
  await new Promise((r) => serwer.listen(0, '127.0.0.1', r));
  return { serwer, adres: `http://127.0.0.1:${serwer.address().port}/` };
}

// Chromium with its profile in katalog, quiet of its own traffic.
export function uruchomPrzegladarke(katalog, argumenty = []) {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: join(katalog, 'profil'),
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      ...argumenty,
      '--disable-features=Translate,MediaRouter,OptimizationHints'],
  });
}
