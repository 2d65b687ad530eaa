#pragma once

#include <algorithm>
#include <cstdint>

namespace orvensa {

// A slider's range and its start-up value.
struct Zakres
{
    std::int32_t najmniej;
    std::int32_t najwiecej;
    std::int32_t domyslnie;

    constexpr bool zawiera(std::int32_t v) const { return v >= najmniej && v <= najwiecej; }
    constexpr std::int32_t przytnij(std::int32_t v) const
    {
        return std::clamp(v, najmniej, najwiecej);
    }
};

// The four settings a user changes; their ranges are the preconditions of all
// the scene's arithmetic.
struct Ustawienia
{
    std::int32_t katz;
    std::int32_t katp;
    std::int32_t lambda;
    std::int32_t amp;

    friend bool operator==(const Ustawienia &, const Ustawienia &) = default;
};

// The picture's canvas, in its own pixels: every face shows it at this size
// times its scale.
inline constexpr int szerokoscObrazu = 560;
inline constexpr int wysokoscObrazu = 440;
// A probe's graph stands below the picture, as wide as it, this high.
inline constexpr int wysokoscWykresu = 140;

namespace ustawienia {

// Rotation about the vertical axis, in whole degrees, never reduced.
inline constexpr Zakres katz{330, 690, 330};
// The angle at which the depth axis is drawn, in degrees.
inline constexpr Zakres katp{0, 90, 45};
// Wavelength and amplitude, in model units.
inline constexpr Zakres lambda{200, 450, 200};
inline constexpr Zakres amp{100, 150, 100};
// Where a probe stands on the axis of travel: anywhere the wave is drawn.
inline constexpr Zakres sonda{-225, 225, 0};
inline constexpr std::int32_t krokSondy = 5;
// Where the second probe first stands: a quarter of the shortest wave on.
inline constexpr std::int32_t sonda2Domyslnie = 50;

inline constexpr Ustawienia domyslne{katz.domyslnie, katp.domyslnie, lambda.domyslnie,
                                     amp.domyslnie};

// The clock's period. Each tick advances the scene's time by twice the period
// in seconds, 0.08 (Scena::krokczasu), whatever the wall clock does.
inline constexpr std::uint32_t interwalMs = 40;

// Slow motion for a class: the wall clock waits longer between ticks, and
// each tick is still the same 40 ms step of the scene.
enum class Tempo { normalne, wolniej, powoli };

constexpr std::uint32_t interwalZegara(Tempo tempo)
{
    switch (tempo) {
    case Tempo::wolniej:
        return interwalMs * 2;
    case Tempo::powoli:
        return interwalMs * 4;
    case Tempo::normalne:
        break;
    }
    return interwalMs;
}

// How the wave's speed follows its wavelength: a fixed period, the model's
// own (the speed grows with lambda), or a constant speed, as light's in a
// vacuum, equal to the fixed period's at the default lambda.
enum class Predkosc { stalyOkres, stala };

// Ticks per period at the fixed period: the phase falls by the model's 2 pi
// every 20 units of time, 0.08 a tick.
inline constexpr int taktowOkresu = 250;

} // namespace ustawienia

} // namespace orvensa
