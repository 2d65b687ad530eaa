// The frame drawn again at a display scale other than 1: lines keep one width
// along their length, and the picture covers the same area as the canvas's.

#include "fala.h"
#include "klatka.h"
#include "plotnoskalowane.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <set>

namespace orvensa {
namespace {

// Compared directly with QImage::pixel, which gives an RGB32 pixel full alpha, just as qRgb does.
constexpr QRgb bialy = qRgb(255, 255, 255);
constexpr QRgb szary = qRgb(128, 128, 128);
constexpr double skale[] = {1.25, 1.5, 2.0};

// Runs the drawing on a fresh white image, with coordinates given in units of the 560 by 440
// canvas; at 1.25 the image is 700 by 550 pixels.
QImage narysowany(double skala, const std::function<void(PlotnoSkalowane &)> &rysunek)
{
    QImage obraz(static_cast<int>(std::lround(560 * skala)),
                 static_cast<int>(std::lround(440 * skala)), QImage::Format_RGB32);
    // Set before the painter opens the image, since a painter takes the ratio from its device when
    // it begins.
    obraz.setDevicePixelRatio(skala);
    // A new QImage holds undefined pixels, and szerokosci counts whatever is not white.
    obraz.fill(bialy);
    QPainter malarz(&obraz);
    PlotnoSkalowane p(malarz, skala);
    rysunek(p);
    return obraz;
}

// For a line mostly along x, how many of its pixels each column holds (and
// along y, each row), away from its ends.
std::set<int> szerokosci(const QImage &o, QPoint a, QPoint b, double skala)
{
    std::set<int> wynik;
    const bool poziomo = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    // The ends are trimmed because a column there may hold only part of the line. From x = 20 to
    // 540 at 1.25, columns 27 to 672 are counted: 22 * 1.25 = 27.5 and 539 * 1.25 = 673.75, both
    // cut down, the latter exclusive.
    const int od =
        static_cast<int>(((poziomo ? std::min(a.x(), b.x()) : std::min(a.y(), b.y())) + 2) * skala);
    const int doo =
        static_cast<int>(((poziomo ? std::max(a.x(), b.x()) : std::max(a.y(), b.y())) - 1) * skala);
    for (int i = od; i < doo; ++i) {
        int ile = 0;
        for (int j = 0; j < (poziomo ? o.height() : o.width()); ++j) {
            // Any shade but white counts, so a smoothed edge would widen the result. The whole
            // column is scanned, so the image must hold this one line and nothing else.
            ile += (poziomo ? o.pixel(i, j) : o.pixel(j, i)) != bialy;
        }
        wynik.insert(ile);
    }
    return wynik;
}

TEST(PlotnoSkalowane, EveryLineKeepsOneWidthAlongItsLength)
{
    // Level, upright, shallow and steep lines, rising and falling, the last drawn from right to
    // left.
    const std::pair<QPoint, QPoint> linie[] = {
        {{20, 200}, {540, 200}}, {{280, 20}, {280, 420}}, {{20, 20}, {540, 420}},
        {{30, 400}, {530, 310}}, {{100, 30}, {190, 420}}, {{530, 50}, {40, 120}},
    };
    for (const double skala : skale) {
        for (const auto &[a, b] : linie) {
            const QImage o = narysowany(skala, [&](PlotnoSkalowane &p) {
                p.setPenColor(qRgb(255, 0, 0));
                p.moveTo(a.x(), a.y());
                p.lineTo(b.x(), b.y());
            });
            const std::set<int> s = szerokosci(o, a, b, skala);
            // Equality with a one-element set checks both the width and its constancy: a gap would
            // add 0, a thicker spot a second number.
            EXPECT_EQ(s, std::set<int>{PlotnoSkalowane::gruboscLinii(skala)})
                << "scale " << skala << ", line " << a.x() << "," << a.y() << " to " << b.x() << ","
                << b.y();
        }
    }
}

TEST(PlotnoSkalowane, TheFrameCoversTheSameAreaWithItsBorderAtTheEdges)
{
    const Fala f;
    for (const double skala : skale) {
        const QImage o = narysowany(skala, [&](PlotnoSkalowane &p) { rysujKlatke(f.scena(), p); });
        // Whole pixels only: 1 deep at 1.25 and 1.5, 2 deep at 2.
        const int brzeg = static_cast<int>(std::floor(skala));
        for (int x = 0; x < o.width(); ++x) {
            for (int k = 0; k < brzeg; ++k) {
                ASSERT_EQ(o.pixel(x, k), szary) << skala << ": top " << x;
                ASSERT_EQ(o.pixel(x, o.height() - 1 - k), szary) << skala << ": bottom " << x;
            }
        }
        for (int y = 0; y < o.height(); ++y) {
            for (int k = 0; k < brzeg; ++k) {
                ASSERT_EQ(o.pixel(k, y), szary) << skala << ": left " << y;
                ASSERT_EQ(o.pixel(o.width() - 1 - k, y), szary) << skala << ": right " << y;
            }
        }
        // Inside the border it is white where the canvas is, e.g. the corners.
        EXPECT_EQ(o.pixel(static_cast<int>(3 * skala), static_cast<int>(3 * skala)), bialy);
        // The opposite corner, as far in from the right and bottom edges: at 1.25 the offset is 3,
        // so pixel (696, 546).
        EXPECT_EQ(o.pixel(o.width() - 1 - static_cast<int>(3 * skala),
                          o.height() - 1 - static_cast<int>(3 * skala)),
                  bialy);
    }
}

} // namespace
} // namespace orvensa
