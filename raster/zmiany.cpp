#include "zmiany.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace orvensa {

namespace {

// Pixels compared at once: a block compare is a few vector instructions.
constexpr int blok = 8;

bool rowne(const Kolor *a, const Kolor *b, int od, int ile)
{
    return std::memcmp(a + od, b + od, static_cast<std::size_t>(ile) * sizeof(Kolor)) == 0;
}

// The first column in [od, doo) where the rows differ, or doo.
int pierwszaRozna(const Kolor *a, const Kolor *b, int od, int doo)
{
    int x = od;
    while (x + blok <= doo && rowne(a, b, x, blok)) {
        x += blok;
    }
    while (x < doo && a[x] == b[x]) {
        ++x;
    }
    return x;
}

// The last column in (od, doo] where the rows differ, or od.
int ostatniaRozna(const Kolor *a, const Kolor *b, int od, int doo)
{
    int x = doo;
    while (x - blok >= od && rowne(a, b, x - blok + 1, blok)) {
        x -= blok;
    }
    while (x > od && a[x] == b[x]) {
        --x;
    }
    return x;
}

} // namespace

Prostokat przeniesZmiany(Obraz &pokazany, const Obraz &nowy, const Prostokat &obszar)
{
    Prostokat zmienione;
    const Prostokat r = obszar & nowy.prostokat();
    for (int y = r.y; y <= r.dol(); ++y) {
        Kolor *stary = pokazany.wiersz(y);
        const Kolor *biezacy = nowy.wiersz(y);
        const int lewa = pierwszaRozna(stary, biezacy, r.x, r.prawa() + 1);
        if (lewa > r.prawa()) {
            continue;
        }
        const int prawa = ostatniaRozna(stary, biezacy, lewa, r.prawa());
        std::memcpy(stary + lewa, biezacy + lewa,
                    static_cast<std::size_t>(prawa - lewa + 1) * sizeof(Kolor));
        zmienione = zmienione | Prostokat::zRogow(lewa, y, prawa, y);
    }
    return zmienione;
}

} // namespace orvensa

namespace orvensa {

Kolor naRgba(Kolor c)
{
    if constexpr (std::endian::native == std::endian::little) {
        return (c & 0xff00ff00u) | ((c >> 16) & 0xffu) | ((c & 0xffu) << 16);
    } else {
        return (c << 8) | 0xffu;
    }
}

// One pixel at a time: a library compare of blocks has nothing to compare
// against before the conversion, and in WebAssembly it goes byte by byte.
Prostokat przeniesZmianyRgba(Obraz &pokazany, const Obraz &nowy, const Prostokat &obszar)
{
    Prostokat zmienione;
    const Prostokat r = obszar & nowy.prostokat();
    for (int y = r.y; y <= r.dol(); ++y) {
        Kolor *stary = pokazany.wiersz(y);
        const Kolor *biezacy = nowy.wiersz(y);
        int lewa = r.x;
        while (lewa <= r.prawa() && stary[lewa] == naRgba(biezacy[lewa])) {
            ++lewa;
        }
        if (lewa > r.prawa()) {
            continue;
        }
        int prawa = r.prawa();
        while (prawa > lewa && stary[prawa] == naRgba(biezacy[prawa])) {
            --prawa;
        }
        for (int x = lewa; x <= prawa; ++x) {
            stary[x] = naRgba(biezacy[x]);
        }
        zmienione = zmienione | Prostokat::zRogow(lewa, y, prawa, y);
    }
    return zmienione;
}

} // namespace orvensa
