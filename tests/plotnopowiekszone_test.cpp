// The frame drawn s times finer, fractional s too: at s = 1 the canvas's own
// frame, above it lines round(s) pixels wide all along, the border whole at
// the picture's edges, and never the canvas's frame enlarged.

#include "fala.h"
#include "klatka.h"
#include "plotno.h"
#include "plotnopowiekszone.h"
#include "scena_ustawiona.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace orvensa {
namespace {

constexpr Kolor bialy = rgb(255, 255, 255);
constexpr Kolor szary = rgb(128, 128, 128);

Obraz zwykla(const Fala &f)
{
    Plotno p(szerokoscObrazu, wysokoscObrazu);
    rysujKlatke(f.scena(), p);
    return p.obraz();
}

Obraz powiekszona(const Fala &f, double k)
{
    PlotnoPowiekszone p(szerokoscObrazu, wysokoscObrazu, k);
    rysujKlatke(f.scena(), p);
    return p.obraz();
}

TEST(PlotnoPowiekszone, AtOneItIsTheCanvasFrame)
{
    for (const Fala &f :
         {testy::ustawiona(330, 45, 200, 100, 0), testy::ustawiona(690, 90, 450, 150, 77),
          testy::ustawiona(400, 0, 321, 123, 1234)}) {
        EXPECT_TRUE(powiekszona(f, 1) == zwykla(f));
    }
}

// For a line mostly along x, how many of its pixels each column holds (and
// along y, each row), away from its ends.
std::set<int> szerokosci(const Obraz &o, Punkt a, Punkt b, double k)
{
    std::set<int> wynik;
    const bool poziomo = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
    const int od = static_cast<int>(((poziomo ? std::min(a.x, b.x) : std::min(a.y, b.y)) + 2) * k);
    const int doo = static_cast<int>(((poziomo ? std::max(a.x, b.x) : std::max(a.y, b.y)) - 1) * k);
    for (int i = od; i < doo; ++i) {
        int ile = 0;
        for (int j = 0; j < (poziomo ? o.wysokosc() : o.szerokosc()); ++j) {
            ile += (poziomo ? o.piksel(i, j) : o.piksel(j, i)) != bialy;
        }
        wynik.insert(ile);
    }
    return wynik;
}

constexpr double skale[] = {1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};

TEST(PlotnoPowiekszone, EveryLineIsRoundSPixelsWideAllAlong)
{
    const std::pair<Punkt, Punkt> linie[] = {
        {{20, 200}, {540, 200}}, {{280, 20}, {280, 420}}, {{20, 20}, {540, 420}},
        {{30, 400}, {530, 310}}, {{100, 30}, {190, 420}}, {{530, 50}, {40, 120}},
    };
    for (const double k : skale) {
        for (const auto &[a, b] : linie) {
            PlotnoPowiekszone p(szerokoscObrazu, wysokoscObrazu, k);
            p.setPenColor(rgb(255, 0, 0));
            p.moveTo(a.x, a.y);
            p.lineTo(b.x, b.y);
            EXPECT_EQ(szerokosci(p.obraz(), a, b, k),
                      std::set<int>{static_cast<int>(std::lround(k))})
                << "x" << k << ", " << a.x << "," << a.y << " to " << b.x << "," << b.y;
        }
    }
}

// At every scale the picture is round(s) times the canvas's size, its edges
// the canvas's gray border, at least floor(s) deep, and white inside it.
TEST(PlotnoPowiekszone, TheFrameFillsItsSizeWithTheBorderAtTheEdges)
{
    const Fala f;
    for (const double k : skale) {
        const Obraz o = powiekszona(f, k);
        ASSERT_EQ(o.szerokosc(), std::lround(szerokoscObrazu * k)) << k;
        ASSERT_EQ(o.wysokosc(), std::lround(wysokoscObrazu * k)) << k;
        const int brzeg = static_cast<int>(std::floor(k));
        for (int x = 0; x < o.szerokosc(); ++x) {
            for (int g = 0; g < brzeg; ++g) {
                ASSERT_EQ(o.piksel(x, g), szary) << k << ": top " << x;
                ASSERT_EQ(o.piksel(x, o.wysokosc() - 1 - g), szary) << k << ": bottom " << x;
            }
        }
        for (int y = 0; y < o.wysokosc(); ++y) {
            for (int g = 0; g < brzeg; ++g) {
                ASSERT_EQ(o.piksel(g, y), szary) << k << ": left " << y;
                ASSERT_EQ(o.piksel(o.szerokosc() - 1 - g, y), szary) << k << ": right " << y;
            }
        }
        const int w = static_cast<int>(3 * k);
        EXPECT_EQ(o.piksel(w, w), bialy) << k;
        EXPECT_EQ(o.piksel(o.szerokosc() - 1 - w, o.wysokosc() - 1 - w), bialy) << k;
    }
}

TEST(PlotnoPowiekszone, TheFrameIsDrawnFinerNotEnlarged)
{
    const Fala f;
    const Obraz raz = zwykla(f);
    for (const int k : {2, 3}) {
        const Obraz o = powiekszona(f, k);
        ASSERT_EQ(o.szerokosc(), szerokoscObrazu * k);
        ASSERT_EQ(o.wysokosc(), wysokoscObrazu * k);
        // The border is the canvas's outermost pixels, k deep.
        for (int x = 0; x < o.szerokosc(); x += 7) {
            for (int g = 0; g < k; ++g) {
                ASSERT_EQ(o.piksel(x, g), szary) << k << ": top " << x;
                ASSERT_EQ(o.piksel(x, o.wysokosc() - 1 - g), szary) << k << ": bottom " << x;
            }
        }
        EXPECT_EQ(o.piksel(k, k), bialy);
        // Enlarged, every k x k square would be one colour; drawn finer, the
        // diagonal lines and the labels' smooth edges cut through squares.
        int przeciete = 0;
        int rozne = 0;
        for (int y = 0; y < wysokoscObrazu; ++y) {
            for (int x = 0; x < szerokoscObrazu; ++x) {
                const Kolor c = o.piksel(x * k, y * k);
                bool jednolity = true;
                for (int dy = 0; dy < k; ++dy) {
                    for (int dx = 0; dx < k; ++dx) {
                        jednolity = jednolity && o.piksel(x * k + dx, y * k + dy) == c;
                    }
                }
                przeciete += !jednolity;
                rozne += o.piksel(x * k + k / 2, y * k + k / 2) != raz.piksel(x, y);
            }
        }
        EXPECT_GT(przeciete, 500) << k;
        // Yet it is the same picture: the squares' centres mostly agree.
        EXPECT_LT(rozne, szerokoscObrazu * wysokoscObrazu / 50) << k;
    }
}

// The values' characters grow only where the picture is shown too small to
// read them, never past twice the panel, and the panel then holds them.
TEST(PlotnoPowiekszone, TheValuesPanelGrowsOnlyWhereThePictureIsShownSmall)
{
    const struct
    {
        double skala, cssNaPiksel, znaki;
    } przypadki[] = {
        {1, 1, 1.25},       // embedded at the canvas's size, one device pixel a CSS one
        {2.09, 0.696, 4},   // a phone at three device pixels a CSS one
        {0.77, 0.77, 1.25}, // a small frame drawn at the size it is shown
        {1.14, 1.14, 0},    // large enough as it is
        {2, 2, 0},          // the desktop's window at scale 2
        {1, 0.4, 2},        // no more than twice the panel
    };
    for (const auto &p : przypadki) {
        EXPECT_EQ(skalaZnakowPanelu(p.skala, p.cssNaPiksel), p.znaki)
            << p.skala << " " << p.cssNaPiksel;
    }
    // Drawn so, every character in the panel's box: no ink outside it, and
    // the frame outside the panel the same as with no panel.
    Fala f = testy::ustawiona(330, 45, 200, 100, 0);
    const std::vector<std::string> wiersze = {"λ = 200 j.", "T = 10,00 s", "A = 100 j."};
    PlotnoPowiekszone bez(szerokoscObrazu, wysokoscObrazu, 0.77);
    rysujKlatke(f.scena(), bez);
    PlotnoPowiekszone z(szerokoscObrazu, wysokoscObrazu, 0.77);
    rysujKlatke(f.scena(), z, wiersze, 1.5);
    const Obraz &a = bez.obraz();
    const Obraz &b = z.obraz();
    int rozne = 0;
    int prawa = 0;
    int gora = b.wysokosc();
    for (int y = 0; y < b.wysokosc(); ++y) {
        for (int x = 0; x < b.szerokosc(); ++x) {
            if (a.piksel(x, y) != b.piksel(x, y)) {
                ++rozne;
                prawa = std::max(prawa, x);
                gora = std::min(gora, y);
            }
        }
    }
    EXPECT_GT(rozne, 0);
    EXPECT_LT(prawa, b.szerokosc() / 2) << "the panel keeps to the left half";
    EXPECT_GT(gora, b.wysokosc() / 2) << "and to the lower half";
}

// A window of the picture, drawn alone and in either layout of the pixels,
// is that part of the whole picture: the same pixels however the window cuts
// a line, a fill or a label, and none of its own outside it.
TEST(PlotnoPowiekszone, AWindowDrawsThatPartOfTheWholePictureInEitherLayout)
{
    const std::vector<std::string> wiersze{"T = 10,0 s", "v = 20 j./s"};
    for (const double k : {1.0, 1.5, 2.5, 3.0}) {
        for (const Fala &f :
             {testy::ustawiona(330, 45, 200, 100, 0), testy::ustawiona(690, 90, 450, 150, 77)}) {
            PlotnoPowiekszone cale(szerokoscObrazu, wysokoscObrazu, k);
            rysujKlatke(f.scena(), cale, wiersze);
            const Obraz &calosc = cale.obraz();
            const int w = calosc.szerokosc();
            const int h = calosc.wysokosc();
            const Prostokat okna[] = {{0, 0, w, h / 2},         {0, h / 2, w, h - h / 2},
                                      {w / 3, h / 4, 37, 53},   {w - 20, h / 3, 60, 90},
                                      {-10, h - 15, w / 2, 40}, {w / 2, h / 2, 1, 1},
                                      {w / 2 - 3, 0, 7, h}};
            for (const Prostokat &okno : okna) {
                const Prostokat r = okno & calosc.prostokat();
                for (const UkladPikseli uklad : {UkladPikseli::argb32, UkladPikseli::rgba8}) {
                    PlotnoPowiekszone czesc(szerokoscObrazu, wysokoscObrazu, k, okno, uklad);
                    rysujKlatke(f.scena(), czesc, wiersze);
                    ASSERT_EQ(czesc.okno(), r);
                    ASSERT_EQ(czesc.obraz().prostokat(),
                              (Prostokat{0, 0, r.szerokosc, r.wysokosc}));
                    int rozne = 0;
                    for (int y = 0; y < r.wysokosc; ++y) {
                        for (int x = 0; x < r.szerokosc; ++x) {
                            const Kolor c = calosc.piksel(r.x + x, r.y + y);
                            const Kolor oczekiwany = uklad == UkladPikseli::rgba8 ? naRgba(c) : c;
                            rozne += czesc.obraz().piksel(x, y) != oczekiwany;
                        }
                    }
                    EXPECT_EQ(rozne, 0) << "scale " << k << ", window at " << okno.x << ","
                                        << okno.y << " " << okno.szerokosc << "x" << okno.wysokosc
                                        << ", rgba " << (uklad == UkladPikseli::rgba8);
                }
            }
        }
    }
}

} // namespace
} // namespace orvensa
