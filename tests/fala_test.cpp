// The running wave: which stages each input re-runs, that a frame is due after
// each, the settings' ranges, and running on many ticks at once.

#include "fala.h"
#include "obrot.h"
#include "rzut.h"
#include "scena.h"
#include "ustawienia.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orvensa {
namespace {

std::vector<Etap> etapy(Wejscie w)
{
    const auto l = lancuch(w);
    return {l.begin(), l.end()};
}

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
    };
    for (const auto &w : tabela) {
        EXPECT_EQ(etapy(w.wejscie), w.etapy) << static_cast<int>(w.wejscie);
    }
}

// Each input against its stages run by hand on a copy of the scene: the same
// tables, and exactly one frame due.
TEST(Fala, EveryInputGivesTheTablesOfItsStagesAndOneFrame)
{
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
             s.krokczasu(40);
             s.em();
             obrotz(s);
             rzutuj(s);
         }},
        {"start", [](Fala &w) { w.start(); }, [](Scena &) {}},
    };
    for (const auto &p : przypadki) {
        const std::uint64_t klatki = f.klatki();
        p.wejscie(f);
        p.recznie(reczna);
        EXPECT_TRUE(f.scena() == reczna) << p.nazwa;
        EXPECT_EQ(f.klatki(), klatki + 1) << p.nazwa;
    }
    EXPECT_EQ(f.takty(), 1u);
    EXPECT_EQ(f.ustawienia(), (Ustawienia{517, 12, 333, 137}));
}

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
        for (const auto &[wartosc, wynik] :
             {std::pair{s.najmniej - 1, s.najmniej}, std::pair{s.najwiecej + 1000, s.najwiecej},
              std::pair{-2147483647 - 1, s.najmniej}, std::pair{s.najwiecej, s.najwiecej},
              std::pair{s.najmniej, s.najmniej}}) {
            s.ustaw(f, wartosc);
            EXPECT_EQ(s.odczyt(f.ustawienia()), wynik) << wartosc;
        }
    }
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
        EXPECT_EQ(naraz.klatki(), 2u);
    }
    Fala f;
    const Scena przed = f.scena();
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
    EXPECT_EQ(kopia.takty(), 11u);
}

} // namespace
} // namespace orvensa
