#pragma once

#include "obraz.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvensa::yuv {

// BT.709's luma weights, in 1/65536ths, and its broadcast range: luma 16 to
// 235, chroma 16 to 240 about 128. The desktop's video and the page's take
// their colours from here alike.
inline constexpr long long wagaR = 13933; // 0.2126
inline constexpr long long wagaG = 46871; // 0.7152
inline constexpr long long wagaB = 4732;  // 0.0722

// The weighted sum of a pixel's red, green and blue, in 1/65536ths.
constexpr long long jasnosc(Kolor c)
{
    return wagaR * czerwonaSkladowa(c) + wagaG * zielonaSkladowa(c) + wagaB * niebieskaSkladowa(c);
}

// y: the weighted sum, in 1/65536ths.
constexpr int luma(long long y)
{
    constexpr long long mianownik = 255LL * 65536;
    return static_cast<int>(16 + (y * 219 + mianownik / 2) / mianownik);
}

// (c - Y) scaled to chroma's range over n pixels: c the sum of their B for
// Cb, of their R for Cr, y the sum of their weighted sums, and 1 - wagaC the
// span it covers.
constexpr int chroma(long long c, long long y, long long wagaC, int n = 1)
{
    const long long mianownik = 2 * (65536 - wagaC) * 255 * n;
    const long long licznik = (c * 65536 - y) * 224;
    const long long zaokraglony = licznik >= 0 ? (licznik + mianownik / 2) / mianownik
                                               : -((-licznik + mianownik / 2) / mianownik);
    return static_cast<int>(std::clamp<long long>(128 + zaokraglony, 16, 240));
}

// One plane of the picture, a row every naWiersz bytes.
struct Plaszczyzna
{
    std::uint8_t *dane;
    std::ptrdiff_t naWiersz;

    std::uint8_t &operator()(int x, int y) const { return dane[y * naWiersz + x]; }
};

// The picture as 4:2:0: luma per pixel, and Cb and Cr at half its width and
// height (rounded up), each from the mean of the two by two pixels it covers.
inline void i420(const Obraz &o, Plaszczyzna l, Plaszczyzna cb, Plaszczyzna cr)
{
    const int w = o.szerokosc();
    const int h = o.wysokosc();
    for (int y = 0; y < h; ++y) {
        const Kolor *wiersz = o.wiersz(y);
        for (int x = 0; x < w; ++x) {
            l(x, y) = static_cast<std::uint8_t>(luma(jasnosc(wiersz[x])));
        }
    }
    for (int yc = 0; yc < (h + 1) / 2; ++yc) {
        for (int xc = 0; xc < (w + 1) / 2; ++xc) {
            long long r = 0;
            long long b = 0;
            long long suma = 0;
            int n = 0;
            for (int y = 2 * yc; y < std::min(2 * yc + 2, h); ++y) {
                for (int x = 2 * xc; x < std::min(2 * xc + 2, w); ++x) {
                    const Kolor c = o.piksel(x, y);
                    r += czerwonaSkladowa(c);
                    b += niebieskaSkladowa(c);
                    suma += jasnosc(c);
                    ++n;
                }
            }
            cb(xc, yc) = static_cast<std::uint8_t>(chroma(b, suma, wagaB, n));
            cr(xc, yc) = static_cast<std::uint8_t>(chroma(r, suma, wagaR, n));
        }
    }
}

// The same planes one after another with no padding, as a browser's video
// frame takes them.
inline void i420(const Obraz &o, std::vector<std::uint8_t> &plaszczyzny)
{
    const int w = o.szerokosc();
    const int wc = (w + 1) / 2;
    const std::ptrdiff_t lumy = static_cast<std::ptrdiff_t>(w) * o.wysokosc();
    const std::ptrdiff_t chromy = static_cast<std::ptrdiff_t>(wc) * ((o.wysokosc() + 1) / 2);
    plaszczyzny.resize(static_cast<std::size_t>(lumy + 2 * chromy));
    std::uint8_t *d = plaszczyzny.data();
    i420(o, {d, w}, {d + lumy, wc}, {d + lumy + chromy, wc});
}

} // namespace orvensa::yuv
