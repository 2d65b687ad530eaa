#pragma once

#include "plotno.h"
#include "scena.h"

namespace orvensa {

inline constexpr int szerokoscObrazu = 560;
inline constexpr int wysokoscObrazu = 440;

// Projects the rotated scene into the screen tables, then draws one whole frame
// from them onto the surface, starting from a cleared background.
void rysuj(Scena &scena, Plotno &plotno);

// The drawing half alone: reads nothing but the two screen tables.
void rysujKlatke(const Scena &scena, Plotno &plotno);

} // namespace orvensa
