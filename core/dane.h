#pragma once

#include "fala.h"
#include "jednostki.h"
#include "tlumaczenie.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvensa {

// The numbers behind the picture, as a spreadsheet in the language shown
// reads them: a header naming the columns, then a row per arrow (y, Ex, Ez,
// Bx, Bz at its foot, now) or, with a probe at y, a row per tick of one
// period from now (t, Ex, Ez, Bx, Bz there). The fields are the lengths they
// are drawn with, before rounding, to three decimals, along the axes the
// triad in the corner shows. With elements in the wave's path a row at each
// of the samples the curves pass through, every 5 units, and at each
// element's place (the field just before it), each with the index n of the
// medium that field is in; ';' between fields
// where the decimal separator is a comma, ',' where it is a point. UTF-8
// after its byte-order mark (znacznikUtf8), so that a spreadsheet opened on
// the file reads "E₀" and "од." as they are, not in a code page; lines ended
// by CR LF, as spreadsheets write them. With the flow of energy,
// a last column S: E x B along the axis of travel, in units of E0 B0 (the
// amplitudes' product), to three decimals. With E₀ in V/m (e0, at the
// amplitude drawn) in real units, after the fields in units the four again in
// V/m and T, to four significant digits ("2,902E-6"). With a second probe at
// sonda2, after the first's columns its E, Ex₂ and Ez₂, the same way.
// The byte-order mark, U+FEFF in UTF-8, that opens the data.
inline constexpr std::string_view znacznikUtf8 = "\xEF\xBB\xBF";

std::string daneCsv(const Fala &fala, Jednostki jednostki, const Tlumaczenie &tlumaczenie = {},
                    std::optional<std::int32_t> sonda = std::nullopt, bool energia = false,
                    double e0 = 0, std::optional<std::int32_t> sonda2 = std::nullopt);

} // namespace orvensa
