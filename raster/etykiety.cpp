#include "etykiety.h"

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

} // namespace orvensa
