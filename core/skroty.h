#pragma once

#include "tlumaczenie.h"

#include <array>
#include <string_view>

namespace orvensa {

// Where a key or a gesture works: both faces, the desktop's window only, the
// page only, or only on a touch screen.
enum class Gdzie { wszedzie, pulpit, strona, dotyk };

// One line of "Skróty klawiszowe": the key or gesture and what it does.
struct Skrot
{
    std::string_view klawisze;
    std::string_view dzialanie;
    Gdzie gdzie;
};

// Every key and gesture, as both faces list them. The keys of a menu entry
// are named as the entry shows them.
inline constexpr std::array<Skrot, 20> skroty{{
    {doTlumaczenia("orvensa", "Spacja"), doTlumaczenia("orvensa", "start albo pauza"),
     Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "."), doTlumaczenia("orvensa", "następna klatka (w pauzie)"),
     Gdzie::wszedzie},
    {doTlumaczenia("orvensa", ","), doTlumaczenia("orvensa", "poprzednia klatka (w pauzie)"),
     Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "0"), doTlumaczenia("orvensa", "od początku"), Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "W"),
     doTlumaczenia("orvensa", "wartości na obrazie: λ, T, f, v, t, A"), Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "F11"), doTlumaczenia("orvensa", "pełny ekran; Esc go kończy"),
     Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "F1"), doTlumaczenia("orvensa", "opis programu"), Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "Ctrl+C"), doTlumaczenia("orvensa", "kopiuj obraz"), Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "Ctrl+Shift+C"),
     doTlumaczenia("orvensa", "kopiuj widok (ustawienia jako tekst)"), Gdzie::pulpit},
    {doTlumaczenia("orvensa", "Ctrl+Shift+C"),
     doTlumaczenia("orvensa", "kopiuj odnośnik do tego widoku"), Gdzie::strona},
    {doTlumaczenia("orvensa", "Ctrl+S"), doTlumaczenia("orvensa", "zapisz obraz"), Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "Menu, Shift+F10"), doTlumaczenia("orvensa", "menu obrazu"),
     Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "Alt, F10"), doTlumaczenia("orvensa", "pasek menu"), Gdzie::pulpit},
    {doTlumaczenia("orvensa", "Ctrl+Q"), doTlumaczenia("orvensa", "zamknij okno"), Gdzie::pulpit},
    {doTlumaczenia("orvensa", "Strzałki, Page Up, Page Down, Home, End"),
     doTlumaczenia("orvensa", "suwak, który ma fokus"), Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "Tab, Shift+Tab"),
     doTlumaczenia("orvensa", "następna albo poprzednia kontrolka"), Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "Przeciąganie po obrazie"),
     doTlumaczenia("orvensa", "obrót (w poziomie) i perspektywa (w pionie)"), Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "Prawy przycisk myszy na obrazie"),
     doTlumaczenia("orvensa", "menu obrazu"), Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "Długie dotknięcie obrazu"), doTlumaczenia("orvensa", "menu obrazu"),
     Gdzie::dotyk},
    {doTlumaczenia("orvensa", "Przyciski pod obrazem"),
     doTlumaczenia("orvensa", "start/pauza, klatka wstecz i naprzód, pełny ekran, menu"),
     Gdzie::dotyk},
}};

} // namespace orvensa
