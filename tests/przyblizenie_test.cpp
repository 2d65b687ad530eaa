// The stages compute in double and must give the extended computation's
// integers everywhere: at values built to lie next to a half, over random
// scenes, and after ten million ticks. The extended computation is x87's
// wherever it runs: binary128 held to 64 bits gives x87's results.

#include "fala.h"
#include "obrot.h"
#include "polecenia.h"
#include "przyblizenie.h"
#include "rzut.h"
#include "scena.h"
#include "ustawienia.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <optional>
#include <random>

namespace orvensa {
namespace {

TEST(ZaokraglaniePewne, DecidesOnlyWhereNoHalfLiesWithinTheBound)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double wartosc;
        double blad;
        std::optional<std::int32_t> wynik;
    } tabela[] = {
        {2.3, 1e-9, 2},
        {-3.7, 1e-9, -4},
        {112.4999, 1e-9, 112},
        {2.5 - 2e-12, 1e-12, 2},
        {-2.5 + 2e-12, 1e-12, -2},
        {2.5 - 1e-12, 2e-12, std::nullopt},
        {2.5 + 1e-12, 2e-12, std::nullopt},
        {-3.5 + 5e-13, 1e-12, std::nullopt},
        // A half itself is never decided here, whatever the bound.
        {2.5, 0.0, std::nullopt},
        {-0.5, 0.0, std::nullopt},
        {0.0, 0.0, 0},
        {1e9 + 0.2, 1e-6, 1000000000},
        {-1e9 - 0.2, 1e-6, -1000000000},
        {2e9, 0.0, std::nullopt},
        {-2e9, 0.0, std::nullopt},
        {nan, 0.0, std::nullopt},
        {inf, 0.0, std::nullopt},
        {0.1, nan, std::nullopt},
        {0.1, inf, std::nullopt},
    };
    for (const auto &p : tabela) {
        const przyblizenie::Zaokraglenie z = przyblizenie::zaokraglijZBledem(p.wartosc, p.blad);
        EXPECT_EQ(z.pewne ? std::optional<std::int32_t>(z.calkowita) : std::nullopt, p.wynik)
            << p.wartosc << " +- " << p.blad;
    }
}

TEST(ZaokraglaniePewne, ExactValuesGoHalvesToTheEvenNeighbourAsTheExtendedConversion)
{
    // Near zero, and near the largest values a coordinate can take, either sign.
    for (const double srodek : {0.0, 0x1p29, -0x1p29}) {
        for (int n = -3000; n <= 3000; ++n) {
            const double c = srodek + n;
            for (const double w : {c + 0.5, c + 0.25, c - 0.25, c}) {
                przyblizenie::Przebieg przebieg;
                ASSERT_EQ(przebieg.zaokraglij(w), zaokraglij(w)) << w;
            }
        }
    }
}

// x86-64's own binary128, in software: the WebAssembly long double's format,
// to check its rounding to 64 bits against x87 here.
__extension__ typedef __float128 Binary128;

// Equal as x87 holds them: the 64-bit significand, the exponent and the sign.
bool tenSamX87(long double a, long double b)
{
    static_assert(LDBL_MANT_DIG == 64);
    return std::memcmp(&a, &b, 10) == 0;
}

long double doX87(Binary128 v)
{
    return static_cast<long double>(przyblizenie::do64Bitow(v));
}

// Whether a value lies halfway between two 64-bit ones: of the 49 bits that
// go, only the highest set.
bool wPolowie(Binary128 v)
{
    std::uint64_t slowa[2] = {};
    std::memcpy(slowa, &v, sizeof v);
    return (slowa[0] & ((std::uint64_t{1} << 49) - 1)) == std::uint64_t{1} << 48;
}

TEST(JakX87, Binary128RoundsTo64BitsAsX87RoundsEachResult)
{
    const Binary128 jeden = 1;
    const Binary128 d64 = static_cast<Binary128>(0x1p-64L);
    const Binary128 d100 = static_cast<Binary128>(0x1p-100L);
    const long double najwiekszaX87 = LDBL_MAX;
    const struct
    {
        Binary128 wartosc;
        long double x87;
    } tabela[] = {
        // The cosine 1 - 2^-100 and the half it makes of 37.5.
        {jeden - d100, 1.0L},
        {-37.5 * (jeden - d100), -37.5L},
        // Halfway: to the even neighbour, below 1 and above it.
        {jeden - d64 / 2, 1.0L},
        {jeden - d64 / 2 - d100, 1.0L - 0x1p-64L},
        {jeden + d64, 1.0L},
        {jeden + 3 * d64, 1.0L + 0x1p-62L},
        {-(jeden + 3 * d64), -(1.0L + 0x1p-62L)},
        {jeden + d64 + d100, 1.0L + 0x1p-63L},
        // A carry into the exponent.
        {2 - d64, 2.0L},
        {2 - d64 - d100, 2.0L - 0x1p-63L},
        {static_cast<Binary128>(0x1p-16000L) * (jeden - d100), 0x1p-16000L},
        {static_cast<Binary128>(najwiekszaX87), najwiekszaX87},
        // Beyond x87's largest value, and halfway to the next: infinity.
        {static_cast<Binary128>(najwiekszaX87) + 3 * static_cast<Binary128>(0x1p16318L), HUGE_VALL},
        {static_cast<Binary128>(najwiekszaX87) + static_cast<Binary128>(0x1p16319L), HUGE_VALL},
        {0, 0.0L},
        {-static_cast<Binary128>(0), -0.0L},
        {static_cast<Binary128>(HUGE_VALL), HUGE_VALL},
        {-static_cast<Binary128>(HUGE_VALL), -HUGE_VALL},
    };
    for (const auto &p : tabela) {
        EXPECT_TRUE(tenSamX87(doX87(p.wartosc), p.x87))
            << static_cast<double>(p.x87) << " " << doX87(p.wartosc) - p.x87;
    }
    EXPECT_TRUE(std::isnan(doX87(static_cast<Binary128>(std::nanl("")))));
}

// The extended computation's operations on 64-bit values, and its constants:
// binary128's result held to 64 bits is x87's, bit for bit.
TEST(JakX87, Binary128ArithmeticHeldTo64BitsIsX87s)
{
    // The program's constants, as a WebAssembly literal rounds them first to
    // binary128 (division is correctly rounded in both).
    EXPECT_TRUE(tenSamX87(doX87(static_cast<Binary128>(6283) / 1000), 6.283L));
    EXPECT_TRUE(tenSamX87(doX87(static_cast<Binary128>(31415) / 10000), 3.1415L));
    EXPECT_TRUE(tenSamX87(doX87(static_cast<Binary128>(80) / 1000), 80.0L / 1000));

    std::mt19937_64 los(20270102);
    std::uniform_int_distribution<int> wykladniki(-40, 40);
    // A significand with its top bit set; often one with few bits, as the
    // program's integers and 0.75 are, so that results fall halfway.
    const auto wartosc = [&] {
        std::uint64_t m = los() | (std::uint64_t{1} << 63);
        if (los() % 4 == 0) {
            m &= ~std::uint64_t{0} << (los() % 63);
        }
        const long double v = std::ldexp(static_cast<long double>(m), wykladniki(los) - 63);
        return los() % 2 == 0 ? v : -v;
    };
    long polowek = 0;
    for (int n = 0; n < 400'000; ++n) {
        const long double a = wartosc();
        const long double b = wartosc();
        const Binary128 qa = a;
        const Binary128 qb = b;
        const struct
        {
            long double x87;
            Binary128 binary128;
        } wyniki[] = {{a + b, qa + qb}, {a - b, qa - qb}, {a * b, qa * qb}, {a / b, qa / qb}};
        for (const auto &w : wyniki) {
            ASSERT_TRUE(tenSamX87(doX87(w.binary128), w.x87))
                << static_cast<double>(a) << " " << static_cast<double>(b);
            polowek += wPolowie(w.binary128);
        }
    }
    // Some results were halfway between two 64-bit values.
    EXPECT_GT(polowek, 0);
}

// Two frames where E's x is a half on x87, -37.5 and -85.5 times the cosine
// 1 of a phase a few 10^-15 from a whole turn, and a wider long double rounded
// it the other way: their samples and screen points are x87's.
TEST(JakX87, AHalfAtAWholeTurnRoundsAsOnX87)
{
    const struct
    {
        Ustawienia ustawienia;
        ustawienia::Predkosc predkosc;
        Polaryzacja polaryzacja;
        std::uint64_t takty;
        int probka;
        long double polowa;
        std::int32_t ex;
        punkt3 naEkranie;
    } tabela[] = {
        {{657, 45, 200, 100},
         ustawienia::Predkosc::stalyOkres,
         Polaryzacja::eliptyczna,
         100,
         61,
         -37.5L,
         -38,
         {359, 235, 0}},
        {{337, 65, 380, 114},
         ustawienia::Predkosc::stala,
         Polaryzacja::kolowaPrawa,
         250,
         85,
         -85.5L,
         -86,
         {325, 309, 0}},
    };
    for (const auto &p : tabela) {
        Fala f(p.ustawienia);
        f.ustawPredkosc(p.predkosc);
        f.ustawPolaryzacje(p.polaryzacja);
        f.przewin(p.takty);
        const Scena &s = f.scena();
        EXPECT_EQ(s.pole(5 * p.probka - 225).ex, p.polowa) << p.ustawienia.katz;
        EXPECT_EQ(s.punkty[p.probka].p2.x, p.ex) << p.ustawienia.katz;
        const punkt3 &e = s.ekran[p.probka][ekranP2];
        EXPECT_EQ((punkt3{e.x, e.y, 0}), p.naEkranie) << p.ustawienia.katz;
        Scena podwojna = s;
        EXPECT_GE(podwojna.em(), 1) << "the half is the extended computation's to round";
        Scena wzor = s;
        wzor.emRozszerzone();
        EXPECT_EQ(podwojna.punkty, wzor.punkty) << p.ustawienia.katz;
    }
}

// A scene as the window has it, with the tables of every stage computed.
Scena ustawiona(std::int32_t katz, std::int32_t katp, std::int32_t lambda, std::int32_t amp,
                double czas, bool stalaPredkosc)
{
    Scena s;
    s.domyslne();
    s.katz = katz;
    s.katp = katp;
    s.lambda = lambda;
    s.amp = amp;
    s.czas = czas;
    s.stalaPredkosc = stalaPredkosc;
    s.uklad();
    s.em();
    obrotz(s);
    rzutuj(s);
    return s;
}

// The same scene computed in the extended type throughout.
Scena rozszerzona(Scena s)
{
    s.emRozszerzone();
    obrotzRozszerzony(s);
    rzutujRozszerzony(s);
    return s;
}

// How far a long double lies from the nearest half-integer.
long double odPolowy(long double v)
{
    return std::fabs(v - (std::floor(v) + 0.5L));
}

// Times at which one sample's field lies within 1e-12 of a half: the phase
// solved in the extended type for the half, then the nearest double time.
TEST(ZaokraglaniePewne, TheFieldNextToAHalfTakesTheExtendedSineAndItsInteger)
{
    const long double dwaPi = 6.283L;
    const long double prawdziwePi = 3.141592653589793238462643383279502884L;
    const struct
    {
        std::int32_t amp;
        long double polowa;
        bool wE; // the half is E's (0.75 amp) rather than B's
        int probka;
        bool stalaPredkosc;
    } tabela[] = {
        {100, 37.5L, false, 10, false}, {100, -62.5L, false, 45, false},
        {137, 99.5L, false, 90, false}, {150, 0.5L, false, 3, true},
        {100, 74.5L, true, 0, false},   {123, -20.5L, true, 60, true},
        {150, 112.5L, true, 77, false}, {101, -0.5L, true, 31, false},
        {149, 148.5L, false, 52, true}, {100, 50.5L, true, 20, true},
    };
    for (const auto &p : tabela) {
        const std::int32_t lambda = 317;
        const long double a = p.wE ? p.amp * 0.75L : static_cast<long double>(p.amp);
        const long double y = 5 * p.probka - 225;
        // sin(phase) = polowa / a, with the phase far enough back for a
        // positive time; czas = (A - phase) 20 / 6.283, scaled at the constant speed.
        const long double faza = std::asin(p.polowa / a) - 2 * prawdziwePi * 7;
        long double czasFazy = ((y * dwaPi) / lambda - faza) * 20 / dwaPi;
        if (p.stalaPredkosc) {
            czasFazy = czasFazy * lambda / ustawienia::lambda.domyslnie;
        }
        // Of the doubles about the solution, the one whose extended value lies
        // closest to the half.
        double czas = static_cast<double>(czasFazy);
        for (int krok = 0; krok < 32; ++krok) {
            czas = std::nextafter(czas, 0.0);
        }
        double najblizszy = czas;
        long double najmniej = 1;
        for (int krok = 0; krok < 64; ++krok, czas = std::nextafter(czas, 1e9)) {
            const long double t =
                p.stalaPredkosc
                    ? (static_cast<long double>(czas) * ustawienia::lambda.domyslnie) / lambda
                    : static_cast<long double>(czas);
            const long double f = (y * dwaPi) / lambda - (dwaPi * t) / 20;
            const long double odstep = odPolowy(std::sin(f) * a);
            if (odstep < najmniej) {
                najmniej = odstep;
                najblizszy = czas;
            }
        }
        ASSERT_LT(najmniej, 1e-12L)
            << "no time puts the value next to " << static_cast<double>(p.polowa);

        Scena s;
        s.domyslne();
        s.lambda = lambda;
        s.amp = p.amp;
        s.czas = najblizszy;
        s.stalaPredkosc = p.stalaPredkosc;
        s.uklad();
        EXPECT_GE(s.em(), 1) << "the fallback was not taken at " << najblizszy;
        Scena wzor = s;
        wzor.emRozszerzone();
        EXPECT_EQ(s.punkty, wzor.punkty) << najblizszy;
        EXPECT_EQ(s.strzalki, wzor.strzalki) << najblizszy;
    }
}

// Every polarisation and the standing wave: times at which one component of
// one sample lies within 1e-12 of a half, found by halving an interval of
// doubles about a crossing of the half in the extended type.
TEST(ZaokraglaniePewne, AnyKindOfWaveNextToAHalfTakesTheExtendedValueAndItsInteger)
{
    enum Skladowa { ex, ez, bx, bz };
    const struct
    {
        Polaryzacja polaryzacja;
        RodzajFali rodzaj;
        int probka;
        Skladowa skladowa;
        long double polowa;
    } tabela[] = {
        {Polaryzacja::kolowaPrawa, RodzajFali::biegnaca, 10, ex, 37.5L},
        {Polaryzacja::kolowaLewa, RodzajFali::biegnaca, 77, bz, -62.5L},
        {Polaryzacja::skosna, RodzajFali::biegnaca, 45, ez, 20.5L},
        {Polaryzacja::eliptyczna, RodzajFali::biegnaca, 3, ex, -18.5L},
        {Polaryzacja::pozioma, RodzajFali::biegnaca, 60, bz, 50.5L},
        {Polaryzacja::pionowa, RodzajFali::stojaca, 20, ez, 30.5L},
        {Polaryzacja::pionowa, RodzajFali::stojaca, 80, bx, -44.5L},
        {Polaryzacja::kolowaPrawa, RodzajFali::stojaca, 33, ex, 12.5L},
        {Polaryzacja::eliptyczna, RodzajFali::stojaca, 51, bz, 8.5L},
    };
    for (const auto &p : tabela) {
        Scena s;
        s.domyslne();
        s.lambda = 317;
        s.amp = 137;
        s.polaryzacja = p.polaryzacja;
        s.rodzaj = p.rodzaj;
        s.uklad();
        const std::int32_t y = 5 * p.probka - 225;
        const auto odPolowy = [&](double czas) {
            s.czas = czas;
            const PoleT<long double> w = s.pole(y);
            const long double v[] = {w.ex, w.ez, w.bx, w.bz};
            return v[p.skladowa] - p.polowa;
        };
        // A crossing within a period from time 100.
        double lo = 100;
        double hi = lo;
        for (double t = lo + 0.01; t < lo + 40; t += 0.01) {
            if ((odPolowy(hi) < 0) != (odPolowy(t) < 0)) {
                lo = hi;
                hi = t;
                break;
            }
            hi = t;
        }
        ASSERT_NE((odPolowy(lo) < 0), (odPolowy(hi) < 0)) << "no crossing " << p.probka;
        const bool rosnie = odPolowy(lo) < 0;
        while (std::nextafter(lo, hi) != hi) {
            const double srodek = lo + (hi - lo) / 2;
            ((odPolowy(srodek) < 0) == rosnie ? lo : hi) = srodek;
        }
        const double czas = std::fabs(odPolowy(lo)) < std::fabs(odPolowy(hi)) ? lo : hi;
        ASSERT_LT(std::fabs(odPolowy(czas)), 1e-12L) << p.probka;

        s.czas = czas;
        EXPECT_GE(s.em(), 1) << "the fallback was not taken at " << czas << " sample " << p.probka;
        Scena wzor = s;
        wzor.emRozszerzone();
        EXPECT_EQ(s.punkty, wzor.punkty) << czas;
        EXPECT_EQ(s.strzalki, wzor.strzalki) << czas;
    }
}

// Scales at which one screen coordinate of the default scene lies within
// 1e-12 of a half: the scale solved in the extended type, then the nearest
// double. At the angle 0, halves are exact and go to the even neighbour.
TEST(ZaokraglaniePewne, AScreenPointNextToAHalfTakesTheExtendedProjection)
{
    const struct
    {
        std::int32_t katp;
        int rekord; // a sample's B point, whose depth is its y
        long double polowa;
    } tabela[] = {{45, 10, 280.5L}, {45, 80, 333.5L}, {1, 5, 150.5L},
                  {89, 60, 231.5L}, {30, 20, 250.5L}, {67, 88, 310.5L}};
    for (const auto &p : tabela) {
        Scena s = ustawiona(330, p.katp, 200, 100, 0.0, false);
        const punkt3 &q = s.obrocone[p.rekord].p1;
        ASSERT_NE(q.y, 0);
        const long double phi = radiany(p.katp);
        const long double c = std::cos(phi);
        // c y skala + (x + x0) = polowa.
        double skala = static_cast<double>((p.polowa - (q.x + s.x0)) / (c * q.y));
        for (int krok = 0; krok < 32; ++krok) {
            skala = std::nextafter(skala, 0.0);
        }
        double najblizsza = skala;
        long double najmniej = 1;
        for (int krok = 0; krok < 64; ++krok, skala = std::nextafter(skala, 1e9)) {
            const long double glebia = static_cast<long double>(q.y) * skala;
            const long double odstep = odPolowy(c * glebia + (q.x + s.x0));
            if (odstep < najmniej) {
                najmniej = odstep;
                najblizsza = skala;
            }
        }
        ASSERT_LT(najmniej, 1e-12L) << p.katp << " " << p.rekord;
        s.skala = najblizsza;
        EXPECT_GE(rzutuj(s), 1) << "the fallback was not taken at " << najblizsza;
        const Scena wzor = rozszerzona(s);
        EXPECT_EQ(s.ekran, wzor.ekran) << p.katp << " " << najblizsza;
        EXPECT_EQ(s.strzalki_ekr, wzor.strzalki_ekr) << p.katp << " " << najblizsza;
    }

    Scena prosto = ustawiona(330, 0, 200, 100, 0.0, false);
    EXPECT_EQ(rzutuj(prosto), 0) << "exact halves need no extended projection";
    EXPECT_EQ(prosto.ekran, rozszerzona(prosto).ekran);
}

// Points far out, where the turn's bound is wide enough for a search to find
// values inside it, and points beyond the range of double's integers.
TEST(ZaokraglaniePewne, TurnedPointsNextToAHalfOrOutOfRangeTakeTheExtendedTurn)
{
    Scena s = ustawiona(347, 45, 200, 100, 0.0, false);
    const long double theta = radiany(s.katz);
    const long double c = std::cos(theta);
    const long double sn = std::sin(theta);
    // The bound of a point with coordinates near 2^26 is about 10^-6.
    int znalezione = 0;
    for (std::int32_t x = 1 << 26; znalezione < 4 && x < (1 << 26) + 40'000'000; ++x) {
        const std::int32_t y = x / 3;
        if (std::fmin(odPolowy(x * c - y * sn), odPolowy(x * sn + y * c)) < 4e-7L) {
            s.punkty[znalezione].p1 = {x, y, 0};
            ++znalezione;
        }
    }
    ASSERT_EQ(znalezione, 4);
    s.punkty[10].p2 = {1 << 29, 5, 0};
    s.punkty[11].p2 = {-(1 << 30), 1 << 30, 7};

    EXPECT_GE(obrotz(s), 4 + 2);
    Scena wzor = s;
    obrotzRozszerzony(wzor);
    EXPECT_EQ(s.obrocone, wzor.obrocone);
    EXPECT_EQ(s.strzalki_obr, wzor.strzalki_obr);

    s.skala = 1e300;
    EXPECT_EQ(rzutuj(s),
              2 * (rekord::ostatni - rekord::poczatek + 1) + 2 * liczbaProbek + 5 * liczbaStrzalek);
    wzor = s;
    rzutujRozszerzony(wzor);
    EXPECT_EQ(s.ekran, wzor.ekran);
    EXPECT_EQ(s.strzalki_ekr, wzor.strzalki_ekr);
}

// Ten million samples, and the turn and projection of every scene they are in,
// against the extended computation; the share of samples and points the double
// one left undecided is printed.
TEST(ZaokraglaniePewne, RandomScenesAgreeWithTheExtendedComputation)
{
    std::mt19937_64 los(20261217);
    const auto z = [&los](const Zakres &r) {
        return std::uniform_int_distribution<std::int32_t>(r.najmniej, r.najwiecej)(los);
    };
    // Up to ten million ticks of 0.08.
    std::uniform_real_distribution<double> czasy(0.0, 8e5);
    long wartosci = 0;
    long niepewnych = 0;
    const long scen = 10'000'000 / liczbaProbek + 1;
    for (long n = 0; n < scen; ++n) {
        Scena s;
        s.domyslne();
        s.katz = z(ustawienia::katz);
        s.katp = z(ustawienia::katp);
        s.lambda = z(ustawienia::lambda);
        s.amp = z(ustawienia::amp);
        s.czas = n % 8 == 0 ? std::floor(czasy(los)) : czasy(los);
        s.stalaPredkosc = n % 2 == 1;
        s.uklad();
        niepewnych += s.em() + obrotz(s) + rzutuj(s);
        // The samples, the points turned and the points projected.
        wartosci +=
            liczbaProbek + (2 * (rekord::ostatni + 1) + 5 * liczbaStrzalek) +
            (2 * (rekord::ostatni - rekord::poczatek + 1) + 2 * liczbaProbek + 5 * liczbaStrzalek);
        const Scena wzor = rozszerzona(s);
        ASSERT_EQ(s, wzor) << "katz " << s.katz << " katp " << s.katp << " lambda " << s.lambda
                           << " amp " << s.amp << " czas " << s.czas;
    }
    std::cout << "undecided in double: " << niepewnych << " of " << wartosci
              << " samples and points\n";
    RecordProperty("niepewnych", std::to_string(niepewnych));
    RecordProperty("probekIPunktow", std::to_string(wartosci));
}

// Every polarisation, travelling and standing, over random scenes: the same
// samples and arrows as the extended computation.
TEST(ZaokraglaniePewne, EveryKindOfWaveAgreesWithTheExtendedComputation)
{
    std::mt19937_64 los(20261218);
    const auto z = [&los](const Zakres &r) {
        return std::uniform_int_distribution<std::int32_t>(r.najmniej, r.najwiecej)(los);
    };
    std::uniform_real_distribution<double> czasy(0.0, 8e5);
    long niepewnych = 0;
    long probek = 0;
    for (const Wybor &p : polecenia::polaryzacje) {
        for (const RodzajFali r : {RodzajFali::biegnaca, RodzajFali::stojaca}) {
            for (int n = 0; n < 4000; ++n) {
                Scena s;
                s.domyslne();
                s.lambda = z(ustawienia::lambda);
                s.amp = z(ustawienia::amp);
                s.czas = n % 8 == 0 ? std::floor(czasy(los)) : czasy(los);
                s.stalaPredkosc = n % 2 == 1;
                s.polaryzacja = static_cast<Polaryzacja>(p.wartosc);
                s.rodzaj = r;
                s.uklad();
                niepewnych += s.em();
                probek += liczbaProbek;
                Scena wzor = s;
                wzor.emRozszerzone();
                ASSERT_EQ(s.punkty, wzor.punkty)
                    << p.token << " lambda " << s.lambda << " czas " << s.czas;
                ASSERT_EQ(s.strzalki, wzor.strzalki) << p.token << " czas " << s.czas;
            }
        }
    }
    std::cout << "undecided in double, every kind of wave: " << niepewnych << " of " << probek
              << " samples\n";
}

// A hundred thousand ticks just before the ten millionth, at each speed, the
// sliders moved every 50 ticks: every stage's tables as the extended ones.
TEST(ZaokraglaniePewne, TenMillionTicksOnTheTablesAreTheExtendedOnes)
{
    for (const bool stala : {false, true}) {
        std::minstd_rand los(stala ? 7 : 3);
        const auto z = [&los](const Zakres &r) {
            return r.najmniej +
                   static_cast<std::int32_t>(
                       los() % static_cast<std::uint32_t>(r.najwiecej - r.najmniej + 1));
        };
        Scena s;
        s.domyslne();
        s.stalaPredkosc = stala;
        s.czas = 0.08 * (10'000'000 - 100'000);
        s.uklad();
        for (int t = 0; t < 100'000; ++t) {
            if (t % 50 == 0) {
                s.katz = z(ustawienia::katz);
                s.katp = z(ustawienia::katp);
                s.lambda = z(ustawienia::lambda);
                s.amp = z(ustawienia::amp);
                s.uklad();
            }
            s.krokczasu(ustawienia::interwalMs);
            s.em();
            obrotz(s);
            rzutuj(s);
            const Scena wzor = rozszerzona(s);
            ASSERT_EQ(s, wzor) << "tick " << t << " czas " << s.czas;
        }
        EXPECT_GT(s.czas, 0.08 * 9'999'999);
    }
}

} // namespace
} // namespace orvensa
