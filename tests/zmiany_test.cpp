// What the picture repaints: every pixel that changed, nothing outside the
// bounds it is given, and afterwards the shown copy equals the new frame.

#include "zmiany.h"

#include <gtest/gtest.h>

#include <random>

namespace orvensa {
namespace {

TEST(PrzeniesZmiany, CoversEveryChangedPixelAndLeavesTheCopyEqual)
{
    std::mt19937 los(3);
    std::uniform_int_distribution<int> x(0, 99);
    std::uniform_int_distribution<int> y(0, 59);
    for (int proba = 0; proba < 300; ++proba) {
        QImage pokazany(100, 60, QImage::Format_RGB32);
        pokazany.fill(qRgb(255, 255, 255));
        QImage nowy = pokazany.copy();
        const int x1 = x(los), x2 = x(los), y1 = y(los), y2 = y(los);
        const QRect obszar(QPoint(std::min(x1, x2), std::min(y1, y2)),
                           QPoint(std::max(x1, x2), std::max(y1, y2)));
        // None, one, or many changed pixels, all inside the bounds; some at their edges.
        const int ile = proba % 3 == 0 ? 0 : proba % 3 == 1 ? 1 : 1 + proba % 40;
        for (int i = 0; i < ile; ++i) {
            const QPoint p = i % 4 == 0   ? obszar.topLeft()
                             : i % 4 == 1 ? obszar.bottomRight()
                                          : QPoint(obszar.left() + x(los) % obszar.width(),
                                                   obszar.top() + y(los) % obszar.height());
            nowy.setPixel(p, qRgb(proba % 256, 0, i % 256));
        }
        const QImage przed = pokazany.copy();
        const QRect region = przeniesZmiany(pokazany, nowy, obszar);
        ASSERT_EQ(pokazany, nowy) << proba;
        EXPECT_EQ(region.isEmpty(), przed == nowy) << proba;
        EXPECT_TRUE(obszar.contains(region) || region.isEmpty()) << proba;
        for (int py = 0; py < 60; ++py) {
            for (int px = 0; px < 100; ++px) {
                if (przed.pixel(px, py) != nowy.pixel(px, py)) {
                    ASSERT_TRUE(region.contains(QPoint(px, py)))
                        << proba << ": " << px << "," << py;
                }
            }
        }
    }
}

} // namespace
} // namespace orvensa
