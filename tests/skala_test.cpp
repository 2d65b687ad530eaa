// The window at the display scale its environment sets (QT_SCALE_FACTOR): the
// picture on screen is the frame the raster draws at that scale, the pixels an
// export at that scale holds, and at scale 1 exactly the canvas's frame.

#include "klatka.h"
#include "obrazqt.h"
#include "obrazsceny.h"
#include "plotnopowiekszone.h"
#include "srodowisko.h"
#include "suwak.h"
#include "tform1.h"
#include "uruchom_testy.h"
#include "widzety_okna.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cmath>

namespace orvensa {
namespace {

TEST(Skala, ThePictureIsTheFrameDrawnAtTheScreensResolution)
{
    TForm1 okno;
    w(okno).Timer1->stop();
    w(okno).suwakz->setValue(400);
    const qreal skala = w(okno).rys1->devicePixelRatioF();
    const QImage na_ekranie = w(okno).rys1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(na_ekranie.size(), QSize(static_cast<int>(std::lround(560 * skala)),
                                       static_cast<int>(std::lround(440 * skala))))
        << "scale " << skala;
    if (skala == 1.0) {
        EXPECT_EQ(na_ekranie, okno.obraz());
        return;
    }
    PlotnoPowiekszone p(szerokoscObrazu, wysokoscObrazu, skala);
    rysujKlatke(okno.scena(), p);
    const QImage oczekiwany = kopiaQt(p.obraz());
    QImage porownywany = na_ekranie;
    porownywany.setDevicePixelRatio(1.0);
    EXPECT_EQ(porownywany, oczekiwany) << "scale " << skala;
    // Not the canvas's frame stretched: its pixels would be whole squares.
    EXPECT_NE(porownywany,
              okno.obraz().scaled(na_ekranie.size()).convertToFormat(QImage::Format_RGB32));
}

// However a language or a missing font widens a caption, it stays in the
// sliders' column, its whole text shown: it never covers the picture.
TEST(Skala, EveryCaptionStaysInTheSlidersColumnInEveryLanguage)
{
    TForm1 okno;
    w(okno).Timer1->stop();
    for (const Jezyk jezyk : {Jezyk::polski, Jezyk::angielski, Jezyk::ukrainski}) {
        ustawJezyk(jezyk);
        for (const char *nazwa :
             {"StaticText1", "StaticText5", "StaticText3", "StaticText2", "StaticText4"}) {
            const auto *podpis = okno.findChild<QLabel *>(QLatin1String(nazwa));
            ASSERT_NE(podpis, nullptr) << nazwa;
            const QRect r = podpis->geometry();
            EXPECT_GE(r.left(), szerokoscObrazu + 1) << nazwa << " " << kodJezyka(jezyk);
            EXPECT_LE(r.right(), okno.centralWidget()->width() - 1)
                << nazwa << " " << kodJezyka(jezyk);
            EXPECT_LE(podpis->sizeHint().width(), r.width())
                << nazwa << " " << kodJezyka(jezyk) << ": " << podpis->text().toStdString();
        }
    }
    ustawJezyk(Jezyk::polski);
}

} // namespace
} // namespace orvensa

int main(int argc, char **argv)
{
    // The faces the window is laid out in, as the program names them.
    return orvensa::testy::uruchomTesty(argc, argv,
                                        [](QApplication &) { orvensa::ustawZastepczeCzcionki(); });
}
