// The running wave for a web page: a small C API over the core, called from
// JavaScript. A page makes one wave, hands it the four settings, the clock's
// ticks and "Start", and after each asks for the frame: the canvas's pixels
// as RGBA bytes, converted only where they changed, with that rectangle.

#include "fala.h"
#include "klatka.h"
#include "obraz.h"
#include "plotnopowiekszone.h"
#include "ustawienia.h"
#include "zmiany.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>

namespace {

using namespace orvensa;

// One wave and the frame a page shows of it, drawn at k device pixels to a
// canvas pixel.
class FalaStrony
{
public:
    explicit FalaStrony(int skala) : plotno_(szerokoscObrazu, wysokoscObrazu, skala) {}

    Fala fala;

    // Draws the frame that is due, if one is; false when there is none.
    bool rysuj()
    {
        if (fala.klatki() == narysowana_) {
            zmiana_ = {};
            return false;
        }
        narysowana_ = fala.klatki();
        rysujKlatke(fala.scena(), plotno_);
        zmiana_ = pokazana_.pokaz(plotno_.obraz(), plotno_.obszar());
        return true;
    }

    const Prostokat &zmiana() const { return zmiana_; }
    int szerokosc() const { return plotno_.obraz().szerokosc(); }
    int wysokosc() const { return plotno_.obraz().wysokosc(); }
    // The shown frame's bytes R, G, B, A, as a canvas takes them; null until
    // the first frame is drawn.
    const std::uint8_t *rgba() const
    {
        const auto &obraz = pokazana_.obraz();
        return obraz ? reinterpret_cast<const std::uint8_t *>(obraz->dane()) : nullptr;
    }

private:
    PlotnoPowiekszone plotno_;
    PokazanaKlatka pokazana_{PokazanaKlatka::Piksele::rgba};
    std::uint64_t narysowana_ = 0;
    Prostokat zmiana_;
};

FalaStrony &f(void *uchwyt)
{
    return *static_cast<FalaStrony *>(uchwyt);
}

// The sliders in their order: rotation, projection, wavelength, amplitude.
const Zakres &zakres(int suwak)
{
    static constexpr const Zakres *zakresy[] = {&ustawienia::katz, &ustawienia::katp,
                                                &ustawienia::lambda, &ustawienia::amp};
    return *zakresy[suwak < 0 || suwak > 3 ? 0 : suwak];
}

} // namespace

extern "C" {

// A new wave at its defaults, drawn k times finer than the canvas (1 to 3).
EMSCRIPTEN_KEEPALIVE void *orvensa_nowa(int skala)
{
    return std::make_unique<FalaStrony>(skala < 1 ? 1 : skala > 3 ? 3 : skala).release();
}

EMSCRIPTEN_KEEPALIVE void orvensa_usun(void *uchwyt)
{
    std::unique_ptr<FalaStrony>(static_cast<FalaStrony *>(uchwyt)).reset();
}

// A copy that runs on alone, drawn at its own scale: the exports' frames at
// the canvas's own size, or the page's wave on a screen of another density.
EMSCRIPTEN_KEEPALIVE void *orvensa_kopia(void *uchwyt, int skala)
{
    auto kopia = std::make_unique<FalaStrony>(skala < 1 ? 1 : skala > 3 ? 3 : skala);
    kopia->fala = f(uchwyt).fala;
    return kopia.release();
}

EMSCRIPTEN_KEEPALIVE void orvensa_ustaw_katz(void *u, int v)
{
    f(u).fala.ustawKatz(v);
}
EMSCRIPTEN_KEEPALIVE void orvensa_ustaw_katp(void *u, int v)
{
    f(u).fala.ustawKatp(v);
}
EMSCRIPTEN_KEEPALIVE void orvensa_ustaw_lambda(void *u, int v)
{
    f(u).fala.ustawLambda(v);
}
EMSCRIPTEN_KEEPALIVE void orvensa_ustaw_amp(void *u, int v)
{
    f(u).fala.ustawAmp(v);
}
EMSCRIPTEN_KEEPALIVE void orvensa_takt(void *u)
{
    f(u).fala.takt();
}
EMSCRIPTEN_KEEPALIVE void orvensa_start(void *u)
{
    f(u).fala.start();
}
// Back to the frame before, with the time it had; 0 when none is kept.
EMSCRIPTEN_KEEPALIVE int orvensa_cofnij(void *u)
{
    return f(u).fala.cofnij() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int orvensa_mozna_cofnac(void *u)
{
    return f(u).fala.moznaCofnac() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void orvensa_od_poczatku(void *u)
{
    f(u).fala.odPoczatku();
}
// 0 normal, 1 half as fast, 2 a quarter: the clock's period changes, the ticks don't.
EMSCRIPTEN_KEEPALIVE void orvensa_ustaw_tempo(void *u, int tempo)
{
    f(u).fala.ustawTempo(tempo == 1   ? ustawienia::Tempo::wolniej
                         : tempo == 2 ? ustawienia::Tempo::powoli
                                      : ustawienia::Tempo::normalne);
}
// The clock's period in milliseconds at the wave's tempo.
EMSCRIPTEN_KEEPALIVE int orvensa_interwal_fali(void *u)
{
    return static_cast<int>(f(u).fala.interwal());
}

EMSCRIPTEN_KEEPALIVE int orvensa_rysuj(void *u)
{
    return f(u).rysuj() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t *orvensa_rgba(void *u)
{
    return f(u).rgba();
}
EMSCRIPTEN_KEEPALIVE int orvensa_zmiana_x(void *u)
{
    return f(u).zmiana().x;
}
EMSCRIPTEN_KEEPALIVE int orvensa_zmiana_y(void *u)
{
    return f(u).zmiana().y;
}
EMSCRIPTEN_KEEPALIVE int orvensa_zmiana_szerokosc(void *u)
{
    return f(u).zmiana().pusty() ? 0 : f(u).zmiana().szerokosc;
}
EMSCRIPTEN_KEEPALIVE int orvensa_zmiana_wysokosc(void *u)
{
    return f(u).zmiana().pusty() ? 0 : f(u).zmiana().wysokosc;
}

EMSCRIPTEN_KEEPALIVE int orvensa_najmniej(int suwak)
{
    return zakres(suwak).najmniej;
}
EMSCRIPTEN_KEEPALIVE int orvensa_najwiecej(int suwak)
{
    return zakres(suwak).najwiecej;
}
EMSCRIPTEN_KEEPALIVE int orvensa_domyslnie(int suwak)
{
    return zakres(suwak).domyslnie;
}
// The clock's period in milliseconds.
EMSCRIPTEN_KEEPALIVE int orvensa_interwal()
{
    return static_cast<int>(ustawienia::interwalMs);
}

// The canvas's size, and the frame's in device pixels.
EMSCRIPTEN_KEEPALIVE int orvensa_szerokosc()
{
    return szerokoscObrazu;
}
EMSCRIPTEN_KEEPALIVE int orvensa_wysokosc()
{
    return wysokoscObrazu;
}
EMSCRIPTEN_KEEPALIVE int orvensa_szerokosc_klatki(void *u)
{
    return f(u).szerokosc();
}
EMSCRIPTEN_KEEPALIVE int orvensa_wysokosc_klatki(void *u)
{
    return f(u).wysokosc();
}
EMSCRIPTEN_KEEPALIVE int orvensa_katz(void *u)
{
    return f(u).fala.ustawienia().katz;
}
EMSCRIPTEN_KEEPALIVE int orvensa_katp(void *u)
{
    return f(u).fala.ustawienia().katp;
}
EMSCRIPTEN_KEEPALIVE int orvensa_lambda(void *u)
{
    return f(u).fala.ustawienia().lambda;
}
EMSCRIPTEN_KEEPALIVE int orvensa_amp(void *u)
{
    return f(u).fala.ustawienia().amp;
}
// A double holds every count of ticks a page will ever reach exactly.
EMSCRIPTEN_KEEPALIVE double orvensa_takty(void *u)
{
    return static_cast<double>(f(u).fala.takty());
}
// The screen tables, for a page that draws the frame itself (the yardstick
// page of the benchmarks): records of five points of two 32-bit integers
// each, x then y, in strzalka layout (each punkt3 is three integers; z unused).
EMSCRIPTEN_KEEPALIVE const punkt3 *orvensa_ekran(void *u)
{
    return f(u).fala.scena().ekran[0].data();
}
EMSCRIPTEN_KEEPALIVE const punkt3 *orvensa_strzalki_ekr(void *u)
{
    return f(u).fala.scena().strzalki_ekr[0].data();
}

} // extern "C"
