// The calls only the benchmarks and the page's tests make, linked into the
// module's variant built for them and never into the page's: the screen
// tables for a page that draws the frame itself, with their layout by name,
// and where the axis of travel passes a point.

#include "api.h"
#include "json.h"
#include "odtwarzanie.h"
#include "scena.h"
#include "wartosci.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>

namespace {

using namespace orvensa;

// The screen tables' layout: a record's and a point's size in bytes, where x
// and y lie in a point, and each record and point the yardstick page draws,
// by its name in the scene.
std::string ukladEkranu()
{
    Json j;
    j.otworz('{')
        .pole("rekord", sizeof(strzalka))
        .pole("punkt", sizeof(punkt3))
        .pole("x", offsetof(punkt3, x))
        .pole("y", offsetof(punkt3, y))
        .pole("p1", ekranP1)
        .pole("p2", ekranP2)
        .pole("probek", liczbaProbek)
        .pole("strzalek", liczbaStrzalek)
        .pole("poczatek", rekord::poczatek)
        .pole("koniecOsi", rekord::koniecOsi)
        .pole("ramieE", rekord::ramieE)
        .pole("ramieB", rekord::ramieB)
        .pole("grotOsi1", rekord::grotOsi1)
        .pole("grotOsi2", rekord::grotOsi2)
        .pole("trojnogX", rekord::trojnogX)
        .pole("trojnogY", rekord::trojnogY)
        .pole("trojnogZ", rekord::trojnogZ)
        // An arrow's foot, then the base corners of B's head and of E's.
        .pole("stopa", 0)
        .pole("grotB", 1)
        .pole("grotE", 3)
        .zamknij('}');
    return j.wynik();
}

} // namespace

extern "C" {

// The layout of the two tables below, as JSON (see ukladEkranu).
EMSCRIPTEN_KEEPALIVE const char *orvensa_uklad_ekranu()
{
    static const std::string t = ukladEkranu();
    return t.c_str();
}

// The screen tables, for a page that draws the frame itself (the yardstick
// page of the benchmarks): the samples' and the axes' records, and the arrows'.
EMSCRIPTEN_KEEPALIVE const punkt3 *orvensa_ekran(void *u)
{
    return odtwarzanieStrony(u).fala().scena().ekran[0].data();
}
EMSCRIPTEN_KEEPALIVE const punkt3 *orvensa_strzalki_ekr(void *u)
{
    return odtwarzanieStrony(u).fala().scena().strzalki_ekr[0].data();
}

// Where the axis of travel passes y, in canvas pixels, as {"x":…,"y":…}.
EMSCRIPTEN_KEEPALIVE const char *orvensa_na_osi(void *u, int y)
{
    const NaEkranie p = naOsi(odtwarzanieStrony(u).fala().scena(), y);
    Json j;
    j.otworz('{').pole("x", p.x).pole("y", p.y).zamknij('}');
    return oddajTekst(u, j.wynik());
}

} // extern "C"
