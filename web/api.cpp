// The running wave for a web page: a small C API over the core, the raster
// and the GIF writer, called by the page's one binding module. A page makes
// one wave, hands it the inputs, the clock's ticks and the actions, and after
// each asks for the frame once: one call that returns what changed, in a
// record the binding reads straight from the module's memory.

#include "animacja.h"
#include "klatka.h"
#include "obraz.h"
#include "odtwarzanie.h"
#include "plotnopowiekszone.h"
#include "skroty.h"
#include "ustawienia.h"
#include "widok.h"
#include "zmiany.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace orvensa;

constexpr int liczbaAkcji = 6;

// What the page needs after an input or a tick, in 32-bit words, then the
// ticks as a double (which holds every count a page will ever reach exactly).
struct Stan
{
    std::int32_t zmianaX, zmianaY, zmianaSzerokosc, zmianaWysokosc;
    std::int32_t szerokosc, wysokosc;
    std::int32_t rgba;
    std::int32_t biegnie;
    std::int32_t interwal;
    std::int32_t tempo;
    std::int32_t dostepna[liczbaAkcji];
    std::int32_t wartosci[4];
    std::int32_t predkosc;
    std::int32_t pokazujeWartosci;
    double takty;
};
static_assert(offsetof(Stan, takty) == 22 * sizeof(std::int32_t), "the page reads it at word 22");

// A picture or a file handed to the page: its bytes and, for a picture, its size.
struct Bajty
{
    std::int32_t dane;
    std::int32_t dlugosc;
    std::int32_t szerokosc;
    std::int32_t wysokosc;
};

std::int32_t adres(const void *p)
{
    return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(p));
}

// The wave and the frame a page shows of it, drawn at its screen's scale.
class Strona
{
public:
    explicit Strona(double skala)
    {
        ustawSkale(skala);
        odtwarzanie.ustawTlumaczenie(przeklad());
    }

    Odtwarzanie odtwarzanie;
    std::string tekst;
    std::string wejscie;
    // The core's texts in the page's language, Polish to translation.
    std::map<std::string, std::string> przeklady;

    Tlumaczenie przeklad()
    {
        return [this](std::string_view tekst) {
            const auto p = przeklady.find(std::string(tekst));
            return p == przeklady.end() ? std::string(tekst) : p->second;
        };
    }

    void ustawSkale(double skala)
    {
        plotno_.emplace(szerokoscObrazu, wysokoscObrazu, skala);
        pokazana_ = PokazanaKlatka(PokazanaKlatka::Piksele::rgba);
        narysowana_ = 0;
    }

    // Draws the frame that is due, if one is, and says what changed.
    const Stan &klatka()
    {
        Prostokat zmiana;
        const Fala &fala = odtwarzanie.fala();
        if (odtwarzanie.klatki() != narysowana_ || !pokazana_.obraz()) {
            narysowana_ = odtwarzanie.klatki();
            rysujObrazek(odtwarzanie, *plotno_);
            zmiana = pokazana_.pokaz(plotno_->obraz(), plotno_->obszar());
        }
        const Obraz &obraz = *pokazana_.obraz();
        stan_.zmianaX = zmiana.x;
        stan_.zmianaY = zmiana.y;
        stan_.zmianaSzerokosc = zmiana.pusty() ? 0 : zmiana.szerokosc;
        stan_.zmianaWysokosc = zmiana.pusty() ? 0 : zmiana.wysokosc;
        stan_.szerokosc = obraz.szerokosc();
        stan_.wysokosc = obraz.wysokosc();
        stan_.rgba = adres(obraz.dane());
        stan_.biegnie = odtwarzanie.biegnie() ? 1 : 0;
        stan_.interwal = static_cast<std::int32_t>(odtwarzanie.interwal());
        stan_.tempo = static_cast<std::int32_t>(fala.tempo());
        for (int a = 0; a < liczbaAkcji; ++a) {
            stan_.dostepna[a] = odtwarzanie.dostepna(static_cast<Akcja>(a)) ? 1 : 0;
        }
        for (int u = 0; u < 4; ++u) {
            stan_.wartosci[u] = odtwarzanie.wartosc(static_cast<Ustawienie>(u));
        }
        stan_.predkosc = fala.predkosc() == ustawienia::Predkosc::stala ? 1 : 0;
        stan_.pokazujeWartosci = odtwarzanie.pokazujeWartosci() ? 1 : 0;
        stan_.takty = static_cast<double>(fala.takty());
        return stan_;
    }

    // The frame at a size offered for files, as RGBA bytes.
    const Bajty &obraz(int rozmiar)
    {
        PlotnoPowiekszone plotno(szerokoscObrazu, wysokoscObrazu, rozmiarZapisu(rozmiar));
        rysujObrazek(odtwarzanie, plotno);
        const Obraz &o = plotno.obraz();
        zapis_.resize(static_cast<std::size_t>(o.szerokosc() * o.wysokosc()));
        for (int y = 0; y < o.wysokosc(); ++y) {
            for (int x = 0; x < o.szerokosc(); ++x) {
                zapis_[static_cast<std::size_t>(y * o.szerokosc() + x)] = naRgba(o.piksel(x, y));
            }
        }
        bajty_ = {adres(zapis_.data()), static_cast<std::int32_t>(zapis_.size() * sizeof(Kolor)),
                  o.szerokosc(), o.wysokosc()};
        return bajty_;
    }

private:
    std::optional<PlotnoPowiekszone> plotno_;
    PokazanaKlatka pokazana_{PokazanaKlatka::Piksele::rgba};
    std::uint64_t narysowana_ = 0;
    Stan stan_{};
    std::vector<Kolor> zapis_;
    Bajty bajty_{};
};

Strona &s(void *uchwyt)
{
    return *static_cast<Strona *>(uchwyt);
}

// The period as a GIF, made a few frames at a time between the page's events.
class Gif
{
public:
    Gif(const Odtwarzanie &o, int rozmiar)
        : animacja_(o.fala(), rozmiarZapisu(rozmiar), o.pokazujeWartosci())
    {
    }

    int krokow() const { return animacja_.krokow(); }

    int krok(int ile)
    {
        for (int i = 0; i < ile && animacja_.krok(); ++i) {
        }
        return animacja_.zrobione();
    }

    const Bajty &wynik()
    {
        if (dane_.empty()) {
            dane_ = animacja_.wynik();
        }
        bajty_ = {adres(dane_.data()), static_cast<std::int32_t>(dane_.size()), 0, 0};
        return bajty_;
    }

private:
    AnimacjaGif animacja_;
    std::vector<std::uint8_t> dane_;
    Bajty bajty_{};
};

// The sliders in their order: rotation, projection, wavelength, amplitude.
const Zakres &zakres(int suwak)
{
    return opisyUstawien[static_cast<std::size_t>(suwak < 0 || suwak > 3 ? 0 : suwak)].zakres;
}

ustawienia::Tempo tempo(int numer)
{
    return numer == 1   ? ustawienia::Tempo::wolniej
           : numer == 2 ? ustawienia::Tempo::powoli
                        : ustawienia::Tempo::normalne;
}

} // namespace

extern "C" {

// A new wave at its defaults, running as the program starts, drawn at skala
// device pixels to a canvas pixel.
EMSCRIPTEN_KEEPALIVE void *orvensa_nowa(double skala)
{
    return std::make_unique<Strona>(skala).release();
}

EMSCRIPTEN_KEEPALIVE void orvensa_usun(void *u)
{
    std::unique_ptr<Strona>(static_cast<Strona *>(u)).reset();
}

// The same wave goes on, drawn at another scale; the next frame comes whole.
EMSCRIPTEN_KEEPALIVE void orvensa_skala(void *u, double skala)
{
    s(u).ustawSkale(skala);
}

// Start, Pause, Start/Pause, next and previous frame, from the start, in the
// core's order; the caption for the full-screen picture, empty for none.
EMSCRIPTEN_KEEPALIVE const char *orvensa_akcja(void *u, int akcja)
{
    if (akcja < 0 || akcja >= liczbaAkcji) {
        return "";
    }
    s(u).tekst = s(u).odtwarzanie.wykonaj(static_cast<Akcja>(akcja));
    return s(u).tekst.c_str();
}

// A slider moved; the caption names it with its value.
EMSCRIPTEN_KEEPALIVE const char *orvensa_ustaw(void *u, int ustawienie, int wartosc)
{
    const int i = ustawienie < 0 || ustawienie > 3 ? 0 : ustawienie;
    s(u).tekst = s(u).odtwarzanie.ustaw(static_cast<Ustawienie>(i), wartosc);
    return s(u).tekst.c_str();
}

// 0 normal, 1 half as fast, 2 a quarter: the clock's period changes, the ticks don't.
EMSCRIPTEN_KEEPALIVE const char *orvensa_tempo(void *u, int numer)
{
    s(u).tekst = s(u).odtwarzanie.ustawTempo(tempo(numer));
    return s(u).tekst.c_str();
}

// One tick of the page's clock, and the frame it brings: one call a tick.
EMSCRIPTEN_KEEPALIVE const Stan *orvensa_takt(void *u)
{
    s(u).odtwarzanie.takt();
    return &s(u).klatka();
}

// 0 a fixed period, 1 a constant speed; the caption names the mode.
EMSCRIPTEN_KEEPALIVE const char *orvensa_predkosc(void *u, int stala)
{
    s(u).tekst = s(u).odtwarzanie.ustawPredkosc(stala != 0 ? ustawienia::Predkosc::stala
                                                           : ustawienia::Predkosc::stalyOkres);
    return s(u).tekst.c_str();
}

EMSCRIPTEN_KEEPALIVE const char *orvensa_wartosci(void *u, int pokaz)
{
    s(u).tekst = s(u).odtwarzanie.pokazWartosci(pokaz != 0);
    return s(u).tekst.c_str();
}

// The view as its text, for the page's address.
EMSCRIPTEN_KEEPALIVE const char *orvensa_widok(void *u)
{
    s(u).tekst = zapiszWidok(s(u).odtwarzanie.widok());
    return s(u).tekst.c_str();
}

// Room for a view's text of that many bytes, written by the page, read by
// the next call; longer ones are cut, which the view's own limit refuses.
EMSCRIPTEN_KEEPALIVE char *orvensa_miejsce_widoku(void *u, int dlugosc)
{
    constexpr int najwiecej = 65536;
    s(u).wejscie.assign(static_cast<std::size_t>(std::clamp(dlugosc, 0, najwiecej)), '\0');
    return s(u).wejscie.data();
}

// The page's catalogue for the core's texts, in the room above: Polish and
// translation after each other, each ended by a NUL; empty for Polish.
EMSCRIPTEN_KEEPALIVE void orvensa_tlumaczenia(void *u)
{
    Strona &strona = s(u);
    strona.przeklady.clear();
    const std::string &w = strona.wejscie;
    for (std::size_t i = 0; i < w.size();) {
        const std::size_t k1 = w.find('\0', i);
        if (k1 == std::string::npos) {
            break;
        }
        const std::size_t k2 = w.find('\0', k1 + 1);
        if (k2 == std::string::npos) {
            break;
        }
        strona.przeklady[w.substr(i, k1 - i)] = w.substr(k1 + 1, k2 - k1 - 1);
        i = k2 + 1;
    }
}

// A view's text applied whole, or not at all: why not, or, when it was, a
// mark (\x01), then 1 if the view asks for the embedded page and 0 if not,
// then the language it names (empty for none): what only the page acts on.
EMSCRIPTEN_KEEPALIVE const char *orvensa_ustaw_widok(void *u)
{
    const auto wynik = czytajWidok(s(u).wejscie);
    if (const auto *b = std::get_if<BladWidoku>(&wynik)) {
        s(u).tekst = b->powod(s(u).przeklad());
        return s(u).tekst.c_str();
    }
    const Widok &w = std::get<Widok>(wynik);
    s(u).odtwarzanie.ustawWidok(w);
    s(u).tekst = std::string("\x01") + (w.osadz ? "1" : "0") + w.jezyk;
    return s(u).tekst.c_str();
}

EMSCRIPTEN_KEEPALIVE void orvensa_odnowa(void *u)
{
    s(u).odtwarzanie.odNowa();
}

// The one call after an input or a tick: the frame drawn if one is due, and
// the record of what the page shows (see Stan).
EMSCRIPTEN_KEEPALIVE const Stan *orvensa_klatka(void *u)
{
    return &s(u).klatka();
}

EMSCRIPTEN_KEEPALIVE const char *orvensa_opis(void *u)
{
    s(u).tekst = s(u).odtwarzanie.opis();
    return s(u).tekst.c_str();
}

// The frame at a size offered for files, 1 to 3, as RGBA bytes and its size.
EMSCRIPTEN_KEEPALIVE const Bajty *orvensa_obraz(void *u, int rozmiar)
{
    return &s(u).obraz(rozmiar);
}

// One period from the frame shown, at a size offered for files, on a copy of
// the wave: steps taken a few at a time, then the file's bytes.
EMSCRIPTEN_KEEPALIVE void *orvensa_gif(void *u, int rozmiar)
{
    return std::make_unique<Gif>(s(u).odtwarzanie, rozmiar).release();
}
EMSCRIPTEN_KEEPALIVE int orvensa_gif_krok(void *g, int ile)
{
    return static_cast<Gif *>(g)->krok(ile);
}
EMSCRIPTEN_KEEPALIVE int orvensa_gif_krokow(void *g)
{
    return static_cast<Gif *>(g)->krokow();
}
EMSCRIPTEN_KEEPALIVE const Bajty *orvensa_gif_wynik(void *g)
{
    return &static_cast<Gif *>(g)->wynik();
}
EMSCRIPTEN_KEEPALIVE void orvensa_gif_usun(void *g)
{
    std::unique_ptr<Gif>(static_cast<Gif *>(g)).reset();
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
// The sizes offered for files, and how a menu names each.
EMSCRIPTEN_KEEPALIVE int orvensa_rozmiarow()
{
    return static_cast<int>(rozmiaryZapisu.size());
}
EMSCRIPTEN_KEEPALIVE int orvensa_rozmiar(int i)
{
    return rozmiaryZapisu[static_cast<std::size_t>(i < 0 || i >= orvensa_rozmiarow() ? 0 : i)];
}
EMSCRIPTEN_KEEPALIVE const char *orvensa_nazwa_rozmiaru(int rozmiar)
{
    // Made once; the page reads them, nothing changes them.
    static const std::array<std::string, rozmiaryZapisu.size()> nazwy = [] {
        std::array<std::string, rozmiaryZapisu.size()> n;
        for (std::size_t i = 0; i < n.size(); ++i) {
            n[i] = nazwaRozmiaru(rozmiaryZapisu[i]);
        }
        return n;
    }();
    const int r = rozmiarZapisu(rozmiar);
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
        if (rozmiaryZapisu[i] == r) {
            return nazwy[i].c_str();
        }
    }
    return nazwy[0].c_str();
}
// The keys and gestures of "Skróty klawiszowe", in the core's order; where is
// 0 for both faces, 1 the desktop only, 2 the page only, 3 touch screens.
EMSCRIPTEN_KEEPALIVE int orvensa_skrotow()
{
    return static_cast<int>(skroty.size());
}
EMSCRIPTEN_KEEPALIVE const char *orvensa_skrot_klawisze(int i)
{
    return i < 0 || i >= orvensa_skrotow() ? ""
                                           : skroty[static_cast<std::size_t>(i)].klawisze.data();
}
EMSCRIPTEN_KEEPALIVE const char *orvensa_skrot_dzialanie(int i)
{
    return i < 0 || i >= orvensa_skrotow() ? ""
                                           : skroty[static_cast<std::size_t>(i)].dzialanie.data();
}
EMSCRIPTEN_KEEPALIVE int orvensa_skrot_gdzie(int i)
{
    return i < 0 || i >= orvensa_skrotow()
               ? 0
               : static_cast<int>(skroty[static_cast<std::size_t>(i)].gdzie);
}

// The least and greatest scale a screen is drawn at.
EMSCRIPTEN_KEEPALIVE double orvensa_najmniejsza_skala()
{
    return najmniejszaSkala;
}
EMSCRIPTEN_KEEPALIVE double orvensa_najwieksza_skala()
{
    return najwiekszaSkala;
}
// How many times the canvas fits an area whole: the full-screen picture's scale.
EMSCRIPTEN_KEEPALIVE double orvensa_skala_wypelnienia(double szerokosc, double wysokosc)
{
    return skalaWypelnienia(szerokosc, wysokosc);
}
// The clock's period in milliseconds, and the canvas's size.
EMSCRIPTEN_KEEPALIVE int orvensa_interwal()
{
    return static_cast<int>(ustawienia::interwalMs);
}
EMSCRIPTEN_KEEPALIVE int orvensa_szerokosc()
{
    return szerokoscObrazu;
}
EMSCRIPTEN_KEEPALIVE int orvensa_wysokosc()
{
    return wysokoscObrazu;
}

// The screen tables, for a page that draws the frame itself (the yardstick
// page of the benchmarks): records of five points of two 32-bit integers
// each, x then y, in strzalka layout (each punkt3 is three integers; z unused).
EMSCRIPTEN_KEEPALIVE const punkt3 *orvensa_ekran(void *u)
{
    return s(u).odtwarzanie.fala().scena().ekran[0].data();
}
EMSCRIPTEN_KEEPALIVE const punkt3 *orvensa_strzalki_ekr(void *u)
{
    return s(u).odtwarzanie.fala().scena().strzalki_ekr[0].data();
}

} // extern "C"
