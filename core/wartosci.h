#pragma once

#include "fala.h"
#include "jednostki.h"
#include "tlumaczenie.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvensa {

// What the values on the picture say of a wave: its wavelength, period,
// frequency and speed, the time since the start and the amplitude. Times in
// seconds of the animation at the normal tempo (a tick is 0.04 s, whatever
// the tempo), lengths in the model's units.
struct Wartosci
{
    double lambda;
    double okres;
    double czestotliwosc;
    double predkosc;
    double czas;
    double amplituda;
};
Wartosci wartosci(const Fala &fala);

// The lines the picture shows them in, in the language of the translation
// (Polish without one) and in the units chosen: "λ = 200 j.", "T = 10,0 s" …
// Each value to three significant digits, or four where three would not let
// λ·f give v and T·f give 1 to the digits shown; λ and v exactly.
std::vector<std::string> wierszeWartosci(const Wartosci &w, Jednostki jednostki = Jednostki::model,
                                         const Tlumaczenie &tlumaczenie = {});

// A wavelength of so many model units as the values write it: "301 j.",
// "3,01 m", "481,6 nm".
std::string dlugoscFali(std::int32_t lambda, Jednostki jednostki,
                        const Tlumaczenie &tlumaczenie = {});

// How a picture writes its values: in which units and language. A copy of the
// playback's, for an animation made from a copy of its wave.
struct ZapisWartosci
{
    bool pokaz = false;
    Jednostki jednostki = Jednostki::model;
    Tlumaczenie tlumaczenie;

    // The lines for this wave, none while they are not shown.
    std::vector<std::string> wiersze(const Fala &fala) const
    {
        return pokaz ? wierszeWartosci(wartosci(fala), jednostki, tlumaczenie)
                     : std::vector<std::string>{};
    }
};

} // namespace orvensa
