#!/usr/bin/python3
# Walks the program's accessibility tree over AT-SPI, as a screen reader does,
# prints it, and checks the names a screen reader needs. Exit 0 when all are there.
import sys
import time

import pyatspi

WYMAGANE = [
    ("scroll bar", "Długość fali λ"),
    ("scroll bar", "Amplituda"),
    ("scroll bar", "Perspektywa"),
    ("scroll bar", "Obrót wokół osi 'z'"),
    ("image", "Fala elektromagnetyczna"),
]


def program():
    for _ in range(100):
        for aplikacja in pyatspi.Registry.getDesktop(0):
            if aplikacja is not None and aplikacja.name.lower() == "orvensa" and aplikacja.childCount:
                return aplikacja
        time.sleep(0.1)
    return None


def drzewo(wezel, glebokosc, znalezione):
    rola = wezel.getRoleName()
    opis = wezel.description
    print("  " * glebokosc + f"[{rola}] {wezel.name!r}" + (f" ({opis})" if opis else ""))
    znalezione.add((rola, wezel.name))
    for dziecko in wezel:
        if dziecko is not None:
            drzewo(dziecko, glebokosc + 1, znalezione)


aplikacja = program()
if aplikacja is None:
    print("FAIL: the program did not show up on the accessibility bus")
    sys.exit(1)
znalezione = set()
drzewo(aplikacja, 0, znalezione)
brak = [w for w in WYMAGANE if w not in znalezione]
if brak:
    print(f"FAIL: missing {brak}")
    sys.exit(1)
