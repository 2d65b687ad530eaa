// The drawing surface: exact lines, fills, rectangles and opaque text.

#include "plotno.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <array>
#include <random>
#include <set>
#include <utility>

namespace orvensa {
namespace {

constexpr QRgb bialy = qRgb(255, 255, 255);
constexpr QRgb czerwony = qRgb(255, 0, 0);
constexpr QRgb niebieski = qRgb(0, 0, 255);

using Piksele = std::set<std::pair<int, int>>;

Piksele koloru(const QImage &obraz, QRgb kolor)
{
    Piksele wynik;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            if (obraz.pixel(x, y) == kolor) {
                wynik.insert({x, y});
            }
        }
    }
    return wynik;
}

Piksele linia(QPoint a, QPoint b)
{
    Plotno p(40, 40);
    p.setPenColor(czerwony);
    p.moveTo(a.x(), a.y());
    p.lineTo(b.x(), b.y());
    EXPECT_EQ(p.pozycja(), b);
    return koloru(p.obraz(), czerwony);
}

TEST(LineTo, LeavesOutTheEndPixelAndKeepsTheStart)
{
    const struct
    {
        QPoint a, b;
        std::size_t dlugosc;
    } przypadki[] = {
        {{5, 5}, {15, 5}, 10},  {{15, 5}, {5, 5}, 10},  {{5, 5}, {5, 20}, 15},
        {{5, 5}, {15, 15}, 10}, {{3, 30}, {33, 2}, 30}, {{7, 7}, {7, 7}, 0},
    };
    for (const auto &p : przypadki) {
        const Piksele px = linia(p.a, p.b);
        EXPECT_EQ(px.size(), p.dlugosc);
        EXPECT_FALSE(px.count({p.b.x(), p.b.y()}));
        if (p.dlugosc > 0) {
            EXPECT_TRUE(px.count({p.a.x(), p.a.y()}));
        }
    }
}

TEST(LineTo, ASegmentCoversTheSamePixelsFromEitherEnd)
{
    std::mt19937 los(7);
    std::uniform_int_distribution<int> wsp(0, 39);
    for (int i = 0; i < 500; ++i) {
        const QPoint a(wsp(los), wsp(los));
        const QPoint b(wsp(los), wsp(los));
        Piksele tam = linia(a, b);
        Piksele zpowrotem = linia(b, a);
        tam.insert({b.x(), b.y()});
        zpowrotem.insert({a.x(), a.y()});
        ASSERT_EQ(tam, zpowrotem) << a.x() << "," << a.y() << " " << b.x() << "," << b.y();
    }
}

TEST(LineTo, ClipsToTheImage)
{
    // Into the image from far outside and right through it.
    EXPECT_EQ(linia({10, -50}, {10, 10}).size(), 10u);
    EXPECT_EQ(linia({-1000, 20}, {1000, 20}).size(), 40u);
    EXPECT_TRUE(linia({-5, -5}, {-50, 80}).empty());
    const Piksele przekatna = linia({-10, -10}, {50, 50});
    EXPECT_EQ(przekatna.size(), 40u);
    EXPECT_TRUE(przekatna.count({0, 0}));
    EXPECT_TRUE(przekatna.count({39, 39}));
}

TEST(Polygon, FillsWithTheBrushAndOutlinesWithThePen)
{
    Plotno p(40, 40);
    p.setPenColor(czerwony);
    p.setBrushColor(niebieski);
    p.moveTo(1, 1);
    const std::array<QPoint, 4> trojkat{QPoint(5, 5), QPoint(30, 5), QPoint(5, 30), QPoint(5, 5)};
    p.polygon(trojkat);
    const QImage &o = p.obraz();
    EXPECT_EQ(p.pozycja(), QPoint(1, 1));
    for (const QPoint w : {QPoint(5, 5), QPoint(30, 5), QPoint(5, 30), QPoint(17, 5), QPoint(5, 17),
                           QPoint(17, 18)}) {
        EXPECT_EQ(o.pixel(w), czerwony) << w.x() << "," << w.y();
    }
    EXPECT_EQ(o.pixel(10, 10), niebieski);
    EXPECT_EQ(o.pixel(15, 12), niebieski);
    EXPECT_EQ(o.pixel(20, 20), bialy);
    EXPECT_EQ(o.pixel(4, 4), bialy);
    // Nothing blue outside the outline.
    for (const auto &[x, y] : koloru(o, niebieski)) {
        EXPECT_TRUE(x > 5 && y > 5 && x + y < 35) << x << "," << y;
    }
}

TEST(Polygon, AFigureWithNoAreaShowsAsItsOutline)
{
    Plotno p(40, 40);
    p.setPenColor(czerwony);
    p.setBrushColor(niebieski);
    // A tip in the middle of its two collinear base corners.
    const std::array<QPoint, 4> plaski{QPoint(20, 20), QPoint(14, 17), QPoint(26, 23),
                                       QPoint(20, 20)};
    p.polygon(plaski);
    const Piksele czerwone = koloru(p.obraz(), czerwony);
    EXPECT_TRUE(koloru(p.obraz(), niebieski).empty());
    EXPECT_TRUE(czerwone.count({14, 17}));
    EXPECT_TRUE(czerwone.count({26, 23}));
    EXPECT_TRUE(czerwone.count({20, 20}));
    Piksele odcinek = linia({14, 17}, {26, 23});
    odcinek.insert({26, 23});
    EXPECT_EQ(czerwone, odcinek);
}

TEST(Polygon, ClipsAFigureLargerThanTheImage)
{
    Plotno p(40, 40);
    p.setPenColor(czerwony);
    p.setBrushColor(niebieski);
    const std::array<QPoint, 3> wielki{QPoint(-100, -100), QPoint(300, -100), QPoint(-100, 300)};
    p.polygon(wielki);
    EXPECT_EQ(koloru(p.obraz(), niebieski).size(), 40u * 40u);
}

TEST(Rectangle, FillsUpToButNotIncludingTheFarCorner)
{
    Plotno p(20, 20);
    p.setPenColor(czerwony);
    p.setBrushColor(niebieski);
    p.rectangle(2, 3, 10, 8);
    const QImage &o = p.obraz();
    EXPECT_EQ(koloru(o, czerwony).size(), 2u * 8 + 2u * 3);
    EXPECT_EQ(koloru(o, niebieski).size(), 6u * 3);
    EXPECT_EQ(o.pixel(2, 3), czerwony);
    EXPECT_EQ(o.pixel(9, 7), czerwony);
    EXPECT_EQ(o.pixel(10, 7), bialy);
    EXPECT_EQ(o.pixel(9, 8), bialy);
    EXPECT_EQ(o.pixel(3, 4), niebieski);
}

TEST(TextOut, AnOpaqueBoxOfTheCellsAndThePositionAtItsRightEnd)
{
    Plotno p(120, 60);
    p.setPenColor(czerwony);
    p.setBrushColor(czerwony);
    p.rectangle(0, 0, 120, 60);
    p.setBrushColor(bialy);
    p.setFontColor(niebieski);
    p.setFontHeight(26);
    p.textOut(10, 5, QStringLiteral("E"));
    const int prawy = p.pozycja().x();
    EXPECT_EQ(p.pozycja().y(), 5);
    EXPECT_GT(prawy, 10 + 8);
    const QImage &o = p.obraz();
    int niebieskie = 0;
    for (int y = 5; y < 5 + 26; ++y) {
        for (int x = 10; x < prawy; ++x) {
            EXPECT_NE(o.pixel(x, y), czerwony) << x << "," << y;
            niebieskie += o.pixel(x, y) == niebieski;
        }
        EXPECT_EQ(o.pixel(9, y), czerwony);
        EXPECT_EQ(o.pixel(prawy, y), czerwony);
    }
    EXPECT_GT(niebieskie, 20);
    EXPECT_EQ(o.pixel(15, 4), czerwony);
    EXPECT_EQ(o.pixel(15, 31), czerwony);

    // A longer text moves the position further; a smaller font gives a smaller cell.
    p.setFontHeight(12);
    p.textOut(10, 40, QStringLiteral("XYZ"));
    EXPECT_GT(p.pozycja().x(), 10 + 3 * 5);
    EXPECT_NE(p.obraz().pixel(11, 51), czerwony);
    EXPECT_EQ(p.obraz().pixel(11, 52), czerwony);
}

TEST(TextOut, ClippedAtTheEdges)
{
    Plotno p(30, 30);
    p.setFontHeight(26);
    p.setFontColor(czerwony);
    p.textOut(-5, -2, QStringLiteral("E"));
    p.textOut(25, 20, QStringLiteral("E"));
    EXPECT_FALSE(koloru(p.obraz(), czerwony).empty());
}

} // namespace
} // namespace orvensa
