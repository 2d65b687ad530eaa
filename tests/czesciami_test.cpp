// The picture drawn in parts, as the page draws it: its changed rectangles,
// put onto a canvas kept from frame to frame, make the whole frame drawn
// again at every tick, at every scale, with every overlay, and after any
// setting changes; and a tick that moves only the graph's line of now draws
// the strip only beside it.

#include "czesciami.h"
#include "obrazek.h"
#include "odtwarzanie.h"
#include "plotnopowiekszone.h"
#include "polecenia.h"
#include "widok.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace orvensa {
namespace {

// The canvas the page keeps: the picture's pixels as the changes left them,
// in the canvas's byte order; a pixel never painted stays 0, as no frame's is.
class Plotno
{
public:
    Plotno(double skala, int wysokosc)
        : obraz_(PlotnoPowiekszone::dlugoscUrzadzenia(szerokoscObrazu, skala),
                 PlotnoPowiekszone::dlugoscUrzadzenia(wysokosc, skala), 0)
    {
    }

    void poloz(const std::vector<ObrazCzesciami::Zmiana> &zmiany)
    {
        for (const ObrazCzesciami::Zmiana &z : zmiany) {
            const Prostokat &r = z.prostokat;
            ASSERT_TRUE(z.obraz->prostokat().zawiera(r));
            for (int y = r.y; y <= r.dol(); ++y) {
                for (int x = r.x; x <= r.prawa(); ++x) {
                    obraz_.ustaw(x, y + z.wiersz, z.obraz->piksel(x, y));
                }
            }
        }
    }

    const Obraz &obraz() const { return obraz_; }

private:
    Obraz obraz_;
};

// The whole frame drawn again from nothing, in the canvas's byte order.
Obraz caly(const Odtwarzanie &o, double skala)
{
    PlotnoPowiekszone p(szerokoscObrazu, o.wysokoscKlatki(), skala);
    rysujObrazek(o, p);
    Obraz wynik = p.obraz();
    for (int y = 0; y < wynik.wysokosc(); ++y) {
        for (int x = 0; x < wynik.szerokosc(); ++x) {
            wynik.ustaw(x, y, naRgba(wynik.piksel(x, y)));
        }
    }
    return wynik;
}

// How many pixels of the canvas are not the frame's.
int rozne(const Obraz &a, const Obraz &b)
{
    if (a.prostokat() != b.prostokat()) {
        return a.szerokosc() * a.wysokosc();
    }
    int ile = 0;
    for (int y = 0; y < a.wysokosc(); ++y) {
        for (int x = 0; x < a.szerokosc(); ++x) {
            ile += a.piksel(x, y) != b.piksel(x, y);
        }
    }
    return ile;
}

// The page's drawing: one picture, and a new canvas whenever the frame's
// height changes, as resizing clears the page's.
struct Strona
{
    explicit Strona(double skala) : skala(skala), obraz(skala, 0, UkladPikseli::rgba8) {}

    void klatka(const Odtwarzanie &o)
    {
        if (!plotno || o.wysokoscKlatki() != wysokosc) {
            wysokosc = o.wysokoscKlatki();
            plotno.emplace(skala, wysokosc);
        }
        zmiany = obraz.rysuj(o);
        plotno->poloz(zmiany);
    }

    double skala;
    int wysokosc = 0;
    ObrazCzesciami obraz;
    std::optional<Plotno> plotno;
    std::vector<ObrazCzesciami::Zmiana> zmiany;
};

Odtwarzanie zWidokiem(const std::string &widok)
{
    Odtwarzanie o;
    const auto wynik = czytajWidok(widok);
    const Widok *w = std::get_if<Widok>(&wynik);
    EXPECT_NE(w, nullptr) << "the view " << widok << " is read";
    if (w != nullptr) {
        o.ustawWidok(*w);
    }
    return o;
}

// Every overlay's view kept with its fingerprints, each once.
std::vector<std::string> widokiNakladek()
{
    std::ifstream plik(ORVENSA_ZRODLA "/tests/skroty_nakladki.txt");
    std::set<std::string> widoki;
    std::string linia;
    while (std::getline(plik, linia)) {
        std::istringstream(linia) >> linia;
        widoki.insert(linia);
    }
    return {widoki.begin(), widoki.end()};
}

constexpr double skale[] = {1.0, 2.5, 3.0};

TEST(ObrazCzesciami, EveryTickItsCanvasIsTheWholeFrameDrawnAgain)
{
    const std::vector<std::string> widoki = widokiNakladek();
    ASSERT_GT(widoki.size(), 10u);
    for (const double skala : skale) {
        for (const std::string &widok : widoki) {
            Odtwarzanie o = zWidokiem(widok);
            o.wykonaj(Polecenie::wartosci, 1);
            Strona strona(skala);
            for (int takt = 0; takt < 8; ++takt) {
                strona.klatka(o);
                ASSERT_EQ(rozne(strona.plotno->obraz(), caly(o, skala)), 0)
                    << widok << " at scale " << skala << ", tick " << takt;
                const std::uint64_t klatki = o.klatki();
                o.takt();
                ASSERT_NE(o.klatki(), klatki);
            }
        }
    }
}

TEST(ObrazCzesciami, AfterASettingChangesItsCanvasIsTheWholeFrameDrawnAgain)
{
    // Between two ticks, each a change the strip or the picture above it shows.
    const std::pair<const char *, std::function<void(Odtwarzanie &)>> zmiany[] = {
        {"the probe moved", [](Odtwarzanie &o) { o.wykonaj(Polecenie::polozenieSondy, 37); }},
        {"a step forward", [](Odtwarzanie &o) { o.wykonaj(Polecenie::sondaNaprzod); }},
        {"the wavelength", [](Odtwarzanie &o) { o.wykonaj(Polecenie::dlugoscFali, 321); }},
        {"the amplitude", [](Odtwarzanie &o) { o.wykonaj(Polecenie::amplituda, 140); }},
        {"real units", [](Odtwarzanie &o) { o.wykonaj(Polecenie::jednostki, 2); }},
        {"the field in V/m", [](Odtwarzanie &o) { o.wykonaj(Polecenie::natezenie, 1); }},
        {"the polarisation", [](Odtwarzanie &o) { o.wykonaj(Polecenie::polaryzacja, 3); }},
        {"a standing wave", [](Odtwarzanie &o) { o.wykonaj(Polecenie::rodzajFali, 1); }},
        {"the values off", [](Odtwarzanie &o) { o.wykonaj(Polecenie::wartosci, 0); }},
        {"paused and stepped",
         [](Odtwarzanie &o) {
             o.wykonaj(Polecenie::pauza);
             o.wykonaj(Polecenie::nastepnaKlatka);
         }},
        {"the probe off", [](Odtwarzanie &o) { o.wykonaj(Polecenie::sonda, 0); }},
        {"the probe on", [](Odtwarzanie &o) { o.wykonaj(Polecenie::sonda, 1); }},
        {"turned", [](Odtwarzanie &o) { o.wykonaj(Polecenie::obrot, 500); }},
    };
    for (const double skala : skale) {
        Odtwarzanie o = zWidokiem("linijka&sonda=-100&wartosci&grzbiet&energia");
        Strona strona(skala);
        for (const auto &[opis, zmien] : zmiany) {
            zmien(o);
            for (int takt = 0; takt < 3; ++takt) {
                strona.klatka(o);
                ASSERT_EQ(rozne(strona.plotno->obraz(), caly(o, skala)), 0)
                    << "after " << opis << " at scale " << skala << ", tick " << takt;
                o.takt();
            }
        }
    }
}

TEST(ObrazCzesciami, ATickThatMovesOnlyTheLineOfNowDrawsTheStripOnlyBesideIt)
{
    for (const double skala : skale) {
        Odtwarzanie o = zWidokiem("sonda=100&linijka");
        Strona strona(skala);
        strona.klatka(o);
        const int wierszPasa =
            PlotnoPowiekszone::wierszUrzadzenia(wysokoscObrazu, o.wysokoscKlatki(), skala);
        const int szerokosc = PlotnoPowiekszone::dlugoscUrzadzenia(szerokoscObrazu, skala);
        int wPasie = 0;
        for (int takt = 0; takt < 10; ++takt) {
            o.takt();
            strona.klatka(o);
            for (const ObrazCzesciami::Zmiana &z : strona.zmiany) {
                if (z.wiersz < wierszPasa) {
                    continue;
                }
                ++wPasie;
                // The line's old and new columns, a few device pixels either side.
                EXPECT_LT(z.prostokat.szerokosc, szerokosc / 20) << "scale " << skala;
            }
        }
        EXPECT_GT(wPasie, 0) << "the line of now moves in ten ticks";
    }
}

} // namespace
} // namespace orvensa
