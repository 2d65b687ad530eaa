#pragma once

#include "klatka.h"
#include "plotno.h"
#include "scena.h"

namespace orvensa {

// Projects the rotated scene into the screen tables, then draws one whole frame
// from them onto the surface, starting from a cleared background. Afterwards
// the canvas's obszar() holds the part of the picture that isn't background.
void rysuj(Scena &scena, Plotno &plotno);

} // namespace orvensa
