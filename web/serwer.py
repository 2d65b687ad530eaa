"""The built page served as a static host should serve it: each file in the
encoding the browser accepts (its .br or .gz beside it), with its type, and
caching that keeps a returning visitor's copy fresh: the worker, the page and
the manifest are asked for anew each time; every other file is named after its
content (web/odciski.mjs), so it may be kept for a year. It speaks HTTP/1.1,
so a page's files come over one connection.
  python3 web/serwer.py SITE [PORT]"""

import http.server
import os
import re
import sys

TYPY = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.jpg': 'image/jpeg',
}
ZAWSZE_NOWE = {'/', '/index.html', '/sw.js', '/manifest.webmanifest'}
# The encodings kept beside a file, the smaller first: the one sent where the
# browser accepts both as much.
KODOWANIA = (('br', '.br'), ('gzip', '.gz'))


def waga(tekst):
    """A q-value, 0 to 1 with at most three decimals; 0 for anything else,
    so that a malformed one never makes an encoding acceptable."""
    tekst = tekst.strip()
    return float(tekst) if re.fullmatch(r'0(\.\d{0,3})?|1(\.0{0,3})?', tekst) else 0.0


def przyjmowane(naglowek):
    """Accept-Encoding as each coding's weight, names in lower case: a coding
    without a q has 1, x-gzip is gzip."""
    wagi = {}
    for pozycja in naglowek.split(','):
        nazwa, *parametry = pozycja.split(';')
        nazwa = nazwa.strip().lower()
        if not nazwa:
            continue
        q = 1.0
        for parametr in parametry:
            klucz, _, wartosc = parametr.partition('=')
            if klucz.strip().lower() == 'q':
                q = waga(wartosc)
        wagi['gzip' if nazwa == 'x-gzip' else nazwa] = q
    return wagi


def kodowanie(naglowek, dostepne):
    """Which of the available encodings (in the server's order of preference)
    to send for this Accept-Encoding: the one of highest weight above 0, '*'
    weighing every coding the header doesn't name; None for the file itself."""
    wagi = przyjmowane(naglowek or '')
    najlepsze, najwyzsza = None, 0.0
    for nazwa in dostepne:
        q = wagi.get(nazwa, wagi.get('*', 0.0))
        if q > najwyzsza:
            najlepsze, najwyzsza = nazwa, q
    return najlepsze


class Obsluga(http.server.SimpleHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def send_head(self):
        sciezka = self.translate_path(self.path)
        if os.path.isdir(sciezka):
            sciezka = os.path.join(sciezka, 'index.html')
        typ = TYPY.get(os.path.splitext(sciezka)[1])
        if typ is None or not os.path.isfile(sciezka):
            return super().send_head()
        obok = {nazwa: sciezka + rozszerzenie for nazwa, rozszerzenie in KODOWANIA
                if os.path.isfile(sciezka + rozszerzenie)}
        zakodowany = kodowanie(self.headers.get('Accept-Encoding'), list(obok))
        plik = obok[zakodowany] if zakodowany else sciezka
        f = open(plik, 'rb')
        self.send_response(200)
        self.send_header('Content-Type', typ)
        if zakodowany:
            self.send_header('Content-Encoding', zakodowany)
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Content-Length', str(os.fstat(f.fileno()).st_size))
        sciezka_url = self.path.split('?')[0]
        self.send_header('Cache-Control', 'no-cache' if sciezka_url in ZAWSZE_NOWE
                         else 'max-age=31536000, immutable')
        self.end_headers()
        return f


if __name__ == '__main__':
    katalog = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    os.chdir(katalog)
    http.server.ThreadingHTTPServer(('127.0.0.1', port), Obsluga).serve_forever()
