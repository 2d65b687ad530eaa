#include "grzbiet.h"

#include "lawa.h"
#include "polaryzacja.h"
#include "scena.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>
#include <numbers>
#include <optional>

namespace orvensa {

namespace {

using Zespolona = std::complex<double>;
constexpr double pelnyObrot = 2 * std::numbers::pi;
constexpr double poczatekObrazu = -225;
constexpr double koniecObrazu = 225;

// The direction E points at the free wave's crest: against its shape's sine
// part, as probkaGrzbietu marks it, and a direction across it for a wave
// along neither.
struct Kierunki
{
    double dx;
    double dz;
    double px;
    double pz;
};

Kierunki kierunki(const Ksztalt &k)
{
    const double s = std::hypot(k.xs, k.zs);
    const double dx = -k.xs / s;
    const double dz = -k.zs / s;
    return {dx, dz, dz, -dx};
}

// The phase psi of the forward wave's crest: E = Re[F e^{i psi}] is longest
// there, at the end of the ellipse's long axis nearer the free crest's
// direction; a circular wave's, where its component along that direction is
// largest. None for a wave too faint to draw.
std::optional<double> fazaGrzbietu(const Wektor &f, const Kierunki &k, double prog)
{
    const double norma = std::norm(f.x) + std::norm(f.z);
    if (norma <= prog) {
        return std::nullopt;
    }
    const Zespolona kwadrat = f.x * f.x + f.z * f.z;
    constexpr double kolowa = 1e-6;
    if (std::abs(kwadrat) <= kolowa * norma) {
        return -std::arg(k.dx * f.x + k.dz * f.z);
    }
    double psi = -std::arg(kwadrat) / 2;
    const Zespolona obrot = std::polar(1.0, psi);
    const double ex = (f.x * obrot).real();
    const double ez = (f.z * obrot).real();
    double wzdluz = ex * k.dx + ez * k.dz;
    constexpr double rowno = 1e-9;
    if (std::fabs(wzdluz) <= rowno * std::sqrt(norma)) {
        wzdluz = ex * k.px + ez * k.pz;
    }
    if (wzdluz < 0) {
        psi += std::numbers::pi;
    }
    return psi;
}

// A region's part of the picture and its forward wave's crests: at the time
// phase wt the crest of phase fi = psi + 2 pi m stands at yOdn + (fi + wt) /
// kn.
struct Odcinek
{
    double od;
    bool odWlacznie;
    double doY;
    double yOdn;
    double kn;
    std::optional<double> psi;

    bool zawiera(double y) const { return (y > od || (odWlacznie && y >= od)) && y <= doY; }
    double y(double fi, double wt) const { return yOdn + (fi + wt) / kn; }
    // The crest's phase of m = floor or ceil of where y lies in crests.
    double ktory(double y, double wt, double (*zaokraglenie)(double)) const
    {
        return *psi + pelnyObrot * zaokraglenie(((y - yOdn) * kn - wt - *psi) / pelnyObrot);
    }
};

struct Odcinki
{
    std::array<Odcinek, najwiecejObszarow> odcinki{};
    std::size_t ile = 0;
};

Odcinki odcinki(const Scena &scena)
{
    const Lawa &lawa = *scena.lawa;
    const double k = liczbaFalowa(scena);
    const Ksztalt padajaca = ksztalt(scena.polaryzacja);
    const Wektor j = jones(padajaca);
    // Far below a drawn pixel: what crossed polarisers let through is
    // rounding.
    const double prog = 1e-9 * (std::norm(j.x) + std::norm(j.z));
    const Kierunki kier = kierunki(padajaca);
    Odcinki o;
    for (const Obszar &obszar : lawa.obszary()) {
        o.odcinki[o.ile++] = {std::max(obszar.poczatek, poczatekObrazu),
                              obszar.poczatek < poczatekObrazu,
                              std::min(obszar.koniec, koniecObrazu),
                              obszar.yOdniesienia,
                              k * obszar.n,
                              fazaGrzbietu(obszar.naprzod, kier, prog)};
    }
    return o;
}

// A crest followed: its region and phase.
struct Grzbiet
{
    std::size_t obszar;
    double fi;
    // Followed from this time phase on: when it comes into the picture, or
    // out of the element it waits at.
    double wchodzi = -std::numeric_limits<double>::infinity();
    std::optional<double> czekaW;
};

// The crest furthest on in the picture at wt, or nearest the axis's start.
std::optional<Grzbiet> najdalszy(const Odcinki &o, double wt)
{
    for (std::size_t j = o.ile; j-- > 0;) {
        const Odcinek &c = o.odcinki[j];
        if (c.psi) {
            const double fi = c.ktory(c.doY, wt, std::floor);
            if (c.zawiera(c.y(fi, wt))) {
                return Grzbiet{j, fi, -std::numeric_limits<double>::infinity(), std::nullopt};
            }
        }
    }
    return std::nullopt;
}
// Behind przed, where the one followed leaves: never that one again.
Grzbiet najblizszyPoczatku(const Odcinki &o, double wt, double przed)
{
    constexpr double wlos = 1e-9;
    for (std::size_t j = 0; j < o.ile; ++j) {
        const Odcinek &c = o.odcinki[j];
        if (c.psi) {
            double fi = c.ktory(c.od, wt, std::ceil);
            if (!c.zawiera(c.y(fi, wt))) {
                fi += pelnyObrot;
            }
            const double y = c.y(fi, wt);
            if (c.zawiera(y) && y < przed - wlos) {
                return Grzbiet{j, fi, -std::numeric_limits<double>::infinity(), std::nullopt};
            }
        }
    }
    // None in the picture (the wave's first stretch shorter than its
    // wavelength, up to a mirror): the one that comes into it next.
    const Odcinek &c = o.odcinki[0];
    double fi = c.ktory(c.od, wt, std::floor);
    if (c.y(fi, wt) >= przed - wlos) {
        fi -= pelnyObrot;
    }
    return Grzbiet{0, fi, (c.od - c.yOdn) * c.kn - fi, std::nullopt};
}

// The sample nearest y in the crest's own region where one lies there: not
// one beyond a mirror or across an element, drawn with another field.
int probka(double y, const Odcinek &c)
{
    const double w = (y - poczatekObrazu) / 5;
    double k = std::round(w);
    for (const double blizej : {std::floor(w), std::ceil(w)}) {
        if (!c.zawiera(poczatekObrazu + 5 * k) && c.zawiera(poczatekObrazu + 5 * blizej)) {
            k = blizej;
        }
    }
    return k >= 0 && k < liczbaProbek ? static_cast<int>(k) : -1;
}

} // namespace

int probkaGrzbietuNaTorze(const Scena &scena)
{
    const Odcinki o = odcinki(scena);
    const double wt = fazaCzasu(scena);
    const std::optional<Grzbiet> g = najdalszy(o, wt);
    return g ? probka(o.odcinki[g->obszar].y(g->fi, wt), o.odcinki[g->obszar]) : -1;
}

SledzonyGrzbiet grzbietNaTorze(const Scena &scena, double wtStartu)
{
    const Odcinki o = odcinki(scena);
    const double wt = fazaCzasu(scena);
    SledzonyGrzbiet s;
    std::optional<Grzbiet> g = najdalszy(o, wtStartu);
    double teraz = wtStartu;
    if (!g) {
        g = najblizszyPoczatku(o, teraz, std::numeric_limits<double>::infinity());
    }
    // Each step ends a region's stretch; a crest goes through every region
    // in a few periods, so an hour's stopwatch takes some thousands, and a
    // day's some tens of thousands.
    constexpr long najwiecejKrokow = 1L << 20;
    for (long krok = 0; g && krok < najwiecejKrokow; ++krok) {
        const Odcinek &c = o.odcinki[g->obszar];
        // Held at an element, it stands still; awaited from before the
        // picture, the clock measures the one coming.
        const double dojscie = g->czekaW ? 0.0 : 1 / c.kn;
        if (wt < g->wchodzi) {
            s.przebyta += std::max(0.0, wt - teraz) * dojscie;
            s.probka = g->czekaW ? probka(*g->czekaW, o.odcinki[g->obszar - 1]) : -1;
            return s;
        }
        s.przebyta += std::max(0.0, g->wchodzi - teraz) * dojscie;
        teraz = std::max(teraz, g->wchodzi);
        const double wyjscie = (c.doY - c.yOdn) * c.kn - g->fi;
        if (wt <= wyjscie) {
            s.przebyta += std::max(0.0, wt - teraz) / c.kn;
            s.probka = probka(c.y(g->fi, wt), c);
            return s;
        }
        s.przebyta += std::max(0.0, wyjscie - teraz) / c.kn;
        teraz = std::max(teraz, wyjscie);
        const std::size_t dalej = g->obszar + 1;
        if (c.doY >= koniecObrazu || dalej >= o.ile || !o.odcinki[dalej].psi) {
            g = najblizszyPoczatku(o, teraz, c.doY);
            continue;
        }
        // The next crest through the boundary: the one arriving now where
        // nothing shifts the phase (a hair's rounding let through); where an
        // element delays the wave, it waits there for the delay.
        const Odcinek &n = o.odcinki[dalej];
        constexpr double wlos = 1e-9;
        const double naGranicy = (c.doY - n.yOdn) * n.kn - *n.psi;
        const double fi = *n.psi + pelnyObrot * std::floor((naGranicy - teraz + wlos) / pelnyObrot);
        g = Grzbiet{dalej, fi, (c.doY - n.yOdn) * n.kn - fi, c.doY};
    }
    return s;
}

} // namespace orvensa
