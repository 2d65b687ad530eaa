"""web/serwer.py: the encoding each Accept-Encoding gets, by its q-values, and
the files served over HTTP/1.1, several on one connection.
  python3 tests/web/serwer_test.py SOURCES"""

import functools
import gzip
import http.client
import http.server
import importlib.util
import os
import sys
import tempfile
import threading
import unittest

# Nothing written beside the sources.
sys.dont_write_bytecode = True
ZRODLA = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
opis = importlib.util.spec_from_file_location('serwer', os.path.join(ZRODLA, 'web', 'serwer.py'))
serwer = importlib.util.module_from_spec(opis)
opis.loader.exec_module(serwer)

OBA = ['br', 'gzip']

# Accept-Encoding, the encodings beside the file, and what is sent.
PRZYPADKI = [
    (None, OBA, None),
    ('', OBA, None),
    ('gzip', OBA, 'gzip'),
    ('gzip, deflate, br', OBA, 'br'),
    ('br', ['gzip'], None),
    ('gzip;q=0', OBA, None),
    ('gzip;q=0, br', OBA, 'br'),
    ('br;q=0, gzip', OBA, 'gzip'),
    ('gzip;q=0.000', ['gzip'], None),
    ('gzip;q=0.001', ['gzip'], 'gzip'),
    ('br;q=0.5, gzip;q=0.8', OBA, 'gzip'),
    ('br;q=0.8, gzip;q=0.8', OBA, 'br'),
    ('GZIP;Q=1', ['gzip'], 'gzip'),
    ('gzip ; q = 0.5', ['gzip'], 'gzip'),
    ('x-gzip', ['gzip'], 'gzip'),
    ('*', OBA, 'br'),
    ('*;q=0', OBA, None),
    ('*;q=0, gzip', OBA, 'gzip'),
    ('br;q=0, *', OBA, 'gzip'),
    ('identity', OBA, None),
    # A substring is no name, and a malformed weight accepts nothing.
    ('nogzip, brotli', OBA, None),
    ('gzip;q=2', ['gzip'], None),
    ('gzip;q=abc', ['gzip'], None),
    ('gzip;q=-1', ['gzip'], None),
    ('gzip;q=1.5', ['gzip'], None),
    ('gzip;q=0.1234', ['gzip'], None),
    ('gzip;level=9', ['gzip'], 'gzip'),
    (',,gzip,', ['gzip'], 'gzip'),
]


class Kodowanie(unittest.TestCase):
    def test_each_accept_encoding_gets_the_encoding_its_weights_choose(self):
        for naglowek, dostepne, oczekiwane in PRZYPADKI:
            with self.subTest(naglowek=naglowek, dostepne=dostepne):
                self.assertEqual(serwer.kodowanie(naglowek, dostepne), oczekiwane)


class Serwer(unittest.TestCase):
    def setUp(self):
        self.katalog = tempfile.TemporaryDirectory()
        self.tresc = b'<!doctype html><title>Orvensa</title>' * 20
        with open(os.path.join(self.katalog.name, 'index.html'), 'wb') as f:
            f.write(self.tresc)
        with open(os.path.join(self.katalog.name, 'index.html.gz'), 'wb') as f:
            f.write(gzip.compress(self.tresc))
        obsluga = functools.partial(serwer.Obsluga, directory=self.katalog.name)
        self.serwer = http.server.ThreadingHTTPServer(('127.0.0.1', 0), obsluga)
        self.watek = threading.Thread(target=self.serwer.serve_forever)
        self.watek.start()

    def tearDown(self):
        self.serwer.shutdown()
        self.serwer.server_close()
        self.watek.join()
        self.katalog.cleanup()

    def test_files_come_over_one_http_1_1_connection_in_the_encoding_accepted(self):
        polaczenie = http.client.HTTPConnection('127.0.0.1', self.serwer.server_address[1], timeout=30)
        try:
            for naglowek, kodowanie in (('gzip', 'gzip'), ('gzip;q=0', None), ('br', None)):
                with self.subTest(accept_encoding=naglowek):
                    polaczenie.request('GET', '/', headers={'Accept-Encoding': naglowek})
                    odpowiedz = polaczenie.getresponse()
                    tresc = odpowiedz.read()
                    self.assertEqual(odpowiedz.status, 200)
                    self.assertEqual(odpowiedz.version, 11)
                    self.assertEqual(odpowiedz.getheader('Content-Encoding'), kodowanie)
                    self.assertEqual(odpowiedz.getheader('Vary'), 'Accept-Encoding')
                    self.assertEqual(gzip.decompress(tresc) if kodowanie else tresc, self.tresc)
                    # Still open: HTTP/1.1 keeps the connection for the next file.
                    self.assertFalse(odpowiedz.will_close)
        finally:
            polaczenie.close()


if __name__ == '__main__':
    unittest.main()
