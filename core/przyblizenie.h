#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

// The stages compute in double and still give, coordinate for coordinate, the
// integers of the computation in the extended type (long double: 64 bits of
// significand on x86; in WebAssembly 113 in software, each value held to 64,
// see Rozszerzona below). Each value comes with a bound on its distance from
// the extended value; when no half-integer lies within the bound, both round
// to the same integer. Only where one does is the extended value computed
// (Ziv's rounding test).
//
// The bound. Every rounding in either type obeys fl(a op b) = (a op b)(1 + d),
// |d| <= u = 2^-53 in double and |d| <= 2^-64 (2^-64 + 2^-113 rounded twice)
// <= u in the extended type; the constants 6.283 and 3.1415 are rounded once
// (or twice), integers and 0.75 are exact. The library's sin and cos, in both
// types and at every argument, are within bladFunkcji = 2^-52 of the true
// value: glibc's and musl's are within one ulp (2^-53 below 1, 2^-64 in the
// extended type, held to it from 2^-113) and reduce large arguments exactly.
// Since |sin a - sin b| <= |a - b|, an error in an argument passes to the
// result at most as large. Bounding each computation against the exact value
// of the same formula, and adding the two:
//
//  - em, a sample at y: A = y 6.283 / lambda (three roundings), P = 6.283 T / 20
//    with T = czas or czas lambda0 / lambda (five), phase A - P (one more):
//    |phase - exact| <= 7u (|A| + |P|) in each type. The extended type takes
//    the sine of each sample's phase. Double takes (cos, sin) of the first
//    sample's phase, then turns it by the step D = 5 6.283 / lambda (three
//    roundings) from sample to sample; as a vector its error starts below
//    sqrt 2 (7u (Amax + |P|) + bladFunkcji), the step's (cos, sin) is within
//    sqrt 2 (3u|D| + bladFunkcji), and each turn adds that and at most 2.9u of
//    its own (each component of the product of two vectors of length 1, ac - bd
//    or ad + bc, is within 2u (|ac| + |bd|)) to an error that a turn of length 1
//    does not grow: after 90 turns at most
//      1.5 (7u (Amax + |P|) + bladFunkcji) + 90 (1.5 (3u|D| + bladFunkcji) + 2.9u).
//    With the extended sine's 7u (Amax + |P|) + bladFunkcji, and one rounding of
//    s a in each type, the two values s a, with a = amp or 0.75 amp, differ by at
//    most a (18u (Amax + |P|) + 2.5 bladFunkcji + 90 (4.5u|D| + 1.5 bladFunkcji +
//    2.9u) + 2u), Amax = 225 6.283 / lambda. em takes
//      a (32u (Amax + |P|) + 3 bladFunkcji + 91 (8u|D| + 2 bladFunkcji + 4u) + 4u).
//  - obrotz, angle t = katz 3.1415 / 180 (three roundings): cos and sin each
//    within 3u|t| + bladFunkcji in each type; x cos - y sin and x sin + y cos
//    round three times more, each term at most |x| + |y|. They differ by at most
//      (|x| + |y|) (6u|t| + 2 bladFunkcji + 6u);
//    obrotz takes (|x| + |y|) wspolczynnikKata(t), 8u|t| + 2 bladFunkcji + 8u.
//  - rzutuj, angle t = katp 3.1415 / 180: g = y skala (one rounding), then
//    cos g + n (n an integer, two roundings): within
//      (|g| + |n|) (6u|t| + 2 bladFunkcji + 8u) <= (|g| + |n|) wspolczynnikKata(t).
//    At katp = 0 cos is 1 and sin 0 in both types and, with skala a power of
//    two, every operation is exact: the values are exact in both and rounded
//    directly.
//
// The margins (32u for 18u, 8u for 6u) also cover the roundings of the bound's
// own computation, and the growth of a length of 1 + 10^-13 over 90 turns. At
// 10^7 ticks |P| is below 2.6 10^5 and em's bound below 7 10^-8; values within
// it of a half are rare (see the tests' fallback rate).

namespace orvensa::przyblizenie {

// The extended type is x87's: 64 significant bits. Where long double is
// wider (IEEE binary128, 113 bits, in WebAssembly), the extended computation
// rounds each of its values to 64 bits as x87 rounds each result, to the
// nearest, halves to the even one; otherwise the wider type keeps what x87
// drops: a phase 10^-15 from a whole turn has the cosine 1 - 2^-100 there
// and exactly 1 on x87, and E's x in the elliptical wave at amp 100, a half
// (37.5) times it, rounds to 37 rather than to x87's 38. Rounded twice, a
// result differs from x87's only where the first rounding makes the 49 bits
// that go exactly a half, about once in 2^48 results, and the two libraries'
// sin and cos can differ in the last bit: either moves an integer only for a
// value within some 10^-18 of a half, where the stage's halves are exact.
static_assert(LDBL_MANT_DIG == 64 || (LDBL_MANT_DIG == 113 && sizeof(long double) == 16),
              "the extended type is x87's or IEEE binary128");

// A binary128 value's bits, as two words (low first on a little-endian
// machine, as x86-64 and WebAssembly are), rounded to 64 significant bits:
// the low 49 of its 112 stored bits go, a carry goes on into the exponent
// and from the largest value to infinity. Infinity and NaN stay as they are.
inline void bityDo64(std::uint64_t &niskie, std::uint64_t &wysokie)
{
    constexpr std::uint64_t odrzucane = (std::uint64_t{1} << 49) - 1;
    constexpr std::uint64_t polowa = std::uint64_t{1} << 48;
    constexpr std::uint64_t wykladnik = 0x7fff'0000'0000'0000u;
    if ((wysokie & wykladnik) == wykladnik) {
        return;
    }
    const std::uint64_t reszta = niskie & odrzucane;
    niskie &= ~odrzucane;
    const bool nieparzysta = ((niskie >> 49) & 1u) != 0;
    if (reszta > polowa || (reszta == polowa && nieparzysta)) {
        niskie += odrzucane + 1;
        wysokie += niskie == 0 ? 1u : 0u;
    }
}

// Any 16-byte binary128 type's value (long double in WebAssembly, or
// __float128 on x86-64, where it can be checked against x87), rounded to 64
// significant bits.
template <typename Binary128> Binary128 do64Bitow(Binary128 v)
{
    static_assert(sizeof(Binary128) == 2 * sizeof(std::uint64_t));
    std::uint64_t slowa[2] = {};
    std::memcpy(slowa, &v, sizeof v);
    bityDo64(slowa[0], slowa[1]);
    std::memcpy(&v, slowa, sizeof v);
    return v;
}

// A value of the extended computation as x87 holds it.
inline long double jakX87(long double v)
{
    if constexpr (LDBL_MANT_DIG == 64) {
        return v;
    } else {
        return do64Bitow(v);
    }
}

// The extended type with x87's arithmetic: every result, and every value
// made from a long double (the constants, written to the type's precision),
// held to 64 bits. On x86 it is long double itself.
class Rozszerzona
{
public:
    // Implicit, as long double is made from an integer or a double: those
    // have at most 64 bits, and the rounding leaves them as they are.
    Rozszerzona(long double v = 0) : v_(jakX87(v)) {}

    long double wartosc() const { return v_; }

    friend Rozszerzona operator+(Rozszerzona a, Rozszerzona b) { return a.v_ + b.v_; }
    friend Rozszerzona operator-(Rozszerzona a, Rozszerzona b) { return a.v_ - b.v_; }
    friend Rozszerzona operator*(Rozszerzona a, Rozszerzona b) { return a.v_ * b.v_; }
    friend Rozszerzona operator/(Rozszerzona a, Rozszerzona b) { return a.v_ / b.v_; }
    friend Rozszerzona operator-(Rozszerzona a) { return -a.v_; }
    friend Rozszerzona sin(Rozszerzona a) { return std::sin(a.v_); }
    friend Rozszerzona cos(Rozszerzona a) { return std::cos(a.v_); }

private:
    long double v_;
};

// Adding and taking away 1.5 2^52 rounds to an integer, halves to the even
// neighbour, as the extended conversion does, when every operation is in
// double: on x86-64 (SSE) and in WebAssembly, never with x87's wider registers.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double");

inline constexpr double u = 0x1p-53;
inline constexpr double bladFunkcji = 0x1p-52;
inline constexpr double pi = 3.1415;
inline constexpr double dwaPi = 6.283;

// Values as large as this are never a coordinate; they and NaN go to the
// extended computation.
inline constexpr double najwiekszaWartosc = 0x1p30;

// The nearest integer, halves to the even neighbour: for |wartosc| < 2^51,
// wartosc + 1.5 2^52 is it plus 1.5 2^52, with the integer in the sum's low
// bits. Both forms come from the one sum: as a double, and as the low 32 bits
// read from the sum's bits, which needs no conversion (WebAssembly guards
// each with range checks) and is defined for any value.
struct NajblizszaCalkowita
{
    double wartosc;
    std::int32_t niskieBity;
};

inline NajblizszaCalkowita najblizsza(double wartosc)
{
    constexpr double przesuniecie = 0x1.8p52;
    const double suma = wartosc + przesuniecie;
    std::uint64_t bity = 0;
    std::memcpy(&bity, &suma, sizeof bity);
    return {suma - przesuniecie, static_cast<std::int32_t>(static_cast<std::uint32_t>(bity))};
}

// The nearest integer as a double.
inline double najblizszaCalkowita(double wartosc)
{
    return najblizsza(wartosc).wartosc;
}

// A value's nearest integer, and whether every value within blad of it has
// the same one; the integer means nothing where that is not certain.
struct Zaokraglenie
{
    std::int32_t calkowita;
    bool pewne;
};

inline Zaokraglenie zaokraglijZBledem(double wartosc, double blad)
{
    // False for NaN too.
    const bool wZakresie = std::fabs(wartosc) < najwiekszaWartosc;
    const NajblizszaCalkowita n = najblizsza(wartosc);
    // The difference is exact. The sum rounds to below 0.5 only if it is below.
    const bool pewne = wZakresie && std::fabs(wartosc - n.wartosc) + blad < 0.5;
    return {n.niskieBity, pewne};
}

// A stage's pass over many values at once: rounds each, and keeps what the
// bound needs at the end, the largest input coordinate (as the union of their
// bits, at least the largest and less than twice it) and how close any value
// came to a half. Values must stay below 2^51, which the stage ensures.
class Przebieg
{
public:
    void wejscie(std::int32_t wspolrzedna)
    {
        const auto v = static_cast<std::uint32_t>(wspolrzedna);
        wielkosci_ |= wspolrzedna < 0 ? 0u - v : v;
    }

    std::int32_t zaokraglij(double wartosc)
    {
        const NajblizszaCalkowita n = najblizsza(wartosc);
        const double odstep = std::fabs(wartosc - n.wartosc);
        odstep_ = odstep > odstep_ ? odstep : odstep_;
        // A value out of range (known only at the end) is then discarded.
        return n.niskieBity;
    }

    // At least the largest |coordinate|, and less than twice it.
    double najwiekszaWspolrzedna() const { return static_cast<double>(wielkosci_); }

    // Every input coordinate below 2^28.
    bool wZakresie() const { return wielkosci_ < (1u << 28); }

    // Whether every value rounded to the integer its extended value rounds to,
    // with that bound on their distance; false beyond the range.
    bool pewny(double blad) const { return wZakresie() && odstep_ + blad < 0.5; }

private:
    std::uint32_t wielkosci_ = 0;
    double odstep_ = 0;
};

inline double radiany(std::int32_t stopnie)
{
    return (static_cast<double>(stopnie) * pi) / 180;
}

// The bound's factor for a turn by kat radians: see above.
inline double wspolczynnikKata(double kat)
{
    return 8 * u * std::fabs(kat) + 2 * bladFunkcji + 8 * u;
}

} // namespace orvensa::przyblizenie
