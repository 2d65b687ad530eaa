#pragma once

#include "polaryzacja.h"
#include "tor.h"

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace orvensa {

struct Scena;

// The optical bench: elements standing across the axis of travel, and the
// exact steady state of the wave that comes from y = -225 through them all,
// with every reflection between them.

// A field's complex amplitude along the model's x and z.
struct Wektor
{
    std::complex<double> x;
    std::complex<double> z;

    friend bool operator==(const Wektor &, const Wektor &) = default;
};

// The wave's shape as a complex amplitude: the field is the real part of
// J e^{i(k y - w t)}, so a shape's sine part is -i times it and its cosine
// part itself. Not normalised: the amplitude the scene draws.
Wektor jones(const Ksztalt &k);

// The wave's number and its time's phase, w t, as the scene computes them.
double liczbaFalowa(const Scena &scena);
double fazaCzasu(const Scena &scena);

// One region between elements: from poczatek (excluded; -inf for the first)
// to koniec (included; +inf for the last), of index n, and the forward and
// backward waves' complex amplitudes at yOdniesienia (its start; the first
// region's end, 0 with no element), per unit of the incident wave's drawn
// amplitude. Inside, E = Re[(naprzod e^{i k n (y - yOdn)} + wstecz
// e^{-i k n (y - yOdn)}) e^{-i w t}].
struct Obszar
{
    double poczatek;
    double koniec;
    double n;
    double yOdniesienia;
    Wektor naprzod;
    Wektor wstecz;

    friend bool operator==(const Obszar &, const Obszar &) = default;
};

// What the bench does to the energy: the mean flow (forward minus backward,
// along +y) after each element, in the bench's order, as a share of the
// incident wave's (beyond glass's second face, or inside it beyond its one
// face; none in the dark beyond a mirror); the shares reflected back past
// y = -225 and transmitted beyond the last element, and the rest, absorbed
// by the polarisers.
struct Odczyty
{
    std::array<double, najwiecejElementow> poElemencie{};
    int elementow = 0;
    double R = 0;
    double T = 0;
    double pochloniete = 0;

    friend bool operator==(const Odczyty &, const Odczyty &) = default;
};

// Two faces of each slab, the standing wave's mirror beyond them, and the
// regions they bound.
inline constexpr std::size_t najwiecejGranic = 2 * static_cast<std::size_t>(najwiecejElementow) + 1;
inline constexpr std::size_t najwiecejObszarow = najwiecejGranic + 1;

// The steady state of one bench for one incident wave. The sign conventions:
// a field is the real part of A e^{i(k n y - w t)} forward and of A e^{i(-k n
// y - w t)} backward; B is E turned a quarter turn about the direction of
// travel, (x, z) to (z, -x) forward and to (-z, x) backward, n times the
// vacuum's ratio ampB / ampE. A plate delays the component along its slow
// axis, at right angles to the fast one, by a quarter or a half period: with
// f and s unit vectors along them, its Jones matrix is f f' + e^{iG} s s' (G
// = pi / 2 or pi), since a delay of G / w multiplies e^{-i w t} by e^{iG}. G
// is an exact quarter or half turn, so that a quarter-wave plate makes the
// program's own circular light: vertical light through a fast axis at 45
// degrees comes out right-handed (kolowaPrawa), at 135 left-handed. A
// polariser along u is u u' and passes nothing else; neither reflects, and
// both pass the same matrix either way (it is symmetric). A face from n1 to
// n2 reflects (n1 - n2) / (n1 + n2) of E and passes 2 n1 / (n1 + n2); the
// mirror reflects -1 and nothing lies beyond it. The regions' amplitudes come
// from the scattering matrices of the elements and of the stretches between
// them, composed by Redheffer's star product, which a polariser's singular
// matrix does not stop as a product of transfer matrices would.
class Lawa
{
public:
    // A bench sprawdzTor accepts (and perhaps the standing wave's mirror
    // after it), the incident wave's shape and the wave's number in the
    // vacuum, k = 2 pi / lambda.
    Lawa(std::span<const Element> tor, const Ksztalt &padajaca, double k);
    // The scene's polarisation and wave number.
    Lawa(std::span<const Element> tor, const Scena &scena);

    // E and B at y and at time phase wt, as drawn lengths along the model's x
    // and z, at the incident wave's drawn amplitudes of E and B in the
    // vacuum. At an element's own y, the field before it. The scene's
    // standing wave is a mirror at yLustra with the incident wave at half
    // the slider's amplitude, so that its antinodes reach the slider's.
    PoleT<double> pole(double y, double wt, double ampE, double ampB) const;

    // The same at y0, y0 + krok, ... for each of probki, krok > 0: a tick's
    // samples, each region's phase turned by its step from sample to sample.
    void probki(double y0, double krok, double wt, double ampE, double ampB,
                std::span<PoleT<double>> probki) const;

    // The region y lies in.
    const Obszar &obszar(double y) const;
    std::span<const Obszar> obszary() const { return {obszary_.data(), obszarow_}; }

    const Odczyty &odczyty() const { return odczyty_; }

    friend bool operator==(const Lawa &, const Lawa &) = default;

private:
    // The flows from the regions' waves, of an incident wave of |J|^2 padajacy.
    void odczytaj(std::span<const Element> tor, double padajacy);

    double k_;
    std::array<Obszar, najwiecejObszarow> obszary_{};
    std::size_t obszarow_ = 0;
    Odczyty odczyty_;
};

} // namespace orvensa
