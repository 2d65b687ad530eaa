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
    o.wykonaj(Akcja::pauza);
    EXPECT_TRUE(o.dostepna(Akcja::nastepnaKlatka));
    EXPECT_FALSE(o.dostepna(Akcja::poprzedniaKlatka)) << "no time kept yet";

    o.wykonaj(Akcja::start);
    EXPECT_TRUE(o.biegnie());
    o.takt();
    o.takt();
    for (const Akcja a : {Akcja::nastepnaKlatka, Akcja::poprzedniaKlatka}) {
        EXPECT_FALSE(o.dostepna(a));
        const std::uint64_t przed = o.fala().takty();
        EXPECT_EQ(o.wykonaj(a), "");
        EXPECT_EQ(o.fala().takty(), przed) << "refused while running";
    }

    o.wykonaj(Akcja::pauza);
    EXPECT_TRUE(o.dostepna(Akcja::poprzedniaKlatka));
    o.wykonaj(Akcja::nastepnaKlatka);
    EXPECT_EQ(o.fala().takty(), 3u);
    o.wykonaj(Akcja::poprzedniaKlatka);
    o.wykonaj(Akcja::poprzedniaKlatka);
    o.wykonaj(Akcja::poprzedniaKlatka);
    EXPECT_EQ(o.fala().takty(), 0u);
    EXPECT_FALSE(o.dostepna(Akcja::poprzedniaKlatka));
    o.wykonaj(Akcja::poprzedniaKlatka);
    EXPECT_EQ(o.fala().takty(), 0u);

    o.wykonaj(Akcja::nastepnaKlatka);
    EXPECT_EQ(o.wykonaj(Akcja::odPoczatku), "Od początku");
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
        {o.wykonaj(Akcja::startPauza), "Pauza"},
        {o.wykonaj(Akcja::startPauza), "Start"},
        {o.wykonaj(Akcja::start), ""},
        {o.wykonaj(Akcja::pauza), ""},
        {o.ustaw(Ustawienie::dlugoscFali, 300), "Długość fali λ: 300 j."},
        {o.ustaw(Ustawienie::amplituda, 999), "Amplituda: 150 j."},
        {o.ustaw(Ustawienie::perspektywa, -5), "Perspektywa: 0°"},
        {o.ustaw(Ustawienie::obrot, 400), "Obrót wokół osi 'z': 400°"},
        {o.ustawTempo(ustawienia::Tempo::wolniej), "Tempo: Wolniej (×½)"},
        {o.ustawTempo(ustawienia::Tempo::powoli), "Tempo: Powoli (×¼)"},
        {o.ustawTempo(ustawienia::Tempo::normalne), "Tempo: Normalne"},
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
    o.wykonaj(Akcja::pauza);
    EXPECT_EQ(o.opis(), "Długość fali 200, amplituda 100, perspektywa 45°, obrót wokół osi z "
                        "330°. Fala zatrzymana.");
    o.wykonaj(Akcja::start);
    o.ustaw(Ustawienie::obrot, 690);
    o.ustaw(Ustawienie::dlugoscFali, 450);
    EXPECT_EQ(o.opis(), "Długość fali 450, amplituda 100, perspektywa 45°, obrót wokół osi z "
                        "690°. Fala w ruchu.");
    EXPECT_EQ(o.interwal(), 40u);
    o.ustawTempo(ustawienia::Tempo::powoli);
    EXPECT_EQ(o.interwal(), 160u);
    o.wykonaj(Akcja::pauza);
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
