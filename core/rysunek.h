#pragma once

#include <string>

namespace orvensa {

// What the picture draws beside the wave, as the canvas takes it: points,
// lines, triangles and texts in its pixels, placed here so that a surface
// only has to draw them.

// A point of the canvas, in its pixels.
struct NaEkranie
{
    int x;
    int y;

    friend bool operator==(const NaEkranie &, const NaEkranie &) = default;
    friend NaEkranie operator+(NaEkranie a, NaEkranie b) { return {a.x + b.x, a.y + b.y}; }
};

// A line from a to b, b's own pixel left out.
struct Odcinek
{
    NaEkranie a;
    NaEkranie b;

    friend bool operator==(const Odcinek &, const Odcinek &) = default;
};

// A filled triangle from its tip, outlined.
struct Trojkat
{
    NaEkranie czubek;
    NaEkranie lewy;
    NaEkranie prawy;
};

// A text's box hangs from its point by the point's side of it: its left end,
// its middle or its right end, at its top or, nadPunktem, at its bottom. How
// wide and high it is the surface knows, from its own font.
enum class Poziomo {
    odLewej,
    srodkiem,
    doPrawej,
};
struct Napis
{
    NaEkranie gdzie;
    Poziomo poziomo = Poziomo::odLewej;
    bool nadPunktem = false;
    std::string tekst;

    friend bool operator==(const Napis &, const Napis &) = default;
};

// The cell of the characters the texts placed here are set in (the values'
// own): its height, and the widest any of them is, so that a text's box can
// be told before it is drawn.
inline constexpr int wysokoscNapisu = 14;
inline constexpr int najszerszyZnakNapisu = 12;

} // namespace orvensa
