// Placing the bench's elements: added at a free place, removed, moved along
// the axis and turned, always a bench the solver takes; which one lies under
// a point of the picture; the playback's commands over them and the values
// they add.

#include "elementy.h"
#include "odtwarzanie.h"
#include "polecenia.h"
#include "teksty.h"
#include "tor.h"
#include "wartosci.h"
#include "widok.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace orvensa {
namespace {

// A thin element stands at a single y, so both of its ends are that same y. The index is filled in
// as 100 hundredths, that is 1.00, to match what dodajElement and the commands give such elements;
// the comparisons of whole elements below depend on it.
Element cienki(RodzajElementu r, std::int32_t y, std::int32_t kat = 0)
{
    return {r, y, y, kat, 100};
}
Element polaryzator(std::int32_t y, std::int32_t kat = 0)
{
    return cienki(RodzajElementu::polaryzator, y, kat);
}
// Glass has two faces, y1 and y2, and no angle. Its index is given in hundredths, so 150 is n =
// 1.50.
Element szklo(std::int32_t y1, std::int32_t y2, std::int32_t n = 150)
{
    return {RodzajElementu::szklo, y1, y2, 0, n};
}
Element lustro(std::int32_t y)
{
    return cienki(RodzajElementu::lustro, y);
}

// Puts the elements in the bench in the order given, which need not be their order along the axis.
// The list has to fit the bench's array, as nothing here checks it; the longest list used below
// has four.
Tor tor(std::initializer_list<Element> elementy)
{
    Tor t;
    for (const Element &e : elementy) {
        t.elementy[static_cast<std::size_t>(t.ile++)] = e;
    }
    return t;
}

TEST(Elementy, EachKindIsAddedAtTheFirstFreePlaceUntilFourStandOrNoneIsFree)
{
    struct Przypadek
    {
        const char *opis;
        Tor przed;
        RodzajElementu rodzaj;
        // No value where the bench has to refuse the new element.
        std::optional<Element> nowy;
    };
    // Places are tried from the middle outwards: 0, then -100, then 100. A mirror starts at 200
    // instead; with glass from 150 to 225 that lies inside the glass, so it comes down to 125. In
    // the last case a gap from 100 to 125 remains between the two glasses, yet it does not count
    // as a free place.
    const Przypadek przypadki[] = {
        {"the middle first", {}, RodzajElementu::polaryzator, polaryzator(0)},
        {"a plate at 45°",
         {},
         RodzajElementu::cwiercfalowa,
         cienki(RodzajElementu::cwiercfalowa, 0, 45)},
        {"glass 50 thick, n 1.50", {}, RodzajElementu::szklo, szklo(0, 50)},
        {"a mirror near the far end", {}, RodzajElementu::lustro, lustro(200)},
        {"then 100 back", tor({polaryzator(0)}), RodzajElementu::polfalowa,
         cienki(RodzajElementu::polfalowa, -100, 45)},
        {"glass clear of what stands", tor({polaryzator(0), polaryzator(-100)}),
         RodzajElementu::szklo, szklo(100, 150)},
        {"a mirror clear of glass", tor({szklo(150, 225)}), RodzajElementu::lustro, lustro(125)},
        {"four stand", tor({polaryzator(0), polaryzator(-100), polaryzator(100), polaryzator(50)}),
         RodzajElementu::polaryzator, std::nullopt},
        {"no place is free", tor({szklo(-225, 100), szklo(125, 225)}), RodzajElementu::polaryzator,
         std::nullopt},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const std::optional<Tor> po = dodajElement(p.przed, p.rodzaj);
        // Both must have a value or both must lack one. The assertion ends the test otherwise, so
        // neither optional is read while empty further down.
        ASSERT_EQ(po.has_value(), p.nowy.has_value());
        if (!po) {
            continue;
        }
        ASSERT_EQ(po->ile, p.przed.ile + 1);
        // The new element goes after the ones already there, so its index is the old count,
        // wherever it stands on the axis.
        EXPECT_EQ(po->elementy[static_cast<std::size_t>(p.przed.ile)], *p.nowy);
        // sprawdzTor gives something that tests as false for a bench it accepts.
        EXPECT_FALSE(sprawdzTor(po->widok()));
    }
}

TEST(Elementy, OneIsRemovedAndTheOthersKeepTheirOrder)
{
    const Tor t = tor({polaryzator(-100), polaryzator(0, 45), polaryzator(100, 90)});
    EXPECT_EQ(usunElement(t, 1), tor({polaryzator(-100), polaryzator(100, 90)}));
    EXPECT_EQ(usunElement(t, 2), tor({polaryzator(-100), polaryzator(0, 45)}));
    // Index 3 is one past the last of three and -1 lies before the first; both leave the bench as
    // it was.
    EXPECT_EQ(usunElement(t, 3), t);
    EXPECT_EQ(usunElement(t, -1), t);
    EXPECT_TRUE(usunElement(tor({lustro(0)}), 0).pusty());
}

TEST(Elementy, AMoveGoesAsFarAsTheBenchLetsIt)
{
    struct Przypadek
    {
        const char *opis;
        Tor przed;
        int i;
        // The y asked for, which for glass is that of its first face; the element may end up short
        // of it.
        std::int32_t y;
        Element po;
    };
    // Glass from 0 to 50 sent to 200 would end at 250. It stops at 174 to 224 and not at 225,
    // because glass whose end is at 225 counts as reaching the end of the bench and would have no
    // second face. Glass that does reach 225 keeps that end and only its first face moves. Glass
    // may touch glass, as 50 to 100 does beside 100 to 150, and a mirror may stand on a face, but
    // a polariser keeps one unit off a face or another polariser, on the side it comes from.
    const Przypadek przypadki[] = {
        {"within the axis", tor({polaryzator(0)}), 0, 130, polaryzator(130)},
        {"held to its end", tor({polaryzator(0)}), 0, 300, polaryzator(225)},
        {"and to its start", tor({polaryzator(0)}), 0, -300, polaryzator(-225)},
        {"glass keeps its thickness and its second face", tor({szklo(0, 50)}), 0, 200,
         szklo(174, 224)},
        {"glass to the end keeps reaching it", tor({szklo(100, 225)}), 0, -300, szklo(-225, 225)},
        {"glass stops where it meets glass", tor({szklo(0, 50), szklo(100, 150)}), 0, 80,
         szklo(50, 100)},
        {"a polariser stops short of a face", tor({polaryzator(-100), szklo(0, 50)}), 0, 0,
         polaryzator(-1)},
        {"and goes inside the glass", tor({polaryzator(-100), szklo(0, 50)}), 0, 30,
         polaryzator(30)},
        {"short of the second face from outside", tor({polaryzator(100), szklo(0, 50)}), 0, 50,
         polaryzator(51)},
        {"beside another one", tor({polaryzator(0), polaryzator(100)}), 0, 100, polaryzator(99)},
        {"past it", tor({polaryzator(0), polaryzator(100)}), 0, 150, polaryzator(150)},
        {"a mirror onto a face", tor({lustro(100), szklo(0, 50)}), 0, 50, lustro(50)},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const Tor po = przesunElement(p.przed, p.i, p.y);
        // Moving past another element does not reorder the bench: the one moved is still at index
        // i.
        EXPECT_EQ(po.elementy[static_cast<std::size_t>(p.i)], p.po);
        EXPECT_FALSE(sprawdzTor(po.widok()));
        EXPECT_EQ(po.ile, p.przed.ile);
    }
}

TEST(Elementy, TheNextAndThePreviousGoAlongTheAxisAndComeRound)
{
    // Put there in another order than they stand: the glass first at -100,
    // a polariser at 0, a mirror on the glass's first face and a polariser
    // at -150.
    const Tor t = tor({szklo(-100, -50), polaryzator(0), lustro(-100), polaryzator(-150)});
    struct Przypadek
    {
        const char *opis;
        Tor tor;
        int i;
        int kierunek;
        int po;
    };
    // Sorted by y, and by index where y is equal, the indices run 3, 0, 2, 1. The glass (0) and
    // the mirror (2) both stand at -100, so the mirror comes after the glass going on. A step off
    // either end comes in at the other, and an index that is not on the bench comes back
    // unchanged.
    const Przypadek przypadki[] = {
        {"on from the first along the axis", t, 3, 1, 0},
        {"at one y, the one put there later", t, 0, 1, 2},
        {"on past the glass", t, 2, 1, 1},
        {"from the last round to the first", t, 1, 1, 3},
        {"back from the first round to the last", t, 3, -1, 1},
        {"back", t, 1, -1, 2},
        {"one alone stays", tor({lustro(0)}), 0, 1, 0},
        {"one alone stays going back", tor({lustro(0)}), 0, -1, 0},
        {"no such element", t, 4, 1, 4},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(sasiedniElement(p.tor, p.i, p.kierunek), p.po);
    }
}

TEST(Elementy, ATurnComesRoundPast180AndAnIndexStaysInItsRange)
{
    struct Przypadek
    {
        Element przed;
        int krokow;
        Element po;
    };
    // A step is one degree, or one hundredth of the index for glass. Angles wrap at 180: 178 + 5 =
    // 183 becomes 3, and 0 - 5 becomes 175. The index is held between 100 and 250 instead of
    // wrapping: 248 + 5 stops at 250 and 103 - 5 at 100. A mirror has nothing to turn and stays as
    // it is.
    const Przypadek przypadki[] = {
        {polaryzator(0, 45), 5, polaryzator(0, 50)},
        {polaryzator(0, 45), -1, polaryzator(0, 44)},
        {polaryzator(0, 0), -5, polaryzator(0, 175)},
        {polaryzator(0, 175), 5, polaryzator(0, 0)},
        {polaryzator(0, 178), 5, polaryzator(0, 3)},
        // θ = 180 is the axis of 0.
        {polaryzator(0, 180), 5, polaryzator(0, 5)},
        {cienki(RodzajElementu::cwiercfalowa, 0, 45), 1,
         cienki(RodzajElementu::cwiercfalowa, 0, 46)},
        {szklo(0, 50, 150), 5, szklo(0, 50, 155)},
        {szklo(0, 50, 150), -1, szklo(0, 50, 149)},
        {szklo(0, 50, 248), 5, szklo(0, 50, 250)},
        {szklo(0, 50, 103), -5, szklo(0, 50, 100)},
        {lustro(0), 5, lustro(0)},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(testing::Message()
                     << p.przed.kat << " " << p.przed.nSetnych << " by " << p.krokow);
        EXPECT_EQ(obrocElement(tor({p.przed}), 0, p.krokow).elementy[0], p.po);
    }
}

TEST(Elementy, WhatIsWrittenBesideEachInTheLanguagesDigits)
{
    // Made with no arguments, ZapisLiczb writes a decimal comma.
    const ZapisLiczb przecinek;
    const ZapisLiczb kropka{"."};
    EXPECT_EQ(podpisElementu(polaryzator(0, 45), przecinek), "45°");
    EXPECT_EQ(podpisElementu(cienki(RodzajElementu::cwiercfalowa, 0, 135), przecinek), "λ/4 135°");
    EXPECT_EQ(podpisElementu(cienki(RodzajElementu::polfalowa, 0, 0), przecinek), "λ/2 0°");
    EXPECT_EQ(podpisElementu(szklo(0, 50, 150), przecinek), "n = 1,50");
    EXPECT_EQ(podpisElementu(szklo(0, 50, 100), kropka), "n = 1.00");
    // A mirror has no text at all, which is why the test of elementPod below skips empty texts.
    EXPECT_EQ(podpisElementu(lustro(0), przecinek), "");
}

// GoogleTest builds a new fixture for each test, so every one starts with its own playback and an
// empty bench. The scene is asked for again at each call, so it belongs to the wave as it is at
// that moment.
class NaObrazie : public ::testing::Test
{
protected:
    Odtwarzanie o;
    const Scena &scena() const { return o.fala().scena(); }
};

TEST_F(NaObrazie, TheElementUnderAPointIsTheOneWhoseFrameAxisOrTextIsNearest)
{
    const Tor t = tor({polaryzator(-100, 45), szklo(50, 100), lustro(200)});
    const std::vector<RysunekElementu> r = rysunekToru(scena(), t, ZapisLiczb{});
    ASSERT_EQ(r.size(), 3U);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The point tried lies two pixels off the corner each way, so a hit has to allow for some
        // distance and not only for the exact edge.
        const NaEkranie rog = r[static_cast<std::size_t>(i)].ramka[1];
        EXPECT_EQ(elementPod(scena(), t, rog.x + 2, rog.y + 2), i) << "its frame's corner";
        const Napis &n = r[static_cast<std::size_t>(i)].napis;
        if (!n.tekst.empty()) {
            EXPECT_EQ(elementPod(scena(), t, n.gdzie.x, n.gdzie.y - wysokoscNapisu / 2), i)
                << "its text";
        }
    }
    // The polariser's axis through the axis of travel, which no frame's
    // edge passes.
    const NaEkranie srodek = naOsi(scena(), -100);
    EXPECT_EQ(elementPod(scena(), t, srodek.x, srodek.y), 0);
    // Only glass has a second face to draw, so the optional is read for index 1 alone. The point
    // tried is the middle of one of that face's edges, away from the first face.
    const std::array<NaEkranie, 4> druga = *r[1].drugaSciana;
    EXPECT_EQ(
        elementPod(scena(), t, (druga[0].x + druga[1].x) / 2.0, (druga[0].y + druga[1].y) / 2.0), 1)
        << "glass by its second face";
    EXPECT_EQ(elementPod(scena(), t, 3, 3), std::nullopt);
    // The same point that found the polariser above finds nothing once the bench is empty.
    EXPECT_EQ(elementPod(scena(), Tor{}, srodek.x, srodek.y), std::nullopt);
}

TEST_F(NaObrazie, TheTextsOfElementsCloseTogetherStandAboveAndBelow)
{
    // At 25 units apart the two texts would overlap if both stood above, so the second goes below.
    // At 300 units apart both have room above.
    const std::vector<RysunekElementu> blisko = rysunekToru(
        scena(), tor({cienki(RodzajElementu::cwiercfalowa, 0, 45), polaryzator(25, 90)}), {});
    EXPECT_TRUE(blisko[0].napis.nadPunktem);
    EXPECT_FALSE(blisko[1].napis.nadPunktem) << "it would run into the first";
    const std::vector<RysunekElementu> daleko =
        rysunekToru(scena(), tor({polaryzator(-150, 45), polaryzator(150, 90)}), {});
    EXPECT_TRUE(daleko[0].napis.nadPunktem);
    EXPECT_TRUE(daleko[1].napis.nadPunktem);
}

TEST_F(NaObrazie, APointOfTheAxisGivesItsYWithinTheBench)
{
    for (const std::int32_t y : {-225, -100, 0, 37, 225}) {
        const NaEkranie p = naOsi(scena(), y);
        // Going to the picture and back may lose a little to rounding, so the y may be off by up
        // to 2.
        EXPECT_NEAR(yToruPod(scena(), p.x, p.y), y, 2) << y;
    }
    const NaEkranie poza = naOsi(scena(), 225);
    const NaEkranie przed = naOsi(scena(), -225);
    // The start mirrored about the end, a point as far beyond the end as the bench is long. A
    // point outside the bench gives the y of the nearer end.
    EXPECT_EQ(yToruPod(scena(), 2 * poza.x - przed.x, 2 * poza.y - przed.y), 225);
    EXPECT_EQ(yToruPod(scena(), 2 * przed.x - poza.x, 2 * przed.y - poza.y), -225);
}

TEST_F(NaObrazie, TheCommandsAddRemoveMoveAndTurnTheElementLastTouched)
{
    EXPECT_FALSE(o.dostepna(Polecenie::usunWszystkie));
    EXPECT_FALSE(o.dostepna(Polecenie::obrocNaprzod));
    EXPECT_EQ(o.wykonaj(Polecenie::dodajPolaryzator), "Polaryzator w y = 0 j.: 0°");
    EXPECT_EQ(o.wykonaj(Polecenie::dodajCwiercfalowa),
              "Płytka ćwierćfalowa w y = -100 j.: λ/4 45°");
    EXPECT_EQ(o.wybranyElement(), 1) << "the one added";
    // A plain turn is 5 steps and a fine one is 1, so 45 goes to 50 and then back to 49.
    EXPECT_EQ(o.wykonaj(Polecenie::obrocNaprzod), "Płytka ćwierćfalowa w y = -100 j.: λ/4 50°");
    EXPECT_EQ(o.wykonaj(Polecenie::obrocWsteczDrobno),
              "Płytka ćwierćfalowa w y = -100 j.: λ/4 49°");
    o.wykonaj(Polecenie::wybranyElement, 0);
    // The polariser was added at 0°, so 5 back comes round to 175.
    EXPECT_EQ(o.wykonaj(Polecenie::obrocWstecz), "Polaryzator w y = 0 j.: 175°");
    EXPECT_EQ(o.wykonaj(Polecenie::obrocNaprzodDrobno), "Polaryzator w y = 0 j.: 176°");
    EXPECT_EQ(o.wykonaj(Polecenie::polozenieElementu, 60), "Polaryzator w y = 60 j.: 176°");
    EXPECT_EQ(o.wartosc(Polecenie::polozenieElementu), 60);
    // The bench has two elements here; choosing an index it lacks keeps the earlier choice.
    o.wykonaj(Polecenie::wybranyElement, 7);
    EXPECT_EQ(o.wybranyElement(), 0) << "no such element";
    // Glass from 0 to 50 would not touch the polariser at 60, yet it is placed at 100: a place
    // counts as free only with more than 10 units to spare.
    EXPECT_EQ(o.wykonaj(Polecenie::dodajSzklo), "Szkło w y = 100 j.: n = 1,50");
    EXPECT_EQ(o.wykonaj(Polecenie::obrocNaprzod), "Szkło w y = 100 j.: n = 1,55");
    EXPECT_EQ(o.wykonaj(Polecenie::dodajLustro), "Lustro w y = 200 j.");
    EXPECT_FALSE(o.dostepna(Polecenie::dodajPolaryzator)) << "four stand";
    // A command that is not available returns an empty text and leaves the bench alone, as the
    // comparison that follows confirms.
    EXPECT_EQ(o.wykonaj(Polecenie::dodajPolaryzator), "");
    EXPECT_EQ(o.tor(), tor({polaryzator(60, 176), cienki(RodzajElementu::cwiercfalowa, -100, 49),
                            szklo(100, 150, 155), lustro(200)}));

    // After a removal the same index stays chosen and now means the next element. When the last
    // index goes, the choice drops to the new last one.
    o.wykonaj(Polecenie::wybranyElement, 1);
    EXPECT_EQ(o.wykonaj(Polecenie::usunElement), "Usunięto: Płytka ćwierćfalowa");
    EXPECT_EQ(o.tor(), tor({polaryzator(60, 176), szklo(100, 150, 155), lustro(200)}));
    EXPECT_EQ(o.wybranyElement(), 1) << "the next one";
    o.wykonaj(Polecenie::wybranyElement, 2);
    o.wykonaj(Polecenie::usunElement);
    EXPECT_EQ(o.wybranyElement(), 1) << "the last one left";
    EXPECT_EQ(o.wykonaj(Polecenie::usunWszystkie), "Na drodze fali: nic");
    EXPECT_TRUE(o.tor().pusty());
    EXPECT_FALSE(o.dostepna(Polecenie::usunElement));
}

// The keys that do what a drag does: another element chosen along the axis,
// the one chosen moved along it, each saying what it did.
TEST_F(NaObrazie, TheKeysChooseAnElementAlongTheAxisAndMoveTheOneChosen)
{
    Widok w;
    w.tor = tor({polaryzator(0, 45), szklo(-100, -50), lustro(222)});
    o.ustawWidok(w);
    ASSERT_EQ(o.wybranyElement(), 2) << "the last one of the view";
    struct Krok
    {
        Polecenie polecenie;
        const char *podpis;
        int wybrany;
    };
    // Each step starts from where the one before it left the bench, so their order matters. Along
    // the axis the indices run 1, 0, 2, and going on from the mirror comes round to the glass. The
    // mirror goes from 222 to 223, then 228 is held to 225; the second push changes nothing, but
    // the command is still available and still reports the position.
    const Krok kroki[] = {
        {Polecenie::nastepnyElement, "Wybrany element: Szkło w y = -100 j.: n = 1,50", 1},
        {Polecenie::nastepnyElement, "Wybrany element: Polaryzator w y = 0 j.: 45°", 0},
        {Polecenie::poprzedniElement, "Wybrany element: Szkło w y = -100 j.: n = 1,50", 1},
        {Polecenie::poprzedniElement, "Wybrany element: Lustro w y = 222 j.", 2},
        {Polecenie::przesunNaprzodDrobno, "Lustro w y = 223 j.", 2},
        {Polecenie::przesunNaprzod, "Lustro w y = 225 j.", 2},
        {Polecenie::przesunNaprzod, "Lustro w y = 225 j.", 2},
        {Polecenie::przesunWstecz, "Lustro w y = 220 j.", 2},
        {Polecenie::nastepnyElement, "Wybrany element: Szkło w y = -100 j.: n = 1,50", 1},
        {Polecenie::przesunNaprzod, "Szkło w y = -95 j.: n = 1,50", 1},
        {Polecenie::przesunWsteczDrobno, "Szkło w y = -96 j.: n = 1,50", 1},
        {Polecenie::nastepnyElement, "Wybrany element: Polaryzator w y = 0 j.: 45°", 0},
        {Polecenie::przesunWstecz, "Polaryzator w y = -5 j.: 45°", 0},
        {Polecenie::przesunNaprzodDrobno, "Polaryzator w y = -4 j.: 45°", 0},
    };
    for (const Krok &k : kroki) {
        SCOPED_TRACE(k.podpis);
        EXPECT_TRUE(o.dostepna(k.polecenie));
        EXPECT_EQ(o.wykonaj(k.polecenie), k.podpis);
        EXPECT_EQ(o.wybranyElement(), k.wybrany);
    }
    EXPECT_EQ(o.tor(), tor({polaryzator(-4, 45), szklo(-96, -46), lustro(220)}))
        << "moved, none turned";
    EXPECT_NE(o.opis().find(" Wybrany element: Polaryzator w y = -4 j.: 45°."), std::string::npos)
        << o.opis();

    o.wykonaj(Polecenie::usunWszystkie);
    for (const Polecenie p : {Polecenie::nastepnyElement, Polecenie::poprzedniElement,
                              Polecenie::przesunWstecz, Polecenie::przesunNaprzodDrobno}) {
        EXPECT_FALSE(o.dostepna(p)) << "nothing to choose or move";
    }
    o.wykonaj(Polecenie::dodajPolaryzator);
    EXPECT_EQ(o.opis().find("Wybrany element"), std::string::npos) << "one alone, no choice";
}

TEST_F(NaObrazie, EveryChangeOfTheBenchIsANewFrameOfTheWaveThroughItAndStartingAgainClearsIt)
{
    // Paused, so that a higher count of frames comes from the command itself and not from time
    // passing.
    o.wykonaj(Polecenie::pauza);
    std::uint64_t klatki = o.klatki();
    // The order matters: the polariser has to be there before it can be turned or moved, and
    // clearing comes last. The 30 is the new position, a real change from the 0 where the
    // polariser was added.
    for (const Polecenie p : {Polecenie::dodajPolaryzator, Polecenie::obrocNaprzod,
                              Polecenie::polozenieElementu, Polecenie::usunWszystkie}) {
        o.wykonaj(p, 30);
        EXPECT_GT(o.klatki(), klatki) << static_cast<int>(p);
        EXPECT_EQ(o.fala().tor(), o.tor()) << "the wave goes through it";
        klatki = o.klatki();
    }
    o.wykonaj(Polecenie::obrocNaprzod);
    EXPECT_EQ(o.klatki(), klatki) << "nothing to turn";
    o.wykonaj(Polecenie::dodajSzklo);
    o.odNowa();
    EXPECT_TRUE(o.tor().pusty());
}

TEST_F(NaObrazie, TheDescriptionsNameTheElementsAndSayHowTheAngleIsMeasured)
{
    EXPECT_FALSE(o.opisujeRodzajeFal());
    o.wykonaj(Polecenie::dodajPolaryzator);
    o.wykonaj(Polecenie::obrocNaprzod);
    o.wykonaj(Polecenie::dodajSzklo);
    EXPECT_TRUE(o.opisujeRodzajeFal()) << "the bench's paragraphs with it";
    // The elements are listed in the order they were added, not along the axis: the glass at -100
    // comes after the polariser at 0.
    EXPECT_NE(o.opis().find("Na drodze fali: Polaryzator w y = 0 j.: 5°; Szkło od y = -100 j. "
                            "do y = -50 j.: n = 1,50."),
              std::string::npos)
        << o.opis();
    std::string opis;
    // The fragments are joined before searching, since a sentence may be split across several of
    // them.
    for (const teksty::Fragment &f : teksty::opisRodzajowFal) {
        opis += f.tekst;
    }
    EXPECT_NE(opis.find("od osi Z w stronę osi X, od 0° do 180°"), std::string::npos);
}

TEST(WartosciToru, TheFlowAfterEachElementAndRAndTOnlyWithABench)
{
    Odtwarzanie o;
    o.wykonaj(Polecenie::wartosci, 1);
    // The number of rows without a bench; the bench's own rows come after these, so the checks
    // below count from here.
    const std::size_t bez = o.stan().wiersze.size();
    Nakladki n = o.nakladki();
    // The bench is set on this copy of the overlays only; the playback's own bench stays empty.
    n.tor = tor({polaryzator(100, 90), polaryzator(-100, 0), polaryzator(0, 45)});
    const std::vector<std::string> w = n.wiersze(o.fala());
    // One row for each of the three polarisers and one for R and T. Each passes cos² of the angle
    // to the one before: 0° passes all of the vertical wave, 45° half of it, and 90°, again 45°
    // further on, half of that. Taken in the order they were added, the 90° one would come first
    // and stop the wave.
    ASSERT_EQ(w.size(), bez + 4);
    // Along the axis, whatever order they were put in: 1, 1/2, 1/4.
    EXPECT_EQ(w[bez], "I/I₀ = 1,000 (0°)");
    EXPECT_EQ(w[bez + 1], "I/I₀ = 0,500 (45°)");
    EXPECT_EQ(w[bez + 2], "I/I₀ = 0,250 (90°)");
    EXPECT_EQ(w[bez + 3], "R = 0,000, T = 0,250");

    // Glass up to 225 has only its first face, so R is (0.5 / 2.5)² = 0.04 and the remaining 0.96
    // goes on.
    n.tor = tor({szklo(0, 225)});
    // Only the pattern for decimals is translated, here to one with a point; every other text
    // comes back as it was.
    n.tlumaczenie = [](std::string_view t) {
        return t == "%1,%2" ? std::string("%1.%2") : std::string(t);
    };
    const std::vector<std::string> szkla = n.wiersze(o.fala());
    ASSERT_EQ(szkla.size(), bez + 2);
    EXPECT_EQ(szkla[bez], "I/I₀ = 0.960 (n = 1.50)") << "in the language's digits";
    EXPECT_EQ(szkla[bez + 1], "R = 0.040, T = 0.960") << "((n - 1) / (n + 1))² of one face";
    n.tlumaczenie = {};

    n.tor = tor({lustro(0)});
    const std::vector<std::string> lustra = n.wiersze(o.fala());
    ASSERT_EQ(lustra.size(), bez + 1) << "nothing to measure beyond a mirror";
    EXPECT_EQ(lustra[bez], "R = 1,000, T = 0,000");

    n.wartosci = false;
    // Even the rows that do not depend on the bench are gone, not just the mirror's.
    EXPECT_TRUE(n.wiersze(o.fala()).empty()) << "with the values hidden";
}

} // namespace
} // namespace orvensa
