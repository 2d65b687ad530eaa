#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace orvensa {

// A pixel as a 32-bit RGB image keeps it in memory: 0xffRRGGBB.
using Kolor = std::uint32_t;

constexpr Kolor rgb(int r, int g, int b)
{
    return 0xff000000u | (static_cast<Kolor>(r & 0xff) << 16) |
           (static_cast<Kolor>(g & 0xff) << 8) | static_cast<Kolor>(b & 0xff);
}
constexpr int czerwonaSkladowa(Kolor c)
{
    return static_cast<int>((c >> 16) & 0xffu);
}
constexpr int zielonaSkladowa(Kolor c)
{
    return static_cast<int>((c >> 8) & 0xffu);
}
constexpr int niebieskaSkladowa(Kolor c)
{
    return static_cast<int>(c & 0xffu);
}

// How an image lays out a pixel's bytes: as the desktop's 32-bit images keep
// it (0xffRRGGBB as one word), or as a web canvas takes it (the bytes R, G,
// B, A in memory), so that a page hands its pixels on with no pass over them.
enum class UkladPikseli { argb32, rgba8 };

// A pixel as a web canvas keeps it: the bytes R, G, B, A in memory.
constexpr Kolor naRgba(Kolor c)
{
    if constexpr (std::endian::native == std::endian::little) {
        return (c & 0xff00ff00u) | ((c >> 16) & 0xffu) | ((c & 0xffu) << 16);
    } else {
        return (c << 8) | 0xffu;
    }
}
// And such a pixel back as 0xffRRGGBB.
constexpr Kolor zRgba(Kolor c)
{
    if constexpr (std::endian::native == std::endian::little) {
        return naRgba(c);
    } else {
        return (c >> 8) | 0xff000000u;
    }
}

// A pixel position, y growing downwards.
struct Punkt
{
    int x = 0;
    int y = 0;

    friend bool operator==(const Punkt &, const Punkt &) = default;
    friend Punkt operator-(Punkt a, Punkt b) { return {a.x - b.x, a.y - b.y}; }
    friend Punkt operator+(Punkt a, Punkt b) { return {a.x + b.x, a.y + b.y}; }
};

// The corner after corner i of a figure of n corners, the first after the
// last: without the division a remainder takes.
constexpr std::size_t nastepny(std::size_t i, std::size_t n)
{
    return i + 1 < n ? i + 1 : 0;
}

// Columns x to x + szerokosc - 1 and rows y to y + wysokosc - 1; empty when
// either size is not positive.
struct Prostokat
{
    int x = 0;
    int y = 0;
    int szerokosc = 0;
    int wysokosc = 0;

    static Prostokat zRogow(int lewa, int gora, int prawa, int dol)
    {
        return {lewa, gora, prawa - lewa + 1, dol - gora + 1};
    }
    bool pusty() const { return szerokosc <= 0 || wysokosc <= 0; }
    int prawa() const { return x + szerokosc - 1; }
    int dol() const { return y + wysokosc - 1; }
    bool zawiera(int px, int py) const
    {
        return !pusty() && px >= x && py >= y && px <= prawa() && py <= dol();
    }
    bool zawiera(const Prostokat &r) const
    {
        return !r.pusty() && zawiera(r.x, r.y) && zawiera(r.prawa(), r.dol());
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    friend Prostokat operator|(const Prostokat &a, const Prostokat &b)
    {
        if (a.pusty()) {
            return b;
        }
        if (b.pusty()) {
            return a;
        }
        return zRogow(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.prawa(), b.prawa()),
                      std::max(a.dol(), b.dol()));
    }
    friend Prostokat operator&(const Prostokat &a, const Prostokat &b)
    {
        const Prostokat r = zRogow(std::max(a.x, b.x), std::max(a.y, b.y),
                                   std::min(a.prawa(), b.prawa()), std::min(a.dol(), b.dol()));
        return a.pusty() || b.pusty() || r.pusty() ? Prostokat{} : r;
    }
    friend bool operator==(const Prostokat &, const Prostokat &) = default;
};

// Where a frame was drawn over its background, band by band of `wierszy`
// rows: columns od[i] to doo[i] of band i (od[i] > doo[i]: nothing). Empty
// (wierszy 0) when that is not known.
//
// Finer, where given: in band i, only the blocks of szerokoscBloku columns
// whose bits bloki[i] sets (block k from column k * szerokoscBloku) hold
// anything drawn, so that the gaps between what was drawn apart are left out.
struct PasyRysunku
{
    std::span<const int> od;
    std::span<const int> doo;
    int wierszy = 0;
    std::span<const std::uint64_t> bloki = {};
    int szerokoscBloku = 0;
};

// A plain 32-bit pixel buffer, rows naWiersz() pixels apart. Its memory never
// moves, so a view of it (a toolkit's image, say) stays valid while it lives.
class Obraz
{
public:
    Obraz(int szerokosc, int wysokosc, Kolor tlo)
        : szerokosc_(std::max(szerokosc, 0)), wysokosc_(std::max(wysokosc, 0)),
          naWiersz_(szerokosc_),
          piksele_(static_cast<std::size_t>(szerokosc_) * static_cast<std::size_t>(wysokosc_), tlo)
    {
    }

    int szerokosc() const { return szerokosc_; }
    int wysokosc() const { return wysokosc_; }
    std::ptrdiff_t naWiersz() const { return naWiersz_; }
    Prostokat prostokat() const { return {0, 0, szerokosc_, wysokosc_}; }

    Kolor *dane() { return piksele_.data(); }
    const Kolor *dane() const { return piksele_.data(); }
    Kolor *wiersz(int y) { return piksele_.data() + y * naWiersz_; }
    const Kolor *wiersz(int y) const { return piksele_.data() + y * naWiersz_; }
    Kolor piksel(int x, int y) const { return wiersz(y)[x]; }
    void ustaw(int x, int y, Kolor c) { wiersz(y)[x] = c; }
    // One row filled, then copied on in blocks: the library's copy moves whole
    // vectors at a time, where a plain fill of 32-bit values is often done one
    // by one. The block, built by doubling, stays in the cache as a row does,
    // and costs the page's WebAssembly far fewer calls out to its copy.
    void wypelnij(Kolor c)
    {
        if (piksele_.empty()) {
            return;
        }
        constexpr std::size_t najwiekszyBlok = 8192;
        Kolor *pierwszy = piksele_.data();
        std::fill(pierwszy, pierwszy + szerokosc_, c);
        const std::size_t wszystkie = piksele_.size();
        std::size_t gotowe = static_cast<std::size_t>(szerokosc_);
        while (gotowe < wszystkie) {
            const std::size_t blok = std::min(gotowe, najwiekszyBlok);
            const std::size_t ile = std::min(blok, wszystkie - gotowe);
            std::memcpy(pierwszy + gotowe, pierwszy, ile * sizeof(Kolor));
            gotowe += ile;
        }
    }

    friend bool operator==(const Obraz &, const Obraz &) = default;

private:
    int szerokosc_;
    int wysokosc_;
    std::ptrdiff_t naWiersz_;
    std::vector<Kolor> piksele_;
};

} // namespace orvensa
