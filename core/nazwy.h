#pragma once

#include "tlumaczenie.h"

#include <string>

namespace orvensa {

struct Widok;

// The name a picture or an animation of this view is saved under, without
// its extension: "fala-lambda333-takt13", the amplitude and the angles put in
// where they differ from the defaults ("fala-lambda333-amp127-katz417-katp23-
// takt13"), so that a folder of them sorts by wavelength, then by tick. A
// polarisation but the vertical, and a standing wave, add their tokens
// ("-kolowa-prawa-stojaca") before the tick.
std::string nazwaPliku(const Widok &widok);

// The same in the words of the language shown, the view's keys (lambda, amp,
// katz, katp) as they are: "wave-lambda333-circular-right-standing-tick13" in
// English, transliterated in Ukrainian ("khvylia-…"). Only lower-case ASCII
// letters, digits and hyphens, safe in any file system and any download: a
// translated word that is not is taken in Polish.
std::string nazwaPliku(const Widok &widok, const Tlumaczenie &tlumaczenie);

} // namespace orvensa
