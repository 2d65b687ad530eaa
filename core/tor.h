#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace orvensa {

// The optical bench's elements, standing across the axis of travel; what
// they do to the wave is the bench's (lawa.h).

enum class RodzajElementu : std::int32_t { polaryzator, cwiercfalowa, polfalowa, szklo, lustro };

// One element. Positions in whole model units, angles in whole degrees from
// the triad's Z towards its X (E of the vertical wave is at 0, of the
// horizontal at 90), the index of glass in hundredths (150 for n = 1.50).
struct Element
{
    RodzajElementu rodzaj = RodzajElementu::polaryzator;
    // Where it stands; glass: its first face.
    std::int32_t y = 0;
    // Glass: its second face. At the end of the axis it is no face: the glass
    // goes on beyond the picture.
    std::int32_t y2 = 0;
    // A polariser's axis, a plate's fast axis.
    std::int32_t kat = 0;
    // Glass: its index.
    std::int32_t nSetnych = 100;

    friend bool operator==(const Element &, const Element &) = default;
};

inline constexpr int najwiecejElementow = 4;
inline constexpr std::int32_t poczatekToru = -225;
inline constexpr std::int32_t koniecToru = 225;
inline constexpr std::int32_t najwiekszyKat = 180;
inline constexpr std::int32_t najmniejszeNSetnych = 100;
inline constexpr std::int32_t najwiekszeNSetnych = 250;

// Why a bench is refused.
enum class BladToru : std::int32_t {
    zaDuzoElementow,      // more than najwiecejElementow
    pozaOsia,             // a position outside poczatekToru..koniecToru
    katPozaZakresem,      // an angle outside 0..najwiekszyKat
    nPozaZakresem,        // an index outside 1.00..2.50
    scianyNieWKolejnosci, // glass whose second face is not beyond its first
    szkloNaSzkle,         // two slabs that share more than a face
    wJednymMiejscu,       // two elements other than glass at the same y
    naScianie             // a polariser or a plate on a face of glass
};

// The refusal and the element it concerns (its index in the bench; of two
// that clash, the later one).
struct OdmowaToru
{
    BladToru blad;
    int element;

    friend bool operator==(const OdmowaToru &, const OdmowaToru &) = default;
};

// None for a bench that can be solved. A polariser, plate or mirror may
// stand inside glass; a mirror may stand on a face (silvered glass), and
// slabs may touch.
std::optional<OdmowaToru> sprawdzTor(std::span<const Element> tor);

// The elements on the axis, in the order they were put there: what a person
// sets, and what a view's text holds.
struct Tor
{
    std::array<Element, najwiecejElementow> elementy{};
    int ile = 0;

    std::span<const Element> widok() const
    {
        return {elementy.data(), static_cast<std::size_t>(ile)};
    }
    bool pusty() const { return ile == 0; }

    friend bool operator==(const Tor &a, const Tor &b)
    {
        return a.ile == b.ile &&
               std::equal(a.elementy.begin(), a.elementy.begin() + a.ile, b.elementy.begin());
    }
};

} // namespace orvensa
