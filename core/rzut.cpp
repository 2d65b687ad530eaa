#include "rzut.h"

#include "przyblizenie.h"

#include <cmath>
#include <cstdint>

namespace orvensa {

namespace {

// The projection in the extended type: the reference, and the fallback for a
// point whose rounding the double computation leaves open.
struct RzutRozszerzony
{
    long double cos;
    long double sin;
    double skala;

    RzutRozszerzony(std::int32_t katp, double skala_) : skala(skala_)
    {
        const long double phi = radiany(katp);
        cos = std::cos(phi);
        sin = std::sin(phi);
    }

    // Only x and y of a screen point are written; z stays as it was (zero).
    void operator()(const punkt3 &p, std::int32_t ox, std::int32_t oy, punkt3 &ekran) const
    {
        const long double glebia = static_cast<long double>(p.y) * skala;
        ekran.x = zaokraglij(cos * glebia + static_cast<long double>(p.x + ox));
        ekran.y = zaokraglij(sin * glebia + static_cast<long double>(p.z + oy));
    }
};

// A power of two from 2^-20 to 2^20: every depth it gives an integer coordinate
// is exact, and so is its sum with an integer below 2^31.
bool skalaDokladna(double skala)
{
    int wykladnik = 0;
    return std::frexp(skala, &wykladnik) == 0.5 && wykladnik >= -19 && wykladnik <= 21;
}

// The same projection in double, every coordinate within one bound of the
// extended one (przyblizenie.h), from the largest depth and integer part; exact
// when the depth axis lies along x.
class Rzut
{
public:
    Rzut(std::int32_t katp, double skala) : skala_(skala)
    {
        const double phi = przyblizenie::radiany(katp);
        cos_ = std::cos(phi);
        sin_ = std::sin(phi);
        wspolczynnik_ = przyblizenie::wspolczynnikKata(phi);
        dokladny_ = katp == 0 && skalaDokladna(skala);
    }

    // Beyond this scale the values could leave double's integers.
    bool uzyteczny() const { return std::fabs(skala_) <= 0x1p20; }

    void operator()(const punkt3 &p, std::int32_t ox, std::int32_t oy, punkt3 &ekran,
                    przyblizenie::Przebieg &przebieg) const
    {
        const std::int32_t nx = p.x + ox;
        const std::int32_t ny = p.z + oy;
        przebieg.wejscie(p.y);
        przebieg.wejscie(nx);
        przebieg.wejscie(ny);
        const double glebia = static_cast<double>(p.y) * skala_;
        ekran.x = przebieg.zaokraglij(cos_ * glebia + static_cast<double>(nx));
        ekran.y = przebieg.zaokraglij(sin_ * glebia + static_cast<double>(ny));
    }

    // |depth| + |integer part| is at most the largest coordinate times
    // |skala| + 1; an exact value is certain even at a half.
    bool pewny(const przyblizenie::Przebieg &przebieg) const
    {
        const double wielkosc = przebieg.najwiekszaWspolrzedna() * (std::fabs(skala_) + 1);
        if (!przebieg.wZakresie() || !(wielkosc < przyblizenie::najwiekszaWartosc / 2)) {
            return false;
        }
        return dokladny_ || przebieg.pewny(wielkosc * wspolczynnik_);
    }

private:
    double skala_;
    double cos_ = 0;
    double sin_ = 0;
    double wspolczynnik_ = 0;
    bool dokladny_ = false;
};

// Every point the projection reads, with its origin and the place its screen
// point goes.
template <typename Dzialanie> void kazdyPunkt(Scena &s, Dzialanie &&dzialanie)
{
    for (int r = rekord::poczatek; r <= rekord::ostatni; ++r) {
        dzialanie(s.obrocone[r].p1, s.x0, s.y0, s.ekran[r][ekranP1]);
        dzialanie(s.obrocone[r].p2, s.x1, s.y1, s.ekran[r][ekranP2]);
    }
    for (int r = 0; r < liczbaProbek; ++r) {
        dzialanie(s.obrocone[r].p1, s.x0, s.y0, s.ekran[r][ekranP1]);
        dzialanie(s.obrocone[r].p2, s.x0, s.y0, s.ekran[r][ekranP2]);
    }
    for (int j = 0; j < liczbaStrzalek; ++j) {
        for (int i = 0; i < 5; ++i) {
            dzialanie(s.strzalki_obr[j][i], s.x0, s.y0, s.strzalki_ekr[j][i]);
        }
    }
}

} // namespace

int rzutuj(Scena &s)
{
    const Rzut rzut(s.katp, s.skala);
    if (!rzut.uzyteczny()) {
        const RzutRozszerzony rozszerzony(s.katp, s.skala);
        int wszystkich = 0;
        kazdyPunkt(s, [&](const punkt3 &p, std::int32_t ox, std::int32_t oy, punkt3 &ekran) {
            rozszerzony(p, ox, oy, ekran);
            ++wszystkich;
        });
        return wszystkich;
    }
    przyblizenie::Przebieg przebieg;
    kazdyPunkt(s, [&rzut, &przebieg](const punkt3 &p, std::int32_t ox, std::int32_t oy,
                                     punkt3 &ekran) { rzut(p, ox, oy, ekran, przebieg); });
    if (rzut.pewny(przebieg)) {
        return 0;
    }
    // Rare: once more, point by point, the extended projection wherever the
    // double one is not certain.
    const RzutRozszerzony rozszerzony(s.katp, s.skala);
    int niepewnych = 0;
    kazdyPunkt(s, [&](const punkt3 &p, std::int32_t ox, std::int32_t oy, punkt3 &ekran) {
        przyblizenie::Przebieg jeden;
        rzut(p, ox, oy, ekran, jeden);
        if (!rzut.pewny(jeden)) {
            rozszerzony(p, ox, oy, ekran);
            ++niepewnych;
        }
    });
    return niepewnych;
}

void rzutujRozszerzony(Scena &s)
{
    const RzutRozszerzony rozszerzony(s.katp, s.skala);
    kazdyPunkt(s, rozszerzony);
}

} // namespace orvensa
