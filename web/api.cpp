// The running wave for a web page: a narrow C API over the core, the raster
// and the GIF writer, called by the page's one binding module. A page makes
// one wave, hands it commands by the table's ids, and after each takes the
// snapshot; after a command or a tick it asks for the frame once. What rarely
// changes (the table, the snapshot, a view's answer) crosses as JSON; the
// frame's and a file's records are plain structs whose layout the module
// hands over by name, so the page writes no offset of its own.

#include "api.h"
#include "animacja.h"
#include "czesciami.h"
#include "etykiety.h"
#include "json.h"
#include "klatka.h"
#include "klatkifilmu.h"
#include "obraz.h"
#include "obrazek.h"
#include "odtwarzanie.h"
#include "plotnopowiekszone.h"
#include "polecenia.h"
#include "svg.h"
#include "teksty.h"
#include "ustawienia.h"
#include "widok.h"
#include "yuv.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using namespace orvensa;

// A part of the frame shown that changed: its rectangle in an image's own
// pixels, where the image's RGBA bytes are, its size, and the canvas row its
// top goes to.
struct Zmiana
{
    std::int32_t x, y, szerokosc, wysokosc;
    std::int32_t szerokoscObrazu, wysokoscObrazu;
    std::int32_t rgba;
    std::int32_t wiersz;
};

// What changed in the frame shown: so many parts, one after another from zmiany.
struct Klatka
{
    std::int32_t zmian;
    std::int32_t zmiany;
};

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

    // cssNaPiksel, where the picture is shown small (or embedded), is how
    // wide a canvas pixel is shown: the values' characters grow to stay
    // readable there. 0 for the frame as every face draws it.
    void ustawSkale(double skala, double cssNaPiksel = 0)
    {
        const double wSkali = PlotnoPowiekszone::skalaWZakresie(skala);
        double skalaZnakow = cssNaPiksel > 0 ? skalaZnakowPanelu(wSkali, cssNaPiksel) : 0;
        // Drawn coarser than the smallest baked characters, the values' ones
        // stay that size: their panel and lines are laid out round them.
        if (skalaZnakow == 0 && wSkali < skaleEtykiet.front()) {
            skalaZnakow = skaleEtykiet.front();
        }
        obraz_.emplace(wSkali, skalaZnakow, UkladPikseli::rgba8);
        narysowana_.reset();
    }

    // Draws the frame that is due, if one is, and says what changed.
    const Klatka &klatka()
    {
        zmiany_.clear();
        // A probe's graph makes the frame higher, or lower again: the picture
        // sees it and comes whole.
        if (odtwarzanie.klatki() != narysowana_ ||
            odtwarzanie.wysokoscKlatki() != narysowanaWysokosc_) {
            narysowana_ = odtwarzanie.klatki();
            narysowanaWysokosc_ = odtwarzanie.wysokoscKlatki();
            for (const ObrazCzesciami::Zmiana &z : obraz_->rysuj(odtwarzanie)) {
                const Prostokat &r = z.prostokat;
                zmiany_.push_back({r.x, r.y, r.szerokosc, r.wysokosc, z.obraz->szerokosc(),
                                   z.obraz->wysokosc(), adres(z.obraz->dane()), z.wiersz});
            }
        }
        klatka_ = {static_cast<std::int32_t>(zmiany_.size()), adres(zmiany_.data())};
        return klatka_;
    }

    // The frame at the size chosen for files, as RGBA bytes.
    const Bajty &obraz()
    {
        PlotnoPowiekszone plotno(szerokoscObrazu, odtwarzanie.wysokoscKlatki(),
                                 odtwarzanie.rozmiarZapisu());
        rysujObrazek(odtwarzanie, plotno);
        const Obraz &o = plotno.obraz();
        const auto szerokosc = static_cast<std::size_t>(o.szerokosc());
        zapis_.resize(szerokosc * static_cast<std::size_t>(o.wysokosc()));
        for (int y = 0; y < o.wysokosc(); ++y) {
            for (int x = 0; x < o.szerokosc(); ++x) {
                zapis_[static_cast<std::size_t>(y) * szerokosc + static_cast<std::size_t>(x)] =
                    naRgba(o.piksel(x, y));
            }
        }
        bajty_ = {adres(zapis_.data()), static_cast<std::int32_t>(zapis_.size() * sizeof(Kolor)),
                  o.szerokosc(), o.wysokosc()};
        return bajty_;
    }

private:
    std::optional<ObrazCzesciami> obraz_;
    // The frame last drawn, none since a new scale.
    std::optional<std::uint64_t> narysowana_;
    int narysowanaWysokosc_ = 0;
    std::vector<Zmiana> zmiany_;
    Klatka klatka_{};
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
    explicit Gif(const Odtwarzanie &o)
        : animacja_(o.fala(), o.rozmiarZapisu(), o.nakladki(), o.coIleTaktowKlatka()),
          opis_(o.opisAnimacji(szacowanyRozmiarGif(o.fala(), o.rozmiarZapisu(), o.nakladki(),
                                                   o.coIleTaktowKlatka())))
    {
    }

    int krokow() const { return animacja_.krokow(); }
    // What it holds, said before it is made.
    const std::string &opis() const { return opis_; }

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
    std::string opis_;
    std::vector<std::uint8_t> dane_;
    Bajty bajty_{};
};

// The video's frames for the browser's encoder, one at a time as I420, on a
// copy of the wave; what it holds said once its size is estimated.
class Film
{
public:
    Film(const Odtwarzanie &o, std::optional<int> klatek)
        : odtwarzanie_(o),
          klatki_(o.fala(), o.rozmiarZapisu(), o.nakladki(), o.coIleTaktowKlatka(), klatek)
    {
    }

    int krokow() const { return klatki_.krokow(); }
    std::string opis(std::uint64_t bajtow) const { return odtwarzanie_.opisAnimacji(bajtow); }

    // The next frame's planes; none once all are given.
    const Bajty &nastepna()
    {
        const KlatkiFilmu::Klatka k = klatki_.nastepna();
        poczatekPetli_ = k.poczatekPetli;
        if (k.obraz == nullptr) {
            bajty_ = {};
            return bajty_;
        }
        yuv::i420(*k.obraz, plaszczyzny_);
        bajty_ = {adres(plaszczyzny_.data()), static_cast<std::int32_t>(plaszczyzny_.size()),
                  k.obraz->szerokosc(), k.obraz->wysokosc()};
        return bajty_;
    }
    bool poczatekPetli() const { return poczatekPetli_; }

private:
    Odtwarzanie odtwarzanie_;
    KlatkiFilmu klatki_;
    std::vector<std::uint8_t> plaszczyzny_;
    Bajty bajty_{};
    bool poczatekPetli_ = false;
};

std::string_view nazwaTwarzy(Twarz t)
{
    return t == Twarz::pulpit ? "pulpit" : t == Twarz::strona ? "strona" : "obie";
}

std::string_view nazwaRodzaju(Rodzaj r)
{
    switch (r) {
    case Rodzaj::przelacznik:
        return "przelacznik";
    case Rodzaj::wybor:
        return "wybor";
    case Rodzaj::liczba:
        return "liczba";
    case Rodzaj::czynnosc:
        break;
    }
    return "czynnosc";
}

std::string_view nazwaGdzie(Gdzie g)
{
    switch (g) {
    case Gdzie::pulpit:
        return "pulpit";
    case Gdzie::strona:
        return "strona";
    case Gdzie::dotyk:
        return "dotyk";
    case Gdzie::wszedzie:
        break;
    }
    return "wszedzie";
}

void miejsca(Json &j, unsigned gdzie)
{
    j.klucz("gdzie").otworz('[');
    constexpr std::pair<Miejsce, std::string_view> nazwy[] = {
        {pasekMenu, "pasekMenu"},   {menuPomocy, "menuPomocy"}, {menuObrazu, "menuObrazu"},
        {rzadDotyku, "rzadDotyku"}, {suwaki, "suwaki"},         {menuToru, "menuToru"}};
    for (const auto &[m, n] : nazwy) {
        if (gdzie & m) {
            j.tekst(n);
        }
    }
    j.zamknij(']');
}

// A description's fragments, as the page sets them.
void fragmentyJson(Json &j, std::span<const teksty::Fragment> fragmenty)
{
    constexpr std::string_view kolory[] = {"czarny", "czerwony", "niebieski"};
    constexpr std::string_view style[] = {"zwykly", "pochylony", "podkreslony"};
    for (const teksty::Fragment &f : fragmenty) {
        j.otworz('{')
            .pole("tekst", f.tekst)
            .pole("kolor", kolory[static_cast<int>(f.kolor)])
            .pole("styl", style[static_cast<int>(f.styl)])
            .flaga("akapit", f.akapit)
            .flaga("adres", f.adres)
            .zamknij('}');
    }
}

void polecenieJson(Json &j, const OpisPolecenia &p)
{
    j.otworz('{')
        .pole("id", static_cast<double>(p.id))
        .pole("nazwa", p.nazwa)
        .pole("podpis", p.podpis)
        .pole("klawisze", p.klawisze)
        .pole("twarz", nazwaTwarzy(p.twarz))
        .pole("rodzaj", nazwaRodzaju(p.rodzaj))
        .flaga("wRdzeniu", p.wykonawca == Wykonawca::rdzen)
        .flaga("oddzielPrzed", p.oddzielPrzed);
    miejsca(j, p.gdzie);
    j.klucz("wybory").otworz('[');
    for (const Wybor &w : p.wybory) {
        j.otworz('{')
            .pole("nazwa", w.nazwa)
            .pole("podpis", podpisWyboru(p.id, w))
            .pole("wartosc", w.wartosc)
            .pole("token", w.token)
            .zamknij('}');
    }
    j.zamknij(']');
    if (const auto u = ustawienieDla(p.id)) {
        const Zakres &z = opis(*u).zakres;
        j.klucz("zakres")
            .otworz('{')
            .pole("najmniej", z.najmniej)
            .pole("najwiecej", z.najwiecej)
            .pole("domyslnie", z.domyslnie)
            .zamknij('}');
    }
    j.zamknij('}');
}

std::string tabela()
{
    Json j;
    j.otworz('{').klucz("polecenia").otworz('[');
    for (const OpisPolecenia &p : tabelaPolecen) {
        polecenieJson(j, p);
    }
    j.zamknij(']').klucz("skroty").otworz('[');
    for (const LiniaSkrotu &s : skroty()) {
        j.otworz('{')
            .pole("klawisze", s.klawisze)
            .pole("dzialanie", s.dzialanie)
            .pole("gdzie", nazwaGdzie(s.gdzie))
            .zamknij('}');
    }
    j.zamknij(']').klucz("opisProgramu").otworz('[');
    fragmentyJson(j, teksty::opisProgramu);
    j.zamknij(']').klucz("opisRodzajowFal").otworz('[');
    fragmentyJson(j, teksty::opisRodzajowFal);
    j.zamknij(']').klucz("uwagaFreeware").otworz('[');
    for (const std::string_view linia : teksty::uwagaFreeware) {
        j.tekst(linia);
    }
    j.zamknij(']').klucz("menuToru").otworz('{');
    j.pole("podpis", podpisMenuToru).pole("nazwa", nazwaMenuToru).zamknij('}');
    j.pole("szerokosc", szerokoscObrazu)
        .pole("wysokosc", wysokoscObrazu)
        .pole("interwal", ustawienia::interwalMs)
        .pole("klatekFilmuNaSekunde", klatekFilmuNaSekunde)
        .pole("najmniejszaSkala", najmniejszaSkala)
        .pole("najwiekszaSkala", najwiekszaSkala);
    // Each record's fields by name, at their offsets.
    j.klucz("klatka").otworz('{');
    j.pole("zmian", offsetof(Klatka, zmian));
    j.pole("zmiany", offsetof(Klatka, zmiany));
    j.zamknij('}').klucz("zmiana").otworz('{');
    j.pole("x", offsetof(Zmiana, x));
    j.pole("y", offsetof(Zmiana, y));
    j.pole("szerokosc", offsetof(Zmiana, szerokosc));
    j.pole("wysokosc", offsetof(Zmiana, wysokosc));
    j.pole("szerokoscObrazu", offsetof(Zmiana, szerokoscObrazu));
    j.pole("wysokoscObrazu", offsetof(Zmiana, wysokoscObrazu));
    j.pole("rgba", offsetof(Zmiana, rgba));
    j.pole("wiersz", offsetof(Zmiana, wiersz));
    j.pole("rozmiar", sizeof(Zmiana));
    j.zamknij('}').klucz("bajty").otworz('{');
    j.pole("dane", offsetof(Bajty, dane));
    j.pole("dlugosc", offsetof(Bajty, dlugosc));
    j.pole("szerokosc", offsetof(Bajty, szerokosc));
    j.pole("wysokosc", offsetof(Bajty, wysokosc));
    j.zamknij('}').zamknij('}');
    return j.wynik();
}

std::string stanJson(const Odtwarzanie &o)
{
    const Stan s = o.stan();
    Json j;
    j.otworz('{').klucz("wartosci").otworz('[');
    for (const std::int32_t v : s.wartosci) {
        j.liczba(v);
    }
    j.zamknij(']').klucz("dostepne").otworz('[');
    for (const bool d : s.dostepne) {
        j.prawda(d);
    }
    j.zamknij(']')
        .flaga("biegnie", s.biegnie)
        .pole("interwal", s.interwal)
        .pole("takty", static_cast<double>(s.takty))
        .pole("opis", s.opis)
        .pole("widok", zapiszWidok(o.widok()))
        .pole("nazwaPliku", nazwaPliku(o.widok(), o.nakladki().tlumaczenie))
        .pole("wysokoscKlatki", o.wysokoscKlatki())
        .flaga("opisRodzajow", o.opisujeRodzajeFal());
    j.klucz("wiersze").otworz('[');
    for (const std::string &w : s.wiersze) {
        j.tekst(w);
    }
    j.zamknij(']').zamknij('}');
    return j.wynik();
}

} // namespace

const Odtwarzanie &orvensa::odtwarzanieStrony(void *uchwyt)
{
    return s(uchwyt).odtwarzanie;
}

const char *orvensa::oddajTekst(void *uchwyt, std::string tekst)
{
    s(uchwyt).tekst = std::move(tekst);
    return s(uchwyt).tekst.c_str();
}

extern "C" {

// The table of commands, the shortcuts, the canvas's size, the clock's period,
// the scales, and the layout of the records below: the same for every wave.
EMSCRIPTEN_KEEPALIVE const char *orvensa_tabela()
{
    static const std::string t = tabela();
    return t.c_str();
}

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
EMSCRIPTEN_KEEPALIVE void orvensa_skala(void *u, double skala, double cssNaPiksel)
{
    s(u).ustawSkale(skala, cssNaPiksel);
}

// A command by its id in the table, with its value; the caption for the
// full-screen picture, empty for none.
EMSCRIPTEN_KEEPALIVE const char *orvensa_wykonaj(void *u, int id, int wartosc)
{
    if (id < 0 || id >= static_cast<int>(liczbaPolecen)) {
        return "";
    }
    s(u).tekst = s(u).odtwarzanie.wykonaj(static_cast<Polecenie>(id), wartosc);
    return s(u).tekst.c_str();
}

// Start-up, as the program starts: the defaults, the clock running.
EMSCRIPTEN_KEEPALIVE void orvensa_odnowa(void *u)
{
    s(u).odtwarzanie.odNowa();
}

// Everything the page shows of the wave, as JSON (see stanJson).
EMSCRIPTEN_KEEPALIVE const char *orvensa_stan(void *u)
{
    s(u).tekst = stanJson(s(u).odtwarzanie);
    return s(u).tekst.c_str();
}

// The frame that is due, drawn if one is, and what changed (see Klatka);
// with takt set, one tick of the page's clock first: one call a tick.
EMSCRIPTEN_KEEPALIVE const Klatka *orvensa_klatka(void *u, int takt)
{
    if (takt != 0) {
        s(u).odtwarzanie.takt();
    }
    return &s(u).klatka();
}

// Room for a text of that many bytes, written by the page, read by the next
// call; longer ones are cut, which a view's own limit refuses.
EMSCRIPTEN_KEEPALIVE char *orvensa_miejsce(void *u, int dlugosc)
{
    constexpr int najwiecej = 65536;
    s(u).wejscie.assign(static_cast<std::size_t>(std::clamp(dlugosc, 0, najwiecej)), '\0');
    return s(u).wejscie.data();
}

// The page's catalogue for the core's texts, in the room above: Polish and
// translation after each other, each ended by a NUL; empty for Polish.
EMSCRIPTEN_KEEPALIVE void orvensa_katalog(void *u)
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

// A view's text in the room above, applied whole or not at all, as JSON:
// {"blad": why not} or {"osadz": …, "jezyk": …}, what only the page acts on.
EMSCRIPTEN_KEEPALIVE const char *orvensa_ustaw_widok(void *u)
{
    const auto wynik = czytajWidok(s(u).wejscie);
    Json j;
    j.otworz('{');
    if (const auto *b = std::get_if<BladWidoku>(&wynik)) {
        // Refused whole for the wave, yet the frame and the language stand.
        const OprawaWidoku o = oprawaWidoku(s(u).wejscie);
        j.pole("blad", b->powod(s(u).przeklad())).flaga("osadz", o.osadz).pole("jezyk", o.jezyk);
    } else {
        const Widok &w = std::get<Widok>(wynik);
        s(u).odtwarzanie.ustawWidok(w);
        j.flaga("osadz", w.osadz).pole("jezyk", w.jezyk);
    }
    s(u).tekst = j.zamknij('}').wynik();
    return s(u).tekst.c_str();
}

// The frame at the size chosen for files, as RGBA bytes and its size.
EMSCRIPTEN_KEEPALIVE const Bajty *orvensa_obraz(void *u)
{
    return &s(u).obraz();
}

// The command a drag that starts at this canvas point carries out, by its
// id: the place of the probe whose marker it takes; -1 where it takes none.
EMSCRIPTEN_KEEPALIVE int orvensa_chwyt_sondy(void *u, double x, double y)
{
    const std::optional<Polecenie> p = s(u).odtwarzanie.chwytSondy(x, y);
    return p ? static_cast<int>(*p) : -1;
}

// The element of the bench under a point of the canvas, -1 for none, and the
// y of the axis a drag of it passing the point goes to.
EMSCRIPTEN_KEEPALIVE int orvensa_element_pod(void *u, double x, double y)
{
    return s(u).odtwarzanie.elementPod(x, y).value_or(-1);
}

EMSCRIPTEN_KEEPALIVE int orvensa_tor_pod(void *u, double x, double y)
{
    return s(u).odtwarzanie.torPod(x, y);
}

// Where a probe goes as its drag passes this canvas point.
EMSCRIPTEN_KEEPALIVE int orvensa_sonda_pod(void *u, double x, double y)
{
    return s(u).odtwarzanie.sondaPod(x, y);
}

// The numbers behind the picture as CSV, in the page's language and units.
EMSCRIPTEN_KEEPALIVE const char *orvensa_dane(void *u)
{
    s(u).tekst = s(u).odtwarzanie.dane();
    return s(u).tekst.c_str();
}

// The picture as an SVG drawing at the size chosen for files.
EMSCRIPTEN_KEEPALIVE const char *orvensa_svg(void *u)
{
    s(u).tekst = obrazekSvg(s(u).odtwarzanie, s(u).odtwarzanie.rozmiarZapisu());
    return s(u).tekst.c_str();
}

// One period from the frame shown, at the size chosen for files, on a copy of
// the wave: steps taken a few at a time, then the file's bytes.
EMSCRIPTEN_KEEPALIVE void *orvensa_gif(void *u)
{
    return std::make_unique<Gif>(s(u).odtwarzanie).release();
}
EMSCRIPTEN_KEEPALIVE int orvensa_gif_krok(void *g, int ile)
{
    return static_cast<Gif *>(g)->krok(ile);
}
EMSCRIPTEN_KEEPALIVE const char *orvensa_gif_opis(void *g)
{
    return static_cast<Gif *>(g)->opis().c_str();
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

// The video's frames from the frame shown, at the size chosen for files:
// klatek > 0 only the first that many, for an estimate of its size.
EMSCRIPTEN_KEEPALIVE void *orvensa_film(void *u, int klatek)
{
    return std::make_unique<Film>(s(u).odtwarzanie,
                                  klatek > 0 ? std::optional<int>(klatek) : std::nullopt)
        .release();
}
EMSCRIPTEN_KEEPALIVE int orvensa_film_krokow(void *f)
{
    return static_cast<Film *>(f)->krokow();
}
EMSCRIPTEN_KEEPALIVE const char *orvensa_film_opis(void *u, void *f, double bajtow)
{
    s(u).tekst = static_cast<Film *>(f)->opis(static_cast<std::uint64_t>(bajtow));
    return s(u).tekst.c_str();
}
// The next frame's I420 planes, and whether it starts a loop.
EMSCRIPTEN_KEEPALIVE const Bajty *orvensa_film_klatka(void *f)
{
    return &static_cast<Film *>(f)->nastepna();
}
EMSCRIPTEN_KEEPALIVE int orvensa_film_poczatek_petli(void *f)
{
    return static_cast<Film *>(f)->poczatekPetli() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void orvensa_film_usun(void *f)
{
    std::unique_ptr<Film>(static_cast<Film *>(f)).reset();
}

// How many times a frame that high fits an area whole: the full-screen picture's scale.
EMSCRIPTEN_KEEPALIVE double orvensa_skala_wypelnienia(double szerokosc, double wysokosc,
                                                      int wysokoscKlatki)
{
    return skalaWypelnienia(szerokosc, wysokosc, wysokoscKlatki);
}

} // extern "C"
