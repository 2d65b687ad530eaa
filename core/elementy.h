#pragma once

#include "jednostki.h"
#include "rysunek.h"
#include "scena.h"
#include "tor.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvensa {

// The bench's elements as a person places them on the picture and as the
// picture draws them. Every change keeps the bench one sprawdzTor accepts.

// How far apart a new element stands from those there, and how thick a new
// slab of glass is and its index.
inline constexpr std::int32_t odstepNowego = 25;
inline constexpr std::int32_t gruboscNowegoSzkla = 50;
inline constexpr std::int32_t nNowegoSzkla = 150;
// A turn by the coarse step, in degrees or hundredths of the index, and by
// the fine one.
inline constexpr int krokObrotu = 5;
inline constexpr int drobnyKrokObrotu = 1;
// A move along the axis by a key, in model units, coarse and fine.
inline constexpr std::int32_t krokPrzesuniecia = 5;
inline constexpr std::int32_t drobnyKrokPrzesuniecia = 1;

// The bench with one element of that kind more, the last, at the first free
// place: none where four stand already or no place is free.
std::optional<Tor> dodajElement(const Tor &tor, RodzajElementu rodzaj);
// Without its i-th element (the same bench for an i it doesn't have).
Tor usunElement(const Tor &tor, int i);
// The i-th element moved along the axis to y (glass: its first face, the
// slab as thick as it was, or on to the axis's end if it went there), as
// far towards y as it can go: within the axis, and, where something stands
// in its way (glass on glass, a plate on a face), just short of it.
Tor przesunElement(const Tor &tor, int i, std::int32_t y);
// The element next after the i-th along the axis (kierunek > 0) or next
// before it, from the last round to the first and back: by where each
// stands, those at one y (a mirror on a face of glass) in the order they
// were put there. The i it was given where the bench has no i-th.
int sasiedniElement(const Tor &tor, int i, int kierunek);
// The i-th element turned by so many degrees (a polariser or a plate, its
// axis in 0..179, a turn past 180 coming round to 0: θ and θ + 180 are the
// same axis), or its index changed by so many hundredths (glass, held to
// 1.00..2.50). A mirror stays as it is.
Tor obrocElement(const Tor &tor, int i, int krokow);

// What is written beside an element: its angle ("45°"), a plate's kind
// before it ("λ/4 45°"), glass's index ("n = 1,50"); nothing by a mirror.
std::string podpisElementu(const Element &e, const ZapisLiczb &liczby);

// One element as the picture draws it, in canvas pixels: its frame across
// the axis (corners in turn), glass's second face where it has one and the
// slab's outline between them, a polariser's or plate's axis across the
// frame, a mirror's hatching, and its text above it, or below it where the
// text of an element before it in the bench stands above.
struct RysunekElementu
{
    RodzajElementu rodzaj = RodzajElementu::polaryzator;
    std::array<NaEkranie, 4> ramka{};
    std::optional<std::array<NaEkranie, 4>> drugaSciana;
    std::vector<NaEkranie> bryla;
    std::optional<Odcinek> os;
    std::vector<Odcinek> kreskowanie;
    Napis napis;
};
std::vector<RysunekElementu> rysunekToru(const Scena &scena, const Tor &tor,
                                         const ZapisLiczb &liczby);

// The element whose frame, axis or text lies nearest a point of the canvas,
// within chwytElementu pixels of it; none where none does.
inline constexpr double chwytElementu = 6;
std::optional<int> elementPod(const Scena &scena, const Tor &tor, double x, double y);

// The y of the axis nearest a point of the canvas, within the bench's
// reach: how far a drag that passes it moves an element along.
std::int32_t yToruPod(const Scena &scena, double x, double y);

} // namespace orvensa
