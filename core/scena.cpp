#include "scena.h"

#include "lawa.h"
#include "polaryzacja.h"
#include "przyblizenie.h"
#include "ustawienia.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <span>

namespace orvensa {

namespace {

using przyblizenie::Rozszerzona;

// Written to the type's precision; as values of the extended computation
// they are x87's (przyblizenie.h).
constexpr long double dwaPi = 6.283L;
constexpr long double pi = 3.1415L;

std::int32_t znak(std::int32_t v)
{
    return (v > 0) - (v < 0);
}

} // namespace

long double radiany(std::int32_t stopnie)
{
    return ((Rozszerzona(stopnie) * pi) / 180).wartosc();
}

void Scena::domyslne()
{
    katp = ustawienia::katp.domyslnie;
    katz = ustawienia::katz.domyslnie;
    x0 = 280;
    y0 = 210;
    x1 = 490;
    y1 = 60;
    dlosi = 50;
    grotw = 4;
    grotl = 15;
    skala = 0.5;
    czas = 0.0;
    lambda = ustawienia::lambda.domyslnie;
    amp = ustawienia::amp.domyslnie;
}

void Scena::uklad()
{
    const punkt3 poczatek{0, -225, 0};
    punkty[rekord::poczatek].p1 = poczatek;
    punkty[rekord::koniecOsi].p1 = {0, 260, 0};
    punkty[rekord::ramieE].p1 = {poczatek.x, poczatek.y, poczatek.z - amp};
    punkty[rekord::ramieE + 1].p1 = {poczatek.x + amp, poczatek.y, poczatek.z};
    punkty[rekord::ramieE + 2].p1 = {poczatek.x, poczatek.y, poczatek.z + amp};
    punkty[rekord::ramieB].p1 = {poczatek.x - amp, poczatek.y, poczatek.z};
    punkty[rekord::grotOsi1].p1 = {0, 245, 5};
    punkty[rekord::grotOsi2].p1 = {0, 245, -5};

    for (int r = rekord::poczatek; r <= rekord::trojnogZ; ++r) {
        punkty[r].p2 = {};
    }
    // The x arm points to -x, where the frame's "B" stands: with E along the
    // triad's Z and B along its X, E x B then points along its Y, the way the
    // wave travels. Towards +x the triad would show E x B against the travel.
    punkty[rekord::trojnogX].p2.x = -dlosi;
    punkty[rekord::trojnogY].p2.y = dlosi;
    punkty[rekord::trojnogZ].p2.z = -dlosi;
}

// At the constant speed, the wave's time runs lambda0 / lambda as fast, so
// that a crest moves the same distance a tick as at lambda0. The product is
// exact in the extended type and so is the quotient at lambda0 itself: there
// the frames are those of the fixed period, tick for tick.
long double Scena::czasFazy() const
{
    const Rozszerzona c = czas;
    if (!stalaPredkosc) {
        return c.wartosc();
    }
    return ((c * ustawienia::lambda.domyslnie) / lambda).wartosc();
}

namespace {

// The phase and sine of the samples in the extended type: the reference, and
// the fallback for a sample whose rounding the double computation leaves open.
class FazaRozszerzona
{
public:
    explicit FazaRozszerzona(const Scena &scena)
        : lambda_(scena.lambda), przesuniecie_((Rozszerzona(dwaPi) * scena.czasFazy()) / 20),
          amp_(scena.amp), ampE_(amp_ * 0.75L)
    {
    }

    void probka(std::int32_t y, punkt3 &b, punkt3 &e) const
    {
        const Rozszerzona faza = (Rozszerzona(y) * dwaPi) / lambda_ - przesuniecie_;
        const Rozszerzona s = sin(faza);
        b = {zaokraglij((s * amp_).wartosc()), y, 0};
        e = {0, y, zaokraglij((s * ampE_).wartosc())};
    }

private:
    std::int32_t lambda_;
    Rozszerzona przesuniecie_;
    Rozszerzona amp_;
    Rozszerzona ampE_;
};

// The time the phase follows, in double: czas, or scaled at the constant speed.
double czasFazy(const Scena &scena)
{
    if (!scena.stalaPredkosc) {
        return scena.czas;
    }
    return (scena.czas * ustawienia::lambda.domyslnie) / scena.lambda;
}

// The sine and cosine of an angle that grows by a step from sample to sample,
// the vector (cos, sin) turned through the step's each time, and the bound
// of either on its distance from the extended sine of the same angle
// (przyblizenie.h): najdalej the largest angle reached from 0, stala the part
// of it added to every sample's.
class ObrotFazy
{
public:
    ObrotFazy(double pierwszy, double krok, double najdalej, double stala)
        : cos_(std::cos(pierwszy)), sin_(std::sin(pierwszy)), cosKroku_(std::cos(krok)),
          sinKroku_(std::sin(krok))
    {
        using przyblizenie::bladFunkcji;
        using przyblizenie::u;
        blad_ = 32 * u * (najdalej + stala) + 3 * bladFunkcji +
                liczbaProbek * (8 * u * std::fabs(krok) + 2 * bladFunkcji + 4 * u) + 4 * u;
    }

    double blad() const { return blad_; }

    // This sample's (sin, cos); the next sample's after it.
    void nastepny(double &s, double &c)
    {
        s = sin_;
        c = cos_;
        cos_ = c * cosKroku_ - s * sinKroku_;
        sin_ = s * cosKroku_ + c * sinKroku_;
    }

private:
    double cos_;
    double sin_;
    double cosKroku_;
    double sinKroku_;
    double blad_ = 0;
};

// The same in double: the first sample's phase as in the extended type, the
// others by turning (cos, sin) through the step between samples, each value
// with its bound (przyblizenie.h).
class Faza
{
public:
    explicit Faza(const Scena &scena) : Faza(scena, (przyblizenie::dwaPi * czasFazy(scena)) / 20) {}

    // The next sample's two values; false when either needs the extended
    // computation.
    bool probka(std::int32_t y, punkt3 &b, punkt3 &e)
    {
        double s = 0;
        double c = 0;
        obrot_.nastepny(s, c);
        const przyblizenie::Zaokraglenie x = przyblizenie::zaokraglijZBledem(s * amp_, bladB_);
        const przyblizenie::Zaokraglenie z = przyblizenie::zaokraglijZBledem(s * ampE_, bladE_);
        b = {x.calkowita, y, 0};
        e = {0, y, z.calkowita};
        return x.pewne & z.pewne;
    }

private:
    Faza(const Scena &scena, double przesuniecie)
        : obrot_((-225 * przyblizenie::dwaPi) / scena.lambda - przesuniecie,
                 (5 * przyblizenie::dwaPi) / scena.lambda,
                 std::fabs((225 * przyblizenie::dwaPi) / scena.lambda), std::fabs(przesuniecie)),
          amp_(scena.amp), ampE_(amp_ * 0.75), bladB_(std::fabs(amp_) * obrot_.blad()),
          bladE_(std::fabs(ampE_) * obrot_.blad())
    {
    }

    ObrotFazy obrot_;
    double amp_;
    double ampE_;
    double bladB_;
    double bladE_;
};

// Any polarisation and kind of wave, in the extended type: E and B from the
// sine and cosine of each sample's phase (polaryzacja.h).
class FazaOgolnaRozszerzona
{
public:
    explicit FazaOgolnaRozszerzona(const Scena &scena)
        : ksztalt_(ksztalt(scena.polaryzacja)), rodzaj_(scena.rodzaj), lambda_(scena.lambda),
          przesuniecie_((Rozszerzona(dwaPi) * scena.czasFazy()) / 20),
          kL_((Rozszerzona(yLustra) * dwaPi) / lambda_), amp_(scena.amp), ampE_(amp_ * 0.75L)
    {
    }

    PoleT<long double> pole(std::int32_t y) const
    {
        const PoleT<Rozszerzona> p = polePrzezX87(y);
        return {p.ex.wartosc(), p.ez.wartosc(), p.bx.wartosc(), p.bz.wartosc()};
    }

    void probka(std::int32_t y, punkt3 &b, punkt3 &e) const
    {
        const PoleT<long double> p = pole(y);
        b = {zaokraglij(p.bx), y, zaokraglij(p.bz)};
        e = {zaokraglij(p.ex), y, zaokraglij(p.ez)};
    }

private:
    PoleT<Rozszerzona> polePrzezX87(std::int32_t y) const
    {
        const Rozszerzona kY = (Rozszerzona(y) * dwaPi) / lambda_;
        return orvensa::pole(ksztalt_, rodzaj_, kY, kL_, przesuniecie_, ampE_, amp_);
    }

    Ksztalt ksztalt_;
    RodzajFali rodzaj_;
    std::int32_t lambda_;
    Rozszerzona przesuniecie_;
    Rozszerzona kL_;
    Rozszerzona amp_;
    Rozszerzona ampE_;
};

// The same in double, as Faza computes it: (cos, sin) of the first sample's
// phase turned by the step from sample to sample, of the travelling wave's
// phase or of the standing one's distance from the mirror, beta = k (y - L)
// (its time part, alfa, is the same for every sample). Each factor within one
// bound of the extended one; a component's bound is that times the sum of its
// shape's factors, and the roundings of the sum and the products.
class FazaOgolna
{
public:
    explicit FazaOgolna(const Scena &scena)
        : FazaOgolna(scena, (przyblizenie::dwaPi * czasFazy(scena)) / 20,
                     (yLustra * przyblizenie::dwaPi) / scena.lambda)
    {
    }

    bool probka(std::int32_t y, punkt3 &b, punkt3 &e)
    {
        double s = 0;
        double c = 0;
        obrot_.nastepny(s, c);
        const Czynniki<double> cz = stojaca_ ? stojaca(s, c, sinAlfa_, cosAlfa_) : biegnaca(s, c);
        const PoleT<double> p = zloz(ksztalt_, cz, ampE_, amp_);
        using przyblizenie::zaokraglijZBledem;
        const przyblizenie::Zaokraglenie ex = zaokraglijZBledem(p.ex, bladEx_);
        const przyblizenie::Zaokraglenie ez = zaokraglijZBledem(p.ez, bladEz_);
        const przyblizenie::Zaokraglenie bx = zaokraglijZBledem(p.bx, bladBx_);
        const przyblizenie::Zaokraglenie bz = zaokraglijZBledem(p.bz, bladBz_);
        b = {bx.calkowita, y, bz.calkowita};
        e = {ex.calkowita, y, ez.calkowita};
        return ex.pewne & ez.pewne & bx.pewne & bz.pewne;
    }

private:
    FazaOgolna(const Scena &scena, double przesuniecie, double kL)
        : ksztalt_(ksztalt(scena.polaryzacja)), stojaca_(scena.rodzaj == RodzajFali::stojaca),
          obrot_(pierwsza(scena, przesuniecie, kL, stojaca_),
                 (5 * przyblizenie::dwaPi) / scena.lambda,
                 std::fabs((225 * przyblizenie::dwaPi) / scena.lambda) + (stojaca_ ? kL : 0),
                 stojaca_ ? kL : std::fabs(przesuniecie)),
          amp_(scena.amp), ampE_(amp_ * 0.75)
    {
        using przyblizenie::bladFunkcji;
        using przyblizenie::u;
        double blad = obrot_.blad();
        if (stojaca_) {
            const double alfa = kL - przesuniecie;
            sinAlfa_ = std::sin(alfa);
            cosAlfa_ = std::cos(alfa);
            // alfa's sine and cosine in each type, and the product's rounding.
            blad += 2 * (32 * u * (kL + std::fabs(przesuniecie)) + 3 * bladFunkcji) + 4 * u;
        }
        const double zaokraglenia = 8 * u;
        bladEx_ = ampE_ * (wagaX(ksztalt_) * blad + zaokraglenia);
        bladEz_ = ampE_ * (wagaZ(ksztalt_) * blad + zaokraglenia);
        bladBx_ = amp_ * (wagaZ(ksztalt_) * blad + zaokraglenia);
        bladBz_ = amp_ * (wagaX(ksztalt_) * blad + zaokraglenia);
    }

    // The first sample's angle: its phase, or standing its distance from the mirror.
    static double pierwsza(const Scena &scena, double przesuniecie, double kL, bool stojaca)
    {
        const double kY = (-225 * przyblizenie::dwaPi) / scena.lambda;
        return stojaca ? kY - kL : kY - przesuniecie;
    }

    Ksztalt ksztalt_;
    bool stojaca_;
    ObrotFazy obrot_;
    double amp_;
    double ampE_;
    double sinAlfa_ = 0;
    double cosAlfa_ = 0;
    double bladEx_ = 0;
    double bladEz_ = 0;
    double bladBx_ = 0;
    double bladBz_ = 0;
};

// Each sample in double, in the extended type where the double one leaves
// its rounding open; answers how many were.
template <typename Podwojna, typename Rozszerzona> int probki(Scena &scena)
{
    Podwojna faza(scena);
    std::optional<Rozszerzona> rozszerzona;
    int niepewnych = 0;
    for (int k = 0; k < liczbaProbek; ++k) {
        const std::int32_t y = 5 * k - 225;
        if (!faza.probka(y, scena.punkty[k].p1, scena.punkty[k].p2)) {
            if (!rozszerzona) {
                rozszerzona.emplace(scena);
            }
            rozszerzona->probka(y, scena.punkty[k].p1, scena.punkty[k].p2);
            ++niepewnych;
        }
    }
    return niepewnych;
}

// A head's base corners, a and b: back from the tip along the arrow by
// dlugosc, to whole units, and either side along y by szerokosc. Along an
// axis the step is exact (v / |v| is 1 or -1); a zero arrow's base is its tip.
void grot(const punkt3 &czubek, std::int32_t dlugosc, std::int32_t szerokosc, punkt3 &a, punkt3 &b)
{
    const auto x = static_cast<double>(czubek.x);
    const auto z = static_cast<double>(czubek.z);
    const double dlugoscCzubka = std::sqrt(x * x + z * z);
    const auto wstecz = [&](double v) {
        return dlugoscCzubka > 0 ? static_cast<std::int32_t>(przyblizenie::najblizszaCalkowita(
                                       static_cast<double>(dlugosc) * v / dlugoscCzubka))
                                 : 0;
    };
    const std::int32_t px = czubek.x - wstecz(x);
    const std::int32_t pz = czubek.z - wstecz(z);
    a = {px, czubek.y - szerokosc, pz};
    b = {px, czubek.y + szerokosc, pz};
}

} // namespace

void Scena::rozwiazTor()
{
    if (tor.pusty()) {
        lawa.reset();
        return;
    }
    std::array<Element, najwiecejElementow + 1> elementy{};
    const std::span<const Element> wTorze = tor.widok();
    std::copy(wTorze.begin(), wTorze.end(), elementy.begin());
    std::size_t ile = wTorze.size();
    if (rodzaj == RodzajFali::stojaca) {
        elementy[ile++] = {RodzajElementu::lustro, yLustra};
    }
    lawa.emplace(std::span<const Element>(elementy.data(), ile), *this);
}

PoleT<double> Scena::poleNaTorze(double y, double wt) const
{
    const double ampB = rodzaj == RodzajFali::stojaca ? amp * 0.5 : amp;
    return lawa->pole(y, wt, 0.75 * ampB, ampB);
}

namespace {

// The samples through the bench, each rounded as it is: the solution's
// arithmetic gives every platform the same values.
void probkiToru(Scena &s)
{
    const double ampB = s.rodzaj == RodzajFali::stojaca ? s.amp * 0.5 : s.amp;
    std::array<PoleT<double>, liczbaProbek> pola{};
    s.lawa->probki(-225, 5, fazaCzasu(s), 0.75 * ampB, ampB, pola);
    const auto calkowita = [](double v) { return przyblizenie::najblizsza(v).niskieBity; };
    for (int k = 0; k < liczbaProbek; ++k) {
        const std::int32_t y = 5 * k - 225;
        const PoleT<double> &p = pola[static_cast<std::size_t>(k)];
        s.punkty[static_cast<std::size_t>(k)] = {{calkowita(p.bx), y, calkowita(p.bz)},
                                                 {calkowita(p.ex), y, calkowita(p.ez)}};
    }
}

} // namespace

int Scena::em()
{
    if (lawa) {
        probkiToru(*this);
        strzalkiPol();
        return 0;
    }
    if (!pionowaBiegnaca()) {
        const int niepewnych = probki<FazaOgolna, FazaOgolnaRozszerzona>(*this);
        strzalkiPol();
        return niepewnych;
    }
    Faza faza(*this);
    std::optional<FazaRozszerzona> rozszerzona;
    int niepewnych = 0;
    for (int k = 0; k < liczbaProbek; ++k) {
        const std::int32_t y = 5 * k - 225;
        if (!faza.probka(y, punkty[k].p1, punkty[k].p2)) {
            if (!rozszerzona) {
                rozszerzona.emplace(*this);
            }
            rozszerzona->probka(y, punkty[k].p1, punkty[k].p2);
            ++niepewnych;
        }
    }
    strzalkiPol();
    return niepewnych;
}

long double Scena::sinus(std::int32_t y) const
{
    const Rozszerzona przesuniecie = (Rozszerzona(dwaPi) * czasFazy()) / 20;
    return sin((Rozszerzona(y) * dwaPi) / lambda - przesuniecie).wartosc();
}

PoleT<long double> Scena::pole(std::int32_t y) const
{
    if (lawa) {
        const PoleT<double> p = poleNaTorze(y, fazaCzasu(*this));
        return {p.ex, p.ez, p.bx, p.bz};
    }
    return FazaOgolnaRozszerzona(*this).pole(y);
}

void Scena::emRozszerzone()
{
    if (lawa) {
        em();
        return;
    }
    if (!pionowaBiegnaca()) {
        const FazaOgolnaRozszerzona faza(*this);
        for (int k = 0; k < liczbaProbek; ++k) {
            faza.probka(5 * k - 225, punkty[k].p1, punkty[k].p2);
        }
        strzalkiPol();
        return;
    }
    const FazaRozszerzona faza(*this);
    for (int k = 0; k < liczbaProbek; ++k) {
        faza.probka(5 * k - 225, punkty[k].p1, punkty[k].p2);
    }
    strzalkiPol();
}

void Scena::strzalkiPol()
{
    if (polaryzacja != Polaryzacja::pionowa || lawa) {
        for (int j = 0; j < liczbaStrzalek; ++j) {
            const std::size_t k = 3 * static_cast<std::size_t>(j);
            strzalka &s = strzalki[j];
            s[0] = {0, 15 * j - 225, 0};
            grot(punkty[k].p1, grotl, grotw, s[1], s[2]);
            grot(punkty[k].p2, grotl - 7, grotw - 1, s[3], s[4]);
        }
        return;
    }
    // B along x and E along z, as grot steps back along them, the tick's
    // own loop.
    for (int j = 0; j < liczbaStrzalek; ++j) {
        const std::int32_t yj = 15 * j - 225;
        const std::size_t k = 3 * static_cast<std::size_t>(j);
        const std::int32_t b = punkty[k].p1.x;
        const std::int32_t e = punkty[k].p2.z;
        const std::int32_t podstawaB = b - znak(b) * grotl;
        const std::int32_t podstawaE = e - znak(e) * (grotl - 7);
        strzalka &s = strzalki[j];
        s[0] = {0, yj, 0};
        s[1] = {podstawaB, yj - grotw, 0};
        s[2] = {podstawaB, yj + grotw, 0};
        s[3] = {0, yj - (grotw - 1), podstawaE};
        s[4] = {0, yj + (grotw - 1), podstawaE};
    }
}

void Scena::krokczasu(std::uint32_t interwalMs)
{
    const std::uint32_t podwojony = interwalMs * 2u;
    const Rozszerzona krok = Rozszerzona(podwojony) / 1000;
    czas = static_cast<double>((Rozszerzona(czas) + krok).wartosc());
}

} // namespace orvensa
