/*
 * Looks up commands and their choices in the constant table and builds the shortcut list from it.
 * The lookups scan in table order and return the first exact match, or an empty result. The list
 * takes each listed command's line from its key text and its face, then appends the gestures.
 */
#include "polecenia.h"

#include <algorithm>

namespace orvensa {

namespace {

// The table says each command's place by its id: a row out of order would
// hand one command another's caption and keys.
constexpr bool wKolejnosci()
{
    for (std::size_t i = 0; i < tabelaPolecen.size(); ++i) {
        if (static_cast<std::size_t>(tabelaPolecen[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(wKolejnosci(), "tabelaPolecen lists the commands in Polecenie's order");

Gdzie gdzieSkrotu(Twarz twarz)
{
    switch (twarz) {
    case Twarz::pulpit:
        return Gdzie::pulpit;
    case Twarz::strona:
        return Gdzie::strona;
    case Twarz::obie:
        break;
    }
    return Gdzie::wszedzie;
}

} // namespace

std::string czytelneKlawisze(std::string_view klawisze)
{
    std::string wynik;
    std::size_t od = 0;
    // "Menu; Shift+F10" has 15 characters: the passes start at 0 and 6, then od is 17 and the loop
    // ends. The min turns find's npos into the end of the text for the last key.
    while (od <= klawisze.size()) {
        const std::size_t koniec = std::min(klawisze.find("; ", od), klawisze.size());
        const std::string_view klawisz = klawisze.substr(od, koniec - od);
        if (!wynik.empty()) {
            wynik += ", ";
        }
        wynik += klawisz == "Space" ? nazwaSpacji : klawisz;
        od = koniec + 2;
    }
    return wynik;
}

std::optional<Polecenie> polecenieONazwie(std::string_view nazwa)
{
    for (const OpisPolecenia &p : tabelaPolecen) {
        if (p.nazwa == nazwa) {
            return p.id;
        }
    }
    return std::nullopt;
}

const Wybor *wyborOWartosci(Polecenie grupa, std::int32_t wartosc)
{
    // A command without choices has an empty span and gives nullptr; a found pointer leads into
    // the constant table, so it stays valid.
    for (const Wybor &w : opis(grupa).wybory) {
        if (w.wartosc == wartosc) {
            return &w;
        }
    }
    return nullptr;
}

const Wybor *wyborOTokenie(Polecenie grupa, std::string_view token)
{
    for (const Wybor &w : opis(grupa).wybory) {
        // The size choices all have empty tokens, so without the first test an empty token would
        // match the first of them.
        if (!w.token.empty() && w.token == token) {
            return &w;
        }
    }
    return nullptr;
}

std::vector<LiniaSkrotu> skroty()
{
    std::vector<LiniaSkrotu> linie;
    for (const OpisPolecenia &p : tabelaPolecen) {
        if (!p.klawisze.empty() && !p.dzialanie.empty()) {
            linie.push_back({czytelneKlawisze(p.klawisze), p.dzialanie, gdzieSkrotu(p.twarz)});
        }
    }
    for (const Skrot &g : gesty) {
        linie.push_back({std::string(g.klawisze), g.dzialanie, g.gdzie});
    }
    return linie;
}

} // namespace orvensa
