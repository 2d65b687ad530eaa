#pragma once

#include <cmath>
#include <cstdint>

namespace orvensa {

// How E turns at a point as the wave passes. The values are the choices' in
// the command table; the handedness is the optics textbooks': seen by an
// observer the wave comes towards (looking along -y), right-handed turns
// clockwise, from the triad's X towards its Z.
enum class Polaryzacja : std::int32_t {
    pionowa,
    pozioma,
    skosna,
    kolowaPrawa,
    kolowaLewa,
    eliptyczna
};

// A wave travelling along +y, or standing: the travelling one with its
// reflection from a perfect conductor (a mirror) across the axis at yLustra.
enum class RodzajFali : std::int32_t { biegnaca, stojaca };

inline constexpr std::int32_t yLustra = 225;

// E along the model's x and z per unit of its drawn amplitude, from the sine
// and the cosine of the phase: x = xs sin + xc cos, z = zs sin + zc cos. The
// triad's X and Z point along -x and -z; vertical E is the sine along z.
struct Ksztalt
{
    double xs;
    double xc;
    double zs;
    double zc;
};

constexpr Ksztalt ksztalt(Polaryzacja p)
{
    // 1/sqrt 2, rounded once to double: both types compute with this value.
    constexpr double przekatna = 0.70710678118654752440;
    switch (p) {
    case Polaryzacja::pozioma:
        return {1, 0, 0, 0};
    case Polaryzacja::skosna:
        return {przekatna, 0, przekatna, 0};
    case Polaryzacja::kolowaPrawa:
        return {0, -1, 1, 0};
    case Polaryzacja::kolowaLewa:
        return {0, 1, 1, 0};
    case Polaryzacja::eliptyczna:
        return {0, -0.5, 1, 0};
    case Polaryzacja::pionowa:
        break;
    }
    return {0, 0, 1, 0};
}

// E and B at a point, as drawn lengths along the model's x and z.
template <typename T> struct PoleT
{
    T ex;
    T ez;
    T bx;
    T bz;
};

// The two factors E's and B's shapes take at a point, for sin and for cos.
template <typename T> struct Czynniki
{
    T e0;
    T e1;
    T b0;
    T b1;
};

// A travelling wave at phase fi = k y - w t: sin fi and cos fi for both.
// The standing one, (E_in - E_back) / 2 and (B_in + B_back) / 2 at the
// slider's amplitude, with the reflection's phase k (2 L - y) - w t: for
// alfa = k L - w t and beta = k (y - L), E takes sin beta (cos alfa, -sin
// alfa) and B cos beta (sin alfa, cos alfa). E has a node at the mirror,
// B an antinode, and they are a quarter period and a quarter wave apart.
template <typename T> Czynniki<T> biegnaca(T sinFazy, T cosFazy)
{
    return {sinFazy, cosFazy, sinFazy, cosFazy};
}
template <typename T> Czynniki<T> stojaca(T sinBeta, T cosBeta, T sinAlfa, T cosAlfa)
{
    return {sinBeta * cosAlfa, -(sinBeta * sinAlfa), cosBeta * sinAlfa, cosBeta * cosAlfa};
}

// E at ampE along the shape, B at ampB turned a quarter turn about +y from
// it, (x, z) to (z, -x), so that E x B points along +y, the way the wave
// travels. Adding 0 writes a zero as +0.
template <typename T> PoleT<T> zloz(const Ksztalt &k, const Czynniki<T> &c, T ampE, T ampB)
{
    const T zero = 0;
    return {ampE * (k.xs * c.e0 + k.xc * c.e1) + zero, ampE * (k.zs * c.e0 + k.zc * c.e1) + zero,
            ampB * (k.zs * c.b0 + k.zc * c.b1) + zero,
            -(ampB * (k.xs * c.b0 + k.xc * c.b1)) + zero};
}

// E and B at a point whose phase is k y - w t, in the travelling or the
// standing wave (the mirror at k L), at drawn amplitudes ampE and ampB.
// T's own sin and cos, found beside it, or the standard ones.
template <typename T>
PoleT<T> pole(const Ksztalt &k, RodzajFali rodzaj, T kY, T kL, T wt, T ampE, T ampB)
{
    using std::cos;
    using std::sin;
    if (rodzaj == RodzajFali::stojaca) {
        const T beta = kY - kL;
        const T alfa = kL - wt;
        return zloz(k, stojaca(sin(beta), cos(beta), sin(alfa), cos(alfa)), ampE, ampB);
    }
    const T faza = kY - wt;
    return zloz(k, biegnaca(sin(faza), cos(faza)), ampE, ampB);
}

// The factors' sum |xs| + |xc| (or of z) bounds how an error in sin and cos
// grows in a component.
constexpr double wagaX(const Ksztalt &k)
{
    return (k.xs < 0 ? -k.xs : k.xs) + (k.xc < 0 ? -k.xc : k.xc);
}
constexpr double wagaZ(const Ksztalt &k)
{
    return (k.zs < 0 ? -k.zs : k.zs) + (k.zc < 0 ? -k.zc : k.zc);
}

// The flow of energy along +y, E x B's y component in drawn lengths: in the
// model's axes ez bx - ex bz.
template <typename T> T przeplyw(const PoleT<T> &p)
{
    return p.ez * p.bx - p.ex * p.bz;
}

} // namespace orvensa
