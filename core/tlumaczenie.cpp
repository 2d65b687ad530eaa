/*
 * Builds the filled-in text in one left-to-right pass over the pattern, so a %1 inside an argument
 * is never expanded itself.
 */
#include "tlumaczenie.h"

namespace orvensa {

std::string wstaw(std::string_view wzor, std::initializer_list<std::string_view> argumenty)
{
    std::string wynik;
    for (std::size_t i = 0; i < wzor.size(); ++i) {
        const char c = wzor[i];
        if (c == '%' && i + 1 < wzor.size() && wzor[i + 1] >= '1' && wzor[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(wzor[i + 1] - '1');
            // With two arguments, %3 gives n = 2, fails here and stays as written.
            if (n < argumenty.size()) {
                wynik += *(argumenty.begin() + n);
                ++i;
                continue;
            }
        }
        wynik += c;
    }
    return wynik;
}

} // namespace orvensa
