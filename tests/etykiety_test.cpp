// The baked labels: what the generator draws is what raster/ keeps, and the
// canvas's copy of a label equals the text drawn in place with Qt in the
// labels' face, however much of it the image cuts off, over any background.

#include "druk_qt.h"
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

#include <vector>

namespace orvensa {
namespace {

TEST(Etykiety, TheGeneratorWritesTheKeptData)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QStringList pliki = {QStringLiteral("etykiety_dane.cpp"),
                               QStringLiteral("znaki_dane.cpp")};
    QProcess generator;
    generator.start(QStringLiteral(ORVENSA_ETYKIETY_BIN),
                    {katalog.filePath(pliki[0]), katalog.filePath(pliki[1])});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    for (const QString &plik : pliki) {
        QFile nowe(katalog.filePath(plik));
        QFile zachowane(QStringLiteral(ORVENSA_ZRODLA "/raster/") + plik);
        ASSERT_TRUE(nowe.open(QIODevice::ReadOnly));
        ASSERT_TRUE(zachowane.open(QIODevice::ReadOnly));
        EXPECT_TRUE(nowe.readAll() == zachowane.readAll())
            << "raster/" << plik.toStdString()
            << " differs from what tools/orvensa-etykiety.cpp draws";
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
