// The baked labels: what the baker draws is what raster/ keeps, and the
// canvas's copy of a label equals the text drawn in place with Qt in the
// labels' face, however much of it the image cuts off, over any background.

#include "etykiety.h"
#include "obrazqt.h"
#include "plotno.h"
#include "wypiekanie.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace orvensa {
namespace {

// The arrays the build makes of raster/wypieczone/ hold what the face draws
// today: every character and label, its size, colours and pixels.
TEST(Etykiety, TheBuiltArraysAreWhatTheFaceDraws)
{
    std::string brak;
    const auto wypiek = wypieczWszystko(brak);
    ASSERT_TRUE(wypiek) << brak;
    const std::span<const Znak> znaki = wypieczoneZnaki();
    ASSERT_EQ(znaki.size(), wypiek->znaki.size());
    for (std::size_t i = 0; i < znaki.size(); ++i) {
        const WypieczonyZnak &nowy = wypiek->znaki[i];
        const Znak &zbudowany = znaki[i];
        SCOPED_TRACE("\"" + nowy.znak + "\" at " + std::to_string(nowy.wysokosc) + " px");
        EXPECT_EQ(zbudowany.znak, nowy.znak);
        EXPECT_EQ(zbudowany.wysokosc, nowy.wysokosc);
        EXPECT_EQ(zbudowany.szerokosc, nowy.szerokosc);
        EXPECT_TRUE(std::ranges::equal(zbudowany.szarosc, nowy.szarosc));
    }
    const std::span<const Etykieta> etykiety = wypieczoneEtykiety();
    ASSERT_EQ(etykiety.size(), wypiek->etykiety.size());
    for (std::size_t i = 0; i < etykiety.size(); ++i) {
        const WypieczonaEtykieta &nowa = wypiek->etykiety[i];
        const Etykieta &zbudowana = etykiety[i];
        SCOPED_TRACE("\"" + nowa.tekst + "\" at " + std::to_string(nowa.wysokosc) + " px");
        EXPECT_EQ(zbudowana.tekst, nowa.tekst);
        EXPECT_EQ(zbudowana.wysokosc, nowa.wysokosc);
        EXPECT_EQ(zbudowana.kolorCzcionki, nowa.kolorCzcionki);
        EXPECT_EQ(zbudowana.kolorTla, nowa.kolorTla);
        EXPECT_EQ(zbudowana.szerokosc, nowa.szerokosc);
        EXPECT_TRUE(std::ranges::equal(zbudowana.piksele, nowa.piksele));
        ASSERT_EQ(zbudowana.rozlane.size(), nowa.rozlane.size());
        for (std::size_t j = 0; j < nowa.rozlane.size(); ++j) {
            EXPECT_EQ(zbudowana.rozlane[j].dx, nowa.rozlane[j].dx) << j;
            EXPECT_EQ(zbudowana.rozlane[j].dy, nowa.rozlane[j].dy) << j;
            EXPECT_TRUE(zbudowana.rozlane[j].kanaly == nowa.rozlane[j].kanaly) << j;
        }
    }
}

// Baking again leaves raster/wypieczone/ as it is: the baker writes its indexes
// byte for byte, and the pixels the build unpacked from its archive.
TEST(Etykiety, TheGeneratorWritesTheKeptData)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    QProcess generator;
    generator.start(QStringLiteral(ORVENSA_ETYKIETY_BIN), {katalog.path()});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    const QString zrodla = QStringLiteral(ORVENSA_ZRODLA "/raster/wypieczone/");
    const QString rozpakowane = QStringLiteral(ORVENSA_WYPIECZONE_ROZPAKOWANE "/");
    const struct
    {
        QString plik;
        QString zachowany;
    } pliki[] = {
        {QStringLiteral("znaki.txt"), zrodla},
        {QStringLiteral("etykiety.txt"), zrodla},
        {QStringLiteral("znaki.bin"), rozpakowane},
        {QStringLiteral("etykiety.bin"), rozpakowane},
        {QStringLiteral("rozlania.bin"), rozpakowane},
    };
    for (const auto &p : pliki) {
        QFile nowy(katalog.filePath(p.plik));
        QFile zachowany(p.zachowany + p.plik);
        ASSERT_TRUE(nowy.open(QIODevice::ReadOnly)) << p.plik.toStdString();
        ASSERT_TRUE(zachowany.open(QIODevice::ReadOnly)) << zachowany.fileName().toStdString();
        EXPECT_TRUE(nowy.readAll() == zachowany.readAll())
            << zachowany.fileName().toStdString()
            << " differs from what tools/orvensa-etykiety.cpp bakes";
    }
}

TEST(Etykiety, TheFaceIsTheNamedOneAtEveryHeight)
{
    ASSERT_TRUE(krojDostepny());
    for (const int wysokosc : {12, 26, 24, 36, 52, 78}) {
        const QFont czcionka = czcionkaEtykiet(wysokosc);
        EXPECT_EQ(QFontInfo(czcionka).family().toStdString(), krojEtykiet) << wysokosc;
        const QFontMetrics miary(czcionka);
        EXPECT_LE(miary.ascent() + miary.descent(), wysokosc);
    }
}

constexpr int szer = 64;
constexpr int wys = 48;

// Something under the box, which the box must cover, and colours of every kind
// beside it for the ink that reaches out.
template <typename Plotno> void tlo(Plotno &c)
{
    c.setPenColor(rgb(128, 128, 128));
    c.setBrushColor(rgb(0, 200, 0));
    c.rectangle(0, 0, szer, wys);
    for (int k = 0; k < wys; ++k) {
        c.setPenColor(rgb(k * 37 % 256, k * 91 % 256, k * 13 % 256));
        c.moveTo(0, k);
        c.lineTo(szer, k + k % 3);
    }
}

TEST(Etykiety, ACopiedLabelEqualsTheTextDrawnInPlace)
{
    const struct
    {
        const char *tekst;
        int wysokosc;
        Kolor czcionka;
    } etykiety[] = {
        {"E", 26, rgb(255, 0, 0)}, {"B", 26, rgb(0, 0, 255)}, {"Z", 12, rgb(0, 0, 0)},
        {"X", 12, rgb(0, 0, 0)},   {"Y", 12, rgb(0, 0, 0)},   {"Wq", 19, rgb(9, 99, 199)},
    };
    // The frame's own labels as kept, and one more baked here by the same code.
    const auto wq = wypiecz("Wq", 19, rgb(9, 99, 199), rgb(255, 255, 255));
    ASSERT_TRUE(wq);
    std::vector<Etykieta> wszystkie(wypieczoneEtykiety().begin(), wypieczoneEtykiety().end());
    wszystkie.push_back(wq->widok());
    for (const auto &e : etykiety) {
        const QFont czcionka = czcionkaEtykiet(e.wysokosc);
        const QFontMetrics miary(czcionka);
        const QString tekst = QString::fromLatin1(e.tekst);
        for (int y = -30; y <= wys + 2; y += 4) {
            for (int x = -30; x <= szer + 2; x += 3) {
                Plotno p(szer, wys, wszystkie);
                tlo(p);
                QImage wPrzod = kopiaQt(p.obraz());
                p.setBrushColor(rgb(255, 255, 255));
                p.setFontHeight(e.wysokosc);
                p.setFontColor(e.czcionka);
                p.textOut(x, y, e.tekst);
                {
                    QPainter malarz(&wPrzod);
                    malarz.fillRect(x, y, miary.horizontalAdvance(tekst), e.wysokosc,
                                    QColor(rgb(255, 255, 255)));
                    malarz.setFont(czcionka);
                    malarz.setPen(QColor(e.czcionka));
                    malarz.drawText(x, y + miary.ascent(), tekst);
                }
                ASSERT_EQ(kopiaQt(p.obraz()), wPrzod) << e.tekst << " at " << x << "," << y;
                ASSERT_EQ(p.pozycja(), (Punkt{x + miary.horizontalAdvance(tekst), y}));
            }
        }
    }
}

// The desktop shows the canvas's own memory; a copy is needed only to keep.
TEST(Etykiety, TheToolkitsViewIsTheBufferItself)
{
    Obraz o(8, 4, rgb(1, 2, 3));
    const QImage widok = widokQt(o);
    EXPECT_EQ(widok.constBits(), reinterpret_cast<const uchar *>(o.dane()));
    EXPECT_EQ(widok.pixel(7, 3), rgb(1, 2, 3));
    o.ustaw(7, 3, rgb(9, 9, 9));
    EXPECT_EQ(widok.pixel(7, 3), rgb(9, 9, 9));
    const QImage kopia = kopiaQt(o);
    o.ustaw(7, 3, rgb(0, 0, 0));
    EXPECT_EQ(kopia.pixel(7, 3), rgb(9, 9, 9));
    EXPECT_EQ(kopia.dotsPerMeterX(), 3780);
}

} // namespace
} // namespace orvensa
