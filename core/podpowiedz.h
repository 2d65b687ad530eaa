#pragma once

#include "polecenia.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvensa {

// What the picture's tooltip lists, read from the command table, so that a
// new row shows in it by itself. The texts are the table's Polish ones, for
// the face to translate.

// A key that acts on the wave or the window as the tooltip names it:
// "Spacja: start albo pauza". The keys are read as czytelneKlawisze gives them.
struct KlawiszObrazu
{
    std::string klawisze;
    std::string_view dzialanie;
};

// Every command of this face that has keys and says what they do, in the
// table's order; but for the keys with Ctrl, the common ones of copying,
// saving and closing that the menus show beside their entries, and for the
// picture menu's own key, which the tooltip names with the right button.
std::vector<KlawiszObrazu> klawiszeObrazu(Twarz twarz);

// The captions of the picture's menu on this face, in the menu's order, the
// bench's submenu by its own.
std::vector<std::string_view> wpisyMenuObrazu(Twarz twarz);

} // namespace orvensa
