// The optical bench against the textbook: Malus's law, the three polarisers,
// the wave plates, Fresnel's and Airy's glass, the mirror's standing wave and
// the energy of random benches; with no element and with a mirror at the
// axis's end, the scene's own travelling and standing waves.

#include "fala.h"
#include "lawa.h"
#include "polaryzacja.h"
#include "scena.h"
#include "ustawienia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace orvensa {
namespace {

constexpr double pi = std::numbers::pi;

Element polaryzator(std::int32_t y, std::int32_t kat)
{
    return {RodzajElementu::polaryzator, y, 0, kat, 100};
}
Element cwiercfalowa(std::int32_t y, std::int32_t kat)
{
    return {RodzajElementu::cwiercfalowa, y, 0, kat, 100};
}
Element polfalowa(std::int32_t y, std::int32_t kat)
{
    return {RodzajElementu::polfalowa, y, 0, kat, 100};
}
Element szklo(std::int32_t y1, std::int32_t y2, std::int32_t nSetnych)
{
    return {RodzajElementu::szklo, y1, y2, 0, nSetnych};
}
Element lustro(std::int32_t y)
{
    return {RodzajElementu::lustro, y, 0, 0, 100};
}

// A wavelength of 300 units, with the true 2 pi: a slab of 100 units at
// n = 1.50 is then exactly half a wave thick.
constexpr double k300 = 2 * pi / 300;

Lawa lawa(const std::vector<Element> &tor, Polaryzacja p = Polaryzacja::pionowa, double k = k300)
{
    EXPECT_EQ(sprawdzTor(tor), std::nullopt);
    return Lawa(tor, ksztalt(p), k);
}

double cos2(double stopnie)
{
    const double c = std::cos(stopnie * pi / 180);
    return c * c;
}

constexpr Polaryzacja wszystkie[] = {Polaryzacja::pionowa,    Polaryzacja::pozioma,
                                     Polaryzacja::skosna,     Polaryzacja::kolowaPrawa,
                                     Polaryzacja::kolowaLewa, Polaryzacja::eliptyczna};

struct UstawieniaFali
{
    std::int32_t lambda;
    std::int32_t amp;
    ustawienia::Predkosc predkosc;
    std::uint64_t takty;
};
constexpr UstawieniaFali fale[] = {
    {200, 100, ustawienia::Predkosc::stalyOkres, 0},
    {333, 137, ustawienia::Predkosc::stalyOkres, 17},
    {450, 150, ustawienia::Predkosc::stala, 101},
    {271, 112, ustawienia::Predkosc::stala, 1234},
};

Fala fala(const UstawieniaFali &u, Polaryzacja p, RodzajFali rodzaj)
{
    Fala f;
    f.ustawLambda(u.lambda);
    f.ustawAmp(u.amp);
    f.ustawPredkosc(u.predkosc);
    f.ustawPolaryzacje(p);
    f.ustawRodzaj(rodzaj);
    f.przewin(u.takty);
    return f;
}

// The bench at the scene's own drawn amplitudes, against what the scene samples.
void jakScena(const std::vector<Element> &tor, const Fala &f, double skalaAmplitudy)
{
    const Scena &s = f.scena();
    const Lawa l(tor, s);
    const double ampB = s.amp * skalaAmplitudy;
    for (std::int32_t y = -225; y <= 225; y += 5) {
        const PoleT<double> p = l.pole(y, fazaCzasu(s), 0.75 * ampB, ampB);
        const PoleT<long double> q = s.pole(y);
        const std::string gdzie = "y = " + std::to_string(y);
        EXPECT_NEAR(p.ex, static_cast<double>(q.ex), 1e-9) << gdzie;
        EXPECT_NEAR(p.ez, static_cast<double>(q.ez), 1e-9) << gdzie;
        EXPECT_NEAR(p.bx, static_cast<double>(q.bx), 1e-9) << gdzie;
        EXPECT_NEAR(p.bz, static_cast<double>(q.bz), 1e-9) << gdzie;
    }
}

TEST(LawaJakScena, WithNoElementIsTheTravellingWaveInEveryPolarisation)
{
    for (const UstawieniaFali &u : fale) {
        for (const Polaryzacja p : wszystkie) {
            SCOPED_TRACE(testing::Message()
                         << "lambda " << u.lambda << ", polarisation " << static_cast<int>(p));
            jakScena({}, fala(u, p, RodzajFali::biegnaca), 1);
        }
    }
}

// The scene's standing wave keeps its antinodes at the slider's amplitude:
// the bench's with the incident wave at half of it.
TEST(LawaJakScena, AMirrorAtTheAxissEndIsTheStandingWave)
{
    for (const UstawieniaFali &u : fale) {
        for (const Polaryzacja p : wszystkie) {
            SCOPED_TRACE(testing::Message()
                         << "lambda " << u.lambda << ", polarisation " << static_cast<int>(p));
            jakScena({lustro(yLustra)}, fala(u, p, RodzajFali::stojaca), 0.5);
        }
    }
}

// A tick's samples, the phase turned from sample to sample, are the field
// at each of them.
TEST(LawaProbki, AreTheFieldAtEachSample)
{
    const Lawa l = lawa(
        {polaryzator(-150, 20), szklo(-100, 0, 150), cwiercfalowa(30, 45), szklo(100, 225, 250)},
        Polaryzacja::eliptyczna);
    std::vector<PoleT<double>> probki(91);
    for (const double wt : {0.0, 1.3, 250.0}) {
        l.probki(-225, 5, wt, 75, 100, probki);
        for (std::size_t k = 0; k < probki.size(); ++k) {
            const double y = -225 + 5 * static_cast<double>(k);
            const PoleT<double> p = l.pole(y, wt, 75, 100);
            EXPECT_NEAR(probki[k].ex, p.ex, 1e-9) << y;
            EXPECT_NEAR(probki[k].ez, p.ez, 1e-9) << y;
            EXPECT_NEAR(probki[k].bx, p.bx, 1e-9) << y;
            EXPECT_NEAR(probki[k].bz, p.bz, 1e-9) << y;
        }
    }
}

// The forward wave's complex amplitude at y.
Wektor naprzod(const Lawa &l, double y)
{
    const Obszar &o = l.obszar(y);
    const std::complex<double> faza = std::polar(1.0, o.n * k300 * (y - o.yOdniesienia));
    return {o.naprzod.x * faza, o.naprzod.z * faza};
}

struct Malus
{
    Polaryzacja padajaca;
    double kierunek; // of the linear wave's E, from Z towards X
};

TEST(LawaPolaryzator, PassesCosSquaredOfALinearWave)
{
    constexpr Malus liniowe[] = {
        {Polaryzacja::pionowa, 0}, {Polaryzacja::skosna, 45}, {Polaryzacja::pozioma, 90}};
    for (const Malus &m : liniowe) {
        for (std::int32_t kat = 0; kat <= 180; kat += 15) {
            const Lawa l = lawa({polaryzator(0, kat)}, m.padajaca);
            const double oczekiwane = cos2(kat - m.kierunek);
            SCOPED_TRACE(testing::Message() << "E at " << m.kierunek << ", polariser at " << kat);
            EXPECT_NEAR(l.odczyty().poElemencie[0], oczekiwane, 1e-12);
            EXPECT_NEAR(l.odczyty().T, oczekiwane, 1e-12);
            EXPECT_NEAR(l.odczyty().R, 0, 1e-12);
            EXPECT_NEAR(l.odczyty().pochloniete, 1 - oczekiwane, 1e-12);
        }
    }
}

TEST(LawaPolaryzator, BehindASecondOnePassesCosSquaredOfTheAngleBetween)
{
    for (std::int32_t pierwszy = 0; pierwszy <= 180; pierwszy += 30) {
        for (std::int32_t drugi = 0; drugi <= 180; drugi += 20) {
            const Lawa l = lawa({polaryzator(-100, pierwszy), polaryzator(50, drugi)});
            SCOPED_TRACE(testing::Message() << pierwszy << " then " << drugi);
            EXPECT_NEAR(l.odczyty().poElemencie[0], cos2(pierwszy), 1e-12);
            EXPECT_NEAR(l.odczyty().poElemencie[1], cos2(pierwszy) * cos2(drugi - pierwszy), 1e-12);
        }
    }
}

TEST(LawaPolaryzator, PassesHalfOfCircularLightAtAnyAngle)
{
    for (const Polaryzacja p : {Polaryzacja::kolowaPrawa, Polaryzacja::kolowaLewa}) {
        for (std::int32_t kat = 0; kat <= 180; kat += 15) {
            EXPECT_NEAR(lawa({polaryzator(0, kat)}, p).odczyty().T, 0.5, 1e-12) << kat;
        }
    }
}

// With the wave along the first filter, crossed ones pass nothing; a third
// at 45 degrees between them lets a quarter of it through (the textbook's
// 1/8 is of unpolarised light, which the first one halves).
TEST(LawaPolaryzator, ThreePolarisers)
{
    const Lawa skrzyzowane = lawa({polaryzator(-100, 0), polaryzator(100, 90)});
    EXPECT_NEAR(skrzyzowane.odczyty().T, 0, 1e-12);
    const Lawa trzy = lawa({polaryzator(-100, 0), polaryzator(0, 45), polaryzator(100, 90)});
    EXPECT_NEAR(trzy.odczyty().poElemencie[0], 1, 1e-12);
    EXPECT_NEAR(trzy.odczyty().poElemencie[1], 0.5, 1e-12);
    EXPECT_NEAR(trzy.odczyty().poElemencie[2], 0.25, 1e-12);
    EXPECT_NEAR(trzy.odczyty().T, 0.25, 1e-12);
    EXPECT_NEAR(trzy.odczyty().pochloniete, 0.75, 1e-12);
    // The order on the axis is the bench's, whatever the order of the list.
    const Lawa wymieszane = lawa({polaryzator(100, 90), polaryzator(-100, 0), polaryzator(0, 45)});
    EXPECT_NEAR(wymieszane.odczyty().poElemencie[0], 0.25, 1e-12);
    EXPECT_NEAR(wymieszane.odczyty().poElemencie[2], 0.5, 1e-12);
}

struct Cwierc
{
    Polaryzacja padajaca;
    std::int32_t kat;
    Polaryzacja wychodzaca;
};

// A quarter-wave plate at 45 degrees to linear light: its two components
// equal and a quarter period apart, of the hand the program names. Vertical
// light through a fast axis at 45 degrees comes out right-handed.
TEST(LawaCwiercfalowa, MakesLinearLightCircularOfTheProgramsHandedness)
{
    constexpr Cwierc przypadki[] = {
        {Polaryzacja::pionowa, 45, Polaryzacja::kolowaPrawa},
        {Polaryzacja::pionowa, 135, Polaryzacja::kolowaLewa},
        {Polaryzacja::pozioma, 45, Polaryzacja::kolowaLewa},
        {Polaryzacja::pozioma, 135, Polaryzacja::kolowaPrawa},
    };
    for (const Cwierc &c : przypadki) {
        SCOPED_TRACE(testing::Message() << "plate at " << c.kat);
        const Lawa l = lawa({cwiercfalowa(-50, c.kat)}, c.padajaca);
        EXPECT_NEAR(l.odczyty().T, 1, 1e-12);
        const Wektor w = naprzod(l, 100);
        EXPECT_NEAR(std::abs(w.x), std::abs(w.z), 1e-12);
        EXPECT_NEAR(std::abs(std::arg(w.z / w.x)), pi / 2, 1e-12);
        const Wektor kolowa = jones(ksztalt(c.wychodzaca));
        EXPECT_NEAR(std::abs(w.z / w.x - kolowa.z / kolowa.x), 0, 1e-12);
        // At every arrow beyond the plate, at any time, |E| is the same.
        for (const double wt : {0.0, 0.7, 2.1}) {
            for (std::int32_t y = -45; y <= 225; y += 15) {
                const PoleT<double> p = l.pole(y, wt, 75, 100);
                EXPECT_NEAR(std::hypot(p.ex, p.ez), 75 / std::numbers::sqrt2, 1e-9) << y;
            }
        }
    }
}

// A half-wave plate at kat turns linear light at fi to 2 kat - fi: a
// polariser along that passes all of it, one across it nothing.
TEST(LawaPolfalowa, TurnsLinearLightToTwiceItsAxisLessTheWaves)
{
    constexpr Malus liniowe[] = {
        {Polaryzacja::pionowa, 0}, {Polaryzacja::skosna, 45}, {Polaryzacja::pozioma, 90}};
    for (const Malus &m : liniowe) {
        for (const std::int32_t kat : {0, 10, 30, 45, 60, 100, 170}) {
            const auto obrocona = static_cast<std::int32_t>(2 * kat - m.kierunek + 360) % 180;
            SCOPED_TRACE(testing::Message() << "E at " << m.kierunek << ", plate at " << kat);
            const Lawa wzdluz = lawa({polfalowa(-50, kat), polaryzator(50, obrocona)}, m.padajaca);
            EXPECT_NEAR(wzdluz.odczyty().poElemencie[0], 1, 1e-12);
            EXPECT_NEAR(wzdluz.odczyty().T, 1, 1e-12);
            const Lawa wpoprzek =
                lawa({polfalowa(-50, kat), polaryzator(50, (obrocona + 90) % 180)}, m.padajaca);
            EXPECT_NEAR(wpoprzek.odczyty().T, 0, 1e-12);
        }
    }
}

// E and B on either side of y.
void ciagle(const Lawa &l, double y)
{
    for (const double wt : {0.0, 1.0, 2.5}) {
        const PoleT<double> przed = l.pole(y, wt, 75, 100);
        const PoleT<double> za = l.pole(y + 1e-9, wt, 75, 100);
        EXPECT_NEAR(przed.ex, za.ex, 1e-6) << y;
        EXPECT_NEAR(przed.ez, za.ez, 1e-6) << y;
        EXPECT_NEAR(przed.bx, za.bx, 1e-6) << y;
        EXPECT_NEAR(przed.bz, za.bz, 1e-6) << y;
    }
}

TEST(LawaSzklo, OneFaceReflectsFresnelsShareAndInsideTheWaveIsNTimesShorter)
{
    for (const std::int32_t nSetnych : {100, 133, 150, 200, 250}) {
        const double n = nSetnych / 100.0;
        const double r = (n - 1) / (n + 1);
        const Lawa l = lawa({szklo(0, koniecToru, nSetnych)}, Polaryzacja::eliptyczna);
        SCOPED_TRACE(testing::Message() << "n " << n);
        EXPECT_NEAR(l.odczyty().R, r * r, 1e-12);
        EXPECT_NEAR(l.odczyty().T, 1 - r * r, 1e-12);
        EXPECT_NEAR(l.odczyty().poElemencie[0], 1 - r * r, 1e-12);
        ciagle(l, 0);
        // Inside, one wave: the same a wavelength / n on, reversed half of it on.
        const double fala = 300 / n;
        for (const double y : {10.0, 33.0, 80.0}) {
            const PoleT<double> p = l.pole(y, 0.4, 75, 100);
            const PoleT<double> dalej = l.pole(y + fala, 0.4, 75, 100);
            const PoleT<double> polowa = l.pole(y + fala / 2, 0.4, 75, 100);
            EXPECT_NEAR(dalej.ez, p.ez, 1e-9);
            EXPECT_NEAR(dalej.bx, p.bx, 1e-9);
            EXPECT_NEAR(polowa.ez, -p.ez, 1e-9);
            EXPECT_NEAR(polowa.ex, -p.ex, 1e-9);
            // B / E n times the vacuum's.
            EXPECT_NEAR(std::hypot(p.bx, p.bz), n * (100.0 / 75) * std::hypot(p.ex, p.ez), 1e-9);
        }
    }
}

struct Plyta
{
    std::int32_t y1;
    std::int32_t y2;
    std::int32_t nSetnych;
    double lambda;
};

// A lossless slab passes 1 / (1 + F sin^2(delta / 2)), F = 4 R / (1 - R)^2,
// delta / 2 = k n d; half a wave thick it passes all, a quarter wave thick
// it reflects ((n^2 - 1) / (n^2 + 1))^2.
TEST(LawaSzklo, ASlabPassesAirysShare)
{
    constexpr Plyta plyty[] = {
        {-50, 50, 150, 300}, // half a wave
        {0, 50, 150, 300},   // a quarter
        {-100, 0, 200, 400}, // half a wave
        {-25, 25, 200, 400}, // a quarter
        {-200, 137, 133, 300}, {-13, 98, 250, 250}, {100, 101, 180, 200}, {-225, 224, 105, 450},
    };
    for (const Plyta &p : plyty) {
        const double n = p.nSetnych / 100.0;
        const double r = (n - 1) / (n + 1);
        const double f = 4 * r * r / ((1 - r * r) * (1 - r * r));
        const double k = 2 * pi / p.lambda;
        const double s = std::sin(k * n * (p.y2 - p.y1));
        const double t = 1 / (1 + f * s * s);
        const Lawa l = lawa({szklo(p.y1, p.y2, p.nSetnych)}, Polaryzacja::skosna, k);
        SCOPED_TRACE(testing::Message() << p.y1 << ".." << p.y2 << ", n " << n);
        EXPECT_NEAR(l.odczyty().T, t, 1e-12);
        EXPECT_NEAR(l.odczyty().R, 1 - t, 1e-12);
        EXPECT_NEAR(l.odczyty().poElemencie[0], t, 1e-12);
        const double optyczna = n * (p.y2 - p.y1) / p.lambda;
        if (optyczna == 0.5) {
            EXPECT_NEAR(l.odczyty().T, 1, 1e-12);
        }
        if (optyczna == 0.25) {
            const double rc = (n * n - 1) / (n * n + 1);
            EXPECT_NEAR(l.odczyty().R, rc * rc, 1e-12);
        }
    }
}

// E vanishes on the mirror at every moment and every half wave before it;
// between, it swings to twice the incident amplitude, and nothing passes.
TEST(LawaLustro, ReflectsAllInAStandingWaveWithNodesEveryHalfWave)
{
    for (const std::int32_t y : {-100, 0, 130, 225}) {
        const Lawa l = lawa({lustro(y)}, Polaryzacja::kolowaLewa);
        EXPECT_NEAR(l.odczyty().R, 1, 1e-12);
        EXPECT_NEAR(l.odczyty().T, 0, 1e-12);
        EXPECT_NEAR(l.odczyty().poElemencie[0], 0, 1e-12);
        for (const double wt : {0.0, 0.3, 1.9, 4.0}) {
            for (const double wezel : {0.0, 150.0, 300.0}) {
                const PoleT<double> p = l.pole(y - wezel, wt, 75, 100);
                EXPECT_NEAR(p.ex, 0, 1e-9) << y << " less " << wezel;
                EXPECT_NEAR(p.ez, 0, 1e-9) << y << " less " << wezel;
            }
            // Circular light's E at an antinode is a circle of twice its radius.
            const PoleT<double> strzalka = l.pole(y - 75, wt, 75, 100);
            EXPECT_NEAR(std::hypot(strzalka.ex, strzalka.ez), 150, 1e-9);
            const PoleT<double> za = l.pole(y + 1, wt, 75, 100);
            EXPECT_EQ(std::hypot(za.ex, za.ez), 0);
        }
    }
    // Silvered glass, and an element in the dark beyond.
    const Lawa posrebrzane = lawa({szklo(-100, 0, 150), lustro(0), polaryzator(100, 30)});
    EXPECT_NEAR(posrebrzane.odczyty().R, 1, 1e-12);
    EXPECT_NEAR(posrebrzane.odczyty().poElemencie[0], 0, 1e-12);
    EXPECT_NEAR(posrebrzane.odczyty().poElemencie[2], 0, 1e-12);
    EXPECT_NEAR(posrebrzane.pole(0, 0.6, 75, 100).ez, 0, 1e-9);
    ciagle(posrebrzane, -100);
}

// The mean flow n (|forward|^2 - |backward|^2) just before and just beyond y.
double przeplyw(const Lawa &l, double y)
{
    const Obszar &o = l.obszar(y);
    return o.n * (std::norm(o.naprzod.x) + std::norm(o.naprzod.z) - std::norm(o.wstecz.x) -
                  std::norm(o.wstecz.z));
}

Element losowy(std::mt19937 &los)
{
    const auto z = [&](std::int32_t od, std::int32_t do_) {
        return od + static_cast<std::int32_t>(los() % static_cast<std::uint32_t>(do_ - od + 1));
    };
    const auto rodzaj = static_cast<RodzajElementu>(z(0, 4));
    const std::int32_t y = z(-225, 225);
    if (rodzaj == RodzajElementu::szklo) {
        return szklo(y, std::min(225, y + z(1, 200)), z(100, 250));
    }
    return {rodzaj, y, 0, z(0, 180), 100};
}

// Incident = reflected + transmitted + absorbed, the absorbed part all taken
// by polarisers and none by any other element, with E and B continuous at
// every face of glass.
TEST(LawaEnergia, IsConservedOnRandomBenches)
{
    std::mt19937 los(44);
    int zPolaryzatorem = 0;
    for (int przypadek = 0; przypadek < 400; ++przypadek) {
        std::vector<Element> tor;
        const auto ile = 1 + los() % 4;
        while (tor.size() < ile) {
            tor.push_back(losowy(los));
            if (sprawdzTor(tor)) {
                tor.pop_back();
            }
        }
        const Polaryzacja p = wszystkie[los() % 6];
        const Lawa l(tor, ksztalt(p), 2 * pi / (200 + los() % 251));
        const Odczyty &o = l.odczyty();
        bool polaryzatory = false;
        bool lustra = false;
        for (const Element &e : tor) {
            polaryzatory |= e.rodzaj == RodzajElementu::polaryzator;
            lustra |= e.rodzaj == RodzajElementu::lustro;
        }
        SCOPED_TRACE(testing::Message() << "bench " << przypadek);
        EXPECT_NEAR(o.R + o.T + o.pochloniete, 1, 1e-12);
        EXPECT_GE(o.pochloniete, -1e-12);
        EXPECT_GE(o.R, 0);
        EXPECT_GE(o.T, 0);
        if (!polaryzatory) {
            EXPECT_NEAR(o.R + o.T, 1, 1e-9);
        }
        if (lustra) {
            EXPECT_NEAR(o.T, 0, 1e-12);
        }
        zPolaryzatorem += polaryzatory;
        const double padajacy = std::norm(jones(ksztalt(p)).x) + std::norm(jones(ksztalt(p)).z);
        EXPECT_NEAR(przeplyw(l, -1e6) / padajacy, 1 - o.R, 1e-9);
        EXPECT_NEAR(przeplyw(l, 1e6) / padajacy, o.T, 1e-9);
        for (const Element &e : tor) {
            const double ubytek = przeplyw(l, e.y) - przeplyw(l, e.y + 1e-9);
            if (e.rodzaj == RodzajElementu::polaryzator) {
                EXPECT_GE(ubytek, -1e-9);
            } else if (e.rodzaj != RodzajElementu::lustro) {
                EXPECT_NEAR(ubytek, 0, 1e-9);
            }
            // A mirror on a face carries a current: B jumps there.
            const auto naLustrze = [&](std::int32_t y) {
                return std::any_of(tor.begin(), tor.end(), [&](const Element &m) {
                    return m.rodzaj == RodzajElementu::lustro && m.y == y;
                });
            };
            if (e.rodzaj == RodzajElementu::szklo) {
                if (!naLustrze(e.y)) {
                    ciagle(l, e.y);
                }
                if (e.y2 < koniecToru) {
                    EXPECT_NEAR(przeplyw(l, e.y2) - przeplyw(l, e.y2 + 1e-9), 0, 1e-9);
                    if (!naLustrze(e.y2)) {
                        ciagle(l, e.y2);
                    }
                }
            }
        }
    }
    // The table reaches both kinds of bench.
    EXPECT_GT(zPolaryzatorem, 50);
    EXPECT_LT(zPolaryzatorem, 350);
}

struct Odmowa
{
    std::vector<Element> tor;
    std::optional<OdmowaToru> odmowa;
};

TEST(LawaSprawdzenie, RefusesWhatCannotStandOnTheAxis)
{
    const Odmowa przypadki[] = {
        {{}, std::nullopt},
        {{polaryzator(-225, 0), cwiercfalowa(-100, 180), polfalowa(0, 90), lustro(225)},
         std::nullopt},
        // Slabs that touch, a mirror on a face, a filter inside glass, glass
        // to the end with a filter where its second face is not.
        {{szklo(-100, 0, 150), szklo(0, 100, 250)}, std::nullopt},
        {{szklo(-100, 0, 150), lustro(0)}, std::nullopt},
        {{lustro(-100), szklo(-100, 0, 150)}, std::nullopt},
        {{szklo(-100, 100, 150), polaryzator(0, 10)}, std::nullopt},
        {{szklo(0, 225, 150), polaryzator(225, 10)}, std::nullopt},
        {{szklo(-225, 225, 100)}, std::nullopt},
        {{polaryzator(0, 0), polaryzator(1, 0), polaryzator(2, 0), polaryzator(3, 0),
          polaryzator(4, 0)},
         OdmowaToru{BladToru::zaDuzoElementow, 4}},
        {{polaryzator(-226, 0)}, OdmowaToru{BladToru::pozaOsia, 0}},
        {{polaryzator(0, 0), lustro(226)}, OdmowaToru{BladToru::pozaOsia, 1}},
        {{szklo(-226, 0, 150)}, OdmowaToru{BladToru::pozaOsia, 0}},
        {{szklo(0, 226, 150)}, OdmowaToru{BladToru::pozaOsia, 0}},
        {{polaryzator(0, -1)}, OdmowaToru{BladToru::katPozaZakresem, 0}},
        {{cwiercfalowa(0, 181)}, OdmowaToru{BladToru::katPozaZakresem, 0}},
        {{lustro(0), polfalowa(10, 200)}, OdmowaToru{BladToru::katPozaZakresem, 1}},
        {{szklo(0, 10, 99)}, OdmowaToru{BladToru::nPozaZakresem, 0}},
        {{szklo(0, 10, 251)}, OdmowaToru{BladToru::nPozaZakresem, 0}},
        {{szklo(10, 10, 150)}, OdmowaToru{BladToru::scianyNieWKolejnosci, 0}},
        {{szklo(10, 0, 150)}, OdmowaToru{BladToru::scianyNieWKolejnosci, 0}},
        {{szklo(-100, 0, 150), szklo(-1, 100, 150)}, OdmowaToru{BladToru::szkloNaSzkle, 1}},
        {{szklo(-100, 100, 150), szklo(-10, 10, 150)}, OdmowaToru{BladToru::szkloNaSzkle, 1}},
        {{polaryzator(0, 0), cwiercfalowa(0, 45)}, OdmowaToru{BladToru::wJednymMiejscu, 1}},
        {{lustro(50), polaryzator(0, 0), polaryzator(50, 0)},
         OdmowaToru{BladToru::wJednymMiejscu, 2}},
        {{szklo(-100, 0, 150), polfalowa(-100, 45)}, OdmowaToru{BladToru::naScianie, 1}},
        {{polaryzator(0, 45), szklo(-100, 0, 150)}, OdmowaToru{BladToru::naScianie, 1}},
    };
    for (const Odmowa &o : przypadki) {
        const std::optional<OdmowaToru> odmowa = sprawdzTor(o.tor);
        ASSERT_EQ(odmowa.has_value(), o.odmowa.has_value()) << o.tor.size() << " elements";
        if (odmowa) {
            EXPECT_EQ(static_cast<int>(odmowa->blad), static_cast<int>(o.odmowa->blad));
            EXPECT_EQ(odmowa->element, o.odmowa->element);
        }
    }
}

} // namespace
} // namespace orvensa
