#include "etykiety.h"
#include "znaki.h"

#include <algorithm>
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

const Znak *znajdzZnak(std::span<const Znak> znaki, std::string_view znak, int wysokosc)
{
    for (const Znak &z : znaki) {
        if (z.wysokosc == wysokosc && z.znak == znak) {
            return &z;
        }
    }
    return nullptr;
}

std::size_t dlugoscZnaku(std::string_view tekst)
{
    if (tekst.empty()) {
        return 0;
    }
    const auto b = static_cast<unsigned char>(tekst[0]);
    const std::size_t n = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 1;
    return std::min(n, tekst.size());
}

} // namespace orvensa
