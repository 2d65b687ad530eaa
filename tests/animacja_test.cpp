// One period as an animated GIF, read back with giflib: every frame exactly
// the picture of its tick, each 4 hundredths of a second, looping for ever.

#include "animacja.h"
#include "fala.h"
#include "gif.h"
#include "gif_odczyt.h"
#include "klatka.h"
#include "obrazqt.h"
#include "odtwarzanie.h"
#include "plotno.h"
#include "plotnopowiekszone.h"
#include "polaryzacja.h"
#include "scena_ustawiona.h"
#include "tlumaczenia.h"
#include "wartosci.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvensa {
namespace {

using testy::ustawiona;

// Frame k is the picture after k more ticks of the clock, with the values on
// it when they are shown; as many frames as it takes the picture to come back.
testy::OdczytanyGif sprawdzOkres(const QByteArray &gif, Fala f, double skala = 1,
                                 const Nakladki &wartosci = {}, int coIle = 1)
{
    const auto klatek = static_cast<int>(f.taktowPowtorzenia()) / coIle;
    PlotnoPowiekszone plotno(szerokoscObrazu, wartosci.wysokosc(), skala);
    const QImage oczekiwana = widokQt(plotno.obraz());
    int k = 0;
    const testy::OdczytanyGif odczyt = testy::odczytajGif(gif, [&](const QImage &klatka, int) {
        if (k > 0) {
            f.przewin(static_cast<std::uint64_t>(coIle));
        }
        rysujKlatke(f.scena(), plotno, wartosci.dodatki(f));
        EXPECT_EQ(klatka, oczekiwana) << "frame " << k;
        ++k;
    });
    EXPECT_TRUE(odczyt.poprawny);
    EXPECT_EQ(k, klatek);
    EXPECT_TRUE(odczyt.petlaBezKonca);
    for (const int opoznienie : odczyt.opoznienia) {
        EXPECT_EQ(opoznienie, 4 * coIle);
    }
    return odczyt;
}

TEST(AnimacjaGif, EveryFrameIsThePictureOfItsTickAndProgressIsReported)
{
    for (const Fala &s : {ustawiona(330, 45, 200, 100, 0), ustawiona(690, 0, 450, 150, 1234)}) {
        const Scena przed = s.scena();
        int ostatni = 0;
        const QByteArray a = bajtyQt(animacjaGif(s, [&](int z, int w) {
            EXPECT_EQ(z, ostatni + 1);
            EXPECT_EQ(w, 500);
            ostatni = z;
            return true;
        }));
        EXPECT_EQ(ostatni, 500);
        EXPECT_TRUE(s.scena() == przed) << "the export must work on a copy";
        sprawdzOkres(a, s);
    }
}

// The number of pixels in which two frames differ.
int rozne(const Fala &a, const Fala &b)
{
    Plotno pa(szerokoscObrazu, wysokoscObrazu);
    Plotno pb(szerokoscObrazu, wysokoscObrazu);
    rysujKlatke(a.scena(), pa);
    rysujKlatke(b.scena(), pb);
    int n = 0;
    for (int y = 0; y < wysokoscObrazu; ++y) {
        for (int x = 0; x < szerokoscObrazu; ++x) {
            n += pa.obraz().piksel(x, y) != pb.obraz().piksel(x, y) ? 1 : 0;
        }
    }
    return n;
}

// At the constant speed a period lasts as many ticks as lambda asks: the file
// holds it whole (or the fewest periods that are whole ticks), with the values
// on every frame if they are shown, and loops as closely as the fixed period.
// The values shown, in Polish and the model's units.
// What the picture shows: the values or not, in which units and language,
// the scale, the crest, the probe.
Nakladki nakladki(bool wartosci, Jednostki jednostki, Tlumaczenie tlumaczenie = {},
                  bool linijka = false, bool grzbiet = false,
                  std::optional<std::int32_t> sonda = std::nullopt)
{
    Nakladki n;
    n.wartosci = wartosci;
    n.jednostki = jednostki;
    n.tlumaczenie = std::move(tlumaczenie);
    n.linijka = linijka;
    n.grzbiet = grzbiet;
    n.sonda = sonda;
    return n;
}

const Nakladki zWartosciami = nakladki(true, Jednostki::model);

// The values as the window writes them: in Ukrainian, in real units.
Tlumaczenie poUkrainsku()
{
    auto t = std::make_shared<TekstyWiersza>("orvensa");
    EXPECT_TRUE(t->ustaw("uk"));
    return [t](std::string_view s) { return t->rdzenia(s); };
}

TEST(AnimacjaGif, AtTheConstantSpeedItHoldsTheModesWholePeriodAndLoops)
{
    const struct
    {
        std::int32_t lambda;
        Nakladki wartosci;
        int klatek;
    } przypadki[] = {{300, zWartosciami, 375},
                     {400, {}, 500},
                     {333, {}, 1665},
                     {250, nakladki(true, Jednostki::swiatlo, poUkrainsku()), 625},
                     // The probe's graph below the picture, in every frame.
                     {300, nakladki(false, Jednostki::model, {}, true, true, -60), 375}};
    for (const auto &p : przypadki) {
        Fala f = ustawiona(330, 45, p.lambda, 100, 7);
        f.ustawPredkosc(ustawienia::Predkosc::stala);
        ASSERT_EQ(f.taktowPowtorzenia(), static_cast<std::uint64_t>(p.klatek));
        const testy::OdczytanyGif odczyt =
            sprawdzOkres(bajtyQt(animacjaGif(f, {}, 1, p.wartosci)), f, 1, p.wartosci);
        EXPECT_TRUE(odczyt.paletaGlobalna) << p.lambda;

        // Back where it began, but for the few pixels the model's own 2 pi
        // leaves after each period; half a period on, far from it.
        Fala poOkresie = f;
        poOkresie.przewin(f.taktowPowtorzenia());
        Fala wPolowie = f;
        wPolowie.przewin(static_cast<std::uint64_t>(wartosci(f).okres / 0.04 / 2));
        const int pelny = rozne(f, poOkresie);
        const int pol = rozne(f, wPolowie);
        EXPECT_LT(pelny * 5, pol) << p.lambda << ": " << pelny << " against " << pol;
    }
}

// Every kind of wave in an animation: its whole period, each frame its tick's
// picture, the flow of energy and the mirror in every frame.
TEST(AnimacjaGif, EveryKindOfWaveHoldsItsWholePeriodAndLoops)
{
    const struct
    {
        Polaryzacja polaryzacja;
        RodzajFali rodzaj;
        bool energia;
        ustawienia::Predkosc predkosc;
        std::int32_t lambda;
        int klatek;
    } przypadki[] = {
        {Polaryzacja::kolowaPrawa, RodzajFali::stojaca, true, ustawienia::Predkosc::stala, 300,
         375},
        {Polaryzacja::eliptyczna, RodzajFali::biegnaca, true, ustawienia::Predkosc::stalyOkres, 333,
         250},
        {Polaryzacja::skosna, RodzajFali::stojaca, false, ustawienia::Predkosc::stalyOkres, 200,
         250},
    };
    for (const auto &p : przypadki) {
        Fala f = ustawiona(400, 30, p.lambda, 120, 11);
        f.ustawPredkosc(p.predkosc);
        f.ustawPolaryzacje(p.polaryzacja);
        f.ustawRodzaj(p.rodzaj);
        ASSERT_EQ(f.taktowPowtorzenia(), static_cast<std::uint64_t>(p.klatek));
        Nakladki n;
        n.energia = p.energia;
        sprawdzOkres(bajtyQt(animacjaGif(f, {}, 1, n)), f, 1, n);
        Fala poOkresie = f;
        poOkresie.przewin(f.taktowPowtorzenia());
        Fala wPolowie = f;
        wPolowie.przewin(f.taktowPowtorzenia() / 2);
        EXPECT_LT(rozne(f, poOkresie) * 5, rozne(f, wPolowie)) << p.lambda;
    }
}

// Every second frame, where the loop stays exact: each frame the picture of
// its tick, shown for two ticks, and about half the file; the estimate said
// beforehand near what is written.
TEST(AnimacjaGif, EverySecondFrameWhereTheLoopStaysExactAndTheSizeSaidBefore)
{
    const struct
    {
        std::int32_t lambda;
        ustawienia::Predkosc predkosc;
        double skala;
        Nakladki wartosci;
    } przypadki[] = {
        {200, ustawienia::Predkosc::stalyOkres, 1, {}},
        {208, ustawienia::Predkosc::stala, 1, zWartosciami},
        {250, ustawienia::Predkosc::stalyOkres, 2, {}},
    };
    for (const auto &p : przypadki) {
        Fala f = ustawiona(417, 23, p.lambda, 127, 9);
        f.ustawPredkosc(p.predkosc);
        ASSERT_EQ(f.taktowPowtorzenia() % 2, 0u);
        const QByteArray wszystkie = bajtyQt(animacjaGif(f, {}, p.skala, p.wartosci));
        const QByteArray coDruga = bajtyQt(animacjaGif(f, {}, p.skala, p.wartosci, 2));
        sprawdzOkres(coDruga, f, p.skala, p.wartosci, 2);
        EXPECT_LT(coDruga.size() * 10, wszystkie.size() * 6) << p.lambda;
        for (const auto &[coIle, plik] : {std::pair{1, wszystkie}, std::pair{2, coDruga}}) {
            const auto szacunek =
                static_cast<double>(szacowanyRozmiarGif(f, p.skala, p.wartosci, coIle));
            EXPECT_NEAR(szacunek / static_cast<double>(plik.size()), 1.0, 0.25)
                << p.lambda << " every " << coIle << ": " << szacunek << " for " << plik.size();
        }
    }
}

// Every end of every range, at each size the menu offers, and settings whose
// frames hold more colours than one palette: nothing refused, nothing approximated.
struct Rogi
{
    std::int32_t katz, katp, lambda, amp;
    double skala;
};

class AnimacjaGifWRogach : public testing::TestWithParam<Rogi>
{
};

TEST_P(AnimacjaGifWRogach, EveryFrameIsExact)
{
    const Rogi &p = GetParam();
    const Fala f = ustawiona(p.katz, p.katp, p.lambda, p.amp, 0);
    const testy::OdczytanyGif odczyt =
        sprawdzOkres(bajtyQt(animacjaGif(f, {}, p.skala)), f, p.skala);
    // The labels are smoothed in few enough levels for one palette, one image a frame.
    EXPECT_TRUE(odczyt.paletaGlobalna);
    EXPECT_EQ(odczyt.obrazkow, 250);
}

INSTANTIATE_TEST_SUITE_P(TheCornersOfTheRangesAtEverySize, AnimacjaGifWRogach,
                         testing::Values(Rogi{330, 0, 200, 100, 1}, Rogi{690, 90, 450, 150, 1},
                                         Rogi{330, 90, 450, 100, 2}, Rogi{690, 0, 200, 150, 2},
                                         Rogi{330, 0, 200, 100, 3}, Rogi{690, 90, 450, 150, 3},
                                         Rogi{420, 20, 300, 150, 3}, Rogi{600, 80, 350, 140, 1.5},
                                         Rogi{690, 90, 450, 150, 2.5}),
                         [](const testing::TestParamInfo<Rogi> &i) {
                             const Rogi &p = i.param;
                             return "x" + std::to_string(static_cast<int>(p.skala * 100)) + "_" +
                                    std::to_string(p.katz) + "_" + std::to_string(p.katp) + "_" +
                                    std::to_string(p.lambda) + "_" + std::to_string(p.amp);
                         });

// The bytes the program has always written, for files people keep and compare.
TEST(AnimacjaGif, TheBytesOfAnExportAreTheOnesItAlwaysWrote)
{
    const struct
    {
        Fala fala;
        int skala;
        const char *sha256;
    } przypadki[] = {
        {ustawiona(330, 45, 200, 100, 0), 1,
         "302a8a70608dbc28183fd3a801948c1178e622f1613a37cc845c02088e5afd2f"},
        {ustawiona(690, 0, 450, 150, 1234), 2,
         "32cd1c34f3ebd7ea4991529fbedf4fb314a079de45b82a5cad797405a480450d"},
    };
    for (const auto &p : przypadki) {
        const QByteArray gif = bajtyQt(animacjaGif(p.fala, {}, p.skala));
        EXPECT_EQ(QCryptographicHash::hash(gif, QCryptographicHash::Sha256).toHex().toStdString(),
                  p.sha256)
            << "x" << p.skala;
    }
}

// Far more colours than a palette holds, in a frame and in a single row.
TEST(PisarzGif, AFrameOfAnyNumberOfColoursIsWrittenExactlyInParts)
{
    const struct
    {
        int szerokosc, wysokosc;
    } rozmiary[] = {{40, 30}, {700, 2}, {3, 1}};
    for (const auto &r : rozmiary) {
        Obraz obraz(r.szerokosc, r.wysokosc, 0);
        for (int y = 0; y < r.wysokosc; ++y) {
            for (int x = 0; x < r.szerokosc; ++x) {
                obraz.ustaw(x, y, rgb(x * 7, y * 13, (x + y) * 3));
            }
        }
        PisarzGif pisarz(r.szerokosc, r.wysokosc, nullptr);
        pisarz.dodaj(obraz, obraz.prostokat(), 4);
        const testy::OdczytanyGif odczyt = testy::odczytajGif(bajtyQt(pisarz.zamknij()));
        ASSERT_TRUE(odczyt.poprawny) << r.szerokosc;
        ASSERT_EQ(odczyt.klatki.size(), 1u) << r.szerokosc;
        EXPECT_EQ(odczyt.opoznienia[0], 4);
        EXPECT_EQ(odczyt.klatki[0], kopiaQt(obraz)) << r.szerokosc;
        EXPECT_TRUE(odczyt.petlaBezKonca);
    }
}

TEST(AnimacjaGif, StopsWhenToldAndGivesNothing)
{
    for (const int przerwij : {1, 250, 300}) {
        const std::vector<std::uint8_t> przerwana =
            animacjaGif(ustawiona(330, 45, 200, 100, 0), [&](int z, int) { return z < przerwij; });
        EXPECT_TRUE(przerwana.empty()) << przerwij;
    }
}

TEST(NarzedzieKlatki, WritesTheAnimationItsFirstFrameAfterTheTicks)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("fala.gif"));
    QProcess narzedzie;
    narzedzie.start(QStringLiteral(ORVENSA_KLATKA_BIN),
                    {QStringLiteral("--gif"), plik, QStringLiteral("400"), QStringLiteral("30"),
                     QStringLiteral("321"), QStringLiteral("123"), QStringLiteral("77")});
    ASSERT_TRUE(narzedzie.waitForFinished(60000));
    EXPECT_EQ(narzedzie.exitCode(), 0) << narzedzie.readAllStandardError().toStdString();
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    sprawdzOkres(f.readAll(), ustawiona(400, 30, 321, 123, 77));
}

// For a slide: every frame drawn twice as fine, not enlarged.
TEST(NarzedzieKlatki, WritesTheAnimationDrawnFinerForALargerPicture)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("fala.gif"));
    QProcess narzedzie;
    narzedzie.start(QStringLiteral(ORVENSA_KLATKA_BIN),
                    {QStringLiteral("--skala"), QStringLiteral("2"), QStringLiteral("--gif"), plik,
                     QStringLiteral("600"), QStringLiteral("70"), QStringLiteral("250"),
                     QStringLiteral("110"), QStringLiteral("5")});
    ASSERT_TRUE(narzedzie.waitForFinished(120000));
    EXPECT_EQ(narzedzie.exitCode(), 0) << narzedzie.readAllStandardError().toStdString();
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    sprawdzOkres(f.readAll(), ustawiona(600, 70, 250, 110, 5), 2);
}

} // namespace
} // namespace orvensa
