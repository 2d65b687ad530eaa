#include "scena.h"

#include "przyblizenie.h"
#include "ustawienia.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>

namespace orvensa {

namespace {

constexpr long double dwaPi = 6.283L;
constexpr long double pi = 3.1415L;

std::int32_t znak(std::int32_t v)
{
    return (v > 0) - (v < 0);
}

} // namespace

long double radiany(std::int32_t stopnie)
{
    return (static_cast<long double>(stopnie) * pi) / 180;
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
    const long double c = czas;
    if (!stalaPredkosc) {
        return c;
    }
    return (c * ustawienia::lambda.domyslnie) / lambda;
}

namespace {

// The phase and sine of the samples in the extended type: the reference, and
// the fallback for a sample whose rounding the double computation leaves open.
class FazaRozszerzona
{
public:
    explicit FazaRozszerzona(const Scena &scena)
        : lambda_(scena.lambda), przesuniecie_((dwaPi * scena.czasFazy()) / 20),
          amp_(static_cast<long double>(scena.amp)), ampE_(amp_ * 0.75L)
    {
    }

    void probka(std::int32_t y, punkt3 &b, punkt3 &e) const
    {
        const long double faza = (static_cast<long double>(y) * dwaPi) / lambda_ - przesuniecie_;
        const long double s = std::sin(faza);
        b = {zaokraglij(s * amp_), y, 0};
        e = {0, y, zaokraglij(s * ampE_)};
    }

private:
    std::int32_t lambda_;
    long double przesuniecie_;
    long double amp_;
    long double ampE_;
};

// The same in double: the first sample's phase as in the extended type, the
// others by turning (cos, sin) through the step between samples, each value
// with its bound (przyblizenie.h).
class Faza
{
public:
    explicit Faza(const Scena &scena) : amp_(scena.amp), ampE_(amp_ * 0.75)
    {
        using przyblizenie::dwaPi;
        const double przesuniecie = (dwaPi * czasFazy(scena)) / 20;
        const double pierwsza = (-225 * dwaPi) / scena.lambda - przesuniecie;
        const double krok = (5 * dwaPi) / scena.lambda;
        cos_ = std::cos(pierwsza);
        sin_ = std::sin(pierwsza);
        cosKroku_ = std::cos(krok);
        sinKroku_ = std::sin(krok);

        using przyblizenie::bladFunkcji;
        using przyblizenie::u;
        const double najdalej = std::fabs((225 * dwaPi) / scena.lambda);
        const double bladSinusa =
            32 * u * (najdalej + std::fabs(przesuniecie)) + 3 * bladFunkcji +
            liczbaProbek * (8 * u * std::fabs(krok) + 2 * bladFunkcji + 4 * u) + 4 * u;
        bladB_ = std::fabs(amp_) * bladSinusa;
        bladE_ = std::fabs(ampE_) * bladSinusa;
    }

    // The next sample's two values; false when either needs the extended
    // computation.
    bool probka(std::int32_t y, punkt3 &b, punkt3 &e)
    {
        const double s = sin_;
        const double c = cos_;
        cos_ = c * cosKroku_ - s * sinKroku_;
        sin_ = s * cosKroku_ + c * sinKroku_;
        const przyblizenie::Zaokraglenie x = przyblizenie::zaokraglijZBledem(s * amp_, bladB_);
        const przyblizenie::Zaokraglenie z = przyblizenie::zaokraglijZBledem(s * ampE_, bladE_);
        b = {x.calkowita, y, 0};
        e = {0, y, z.calkowita};
        return x.pewne & z.pewne;
    }

private:
    static double czasFazy(const Scena &scena)
    {
        if (!scena.stalaPredkosc) {
            return scena.czas;
        }
        return (scena.czas * ustawienia::lambda.domyslnie) / scena.lambda;
    }

    double amp_;
    double ampE_;
    double cos_ = 0;
    double sin_ = 0;
    double cosKroku_ = 0;
    double sinKroku_ = 0;
    double bladB_ = 0;
    double bladE_ = 0;
};

} // namespace

int Scena::em()
{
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
    const long double przesuniecie = (dwaPi * czasFazy()) / 20;
    return std::sin((static_cast<long double>(y) * dwaPi) / lambda - przesuniecie);
}

void Scena::emRozszerzone()
{
    const FazaRozszerzona faza(*this);
    for (int k = 0; k < liczbaProbek; ++k) {
        faza.probka(5 * k - 225, punkty[k].p1, punkty[k].p2);
    }
    strzalkiPol();
}

void Scena::strzalkiPol()
{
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
    const long double krok = static_cast<long double>(podwojony) / 1000;
    czas = static_cast<double>(static_cast<long double>(czas) + krok);
}

} // namespace orvensa
