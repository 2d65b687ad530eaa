#pragma once

#include "etykiety.h"
#include "obraz.h"
#include "znaki.h"

#include <QFont>

#include <cstdint>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvensa {

// The largest pixel size of the labels' face whose cell is no taller than asked.
QFont czcionkaEtykiet(int wysokosc);

// Whether the labels' face is the one the system really gives for its name.
bool krojDostepny();

// A label drawn once with Qt, in the labels' face, as the canvas copies it.
struct WypieczonaEtykieta
{
    std::string tekst;
    int wysokosc = 0;
    Kolor kolorCzcionki = 0;
    Kolor kolorTla = 0;
    int szerokosc = 0;
    std::vector<Kolor> piksele;
    std::vector<Rozlanie> rozlane;

    // Valid while this one lives.
    Etykieta widok() const;
};

// Draws the label: its box and, over every gray level, the ink beyond the box.
// Nothing when the box is empty or the ink reaches further than it is looked for.
std::optional<WypieczonaEtykieta> wypiecz(std::string_view tekst, int wysokosc, Kolor kolorCzcionki,
                                          Kolor kolorTla);

// Every channel of the label, and of its ink beyond the box, to the nearest of
// that many levels evenly spaced from 0 to 255 (0 and 255 stay).
void ograniczPoziomy(WypieczonaEtykieta &etykieta, int poziomow);

// A character of the values, black on white, in a cell as wide as its ink
// or its advance, whichever reaches further, its grays cut to that many levels.
struct WypieczonyZnak
{
    std::string znak;
    int wysokosc = 0;
    int szerokosc = 0;
    std::vector<std::uint8_t> szarosc;
};
std::optional<WypieczonyZnak> wypieczZnak(std::string_view znak, int wysokosc, int poziomow);

// Everything a frame writes with: its labels at the canvas's size and at each
// of the labels' scales, then the values' characters at each of them.
struct Wypiek
{
    std::vector<WypieczonaEtykieta> etykiety;
    std::vector<WypieczonyZnak> znaki;
};
// Nothing when one of them can't be baked; then brak says which.
std::optional<Wypiek> wypieczWszystko(std::string &brak);

// A file of the baked data as raster/wypieczone/ keeps it.
struct PlikWypieku
{
    std::string nazwa;
    std::string tresc;
};
// An index in text of the labels and of the characters, a line for each, and
// their pixels as raw bytes in the index's order: the characters' grays, the
// labels' colours as ARGB, and the three channels of each pixel of ink that
// reaches beyond a label's box.
std::vector<PlikWypieku> plikiWypieku(const Wypiek &wypiek);

} // namespace orvensa
