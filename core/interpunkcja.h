#pragma once

#include "tlumaczenie.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvensa {

// How many characters of a text from outside a quote keeps by default: a
// long value is named by its first ones, so that the message stays short.
inline constexpr std::size_t najdluzszyCytat = 24;

// A text from outside, quoted for a message of one line: „…”, at most 24
// characters, cut between characters; control characters, a backslash, bytes
// that are not UTF-8, and the characters that turn the text's direction or
// break its line (U+202E, U+2066, U+2028 …) are written as escapes (\n, \\,
// \x1b, \xe2\x80\xae), so that nothing quoted breaks the line, reorders it
// or reaches a terminal as a command.
std::string cytat(std::string_view tekst);

// The same in the quotation marks of the language shown ("„%1”" as the
// translation writes it: “…” in English, «…» in Ukrainian), at most so many
// characters.
std::string cytat(std::string_view tekst, const Tlumaczenie &tlumaczenie,
                  std::size_t najwiecej = najdluzszyCytat);

// Texts that may hold a quote made by cytat(tekst), each such quote put in
// the language's marks instead; any other text as it is.
std::vector<std::string> cytatyWJezyku(const std::vector<std::string> &teksty,
                                       const Tlumaczenie &tlumaczenie);

// A sentence whose last word is an abbreviation ("co 25 j.") ends with that
// full stop, not with a second one after it.
std::string bezPodwojnejKropki(std::string zdanie);

} // namespace orvensa
