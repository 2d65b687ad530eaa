#include "nazwy.h"

#include "polaryzacja.h"
#include "widok.h"

#include <array>
#include <string_view>

namespace orvensa {

namespace {

// The words of a name, marked for translation, each with its hyphen; in
// Polish the view's own tokens.
constexpr std::string_view slowoFala = doTlumaczenia("orvensa", "fala-lambda%1");
constexpr std::string_view slowoTakt = doTlumaczenia("orvensa", "-takt%1");
constexpr std::string_view slowoStojaca = doTlumaczenia("orvensa", "-stojaca");
// By Polaryzacja; the vertical, the default, adds nothing.
constexpr auto polaryzacje = std::to_array<std::string_view>({
    "",
    doTlumaczenia("orvensa", "-pozioma"),
    doTlumaczenia("orvensa", "-skosna"),
    doTlumaczenia("orvensa", "-kolowa-prawa"),
    doTlumaczenia("orvensa", "-kolowa-lewa"),
    doTlumaczenia("orvensa", "-eliptyczna"),
});
static_assert(polaryzacje.size() == static_cast<std::size_t>(Polaryzacja::eliptyczna) + 1);

bool bezpieczny(std::string_view s)
{
    for (const char c : s) {
        const bool litera = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!litera && c != '-' && c != '%') {
            return false;
        }
    }
    return !s.empty();
}

} // namespace

std::string nazwaPliku(const Widok &w)
{
    return nazwaPliku(w, {});
}

std::string nazwaPliku(const Widok &w, const Tlumaczenie &tlumaczenie)
{
    // A word as the translation has it, if that is safe and keeps its number's place.
    const auto slowo = [&tlumaczenie](std::string_view polskie) {
        const std::string t = tlumaczenie ? tlumaczenie(polskie) : std::string(polskie);
        const bool miejsce =
            (polskie.find("%1") == std::string_view::npos) == (t.find("%1") == std::string::npos);
        return bezpieczny(t) && miejsce ? t : std::string(polskie);
    };
    const Ustawienia &u = w.ustawienia;
    const Ustawienia &d = ustawienia::domyslne;
    std::string n = wstaw(slowo(slowoFala), {std::to_string(u.lambda)});
    const auto dopisz = [&n](const char *klucz, std::int32_t v, std::int32_t domyslnie) {
        if (v != domyslnie) {
            n += std::string("-") + klucz + std::to_string(v);
        }
    };
    dopisz("amp", u.amp, d.amp);
    dopisz("katz", u.katz, d.katz);
    dopisz("katp", u.katp, d.katp);
    // Each kind of wave its own name, so that one never overwrites another's.
    const auto p = static_cast<std::size_t>(w.polaryzacja);
    if (p < polaryzacje.size() && w.polaryzacja != Polaryzacja::pionowa) {
        n += slowo(polaryzacje[p]);
    }
    if (w.rodzaj == RodzajFali::stojaca) {
        n += slowo(slowoStojaca);
    }
    return n + wstaw(slowo(slowoTakt), {std::to_string(w.takt)});
}

} // namespace orvensa
