#pragma once

#include "obraz.h"

namespace orvensa {

// Where the new frame differs from the one shown, within obszar (outside it the
// two are known to be equal): the bounding rectangle of the differing pixels,
// empty when there are none. Copies those pixels into pokazany, which then
// equals the new frame. Both images are of one size.
Prostokat przeniesZmiany(Obraz &pokazany, const Obraz &nowy, const Prostokat &obszar);

} // namespace orvensa
