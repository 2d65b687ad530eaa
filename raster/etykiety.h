#pragma once

#include "obraz.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvensa {

// The face the labels are drawn in, everywhere they are drawn.
inline constexpr std::string_view krojEtykiet = "DejaVu Sans";

// A pixel just outside a label's box that the text's smoothed ink reaches: what
// it becomes over each level of each colour channel beneath it.
struct Rozlanie
{
    int dx = 0;
    int dy = 0;
    std::array<std::array<std::uint8_t, 256>, 3> kanaly{};
};

// One label as the canvas copies it: the opaque box of its character cells in
// the brush colour with the text on it in the font colour, row by row, and the
// ink beyond the box, relative to its top-left corner.
struct Etykieta
{
    std::string_view tekst;
    int wysokosc = 0;
    Kolor kolorCzcionki = 0;
    Kolor kolorTla = 0;
    int szerokosc = 0;
    std::span<const Kolor> piksele;
    std::span<const Rozlanie> rozlane;
};

// The labels of a frame, drawn once by tools/etykiety.cpp and kept as data:
// "E" and "B" at 26 px, "X", "Y" and "Z" at 12 px, all on white; and the same
// at two and three times those heights, for the frame drawn that much finer.
std::span<const Etykieta> wypieczoneEtykiety();

// The label of this text, cell height and colours, or null if there is none.
const Etykieta *znajdzEtykiete(std::span<const Etykieta> etykiety, std::string_view tekst,
                               int wysokosc, Kolor kolorCzcionki, Kolor kolorTla);

} // namespace orvensa
