// What both faces do around the scene: running or paused, what is available
// when, the captions of the full-screen picture, the description for screen
// readers, and the sizes a picture is saved in.

#include "odtwarzanie.h"
#include "polecenia.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvensa {
namespace {

// Walks one playback through pause, run and pause again. The three parts share its tick count and
// its kept times, so the expected numbers depend on the order of the calls.
TEST(Odtwarzanie, StepsOnlyWhilePausedAndBackOnlyAsFarAsTimesAreKept)
{
    Odtwarzanie o;
    EXPECT_TRUE(o.biegnie()) << "the program starts with the wave running";
    o.wykonaj(Polecenie::pauza);
    EXPECT_TRUE(o.dostepna(Polecenie::nastepnaKlatka));
    EXPECT_FALSE(o.dostepna(Polecenie::poprzedniaKlatka)) << "no time kept yet";

    o.wykonaj(Polecenie::start);
    EXPECT_TRUE(o.biegnie());
    // Two clock ticks bring the count to 2. They are also what later makes stepping back
    // available, since times are kept while the wave runs too.
    o.takt();
    o.takt();
    for (const Polecenie a : {Polecenie::nastepnaKlatka, Polecenie::poprzedniaKlatka}) {
        EXPECT_FALSE(o.dostepna(a));
        const std::uint64_t przed = o.fala().takty();
        // A refused command reports itself only by an empty caption, so the tick count is compared
        // as well to show that nothing moved.
        EXPECT_EQ(o.wykonaj(a), "");
        EXPECT_EQ(o.fala().takty(), przed) << "refused while running";
    }

    o.wykonaj(Polecenie::pauza);
    EXPECT_TRUE(o.dostepna(Polecenie::poprzedniaKlatka));
    // One step forward takes the count from 2 to 3, and the three steps back then use up the kept
    // times one by one: 2, 1, 0.
    o.wykonaj(Polecenie::nastepnaKlatka);
    EXPECT_EQ(o.fala().takty(), 3u);
    o.wykonaj(Polecenie::poprzedniaKlatka);
    o.wykonaj(Polecenie::poprzedniaKlatka);
    o.wykonaj(Polecenie::poprzedniaKlatka);
    EXPECT_EQ(o.fala().takty(), 0u);
    EXPECT_FALSE(o.dostepna(Polecenie::poprzedniaKlatka));
    // Asking again with nothing kept must be a no-op. The count is unsigned, so a plain decrement
    // at 0 would wrap to a huge number.
    o.wykonaj(Polecenie::poprzedniaKlatka);
    EXPECT_EQ(o.fala().takty(), 0u);

    // Moves off tick 0 first; otherwise the return to the start would pass without doing anything.
    o.wykonaj(Polecenie::nastepnaKlatka);
    EXPECT_EQ(o.wykonaj(Polecenie::odPoczatku), "Od początku");
    EXPECT_EQ(o.fala().takty(), 0u);
    EXPECT_FALSE(o.biegnie()) << "from the start leaves the clock as it was";
}

// A view at the last tick it can hold, moved on by a step or by the clock:
// what the face then writes, it reads back, at the same tick.
TEST(Odtwarzanie, EveryViewAFaceWritesReadsBackEvenPastTheLastTick)
{
    // The last tick is 10000000 and the one after it is 0. Two steps from 10000000 therefore end
    // at 1 (10000000, 0, 1), and three clock ticks from 9999999 also end at 1 (10000000, 0, 1).
    // Rows moved by steps carry "pauza" because a step is refused while the wave runs.
    const struct
    {
        const char *tekst;
        int krokow;
        bool zegarem;
        std::uint64_t takt;
    } przypadki[] = {
        {"katz=417&katp=23&lambda=333&amp=127&takt=10000000&pauza", 2, false, 1},
        {"katz=417&katp=23&lambda=333&amp=127&takt=9999999&pauza", 1, false, 10000000},
        {"katz=417&katp=23&lambda=333&amp=127&takt=9999999", 3, true, 1},
        {"katz=417&katp=23&lambda=300&amp=127&takt=10000000&predkosc=stala", 1, true, 0},
    };
    for (const auto &p : przypadki) {
        Odtwarzanie o;
        // std::get throws if the text does not parse, so a row with a mistyped view fails here and
        // not in the comparisons below.
        o.ustawWidok(std::get<Widok>(czytajWidok(p.tekst)));
        for (int i = 0; i < p.krokow; ++i) {
            if (p.zegarem) {
                o.takt();
            } else {
                o.wykonaj(Polecenie::nastepnaKlatka);
            }
        }
        const std::string zapisany = zapiszWidok(o.widok());
        const auto odczytany = czytajWidok(zapisany);
        // This has to be an ASSERT: the lines below take the Widok out of the variant. The
        // streamed message is evaluated only on failure, which is why it may take the BladWidoku
        // there; on success that std::get would throw.
        ASSERT_TRUE(std::holds_alternative<Widok>(odczytany))
            << p.tekst << " → " << zapisany << ": " << std::get<BladWidoku>(odczytany).powod();
        EXPECT_EQ(std::get<Widok>(odczytany).takt, p.takt) << zapisany;
        // A second playback jumps straight to the written view while the first one got there by
        // moving. Their points are compared for exact equality, so the tick alone must determine
        // the scene, including after the return to 0.
        Odtwarzanie z;
        z.ustawWidok(std::get<Widok>(odczytany));
        EXPECT_EQ(z.fala().scena().punkty, o.fala().scena().punkty) << zapisany;
    }
}

// An animation says what it holds before it is made, and takes every second
// frame only where the loop stays exact.
TEST(Odtwarzanie, AnAnimationSaysItsPeriodsFramesAndSizeAndHalvesOnlyWhereItLoops)
{
    // The loop must hold a whole number of ticks. At constant speed the rows give 1.25 ticks per
    // unit of wavelength: 333 needs 416.25 ticks a period, so 4 periods make 1665. Every second
    // frame is possible only when that total is even: 250 becomes 125 and 500 becomes 250, while
    // 1665, 755 and 1505 stay whole.
    const struct
    {
        const char *widok;
        int klatki;
        std::uint64_t bajtow;
        bool coDruga;
        const char *opis;
    } przypadki[] = {
        {"lambda=200", 2, 1234567, true,
         "okresy fali: 1, klatki: 125, co druga (12,5 na sekundę), około 1 MB"},
        {"lambda=200", 1, 2468000, true,
         "okresy fali: 1, klatki: 250, wszystkie (25 na sekundę), około 2 MB"},
        {"lambda=333&predkosc=stala", 2, 8200000, false,
         "okresy fali: 4, klatki: 1665, wszystkie (25 na sekundę), około 8 MB"},
        {"lambda=400&predkosc=stala", 2, 640000, true,
         "okresy fali: 1, klatki: 250, co druga (12,5 na sekundę), około 640 kB"},
        {"lambda=302&predkosc=stala", 2, 999499, false,
         "okresy fali: 2, klatki: 755, wszystkie (25 na sekundę), około 999 kB"},
        {"lambda=301&predkosc=stala", 1, 36000000, false,
         "okresy fali: 4, klatki: 1505, wszystkie (25 na sekundę), około 36 MB"},
    };
    for (const auto &p : przypadki) {
        Odtwarzanie o;
        o.ustawWidok(std::get<Widok>(czytajWidok(p.widok)));
        o.wykonaj(Polecenie::klatkiZapisu, p.klatki);
        // Availability depends on the view and not on the choice made: the row with wavelength 301
        // asks for every frame, yet halving is still reported as unavailable.
        EXPECT_EQ(o.dostepna(Polecenie::klatkiZapisu), p.coDruga) << p.widok;
        // Where halving is unavailable, a request for 2 still yields a frame for each tick. Where
        // it is available, the result is the requested 1 or 2.
        EXPECT_EQ(o.coIleTaktowKlatka(), p.coDruga ? p.klatki : 1) << p.widok;
        // The byte count is passed in and only rounded for display: 1234567 reads as 1 MB, and
        // 999499, still under a million, as 999 kB.
        EXPECT_EQ(o.opisAnimacji(p.bajtow), p.opis) << p.widok;
    }
}

TEST(Odtwarzanie, TheCaptionsNameWhatJustChanged)
{
    Odtwarzanie o;
    // The commands run while this table is being built, from top to bottom and on the same
    // playback, so the order of rows matters: the first startPauza pauses a running wave and the
    // second restarts it. By the time the loop starts, only the stored captions are left to
    // compare.
    const struct
    {
        std::string zrobione;
        std::string podpis;
    } przypadki[] = {
        {o.wykonaj(Polecenie::startPauza), "Pauza"},
        {o.wykonaj(Polecenie::startPauza), "Start"},
        {o.wykonaj(Polecenie::start), ""},
        {o.wykonaj(Polecenie::pauza), ""},
        {o.wykonaj(Polecenie::dlugoscFali, 300), "Długość fali λ: 300 j."},
        {o.wykonaj(Polecenie::amplituda, 999), "Amplituda: 150 j."},
        {o.wykonaj(Polecenie::perspektywa, -5), "Perspektywa: 0°"},
        {o.wykonaj(Polecenie::obrot, 400), "Obrót wokół osi 'z': 400°"},
        {o.wykonaj(Polecenie::tempo, static_cast<int>(ustawienia::Tempo::wolniej)),
         "Tempo: Wolniej (×½)"},
        {o.wykonaj(Polecenie::tempo, static_cast<int>(ustawienia::Tempo::powoli)),
         "Tempo: Powoli (×¼)"},
        {o.wykonaj(Polecenie::tempo, static_cast<int>(ustawienia::Tempo::normalne)),
         "Tempo: Normalne"},
        {o.wykonaj(Polecenie::polaryzacja, static_cast<int>(Polaryzacja::kolowaPrawa)),
         "Polaryzacja: Kołowa prawoskrętna"},
        {o.wykonaj(Polecenie::polaryzacja, static_cast<int>(polecenia::polaryzacje.size())), ""},
        {o.wykonaj(Polecenie::rodzajFali, static_cast<int>(RodzajFali::stojaca)),
         "Fala: Stojąca (lustro w y = 225 j.)"},
        {o.wykonaj(Polecenie::rodzajFali, -1), ""},
        {o.wykonaj(Polecenie::energia, 1), "Przepływ energii: pokazany"},
    };
    for (const auto &p : przypadki) {
        EXPECT_EQ(p.zrobione, p.podpis);
    }
    // Out-of-range values are stored clamped, as their captions said: amplitude 999 became 150 and
    // perspective -5 became 0. Rotation 400 is kept as given and not folded to 40.
    EXPECT_EQ(o.fala().ustawienia(), (Ustawienia{400, 0, 300, 150}));
    EXPECT_EQ(o.wartosc(Ustawienie::amplituda), 150);
    // A value that is none of a group's leaves the choice as it was.
    EXPECT_EQ(o.fala().polaryzacja(), Polaryzacja::kolowaPrawa);
    EXPECT_EQ(o.wartosc(Polecenie::polaryzacja), static_cast<int>(Polaryzacja::kolowaPrawa));
    EXPECT_EQ(o.fala().rodzaj(), RodzajFali::stojaca);
    EXPECT_EQ(o.wartosc(Polecenie::energia), 1);
}

// The kinds of wave are explained where one is shown, and "Od nowa" forgets them.
TEST(Odtwarzanie, TheDescriptionNamesTheKindOfWaveOnceOneIsShown)
{
    Odtwarzanie o;
    EXPECT_FALSE(o.opisujeRodzajeFal());
    // Kept from before any change, so that the text after the reset can be compared with it word
    // for word.
    const std::string zwykly = o.opis();
    const struct
    {
        Polecenie polecenie;
        int wartosc;
        const char *wOpisie;
    } przypadki[] = {
        {Polecenie::polaryzacja, static_cast<int>(Polaryzacja::eliptyczna),
         "Polaryzacja: Eliptyczna prawoskrętna."},
        {Polecenie::rodzajFali, static_cast<int>(RodzajFali::stojaca), "Fala stojąca"},
        {Polecenie::energia, 1, "przepływ energii"},
    };
    for (const auto &p : przypadki) {
        // A fresh playback for each row shows that this one command is enough to bring up the
        // explanation. The outer playback collects all three changes for the reset below.
        Odtwarzanie jedno;
        // The counter is read before the command because only its growth matters: a changed kind
        // of wave needs a new frame even without a clock tick.
        const std::uint64_t klatki = jedno.klatki();
        jedno.wykonaj(p.polecenie, p.wartosc);
        EXPECT_TRUE(jedno.opisujeRodzajeFal()) << p.wOpisie;
        EXPECT_NE(jedno.opis().find(p.wOpisie), std::string::npos) << jedno.opis();
        EXPECT_GT(jedno.klatki(), klatki) << "a new frame is due: " << p.wOpisie;
        o.wykonaj(p.polecenie, p.wartosc);
    }
    o.odNowa();
    EXPECT_FALSE(o.opisujeRodzajeFal());
    EXPECT_EQ(o.opis(), zwykly);
    // Comparing with a default-constructed view also covers fields that the description does not
    // mention.
    EXPECT_EQ(o.widok(), Widok{});
}

TEST(Odtwarzanie, TheDescriptionSaysTheSettingsAndWhetherItMoves)
{
    Odtwarzanie o;
    o.wykonaj(Polecenie::pauza);
    EXPECT_EQ(o.opis(), "Długość fali 200, amplituda 100, perspektywa 45°, obrót wokół osi z "
                        "330°. Fala zatrzymana.");
    o.wykonaj(Polecenie::start);
    // 690 is 330 plus a full turn. The description must show the number that was set, not the
    // equivalent angle.
    o.wykonaj(Polecenie::obrot, 690);
    o.wykonaj(Polecenie::dlugoscFali, 450);
    EXPECT_EQ(o.opis(), "Długość fali 450, amplituda 100, perspektywa 45°, obrót wokół osi z "
                        "690°. Fala w ruchu.");
    EXPECT_EQ(o.interwal(), 40u);
    // A quarter of the tempo makes the interval four times as long: 40 becomes 160.
    o.wykonaj(Polecenie::tempo, static_cast<int>(ustawienia::Tempo::powoli));
    EXPECT_EQ(o.interwal(), 160u);
    // Pausing first makes the reset prove something: it must restart the clock and bring back the
    // normal tempo as well as the settings.
    o.wykonaj(Polecenie::pauza);
    o.odNowa();
    EXPECT_EQ(o.fala().ustawienia(), ustawienia::domyslne);
    EXPECT_TRUE(o.biegnie());
    EXPECT_EQ(o.interwal(), 40u);
}

// The unscaled picture is 560 × 440. For 1024 × 768 the ratios are about 1.83 and 1.75, so the
// height decides; for 560 × 4000 the width does, giving 1.
TEST(Odtwarzanie, SizesOfASavedPictureAndOfTheFullScreenOne)
{
    // As large as it fits whole: the narrower way decides.
    EXPECT_DOUBLE_EQ(skalaWypelnienia(1024, 768), 768.0 / 440);
    EXPECT_DOUBLE_EQ(skalaWypelnienia(1220, 880), 2.0);
    EXPECT_DOUBLE_EQ(skalaWypelnienia(560, 4000), 1.0);
    EXPECT_EQ(nazwaRozmiaru(1), "×1 (560 × 440)");
    EXPECT_EQ(nazwaRozmiaru(3), "×3 (1680 × 1320)");
    // An unknown size falls back to 1 and is not clamped to the nearest one: 4 gives 1, not 3.
    for (const auto &[dany, wziety] :
         {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 3}, std::pair{4, 1}, std::pair{0, 1}}) {
        EXPECT_EQ(rozmiarZapisu(dany), wziety) << dany;
    }
}

// The snapshot is what a face renders after any command: it must say each
// command's value and availability as the playback's own getters do.
TEST(Odtwarzanie, TheSnapshotHoldsEveryCommandsValueAndAvailability)
{
    Odtwarzanie o;
    o.wykonaj(Polecenie::pauza);
    // This step makes the tick count 1 and keeps a time, which is why stepping back is expected to
    // be available in the table below.
    o.wykonaj(Polecenie::nastepnaKlatka);
    o.wykonaj(Polecenie::dlugoscFali, 333);
    o.wykonaj(Polecenie::tempo, static_cast<int>(ustawienia::Tempo::powoli));
    o.wykonaj(Polecenie::predkosc, static_cast<int>(ustawienia::Predkosc::stala));
    o.wykonaj(Polecenie::wartosci, 1);
    o.wykonaj(Polecenie::rozmiarZapisu, 3);
    // The snapshot is compared with the live getters further down, so no command may run on the
    // playback between here and those comparisons.
    const Stan s = o.stan();
    // Commands that carry no value, such as the steps and start, are expected to report 0.
    const struct
    {
        Polecenie polecenie;
        std::int32_t wartosc;
        bool dostepna;
    } przypadki[] = {
        {Polecenie::dlugoscFali, 333, true},
        {Polecenie::obrot, 330, true},
        {Polecenie::tempo, static_cast<int>(ustawienia::Tempo::powoli), true},
        {Polecenie::predkosc, static_cast<int>(ustawienia::Predkosc::stala), true},
        {Polecenie::wartosci, 1, true},
        {Polecenie::rozmiarZapisu, 3, true},
        {Polecenie::nastepnaKlatka, 0, true},
        {Polecenie::poprzedniaKlatka, 0, true},
        {Polecenie::start, 0, true},
    };
    for (const auto &p : przypadki) {
        EXPECT_EQ(s.wartosc(p.polecenie), p.wartosc) << opis(p.polecenie).nazwa;
        EXPECT_EQ(s.dostepna(p.polecenie), p.dostepna) << opis(p.polecenie).nazwa;
    }
    EXPECT_FALSE(s.biegnie);
    EXPECT_EQ(s.interwal, 160u);
    EXPECT_EQ(s.takty, 1u);
    EXPECT_EQ(s.opis, o.opis());
    EXPECT_EQ(s.wiersze, o.wierszeNaObrazku());
    EXPECT_EQ(s.wiersze.size(), 6u);

    // A value that is none of a group's choices changes nothing.
    EXPECT_EQ(o.wykonaj(Polecenie::tempo, 7), "");
    // The command refuses 4 and leaves 3 in place, unlike the function rozmiarZapisu, which turns
    // 4 into 1.
    EXPECT_EQ(o.wykonaj(Polecenie::rozmiarZapisu, 4), "");
    EXPECT_EQ(o.stan().wartosc(Polecenie::tempo), static_cast<int>(ustawienia::Tempo::powoli));
    EXPECT_EQ(o.stan().wartosc(Polecenie::rozmiarZapisu), 3);
    // A command the face carries out leaves the playback as it was.
    EXPECT_EQ(o.wykonaj(Polecenie::kopiujObraz), "");
    EXPECT_EQ(o.stan().takty, 1u);

    // A time is still kept at this point, so it is the running clock alone that makes stepping
    // back unavailable.
    o.wykonaj(Polecenie::start);
    EXPECT_FALSE(o.stan().dostepna(Polecenie::nastepnaKlatka));
    EXPECT_FALSE(o.stan().dostepna(Polecenie::poprzedniaKlatka));
}

// Every face names its elements, keys and view tokens by the table's rows:
// two rows or two choices under one name would make one of them unreachable.
TEST(TabelaPolecen, NamesKeysAndTokensAreEachOnce)
{
    // Commands and their choices share this one set, so a choice may not bear the name of a
    // command or of another command's choice.
    std::set<std::string_view> nazwy;
    // The face is part of the entry: two commands may use the same keys as long as they are not
    // both on the same face.
    std::set<std::pair<std::string_view, Twarz>> klawisze;
    for (const OpisPolecenia &p : tabelaPolecen) {
        EXPECT_TRUE(nazwy.insert(p.nazwa).second) << p.nazwa;
        EXPECT_EQ(polecenieONazwie(p.nazwa), p.id) << p.nazwa;
        for (const Twarz t : {Twarz::pulpit, Twarz::strona}) {
            if (!p.klawisze.empty() && naTwarzy(p, t)) {
                EXPECT_TRUE(klawisze.insert({p.klawisze, t}).second) << p.klawisze;
            }
        }
        // Holds in both directions: a command of the choice kind has choices, and a command of
        // another kind has none.
        EXPECT_EQ(p.rodzaj == Rodzaj::wybor, !p.wybory.empty()) << p.nazwa;
        // Values and tokens need to be unique only within one command, so these sets start empty
        // for each row.
        std::set<std::int32_t> wartosci;
        std::set<std::string_view> tokeny;
        for (const Wybor &w : p.wybory) {
            EXPECT_TRUE(nazwy.insert(w.nazwa).second) << w.nazwa;
            EXPECT_TRUE(wartosci.insert(w.wartosc).second) << w.nazwa;
            // The empty check comes first so that several choices may go without a token;
            // inserting the empty ones would report the second as a duplicate.
            EXPECT_TRUE(w.token.empty() || tokeny.insert(w.token).second) << w.nazwa;
            // Compares addresses: the lookup must return the table's own entry. This works only
            // because the loops bind by reference; a copied choice would have another address.
            EXPECT_EQ(wyborOWartosci(p.id, w.wartosc), &w);
            if (!w.token.empty()) {
                EXPECT_EQ(wyborOTokenie(p.id, w.token), &w);
            }
        }
    }
    EXPECT_EQ(polecenieONazwie("Nieznane1"), std::nullopt);
    EXPECT_EQ(wyborOTokenie(Polecenie::tempo, "3"), nullptr);
}

// "Skróty klawiszowe" lists every command's keys, read as a person reads them.
TEST(TabelaPolecen, TheShortcutsListHasEveryCommandsKeys)
{
    const std::vector<LiniaSkrotu> linie = skroty();
    // Both texts must match in the same line, so keys listed beside the wrong action do not count.
    const auto jest = [&](std::string_view klawisze, std::string_view dzialanie) {
        for (const LiniaSkrotu &l : linie) {
            if (l.klawisze == klawisze && l.dzialanie == dzialanie) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(jest("Spacja", "start albo pauza"));
    EXPECT_TRUE(jest("Menu, Shift+F10", "menu obrazu"));
    EXPECT_TRUE(jest("Ctrl+Shift+C", "kopiuj odnośnik do tego widoku"));
    EXPECT_TRUE(
        jest("Przyciski pod obrazem", "start/pauza, klatka wstecz i naprzód, pełny ekran, menu"));
    // The total catches what the samples above cannot: one line is expected for each command with
    // keys, plus one for each entry of gesty, so a dropped or doubled line changes the sum.
    std::size_t zKlawiszami = 0;
    for (const OpisPolecenia &p : tabelaPolecen) {
        zKlawiszami += p.klawisze.empty() ? 0 : 1;
    }
    EXPECT_EQ(linie.size(), zKlawiszami + gesty.size());
}

} // namespace
} // namespace orvensa
