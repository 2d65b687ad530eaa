// The wave model: the axis frame, the field samples, the arrows and the clock.

#include "scena.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvensa {
namespace {

// Builds a scene ready for checking. The defaults go in first because they would overwrite lambda
// and amp, and the clock runs before em() so that the tables belong to the final time. Each tick
// of 40 adds 0.08 to czas.
Scena startowa(std::int32_t lambda = 200, std::int32_t amp = 100, int takty = 0)
{
    Scena s;
    s.domyslne();
    s.lambda = lambda;
    s.amp = amp;
    for (int t = 0; t < takty; ++t) {
        s.krokczasu(40);
    }
    s.uklad();
    s.em();
    return s;
}

// Ties go to the even side for both signs: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Values just
// off a tie, such as 2.4999 and -2.5001, go to the nearest integer.
TEST(Zaokraglanie, HalvesGoToTheEvenNeighbour)
{
    const struct
    {
        long double wartosc;
        std::int32_t wynik;
    } przypadki[] = {{2.5L, 2},  {3.5L, 4},    {-2.5L, -2},    {-3.5L, -4},     {0.5L, 0},
                     {-0.5L, 0}, {2.4999L, 2}, {-2.5001L, -3}, {112.4999L, 112}};
    for (const auto &p : przypadki) {
        EXPECT_EQ(zaokraglij(p.wartosc), p.wynik) << static_cast<double>(p.wartosc);
    }
}

// The fast conversion must agree with the environment-saving one at every half
// and on both sides of it, far beyond anything the scene or the image reaches.
TEST(Zaokraglanie, AgreesWithNearbyintAroundEveryHalf)
{
    for (int n = -20000; n <= 20000; ++n) {
        const long double polowa = n + 0.5L;
        // Six values for each n: the integer, the half above it, and the closest representable
        // long double on either side of both. A rounding that adds 0.5 and truncates would slip at
        // such places.
        for (const long double w :
             {static_cast<long double>(n), polowa, std::nextafter(polowa, -1e9L),
              std::nextafter(polowa, 1e9L), std::nextafter(static_cast<long double>(n), 1e9L),
              std::nextafter(static_cast<long double>(n), -1e9L)}) {
            // An assertion that stops at the first mismatch, since a broken conversion could
            // otherwise report many thousands.
            ASSERT_EQ(zaokraglij(w), static_cast<std::int32_t>(std::nearbyint(w)))
                << static_cast<double>(w);
        }
    }
}

TEST(Domyslne, StartUpValues)
{
    Scena s;
    s.domyslne();
    EXPECT_EQ(s.katz, 330);
    EXPECT_EQ(s.katp, 45);
    EXPECT_EQ(s.lambda, 200);
    EXPECT_EQ(s.amp, 100);
    EXPECT_EQ(s.x0, 280);
    EXPECT_EQ(s.y0, 210);
    EXPECT_EQ(s.x1, 490);
    EXPECT_EQ(s.y1, 60);
    EXPECT_EQ(s.dlosi, 50);
    EXPECT_EQ(s.grotw, 4);
    EXPECT_EQ(s.grotl, 15);
    EXPECT_EQ(s.skala, 0.5);
    EXPECT_EQ(s.czas, 0.0);
}

// Rows 93 to 96 lie at y -225 and move out with amp, while the entries of 50 in p2 must be the
// same for both amplitudes. Row 99 has to stay all zero.
TEST(Uklad, FrameFollowsTheAmplitudeAndTheTriadDoesNot)
{
    for (const std::int32_t amp : {100, 150}) {
        SCOPED_TRACE(amp);
        const Scena s = startowa(200, amp);
        EXPECT_EQ(s.punkty[91].p1, (punkt3{0, -225, 0}));
        EXPECT_EQ(s.punkty[92].p1, (punkt3{0, 260, 0}));
        EXPECT_EQ(s.punkty[93].p1, (punkt3{0, -225, -amp}));
        EXPECT_EQ(s.punkty[94].p1, (punkt3{amp, -225, 0}));
        EXPECT_EQ(s.punkty[95].p1, (punkt3{0, -225, amp}));
        EXPECT_EQ(s.punkty[96].p1, (punkt3{-amp, -225, 0}));
        EXPECT_EQ(s.punkty[97].p1, (punkt3{0, 245, 5}));
        EXPECT_EQ(s.punkty[98].p1, (punkt3{0, 245, -5}));
        for (const int r : {91, 93, 95, 97, 98}) {
            EXPECT_EQ(s.punkty[r].p2, punkt3{}) << r;
        }
        EXPECT_EQ(s.punkty[92].p2, (punkt3{-50, 0, 0}));
        EXPECT_EQ(s.punkty[94].p2, (punkt3{0, 50, 0}));
        EXPECT_EQ(s.punkty[96].p2, (punkt3{0, 0, -50}));
        EXPECT_EQ(s.punkty[99], para{});
    }
}

// One expected sample: after takty ticks, sample k has b as the x of its first point and e as the
// z of its second.
struct Probka
{
    std::int32_t lambda, amp;
    int takty, k;
    std::int32_t b, e;
};

class Em : public ::testing::TestWithParam<Probka>
{
};

TEST_P(Em, SampleValues)
{
    const Probka p = GetParam();
    const Scena s = startowa(p.lambda, p.amp, p.takty);
    // Samples stand 5 apart along the axis: k 0 is at -225, k 45 at 0 and k 90 at 225.
    const std::int32_t y = 5 * p.k - 225;
    EXPECT_EQ(s.punkty[p.k].p1, (punkt3{p.b, y, 0}));
    EXPECT_EQ(s.punkty[p.k].p2, (punkt3{0, y, p.e}));
}

// The numbers agree with b = amp * sin(2 pi y / lambda) at time zero, and e as three quarters of
// that before rounding. For k 15, y is -150, three quarters of a wavelength before the origin,
// which gives 100 and 75. With 40 samples to a wavelength, k 55 is the next crest, k 35 and 75 are
// troughs, and k 5, 25, 45, 65 and 85 are zeros.
INSTANTIATE_TEST_SUITE_P(
    Defaults, Em,
    ::testing::Values(Probka{200, 100, 0, 0, -71, -53}, Probka{200, 100, 0, 90, 71, 53},
                      Probka{200, 100, 0, 45, 0, 0}, Probka{200, 100, 0, 15, 100, 75},
                      Probka{200, 100, 0, 55, 100, 75}, Probka{200, 100, 0, 35, -100, -75},
                      Probka{200, 100, 0, 75, -100, -75}, Probka{200, 100, 0, 5, 0, 0},
                      Probka{200, 100, 0, 25, 0, 0}, Probka{200, 100, 0, 65, 0, 0},
                      Probka{200, 100, 0, 85, 0, 0}, Probka{200, 100, 0, 6, 16, 12}));
// The wave moves towards larger y: at the origin, where the field was 0, one tick brings -2.5 and
// -1.9, rounded to -3 and -2.
INSTANTIATE_TEST_SUITE_P(OneTickLater, Em,
                         ::testing::Values(Probka{200, 100, 1, 45, -3, -2},
                                           Probka{200, 100, 1, 0, -72, -54}));
// The ends of the lambda and amp ranges. Three quarters of 150 is 112.5, a tie that goes to the
// even 112. At lambda 450 the end samples lie half a wavelength from the origin, hence their
// zeros.
INSTANTIATE_TEST_SUITE_P(Extremes, Em,
                         ::testing::Values(Probka{200, 150, 0, 55, 150, 112},
                                           Probka{200, 150, 0, 0, -106, -80},
                                           Probka{450, 150, 0, 0, 0, 0},
                                           Probka{450, 150, 0, 90, 0, 0},
                                           Probka{450, 150, 0, 22, -150, -112}));

// Samples 45 + m and 45 - m sit at 5m and -5m, where a sine through the origin has opposite
// values. Equality can be exact because rounding ties to even treats both signs alike. For m 0 the
// sample must equal its own negative, so it is 0.
TEST(EmSymmetry, AntisymmetricAboutTheMiddleSampleAtTimeZero)
{
    for (const std::int32_t lambda : {200, 317, 450}) {
        const Scena s = startowa(lambda, 150);
        for (int m = 0; m <= 45; ++m) {
            EXPECT_EQ(s.punkty[45 + m].p1.x, -s.punkty[45 - m].p1.x) << lambda << " " << m;
            EXPECT_EQ(s.punkty[45 + m].p2.z, -s.punkty[45 - m].p2.z) << lambda << " " << m;
        }
    }
}

// Expected points of arrow j: the point on the axis, then two head points in the x direction, then
// two in the z direction. Arrows stand 15 apart, so arrow j is at the height of sample 3j.
struct Strzalka
{
    std::int32_t lambda, amp;
    int takty, j;
    strzalka punkty;
};

class EmStrzalki : public ::testing::TestWithParam<Strzalka>
{
};

TEST_P(EmStrzalki, ArrowPoints)
{
    const Strzalka p = GetParam();
    const Scena s = startowa(p.lambda, p.amp, p.takty);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.strzalki[p.j][i], p.punkty[i]) << "point " << i;
    }
}

// Head points lie 15 back from the tip in x and 8 in z, and beside the arrow's height by 4 and 3.
// For arrow 0 the tips are -71 and -53, so the heads are at -56 and -45; for arrow 2, tips 16 and
// 12 give 1 and 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmStrzalki,
    ::testing::Values(
        // Both heads set back from the tip towards the axis.
        Strzalka{200,
                 100,
                 0,
                 0,
                 {{{0, -225, 0}, {-56, -229, 0}, {-56, -221, 0}, {0, -228, -45}, {0, -222, -45}}}},
        // Short vectors: the head is longer than the shaft.
        Strzalka{200,
                 100,
                 0,
                 2,
                 {{{0, -195, 0}, {1, -199, 0}, {1, -191, 0}, {0, -198, 4}, {0, -192, 4}}}},
        // Zero field: both heads collapse onto the axis.
        Strzalka{200, 100, 0, 15, {{{0, 0, 0}, {0, -4, 0}, {0, 4, 0}, {0, -3, 0}, {0, 3, 0}}}},
        // One tick later both heads reach across the axis.
        Strzalka{200, 100, 1, 15, {{{0, 0, 0}, {12, -4, 0}, {12, 4, 0}, {0, -3, 6}, {0, 3, 6}}}},
        Strzalka{450,
                 150,
                 0,
                 0,
                 {{{0, -225, 0}, {0, -229, 0}, {0, -221, 0}, {0, -228, 0}, {0, -222, 0}}}}));

// A fresh scene has its clock at 0, so one step shows the increment itself. In the last case twice
// 2147483668 is 4294967336, which wraps to 40 and gives 0.04.
TEST(Krokczasu, StepIsTwiceTheIntervalInSeconds)
{
    const struct
    {
        std::uint32_t interwal;
        double czas;
    } przypadki[] = {{40, 0.08},
                     {1000, 2.0},
                     {0, 0.0},
                     // The doubling is unsigned 32-bit and wraps.
                     {2147483668u, 0.04}};
    for (const auto &p : przypadki) {
        Scena s;
        s.krokczasu(p.interwal);
        EXPECT_EQ(s.czas, p.czas) << p.interwal;
    }
}

// 250 steps of 0.08 make one period of 20. The clock is a running sum, so rounding leaves it
// slightly under 20, and the exact value pins that way of adding; a single product would give
// 20.0. The difference is too small to change the rounded tables.
TEST(Krokczasu, TwoHundredFiftyTicksComeBackToTheStartUpTables)
{
    const Scena poczatek = startowa();
    Scena s = poczatek;
    for (int t = 0; t < 250; ++t) {
        s.krokczasu(40);
        s.em();
    }
    EXPECT_EQ(s.czas, 19.999999999999925);
    EXPECT_LT(s.czas, 20.0);
    EXPECT_EQ(s.punkty, poczatek.punkty);
    EXPECT_EQ(s.strzalki, poczatek.strzalki);
}

// uklad() and em() must work from the settings and the clock alone and accumulate nothing, so a
// frame can be recomputed at will. Settings away from the defaults and 17 ticks make leftovers
// show, and the whole scene is compared, clock included.
TEST(Stages, RunningAgainRewritesTheSameValues)
{
    const Scena raz = startowa(333, 127, 17);
    Scena dwa = raz;
    dwa.uklad();
    dwa.em();
    EXPECT_EQ(dwa, raz);
}

} // namespace
} // namespace orvensa
