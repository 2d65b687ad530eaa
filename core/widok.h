#pragma once

#include "interpunkcja.h"
#include "nastawy.h"
#include "nazwy.h"
#include "tlumaczenie.h"
#include "ustawienia.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvensa {

// Everything that makes one view of the wave, as a link or a command line
// hands it on: the settings a view's text holds (each described by its
// command's row), the tick, whether it stands, and how the face shows itself:
// embedded in another page or not, and in which language.
struct Widok : Nastawy
{
    std::uint64_t takt = 0;
    bool pauza = false;
    bool osadz = false;
    // The language a face is to speak, "pl", "en" or "uk"; empty for its own choice.
    std::string jezyk;

    friend bool operator==(const Widok &, const Widok &) = default;
};

// The most ticks a view can hold: over four days at the normal tempo. The
// playback goes no further: its next tick is the first again.
inline constexpr std::uint64_t najwiecejTaktow = 10000000;
// Longer texts are refused unread: no real view comes near it.
inline constexpr std::size_t najdluzszyWidok = 512;

// Why a text is not a view: a marked pattern and what fills it in.
struct BladWidoku
{
    std::string_view wzor;
    std::vector<std::string> argumenty;

    // One line, in Polish or in the face's language.
    std::string powod(const Tlumaczenie &tlumaczenie = {}) const;
};

// The text form, "katz=417&katp=23&lambda=333&amp=127&takt=13&pauza" (and
// tempo=1|2|4, predkosc=stala|okres, wartosci, jednostki=model|radio|
// mikrofale|podczerwien|swiatlo|rentgen, linijka, grzbiet, sonda=-225..225,
// polaryzacja=pionowa|pozioma|skosna|kolowa-prawa|kolowa-lewa|eliptyczna,
// fala=biegnaca|stojaca, energia, osadz, jezyk=pl|en|uk, e0, the field's
// amplitude in V/m with '.' before at most three decimals, stoper=N the tick
// a stopwatch was started at and stoperdo=M the one it was stopped at, a
// running one having none, sonda2=-225..225 a second probe): keys joined by
// '&', a value after '=' where the key takes one; a key left out takes its
// default. Anything else (an unknown key, a value out of range or not a whole
// number, or for e0 not such a decimal, a key given twice, an empty text, a
// very long one, a percent-escape, a fixed period in real units, e0 in the
// model's units, stoperdo without stoper, sonda2 without sonda) refuses the whole text, never half
// of it. Real units without a speed given take the constant speed.
std::variant<Widok, BladWidoku> czytajWidok(std::string_view tekst);

// A whole decimal number, nothing before or after it: how a view's text, and
// any option that takes one of its numbers, writes a number.
std::optional<std::uint64_t> liczbaWidoku(std::string_view tekst);

// How a face is to show itself, read even from a text refused as a view: the
// page embedded or not, and a language of the program's ("" for none, or for
// one it doesn't speak). A mistyped wave leaves the page in its frame, and the
// refusal in the reader's language.
struct OprawaWidoku
{
    bool osadz = false;
    std::string jezyk;
};
OprawaWidoku oprawaWidoku(std::string_view tekst);

// Every key a view knows, as help lists it, in the order a view is written:
// "katz=330–690", "pauza", "tempo=1|2|4" …
std::vector<std::string> kluczeWidoku();

// Parts joined by ", " into lines of at most szerokosc bytes (where no part
// is longer), each begun with wciecie, the first by the caller: a list for a
// help text.
std::string zawinieta(const std::vector<std::string> &czesci, std::size_t szerokosc,
                      std::string_view wciecie);

// The text of a view: the four settings always, every other key only where
// it differs from its default. czytajWidok reads it back as the same view.
std::string zapiszWidok(const Widok &widok);

} // namespace orvensa
