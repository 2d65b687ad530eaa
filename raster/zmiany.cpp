#include "zmiany.h"

#include <algorithm>
#include <bit>
#include <cstdint>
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

namespace {

// Two pixels as one word: the conversion treats both alike, and a word's
// compare is two pixels' (a library compare of blocks has nothing to compare
// against before the conversion, and in WebAssembly it goes byte by byte).
using Para = std::uint64_t;

Para wczytaj(const Kolor *p)
{
    Para w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

void zapisz(Kolor *p, Para w)
{
    std::memcpy(p, &w, sizeof w);
}

Para naRgbaPary(Para c)
{
    if constexpr (std::endian::native == std::endian::little) {
        return (c & 0xff00ff00ff00ff00u) | ((c >> 16) & 0x000000ff000000ffu) |
               ((c & 0x000000ff000000ffu) << 16);
    } else {
        return ((c << 8) & 0xffffff00ffffff00u) | 0x000000ff000000ffu;
    }
}

// Whether eight pixels from x on are the shown ones: their four words'
// differences together, with no branch among them.
bool blokRowny(const Kolor *pokazany, const Kolor *nowy, int x)
{
    Para roznica = 0;
    for (int i = 0; i < blok; i += 2) {
        roznica |= wczytaj(pokazany + x + i) ^ naRgbaPary(wczytaj(nowy + x + i));
    }
    return roznica == 0;
}

// The first column in [od, doo] where the shown row differs, or doo + 1.
int pierwszaRoznaRgba(const Kolor *pokazany, const Kolor *nowy, int od, int doo)
{
    int x = od;
    while (x + blok - 1 <= doo && blokRowny(pokazany, nowy, x)) {
        x += blok;
    }
    while (x <= doo && pokazany[x] == naRgba(nowy[x])) {
        ++x;
    }
    return x;
}

// The last column in (od, doo] where the shown row differs, or od.
int ostatniaRoznaRgba(const Kolor *pokazany, const Kolor *nowy, int od, int doo)
{
    int x = doo;
    while (x - blok + 1 > od && blokRowny(pokazany, nowy, x - blok + 1)) {
        x -= blok;
    }
    while (x > od && pokazany[x] == naRgba(nowy[x])) {
        --x;
    }
    return x;
}

} // namespace

Prostokat przeniesZmianyRgba(Obraz &pokazany, const Obraz &nowy, const Prostokat &obszar)
{
    Prostokat zmienione;
    const Prostokat r = obszar & nowy.prostokat();
    for (int y = r.y; y <= r.dol(); ++y) {
        Kolor *stary = pokazany.wiersz(y);
        const Kolor *biezacy = nowy.wiersz(y);
        const int lewa = pierwszaRoznaRgba(stary, biezacy, r.x, r.prawa());
        if (lewa > r.prawa()) {
            continue;
        }
        const int prawa = ostatniaRoznaRgba(stary, biezacy, lewa, r.prawa());
        int x = lewa;
        for (; x + 1 <= prawa; x += 2) {
            zapisz(stary + x, naRgbaPary(wczytaj(biezacy + x)));
        }
        if (x == prawa) {
            stary[x] = naRgba(biezacy[x]);
        }
        zmienione = zmienione | Prostokat::zRogow(lewa, y, prawa, y);
    }
    return zmienione;
}

Prostokat PokazanaKlatka::pokaz(const Obraz &nowy, const Prostokat &obszar, const PasyRysunku &pasy)
{
    const bool znane = pokazany_ && pasy.wierszy > 0 && pasy.wierszy == poprzedniePasy_.wierszy &&
                       pasy.od.size() == poprzedniePasy_.od.size() &&
                       pasy.doo.size() == pasy.od.size();
    if (!znane) {
        const Prostokat zmienione = pokaz(nowy, obszar);
        zapamietaj(pasy);
        return zmienione;
    }
    poprzedniObszar_ = obszar;
    Prostokat zmienione;
    for (std::size_t i = 0; i < pasy.od.size(); ++i) {
        const int od = std::min(pasy.od[i], poprzedniePasy_.od[i]);
        const int doo = std::max(pasy.doo[i], poprzedniePasy_.doo[i]);
        if (od > doo) {
            continue;
        }
        const Prostokat pas{od, static_cast<int>(i) * pasy.wierszy, doo - od + 1, pasy.wierszy};
        zmienione =
            zmienione | (piksele_ == Piksele::rgba ? przeniesZmianyRgba(*pokazany_, nowy, pas)
                                                   : przeniesZmiany(*pokazany_, nowy, pas));
    }
    zapamietaj(pasy);
    return zmienione;
}

void PokazanaKlatka::zapamietaj(const PasyRysunku &pasy)
{
    poprzedniePasy_.od.assign(pasy.od.begin(), pasy.od.end());
    poprzedniePasy_.doo.assign(pasy.doo.begin(), pasy.doo.end());
    poprzedniePasy_.wierszy = pasy.wierszy;
}

} // namespace orvensa
