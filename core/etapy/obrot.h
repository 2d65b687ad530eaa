#pragma once

#include "scena.h"

namespace orvensa {

// Turns every model point about the vertical axis by katz: writes obrocone 0-98
// and strzalki_obr from punkty and strzalki. Computes in double; answers how
// many points it could not round for certain, and so turned in the extended type.
int obrotz(Scena &scena);

// The same turn in the extended type throughout: what obrotz gives.
void obrotzRozszerzony(Scena &scena);

} // namespace orvensa
