// Draws the frame's labels and the values' characters once, in the labels'
// face, and writes them as the C++ sources that raster/ keeps:
//   orvensa-etykiety ETYKIETY.cpp ZNAKI.cpp
// Refuses when the face is missing, rather than bake a stand-in.

#include "klatka.h"
#include "wypiekanie.h"
#include "zapis.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool zapisz(const char *plik, const std::string &zrodlo)
{
    const QString powod =
        orvensa::zapiszPlik(QString::fromLocal8Bit(plik),
                            QByteArray(zrodlo.data(), static_cast<qsizetype>(zrodlo.size())));
    if (!powod.isEmpty()) {
        std::fprintf(stderr, "orvensa-etykiety: cannot write %s: %s\n", plik,
                     powod.toLocal8Bit().constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvensa-etykiety ETYKIETY.cpp ZNAKI.cpp\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    if (!orvensa::krojDostepny()) {
        std::fprintf(stderr, "orvensa-etykiety: the face %s is not installed\n",
                     std::string(orvensa::krojEtykiet).c_str());
        return 1;
    }
    using namespace orvensa::klatka;
    const struct
    {
        const char *tekst;
        int wysokosc;
        orvensa::Kolor kolor;
    } etykiety[] = {
        {"E", 26, czerwony}, {"B", 26, niebieski}, {"Z", 12, czarny},
        {"X", 12, czarny},   {"Y", 12, czarny},
    };
    // At the canvas's own size, and at each scale of a screen or a file with
    // that many device pixels to a canvas pixel.
    std::vector<orvensa::WypieczonaEtykieta> wypieczone;
    for (const double skala : orvensa::skaleEtykiet) {
        for (const auto &e : etykiety) {
            const int wysokosc = orvensa::wysokoscEtykiety(e.wysokosc, skala);
            auto w = orvensa::wypiecz(e.tekst, wysokosc, e.kolor, bialy);
            if (!w) {
                std::fprintf(stderr, "orvensa-etykiety: \"%s\" at %d px can't be baked\n", e.tekst,
                             wysokosc);
                return 1;
            }
            if (skala > orvensa::skalaEtykietGladkich) {
                orvensa::ograniczPoziomy(*w, orvensa::poziomyEtykietDrobnych);
            }
            wypieczone.push_back(std::move(*w));
        }
    }
    std::vector<orvensa::WypieczonyZnak> znaki;
    for (const double skala : orvensa::skaleEtykiet) {
        const int wysokosc = orvensa::wysokoscEtykiety(orvensa::wysokoscZnakow, skala);
        for (std::string_view reszta = orvensa::znakiWartosci; !reszta.empty();) {
            const std::string_view znak = reszta.substr(0, orvensa::dlugoscZnaku(reszta));
            reszta.remove_prefix(znak.size());
            auto z = orvensa::wypieczZnak(znak, wysokosc, orvensa::poziomyZnakow);
            if (!z) {
                std::fprintf(stderr, "orvensa-etykiety: \"%s\" at %d px can't be baked\n",
                             std::string(znak).c_str(), wysokosc);
                return 1;
            }
            znaki.push_back(std::move(*z));
        }
    }
    return zapisz(argv[1], orvensa::zrodloEtykiet(wypieczone)) &&
                   zapisz(argv[2], orvensa::zrodloZnakow(znaki))
               ? 0
               : 1;
}
