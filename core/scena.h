#pragma once

#include "lawa.h"
#include "polaryzacja.h"
#include "tor.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace orvensa {

// A model point; on the screen tables only x and y are used.
struct punkt3
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    friend bool operator==(const punkt3 &, const punkt3 &) = default;
};

struct para
{
    punkt3 p1;
    punkt3 p2;

    friend bool operator==(const para &, const para &) = default;
};

// Point 0 is the foot on the propagation axis, 1 and 2 the base corners of the
// magnetic arrowhead, 3 and 4 those of the electric one.
using strzalka = std::array<punkt3, 5>;

inline constexpr int liczbaPunktow = 100;
inline constexpr int liczbaProbek = 91;
inline constexpr int liczbaStrzalek = 31;

// The records after the samples. In p1: the wave's origin on the propagation
// axis, the axis's far end, the four arms of the origin's cross (down, +x,
// up, -x; "E" stands by the first and "B" by the last) and the base corners
// of the axis's arrowhead. In p2: the orientation triad, three arms each from
// the origin: to X, to Y and to Z.
namespace rekord {
inline constexpr int poczatek = 91;
inline constexpr int koniecOsi = 92;
inline constexpr int ramieE = 93;
inline constexpr int ramieB = 96;
inline constexpr int grotOsi1 = 97;
inline constexpr int grotOsi2 = 98;
inline constexpr int ostatni = grotOsi2;
inline constexpr int trojnogX = 92;
inline constexpr int trojnogY = 94;
inline constexpr int trojnogZ = 96;
} // namespace rekord

// Screen records keep the strzalka layout: p1 in point 0, p2 in point 1.
inline constexpr int ekranP1 = 0;
inline constexpr int ekranP2 = 1;

// The whole state of the wave scene: the parameter block and the six tables.
// Every stage rewrites its own outputs completely and allocates nothing.
struct Scena
{
    std::int32_t katz = 0;
    std::int32_t katp = 0;
    std::int32_t lambda = 0;
    std::int32_t amp = 0;
    std::int32_t x0 = 0;
    std::int32_t y0 = 0;
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t dlosi = 0;
    std::int32_t grotw = 0;
    std::int32_t grotl = 0;
    double skala = 0.0;
    double czas = 0.0;
    // The wave travels at the same speed whatever lambda, as in a vacuum; off,
    // its period is the same for every lambda.
    bool stalaPredkosc = false;
    // How E turns as the wave passes, and whether a mirror at yLustra makes
    // it stand.
    Polaryzacja polaryzacja = Polaryzacja::pionowa;
    RodzajFali rodzaj = RodzajFali::biegnaca;
    // The elements in the wave's path, and the steady state of the wave as
    // set through them (rozwiazTor): none for the free wave, which em
    // samples as it always has.
    Tor tor;
    std::optional<Lawa> lawa;

    std::array<para, liczbaPunktow> punkty{};
    std::array<para, liczbaPunktow> obrocone{};
    std::array<strzalka, liczbaPunktow> ekran{};
    std::array<strzalka, liczbaStrzalek> strzalki{};
    std::array<strzalka, liczbaStrzalek> strzalki_obr{};
    std::array<strzalka, liczbaStrzalek> strzalki_ekr{};

    // The start-up values of every parameter, in the order start-up assigns them.
    void domyslne();

    // The axis frame (p1 of records 91-98) and the orientation triad (p2 of 91-96).
    void uklad();

    // The time the wave's phase follows: czas itself, or scaled at the constant speed.
    long double czasFazy() const;

    // The 91 field samples (records 0-90) and the 31 arrows at the current time,
    // computed in double; answers how many samples the double computation
    // could not round for certain, and so computed in the extended type.
    int em();

    // The same tables computed in the extended type throughout: what em gives.
    void emRozszerzone();

    // The wave's sine at y on the axis of travel, unrounded: B there is amp
    // times it along x, E 0.75 amp times it along z, as em samples them.
    long double sinus(std::int32_t y) const;

    // E and B at y on the axis of travel, unrounded, in every polarisation
    // and kind of wave, through the bench too: what em samples.
    PoleT<long double> pole(std::int32_t y) const;

    // Whether E is vertical and the wave travels freely: the drawing as it
    // always was.
    bool pionowaBiegnaca() const
    {
        return polaryzacja == Polaryzacja::pionowa && rodzaj == RodzajFali::biegnaca && !lawa;
    }

    // The bench solved anew for the polarisation, the kind of wave and the
    // wavelength as they are: the standing wave is its mirror at yLustra
    // after the elements, with the incident wave at half the slider's
    // amplitude, as without them.
    void rozwiazTor();

    // E and B at y at the time phase wt (fazaCzasu) through the bench, as
    // drawn lengths; only with one. The same bits natively and in
    // WebAssembly: em rounds them as they are.
    PoleT<double> poleNaTorze(double y, double wt) const;

    // The arrows from the samples they stand on: each head's base back from
    // its tip along the arrow, its corners either side along y.
    void strzalkiPol();

    // One clock tick: advances czas by twice the interval in seconds.
    void krokczasu(std::uint32_t interwalMs);

    friend bool operator==(const Scena &, const Scena &) = default;
};

// Nearest integer, halves to the even neighbour: the current rounding mode,
// which the program never changes. Called for every coordinate of every frame,
// so on x86 it is the one conversion instruction of the x87 unit, which holds
// the extended value already; elsewhere lrint does the same in the same mode.
// Neither saves and restores the floating-point environment as nearbyint does.
inline std::int32_t zaokraglij(long double wartosc)
{
#if defined(__x86_64__) || defined(__i386__)
    std::int32_t wynik;
    asm("fistpl %0" : "=m"(wynik) : "t"(wartosc) : "st");
    return wynik;
#else
    return static_cast<std::int32_t>(std::lrint(wartosc));
#endif
}

// Whole degrees to radians with the program's own value of pi, unreduced.
long double radiany(std::int32_t stopnie);

} // namespace orvensa
