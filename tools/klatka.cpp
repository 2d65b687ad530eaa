// Renders one frame of the wave scene into a PNG, or one whole period from it
// into an animated GIF:
//   orvensa-klatka [--gif | --skala K] OUT [katz katp lambda amp ticks]
// --skala draws the PNG K times finer (1 to 3), as for a screen with K device
// pixels to a canvas pixel.
// The angles and sizes must lie within the ranges of the program's sliders.

#include "klatka.h"
#include "animacja.h"
#include "fala.h"
#include "obrazqt.h"
#include "plotnopowiekszone.h"
#include "ustawienia.h"
#include "zapis.h"

#include <QString>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

namespace u = orvensa::ustawienia;

struct Zakres
{
    const char *nazwa;
    long od;
    long doo;
};

constexpr Zakres zakresy[] = {
    {"katz", u::katz.najmniej, u::katz.najwiecej},
    {"katp", u::katp.najmniej, u::katp.najwiecej},
    {"lambda", u::lambda.najmniej, u::lambda.najwiecej},
    {"amp", u::amp.najmniej, u::amp.najwiecej},
    {"ticks", 0, 10000000},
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

// The tool draws into memory and needs neither a display nor a font; Qt's
// chatter would only hide that it succeeded. Its own errors go to stderr.
void bezWiadomosciQt(QtMsgType typ, const QMessageLogContext &, const QString &tekst)
{
    if (typ == QtCriticalMsg || typ == QtFatalMsg) {
        std::fprintf(stderr, "orvensa-klatka: %s\n", tekst.toLocal8Bit().constData());
    }
}

int uzycie()
{
    std::fprintf(stderr,
                 "usage: orvensa-klatka [--gif | --skala K] OUT [katz katp lambda amp ticks]\n");
    return 2;
}

} // namespace

// The file's contents, or the reason there are none.
QByteArray zawartosc(const orvensa::Fala &fala, bool gif, int skala, QString &powod)
{
    if (gif) {
        const orvensa::Animacja a = orvensa::animacjaGif(fala);
        powod = a.blad;
        return a.gif;
    }
    orvensa::PlotnoPowiekszone plotno(orvensa::szerokoscObrazu, orvensa::wysokoscObrazu, skala);
    orvensa::rysujKlatke(fala.scena(), plotno);
    const QByteArray dane = orvensa::kodujPng(orvensa::widokQt(plotno.obraz()));
    if (dane.isEmpty()) {
        powod = QStringLiteral("the PNG could not be encoded");
    }
    return dane;
}

int main(int argc, char **argv)
{
    const bool gif = argc > 1 && std::string_view(argv[1]) == "--gif";
    const bool skalowany = argc > 2 && std::string_view(argv[1]) == "--skala";
    long skala = 1;
    if (skalowany) {
        constexpr Zakres zakresSkali{"K", 1, 3};
        const auto k = liczba(argv[2], zakresSkali);
        if (!k) {
            return 2;
        }
        skala = *k;
    }
    const int pierwszy = gif ? 2 : skalowany ? 3 : 1;
    const int reszta = argc - pierwszy;
    if (reszta != 1 && reszta != 6) {
        return uzycie();
    }
    const char *const wyjscie = argv[pierwszy];
    long wartosci[5] = {u::katz.domyslnie, u::katp.domyslnie, u::lambda.domyslnie, u::amp.domyslnie,
                        0};
    for (int i = 0; reszta == 6 && i < 5; ++i) {
        const auto w = liczba(argv[pierwszy + 1 + i], zakresy[i]);
        if (!w) {
            return 2;
        }
        wartosci[i] = *w;
    }

    qInstallMessageHandler(bezWiadomosciQt);
    // A reader that went away is a failed write to report, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);

    orvensa::Fala fala(
        {static_cast<std::int32_t>(wartosci[0]), static_cast<std::int32_t>(wartosci[1]),
         static_cast<std::int32_t>(wartosci[2]), static_cast<std::int32_t>(wartosci[3])});
    fala.przewin(static_cast<std::uint64_t>(wartosci[4]));
    QString powod;
    const QByteArray dane = zawartosc(fala, gif, static_cast<int>(skala), powod);
    if (powod.isEmpty()) {
        powod = orvensa::zapiszPlik(QString::fromLocal8Bit(wyjscie), dane);
    }
    if (!powod.isEmpty()) {
        std::fprintf(stderr, "orvensa-klatka: cannot write %s: %s\n", wyjscie,
                     powod.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
