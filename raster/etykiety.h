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

// The scales the labels are baked at, for screens and files with that many
// device pixels to a canvas pixel. Above 2 their smoothing takes fewer levels,
// so that a frame's colours still fit in one GIF palette.
inline constexpr std::array<double, 8> skaleEtykiet{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};
inline constexpr double skalaEtykietGladkich = 2.0;
inline constexpr int poziomyEtykietDrobnych = 64;

// The baked scale nearest to this one, the lower of two as near.
double najblizszaSkalaEtykiet(double skala);
// The cell height of a label of this height at the canvas's size, baked at skala.
int wysokoscEtykiety(int wysokosc, double skala);

// How tall a digit of the values stands, its ink, in device pixels, when
// baked at this labels' scale.
int wysokoscCyfry(double skalaEtykiet);

// The values' characters as large as a picture shown small needs: the baked
// scale whose digits stand at least najmniejszaCyfra CSS pixels tall, where
// the surface draws skala device pixels to a canvas pixel and shows a canvas
// pixel cssNaPiksel CSS pixels wide. At most najwiekszePowiekszeniePanelu
// times the panel's own size, so that it stays clear of the wave's origin and
// the triad. 0 where the surface's own characters are large enough.
inline constexpr double najwiekszePowiekszeniePanelu = 2.0;
double skalaZnakowPanelu(double skala, double cssNaPiksel, double najmniejszaCyfra = 12);

// The labels of a frame, drawn once by tools/orvensa-etykiety.cpp and kept as
// data: "E" and "B" at 26 px, "X", "Y" and "Z" at 12 px, all on white; and the
// same at each of the scales above, for the frame drawn that much finer.
std::span<const Etykieta> wypieczoneEtykiety();

// The label of this text, cell height and colours, or null if there is none.
const Etykieta *znajdzEtykiete(std::span<const Etykieta> etykiety, std::string_view tekst,
                               int wysokosc, Kolor kolorCzcionki, Kolor kolorTla);

} // namespace orvensa
