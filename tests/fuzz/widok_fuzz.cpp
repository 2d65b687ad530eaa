// The view text's reader under libFuzzer. Any text, as any link may hand it
// on: the reader neither crashes nor hangs; a refusal is one line of UTF-8
// with no raw control character, so it can go to a terminal or a notice as it
// is; an accepted view, written back and read again, is the same view.

#include "widok.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace orvensa;

[[noreturn]] void zle(std::string_view co, std::string_view tekst, std::string_view wynik)
{
    std::fprintf(stderr, "%.*s\n  text: %s\n  gives: %.*s\n", static_cast<int>(co.size()),
                 co.data(), cytat(tekst).c_str(), static_cast<int>(wynik.size()), wynik.data());
    std::abort();
}

// The length of the UTF-8 character at i, 0 for a byte that starts none.
std::size_t znakUtf8(std::string_view t, std::size_t i)
{
    const auto c = static_cast<unsigned char>(t[i]);
    const std::size_t n = c < 0x80                ? 1
                          : c >= 0xc2 && c < 0xe0 ? 2
                          : c >= 0xe0 && c < 0xf0 ? 3
                          : c >= 0xf0 && c < 0xf5 ? 4
                                                  : 0;
    if (n == 0 || i + n > t.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(t[i + k]) & 0xc0) != 0x80) {
            return 0;
        }
    }
    return n;
}

// Whether a message is one line of UTF-8 with no control character in it:
// none of C0, DEL or C1 (U+0080 to U+009F).
bool jedenWiersz(std::string_view t)
{
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t n = znakUtf8(t, i);
        const auto c = static_cast<unsigned char>(t[i]);
        const bool c1 = n == 2 && c == 0xc2 && static_cast<unsigned char>(t[i + 1]) < 0xa0;
        if (n == 0 || (n == 1 && (c < 0x20 || c == 0x7f)) || c1) {
            return false;
        }
        i += n;
    }
    return !t.empty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t rozmiar)
{
    const std::string_view tekst(reinterpret_cast<const char *>(dane), rozmiar);
    const auto wynik = czytajWidok(tekst);
    if (const auto *b = std::get_if<BladWidoku>(&wynik)) {
        const std::string powod = b->powod();
        if (!jedenWiersz(powod)) {
            zle("a refusal is not one line free of control characters", tekst, powod);
        }
        return 0;
    }
    const Widok &widok = std::get<Widok>(wynik);
    const std::string zapisany = zapiszWidok(widok);
    const auto znowu = czytajWidok(zapisany);
    if (const auto *b = std::get_if<BladWidoku>(&znowu)) {
        zle("an accepted view, written back, is refused", tekst, zapisany + ": " + b->powod());
    }
    if (std::get<Widok>(znowu) != widok) {
        zle("an accepted view, written back and read again, is another view", tekst, zapisany);
    }
    return 0;
}
