// The fast canvas against the plain one it replaced: the same pixels for random
// segments, figures and labels, clipped at every edge, and for whole frames.

#include "klatka.h"
#include "obrot.h"
#include "plotno.h"
#include "plotno_wzorcowe.h"
#include "rysuj.h"
#include "rzut.h"
#include "scena.h"
#include "scena_ustawiona.h"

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

    QPoint punkt()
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
    QPoint obok(QPoint p)
    {
        std::uniform_int_distribution<int> d(-9, 9);
        return p + QPoint(d(los_), d(los_));
    }
    QRgb kolor() { return qRgb(bajt(), bajt(), bajt()); }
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
        const QPoint a = los.punkt();
        // Short ones, zero-length ones and ones along a row or a column too.
        const QPoint b = i % 7 == 0   ? a
                         : i % 5 == 0 ? QPoint(a.x(), los.punkt().y())
                         : i % 3 == 0 ? los.obok(a)
                                      : los.punkt();
        const QRgb kolor = los.kolor();
        p.oba([&](auto &c) {
            c.setPenColor(kolor);
            c.moveTo(a.x(), a.y());
            c.lineTo(b.x(), b.y());
        });
        ASSERT_TRUE(p.rowne()) << i << ": " << a.x() << "," << a.y() << " to " << b.x() << ","
                               << b.y();
        ASSERT_EQ(p.szybkie.pozycja(), p.wzor.pozycja());
    }
}

TEST(SzybkiePlotno, FiguresFillAndOutlineLikeThePlainCanvas)
{
    Losowe los(23);
    Para p;
    for (int i = 0; i < 4000; ++i) {
        const QPoint czubek = los.punkt();
        const QPoint a = i % 2 ? los.obok(czubek) : los.punkt();
        // Zero-area figures: a corner on the tip, or the tip between the corners.
        const QPoint b = i % 11 == 0   ? czubek
                         : i % 13 == 0 ? a + (a - czubek)
                         : i % 2       ? los.obok(czubek)
                                       : los.punkt();
        const QRgb pioro = los.kolor();
        const QRgb pedzel = los.kolor();
        const std::array<QPoint, 4> trojkat{czubek, a, b, czubek};
        p.oba([&](auto &c) {
            c.setPenColor(pioro);
            c.setBrushColor(pedzel);
            c.polygon(trojkat);
        });
        ASSERT_TRUE(p.rowne()) << i << ": " << czubek.x() << "," << czubek.y() << " " << a.x()
                               << "," << a.y() << " " << b.x() << "," << b.y();
    }
}

TEST(SzybkiePlotno, LargerFiguresSinglePointsAndRectangles)
{
    Losowe los(37);
    Para p;
    for (int i = 0; i < 1000; ++i) {
        std::array<QPoint, 7> punkty;
        for (QPoint &q : punkty) {
            q = los.punkt();
        }
        const std::size_t ile = static_cast<std::size_t>(los.liczba(1, 7));
        const QPoint r1 = los.punkt();
        const QPoint r2 = los.punkt();
        const QRgb pioro = los.kolor();
        const QRgb pedzel = los.kolor();
        p.oba([&](auto &c) {
            c.setPenColor(pioro);
            c.setBrushColor(pedzel);
            c.polygon(std::span<const QPoint>(punkty.data(), ile));
            c.rectangle(r1.x(), r1.y(), r2.x(), r2.y());
        });
        ASSERT_TRUE(p.rowne()) << i;
    }
}

// Labels come from a cache; the copy must equal drawing the text in place, at
// every position, however much of it the image cuts off.
TEST(SzybkiePlotno, LabelsFromTheCacheEqualDrawingThemInPlace)
{
    const struct
    {
        const char *tekst;
        int wysokosc;
        QRgb czcionka;
    } etykiety[] = {
        {"E", 26, qRgb(255, 0, 0)}, {"B", 26, qRgb(0, 0, 255)}, {"Z", 12, qRgb(0, 0, 0)},
        {"X", 12, qRgb(0, 0, 0)},   {"Y", 12, qRgb(0, 0, 0)},   {"Wq", 19, qRgb(9, 99, 199)},
    };
    for (const auto &e : etykiety) {
        Para p;
        for (int y = -30; y <= wys + 2; y += 4) {
            for (int x = -30; x <= szer + 2; x += 3) {
                p.oba([&](auto &c) {
                    // Something under the box, which the box must cover, and
                    // colours of every kind beside it for the ink that reaches out.
                    c.setPenColor(qRgb(128, 128, 128));
                    c.setBrushColor(qRgb(0, 200, 0));
                    c.rectangle(0, 0, szer, wys);
                    for (int k = 0; k < wys; ++k) {
                        c.setPenColor(qRgb(k * 37 % 256, k * 91 % 256, k * 13 % 256));
                        c.moveTo(0, k);
                        c.lineTo(szer, k + k % 3);
                    }
                    c.setBrushColor(qRgb(255, 255, 255));
                    c.setFontHeight(e.wysokosc);
                    c.setFontColor(e.czcionka);
                    c.textOut(x, y, QString::fromLatin1(e.tekst));
                });
                ASSERT_TRUE(p.rowne()) << e.tekst << " at " << x << "," << y;
                ASSERT_EQ(p.szybkie.pozycja(), p.wzor.pozycja());
            }
        }
    }
}

// With the screen tables too, ready to be drawn.
Scena ustawiona(std::int32_t katz, std::int32_t katp, std::int32_t lambda, std::int32_t amp,
                int takty)
{
    Scena s = testy::ustawiona(katz, katp, lambda, amp, takty);
    rzutuj(s);
    return s;
}

// Whole frames on one reused canvas of each kind, and the drawn bounds: outside
// them the picture is the bare background.
TEST(SzybkiePlotno, WholeFramesEqualThePlainCanvasAndStayInsideTheirBounds)
{
    Plotno szybkie(szerokoscObrazu, wysokoscObrazu);
    PlotnoWzorcowe wzor(szerokoscObrazu, wysokoscObrazu);
    Plotno tlo(szerokoscObrazu, wysokoscObrazu);
    tlo.setPenColor(qRgb(128, 128, 128));
    tlo.rectangle(0, 0, szerokoscObrazu, wysokoscObrazu);
    Losowe los(5);
    for (int i = 0; i < 150; ++i) {
        // The ends of every range come first.
        const Scena s =
            i < 4 ? ustawiona(i % 2 ? 690 : 330, i < 2 ? 0 : 90, i % 2 ? 450 : 200,
                              i < 2 ? 150 : 100, i * 61)
                  : ustawiona(los.liczba(330, 690), los.liczba(0, 90), los.liczba(200, 450),
                              los.liczba(100, 150), los.liczba(0, 100000));
        rysujKlatke(s, szybkie);
        rysujKlatke(s, wzor);
        ASSERT_TRUE(szybkie.obraz() == wzor.obraz()) << i;
        const QRect obszar = szybkie.obszar();
        for (int y = 0; y < wysokoscObrazu; ++y) {
            for (int x = 0; x < szerokoscObrazu; ++x) {
                if (!obszar.contains(x, y)) {
                    ASSERT_EQ(szybkie.obraz().pixel(x, y), tlo.obraz().pixel(x, y))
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
// tables equal a fresh computation from the same settings and time, and the
// frame on the long-used canvas, with its caches, equals one drawn plainly.
TEST(DlugiBieg, AHundredThousandTicksStayEqualToAFreshComputation)
{
    Scena s;
    s.domyslne();
    s.uklad();
    s.em();
    obrotz(s);
    Plotno plotno(szerokoscObrazu, wysokoscObrazu);
    rysuj(s, plotno);
    Losowe los(99);
    for (int t = 1; t <= 100000; ++t) {
        // The handlers' chains: amplitude from uklad, wavelength from em,
        // rotation from obrotz, projection at rysuj.
        switch (los.liczba(0, 400)) {
        case 0:
            s.amp = los.liczba(100, 150);
            s.uklad();
            s.em();
            obrotz(s);
            break;
        case 1:
            s.lambda = los.liczba(200, 450);
            s.em();
            obrotz(s);
            break;
        case 2:
            s.katz = los.liczba(330, 690);
            obrotz(s);
            break;
        case 3:
            s.katp = los.liczba(0, 90);
            break;
        default:
            break;
        }
        s.krokczasu(40);
        s.em();
        obrotz(s);
        rysuj(s, plotno);
        if (t % 1000 != 0) {
            continue;
        }
        Scena swieza;
        swieza.domyslne();
        swieza.katz = s.katz;
        swieza.katp = s.katp;
        swieza.lambda = s.lambda;
        swieza.amp = s.amp;
        swieza.czas = s.czas;
        swieza.uklad();
        swieza.em();
        obrotz(swieza);
        rzutuj(swieza);
        ASSERT_TRUE(s == swieza) << "tick " << t;
        PlotnoWzorcowe wzor(szerokoscObrazu, wysokoscObrazu);
        rysujKlatke(swieza, wzor);
        ASSERT_TRUE(plotno.obraz() == wzor.obraz()) << "tick " << t;
    }
}

} // namespace
} // namespace orvensa
