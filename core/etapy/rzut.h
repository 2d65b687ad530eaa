#pragma once

#include "scena.h"

namespace orvensa {

// Oblique projection of the rotated scene into ekran 0-98 and strzalki_ekr.
// The main scene is placed about (x0, y0), the orientation triad about (x1, y1).
void rzutuj(Scena &scena);

} // namespace orvensa
