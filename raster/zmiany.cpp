#include "zmiany.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orvensa {

namespace {

// Pixels compared at once: a block compare is a few vector instructions.
constexpr int blok = 8;

bool rowne(const Kolor *a, const Kolor *b, int od, int ile)
{
#ifdef __EMSCRIPTEN__
    // WebAssembly's library compare goes byte by byte: here two pixels a word.
    a += od;
    b += od;
    int i = 0;
    for (; i + 2 <= ile; i += 2) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        if (x != y) {
            return false;
        }
    }
    return i == ile || a[i] == b[i];
#else
    return std::memcmp(a + od, b + od, static_cast<std::size_t>(ile) * sizeof(Kolor)) == 0;
#endif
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

// Adds to zmienione the rows of r where the frames differ, and copies them
// into stary when asked to. Only the rectangle is asked for, not each row's own
// span: a row is compared whole in one library call, and scanned for its ends
// only where they would widen what earlier rows gave, so most rows cost one
// compare (and one copy).
template <bool kopiuj, typename Stary>
void dodajZmiany(Stary &stary, const Obraz &nowy, const Prostokat &r, Prostokat &zmienione)
{
    const int doo = r.prawa() + 1;
    for (int y = r.y; y <= r.dol(); ++y) {
        auto *a = stary.wiersz(y);
        const Kolor *b = nowy.wiersz(y);
        if (rowne(a, b, r.x, r.szerokosc)) {
            continue;
        }
        int lewa = zmienione.pusty() ? doo : zmienione.x;
        if (lewa > r.x && !rowne(a, b, r.x, std::min(lewa, doo) - r.x)) {
            lewa = pierwszaRozna(a, b, r.x, doo);
        }
        int prawa = zmienione.pusty() ? r.x - 1 : zmienione.prawa();
        const int zaPrawa = std::max(prawa + 1, r.x);
        if (prawa < r.prawa() && !rowne(a, b, zaPrawa, doo - zaPrawa)) {
            prawa = ostatniaRozna(a, b, r.x, r.prawa());
        }
        if constexpr (kopiuj) {
            std::memcpy(a + r.x, b + r.x, static_cast<std::size_t>(r.szerokosc) * sizeof(Kolor));
        }
        // The row's ends as found, or the earlier rows' where those reach further.
        zmienione = zmienione | Prostokat::zRogow(lewa, y, prawa, y);
    }
}

// Where the band's frames, the one before and the new one, may differ: the
// columns either of them drew in. Without both bands known, the parts drawn.
template <typename Dodaj>
void zmianyWPasach(const Prostokat &obszar, const PasyRysunku &pasy,
                   const Prostokat &poprzedniObszar, const PasyRysunku &poprzedniePasy, Dodaj dodaj)
{
    const bool znane = pasy.wierszy > 0 && pasy.wierszy == poprzedniePasy.wierszy &&
                       pasy.od.size() == poprzedniePasy.od.size() &&
                       pasy.doo.size() == pasy.od.size() &&
                       poprzedniePasy.doo.size() == poprzedniePasy.od.size();
    if (!znane) {
        dodaj(obszar | poprzedniObszar);
        return;
    }
    for (std::size_t i = 0; i < pasy.od.size(); ++i) {
        const int od = std::min(pasy.od[i], poprzedniePasy.od[i]);
        const int doo = std::max(pasy.doo[i], poprzedniePasy.doo[i]);
        if (od <= doo) {
            dodaj(Prostokat{od, static_cast<int>(i) * pasy.wierszy, doo - od + 1, pasy.wierszy});
        }
    }
}

} // namespace

Prostokat przeniesZmiany(Obraz &pokazany, const Obraz &nowy, const Prostokat &obszar)
{
    Prostokat zmienione;
    dodajZmiany<true>(pokazany, nowy, obszar & nowy.prostokat(), zmienione);
    return zmienione;
}

} // namespace orvensa

namespace orvensa {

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
    if (!pokazany_) {
        const Prostokat zmienione = pokaz(nowy, obszar);
        zapamietaj(pasy);
        return zmienione;
    }
    const PasyRysunku poprzednie{poprzedniePasy_.od, poprzedniePasy_.doo, poprzedniePasy_.wierszy};
    Prostokat zmienione;
    zmianyWPasach(obszar, pasy, poprzedniObszar_, poprzednie, [&](const Prostokat &r) {
        if (piksele_ == Piksele::rgba) {
            zmienione = zmienione | przeniesZmianyRgba(*pokazany_, nowy, r);
        } else {
            dodajZmiany<true>(*pokazany_, nowy, r & nowy.prostokat(), zmienione);
        }
    });
    poprzedniObszar_ = obszar;
    zapamietaj(pasy);
    return zmienione;
}

void PokazanaKlatka::zapamietaj(const PasyRysunku &pasy)
{
    poprzedniePasy_.od.assign(pasy.od.begin(), pasy.od.end());
    poprzedniePasy_.doo.assign(pasy.doo.begin(), pasy.doo.end());
    poprzedniePasy_.wierszy = pasy.wierszy;
}

void dolaczZmiane(std::vector<Prostokat> &zmiany, const Prostokat &r)
{
    // About what a canvas spends on a rectangle beside its pixels, in pixels.
    constexpr long long kosztProstokata = 4096;
    // The last few rectangles are those beside it: the band above's.
    constexpr std::size_t sasiadow = 8;
    if (r.pusty()) {
        return;
    }
    const auto pole = [](const Prostokat &p) {
        return static_cast<long long>(p.szerokosc) * p.wysokosc;
    };
    const std::size_t od = zmiany.size() > sasiadow ? zmiany.size() - sasiadow : 0;
    for (std::size_t i = zmiany.size(); i-- > od;) {
        const Prostokat razem = zmiany[i] | r;
        if (pole(razem) <= pole(zmiany[i]) + pole(r) + kosztProstokata) {
            zmiany[i] = razem;
            return;
        }
    }
    zmiany.push_back(r);
}

void dodajZmianyMiedzy(const Obraz &poprzedni, const Prostokat &obszarPoprzedni,
                       const PasyRysunku &pasyPoprzednie, const Obraz &nowy,
                       const Prostokat &obszarNowy, const PasyRysunku &pasyNowe,
                       std::vector<Prostokat> &zmiany)
{
    const auto porownaj = [&](const Prostokat &r) {
        Prostokat wPasie;
        dodajZmiany<false>(poprzedni, nowy, r & nowy.prostokat(), wPasie);
        dolaczZmiane(zmiany, wPasie);
    };
    const std::size_t pasow = pasyNowe.od.size();
    const bool blokami = pasyNowe.wierszy > 0 && pasyNowe.wierszy == pasyPoprzednie.wierszy &&
                         pasyNowe.szerokoscBloku > 0 &&
                         pasyNowe.szerokoscBloku == pasyPoprzednie.szerokoscBloku &&
                         pasyNowe.doo.size() == pasow && pasyNowe.bloki.size() == pasow &&
                         pasyPoprzednie.od.size() == pasow && pasyPoprzednie.doo.size() == pasow &&
                         pasyPoprzednie.bloki.size() == pasow;
    if (!blokami) {
        zmianyWPasach(obszarNowy, pasyNowe, obszarPoprzedni, pasyPoprzednie, porownaj);
        return;
    }
    // Each run of blocks either frame drew in, within the columns either drew
    // in, goes whole, uncompared: comparing them cost the page more than the
    // canvas spends on the unchanged pixels taken along.
    const int szerokosc = pasyNowe.szerokoscBloku;
    for (std::size_t i = 0; i < pasow; ++i) {
        const int od = std::min(pasyNowe.od[i], pasyPoprzednie.od[i]);
        const int doo = std::max(pasyNowe.doo[i], pasyPoprzednie.doo[i]);
        std::uint64_t b = pasyNowe.bloki[i] | pasyPoprzednie.bloki[i];
        while (b != 0) {
            const int pierwszy = std::countr_zero(b);
            const int za = pierwszy + std::countr_one(b >> pierwszy);
            b &= za >= 64 ? 0 : ~std::uint64_t{0} << za;
            const int xOd = std::max(od, pierwszy * szerokosc);
            const int xDo = std::min(doo, za * szerokosc - 1);
            if (xOd <= xDo) {
                dolaczZmiane(zmiany,
                             Prostokat::zRogow(xOd, static_cast<int>(i) * pasyNowe.wierszy, xDo,
                                               (static_cast<int>(i) + 1) * pasyNowe.wierszy - 1) &
                                 nowy.prostokat());
            }
        }
    }
}

} // namespace orvensa
