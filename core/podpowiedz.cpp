/*
 * Picks the tooltip's keys and the menu's captions out of tabelaPolecen, each in one pass, so the
 * order of the table's rows is the order of both lists.
 */
#include "podpowiedz.h"

namespace orvensa {

std::vector<KlawiszObrazu> klawiszeObrazu(Twarz twarz)
{
    std::vector<KlawiszObrazu> klawisze;
    for (const OpisPolecenia &p : tabelaPolecen) {
        // The keys are tested as the table writes them, before czytelneKlawisze rewords them.
        if (p.klawisze.empty() || p.dzialanie.empty() || !naTwarzy(p, twarz) ||
            p.klawisze.find("Ctrl+") != std::string_view::npos || p.id == Polecenie::menuObrazu) {
            continue;
        }
        klawisze.push_back({czytelneKlawisze(p.klawisze), p.dzialanie});
    }
    return klawisze;
}

std::vector<std::string_view> wpisyMenuObrazu(Twarz twarz)
{
    std::vector<std::string_view> wpisy;
    bool zTorem = false;
    for (const OpisPolecenia &p : tabelaPolecen) {
        // The bench's submenu, where the first of its rows is.
        if ((p.gdzie & menuToru) && !zTorem) {
            wpisy.push_back(podpisMenuToru);
            // Set once, so the seven bench rows give one entry.
            zTorem = true;
        }
        if ((p.gdzie & menuObrazu) && naTwarzy(p, twarz)) {
            wpisy.push_back(p.podpis);
        }
    }
    return wpisy;
}

} // namespace orvensa
