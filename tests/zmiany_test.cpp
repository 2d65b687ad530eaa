// What the picture repaints: every pixel that changed, nothing outside the
// bounds it is given, and afterwards the shown copy equals the new frame.

#include "zmiany.h"

#include "fala.h"
#include "klatka.h"
#include "plotno.h"
#include "plotnopowiekszone.h"
#include "ustawienia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace orvensa {
namespace {

Obraz rgbaZ(const Obraz &o)
{
    Obraz wynik = o;
    std::transform(o.dane(), o.dane() + o.szerokosc() * o.wysokosc(), wynik.dane(), naRgba);
    return wynik;
}

TEST(PrzeniesZmiany, RgbaIsTheCanvasByteOrder)
{
    const Kolor c = naRgba(rgb(0x12, 0x34, 0x56));
    unsigned char bajty[4];
    std::memcpy(bajty, &c, sizeof c);
    EXPECT_EQ(bajty[0], 0x12);
    EXPECT_EQ(bajty[1], 0x34);
    EXPECT_EQ(bajty[2], 0x56);
    EXPECT_EQ(bajty[3], 0xff);
}

TEST(PrzeniesZmiany, CoversEveryChangedPixelAndLeavesTheCopyEqual)
{
    std::mt19937 los(3);
    std::uniform_int_distribution<int> x(0, 99);
    std::uniform_int_distribution<int> y(0, 59);
    for (int proba = 0; proba < 300; ++proba) {
        Obraz pokazany(100, 60, rgb(255, 255, 255));
        Obraz nowy = pokazany;
        const int x1 = x(los), x2 = x(los), y1 = y(los), y2 = y(los);
        const Prostokat obszar = Prostokat::zRogow(std::min(x1, x2), std::min(y1, y2),
                                                   std::max(x1, x2), std::max(y1, y2));
        // None, one, or many changed pixels, all inside the bounds; some at their edges.
        const int ile = proba % 3 == 0 ? 0 : proba % 3 == 1 ? 1 : 1 + proba % 40;
        for (int i = 0; i < ile; ++i) {
            const Punkt p = i % 4 == 0   ? Punkt{obszar.x, obszar.y}
                            : i % 4 == 1 ? Punkt{obszar.prawa(), obszar.dol()}
                                         : Punkt{obszar.x + x(los) % obszar.szerokosc,
                                                 obszar.y + y(los) % obszar.wysokosc};
            nowy.ustaw(p.x, p.y, rgb(proba % 256, 0, i % 256));
        }
        const Obraz przed = pokazany;
        Obraz pokazanyRgba = rgbaZ(pokazany);
        const Prostokat region = przeniesZmiany(pokazany, nowy, obszar);
        ASSERT_TRUE(pokazany == nowy) << proba;
        // The page's shown frame, kept as RGBA, repaints the very same rectangle.
        EXPECT_EQ(przeniesZmianyRgba(pokazanyRgba, nowy, obszar), region) << proba;
        ASSERT_TRUE(pokazanyRgba == rgbaZ(nowy)) << proba;
        EXPECT_EQ(region.pusty(), przed == nowy) << proba;
        EXPECT_TRUE(obszar.zawiera(region) || region.pusty()) << proba;
        for (int py = 0; py < 60; ++py) {
            for (int px = 0; px < 100; ++px) {
                if (przed.piksel(px, py) != nowy.piksel(px, py)) {
                    ASSERT_TRUE(region.zawiera(px, py)) << proba << ": " << px << "," << py;
                }
            }
        }
    }
}

// A slider's value anywhere in its range, the same ones on every run.
class Losowo
{
public:
    explicit Losowo(std::uint32_t ziarno) : los_(ziarno) {}
    std::int32_t operator()(const Zakres &r)
    {
        return r.najmniej + static_cast<std::int32_t>(
                                los_() % static_cast<std::uint32_t>(r.najwiecej - r.najmniej + 1));
    }

private:
    std::minstd_rand los_;
};

// Told where each frame drew, the shown frame compares only there, and must
// give the very rectangle and copy that comparing all of the bounds gives:
// frames of a running wave, sliders moved, the values shown at times, on the
// canvas and magnified, for the window's pixels and the page's.
template <typename Powierzchnia> void porownajZPasami(Powierzchnia &plotno)
{
    Losowo z(11);
    Fala fala;
    const std::vector<std::string> wartosci{"λ = 200 j.", "A = 100 j."};
    for (const auto piksele : {PokazanaKlatka::Piksele::jakKlatka, PokazanaKlatka::Piksele::rgba}) {
        PokazanaKlatka pasami(piksele);
        PokazanaKlatka calosc(piksele);
        for (int t = 0; t < 120; ++t) {
            fala.takt();
            if (t % 10 == 0) {
                fala.ustawKatz(z(ustawienia::katz));
                fala.ustawKatp(z(ustawienia::katp));
                fala.ustawAmp(z(ustawienia::amp));
                fala.ustawLambda(z(ustawienia::lambda));
            }
            const bool zWartosciami = (t / 15) % 2 == 1;
            rysujKlatke(fala.scena(), plotno,
                        zWartosciami ? std::span<const std::string>(wartosci)
                                     : std::span<const std::string>());
            const Prostokat a = pasami.pokaz(plotno.obraz(), plotno.obszar(), plotno.pasy());
            const Prostokat b = calosc.pokaz(plotno.obraz(), plotno.obszar());
            ASSERT_EQ(a, b) << "tick " << t;
            ASSERT_TRUE(*pasami.obraz() == *calosc.obraz()) << "tick " << t;
        }
    }
}

TEST(PrzeniesZmiany, ToldWhereEachFrameDrewItRepaintsWhatComparingAllWould)
{
    Plotno plotno(szerokoscObrazu, wysokoscObrazu);
    porownajZPasami(plotno);
    for (const double skala : {0.5, 1.5, 2.0, 3.0}) {
        PlotnoPowiekszone powiekszone(szerokoscObrazu, wysokoscObrazu, skala);
        porownajZPasami(powiekszone);
    }
}

} // namespace
} // namespace orvensa
