// The drawing surface: exact lines, fills, rectangles and copied labels.

#include "etykiety.h"
#include "plotno.h"
#include "znaki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace orvensa {
namespace {

// Draws on a Plotno and checks the pixels, position and bounds that result. Drawing is judged by
// colour: a test paints in red or blue on a white canvas, and koloru turns the image into a set of
// coordinates to count, search or compare. The label tests use either the tiny MalaEtykieta or the
// baked tables, and a label appears only when text, height, font colour and brush all match it.
// The closing test instead plays the same recorded calls on a long-used canvas and a new one and
// compares the images.
constexpr Kolor bialy = rgb(255, 255, 255);
constexpr Kolor czerwony = rgb(255, 0, 0);
constexpr Kolor niebieski = rgb(0, 0, 255);

using Piksele = std::set<std::pair<int, int>>;

// Matches the colour exactly, so a pixel blended to another shade is not counted.
Piksele koloru(const Obraz &obraz, Kolor kolor)
{
    Piksele wynik;
    for (int y = 0; y < obraz.wysokosc(); ++y) {
        for (int x = 0; x < obraz.szerokosc(); ++x) {
            if (obraz.piksel(x, y) == kolor) {
                wynik.insert({x, y});
            }
        }
    }
    return wynik;
}

// Uses a canvas of its own each time, so segments never mix. The result lacks b, as lineTo leaves
// it out, and whatever falls outside columns and rows 0 to 39.
Piksele linia(Punkt a, Punkt b)
{
    Plotno p(40, 40);
    p.setPenColor(czerwony);
    p.moveTo(a.x, a.y);
    p.lineTo(b.x, b.y);
    EXPECT_EQ(p.pozycja(), b);
    return koloru(p.obraz(), czerwony);
}

TEST(LineTo, LeavesOutTheEndPixelAndKeepsTheStart)
{
    const struct
    {
        Punkt a, b;
        // Pixels painted: the larger of the horizontal and vertical distance. From (3, 30) to (33,
        // 2) these are 30 and 28, so 30.
        std::size_t dlugosc;
    } przypadki[] = {
        {{5, 5}, {15, 5}, 10},  {{15, 5}, {5, 5}, 10},  {{5, 5}, {5, 20}, 15},
        {{5, 5}, {15, 15}, 10}, {{3, 30}, {33, 2}, 30}, {{7, 7}, {7, 7}, 0},
    };
    for (const auto &p : przypadki) {
        const Piksele px = linia(p.a, p.b);
        EXPECT_EQ(px.size(), p.dlugosc);
        EXPECT_FALSE(px.count({p.b.x, p.b.y}));
        if (p.dlugosc > 0) {
            EXPECT_TRUE(px.count({p.a.x, p.a.y}));
        }
    }
}

TEST(LineTo, ASegmentCoversTheSamePixelsFromEitherEnd)
{
    // The fixed seed makes a failure come back on the next run, but the standard leaves the
    // distribution's algorithm open, so another standard library may give other points.
    std::mt19937 los(7);
    std::uniform_int_distribution<int> wsp(0, 39);
    for (int i = 0; i < 500; ++i) {
        const Punkt a{wsp(los), wsp(los)};
        const Punkt b{wsp(los), wsp(los)};
        Piksele tam = linia(a, b);
        Piksele zpowrotem = linia(b, a);
        // Each direction lacks its own last pixel, b one way and a the other. With both put back,
        // the sets differ only if rounding depends on the direction.
        tam.insert({b.x, b.y});
        zpowrotem.insert({a.x, a.y});
        ASSERT_EQ(tam, zpowrotem) << a.x << "," << a.y << " " << b.x << "," << b.y;
    }
}

TEST(LineTo, ClipsToTheImage)
{
    // Into the image from far outside and right through it.
    EXPECT_EQ(linia({10, -50}, {10, 10}).size(), 10u);
    EXPECT_EQ(linia({-1000, 20}, {1000, 20}).size(), 40u);
    EXPECT_TRUE(linia({-5, -5}, {-50, 80}).empty());
    // The unpainted end (50, 50) lies outside the image, so all 40 pixels of its diagonal remain.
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
    // The last corner repeats the first. The slanted edge is x + y = 35: (17, 18) lies on it, (15,
    // 12) inside at 27 and (20, 20) outside at 40.
    const std::array<Punkt, 4> trojkat{Punkt{5, 5}, Punkt{30, 5}, Punkt{5, 30}, Punkt{5, 5}};
    p.polygon(trojkat);
    const Obraz &o = p.obraz();
    EXPECT_EQ(p.pozycja(), (Punkt{1, 1}));
    for (const Punkt w :
         {Punkt{5, 5}, Punkt{30, 5}, Punkt{5, 30}, Punkt{17, 5}, Punkt{5, 17}, Punkt{17, 18}}) {
        EXPECT_EQ(o.piksel(w.x, w.y), czerwony) << w.x << "," << w.y;
    }
    EXPECT_EQ(o.piksel(10, 10), niebieski);
    EXPECT_EQ(o.piksel(15, 12), niebieski);
    EXPECT_EQ(o.piksel(20, 20), bialy);
    EXPECT_EQ(o.piksel(4, 4), bialy);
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
    const std::array<Punkt, 4> plaski{Punkt{20, 20}, Punkt{14, 17}, Punkt{26, 23}, Punkt{20, 20}};
    p.polygon(plaski);
    const Piksele czerwone = koloru(p.obraz(), czerwony);
    EXPECT_TRUE(koloru(p.obraz(), niebieski).empty());
    EXPECT_TRUE(czerwone.count({14, 17}));
    EXPECT_TRUE(czerwone.count({26, 23}));
    EXPECT_TRUE(czerwone.count({20, 20}));
    // The corner (20, 20) lies exactly half way along this segment, so the edges meeting there add
    // no pixels of their own. linia leaves out (26, 23), but the figure paints it, as another edge
    // starts there.
    Piksele odcinek = linia({14, 17}, {26, 23});
    odcinek.insert({26, 23});
    EXPECT_EQ(czerwone, odcinek);
}

TEST(Polygon, ClipsAFigureLargerThanTheImage)
{
    Plotno p(40, 40);
    p.setPenColor(czerwony);
    p.setBrushColor(niebieski);
    // The first corner is not repeated, so polygon has to close the figure itself. The slanted
    // edge is x + y = 200 and the image reaches only 39 + 39 = 78, so every pixel is inside and no
    // outline shows.
    const std::array<Punkt, 3> wielki{Punkt{-100, -100}, Punkt{300, -100}, Punkt{-100, 300}};
    p.polygon(wielki);
    EXPECT_EQ(koloru(p.obraz(), niebieski).size(), 40u * 40u);
}

TEST(Rectangle, FillsUpToButNotIncludingTheFarCorner)
{
    Plotno p(20, 20);
    p.setPenColor(czerwony);
    p.setBrushColor(niebieski);
    // Covers columns 2 to 9 and rows 3 to 7, 8 by 5. The outline takes two rows of 8 and 3 more
    // pixels on each side, 22; the fill keeps 6 by 3, 18; together 40.
    p.rectangle(2, 3, 10, 8);
    const Obraz &o = p.obraz();
    EXPECT_EQ(koloru(o, czerwony).size(), 2u * 8 + 2u * 3);
    EXPECT_EQ(koloru(o, niebieski).size(), 6u * 3);
    EXPECT_EQ(o.piksel(2, 3), czerwony);
    EXPECT_EQ(o.piksel(9, 7), czerwony);
    EXPECT_EQ(o.piksel(10, 7), bialy);
    EXPECT_EQ(o.piksel(9, 8), bialy);
    EXPECT_EQ(o.piksel(3, 4), niebieski);
}

// A label of 3 x 4 pixels whose ink reaches one pixel right of its box, where
// it darkens each channel to half of what lies beneath.
struct MalaEtykieta
{
    // Members are initialised before this body runs, so piksele and rozlanie can go into the label
    // although they are declared below.
    MalaEtykieta()
    {
        for (int poziom = 0; poziom < 256; ++poziom) {
            for (auto &kanal : rozlanie[0].kanaly) {
                kanal[static_cast<std::size_t>(poziom)] = static_cast<std::uint8_t>(poziom / 2);
            }
        }
        rozlanie[0].dx = 3;
        rozlanie[0].dy = 1;
        etykiety[0] = {"Q", 4, niebieski, bialy, 3, piksele, rozlanie};
    }

    // Row by row, 3 to a row: a blue plus sign over a white fourth row, 5 blue pixels in all.
    const std::array<Kolor, 12> piksele{bialy, niebieski, bialy, niebieski, niebieski, niebieski,
                                        bialy, niebieski, bialy, bialy,     bialy,     bialy};
    std::array<Rozlanie, 1> rozlanie{};
    std::array<Etykieta, 1> etykiety{};
};

TEST(TextOut, CopiesTheLabelsBoxAndBlendsItsInkBeyond)
{
    const MalaEtykieta e;
    Plotno p(20, 10, e.etykiety);
    p.setBrushColor(czerwony);
    p.setPenColor(czerwony);
    p.rectangle(0, 0, 20, 10);
    // The label was made for a white background, so with the brush left red it would not be found
    // and nothing would be drawn.
    p.setBrushColor(bialy);
    p.setFontColor(niebieski);
    p.setFontHeight(4);
    // Starts the bounds anew after the background, so that obszar covers the label alone.
    p.zacznijObszar();
    p.textOut(5, 2, "Q");
    const Obraz &o = p.obraz();
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(o.piksel(5 + x, 2 + y), e.piksele[static_cast<std::size_t>(y * 3 + x)])
                << x << "," << y;
        }
    }
    // The spill lands at (5 + 3, 2 + 1). Red there was 255 and becomes 127; green and blue stay 0.
    EXPECT_EQ(o.piksel(8, 3), rgb(127, 0, 0));
    EXPECT_EQ(o.piksel(8, 2), czerwony);
    EXPECT_EQ(o.piksel(4, 3), czerwony);
    EXPECT_EQ(p.pozycja(), (Punkt{8, 2}));
    // Both corners count as inside: column 8 is the spill, one past the box's 5 to 7, and row 5 is
    // the box's last.
    EXPECT_EQ(p.obszar(), Prostokat::zRogow(5, 2, 8, 5));
}

TEST(TextOut, ClippedAtTheEdgesAndNothingForALabelNotBaked)
{
    const MalaEtykieta e;
    const struct
    {
        int x, y;
        // Blue pixels left after clipping. At (-1, 0) the first column is lost and the rows keep
        // 1, 2 and 1; at (18, 8) a 2 by 2 corner keeps 1 and 2; at (-3, 0) only the spill is in
        // the image, and it is grey.
        std::size_t niebieskich;
    } przypadki[] = {{-1, 0, 4}, {-3, 0, 0}, {18, 8, 3}, {17, -2, 1}, {0, 0, 5}};
    for (const auto &c : przypadki) {
        Plotno p(20, 10, e.etykiety);
        p.setFontColor(niebieski);
        p.setFontHeight(4);
        p.textOut(c.x, c.y, "Q");
        EXPECT_EQ(koloru(p.obraz(), niebieski).size(), c.niebieskich) << c.x << "," << c.y;
    }
    // Another text, height or colour has no label: nothing is drawn, nothing moves.
    Plotno p(20, 10, e.etykiety);
    // A copy, because a reference would follow the canvas and compare equal whatever was drawn.
    const Obraz pusty = p.obraz();
    p.setFontColor(niebieski);
    p.setFontHeight(4);
    p.textOut(2, 2, "R");
    p.setFontHeight(5);
    p.textOut(2, 2, "Q");
    p.setFontHeight(4);
    p.setFontColor(czerwony);
    p.textOut(2, 2, "Q");
    EXPECT_EQ(p.obraz(), pusty);
    EXPECT_EQ(p.pozycja(), (Punkt{0, 0}));
}

// The frame's own labels are all there, at the heights and colours it draws
// them, and at two and three times those heights.
TEST(TextOut, TheFramesFiveLabelsAreBakedAtEachScale)
{
    const struct
    {
        const char *tekst;
        int wysokosc;
        Kolor kolor;
    } etykiety[] = {{"E", 26, czerwony},
                    {"B", 26, niebieski},
                    {"X", 12, rgb(0, 0, 0)},
                    {"Y", 12, rgb(0, 0, 0)},
                    {"Z", 12, rgb(0, 0, 0)}};
    for (const double skala : skaleEtykiet) {
        for (const auto &e : etykiety) {
            const int wysokosc = wysokoscEtykiety(e.wysokosc, skala);
            const Etykieta *w =
                znajdzEtykiete(wypieczoneEtykiety(), e.tekst, wysokosc, e.kolor, bialy);
            ASSERT_NE(w, nullptr) << e.tekst << " x" << skala;
            EXPECT_GT(w->szerokosc, 3 * skala);
            EXPECT_EQ(w->piksele.size(), static_cast<std::size_t>(w->szerokosc * wysokosc));
        }
    }
    // All five were found at each scale, so an equal total leaves no room for further entries.
    EXPECT_EQ(wypieczoneEtykiety().size(), 5 * skaleEtykiet.size());
}

// The minus sign of the picture's negative numbers is baked at each scale,
// wider than the hyphen, and drawn, not left out as a character without a cell.
TEST(TextOut, TheMinusSignIsBakedAtEachScale)
{
    for (const double skala : skaleEtykiet) {
        const int wysokosc = wysokoscEtykiety(wysokoscZnakow, skala);
        const Znak *minus = znajdzZnak(wypieczoneZnaki(), "−", wysokosc);
        const Znak *lacznik = znajdzZnak(wypieczoneZnaki(), "-", wysokosc);
        ASSERT_NE(minus, nullptr) << skala;
        ASSERT_NE(lacznik, nullptr) << skala;
        EXPECT_GT(minus->szerokosc, lacznik->szerokosc) << skala;
        // The canvas is exactly one cell, so fewer white pixels than the cell's area means that
        // ink was drawn.
        Plotno p(minus->szerokosc, wysokosc);
        p.setFontColor(rgb(0, 0, 0));
        p.setBrushColor(bialy);
        p.setFontHeight(wysokosc);
        p.textOut(0, 0, "−");
        EXPECT_EQ(p.pozycja(), (Punkt{minus->szerokosc, 0})) << skala;
        EXPECT_LT(koloru(p.obraz(), bialy).size(),
                  static_cast<std::size_t>(minus->szerokosc * wysokosc))
            << "its ink, at x" << skala;
    }
}

// A scale between the baked ones takes the labels of the nearest, the lower of
// two as near; beyond the last, the last.
TEST(TextOut, AScaleBetweenTheBakedOnesTakesTheNearest)
{
    // 1.125 is a true tie between 1.0 and 1.25, as binary floating point holds all three exactly.
    const std::pair<double, double> przypadki[] = {
        {1.0, 1.0}, {1.1, 1.0}, {1.125, 1.0}, {1.3, 1.25}, {2.2, 2.0},
        {2.3, 2.5}, {3.6, 4.0}, {7.0, 4.0},   {0.5, 1.0},
    };
    for (const auto &[skala, najblizsza] : przypadki) {
        EXPECT_EQ(najblizszaSkalaEtykiet(skala), najblizsza) << skala;
    }
}

// A background over the whole image fills again only where the last frame
// drew; whatever was drawn, the result must be a fresh canvas's. Random
// segments, figures and boxes, long ones and ones far outside the image,
// labels, and now and then another background colour or one larger than the
// image, between backgrounds.
TEST(Rectangle, ABackgroundAfterAnyDrawingIsAsOnAFreshCanvas)
{
    constexpr int w = 120;
    constexpr int h = 75;
    std::mt19937 los(2026);
    const auto liczba = [&los](int od, int doo) {
        return std::uniform_int_distribution<int>(od, doo)(los);
    };
    const auto punkt = [&] {
        // Mostly inside, some far out.
        return liczba(0, 5) == 0 ? Punkt{liczba(-3000, 3000), liczba(-3000, 3000)}
                                 : Punkt{liczba(-10, w + 10), liczba(-10, h + 10)};
    };
    const Kolor kolory[] = {bialy, czerwony, niebieski, rgb(128, 128, 128), rgb(0, 0, 0)};
    const auto kolor = [&] { return kolory[liczba(0, 4)]; };

    // One frame: its background, then drawing; the same calls for either canvas.
    struct Rysunek
    {
        // Recorded once, played twice. Random values are drawn while recording; drawn inside a
        // step, they would differ between the two canvases.
        std::vector<std::function<void(Plotno &)>> kroki;
        void operator()(Plotno &p) const
        {
            for (const auto &k : kroki) {
                k(p);
            }
        }
    };
    Plotno uzywane(w, h);
    for (int klatka = 0; klatka < 400; ++klatka) {
        Rysunek r;
        const Kolor tlo = liczba(0, 9) == 0 ? kolor() : bialy;
        const Kolor obrys = kolor();
        const bool wiekszy = liczba(0, 15) == 0;
        r.kroki.push_back([=](Plotno &p) {
            p.setBrushColor(tlo);
            p.setPenColor(obrys);
            if (wiekszy) {
                // The far corner is left out, so this spans columns -2 to w + 2 and rows -1 to h -
                // 1. It still covers the image, but only the bottom row of its outline shows.
                p.rectangle(-2, -1, w + 3, h);
            } else {
                p.rectangle(0, 0, w, h);
            }
        });
        for (int n = liczba(0, 30); n > 0; --n) {
            const Kolor pioro = kolor();
            const Kolor pedzel = kolor();
            switch (liczba(0, 4)) {
            case 0:
            case 1: {
                const Punkt a = punkt();
                const Punkt b = punkt();
                // Captured by copy, since pioro, a and b are gone by the time the step runs.
                r.kroki.push_back([=](Plotno &p) {
                    p.setPenColor(pioro);
                    p.moveTo(a.x, a.y);
                    p.lineTo(b.x, b.y);
                });
                break;
            }
            case 2: {
                const std::array<Punkt, 4> figura{punkt(), punkt(), punkt(), punkt()};
                r.kroki.push_back([=](Plotno &p) {
                    p.setPenColor(pioro);
                    p.setBrushColor(pedzel);
                    p.polygon(figura);
                });
                break;
            }
            case 3: {
                const Punkt a = punkt();
                const Punkt b = punkt();
                r.kroki.push_back([=](Plotno &p) {
                    p.setPenColor(pioro);
                    p.setBrushColor(pedzel);
                    // The two random points come in no order, so min and max sort them into near
                    // and far corners.
                    p.rectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                std::max(a.y, b.y));
                });
                break;
            }
            default: {
                const Punkt a = punkt();
                r.kroki.push_back([=](Plotno &p) {
                    // Text, height and colours are fixed here, since random ones would mostly
                    // match no baked label and draw nothing.
                    p.setBrushColor(bialy);
                    p.setFontColor(czerwony);
                    p.setFontHeight(26);
                    p.textOut(a.x, a.y, "E");
                });
            }
            }
        }
        r(uzywane);
        Plotno swieze(w, h);
        r(swieze);
        // Stops at the first difference, because the used canvas carries its pixels on into the
        // next frame.
        ASSERT_TRUE(uzywane.obraz() == swieze.obraz()) << "frame " << klatka;
    }
}

} // namespace
} // namespace orvensa
