// The fast canvas against the plain one: the same pixels for random segments
// and figures, clipped at every edge, and for whole frames with their labels.

#include "fala.h"
#include "klatka.h"
#include "plotno.h"
#include "plotno_wzorcowe.h"
#include "scena.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace orvensa {
namespace {

constexpr int szer = 64;
constexpr int wys = 48;

// Both canvases, given the same calls.
struct Para
{
    Plotno szybkie{szer, wys};
    PlotnoWzorcowe wzor{szer, wys};

    template <typename Dzialanie> void oba(Dzialanie dzialanie)
    {
        dzialanie(szybkie);
        dzialanie(wzor);
    }
    bool rowne() const { return szybkie.obraz() == wzor.obraz(); }
};

// Coordinates mostly near the image, some on or beyond every edge, a few far away.
class Losowe
{
public:
    explicit Losowe(unsigned ziarno) : los_(ziarno) {}

    Punkt punkt()
    {
        // Some beyond a million, where figures are filled another way.
        if (std::uniform_int_distribution<int>(0, 49)(los_) == 0) {
            std::uniform_int_distribution<int> bardzoDaleko(-3000000, 3000000);
            return {bardzoDaleko(los_), bardzoDaleko(los_)};
        }
        if (std::uniform_int_distribution<int>(0, 19)(los_) == 0) {
            std::uniform_int_distribution<int> daleko(-3000, 3000);
            return {daleko(los_), daleko(los_)};
        }
        std::uniform_int_distribution<int> x(-12, szer + 12);
        std::uniform_int_distribution<int> y(-12, wys + 12);
        return {x(los_), y(los_)};
    }
    Punkt obok(Punkt p)
    {
        std::uniform_int_distribution<int> d(-9, 9);
        return p + Punkt{d(los_), d(los_)};
    }
    Kolor kolor() { return rgb(bajt(), bajt(), bajt()); }
    int liczba(int od, int doo) { return std::uniform_int_distribution<int>(od, doo)(los_); }

private:
    int bajt() { return std::uniform_int_distribution<int>(0, 255)(los_); }
    std::mt19937 los_;
};

TEST(SzybkiePlotno, SegmentsCoverTheSamePixelsAsThePlainCanvas)
{
    Losowe los(11);
    Para p;
    for (int i = 0; i < 4000; ++i) {
        const Punkt a = los.punkt();
        // Short ones, zero-length ones and ones along a row or a column too.
        const Punkt b = i % 7 == 0   ? a
                        : i % 5 == 0 ? Punkt{a.x, los.punkt().y}
                        : i % 3 == 0 ? los.obok(a)
                                     : los.punkt();
        const Kolor kolor = los.kolor();
        p.oba([&](auto &c) {
            c.setPenColor(kolor);
            c.moveTo(a.x, a.y);
            c.lineTo(b.x, b.y);
        });
        ASSERT_TRUE(p.rowne()) << i << ": " << a.x << "," << a.y << " to " << b.x << "," << b.y;
        ASSERT_EQ(p.szybkie.pozycja(), p.wzor.pozycja());
    }
}

TEST(SzybkiePlotno, FiguresFillAndOutlineLikeThePlainCanvas)
{
    Losowe los(23);
    Para p;
    for (int i = 0; i < 4000; ++i) {
        const Punkt czubek = los.punkt();
        const Punkt a = i % 2 ? los.obok(czubek) : los.punkt();
        // Zero-area figures: a corner on the tip, or the tip between the corners.
        const Punkt b = i % 11 == 0   ? czubek
                        : i % 13 == 0 ? a + (a - czubek)
                        : i % 2       ? los.obok(czubek)
                                      : los.punkt();
        const Kolor pioro = los.kolor();
        const Kolor pedzel = los.kolor();
        const std::array<Punkt, 4> trojkat{czubek, a, b, czubek};
        p.oba([&](auto &c) {
            c.setPenColor(pioro);
            c.setBrushColor(pedzel);
            c.polygon(trojkat);
        });
        ASSERT_TRUE(p.rowne()) << i << ": " << czubek.x << "," << czubek.y << " " << a.x << ","
                               << a.y << " " << b.x << "," << b.y;
    }
}

TEST(SzybkiePlotno, LargerFiguresSinglePointsAndRectangles)
{
    Losowe los(37);
    Para p;
    for (int i = 0; i < 1000; ++i) {
        std::array<Punkt, 7> punkty;
        for (Punkt &q : punkty) {
            q = los.punkt();
        }
        const std::size_t ile = static_cast<std::size_t>(los.liczba(1, 7));
        const Punkt r1 = los.punkt();
        const Punkt r2 = los.punkt();
        const Kolor pioro = los.kolor();
        const Kolor pedzel = los.kolor();
        p.oba([&](auto &c) {
            c.setPenColor(pioro);
            c.setBrushColor(pedzel);
            c.polygon(std::span<const Punkt>(punkty.data(), ile));
            c.rectangle(r1.x, r1.y, r2.x, r2.y);
        });
        ASSERT_TRUE(p.rowne()) << i;
    }
}

// Its screen tables ready to be drawn.
Fala ustawiona(std::int32_t katz, std::int32_t katp, std::int32_t lambda, std::int32_t amp,
               int takty)
{
    Fala f({katz, katp, lambda, amp});
    f.przewin(static_cast<std::uint64_t>(takty));
    return f;
}

// Whole frames on one reused canvas of each kind, and the drawn bounds: outside
// them the picture is the bare background.
TEST(SzybkiePlotno, WholeFramesEqualThePlainCanvasAndStayInsideTheirBounds)
{
    Plotno szybkie(szerokoscObrazu, wysokoscObrazu);
    PlotnoWzorcowe wzor(szerokoscObrazu, wysokoscObrazu);
    Plotno tlo(szerokoscObrazu, wysokoscObrazu);
    tlo.setPenColor(rgb(128, 128, 128));
    tlo.rectangle(0, 0, szerokoscObrazu, wysokoscObrazu);
    Losowe los(5);
    for (int i = 0; i < 150; ++i) {
        // The ends of every range come first.
        const Fala f =
            i < 4 ? ustawiona(i % 2 ? 690 : 330, i < 2 ? 0 : 90, i % 2 ? 450 : 200,
                              i < 2 ? 150 : 100, i * 61)
                  : ustawiona(los.liczba(330, 690), los.liczba(0, 90), los.liczba(200, 450),
                              los.liczba(100, 150), los.liczba(0, 100000));
        rysujKlatke(f.scena(), szybkie);
        rysujKlatke(f.scena(), wzor);
        ASSERT_TRUE(szybkie.obraz() == wzor.obraz()) << i;
        const Prostokat obszar = szybkie.obszar();
        for (int y = 0; y < wysokoscObrazu; ++y) {
            for (int x = 0; x < szerokoscObrazu; ++x) {
                if (!obszar.zawiera(x, y)) {
                    ASSERT_EQ(szybkie.obraz().piksel(x, y), tlo.obraz().piksel(x, y))
                        << i << ": " << x << "," << y;
                }
            }
        }
    }
}

} // namespace
} // namespace orvensa

namespace orvensa {
namespace {

// A long run with the sliders moving now and then: every thousand ticks the
// tables equal a fresh start from the same settings run on to the same tick,
// and the frame on the long-used canvas equals one drawn plainly.
TEST(DlugiBieg, AHundredThousandTicksStayEqualToAFreshComputation)
{
    Fala f;
    Plotno plotno(szerokoscObrazu, wysokoscObrazu);
    rysujKlatke(f.scena(), plotno);
    Losowe los(99);
    for (int t = 1; t <= 100000; ++t) {
        switch (los.liczba(0, 400)) {
        case 0:
            f.ustawAmp(los.liczba(100, 150));
            break;
        case 1:
            f.ustawLambda(los.liczba(200, 450));
            break;
        case 2:
            f.ustawKatz(los.liczba(330, 690));
            break;
        case 3:
            f.ustawKatp(los.liczba(0, 90));
            break;
        default:
            break;
        }
        f.takt();
        rysujKlatke(f.scena(), plotno);
        if (t % 1000 != 0) {
            continue;
        }
        Fala swieza(f.ustawienia());
        swieza.przewin(f.takty());
        ASSERT_TRUE(f.scena() == swieza.scena()) << "tick " << t;
        PlotnoWzorcowe wzor(szerokoscObrazu, wysokoscObrazu);
        rysujKlatke(swieza.scena(), wzor);
        ASSERT_TRUE(plotno.obraz() == wzor.obraz()) << "tick " << t;
    }
}

} // namespace
} // namespace orvensa
