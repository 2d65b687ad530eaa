#include "interpunkcja.h"

namespace orvensa {

namespace {

constexpr std::string_view otwarcie = "„";
constexpr std::string_view zamkniecie = "”";

// The quotation marks of the language shown, around %1.
constexpr std::string_view wzorCytatu = doTlumaczenia("orvensa", "„%1”");

// The length of the UTF-8 character that starts at b, 0 where none does.
std::size_t dlugoscZnaku(std::string_view t, std::size_t b)
{
    const auto bajt = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    const unsigned char c = bajt(b);
    const std::size_t n = c < 0x80                ? 1
                          : c >= 0xc2 && c < 0xe0 ? 2
                          : c >= 0xe0 && c < 0xf0 ? 3
                          : c >= 0xf0 && c < 0xf5 ? 4
                                                  : 0;
    if (n == 0 || b + n > t.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < n; ++i) {
        if ((bajt(b + i) & 0xc0) != 0x80) {
            return 0;
        }
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    const unsigned char d = n > 1 ? bajt(b + 1) : 0;
    if ((c == 0xe0 && d < 0xa0) || (c == 0xed && d >= 0xa0) || (c == 0xf0 && d < 0x90) ||
        (c == 0xf4 && d >= 0x90)) {
        return 0;
    }
    return n;
}

// The code point of a whole UTF-8 character of two to four bytes.
char32_t punktKodowy(std::string_view znak)
{
    const auto bajt = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(znak[i]));
    };
    const std::size_t n = znak.size();
    char32_t p = bajt(0) & (n == 2 ? 0x1fU : n == 3 ? 0x0fU : 0x07U);
    for (std::size_t i = 1; i < n; ++i) {
        p = (p << 6U) | (bajt(i) & 0x3fU);
    }
    return p;
}

// The characters beyond ASCII that act rather than show: the C1 controls,
// the marks and overrides that turn the direction of what follows, and the
// separators that break a line.
bool dziala(char32_t p)
{
    return (p >= 0x80 && p < 0xa0) || p == 0x061c || p == 0x200e || p == 0x200f ||
           (p >= 0x2028 && p <= 0x202e) || (p >= 0x2066 && p <= 0x2069);
}

// One character for a message: a control character or a byte that is no
// character at all written as an escape, so a terminal never acts on it.
std::string znakCytatu(std::string_view znak)
{
    const auto c = static_cast<unsigned char>(znak.front());
    const bool dzialajacy = znak.size() > 1 && dziala(punktKodowy(znak));
    if (znak.size() == 1 && c >= 0x20 && c < 0x7f && c != '\\') {
        return std::string(znak);
    }
    if (znak.size() == 1 && c == '\\') {
        return "\\\\";
    }
    if (znak.size() == 1 && (c == '\n' || c == '\r' || c == '\t')) {
        return c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\t";
    }
    if (znak.size() > 1 && !dzialajacy) {
        return std::string(znak);
    }
    constexpr std::string_view cyfry = "0123456789abcdef";
    std::string e;
    for (const char b : znak) {
        const auto u = static_cast<unsigned char>(b);
        e += {'\\', 'x', cyfry[u >> 4U], cyfry[u & 0xfU]};
    }
    return e;
}

// What a quote holds between its marks.
std::string wnetrzeCytatu(std::string_view tekst, std::size_t najwiecej)
{
    std::string c;
    std::size_t znakow = 0;
    std::size_t b = 0;
    for (; b < tekst.size() && znakow < najwiecej; ++znakow) {
        const std::size_t n = dlugoscZnaku(tekst, b);
        c += znakCytatu(tekst.substr(b, n == 0 ? 1 : n));
        b += n == 0 ? 1 : n;
    }
    if (b < tekst.size()) {
        c += "…";
    }
    return c;
}

std::string wCudzyslowach(std::string_view wnetrze, const Tlumaczenie &tlumaczenie)
{
    const std::string wzor = tlumaczenie ? tlumaczenie(wzorCytatu) : std::string(wzorCytatu);
    // A translation that lost its place for the text would lose the text.
    return wstaw(wzor.find("%1") == std::string::npos ? wzorCytatu : wzor, {wnetrze});
}

} // namespace

std::string cytat(std::string_view tekst)
{
    return cytat(tekst, {});
}

std::string cytat(std::string_view tekst, const Tlumaczenie &tlumaczenie, std::size_t najwiecej)
{
    return wCudzyslowach(wnetrzeCytatu(tekst, najwiecej), tlumaczenie);
}

std::vector<std::string> cytatyWJezyku(const std::vector<std::string> &teksty,
                                       const Tlumaczenie &tlumaczenie)
{
    std::vector<std::string> w;
    w.reserve(teksty.size());
    for (const std::string &t : teksty) {
        // A quote's inside never ends in its closing mark: a ” quoted is
        // itself, then the closing one follows.
        const bool cytowany = t.size() >= otwarcie.size() + zamkniecie.size() &&
                              t.starts_with(otwarcie) && t.ends_with(zamkniecie);
        w.push_back(cytowany ? wCudzyslowach(std::string_view(t).substr(otwarcie.size(),
                                                                        t.size() - otwarcie.size() -
                                                                            zamkniecie.size()),
                                             tlumaczenie)
                             : t);
    }
    return w;
}

std::string bezPodwojnejKropki(std::string zdanie)
{
    if (zdanie.ends_with("..") && !zdanie.ends_with("...")) {
        zdanie.pop_back();
    }
    return zdanie;
}

} // namespace orvensa
