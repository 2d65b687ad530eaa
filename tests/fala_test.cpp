// The running wave: which stages each input re-runs, that a frame is due after
// each, the settings' ranges, and running on many ticks at once.

#include "fala.h"
#include "obrot.h"
#include "rzut.h"
#include "scena.h"
#include "ustawienia.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <vector>

namespace orvensa {
namespace {

// Copies the chain into a vector so that it can be compared whole, length and order included, with
// the lists in the table.
std::vector<Etap> etapy(Wejscie w)
{
    const auto l = lancuch(w);
    return {l.begin(), l.end()};
}

// The full order is uklad, em, obrotz, rysuj, and every expected chain is a tail of it. A
// rotation, for example, starts at obrotz and leaves the results of uklad and em as they are,
// while an amplitude change needs all four.
TEST(Lancuchy, EachInputRerunsFromTheFirstStageThatReadsWhatItChanged)
{
    using E = Etap;
    const struct
    {
        Wejscie wejscie;
        std::vector<Etap> etapy;
    } tabela[] = {
        {Wejscie::amplituda, {E::uklad, E::em, E::obrotz, E::rysuj}},
        {Wejscie::dlugoscFali, {E::em, E::obrotz, E::rysuj}},
        {Wejscie::takt, {E::em, E::obrotz, E::rysuj}},
        {Wejscie::start, {E::em, E::obrotz, E::rysuj}},
        {Wejscie::obrot, {E::obrotz, E::rysuj}},
        {Wejscie::perspektywa, {E::rysuj}},
        {Wejscie::czas, {E::em, E::obrotz, E::rysuj}},
        {Wejscie::predkosc, {E::em, E::obrotz, E::rysuj}},
        {Wejscie::ksztalt, {E::em, E::obrotz, E::rysuj}},
    };
    for (const auto &w : tabela) {
        EXPECT_EQ(etapy(w.wejscie), w.etapy) << static_cast<int>(w.wejscie);
    }
}

// Each input against its stages run by hand on a copy of the scene: the same
// tables, and exactly one frame due.
TEST(Fala, EveryInputGivesTheTablesOfItsStagesAndOneFrame)
{
    // The wave and the hand-run scene are shared by all rows and never reset, so each row builds
    // on the changes of those before it. A new row that changes a setting may also change the
    // totals checked after the loop.
    Fala f;
    Scena reczna = f.scena();
    const struct
    {
        const char *nazwa;
        std::function<void(Fala &)> wejscie;
        std::function<void(Scena &)> recznie;
    } przypadki[] = {
        {"amplitude", [](Fala &w) { w.ustawAmp(137); },
         [](Scena &s) {
             s.amp = 137;
             s.uklad();
             s.em();
             obrotz(s);
             rzutuj(s);
         }},
        {"wavelength", [](Fala &w) { w.ustawLambda(333); },
         [](Scena &s) {
             s.lambda = 333;
             s.em();
             obrotz(s);
             rzutuj(s);
         }},
        {"rotation", [](Fala &w) { w.ustawKatz(517); },
         [](Scena &s) {
             s.katz = 517;
             obrotz(s);
             rzutuj(s);
         }},
        {"projection", [](Fala &w) { w.ustawKatp(12); },
         [](Scena &s) {
             s.katp = 12;
             rzutuj(s);
         }},
        {"tick", [](Fala &w) { w.takt(); },
         [](Scena &s) {
             // One tick moves the time by 40, the same number as the normal tempo's interval.
             s.krokczasu(40);
             s.em();
             obrotz(s);
             rzutuj(s);
         }},
        {"start", [](Fala &w) { w.start(); }, [](Scena &) {}},
        {"polarisation", [](Fala &w) { w.ustawPolaryzacje(Polaryzacja::kolowaLewa); },
         [](Scena &s) {
             s.polaryzacja = Polaryzacja::kolowaLewa;
             s.em();
             obrotz(s);
             rzutuj(s);
         }},
        {"standing", [](Fala &w) { w.ustawRodzaj(RodzajFali::stojaca); },
         [](Scena &s) {
             s.rodzaj = RodzajFali::stojaca;
             s.em();
             obrotz(s);
             rzutuj(s);
         }},
    };
    for (const auto &p : przypadki) {
        const std::uint64_t klatki = f.klatki();
        p.wejscie(f);
        p.recznie(reczna);
        EXPECT_TRUE(f.scena() == reczna) << p.nazwa;
        EXPECT_EQ(f.klatki(), klatki + 1) << p.nazwa;
    }
    // Only the tick row counts as a tick; the start after it does not set the counter back.
    EXPECT_EQ(f.takty(), 1u);
    // The fields run in the order rotation, projection, wavelength, amplitude, with the values the
    // rows above left.
    EXPECT_EQ(f.ustawienia(), (Ustawienia{517, 12, 333, 137}));
}

// The constructor must already have run every stage, so that the first frame can be drawn before
// any input. That frame counts as 1 while no tick has passed.
TEST(Fala, StartsAtTheDefaultsWithItsFirstFrameDue)
{
    const Fala f;
    Scena s;
    s.domyslne();
    s.uklad();
    s.em();
    obrotz(s);
    rzutuj(s);
    EXPECT_TRUE(f.scena() == s);
    EXPECT_EQ(f.klatki(), 1u);
    EXPECT_EQ(f.takty(), 0u);
    EXPECT_EQ(f.ustawienia(), ustawienia::domyslne);
    EXPECT_EQ(ustawienia::domyslne, (Ustawienia{330, 45, 200, 100}));
}

TEST(Fala, SettingsAreHeldToTheSlidersRanges)
{
    const struct
    {
        // Holds a pointer to a member function, which std::function calls with the wave as its
        // first argument.
        std::function<void(Fala &, std::int32_t)> ustaw;
        std::function<std::int32_t(const Ustawienia &)> odczyt;
        std::int32_t najmniej, najwiecej;
    } suwaki[] = {
        {&Fala::ustawKatz, [](const Ustawienia &u) { return u.katz; }, 330, 690},
        {&Fala::ustawKatp, [](const Ustawienia &u) { return u.katp; }, 0, 90},
        {&Fala::ustawLambda, [](const Ustawienia &u) { return u.lambda; }, 200, 450},
        {&Fala::ustawAmp, [](const Ustawienia &u) { return u.amp; }, 100, 150},
    };
    for (const auto &s : suwaki) {
        Fala f;
        // Each pair is a value given and the value expected back. For the rotation, 329 gives 330
        // and 1690 gives 690, while the limits 330 and 690 themselves are kept. The smallest
        // 32-bit integer is written as a subtraction because 2147483648 does not fit an int
        // literal.
        for (const auto &[wartosc, wynik] :
             {std::pair{s.najmniej - 1, s.najmniej}, std::pair{s.najwiecej + 1000, s.najwiecej},
              std::pair{-2147483647 - 1, s.najmniej}, std::pair{s.najwiecej, s.najwiecej},
              std::pair{s.najmniej, s.najmniej}}) {
            s.ustaw(f, wartosc);
            EXPECT_EQ(s.odczyt(f.ustawienia()), wynik) << wartosc;
        }
    }
    // The constructor holds its settings to the same ranges: 0, 1000, 0, 1000 become 330, 90, 200,
    // 150.
    const Fala f({0, 1000, 0, 1000});
    EXPECT_EQ(f.ustawienia(), (Ustawienia{330, 90, 200, 150}));
}

// The frame tool and the tests run on thousands of ticks at once.
TEST(Fala, RunningOnManyTicksGivesTheTablesOfTickingEachInTurn)
{
    for (const std::uint64_t ile : {1u, 2u, 250u, 1237u}) {
        Fala krokami({400, 20, 300, 130});
        Fala naraz = krokami;
        for (std::uint64_t t = 0; t < ile; ++t) {
            krokami.takt();
        }
        naraz.przewin(ile);
        EXPECT_TRUE(krokami.scena() == naraz.scena()) << ile;
        EXPECT_EQ(naraz.takty(), ile);
        // One frame from construction and one for the whole jump, however many ticks it covers.
        EXPECT_EQ(naraz.klatki(), 2u);
    }
    Fala f;
    const Scena przed = f.scena();
    // A jump of no ticks changes nothing and makes no frame due.
    f.przewin(0);
    EXPECT_TRUE(f.scena() == przed);
    EXPECT_EQ(f.klatki(), 1u);
}

// A copy runs on alone, as the animation export does beside the window's wave.
TEST(Fala, ACopyRunsOnWithoutMovingTheOriginal)
{
    Fala f;
    f.takt();
    const Scena przed = f.scena();
    Fala kopia = f;
    for (int t = 0; t < 10; ++t) {
        kopia.takt();
    }
    kopia.ustawKatz(600);
    EXPECT_TRUE(f.scena() == przed);
    EXPECT_EQ(f.takty(), 1u);
    // The copy takes over the tick count as well: 1 from the original and 10 of its own.
    EXPECT_EQ(kopia.takty(), 11u);
}

// Slow motion changes only the wall clock: the ticks and their frames are the
// same at every tempo.
TEST(Tempo, OnlyTheWallClockSlowsDown)
{
    using ustawienia::Tempo;
    const struct
    {
        Tempo tempo;
        std::uint32_t interwal;
    } tempa[] = {{Tempo::normalne, 40}, {Tempo::wolniej, 80}, {Tempo::powoli, 160}};
    // The reference wave never has its tempo set; each slowed wave must match its scene after the
    // same 100 ticks.
    Fala normalnie;
    for (int t = 0; t < 100; ++t) {
        normalnie.takt();
    }
    for (const auto &t : tempa) {
        Fala f;
        f.ustawTempo(t.tempo);
        EXPECT_EQ(f.tempo(), t.tempo);
        EXPECT_EQ(f.interwal(), t.interwal);
        for (int i = 0; i < 100; ++i) {
            f.takt();
        }
        EXPECT_TRUE(f.scena() == normalnie.scena()) << t.interwal;
        EXPECT_EQ(f.takty(), 100u);
    }
}

// Stepping back gives each earlier frame again, time bits and all, with the
// settings in place, back to the last start; then there is nothing to step to.
TEST(Cofanie, ReturnsExactlyToEachEarlierFrameBackToTheLastStart)
{
    Fala f({420, 30, 260, 120});
    for (int t = 0; t < 7; ++t) {
        f.takt();
    }
    // Start empties the memory of earlier times but keeps the tick count, so the 7 ticks before it
    // can no longer be stepped back over.
    f.start();
    EXPECT_FALSE(f.moznaCofnac());
    std::vector<Scena> klatki{f.scena()};
    for (int t = 0; t < 300; ++t) {
        // Every third step, from t = 0, advances two ticks at once. The 300 steps thus make 100
        // jumps of two and 200 single ticks, 400 in all.
        t % 3 == 0 ? f.przewin(2) : f.takt();
        klatki.push_back(f.scena());
    }
    const std::uint64_t takty = f.takty();
    std::uint64_t cofniete = 0;
    for (std::size_t k = klatki.size() - 1; k > 0; --k) {
        const std::uint64_t doNarysowania = f.klatki();
        // Two ticks at once leave a frame between that was never drawn.
        const bool podwojny = (k - 1) % 3 == 0;
        ASSERT_TRUE(f.cofnij()) << k;
        cofniete += 1;
        if (podwojny) {
            ASSERT_TRUE(f.cofnij()) << k;
            cofniete += 1;
        }
        // The bits are compared because == on doubles would, for one, take 0.0 and -0.0 as equal.
        // Stepping back must restore the stored time, not compute one close to it.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(f.scena().czas),
                  std::bit_cast<std::uint64_t>(klatki[k - 1].czas))
            << k;
        ASSERT_TRUE(f.scena() == klatki[k - 1]) << k;
        EXPECT_EQ(f.klatki(), doNarysowania + (podwojny ? 2 : 1));
    }
    EXPECT_EQ(f.takty(), takty - cofniete);
    // 407 ticks less the 400 stepped back leaves the 7 made before start.
    EXPECT_EQ(f.takty(), 7u);
    EXPECT_FALSE(f.moznaCofnac());
    const std::uint64_t klatkiNaKoniec = f.klatki();
    // With nothing remembered, stepping back returns false and neither changes the scene nor makes
    // a frame due.
    EXPECT_FALSE(f.cofnij());
    EXPECT_TRUE(f.scena() == klatki.front());
    EXPECT_EQ(f.klatki(), klatkiNaKoniec);

    // A slider moved while paused: the step back keeps it.
    f.takt();
    f.ustawLambda(400);
    ASSERT_TRUE(f.cofnij());
    // The model has the new wavelength from the outset and runs to tick 7, where the step back
    // lands: the time goes back but the setting does not.
    Fala wzor({420, 30, 400, 120});
    wzor.przewin(7);
    EXPECT_TRUE(f.scena() == wzor.scena());
}

// The latest times are kept, up to the memory's size: the oldest go first.
TEST(Cofanie, KeepsTheLatestTimesUpToItsMemory)
{
    // With room for three, adding 1 to 5 leaves 3, 4, 5. Taking out gives the latest first: 5,
    // then the newly added 6, then 4 and 3.
    PoprzednieCzasy czasy(3);
    for (const double c : {1.0, 2.0, 3.0, 4.0, 5.0}) {
        czasy.dodaj(c);
    }
    EXPECT_EQ(czasy.rozmiar(), 3u);
    EXPECT_EQ(czasy.zdejmij(), 5.0);
    czasy.dodaj(6.0);
    EXPECT_EQ(czasy.zdejmij(), 6.0);
    EXPECT_EQ(czasy.zdejmij(), 4.0);
    EXPECT_EQ(czasy.zdejmij(), 3.0);
    EXPECT_TRUE(czasy.pusta());

    Fala f;
    // Seven ticks more than the memory holds, so the seven oldest times are dropped. Stepping back
    // until it fails must stop at tick 7, which the model reaches directly.
    f.przewin(Fala::pamiecTaktow + 7);
    Fala wzor;
    wzor.przewin(7);
    std::size_t cofniete = 0;
    while (f.cofnij()) {
        ++cofniete;
    }
    EXPECT_EQ(cofniete, Fala::pamiecTaktow);
    EXPECT_TRUE(f.scena() == wzor.scena());
}

TEST(Cofanie, FromTheStartTheTimeIsZeroAndTheSettingsStay)
{
    const Ustawienia u{500, 70, 350, 140};
    Fala f;
    f.przewin(123);
    f.ustawKatz(u.katz);
    f.ustawKatp(u.katp);
    f.ustawLambda(u.lambda);
    f.ustawAmp(u.amp);
    const std::uint64_t klatki = f.klatki();
    f.odPoczatku();
    // Going back to the beginning must equal a new wave built with the same settings. Unlike
    // start, it also sets the time and the tick count to zero; both leave nothing to step back to.
    EXPECT_TRUE(f.scena() == Fala(u).scena());
    EXPECT_EQ(f.scena().czas, 0.0);
    EXPECT_EQ(f.takty(), 0u);
    EXPECT_EQ(f.klatki(), klatki + 1);
    EXPECT_FALSE(f.moznaCofnac());
    EXPECT_EQ(f.ustawienia(), u);
}

} // namespace
} // namespace orvensa
