#pragma once

// What the page's module shares with the calls built beside it for the
// benchmarks and the page's tests (pomiary.cpp).

#include <string>

namespace orvensa {

class Odtwarzanie;

// The wave behind a handle that orvensa_nowa gave.
const Odtwarzanie &odtwarzanieStrony(void *uchwyt);

// A text kept with the wave until its next call that answers with one: what
// such a call hands the page to read.
const char *oddajTekst(void *uchwyt, std::string tekst);

} // namespace orvensa
