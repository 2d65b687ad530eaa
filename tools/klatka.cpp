// Renders one frame of the wave scene into a PNG:
//   orvensa-klatka OUT.png [katz katp lambda amp ticks]
// The angles and sizes must lie within the ranges of the program's sliders.

#include "obrot.h"
#include "plotno.h"
#include "rysuj.h"
#include "scena.h"

#include <QGuiApplication>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

struct Zakres
{
    const char *nazwa;
    long od;
    long doo;
};

constexpr Zakres zakresy[] = {
    {"katz", 330, 690}, {"katp", 0, 90},        {"lambda", 200, 450},
    {"amp", 100, 150},  {"ticks", 0, 10000000},
};

std::optional<long> liczba(std::string_view tekst, const Zakres &zakres)
{
    long wartosc = 0;
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wartosc);
    if (blad != std::errc() || koniec != tekst.data() + tekst.size() || wartosc < zakres.od ||
        wartosc > zakres.doo) {
        std::fprintf(stderr, "orvensa-klatka: %s must be a whole number from %ld to %ld\n",
                     zakres.nazwa, zakres.od, zakres.doo);
        return std::nullopt;
    }
    return wartosc;
}

int uzycie()
{
    std::fprintf(stderr, "usage: orvensa-klatka OUT.png [katz katp lambda amp ticks]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 7) {
        return uzycie();
    }
    long wartosci[5] = {330, 45, 200, 100, 0};
    for (int i = 0; argc == 7 && i < 5; ++i) {
        const auto w = liczba(argv[i + 2], zakresy[i]);
        if (!w) {
            return 2;
        }
        wartosci[i] = *w;
    }

    // Text needs a GUI application object, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication aplikacja(argc, argv);

    orvensa::Scena scena;
    scena.domyslne();
    scena.katz = static_cast<std::int32_t>(wartosci[0]);
    scena.katp = static_cast<std::int32_t>(wartosci[1]);
    scena.lambda = static_cast<std::int32_t>(wartosci[2]);
    scena.amp = static_cast<std::int32_t>(wartosci[3]);
    for (long t = 0; t < wartosci[4]; ++t) {
        scena.krokczasu(40);
    }
    scena.uklad();
    scena.em();
    orvensa::obrotz(scena);
    orvensa::Plotno plotno(orvensa::szerokoscObrazu, orvensa::wysokoscObrazu);
    orvensa::rysuj(scena, plotno);
    if (!plotno.obraz().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "orvensa-klatka: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
