// Rotation, projection, and which tables each stage may write.

#include "obrot.h"
#include "rzut.h"
#include "scena.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace orvensa {
namespace {

// Angles are in degrees and katz 360 means no turn, so the default 330 turns the model by -30.
Scena gotowa(std::int32_t katz = 330, std::int32_t katp = 45)
{
    Scena s;
    s.domyslne();
    s.katz = katz;
    s.katp = katp;
    // The order follows the tables: uklad and em fill the model's points and arrows, obrotz reads
    // those and writes the turned tables, and rzutuj makes the screen tables from the turned ones.
    s.uklad();
    s.em();
    obrotz(s);
    rzutuj(s);
    return s;
}

// Every point of the model tables, in a fixed order.
std::vector<punkt3 *> punktyModelu(std::array<para, liczbaPunktow> &pary,
                                   std::array<strzalka, liczbaStrzalek> &strzalki)
{
    // The pointers lead into the caller's arrays, so the scene must outlive the list. As the model
    // and the turned tables are listed in one order, entry i of both lists is the same point.
    std::vector<punkt3 *> wszystkie;
    // Records 0 to 98 are the ones obrotz writes: 198 points, and 31 arrows of five points bring
    // the list to 353.
    for (int r = 0; r <= 98; ++r) {
        wszystkie.push_back(&pary[r].p1);
        wszystkie.push_back(&pary[r].p2);
    }
    for (auto &s : strzalki) {
        for (auto &p : s) {
            wszystkie.push_back(&p);
        }
    }
    return wszystkie;
}

// Turns each point of the list by katz and returns the results in order.
std::vector<punkt3> obroc(std::int32_t katz, const std::vector<punkt3> &wejscie)
{
    Scena s;
    s.katz = katz;
    std::vector<punkt3> wynik;
    const auto miejsca = punktyModelu(s.punkty, s.strzalki);
    // Works in batches of 353, the places one scene has: 7993 points take 22 full batches and one
    // of 227. An empty input never enters the loop, so size() - 1 below can't wrap round.
    for (std::size_t od = 0; od < wejscie.size(); od += miejsca.size()) {
        // A short batch is filled up with the last input point, so no place keeps a point of the
        // batch before.
        for (std::size_t i = 0; i < miejsca.size(); ++i) {
            *miejsca[i] = wejscie[std::min(od + i, wejscie.size() - 1)];
        }
        obrotz(s);
        const auto wyjscie = punktyModelu(s.obrocone, s.strzalki_obr);
        // Stops at the end of the input, so the padding is turned but not returned.
        for (std::size_t i = 0; i < miejsca.size() && od + i < wejscie.size(); ++i) {
            wynik.push_back(*wyjscie[i]);
        }
    }
    return wynik;
}

TEST(Obrotz, TabledPoints)
{
    // At 330 the point (50, 0, 0) goes to (50 cos 30, -50 sin 30) = (43.3, -25), stored as (43,
    // -25). Angles a full turn apart may round differently: y = -220 ends at -191 for 330 and at
    // -190 for 690.
    const struct
    {
        std::int32_t katz;
        punkt3 z, na;
    } przypadki[] = {
        {330, {0, -225, 0}, {-113, -195, 0}},  {330, {0, 260, 0}, {130, 225, 0}},
        {330, {100, -225, 0}, {-26, -245, 0}}, {330, {-100, -225, 0}, {-199, -145, 0}},
        {330, {0, 245, 5}, {123, 212, 5}},     {330, {0, 245, -5}, {123, 212, -5}},
        {330, {50, 0, 0}, {43, -25, 0}},       {330, {0, 50, 0}, {25, 43, 0}},
        {330, {0, 0, -50}, {0, 0, -50}},       {330, {0, -220, 7}, {-110, -191, 7}},
        {690, {0, -220, 7}, {-110, -190, 7}},  {360, {0, 260, 0}, {0, 260, 0}},
    };
    for (const auto &p : przypadki) {
        EXPECT_EQ(obroc(p.katz, {p.z}).front(), p.na)
            << p.katz << ": " << p.z.x << "," << p.z.y << "," << p.z.z;
    }
}

TEST(Obrotz, QuarterTurnsAreExactAndZNeverChanges)
{
    // 61 values of x by 131 of y. The remainder takes the sign of x + y, so z has both signs: -150
    // and -260 give -410 % 97 = -22.
    std::vector<punkt3> siatka;
    for (int x = -150; x <= 150; x += 5) {
        for (int y = -260; y <= 260; y += 4) {
            siatka.push_back({x, y, (x + y) % 97});
        }
    }
    // The remainder stays within -96 and 96; these two corners carry a larger z.
    siatka.push_back({150, 260, -112});
    siatka.push_back({-150, -260, 112});
    // A quarter turn only swaps and negates coordinates, so nothing may be lost to rounding: at
    // 450, a turn of +90, (5, 4, z) must become (-4, 5, z).
    const struct
    {
        std::int32_t katz;
        std::function<punkt3(punkt3)> oczekiwany;
    } obroty[] = {
        {360, [](punkt3 p) { return p; }},
        {450,
         [](punkt3 p) {
             return punkt3{-p.y, p.x, p.z};
         }},
        {540,
         [](punkt3 p) {
             return punkt3{-p.x, -p.y, p.z};
         }},
        {630,
         [](punkt3 p) {
             return punkt3{p.y, -p.x, p.z};
         }},
    };
    for (const auto &o : obroty) {
        const auto wynik = obroc(o.katz, siatka);
        ASSERT_EQ(wynik.size(), siatka.size());
        // Misses are counted, so a wrong turn gives one message per angle and not thousands.
        int bledy = 0;
        for (std::size_t i = 0; i < siatka.size(); ++i) {
            bledy += !(wynik[i] == o.oczekiwany(siatka[i]));
        }
        EXPECT_EQ(bledy, 0) << o.katz;
    }
}

TEST(Obrotz, OneFullTurnApartDiffersAtTwelvePointsByOneUnit)
{
    Scena a = gotowa(330);
    Scena b = gotowa(690);
    const auto pa = punktyModelu(a.obrocone, a.strzalki_obr);
    const auto pb = punktyModelu(b.obrocone, b.strzalki_obr);
    ASSERT_EQ(pa.size(), 353u);
    int rozne = 0;
    for (std::size_t i = 0; i < pa.size(); ++i) {
        if (!(*pa[i] == *pb[i])) {
            ++rozne;
            // The two differences are summed, so a point may be off by one in x or in y, but not
            // in both.
            EXPECT_LE(std::abs(pa[i]->x - pb[i]->x) + std::abs(pa[i]->y - pb[i]->y), 1) << i;
            EXPECT_EQ(pa[i]->z, pb[i]->z);
        }
    }
    // The count is exact: a change in how the angle or the rounding is computed shows here even
    // when each point stays within one unit.
    EXPECT_EQ(rozne, 12);
}

struct Rzut
{
    std::int32_t katz, katp;
    int rekord, polowka;
    int x, y;
};

class Rzutowanie : public ::testing::TestWithParam<Rzut>
{
};

TEST_P(Rzutowanie, ScreenPoint)
{
    const Rzut p = GetParam();
    const Scena s = gotowa(p.katz, p.katp);
    const punkt3 e = s.ekran[p.rekord][p.polowka];
    // The z is 0 because rzutuj writes only x and y, and the screen tables start zeroed.
    EXPECT_EQ(e, (punkt3{p.x, p.y, 0}));
}

// A record of `ekran` has five slots, as an arrow has; rzutuj fills only these two.
constexpr int P1 = ekranP1;
constexpr int P2 = ekranP2;

// The P1 points of records 91, 93 and 95 share x = 98 and differ in height alone, 141, 41 and 241:
// z goes straight into the screen's y and not into its x.
INSTANTIATE_TEST_SUITE_P(
    Defaults, Rzutowanie,
    ::testing::Values(Rzut{330, 45, 91, P1, 98, 141}, Rzut{330, 45, 92, P1, 490, 290},
                      Rzut{330, 45, 97, P1, 478, 290}, Rzut{330, 45, 98, P1, 478, 280},
                      Rzut{330, 45, 93, P1, 98, 41}, Rzut{330, 45, 95, P1, 98, 241},
                      Rzut{330, 45, 94, P1, 167, 123}, Rzut{330, 45, 96, P1, 30, 159},
                      Rzut{330, 45, 91, P2, 490, 60}, Rzut{330, 45, 92, P2, 456, 69},
                      Rzut{330, 45, 94, P2, 530, 75}, Rzut{330, 45, 96, P2, 490, 10},
                      Rzut{330, 45, 0, P1, 50, 154}, Rzut{330, 45, 0, P2, 98, 88}));
// At 0 degrees odd depths give exact halves, which go to even.
INSTANTIATE_TEST_SUITE_P(FlatHalves, Rzutowanie,
                         ::testing::Values(Rzut{360, 0, 91, P1, 168, 210},
                                           Rzut{360, 0, 97, P1, 402, 215},
                                           Rzut{330, 0, 91, P1, 70, 210}));
// At 90 degrees the sine falls just short of 1, so near-halves round towards the origin.
INSTANTIATE_TEST_SUITE_P(SteepHalves, Rzutowanie,
                         ::testing::Values(Rzut{360, 90, 91, P1, 280, 98},
                                           Rzut{360, 90, 97, P1, 280, 337},
                                           Rzut{360, 90, 98, P1, 280, 327},
                                           Rzut{360, 90, 92, P1, 280, 340},
                                           Rzut{360, 90, 93, P1, 280, -2}));

TEST(Rzutowanie, ArrowZeroAtTheDefaults)
{
    const Scena s = gotowa();
    // The first point, (98, 141), is where P1 of record 91 lands too.
    const strzalka oczekiwana{
        {{98, 141, 0}, {57, 150, 0}, {63, 152, 0}, {96, 95, 0}, {101, 97, 0}}};
    EXPECT_EQ(s.strzalki_ekr[0], oczekiwana);
}

TEST(Rzutowanie, OriginsStayPutWhateverTheAngles)
{
    for (const std::int32_t katz : {330, 400, 517, 690}) {
        // The angles include both ends of the range each view slider allows, 330 to 690 and 0 to
        // 90.
        for (const std::int32_t katp : {0, 30, 45, 89, 90}) {
            const Scena s = gotowa(katz, katp);
            EXPECT_EQ(s.ekran[91][P2], (punkt3{490, 60, 0})) << katz << " " << katp;
            // Arrow 15 and sample 45 lie at y = 0: only z moves them.
            EXPECT_EQ(s.ekran[45][P2], (punkt3{280, 210 + s.punkty[45].p2.z, 0}));
            EXPECT_EQ(s.strzalki_ekr[15][0], (punkt3{280, 210, 0}));
        }
    }
}

// The triad turns with the scene about its own origin: its x arm towards -x,
// its y arm along the travel, its z arm up the picture.
TEST(Trojnog, ArmsTurnWithTheScene)
{
    // The screen point is the triad's origin (490, 60) plus the turned x and z, plus half the
    // turned y times the cosine (across) and sine (down) of katp. The x arm at 330 is (-43, 25,
    // 0): 490 - 43 + 12.5 cos 45 = 455.8 and 60 + 12.5 sin 45 = 68.8, so (456, 69).
    const struct
    {
        std::int32_t katz;
        punkt3 x, y, z;
        punkt3 ekranX, ekranY, ekranZ;
    } przypadki[] = {
        {330, {-43, 25, 0}, {25, 43, 0}, {0, 0, -50}, {456, 69, 0}, {530, 75, 0}, {490, 10, 0}},
        {360, {-50, 0, 0}, {0, 50, 0}, {0, 0, -50}, {440, 60, 0}, {508, 78, 0}, {490, 10, 0}},
        {450, {0, -50, 0}, {-50, 0, 0}, {0, 0, -50}, {472, 42, 0}, {440, 60, 0}, {490, 10, 0}},
        {517, {46, -20, 0}, {-20, -46, 0}, {0, 0, -50}, {529, 53, 0}, {454, 44, 0}, {490, 10, 0}},
        {690, {-43, 25, 0}, {25, 43, 0}, {0, 0, -50}, {456, 69, 0}, {530, 75, 0}, {490, 10, 0}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.katz);
        const Scena s = gotowa(p.katz, 45);
        // The three arms share one start. It is zero in the turned table, as the shift to (490,
        // 60) comes only with the projection.
        for (const int r : {91, 93, 95}) {
            EXPECT_EQ(s.obrocone[r].p2, punkt3{}) << r;
            EXPECT_EQ(s.ekran[r][P2], (punkt3{490, 60, 0})) << r;
        }
        EXPECT_EQ(s.obrocone[92].p2, p.x);
        EXPECT_EQ(s.obrocone[94].p2, p.y);
        EXPECT_EQ(s.obrocone[96].p2, p.z);
        EXPECT_EQ(s.ekran[92][P2], p.ekranX);
        EXPECT_EQ(s.ekran[94][P2], p.ekranY);
        EXPECT_EQ(s.ekran[96][P2], p.ekranZ);
    }
}

struct Wektor
{
    double x, y, z;
};

Wektor wektor(const punkt3 &p)
{
    return {static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z)};
}

// Points from b to a, so the order of the arguments decides the signs found below.
Wektor roznica(const punkt3 &a, const punkt3 &b)
{
    return {static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y,
            static_cast<double>(a.z) - b.z};
}

double iloczyn(const Wektor &a, const Wektor &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Gives -1, 0 or 1; the 0 is what the ASSERT_NE checks below catch.
int znak(double v)
{
    return (v > 0) - (v < 0);
}

// Where the electric curve crosses the axis nearest to model depth y, in the
// turned model, placed between two samples in proportion to their fields; its
// depth in the model goes into y.
Wektor zeroPola(const Scena &s, double &y)
{
    // With no crossing at all the result stays zero and y keeps its value.
    Wektor najblizsze{0, 0, 0};
    double odleglosc = 1e9;
    double gdzie = y;
    for (int k = 0; k + 1 < liczbaProbek; ++k) {
        const double a = s.punkty[k].p2.z;
        const double b = s.punkty[k + 1].p2.z;
        // A sample at exactly 0 counts only as the start of a pair, so a crossing on it is found
        // once and not twice. It also keeps a - b below from being 0.
        if (!((a >= 0 && b < 0) || (a <= 0 && b > 0))) {
            continue;
        }
        // The share of the step at which the field reaches 0: a = 30 and b = -10 give t = 0.75,
        // which is 3.75 of the 5 units between samples.
        const double t = a / (a - b);
        const Wektor p = wektor(s.obrocone[k].p2);
        const Wektor q = wektor(s.obrocone[k + 1].p2);
        const double glebokosc = s.punkty[k].p2.y + t * 5;
        if (std::abs(glebokosc - y) < odleglosc) {
            odleglosc = std::abs(glebokosc - y);
            najblizsze = {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), 0};
            gdzie = glebokosc;
        }
    }
    y = gdzie;
    return najblizsze;
}

// The right-hand rule read off the picture: where the electric field is largest,
// the triad's labels name E's direction along its Z arm and B's along its X
// arm; as X, Y and Z are a right-handed frame, Z x X = Y, so E x B points along
// Y as often as the two signs agree. It must point the way the crests move.
TEST(Trojnog, ElectricCrossMagneticPointsTheWayTheWaveTravels)
{
    // The first row checks the wave before any tick; the others mix angles, lengths, amplitudes
    // and times.
    const struct
    {
        std::int32_t katz, lambda, amp;
        int takty;
    } przypadki[] = {{330, 200, 100, 0},
                     {330, 450, 150, 37},
                     {400, 317, 123, 180},
                     {517, 200, 150, 249},
                     {690, 450, 100, 1000}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(::testing::Message()
                     << p.katz << " " << p.lambda << " " << p.amp << " " << p.takty);
        Scena s = gotowa(p.katz, 45);
        s.lambda = p.lambda;
        s.amp = p.amp;
        for (int t = 0; t < p.takty; ++t) {
            s.krokczasu(40);
        }
        // gotowa ran the stages with the default wave, so the tables must be made again for the
        // new length, amplitude and time. The projection is left out, as only turned points are
        // read.
        s.uklad();
        s.em();
        obrotz(s);

        int k = 0;
        // The strongest field gives the clearest signs; near a crossing, rounding could leave 0.
        for (int i = 0; i < liczbaProbek; ++i) {
            if (std::abs(s.obrocone[i].p2.z) > std::abs(s.obrocone[k].p2.z)) {
                k = i;
            }
        }
        // p2 leaves the axis along z with the electric field and p1 leaves it in the x-y plane
        // with the magnetic one, so only z is kept of one difference and only x and y of the
        // other.
        const Wektor e = roznica(s.obrocone[k].p2, s.obrocone[k].p1);
        const Wektor pole{0, 0, e.z};
        const Wektor b = roznica(s.obrocone[k].p1, s.obrocone[k].p2);
        const Wektor magnetyczne{b.x, b.y, 0};
        const Wektor osX = roznica(s.obrocone[92].p2, s.obrocone[91].p2);
        const Wektor osY = roznica(s.obrocone[94].p2, s.obrocone[93].p2);
        const Wektor osZ = roznica(s.obrocone[96].p2, s.obrocone[95].p2);
        const int wzdluzZ = znak(iloczyn(pole, osZ));
        const int wzdluzX = znak(iloczyn(magnetyczne, osX));
        ASSERT_NE(wzdluzZ, 0);
        ASSERT_NE(wzdluzX, 0);

        // The same crossing a tick later: it moves by a few units, and
        // crossings lie at least 100 apart.
        double y = s.punkty[k].p2.y;
        // This call moves y to the crossing it found, so the second call looks for the same one
        // and not for a neighbour.
        const Wektor przed = zeroPola(s, y);
        s.krokczasu(40);
        s.em();
        obrotz(s);
        const Wektor po = zeroPola(s, y);
        const Wektor ruch{po.x - przed.x, po.y - przed.y, 0};
        const int wzdluzY = znak(iloczyn(ruch, osY));
        ASSERT_NE(wzdluzY, 0);
        // If E lies along the Z arm and B against the X arm, the product is -1, and the crossing
        // must have moved against the Y arm.
        EXPECT_EQ(wzdluzZ * wzdluzX, wzdluzY);
    }
}

// The stages and the tables they own.
enum Tabela { Punkty, Obrocone, Ekran, Strzalki, StrzalkiObr, StrzalkiEkr };

// A value far outside the scene's coordinates: a field that still holds it was not written.
constexpr std::int32_t znacznik = 123456;

Scena oznakowana()
{
    Scena s;
    s.domyslne();
    const punkt3 z{znacznik, znacznik, znacznik};
    for (auto *t : {&s.punkty, &s.obrocone}) {
        t->fill({z, z});
    }
    // `ekran` has a loop of its own because a braced list of pointers needs one type, and its
    // array type differs from both other groups.
    for (auto *t : {&s.ekran}) {
        t->fill({z, z, z, z, z});
    }
    for (auto *t : {&s.strzalki, &s.strzalki_obr, &s.strzalki_ekr}) {
        t->fill({z, z, z, z, z});
    }
    return s;
}

// Takes from `po` exactly the fields the stage owns and checks that each was written.
using Wlasne = std::function<void(const Scena &po, Scena &oczekiwana)>;

// With tylkoXY the z of `na` keeps its marker, so the final comparison also proves that the stage
// left z alone.
void kopiuj(const punkt3 &z, punkt3 &na, bool tylkoXY = false)
{
    EXPECT_NE(z.x, znacznik);
    EXPECT_NE(z.y, znacznik);
    na.x = z.x;
    na.y = z.y;
    if (!tylkoXY) {
        EXPECT_NE(z.z, znacznik);
        na.z = z.z;
    }
}

TEST(Stages, EachWritesExactlyItsOwnOutputs)
{
    const struct
    {
        const char *nazwa;
        // Gives the stage sane input in the tables it reads.
        std::function<void(Scena &)> przygotuj;
        std::function<void(Scena &)> etap;
        Wlasne wlasne;
    } etapy[] = {
        {"uklad", [](Scena &) {}, [](Scena &s) { s.uklad(); },
         [](const Scena &po, Scena &o) {
             for (int r = 91; r <= 98; ++r) {
                 kopiuj(po.punkty[r].p1, o.punkty[r].p1);
             }
             // p2 of records 97 and 98 is not uklad's to write, so it must still hold the marker.
             for (int r = 91; r <= 96; ++r) {
                 kopiuj(po.punkty[r].p2, o.punkty[r].p2);
             }
         }},
        {"em", [](Scena &) {}, [](Scena &s) { s.em(); },
         [](const Scena &po, Scena &o) {
             for (int r = 0; r <= 90; ++r) {
                 kopiuj(po.punkty[r].p1, o.punkty[r].p1);
                 kopiuj(po.punkty[r].p2, o.punkty[r].p2);
             }
             for (int j = 0; j < liczbaStrzalek; ++j) {
                 for (int i = 0; i < 5; ++i) {
                     kopiuj(po.strzalki[j][i], o.strzalki[j][i]);
                 }
             }
         }},
        {"obrotz",
         [](Scena &s) {
             // uklad and em leave some fields unwritten, such as p2 of records 97 and 98; zeroing
             // first keeps markers out of what obrotz reads. The turned tables stay marked.
             s.punkty.fill({});
             s.strzalki.fill({});
             s.uklad();
             s.em();
         },
         [](Scena &s) { obrotz(s); },
         [](const Scena &po, Scena &o) {
             for (int r = 0; r <= 98; ++r) {
                 kopiuj(po.obrocone[r].p1, o.obrocone[r].p1);
                 kopiuj(po.obrocone[r].p2, o.obrocone[r].p2);
             }
             for (int j = 0; j < liczbaStrzalek; ++j) {
                 for (int i = 0; i < 5; ++i) {
                     kopiuj(po.strzalki_obr[j][i], o.strzalki_obr[j][i]);
                 }
             }
         }},
        {"rzutuj",
         [](Scena &s) {
             s.obrocone.fill({});
             s.strzalki_obr.fill({});
         },
         [](Scena &s) { rzutuj(s); },
         [](const Scena &po, Scena &o) {
             for (int r = 0; r <= 98; ++r) {
                 kopiuj(po.ekran[r][P1], o.ekran[r][P1], true);
                 kopiuj(po.ekran[r][P2], o.ekran[r][P2], true);
             }
             for (int j = 0; j < liczbaStrzalek; ++j) {
                 for (int i = 0; i < 5; ++i) {
                     kopiuj(po.strzalki_ekr[j][i], o.strzalki_ekr[j][i], true);
                 }
             }
         }},
    };
    for (const auto &e : etapy) {
        SCOPED_TRACE(e.nazwa);
        Scena s = oznakowana();
        e.przygotuj(s);
        // Copied after the preparation, so that only the stage's own writes can make a difference.
        Scena oczekiwana = s;
        e.etap(s);
        // The owned fields are carried over, so any difference left is a write outside them, be it
        // to another table, to record 99 or to a setting.
        e.wlasne(s, oczekiwana);
        EXPECT_TRUE(s == oczekiwana);
    }
}

TEST(Stages, ANewProjectionAngleChangesOnlyTheScreenTables)
{
    Scena s = gotowa();
    const Scena przed = s;
    // katp matters to rzutuj alone, so a new value needs no other stage to run again.
    s.katp = 80;
    rzutuj(s);
    EXPECT_EQ(s.punkty, przed.punkty);
    EXPECT_EQ(s.strzalki, przed.strzalki);
    EXPECT_EQ(s.obrocone, przed.obrocone);
    EXPECT_EQ(s.strzalki_obr, przed.strzalki_obr);
    EXPECT_NE(s.ekran, przed.ekran);
    EXPECT_NE(s.strzalki_ekr, przed.strzalki_ekr);
    EXPECT_EQ(s.ekran[99], strzalka{});
}

} // namespace
} // namespace orvensa
