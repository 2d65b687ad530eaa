// One period as an animated GIF, read back with giflib: every frame exactly
// the picture of its tick, each 4 hundredths of a second, looping for ever.

#include "animacja.h"
#include "fala.h"
#include "gif_odczyt.h"
#include "klatka.h"
#include "obrazqt.h"
#include "plotnopowiekszone.h"
#include "scena_ustawiona.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace orvensa {
namespace {

using testy::ustawiona;

// Frame k is the picture after k more ticks of the clock.
void sprawdzOkres(const QByteArray &gif, Fala f, int skala = 1)
{
    const testy::OdczytanyGif odczyt = testy::odczytajGif(gif);
    ASSERT_TRUE(odczyt.poprawny);
    ASSERT_EQ(odczyt.klatki.size(), 250u);
    EXPECT_TRUE(odczyt.petlaBezKonca);
    EXPECT_LE(odczyt.kolorowPalety, 256);
    PlotnoPowiekszone plotno(szerokoscObrazu, wysokoscObrazu, skala);
    for (int k = 0; k < 250; ++k) {
        if (k > 0) {
            f.takt();
        }
        rysujKlatke(f.scena(), plotno);
        ASSERT_EQ(odczyt.klatki[static_cast<std::size_t>(k)], kopiaQt(plotno.obraz()))
            << "frame " << k;
        EXPECT_EQ(odczyt.opoznienia[static_cast<std::size_t>(k)], 4) << "frame " << k;
    }
}

TEST(AnimacjaGif, EveryFrameIsThePictureOfItsTickAndProgressIsReported)
{
    for (const Fala &s : {ustawiona(330, 45, 200, 100, 0), ustawiona(690, 0, 450, 150, 1234)}) {
        const Scena przed = s.scena();
        int ostatni = 0;
        const Animacja a = animacjaGif(s, [&](int z, int w) {
            EXPECT_EQ(z, ostatni + 1);
            EXPECT_EQ(w, 500);
            ostatni = z;
            return true;
        });
        ASSERT_TRUE(a.blad.isEmpty()) << a.blad.toStdString();
        EXPECT_EQ(ostatni, 500);
        EXPECT_TRUE(s.scena() == przed) << "the export must work on a copy";
        sprawdzOkres(a.gif, s);
    }
}

TEST(AnimacjaGif, StopsWhenToldAndGivesNothing)
{
    for (const int przerwij : {1, 250, 300}) {
        const Animacja przerwana =
            animacjaGif(ustawiona(330, 45, 200, 100, 0), [&](int z, int) { return z < przerwij; });
        EXPECT_TRUE(przerwana.gif.isEmpty()) << przerwij;
        EXPECT_TRUE(przerwana.blad.isEmpty()) << przerwij;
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
