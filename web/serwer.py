"""The built page served as a static host should serve it: each file in the
encoding the browser accepts (its .br or .gz beside it), with its type, and
caching that keeps a returning visitor's copy fresh: the worker, the page and
the manifest are asked for anew each time; every other file is named after its
content (web/odciski.mjs), so it may be kept for a year.
  python3 web/serwer.py SITE [PORT]"""

import http.server
import os
import sys

TYPY = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.jpg': 'image/jpeg',
}
ZAWSZE_NOWE = {'/', '/index.html', '/sw.js', '/manifest.webmanifest'}


class Obsluga(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        sciezka = self.translate_path(self.path)
        if os.path.isdir(sciezka):
            sciezka = os.path.join(sciezka, 'index.html')
        typ = TYPY.get(os.path.splitext(sciezka)[1])
        if typ is None or not os.path.isfile(sciezka):
            return super().send_head()
        przyjmuje = self.headers.get('Accept-Encoding', '')
        for kodowanie, rozszerzenie in (('br', '.br'), ('gzip', '.gz')):
            if kodowanie in przyjmuje and os.path.isfile(sciezka + rozszerzenie):
                plik, zakodowany = sciezka + rozszerzenie, kodowanie
                break
        else:
            plik, zakodowany = sciezka, None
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
