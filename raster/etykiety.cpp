#include "etykiety.h"

#include <cmath>

namespace orvensa {

const Etykieta *znajdzEtykiete(std::span<const Etykieta> etykiety, std::string_view tekst,
                               int wysokosc, Kolor kolorCzcionki, Kolor kolorTla)
{
    for (const Etykieta &e : etykiety) {
        if (e.wysokosc == wysokosc && e.kolorCzcionki == kolorCzcionki && e.kolorTla == kolorTla &&
            e.tekst == tekst) {
            return &e;
        }
    }
    return nullptr;
}

double najblizszaSkalaEtykiet(double skala)
{
    double najblizsza = skaleEtykiet.front();
    for (const double s : skaleEtykiet) {
        if (std::abs(s - skala) < std::abs(najblizsza - skala)) {
            najblizsza = s;
        }
    }
    return najblizsza;
}

int wysokoscEtykiety(int wysokosc, double skala)
{
    return static_cast<int>(std::lround(wysokosc * skala));
}

} // namespace orvensa
