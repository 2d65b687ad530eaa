#include "obrot.h"

#include "przyblizenie.h"

#include <cmath>
#include <cstdint>

namespace orvensa {

namespace {

// The turn in the extended type: the reference, and the fallback for a point
// whose rounding the double computation leaves open.
struct ObrotRozszerzony
{
    long double cos;
    long double sin;

    explicit ObrotRozszerzony(std::int32_t katz)
    {
        const long double theta = radiany(katz);
        cos = std::cos(theta);
        sin = std::sin(theta);
    }

    punkt3 operator()(const punkt3 &p) const
    {
        const long double x = p.x;
        const long double y = p.y;
        return {zaokraglij(x * cos - y * sin), zaokraglij(x * sin + y * cos), p.z};
    }
};

// The same turn in double, every coordinate within one bound of the extended
// one (przyblizenie.h): |x| + |y| of the largest point times the angle's factor.
class Obrot
{
public:
    explicit Obrot(std::int32_t katz)
    {
        const double theta = przyblizenie::radiany(katz);
        cos_ = std::cos(theta);
        sin_ = std::sin(theta);
        wspolczynnik_ = przyblizenie::wspolczynnikKata(theta);
    }

    void operator()(const punkt3 &p, punkt3 &obrocony, przyblizenie::Przebieg &przebieg) const
    {
        przebieg.wejscie(p.x);
        przebieg.wejscie(p.y);
        const double x = p.x;
        const double y = p.y;
        obrocony = {przebieg.zaokraglij(x * cos_ - y * sin_),
                    przebieg.zaokraglij(x * sin_ + y * cos_), p.z};
    }

    // |x| + |y| is at most twice the largest coordinate.
    bool pewny(const przyblizenie::Przebieg &przebieg) const
    {
        return przebieg.pewny(2 * przebieg.najwiekszaWspolrzedna() * wspolczynnik_);
    }

private:
    double cos_ = 0;
    double sin_ = 0;
    double wspolczynnik_ = 0;
};

// Every point the turn reads, with the place its turned point goes.
template <typename Dzialanie> void kazdyPunkt(Scena &scena, Dzialanie &&dzialanie)
{
    for (int r = 0; r <= rekord::ostatni; ++r) {
        dzialanie(scena.punkty[r].p1, scena.obrocone[r].p1);
        dzialanie(scena.punkty[r].p2, scena.obrocone[r].p2);
    }
    for (int j = 0; j < liczbaStrzalek; ++j) {
        for (int i = 0; i < 5; ++i) {
            dzialanie(scena.strzalki[j][i], scena.strzalki_obr[j][i]);
        }
    }
}

} // namespace

int obrotz(Scena &scena)
{
    const Obrot obrot(scena.katz);
    przyblizenie::Przebieg przebieg;
    kazdyPunkt(scena, [&obrot, &przebieg](const punkt3 &p, punkt3 &obrocony) {
        obrot(p, obrocony, przebieg);
    });
    if (obrot.pewny(przebieg)) {
        return 0;
    }
    // Rare: once more, point by point, the extended turn wherever the double
    // one is not certain.
    const ObrotRozszerzony rozszerzony(scena.katz);
    int niepewnych = 0;
    kazdyPunkt(scena, [&](const punkt3 &p, punkt3 &obrocony) {
        przyblizenie::Przebieg jeden;
        obrot(p, obrocony, jeden);
        if (!obrot.pewny(jeden)) {
            obrocony = rozszerzony(p);
            ++niepewnych;
        }
    });
    return niepewnych;
}

void obrotzRozszerzony(Scena &scena)
{
    const ObrotRozszerzony rozszerzony(scena.katz);
    kazdyPunkt(scena,
               [&rozszerzony](const punkt3 &p, punkt3 &obrocony) { obrocony = rozszerzony(p); });
}

} // namespace orvensa
