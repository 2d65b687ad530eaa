#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvensa {

// One character of the text a frame writes that changes with the wave (its
// values), drawn black on white: the gray of each pixel of its cell, row by
// row. The cell holds all its ink, so characters set side by side never
// reach into each other.
struct Znak
{
    std::string_view znak;
    int wysokosc = 0;
    int szerokosc = 0;
    std::span<const std::uint8_t> szarosc;
};

// The characters the values are written with.
inline constexpr std::string_view znakiWartosci =
    "0123456789,./= ATfjstvzHλ()-BEFGKMPUVXabcdeghiklmnopruwy²³µ·¹ółńśżГЕКМПТУХавгдежзиклмнопрст"
    "уфхцчьєі⁰⁴⁵⁶⁷⁸⁹⁻₀≙Sx⟨⟩−WIВ_∥⊥:Сбйш°RΔφ₁₂Z";
// Their cell height at the canvas's size.
inline constexpr int wysokoscZnakow = 14;
// Few enough grays that the values never crowd a frame out of one GIF palette.
inline constexpr int poziomyZnakow = 32;

// The characters drawn once by tools/orvensa-etykiety.cpp at each of the
// labels' scales, and kept as data.
std::span<const Znak> wypieczoneZnaki();

// The character of this cell height that starts tekst, or null if there is none.
const Znak *znajdzZnak(std::span<const Znak> znaki, std::string_view znak, int wysokosc);

// How wide a text is in characters of this cell height: the widths of those
// it has a cell for, as a canvas sets them side by side.
int szerokoscZnakow(std::span<const Znak> znaki, std::string_view tekst, int wysokosc);

// The length in bytes of the UTF-8 character that starts tekst (1 for a stray byte).
std::size_t dlugoscZnaku(std::string_view tekst);

} // namespace orvensa
