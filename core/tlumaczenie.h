#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace orvensa {

// Marks a text for the translation tools, which find it by this call (lupdate
// takes it as QT_TRANSLATE_NOOP); the program is Polish, so the text given is
// the one shown when nothing translates it.
constexpr std::string_view doTlumaczenia(std::string_view /*kontekst*/, std::string_view tekst)
{
    return tekst;
}

// The context of every text the core writes.
inline constexpr const char *kontekstRdzenia = "orvensa";

// A face's translation of a marked text: the Polish in, the chosen language out.
using Tlumaczenie = std::function<std::string(std::string_view)>;

// The text in the chosen language, or as it is where no translation is set.
inline std::string tlumacz(const Tlumaczenie &tlumaczenie, std::string_view tekst)
{
    return tlumaczenie ? tlumaczenie(tekst) : std::string(tekst);
}

// %1 to %9 in a pattern replaced by the arguments, in whatever order a
// translation puts them.
std::string wstaw(std::string_view wzor, std::initializer_list<std::string_view> argumenty);

} // namespace orvensa
