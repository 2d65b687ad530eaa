// What both faces do around the scene: running or paused, what is available
// when, the captions of the full-screen picture, the description for screen
// readers, and the sizes a picture is saved in.

#include "odtwarzanie.h"

#include <gtest/gtest.h>

#include <string>

namespace orvensa {
namespace {

TEST(Odtwarzanie, StepsOnlyWhilePausedAndBackOnlyAsFarAsTimesAreKept)
{
    Odtwarzanie o;
    EXPECT_TRUE(o.biegnie()) << "the program starts with the wave running";
    o.wykonaj(Polecenie::pauza);
    EXPECT_TRUE(o.dostepna(Polecenie::nastepnaKlatka));
    EXPECT_FALSE(o.dostepna(Polecenie::poprzedniaKlatka)) << "no time kept yet";

    o.wykonaj(Polecenie::start);
    EXPECT_TRUE(o.biegnie());
    o.takt();
    o.takt();
    for (const Polecenie a : {Polecenie::nastepnaKlatka, Polecenie::poprzedniaKlatka}) {
        EXPECT_FALSE(o.dostepna(a));
        const std::uint64_t przed = o.fala().takty();
        EXPECT_EQ(o.wykonaj(a), "");
        EXPECT_EQ(o.fala().takty(), przed) << "refused while running";
    }

    o.wykonaj(Polecenie::pauza);
    EXPECT_TRUE(o.dostepna(Polecenie::poprzedniaKlatka));
    o.wykonaj(Polecenie::nastepnaKlatka);
    EXPECT_EQ(o.fala().takty(), 3u);
    o.wykonaj(Polecenie::poprzedniaKlatka);
    o.wykonaj(Polecenie::poprzedniaKlatka);
    o.wykonaj(Polecenie::poprzedniaKlatka);
    EXPECT_EQ(o.fala().takty(), 0u);
    EXPECT_FALSE(o.dostepna(Polecenie::poprzedniaKlatka));
    o.wykonaj(Polecenie::poprzedniaKlatka);
    EXPECT_EQ(o.fala().takty(), 0u);

    o.wykonaj(Polecenie::nastepnaKlatka);
    EXPECT_EQ(o.wykonaj(Polecenie::odPoczatku), "Od początku");
    EXPECT_EQ(o.fala().takty(), 0u);
    EXPECT_FALSE(o.biegnie()) << "from the start leaves the clock as it was";
}

TEST(Odtwarzanie, TheCaptionsNameWhatJustChanged)
{
    Odtwarzanie o;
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
    };
    for (const auto &p : przypadki) {
        EXPECT_EQ(p.zrobione, p.podpis);
    }
    EXPECT_EQ(o.fala().ustawienia(), (Ustawienia{400, 0, 300, 150}));
    EXPECT_EQ(o.wartosc(Ustawienie::amplituda), 150);
}

TEST(Odtwarzanie, TheDescriptionSaysTheSettingsAndWhetherItMoves)
{
    Odtwarzanie o;
    o.wykonaj(Polecenie::pauza);
    EXPECT_EQ(o.opis(), "Długość fali 200, amplituda 100, perspektywa 45°, obrót wokół osi z "
                        "330°. Fala zatrzymana.");
    o.wykonaj(Polecenie::start);
    o.wykonaj(Polecenie::obrot, 690);
    o.wykonaj(Polecenie::dlugoscFali, 450);
    EXPECT_EQ(o.opis(), "Długość fali 450, amplituda 100, perspektywa 45°, obrót wokół osi z "
                        "690°. Fala w ruchu.");
    EXPECT_EQ(o.interwal(), 40u);
    o.wykonaj(Polecenie::tempo, static_cast<int>(ustawienia::Tempo::powoli));
    EXPECT_EQ(o.interwal(), 160u);
    o.wykonaj(Polecenie::pauza);
    o.odNowa();
    EXPECT_EQ(o.fala().ustawienia(), ustawienia::domyslne);
    EXPECT_TRUE(o.biegnie());
    EXPECT_EQ(o.interwal(), 40u);
}

TEST(Odtwarzanie, SizesOfASavedPictureAndOfTheFullScreenOne)
{
    // As large as it fits whole: the narrower way decides.
    EXPECT_DOUBLE_EQ(skalaWypelnienia(1024, 768), 768.0 / 440);
    EXPECT_DOUBLE_EQ(skalaWypelnienia(1220, 880), 2.0);
    EXPECT_DOUBLE_EQ(skalaWypelnienia(560, 4000), 1.0);
    EXPECT_EQ(nazwaRozmiaru(1), "×1 (560 × 440)");
    EXPECT_EQ(nazwaRozmiaru(3), "×3 (1680 × 1320)");
    for (const auto &[dany, wziety] :
         {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 3}, std::pair{4, 1}, std::pair{0, 1}}) {
        EXPECT_EQ(rozmiarZapisu(dany), wziety) << dany;
    }
}

} // namespace
} // namespace orvensa
