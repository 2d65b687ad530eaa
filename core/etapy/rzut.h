#pragma once

#include "scena.h"

namespace orvensa {

// Oblique projection of the rotated scene into ekran 0-98 and strzalki_ekr.
// The main scene is placed about (x0, y0), the orientation triad about (x1, y1).
// Computes in double; answers how many points it could not round for certain,
// and so projected in the extended type.
int rzutuj(Scena &scena);

// The same projection in the extended type throughout: what rzutuj gives.
void rzutujRozszerzony(Scena &scena);

} // namespace orvensa
