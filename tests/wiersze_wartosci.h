/*
 * Turns displayed lines such as "f = 99,9 MHz" back into numbers in the base unit, for tests to
 * check. wartoscWiersza finds its line by how it begins, wartoscPo by a text inside it; both let
 * czytajLiczbe read the number at an index that it moves forward, then look the unit up in
 * przedrostki and scale by that power of ten. A missing line or an unknown unit is also reported
 * as a test failure, while a number that is absent or has no space after it gives only nullopt.
 */
#pragma once

// Reading the values' lines back as numbers, as a pupil reads them: "f =
// 99,9 MHz" is 9.99e7 Hz, its last digit worth 1e5, in any of the program's
// languages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvensa::testy {

// A number as a line shows it, with how fine its last digit is: "3,01" is
// 3.01 to 0.01, "3,00·10⁸" is 3e8 to 1e6.
struct Liczba
{
    double wartosc;
    // A power of ten in the same unit as wartosc, so it can serve as the tolerance of a
    // comparison.
    double ostatnia;
    // Counted from the first nonzero digit, trailing zeros included: "0,050" has 2, "0" has 0. The
    // unit does not change it.
    int znaczacych;
};

// Returns the digit and moves i past its bytes, or returns -1 and leaves i alone. In UTF-8 "¹",
// "²" and "³" take two bytes and the others three, so each is compared at its own length.
inline int gornaCyfra(std::string_view t, std::size_t &i)
{
    static const std::vector<std::string_view> cyfry = {"⁰", "¹", "²", "³", "⁴",
                                                        "⁵", "⁶", "⁷", "⁸", "⁹"};
    for (std::size_t c = 0; c < cyfry.size(); ++c) {
        if (t.substr(i, cyfry[c].size()) == cyfry[c]) {
            i += cyfry[c].size();
            return static_cast<int>(c);
        }
    }
    return -1;
}

// Reads the number that starts at i, moving i past it; the decimal separator
// is the language's.
inline std::optional<Liczba> czytajLiczbe(std::string_view t, std::size_t &i,
                                          std::string_view przecinek)
{
    std::string cyfry;
    // Digits seen after the separator; -1 means no separator yet, so a second one ends the number.
    int miejsc = -1;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            cyfry += t[i];
            miejsc += miejsc >= 0 ? 1 : 0;
        } else if (t.substr(i, przecinek.size()) == przecinek && miejsc < 0 &&
                   i + przecinek.size() < t.size() && t[i + przecinek.size()] >= '0' &&
                   t[i + przecinek.size()] <= '9') {
            // The separator counts only with a digit right after it, so a comma that closes a
            // phrase stays in the text. The loop's ++i steps over its last byte, hence the minus
            // one below.
            miejsc = 0;
            i += przecinek.size() - 1;
        } else {
            break;
        }
    }
    // A minus sign or any other text in front of the digits ends here, with i not moved.
    if (cyfry.empty()) {
        return std::nullopt;
    }
    int wykladnik = 0;
    if (t.substr(i).starts_with("·10")) {
        i += std::string_view("·10").size();
        const bool ujemny = t.substr(i).starts_with("⁻");
        i += ujemny ? std::string_view("⁻").size() : 0;
        // Builds the exponent from left to right, "¹²" giving 1 and then 12, until something other
        // than a superscript digit or the end of the text.
        for (int c = gornaCyfra(t, i); c >= 0; c = gornaCyfra(t, i)) {
            wykladnik = wykladnik * 10 + c;
        }
        wykladnik = ujemny ? -wykladnik : wykladnik;
    }
    const std::size_t pierwsza = cyfry.find_first_not_of('0');
    const int znaczacych =
        pierwsza == std::string::npos ? 0 : static_cast<int>(cyfry.size() - pierwsza);
    // Without a separator miejsc is still -1, which would make the result ten times too large.
    const int dzies = std::max(miejsc, 0);
    // The digits are read as one whole number and scaled once: "3,00·10⁸" is 300 times 10 to the 8
    // - 2, so 3e8, with a last digit worth 1e6.
    return Liczba{std::stod(cyfry) * std::pow(10.0, wykladnik - dzies),
                  std::pow(10.0, wykladnik - dzies), znaczacych};
}

// Units as a reader knows them, each as a power of ten of its SI unit.
inline const std::map<std::string, int> &przedrostki()
{
    // Keys match byte for byte, so Latin "m" and Cyrillic "м" need rows of their own. In "mW/m²"
    // the prefix belongs to the watt alone, hence -3.
    static const std::map<std::string, int> p = {
        {"m", 0},
        {"cm", -2},
        {"µm", -6},
        {"nm", -9},
        {"s", 0},
        {"ms", -3},
        {"µs", -6},
        {"ns", -9},
        {"ps", -12},
        {"fs", -15},
        {"as", -18},
        {"Hz", 0},
        {"kHz", 3},
        {"MHz", 6},
        {"GHz", 9},
        {"THz", 12},
        {"PHz", 15},
        {"EHz", 18},
        {"j.", 0},
        {"j./s", 0},
        {"m/s", 0},
        {"µV/m", -6},
        {"mV/m", -3},
        {"V/m", 0},
        {"kV/m", 3},
        {"MV/m", 6},
        {"fT", -15},
        {"pT", -12},
        {"nT", -9},
        {"µT", -6},
        {"mT", -3},
        {"T", 0},
        {"fW/m²", -15},
        {"pW/m²", -12},
        {"nW/m²", -9},
        {"µW/m²", -6},
        {"mW/m²", -3},
        {"W/m²", 0},
        {"kW/m²", 3},
        {"MW/m²", 6},
        {"GW/m²", 9},
        {"u.", 0},
        {"u./s", 0},
        // Ukrainian.
        {"м", 0},
        {"см", -2},
        {"мкм", -6},
        {"нм", -9},
        {"с", 0},
        {"мс", -3},
        {"мкс", -6},
        {"нс", -9},
        {"пс", -12},
        {"фс", -15},
        {"ас", -18},
        {"Гц", 0},
        {"кГц", 3},
        {"МГц", 6},
        {"ГГц", 9},
        {"ТГц", 12},
        {"ПГц", 15},
        {"ЕГц", 18},
        {"од.", 0},
        {"од./с", 0},
        {"м/с", 0},
        {"мкВ/м", -6},
        {"мВ/м", -3},
        {"В/м", 0},
        {"кВ/м", 3},
        {"МВ/м", 6},
        {"фТл", -15},
        {"пТл", -12},
        {"нТл", -9},
        {"мкТл", -6},
        {"мТл", -3},
        {"Тл", 0},
        {"фВт/м²", -15},
        {"пВт/м²", -12},
        {"нВт/м²", -9},
        {"мкВт/м²", -6},
        {"мВт/м²", -3},
        {"Вт/м²", 0},
        {"кВт/м²", 3},
        {"МВт/м²", 6},
        {"ГВт/м²", 9},
    };
    return p;
}

// "f = 99,9 MHz" as 9.99e7 Hz to 1e5.
inline std::optional<Liczba> wartoscWiersza(const std::vector<std::string> &wiersze,
                                            std::string_view poczatek,
                                            std::string_view przecinek = ",")
{
    // The first line that begins so decides; later ones are not tried, even if it cannot be read.
    for (const std::string &w : wiersze) {
        if (!std::string_view(w).starts_with(poczatek)) {
            continue;
        }
        // poczatek must reach right up to the number, its last space included, because
        // czytajLiczbe skips nothing.
        std::size_t i = poczatek.size();
        auto l = czytajLiczbe(w, i, przecinek);
        if (!l || i >= w.size() || w[i] != ' ') {
            return std::nullopt;
        }
        // The whole rest of the line has to be the unit; any text after it makes the lookup fail.
        const auto p = przedrostki().find(w.substr(i + 1));
        if (p == przedrostki().end()) {
            ADD_FAILURE() << "unit of " << w;
            return std::nullopt;
        }
        const double mnoznik = std::pow(10.0, p->second);
        return Liczba{l->wartosc * mnoznik, l->ostatnia * mnoznik, l->znaczacych};
    }
    ADD_FAILURE() << "no line " << poczatek;
    return std::nullopt;
}

// How many lines begin so.
inline int liczbaLinii(const std::vector<std::string> &wiersze, std::string_view poczatek)
{
    return static_cast<int>(
        std::count_if(wiersze.begin(), wiersze.end(), [&](const std::string &w) {
            return std::string_view(w).starts_with(poczatek);
        }));
}

// The number after `przed` anywhere in a line, with its unit up to the next
// ',' or the line's end: "B₀ = E₀/c = 2,90 µT" as 2.9e-6 T to 1e-8.
inline std::optional<Liczba> wartoscPo(const std::vector<std::string> &wiersze,
                                       std::string_view przed, std::string_view przecinek = ",")
{
    for (const std::string &w : wiersze) {
        const std::size_t od = w.find(przed);
        if (od == std::string::npos) {
            continue;
        }
        std::size_t i = od + przed.size();
        auto l = czytajLiczbe(w, i, przecinek);
        if (!l || i >= w.size() || w[i] != ' ') {
            return std::nullopt;
        }
        // The decimal comma is already behind i, so the next comma ends the unit; with none, npos
        // is cut to the line's length.
        const std::size_t koniec = std::min(w.find(',', i), w.size());
        const auto p = przedrostki().find(w.substr(i + 1, koniec - i - 1));
        if (p == przedrostki().end()) {
            ADD_FAILURE() << "unit of " << w;
            return std::nullopt;
        }
        const double mnoznik = std::pow(10.0, p->second);
        return Liczba{l->wartosc * mnoznik, l->ostatnia * mnoznik, l->znaczacych};
    }
    ADD_FAILURE() << "no line with " << przed;
    return std::nullopt;
}

} // namespace orvensa::testy
