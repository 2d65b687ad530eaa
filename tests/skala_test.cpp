// The window at the display scale its environment sets (QT_SCALE_FACTOR): the
// picture on screen is the frame the raster draws at that scale, the pixels an
// export at that scale holds, and at scale 1 exactly the canvas's frame.

#include "klatka.h"
#include "obrazqt.h"
#include "obrazsceny.h"
#include "plotnopowiekszone.h"
#include "suwak.h"
#include "tform1.h"
#include "widzety_okna.h"

#include <gtest/gtest.h>

#include <QApplication>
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

} // namespace
} // namespace orvensa

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication aplikacja(argc, argv);
    return RUN_ALL_TESTS();
}
