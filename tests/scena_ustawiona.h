#pragma once

#include "obrot.h"
#include "scena.h"

#include <cstdint>

namespace orvensa::testy {

// A scene at these slider settings after this many clock ticks, its model
// tables built and turned, as the window holds it between frames.
inline Scena ustawiona(std::int32_t katz, std::int32_t katp, std::int32_t lambda, std::int32_t amp,
                       int takty)
{
    Scena s;
    s.domyslne();
    s.katz = katz;
    s.katp = katp;
    s.lambda = lambda;
    s.amp = amp;
    for (int t = 0; t < takty; ++t) {
        s.krokczasu(40);
    }
    s.uklad();
    s.em();
    obrotz(s);
    return s;
}

} // namespace orvensa::testy
