#pragma once

#include "tlumaczenie.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvensa {

// What one unit of the model's length ("j.") stands for: itself, or a length
// that puts the wave in a band of the spectrum.
enum class Jednostki : std::uint8_t { model, radio, mikrofale, podczerwien, swiatlo, rentgen };

// The speed of light in a vacuum, in metres a second: exact, by definition.
inline constexpr double predkoscSwiatla = 299792458.0;

// A unit of the model in metres, written as a whole number times a power of
// ten, so that a wavelength of whole units is an exact decimal; and the power
// of ten of the metre its wavelengths are written in (cm is -2, nm -9).
struct SkalaJednostek
{
    Jednostki jednostki;
    std::int64_t mnoznik;
    int wykladnik;
    int wykladnikDlugosci;
};

const SkalaJednostek &skala(Jednostki jednostki);

// The electric constant ε₀, in F/m (CODATA 2018).
inline constexpr double przenikalnoscProzni = 8.8541878128e-12;

// A field's amplitude E₀ is held in thousandths of a volt a metre: a view
// writes it in V/m with three decimals at most ("e0=0.5"), from 0.001 V/m
// to 2·10⁶ V/m, and the slider's amplitude scales it as it scales the
// drawing (amp/100 of it).
inline constexpr std::int32_t milliwoltowNaWolt = 1000;

// The amplitude of a typical source of each band, in mV/m, the one the
// description names; none for the model's own units.
std::int32_t domyslneE0(Jednostki jednostki);

// From E₀ in V/m, in a travelling plane wave in a vacuum: B₀ = E₀/c in T,
// and the intensity, the mean flow of energy over a period,
// I = ½·c·ε₀·E₀² in W/m² (E₀ being the amplitude, not the RMS value).
double indukcjaZNatezenia(double e0);
double natezenieFali(double e0);

// A value rounded to so many significant digits: mantysa · 10^wykladnik,
// the mantissa of exactly that many digits (0 for zero).
struct Cyfry
{
    std::int64_t mantysa = 0;
    int wykladnik = 0;

    double wartosc() const;
    // The power of ten of the first digit: 2 for 299, -1 for 0.5.
    int rzad() const;
};
Cyfry cyfryZnaczace(double v, int cyfr);

// How the language shown writes a number: its decimal separator, read from
// the translation of "%1,%2" (the whole part, the fraction).
struct ZapisLiczb
{
    std::string przecinek = ",";

    static ZapisLiczb dla(const Tlumaczenie &tlumaczenie);

    // The digits as they are, trailing zeros kept, in units of 10^przesuniecie
    // (the prefix's: 6 for MHz).
    std::string zapisz(const Cyfry &c, int przesuniecie = 0) const;
    // With that many decimals.
    std::string dziesietne(double v, int miejsc) const;
    // As a·10ⁿ: "3,00·10⁸".
    std::string wykladnicze(const Cyfry &c) const;
    // A whole number over 10^miejsc, written exactly, its trailing zeros
    // dropped while more than najmniej significant digits remain: 3200 over
    // 10 is "320" at 3, 200 over 100 is "2,00".
    std::string dokladnie(std::int64_t licznik, int miejsc, int najmniej) const;
};

} // namespace orvensa
