#pragma once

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
    {"Spacja", "start albo pauza", Gdzie::wszedzie},
    {".", "następna klatka (w pauzie)", Gdzie::wszedzie},
    {",", "poprzednia klatka (w pauzie)", Gdzie::wszedzie},
    {"0", "od początku", Gdzie::wszedzie},
    {"W", "wartości na obrazie: λ, T, f, v, t, A", Gdzie::wszedzie},
    {"F11", "pełny ekran; Esc go kończy", Gdzie::wszedzie},
    {"F1", "opis programu", Gdzie::wszedzie},
    {"Ctrl+C", "kopiuj obraz", Gdzie::wszedzie},
    {"Ctrl+Shift+C", "kopiuj widok (ustawienia jako tekst)", Gdzie::pulpit},
    {"Ctrl+Shift+C", "kopiuj odnośnik do tego widoku", Gdzie::strona},
    {"Ctrl+S", "zapisz obraz", Gdzie::wszedzie},
    {"Menu, Shift+F10", "menu obrazu", Gdzie::wszedzie},
    {"Alt, F10", "pasek menu", Gdzie::pulpit},
    {"Ctrl+Q", "zamknij okno", Gdzie::pulpit},
    {"Strzałki, Page Up, Page Down, Home, End", "suwak, który ma fokus", Gdzie::wszedzie},
    {"Tab, Shift+Tab", "następna albo poprzednia kontrolka", Gdzie::wszedzie},
    {"Przeciąganie po obrazie", "obrót (w poziomie) i perspektywa (w pionie)", Gdzie::wszedzie},
    {"Prawy przycisk myszy na obrazie", "menu obrazu", Gdzie::wszedzie},
    {"Długie dotknięcie obrazu", "menu obrazu", Gdzie::dotyk},
    {"Przyciski pod obrazem", "start/pauza, klatka wstecz i naprzód, pełny ekran, menu",
     Gdzie::dotyk},
}};

} // namespace orvensa
