#include "obrot.h"

#include <cmath>

namespace orvensa {

namespace {

struct Obrot
{
    long double cos;
    long double sin;

    punkt3 operator()(const punkt3 &p) const
    {
        const long double x = p.x;
        const long double y = p.y;
        return {zaokraglij(x * cos - y * sin), zaokraglij(x * sin + y * cos), p.z};
    }
};

} // namespace

void obrotz(Scena &scena)
{
    const long double theta = radiany(scena.katz);
    const Obrot obroc{std::cos(theta), std::sin(theta)};
    for (int r = 0; r <= rekord::ostatni; ++r) {
        scena.obrocone[r].p1 = obroc(scena.punkty[r].p1);
        scena.obrocone[r].p2 = obroc(scena.punkty[r].p2);
    }
    for (int j = 0; j < liczbaStrzalek; ++j) {
        for (int i = 0; i < 5; ++i) {
            scena.strzalki_obr[j][i] = obroc(scena.strzalki[j][i]);
        }
    }
}

} // namespace orvensa
