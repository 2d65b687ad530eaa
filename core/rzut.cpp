#include "rzut.h"

#include <cmath>

namespace orvensa {

namespace {

struct Rzut
{
    long double cos;
    long double sin;
    double skala;

    // Only x and y of a screen point are written; z stays as it was (zero).
    void operator()(const punkt3 &p, std::int32_t ox, std::int32_t oy, punkt3 &ekran) const
    {
        const long double glebia = static_cast<long double>(p.y) * skala;
        ekran.x = zaokraglij(cos * glebia + static_cast<long double>(p.x + ox));
        ekran.y = zaokraglij(sin * glebia + static_cast<long double>(p.z + oy));
    }
};

} // namespace

void rzutuj(Scena &s)
{
    const long double phi = radiany(s.katp);
    const Rzut rzut{std::cos(phi), std::sin(phi), s.skala};
    for (int r = rekord::poczatek; r <= rekord::ostatni; ++r) {
        rzut(s.obrocone[r].p1, s.x0, s.y0, s.ekran[r][ekranP1]);
        rzut(s.obrocone[r].p2, s.x1, s.y1, s.ekran[r][ekranP2]);
    }
    for (int r = 0; r < liczbaProbek; ++r) {
        rzut(s.obrocone[r].p1, s.x0, s.y0, s.ekran[r][ekranP1]);
        rzut(s.obrocone[r].p2, s.x0, s.y0, s.ekran[r][ekranP2]);
    }
    for (int j = 0; j < liczbaStrzalek; ++j) {
        for (int i = 0; i < 5; ++i) {
            rzut(s.strzalki_obr[j][i], s.x0, s.y0, s.strzalki_ekr[j][i]);
        }
    }
}

} // namespace orvensa
