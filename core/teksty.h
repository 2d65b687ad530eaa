#pragma once

#include "tlumaczenie.h"

#include <array>
#include <string_view>

namespace orvensa::teksty {

// The lecture notes on electromagnetic waves: an open textbook. The link's
// caption, the address in the description and the page opened all use this,
// on both faces.
inline constexpr std::string_view adresWykladow =
    "https://openstax.org/details/books/university-physics-volume-2";

// How a fragment of the description is set: its colour and its style.
enum class Kolor { czarny, czerwony, niebieski };
enum class Styl { zwykly, pochylony, podkreslony };

// One fragment of "Opis programu": its text (marked for translation unless
// it is a symbol or the address), how it is set, and whether it starts a
// paragraph. The address stands where adres is set.
struct Fragment
{
    std::string_view tekst;
    Kolor kolor = Kolor::czarny;
    Styl styl = Styl::zwykly;
    bool akapit = false;
    bool tlumaczony = true;
    bool adres = false;
};

// The description, as both faces set it: the window's rich text, the page's
// paragraphs. E is red and B blue, as their curves are drawn.
inline constexpr auto opisProgramu = std::to_array<Fragment>({
    {doTlumaczenia("orvensa", "Animacja przedstawia spolaryzowaną liniowo falę ")},
    {doTlumaczenia("orvensa", "elektromagnetyczną rozchodzącą się w kierunku Y. ")},
    {doTlumaczenia("orvensa", "Wektory pola elektrycznego "), Kolor::czarny, Styl::zwykly, true},
    {"E", Kolor::czerwony, Styl::pochylony, false, false},
    {doTlumaczenia("orvensa", ", są równoległe do osi Z, a wektory pola magnetycznego ")},
    {"B", Kolor::niebieski, Styl::pochylony, false, false},
    {doTlumaczenia("orvensa", ", do osi X. ")},
    {doTlumaczenia("orvensa", "W programie, za pomocą odpowiednich "), Kolor::czarny, Styl::zwykly,
     true},
    {doTlumaczenia("orvensa", "suwaków "), Kolor::czarny, Styl::pochylony},
    {doTlumaczenia("orvensa", "można zmieniać długość fali i amplitudę pól. ")},
    {doTlumaczenia("orvensa", "Można też zmieniać perspektywę (kąt widzenia) oraz obracać ")},
    {doTlumaczenia("orvensa", "rysunek, tak aby lepiej zaobserwować rozchodzącą się falę.")},
    {doTlumaczenia("orvensa", "Więcej na temat fal elektromagnetycznych "), Kolor::czarny,
     Styl::zwykly, true},
    {doTlumaczenia("orvensa", "możesz dowiedzieć się z Temvira (Wykłady 27 - 31) ")},
    {doTlumaczenia("orvensa", "dostępnych na stronie internetowej ")},
    {adresWykladow, Kolor::niebieski, Styl::podkreslony, false, false, true},
    {".", Kolor::czarny, Styl::zwykly, false, false},
});

// "O programie"'s note, line by line, as both faces show it.
inline constexpr auto uwagaFreeware = std::to_array<std::string_view>({
    doTlumaczenia("orvensa", "Orvensa jest programem darmowym (freeware)."),
    doTlumaczenia("orvensa", "Możesz go bezpłatnie używać, kopiować i rozdawać"),
    doTlumaczenia("orvensa", "innym osobom: w szkole, na uczelni i w domu."),
    doTlumaczenia("orvensa", "Nie wolno go sprzedawać ani dołączać do płatnych"),
    doTlumaczenia("orvensa", "wydawnictw bez zgody autorów."),
    doTlumaczenia("orvensa", "Program udostępniamy w takim stanie, w jakim jest,"),
    doTlumaczenia("orvensa", "bez żadnej gwarancji. Autorzy nie odpowiadają"),
    doTlumaczenia("orvensa", "za szkody wynikłe z jego używania."),
    doTlumaczenia("orvensa", "Uwagi i propozycje zmian przyjmiemy z wdzięcznością."),
    doTlumaczenia("orvensa", "Miłej nauki fizyki!"),
});

} // namespace orvensa::teksty
