#pragma once

#include "scena.h"

namespace orvensa {

// Turns every model point about the vertical axis by katz: writes obrocone 0-98
// and strzalki_obr from punkty and strzalki.
void obrotz(Scena &scena);

} // namespace orvensa
