#include "lawa.h"

#include "przyblizenie.h"
#include "scena.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace orvensa {

namespace {

using Zespolona = std::complex<double>;

// The sine and cosine of an angle from the four operations alone, so that
// the bench's field has the same bits natively and in WebAssembly, whose
// libraries' sin and cos may differ in the last one: the angle less the
// nearest multiple of pi/2 (Cody and Waite's two parts, the first of 33
// bits, exact in the product for fewer than 2^20 quarter turns), then
// fdlibm's polynomials, within an ulp or two of the true values.
struct SinCos
{
    double s;
    double c;
};

SinCos sinCos(double kat)
{
    constexpr double dwaPrzezPi = 6.36619772367581382433e-01;
    constexpr double polPi1 = 1.57079632673412561417e+00;
    constexpr double polPi1Reszta = 6.07710050650619224932e-11;
    const przyblizenie::NajblizszaCalkowita cwierci = przyblizenie::najblizsza(kat * dwaPrzezPi);
    const double r = (kat - cwierci.wartosc * polPi1) - cwierci.wartosc * polPi1Reszta;
    const double z = r * r;
    const double sinus =
        r +
        z * r *
            (-1.66666666666666324348e-01 +
             z * (8.33333333332248946124e-03 +
                  z * (-1.98412698298579493134e-04 +
                       z * (2.75573137070700676789e-06 +
                            z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
    const double reszta =
        z * z *
        (4.16666666666666019037e-02 +
         z * (-1.38888888888741095749e-03 +
              z * (2.48015872894767294178e-05 +
                   z * (-2.75573143513906633035e-07 +
                        z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
    const double polowa = 0.5 * z;
    const double w = 1.0 - polowa;
    const double cosinus = w + (((1.0 - w) - polowa) + reszta);
    switch (static_cast<std::uint32_t>(cwierci.niskieBity) & 3u) {
    case 1:
        return {cosinus, -sinus};
    case 2:
        return {-sinus, -cosinus};
    case 3:
        return {-cosinus, sinus};
    default:
        return {sinus, cosinus};
    }
}

// e^{i kat}.
Zespolona obrot(double kat)
{
    const SinCos sc = sinCos(kat);
    return {sc.c, sc.s};
}

bool cienki(RodzajElementu r)
{
    return r == RodzajElementu::polaryzator || r == RodzajElementu::cwiercfalowa ||
           r == RodzajElementu::polfalowa;
}

bool naOsi(std::int32_t y)
{
    return y >= poczatekToru && y <= koniecToru;
}

// The faces a slab has: its second one only short of the axis's end.
bool maDrugaSciane(const Element &szklo)
{
    return szklo.y2 < koniecToru;
}

std::optional<BladToru> bladElementu(const Element &e)
{
    if (!naOsi(e.y) || (e.rodzaj == RodzajElementu::szklo && !naOsi(e.y2))) {
        return BladToru::pozaOsia;
    }
    if (e.rodzaj == RodzajElementu::szklo) {
        if (e.y2 <= e.y) {
            return BladToru::scianyNieWKolejnosci;
        }
        if (e.nSetnych < najmniejszeNSetnych || e.nSetnych > najwiekszeNSetnych) {
            return BladToru::nPozaZakresem;
        }
    }
    if (cienki(e.rodzaj) && (e.kat < 0 || e.kat > najwiekszyKat)) {
        return BladToru::katPozaZakresem;
    }
    return std::nullopt;
}

std::optional<BladToru> bladPary(const Element &a, const Element &b)
{
    const bool szkloA = a.rodzaj == RodzajElementu::szklo;
    const bool szkloB = b.rodzaj == RodzajElementu::szklo;
    if (szkloA && szkloB) {
        if (std::max(a.y, b.y) < std::min(a.y2, b.y2)) {
            return BladToru::szkloNaSzkle;
        }
        return std::nullopt;
    }
    if (!szkloA && !szkloB) {
        if (a.y == b.y) {
            return BladToru::wJednymMiejscu;
        }
        return std::nullopt;
    }
    // Before a face or behind it the same plate does different things.
    const Element &szklo = szkloA ? a : b;
    const Element &inny = szkloA ? b : a;
    if (cienki(inny.rodzaj) &&
        (inny.y == szklo.y || (inny.y == szklo.y2 && maDrugaSciane(szklo)))) {
        return BladToru::naScianie;
    }
    return std::nullopt;
}

// A 2x2 complex matrix acting on (x, z): [[a, b], [c, d]].
struct Macierz
{
    Zespolona a;
    Zespolona b;
    Zespolona c;
    Zespolona d;
};

Macierz skalar(Zespolona s)
{
    return {s, 0, 0, s};
}

Macierz operator*(const Macierz &m, const Macierz &n)
{
    return {m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d, m.c * n.a + m.d * n.c,
            m.c * n.b + m.d * n.d};
}

Macierz operator+(const Macierz &m, const Macierz &n)
{
    return {m.a + n.a, m.b + n.b, m.c + n.c, m.d + n.d};
}

Wektor operator*(const Macierz &m, const Wektor &w)
{
    return {m.a * w.x + m.b * w.z, m.c * w.x + m.d * w.z};
}

Macierz transponowana(const Macierz &m)
{
    return {m.a, m.c, m.b, m.d};
}

// (I - m)^-1: never singular here, since only a mirror reflects all and
// nothing beyond the first one is composed.
Macierz odwrotnoscDopelnienia(const Macierz &m)
{
    const Macierz r{1.0 - m.a, -m.b, -m.c, 1.0 - m.d};
    // 1 / w as its conjugate over its norm: the libraries divide complex
    // numbers each in their own way, and would not give the same bits.
    const Zespolona w = r.a * r.d - r.b * r.c;
    const Zespolona odw = std::conj(w) / std::norm(w);
    return {r.d * odw, -r.b * odw, -r.c * odw, r.a * odw};
}

// What comes out of either side for what goes in: s11 reflects from the
// left, s21 passes to the right, s12 to the left, s22 reflects from the right.
struct Rozproszenie
{
    Macierz s11;
    Macierz s12;
    Macierz s21;
    Macierz s22;
};

Rozproszenie przezroczyste(Zespolona przejscie)
{
    return {skalar(0), skalar(przejscie), skalar(przejscie), skalar(0)};
}

// a on the left of b.
Rozproszenie gwiazda(const Rozproszenie &a, const Rozproszenie &b)
{
    const Macierz odbiciaB = odwrotnoscDopelnienia(b.s11 * a.s22);
    const Macierz odbiciaA = odwrotnoscDopelnienia(a.s22 * b.s11);
    return {a.s11 + a.s12 * odbiciaB * b.s11 * a.s21, a.s12 * odbiciaB * b.s12,
            b.s21 * odbiciaA * a.s21, b.s22 + b.s21 * odbiciaA * a.s22 * b.s12};
}

// The Jones matrix of a polariser or plate, in the model's (x, z). The
// triad's axes are the model's reversed, which a line through the origin
// does not notice: the axis at kat is (sin, cos) in either.
Macierz macierzJonesa(const Element &e)
{
    const double kat = e.kat * std::numbers::pi / 180;
    const SinCos sc = sinCos(kat);
    const double sx = sc.s;
    const double sz = sc.c;
    const Macierz szybka{sx * sx, sx * sz, sx * sz, sz * sz};
    if (e.rodzaj == RodzajElementu::polaryzator) {
        return szybka;
    }
    // e^{iG} exactly: i, or -1.
    const Zespolona czynnik =
        e.rodzaj == RodzajElementu::cwiercfalowa ? Zespolona(0, 1) : Zespolona(-1, 0);
    // The slow axis, (cos, -sin).
    const Macierz wolna{czynnik * (sz * sz), czynnik * (-sz * sx), czynnik * (-sz * sx),
                        czynnik * (sx * sx)};
    return szybka + wolna;
}

enum class RodzajGranicy { sciana, cienka, lustro };

struct Granica
{
    double y;
    RodzajGranicy rodzaj;
    Macierz jones;
};

// The index just before and just beyond y.
double nPrzed(std::span<const Element> tor, double y)
{
    for (const Element &e : tor) {
        if (e.rodzaj == RodzajElementu::szklo && e.y < y && y <= e.y2) {
            return e.nSetnych / 100.0;
        }
    }
    return 1;
}
double nZa(std::span<const Element> tor, double y)
{
    for (const Element &e : tor) {
        if (e.rodzaj == RodzajElementu::szklo && e.y <= y && (y < e.y2 || !maDrugaSciane(e))) {
            return e.nSetnych / 100.0;
        }
    }
    return 1;
}

// The places where the wave meets something, in order along y, up to the
// first mirror: beyond it all is dark.
std::size_t granice(std::span<const Element> tor, std::array<Granica, najwiecejGranic> &g)
{
    std::size_t ile = 0;
    const auto dodaj = [&](double y, RodzajGranicy r, const Macierz &m) {
        for (std::size_t i = 0; i < ile; ++i) {
            // Slabs that touch share their face.
            if (g[i].y == y && g[i].rodzaj == RodzajGranicy::sciana && r == RodzajGranicy::sciana) {
                return;
            }
        }
        g[ile++] = {y, r, m};
    };
    for (const Element &e : tor.first(std::min<std::size_t>(tor.size(), najwiecejElementow + 1))) {
        if (e.rodzaj == RodzajElementu::szklo) {
            dodaj(e.y, RodzajGranicy::sciana, {});
            if (maDrugaSciane(e)) {
                dodaj(e.y2, RodzajGranicy::sciana, {});
            }
        } else if (e.rodzaj == RodzajElementu::lustro) {
            dodaj(e.y, RodzajGranicy::lustro, {});
        } else {
            dodaj(e.y, RodzajGranicy::cienka, macierzJonesa(e));
        }
    }
    // In order along y, a mirror on a face met first; a few, so sorted by
    // insertion.
    const auto wczesniej = [](const Granica &a, const Granica &b) {
        if (a.y != b.y) {
            return a.y < b.y;
        }
        return a.rodzaj == RodzajGranicy::lustro && b.rodzaj != RodzajGranicy::lustro;
    };
    for (std::size_t i = 1; i < ile; ++i) {
        for (std::size_t j = i; j > 0 && wczesniej(g[j], g[j - 1]); --j) {
            std::swap(g[j], g[j - 1]);
        }
    }
    for (std::size_t i = 0; i < ile; ++i) {
        if (g[i].rodzaj == RodzajGranicy::lustro) {
            return i + 1;
        }
    }
    return ile;
}

Rozproszenie rozproszenie(const Granica &g, double n1, double n2)
{
    switch (g.rodzaj) {
    case RodzajGranicy::sciana:
        return {skalar((n1 - n2) / (n1 + n2)), skalar(2 * n2 / (n1 + n2)),
                skalar(2 * n1 / (n1 + n2)), skalar((n2 - n1) / (n1 + n2))};
    case RodzajGranicy::lustro:
        return {skalar(-1), skalar(0), skalar(0), skalar(-1)};
    case RodzajGranicy::cienka:
        break;
    }
    return {skalar(0), transponowana(g.jones), g.jones, skalar(0)};
}

double kwadrat(const Wektor &w)
{
    return std::norm(w.x) + std::norm(w.z);
}

// The regions the boundaries bound, as many as obszary holds: one more.
void rozmiesc(std::span<const Element> tor, std::span<const Granica> g, std::span<Obszar> obszary)
{
    constexpr double nieskonczonosc = std::numeric_limits<double>::infinity();
    const std::size_t ile = g.size();
    // Region j lies before boundary j, from the one before it; each measured
    // from its own start, the first from its end.
    for (std::size_t j = 0; j < obszary.size(); ++j) {
        Obszar &o = obszary[j];
        o.poczatek = -nieskonczonosc;
        o.koniec = nieskonczonosc;
        if (j > 0) {
            o.poczatek = g[j - 1].y;
        }
        if (j < ile) {
            o.koniec = g[j].y;
        }
        o.n = j == 0 ? (ile == 0 ? 1 : nPrzed(tor, g[0].y)) : nZa(tor, g[j - 1].y);
        o.yOdniesienia = j == 0 ? (ile == 0 ? 0 : g[0].y) : g[j - 1].y;
    }
}

} // namespace

std::optional<OdmowaToru> sprawdzTor(std::span<const Element> tor)
{
    if (tor.size() > najwiecejElementow) {
        return OdmowaToru{BladToru::zaDuzoElementow, najwiecejElementow};
    }
    const int ile = static_cast<int>(tor.size());
    for (int i = 0; i < ile; ++i) {
        if (const auto blad = bladElementu(tor[static_cast<std::size_t>(i)])) {
            return OdmowaToru{*blad, i};
        }
    }
    for (int j = 1; j < ile; ++j) {
        for (int i = 0; i < j; ++i) {
            if (const auto blad =
                    bladPary(tor[static_cast<std::size_t>(i)], tor[static_cast<std::size_t>(j)])) {
                return OdmowaToru{*blad, j};
            }
        }
    }
    return std::nullopt;
}

Wektor jones(const Ksztalt &k)
{
    return {{k.xc, -k.xs}, {k.zc, -k.zs}};
}

double liczbaFalowa(const Scena &scena)
{
    return przyblizenie::dwaPi / scena.lambda;
}

double fazaCzasu(const Scena &scena)
{
    return (przyblizenie::dwaPi * static_cast<double>(scena.czasFazy())) / 20;
}

Lawa::Lawa(std::span<const Element> tor, const Scena &scena)
    : Lawa(tor, ksztalt(scena.polaryzacja), liczbaFalowa(scena))
{
}

Lawa::Lawa(std::span<const Element> tor, const Ksztalt &padajaca, double k) : k_(k)
{
    std::array<Granica, najwiecejGranic> g{};
    const std::size_t ile = granice(tor, g);
    obszarow_ = ile + 1;
    rozmiesc(tor, {g.data(), ile}, {obszary_.data(), obszarow_});
    // Across region j from its reference to its boundary, then the boundary.
    const auto odcinek = [&](std::size_t j) {
        const Obszar &o = obszary_[j];
        const double droga = j == 0 ? 0 : o.koniec - o.poczatek;
        return gwiazda(przezroczyste(obrot(k_ * o.n * droga)),
                       rozproszenie(g[j], o.n, obszary_[j + 1].n));
    };
    std::array<Rozproszenie, najwiecejObszarow> lewe{};
    std::array<Rozproszenie, najwiecejObszarow> prawe{};
    lewe[0] = przezroczyste(1);
    for (std::size_t j = 1; j < obszarow_; ++j) {
        lewe[j] = gwiazda(lewe[j - 1], odcinek(j - 1));
    }
    prawe[ile] = przezroczyste(1);
    for (std::size_t j = ile; j-- > 0;) {
        prawe[j] = gwiazda(odcinek(j), prawe[j + 1]);
    }

    const Wektor j0 = jones(padajaca);
    const Zespolona doOdniesienia = obrot(k_ * obszary_[0].yOdniesienia);
    // In each region the forward wave is what the left passes plus what it
    // reflects back of the backward one, which is what the right reflects.
    const Wektor wchodzaca{j0.x * doOdniesienia, j0.z * doOdniesienia};
    for (std::size_t j = 0; j < obszarow_; ++j) {
        Obszar &o = obszary_[j];
        o.naprzod = odwrotnoscDopelnienia(lewe[j].s22 * prawe[j].s11) * (lewe[j].s21 * wchodzaca);
        o.wstecz = prawe[j].s11 * o.naprzod;
    }
    odczytaj(tor, kwadrat(j0));
}

void Lawa::odczytaj(std::span<const Element> tor, double padajacy)
{
    const auto przeplyw = [&](const Obszar &o) {
        return o.n * (kwadrat(o.naprzod) - kwadrat(o.wstecz)) / padajacy;
    };
    const std::size_t elementow = std::min<std::size_t>(tor.size(), najwiecejElementow);
    odczyty_.elementow = static_cast<int>(elementow);
    for (std::size_t i = 0; i < elementow; ++i) {
        const Element &e = tor[i];
        const double za = e.rodzaj == RodzajElementu::szklo && maDrugaSciane(e) ? e.y2 : e.y;
        std::size_t j = 0;
        while (j + 1 < obszarow_ && obszary_[j + 1].poczatek <= za) {
            ++j;
        }
        odczyty_.poElemencie[i] = przeplyw(obszary_[j]);
    }
    odczyty_.R = obszary_[0].n * kwadrat(obszary_[0].wstecz) / padajacy;
    const Obszar &ostatni = obszary_[obszarow_ - 1];
    odczyty_.T = ostatni.n * kwadrat(ostatni.naprzod) / padajacy;
    odczyty_.pochloniete = 1 - odczyty_.R - odczyty_.T;
}

const Obszar &Lawa::obszar(double y) const
{
    std::size_t j = 0;
    while (j + 1 < obszarow_ && y > obszary_[j].koniec) {
        ++j;
    }
    return obszary_[j];
}

namespace {

// E and B from the forward and backward waves at a point, at that moment.
PoleT<double> zFal(const Wektor &f, const Wektor &w, double ampE, double ampBn)
{
    return {ampE * (f.x + w.x).real(), ampE * (f.z + w.z).real(), ampBn * (f.z - w.z).real(),
            -(ampBn * (f.x - w.x).real())};
}

Wektor razy(const Wektor &w, Zespolona c)
{
    return {w.x * c, w.z * c};
}

} // namespace

PoleT<double> Lawa::pole(double y, double wt, double ampE, double ampB) const
{
    const Obszar &o = obszar(y);
    const double faza = k_ * o.n * (y - o.yOdniesienia);
    return zFal(razy(o.naprzod, obrot(faza - wt)), razy(o.wstecz, obrot(-faza - wt)), ampE,
                ampB * o.n);
}

void Lawa::probki(double y0, double krok, double wt, double ampE, double ampB,
                  std::span<PoleT<double>> probki) const
{
    const Zespolona teraz = obrot(-wt);
    std::size_t j = obszarow_;
    Wektor naprzod{};
    Wektor wstecz{};
    Zespolona faza;
    Zespolona krokFazy;
    for (std::size_t i = 0; i < probki.size(); ++i) {
        const double y = y0 + krok * static_cast<double>(i);
        const Obszar &o = obszar(y);
        const auto ktory = static_cast<std::size_t>(&o - obszary_.data());
        if (ktory != j) {
            j = ktory;
            naprzod = razy(o.naprzod, teraz);
            wstecz = razy(o.wstecz, teraz);
            faza = obrot(k_ * o.n * (y - o.yOdniesienia));
            krokFazy = obrot(k_ * o.n * krok);
        }
        probki[i] = zFal(razy(naprzod, faza), razy(wstecz, std::conj(faza)), ampE, ampB * o.n);
        faza *= krokFazy;
    }
}

} // namespace orvensa
