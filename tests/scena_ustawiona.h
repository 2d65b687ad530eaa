#pragma once

#include "fala.h"

#include <cstdint>

namespace orvensa::testy {

// A wave started at these slider settings and run on for this many clock
// ticks: its screen tables hold the frame that is due.
inline Fala ustawiona(std::int32_t katz, std::int32_t katp, std::int32_t lambda, std::int32_t amp,
                      int takty)
{
    Fala f({katz, katp, lambda, amp});
    f.przewin(static_cast<std::uint64_t>(takty));
    return f;
}

} // namespace orvensa::testy
