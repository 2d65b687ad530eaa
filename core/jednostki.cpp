#include "jednostki.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace orvensa {

namespace {

// skala indexes this by the enumeration's value, so the rows must follow its order.
constexpr std::array<SkalaJednostek, 6> skale{{
    {Jednostki::model, 1, 0, 0},
    {Jednostki::radio, 1, -2, 0},        // 1 cm, wavelengths in m
    {Jednostki::mikrofale, 5, -4, -2},   // 0.5 mm, in cm
    {Jednostki::podczerwien, 4, -8, -6}, // 40 nm, in µm
    {Jednostki::swiatlo, 16, -10, -9},   // 1.6 nm, in nm
    {Jednostki::rentgen, 1, -12, -9},    // 1 pm, in nm
}};

// Exact for the powers that occur (|n| <= 22); a negative power divides by
// the exact positive one, so that 10^-3 is as near as a double gets.
double razyPotega10(double v, int n)
{
    return n >= 0 ? v * std::pow(10.0, n) : v / std::pow(10.0, -n);
}

// Gives 1 for n of zero or less; 10^18 is the largest power that fits.
std::int64_t potega10(int n)
{
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

// Expects n not negative; zero counts as one digit.
int cyfrLiczby(std::int64_t n)
{
    int c = 1;
    while (n >= 10) {
        n /= 10;
        ++c;
    }
    return c;
}

// Strings, not characters: these digits differ in their UTF-8 length.
constexpr std::array<std::string_view, 10> gorneCyfry = {"⁰", "¹", "²", "³", "⁴",
                                                         "⁵", "⁶", "⁷", "⁸", "⁹"};

std::string wykladnikGorny(int n)
{
    std::string t = n < 0 ? "⁻" : "";
    for (const char c : std::to_string(std::abs(n))) {
        t += gorneCyfry[static_cast<std::size_t>(c - '0')];
    }
    return t;
}

} // namespace

const SkalaJednostek &skala(Jednostki jednostki)
{
    return skale[static_cast<std::size_t>(jednostki)];
}

std::int32_t domyslneE0(Jednostki jednostki)
{
    // Orders of magnitude, the amplitude E₀ = √(2I/(cε₀)) of each source's
    // intensity I (RMS values are E₀/√2):
    switch (jednostki) {
    case Jednostki::radio:
        // A strong FM station received in a town: a few mV/m RMS, the field
        // strengths broadcast planning aims at in cities (ITU-R BS.412:
        // 54-74 dB above 1 µV/m).
        return 5;
    case Jednostki::mikrofale:
        // Inside a microwave oven: about 1 kW at 2.45 GHz (λ = 12.2 cm) across
        // a cavity of some 0.1 m², I ~ 10⁴ W/m², E₀ ~ 3 kV/m.
        return 3000 * milliwoltowNaWolt;
    case Jednostki::podczerwien:
        // The thermal radiation of a body at room temperature, peaked near
        // 10 µm (Wien): σT⁴ = 460 W/m² at 300 K, E₀ ~ 600 V/m.
        return 600 * milliwoltowNaWolt;
    case Jednostki::swiatlo:
        // Sunlight at the ground, about 1 kW/m² (the solar constant above the
        // air is 1361 W/m²): E₀ ≈ 870 V/m; a 1 mW laser pointer's 1 mm² spot
        // is as bright.
        return 870 * milliwoltowNaWolt;
    case Jednostki::rentgen:
        // The beam of an X-ray tube where it is used, of the order of 1 W/m²
        // (some 10⁹ photons of a few keV a second on each mm²): E₀ ~ 30 V/m.
        return 30 * milliwoltowNaWolt;
    case Jednostki::model:
        break;
    }
    return 0;
}

double indukcjaZNatezenia(double e0)
{
    return e0 / predkoscSwiatla;
}

double natezenieFali(double e0)
{
    return 0.5 * predkoscSwiatla * przenikalnoscProzni * e0 * e0;
}

double Cyfry::wartosc() const
{
    return razyPotega10(static_cast<double>(mantysa), wykladnik);
}

int Cyfry::rzad() const
{
    // The power of ten of the leading digit: 1601 with exponent -12 gives -12 + 4 - 1 = -9.
    return mantysa == 0 ? 0 : wykladnik + cyfrLiczby(std::llabs(mantysa)) - 1;
}

Cyfry cyfryZnaczace(double v, int cyfr)
{
    // Written as a negation so that NaN is turned away together with zero and negatives.
    if (!(v > 0) || !std::isfinite(v)) {
        return {};
    }
    int wykladnik = static_cast<int>(std::floor(std::log10(v))) - (cyfr - 1);
    auto mantysa = static_cast<std::int64_t>(std::llround(razyPotega10(v, -wykladnik)));
    // log10 a hair off at a power of ten, or a value rounding up to one.
    if (mantysa >= potega10(cyfr)) {
        // 9.9996 to four digits first gives 10000, one digit too many; a step up in the exponent
        // makes it 1000 with -2, that is 10.00. It is rounded again from v, not from the rounded
        // mantissa.
        ++wykladnik;
        mantysa = static_cast<std::int64_t>(std::llround(razyPotega10(v, -wykladnik)));
    } else if (mantysa < potega10(cyfr - 1)) {
        --wykladnik;
        mantysa = static_cast<std::int64_t>(std::llround(razyPotega10(v, -wykladnik)));
    }
    return {mantysa, wykladnik};
}

ZapisLiczb ZapisLiczb::dla(const Tlumaczenie &tlumaczenie)
{
    ZapisLiczb z;
    if (tlumaczenie) {
        // The separator is whatever the translation puts between the parts.
        const std::string wzor = tlumaczenie(doTlumaczenia("orvensa", "%1,%2"));
        const std::size_t od = wzor.find("%1");
        const std::size_t doo = wzor.find("%2");
        // At least one character must stand between the parts, or the default separator remains.
        if (od != std::string::npos && doo != std::string::npos && doo > od + 2) {
            z.przecinek = wzor.substr(od + 2, doo - od - 2);
        }
    }
    return z;
}

// Writes licznik / 10^miejsc. Trailing zeros go while decimals remain and more than najmniej
// significant digits are left: 1500 with three places and najmniej 2 becomes "1,5".
std::string ZapisLiczb::dokladnie(std::int64_t licznik, int miejsc, int najmniej) const
{
    std::string cyfry = std::to_string(std::llabs(licznik));
    const auto znaczacych = [&] {
        const std::size_t pierwsza = cyfry.find_first_not_of('0');
        return pierwsza == std::string::npos ? 0 : static_cast<int>(cyfry.size() - pierwsza);
    };
    while (miejsc > 0 && cyfry.size() > 1 && cyfry.back() == '0' && znaczacych() > najmniej) {
        cyfry.pop_back();
        --miejsc;
    }
    if (miejsc > 0) {
        const auto m = static_cast<std::size_t>(miejsc);
        if (cyfry.size() <= m) {
            // Pads so that a digit stands before the separator: 5 with three places becomes
            // "0005", then "0,005".
            cyfry.insert(0, m + 1 - cyfry.size(), '0');
        }
        cyfry.insert(cyfry.size() - m, przecinek);
    } else if (licznik != 0) {
        // Negative places mean whole tens: 16 with -1 becomes "160", while zero stays a single
        // digit.
        cyfry.append(static_cast<std::size_t>(-miejsc), '0');
    }
    return (licznik < 0 ? "-" : "") + cyfry;
}

std::string ZapisLiczb::zapisz(const Cyfry &c, int przesuniecie) const
{
    // INT_MAX switches off the dropping of zeros, so every digit of the mantissa is kept.
    return dokladnie(c.mantysa, przesuniecie - c.wykladnik, INT_MAX);
}

std::string ZapisLiczb::dziesietne(double v, int miejsc) const
{
    // The sign comes from the rounded integer, so -0.0004 to three places has no minus.
    return dokladnie(static_cast<std::int64_t>(std::llround(razyPotega10(v, miejsc))), miejsc,
                     INT_MAX);
}

std::string ZapisLiczb::wykladnicze(const Cyfry &c) const
{
    return zapisz(c, c.rzad()) + "·10" + wykladnikGorny(c.rzad());
}

} // namespace orvensa
