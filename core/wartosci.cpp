#include "wartosci.h"

#include "grzbiet.h"
#include "lawa.h"
#include "polaryzacja.h"
#include "przyblizenie.h"
#include "rysunek.h"
#include "scena.h"
#include "tor.h"
#include "ustawienia.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvensa {

Wartosci wartosci(const Fala &fala)
{
    // A tick adds twice its own seconds to the scene's time: 0.08 every 40 ms.
    constexpr double jednostekNaSekunde = 2.0;
    constexpr double sekundOkresu = ustawienia::taktowOkresu * ustawienia::interwalMs / 1000.0;
    const Ustawienia u = fala.ustawienia();
    const double lambda = u.lambda;
    const double okres = fala.predkosc() == ustawienia::Predkosc::stala
                             ? sekundOkresu * lambda / ustawienia::lambda.domyslnie
                             : sekundOkresu;
    const double tempo =
        static_cast<double>(ustawienia::interwalZegara(fala.tempo())) / ustawienia::interwalMs;
    return {
        lambda,        okres, 1.0 / okres, lambda / okres, fala.scena().czas / jednostekNaSekunde,
        double(u.amp), tempo};
}

namespace {

// A unit with its prefix, marked for translation, and the power of ten the
// prefix stands for.
struct Przedrostek
{
    int wykladnik;
    std::string_view jednostka;
};

constexpr auto hercow = std::to_array<Przedrostek>({
    {0, doTlumaczenia("orvensa", " Hz")},
    {3, doTlumaczenia("orvensa", " kHz")},
    {6, doTlumaczenia("orvensa", " MHz")},
    {9, doTlumaczenia("orvensa", " GHz")},
    {12, doTlumaczenia("orvensa", " THz")},
    {15, doTlumaczenia("orvensa", " PHz")},
    {18, doTlumaczenia("orvensa", " EHz")},
});

constexpr auto sekund = std::to_array<Przedrostek>({
    {-18, doTlumaczenia("orvensa", " as")},
    {-15, doTlumaczenia("orvensa", " fs")},
    {-12, doTlumaczenia("orvensa", " ps")},
    {-9, doTlumaczenia("orvensa", " ns")},
    {-6, doTlumaczenia("orvensa", " µs")},
    {-3, doTlumaczenia("orvensa", " ms")},
    {0, doTlumaczenia("orvensa", " s")},
});

constexpr auto dlugosci = std::to_array<Przedrostek>({
    {-9, doTlumaczenia("orvensa", " nm")},
    {-6, doTlumaczenia("orvensa", " µm")},
    {-2, doTlumaczenia("orvensa", " cm")},
    {0, doTlumaczenia("orvensa", " m")},
});

constexpr auto woltowNaMetr = std::to_array<Przedrostek>({
    {-6, doTlumaczenia("orvensa", " µV/m")},
    {-3, doTlumaczenia("orvensa", " mV/m")},
    {0, doTlumaczenia("orvensa", " V/m")},
    {3, doTlumaczenia("orvensa", " kV/m")},
    {6, doTlumaczenia("orvensa", " MV/m")},
});

constexpr auto tesli = std::to_array<Przedrostek>({
    {-15, doTlumaczenia("orvensa", " fT")},
    {-12, doTlumaczenia("orvensa", " pT")},
    {-9, doTlumaczenia("orvensa", " nT")},
    {-6, doTlumaczenia("orvensa", " µT")},
    {-3, doTlumaczenia("orvensa", " mT")},
    {0, doTlumaczenia("orvensa", " T")},
});

constexpr auto watowNaMetr2 = std::to_array<Przedrostek>({
    {-15, doTlumaczenia("orvensa", " fW/m²")},
    {-12, doTlumaczenia("orvensa", " pW/m²")},
    {-9, doTlumaczenia("orvensa", " nW/m²")},
    {-6, doTlumaczenia("orvensa", " µW/m²")},
    {-3, doTlumaczenia("orvensa", " mW/m²")},
    {0, doTlumaczenia("orvensa", " W/m²")},
    {3, doTlumaczenia("orvensa", " kW/m²")},
    {6, doTlumaczenia("orvensa", " MW/m²")},
    {9, doTlumaczenia("orvensa", " GW/m²")},
});

// The largest prefix the value's first digit reaches, else the smallest.
template <std::size_t N>
const Przedrostek &przedrostek(const std::array<Przedrostek, N> &p, int rzad)
{
    const Przedrostek *wybrany = &p.front();
    for (const Przedrostek &k : p) {
        if (k.wykladnik <= rzad) {
            wybrany = &k;
        }
    }
    return *wybrany;
}

const Przedrostek &jednostkaDlugosci(int wykladnik)
{
    for (const Przedrostek &k : dlugosci) {
        if (k.wykladnik == wykladnik) {
            return k;
        }
    }
    return dlugosci.back();
}

// Half a unit of the value's last digit shown.
double polowaOstatniej(const Cyfry &c)
{
    return 0.5 * Cyfry{1, c.wykladnik}.wartosc();
}

// The fewest digits, from three, with which the product of the shown value
// and `przez` comes within `tolerancja` of `cel`: what a pupil multiplying
// the numbers on the panel gets.
Cyfry cyfryZgodne(double v, double przez, double cel, double tolerancja)
{
    constexpr int najwiecejCyfr = 6;
    Cyfry c;
    for (int cyfr = 3; cyfr <= najwiecejCyfr; ++cyfr) {
        c = cyfryZnaczace(v, cyfr);
        if (std::fabs(c.wartosc() * przez - cel) <= tolerancja) {
            break;
        }
    }
    return c;
}

} // namespace

PolePokazane polePokazane(double e0)
{
    PolePokazane p;
    p.e = cyfryZnaczace(e0, 3);
    const double e = p.e.wartosc();
    p.b = cyfryZgodne(indukcjaZNatezenia(e), predkoscSwiatla, e, polowaOstatniej(p.e));
    p.natezenie = cyfryZnaczace(natezenieFali(e), 3);
    return p;
}

double e0WAmplitudzie(std::int32_t e0, double amplituda)
{
    return static_cast<double>(e0) / milliwoltowNaWolt * amplituda / ustawienia::amp.domyslnie;
}

namespace {

// λ, v, f and T as shown: λ and v exact, f to agree with them, T with f.
struct Pokazane
{
    Cyfry lambda;
    Cyfry predkosc;
    Cyfry czestotliwosc;
    Cyfry okres;
};

Pokazane pokazane(double lambda, Cyfry predkosc, double okres)
{
    Pokazane p;
    p.lambda = cyfryZnaczace(lambda, 6);
    p.predkosc = predkosc;
    p.czestotliwosc = cyfryZgodne(1.0 / okres, p.lambda.wartosc(), p.predkosc.wartosc(),
                                  polowaOstatniej(p.predkosc));
    p.okres = cyfryZgodne(okres, p.czestotliwosc.wartosc(), 1.0, 0.005);
    return p;
}

class Pisarz
{
public:
    Pisarz(const Wartosci &w, Jednostki jednostki, const Tlumaczenie &tlumaczenie)
        : w_(w), skala_(skala(jednostki)), t_(tlumaczenie), liczby_(ZapisLiczb::dla(tlumaczenie))
    {
    }

    std::vector<std::string> wModelu() const
    {
        const auto lambda = static_cast<std::int64_t>(w_.lambda);
        // v is λ/T: 20 at the constant speed, λ/10 at the fixed period, both
        // exact in tenths.
        const Cyfry v{static_cast<std::int64_t>(std::llround(w_.predkosc * 10)), -1};
        const Pokazane p = pokazane(w_.lambda, v, w_.okres);
        return {
            "λ = " + dlugosc(lambda),
            "T = " + liczby_.zapisz(p.okres) + t(doTlumaczenia("orvensa", " s")),
            "f = " + liczby_.zapisz(p.czestotliwosc) + t(doTlumaczenia("orvensa", " Hz")),
            "v = " + liczby_.zapisz(p.predkosc) + t(doTlumaczenia("orvensa", " j./s")),
            // Every tick is 0.04 s: two decimals give the time exactly.
            "t = " + liczby_.dziesietne(w_.czas, 2) + t(doTlumaczenia("orvensa", " s")),
            wstaw(t(doTlumaczenia("orvensa", "E₀ = %1, B₀ ≙ %2")), {amplitudaE(), amplitudaB()}),
        };
    }

    std::vector<std::string> wRzeczywistych() const
    {
        const auto jednostek = static_cast<std::int64_t>(w_.lambda);
        const double lambda = metrow(jednostek);
        const double okres = lambda / predkoscSwiatla;
        const Pokazane p = pokazane(lambda, cyfryZnaczace(predkoscSwiatla, 3), okres);
        const Przedrostek &f = przedrostek(hercow, p.czestotliwosc.rzad());
        const Przedrostek &T = przedrostek(sekund, p.okres.rzad());
        // The animation shows a period in w_.okres seconds at the normal
        // tempo, and in w_.tempo times as many at the tempo in force: so many
        // times slower. The wave's own time is the same at any tempo.
        const double zwolnienie = w_.okres / okres;
        const double czas = w_.czas / zwolnienie;
        const double zwolnienieWTempie = zwolnienie * w_.tempo;
        std::vector<std::string> wiersze{
            "λ = " + dlugosc(jednostek),
            "T = " + liczby_.zapisz(p.okres, T.wykladnik) + t(T.jednostka),
            "f = " + liczby_.zapisz(p.czestotliwosc, f.wykladnik) + t(f.jednostka),
            "v = c = " + liczby_.wykladnicze(p.predkosc) + t(doTlumaczenia("orvensa", " m/s")),
            "t = " + czasWJednostce(czas, T.wykladnik) + t(T.jednostka),
            pasmo(lambda),
            wstaw(t(doTlumaczenia("orvensa", "zwolnione %1 razy")),
                  {liczby_.wykladnicze(cyfryZnaczace(zwolnienieWTempie, 2))}),
            w_.e0 > 0 ? pole()
                      : wstaw(t(doTlumaczenia("orvensa", "E₀ ≙ %1, B₀ = E₀/c ≙ %2")),
                              {amplitudaE(), amplitudaB()}),
        };
        if (w_.e0 > 0) {
            wiersze.push_back(wstaw(t(doTlumaczenia("orvensa", "I = %1")),
                                    {zPrzedrostkiem(polePokazane(w_.e0).natezenie, watowNaMetr2)}));
        }
        return wiersze;
    }

    // A value with the prefix its first digit reaches.
    template <std::size_t N>
    std::string zPrzedrostkiem(const Cyfry &c, const std::array<Przedrostek, N> &jednostki) const
    {
        const Przedrostek &p = przedrostek(jednostki, c.rzad());
        return liczby_.zapisz(c, p.wykladnik) + t(p.jednostka);
    }

    // The period in seconds, and the prefix of the unit its line shows it in.
    std::pair<double, const Przedrostek *> okresIJednostka() const
    {
        if (skala_.jednostki == Jednostki::model) {
            return {w_.okres, &sekund.back()};
        }
        const double okres = metrow(static_cast<std::int64_t>(w_.lambda)) / predkoscSwiatla;
        const Pokazane p = pokazane(metrow(static_cast<std::int64_t>(w_.lambda)),
                                    cyfryZnaczace(predkoscSwiatla, 3), okres);
        return {okres, &przedrostek(sekund, p.okres.rzad())};
    }

    std::string t(std::string_view tekst) const { return tlumacz(t_, tekst); }
    const ZapisLiczb &liczby() const { return liczby_; }

    // A length of whole model units, exactly, in the scale's unit.
    std::string dlugosc(std::int64_t jednostek, int cyfr = 3) const
    {
        if (skala_.jednostki == Jednostki::model) {
            return liczby_.dokladnie(jednostek, 0, cyfr) + t(doTlumaczenia("orvensa", " j."));
        }
        return liczby_.dokladnie(jednostek * skala_.mnoznik,
                                 skala_.wykladnikDlugosci - skala_.wykladnik, cyfr) +
               t(jednostkaDlugosci(skala_.wykladnikDlugosci).jednostka);
    }

private:
    double metrow(std::int64_t jednostek) const
    {
        return static_cast<double>(jednostek) * static_cast<double>(skala_.mnoznik) *
               std::pow(10.0, skala_.wykladnik);
    }

    // E₀ and B₀ = E₀/c in real units.
    std::string pole() const
    {
        const PolePokazane p = polePokazane(w_.e0);
        return wstaw(t(doTlumaczenia("orvensa", "E₀ = %1, B₀ = E₀/c = %2")),
                     {zPrzedrostkiem(p.e, woltowNaMetr), zPrzedrostkiem(p.b, tesli)});
    }

    // E is drawn at three quarters of the slider's amplitude, B at all of it.
    std::string amplitudaE() const
    {
        return liczby_.dokladnie(static_cast<std::int64_t>(w_.amplituda) * 75, 2, 1) +
               t(doTlumaczenia("orvensa", " j."));
    }
    std::string amplitudaB() const
    {
        return liczby_.dokladnie(static_cast<std::int64_t>(w_.amplituda), 0, 3) +
               t(doTlumaczenia("orvensa", " j."));
    }

    // A time in units of 10^wykladnik seconds to three significant digits,
    // however small it is beside the unit: from the first tick on, each tick
    // shows. Zero as the other values' zeros.
    std::string czasWJednostce(double sekund, int wykladnik) const
    {
        if (!(sekund > 0)) {
            return liczby_.dziesietne(0, 2);
        }
        return liczby_.zapisz(cyfryZnaczace(sekund, 3), wykladnik);
    }

    // The band's name, and for light its colour, by the usual bounds in nm.
    std::string pasmo(double lambda) const
    {
        switch (skala_.jednostki) {
        case Jednostki::radio:
            return t(doTlumaczenia("orvensa", "fale radiowe (UKF)"));
        case Jednostki::mikrofale:
            return t(doTlumaczenia("orvensa", "mikrofale"));
        case Jednostki::podczerwien:
            return t(doTlumaczenia("orvensa", "podczerwień"));
        case Jednostki::rentgen:
            return t(doTlumaczenia("orvensa", "promieniowanie X"));
        case Jednostki::swiatlo:
        case Jednostki::model:
            break;
        }
        const double nm = lambda * 1e9;
        return t(nm < 380   ? doTlumaczenia("orvensa", "ultrafiolet")
                 : nm < 450 ? doTlumaczenia("orvensa", "światło fioletowe")
                 : nm < 495 ? doTlumaczenia("orvensa", "światło niebieskie")
                 : nm < 570 ? doTlumaczenia("orvensa", "światło zielone")
                 : nm < 590 ? doTlumaczenia("orvensa", "światło żółte")
                 : nm < 620 ? doTlumaczenia("orvensa", "światło pomarańczowe")
                            : doTlumaczenia("orvensa", "światło czerwone"));
    }

    const Wartosci &w_;
    const SkalaJednostek &skala_;
    const Tlumaczenie &t_;
    ZapisLiczb liczby_;
};

} // namespace

NaEkranie naOsi(const Scena &scena, std::int32_t y)
{
    const punkt3 &a = scena.ekran[rekord::poczatek][ekranP1];
    const punkt3 &b = scena.ekran[rekord::koniecOsi][ekranP1];
    const std::int32_t ya = scena.punkty[rekord::poczatek].p1.y;
    const std::int32_t yb = scena.punkty[rekord::koniecOsi].p1.y;
    const double t = static_cast<double>(y - ya) / (yb - ya);
    return {a.x + static_cast<int>(std::lround((b.x - a.x) * t)),
            a.y + static_cast<int>(std::lround((b.y - a.y) * t))};
}

PodPunktem podPunktem(const Scena &scena, double x, double y)
{
    // The point's projection onto the line through two of its y, in its y.
    const NaEkranie a = naOsi(scena, ustawienia::sonda.najmniej);
    const NaEkranie b = naOsi(scena, ustawienia::sonda.najwiecej);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double dlugosc2 = dx * dx + dy * dy;
    const double t = dlugosc2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / dlugosc2 : 0;
    const double rozpietosc = ustawienia::sonda.najwiecej - ustawienia::sonda.najmniej;
    const auto wzdluz =
        static_cast<std::int32_t>(std::lround(ustawienia::sonda.najmniej + t * rozpietosc));
    const std::int32_t naSondzie = ustawienia::sonda.przytnij(wzdluz);
    return {naSondzie, odMarkeraSondy(scena, naSondzie, x, y)};
}

double odMarkeraSondy(const Scena &scena, std::int32_t y, double x, double yEkranu)
{
    const NaEkranie m = naOsi(scena, y);
    return std::hypot(x - m.x, yEkranu - (m.y + srodekMarkeraSondy));
}

int probkaGrzbietu(const Scena &scena)
{
    if (scena.lawa) {
        return probkaGrzbietuNaTorze(scena);
    }
    // E's tip is drawn up where its z is least (the screen's y grows down):
    // sin(2 pi' (y / lambda - t / 20)), with the program's 2 pi' = 6.283, is -1
    // where its argument is -pi/2 + 2 pi k: crests this far apart, one at y0.
    constexpr long double dwaPiModelu = 6.283L;
    constexpr long double pi = 3.14159265358979323846L;
    const long double lambda = scena.lambda;
    const long double odstep = lambda * 2 * pi / dwaPiModelu;
    const long double y0 = -lambda * (pi / 2) / dwaPiModelu + lambda * scena.czasFazy() / 20;
    constexpr long double koniec = 225;
    const long double y = y0 - odstep * std::ceil((y0 - koniec) / odstep);
    const long double k = std::round((y + 225) / 5);
    return k >= 0 && k < liczbaProbek ? static_cast<int>(k) : -1;
}

Wartosci Nakladki::wartosciPola(const Fala &fala) const
{
    Wartosci w = orvensa::wartosci(fala);
    if (e0 && jednostki != Jednostki::model) {
        w.e0 = e0WAmplitudzie(*e0, w.amplituda);
    }
    return w;
}

std::optional<std::int64_t> Nakladki::taktowStopera(const Fala &fala) const
{
    if (!stoper) {
        return std::nullopt;
    }
    const auto teraz = stoperDo ? std::int64_t{*stoperDo} : static_cast<std::int64_t>(fala.takty());
    return std::max<std::int64_t>(teraz - *stoper, 0);
}

namespace {

// How far the crest followed went while the free wave's went wolna: through
// a bench, at c/n in glass.
double przebytaGrzbietu(const Scena &scena, double wolna)
{
    if (!scena.lawa) {
        return wolna;
    }
    return grzbietNaTorze(scena, fazaCzasu(scena) - liczbaFalowa(scena) * wolna).przebyta;
}

} // namespace

std::vector<std::string> Nakladki::wierszeStopera(const Fala &fala, std::int64_t taktow) const
{
    const Wartosci w = orvensa::wartosci(fala);
    const Pisarz pisarz(w, jednostki, tlumaczenie);
    const ZapisLiczb &z = pisarz.liczby();
    constexpr double sekundTaktu = ustawienia::interwalMs / 1000.0;
    const double sekund = static_cast<double>(taktow) * sekundTaktu;
    const double przebyta = przebytaGrzbietu(fala.scena(), w.predkosc * sekund);
    std::vector<std::string> wiersze{
        wstaw(pisarz.t(doTlumaczenia("orvensa", "Stoper: %1")),
              {z.dziesietne(sekund, 2) + pisarz.t(doTlumaczenia("orvensa", " s"))})};
    if (jednostki == Jednostki::model) {
        wiersze.push_back(wstaw(
            pisarz.t(doTlumaczenia("orvensa", "grzbiet przebył %1")),
            {z.zapisz(cyfryZnaczace(przebyta, 3)) + pisarz.t(doTlumaczenia("orvensa", " j."))}));
    } else {
        // The animation runs as many times slower as its period is longer.
        const auto [okres, jednostkaOkresu] = pisarz.okresIJednostka();
        const double realnych = sekund * okres / w.okres;
        // Through glass the crest went slower than c.
        const double wolna = w.predkosc * sekund;
        const double wolniej = fala.scena().lawa && wolna > 0 ? przebyta / wolna : 1.0;
        const double metrow = predkoscSwiatla * realnych * wolniej;
        const Przedrostek &d = przedrostek(dlugosci, cyfryZnaczace(metrow, 3).rzad());
        wiersze.push_back(
            wstaw(pisarz.t(doTlumaczenia("orvensa", "czas fali = %1")),
                  {realnych > 0 ? z.zapisz(cyfryZnaczace(realnych, 3), jednostkaOkresu->wykladnik) +
                                      pisarz.t(jednostkaOkresu->jednostka)
                                : "0"}));
        wiersze.push_back(wstaw(
            pisarz.t(doTlumaczenia("orvensa", "grzbiet przebył %1")),
            {metrow > 0 ? z.zapisz(cyfryZnaczace(metrow, 3), d.wykladnik) + pisarz.t(d.jednostka)
                        : "0"}));
    }
    if (w.tempo != 1) {
        wiersze.push_back(wstaw(pisarz.t(doTlumaczenia("orvensa", "tempo %1 razy wolniejsze")),
                                {std::to_string(static_cast<int>(w.tempo))}));
    }
    return wiersze;
}

int probkaGrzbietu(const Scena &scena, double przebyta)
{
    if (scena.lawa) {
        return grzbietNaTorze(scena, fazaCzasu(scena) - liczbaFalowa(scena) * przebyta).probka;
    }
    // As above: crests odstep apart, one at y0, moving on with y0.
    constexpr long double dwaPiModelu = 6.283L;
    constexpr long double pi = 3.14159265358979323846L;
    const long double lambda = scena.lambda;
    const long double odstep = lambda * 2 * pi / dwaPiModelu;
    const long double y0 = -lambda * (pi / 2) / dwaPiModelu + lambda * scena.czasFazy() / 20;
    constexpr long double koniec = 225;
    const long double y0Startu = y0 - przebyta;
    long double y = y0Startu - odstep * std::ceil((y0Startu - koniec) / odstep);
    long double reszta = przebyta;
    if (y + reszta > koniec) {
        // It left; then each crest taken nearest the start goes this far
        // before it leaves in turn.
        reszta -= koniec - y;
        // At the longest wavelength the next crest starts a hair before the
        // picture does: it is taken all the same.
        const long double obieg = std::max(1.0L, std::floor(2 * koniec / odstep)) * odstep;
        y = koniec - obieg + std::fmod(reszta, obieg);
    } else {
        y += reszta;
    }
    const long double k = std::round((y + 225) / 5);
    return k >= 0 && k < liczbaProbek ? static_cast<int>(k) : -1;
}

std::vector<std::string> Nakladki::wiersze(const Fala &fala) const
{
    const std::optional<std::int64_t> stopera = taktowStopera(fala);
    std::vector<std::string> w = Nastawy::wartosci
                                     ? wierszeWartosci(wartosciPola(fala), jednostki, tlumaczenie)
                                     : std::vector<std::string>{};
    if (stopera) {
        const std::vector<std::string> s = wierszeStopera(fala, *stopera);
        w.insert(w.end(), s.begin(), s.end());
    }
    if (sonda && sonda2) {
        const std::vector<std::string> s = wierszeSond(fala);
        w.insert(w.end(), s.begin(), s.end());
    }
    if (!Nastawy::wartosci) {
        return w;
    }
    if (energia && fala.scena().lawa) {
        // Through a bench the flow is the region's: at the probe, or where
        // the wave leaves the picture.
        const std::int32_t y = sonda.value_or(koniecToru);
        w.push_back(
            wstaw(tlumacz(tlumaczenie, doTlumaczenia("orvensa", "⟨S⟩ / S maks. = %1 (y = %2)")),
                  {ZapisLiczb::dla(tlumaczenie).dziesietne(sredniPrzeplyw(fala.scena(), y), 3),
                   dlugoscFali(y, jednostki, tlumaczenie, 1)}));
    } else if (energia) {
        w.push_back(wstaw(tlumacz(tlumaczenie, doTlumaczenia("orvensa", "⟨S⟩ / S maks. = %1")),
                          {ZapisLiczb::dla(tlumaczenie)
                               .dziesietne(sredniPrzeplyw(fala.polaryzacja(), fala.rodzaj()), 3)}));
    }
    if (fala.scena().lawa && jednostki != Jednostki::model && e0) {
        w.push_back(natezenieNaTorze(fala));
    }
    if (!tor.pusty()) {
        const std::vector<std::string> t = wierszeToru(fala);
        w.insert(w.end(), t.begin(), t.end());
    }
    return w;
}

std::string Nakladki::natezenieNaTorze(const Fala &fala) const
{
    const Scena &s = fala.scena();
    const std::int32_t y = sonda.value_or(koniecToru);
    const Wartosci w = wartosciPola(fala);
    const Pisarz pisarz(w, jednostki, tlumaczenie);
    // The share of the incident wave's flow, whose amplitude is half the
    // slider's before the standing wave's mirror.
    const double udzial =
        sredniPrzeplyw(s, y) / sredniPrzeplyw(s.polaryzacja, RodzajFali::biegnaca);
    const double padajacego = rodzaj == RodzajFali::stojaca ? 0.5 : 1.0;
    const double natezenie = udzial * natezenieFali(polePokazane(w.e0).e.wartosc() * padajacego);
    return wstaw(
        pisarz.t(doTlumaczenia("orvensa", "I = %1 (y = %2)")),
        {natezenie > 0 ? pisarz.zPrzedrostkiem(cyfryZnaczace(natezenie, 3), watowNaMetr2) : "0",
         dlugoscFali(y, jednostki, tlumaczenie, 1)});
}

std::vector<std::string> Nakladki::wierszeToru(const Fala &fala) const
{
    if (sprawdzTor(tor.widok())) {
        return {};
    }
    // The wave's own solution where it runs through this bench.
    const std::optional<Lawa> &wFali = fala.scena().lawa;
    const Odczyty o =
        wFali && fala.tor() == tor ? wFali->odczyty() : Lawa(tor.widok(), fala.scena()).odczyty();
    const ZapisLiczb z = ZapisLiczb::dla(tlumaczenie);
    // Along the axis, each element named by what the picture writes beside
    // it; a mirror leaves nothing beyond it to measure.
    std::array<int, najwiecejElementow> kolejno{};
    std::iota(kolejno.begin(), kolejno.begin() + tor.ile, 0);
    std::stable_sort(kolejno.begin(), kolejno.begin() + tor.ile, [this](int a, int b) {
        return tor.elementy[static_cast<std::size_t>(a)].y <
               tor.elementy[static_cast<std::size_t>(b)].y;
    });
    std::vector<std::string> w;
    for (int k = 0; k < tor.ile; ++k) {
        const auto i = static_cast<std::size_t>(kolejno[static_cast<std::size_t>(k)]);
        const Element &e = tor.elementy[i];
        if (e.rodzaj == RodzajElementu::lustro) {
            continue;
        }
        w.push_back("I/I₀ = " + z.dziesietne(o.poElemencie[i], 3) + " (" + podpisElementu(e, z) +
                    ")");
    }
    // On one line, apart from the period's T.
    w.push_back("R = " + z.dziesietne(o.R, 3) + ", T = " + z.dziesietne(o.T, 3));
    return w;
}

std::vector<std::string> Nakladki::wierszeSond(const Fala &fala) const
{
    const Scena &s = fala.scena();
    const ZapisLiczb z = ZapisLiczb::dla(tlumaczenie);
    const std::int32_t dy = *sonda2 - *sonda;
    std::vector<std::string> w{
        wstaw(tlumacz(tlumaczenie, doTlumaczenia("orvensa", "Δy = %1")),
              {dy == 0 ? std::string("0") : dlugoscFali(dy, jednostki, tlumaczenie, 1)}),
        wstaw(tlumacz(tlumaczenie, doTlumaczenia("orvensa", "Δy/λ = %1")),
              {z.dziesietne(static_cast<double>(dy) / s.lambda, 3)})};
    const std::optional<double> faza = roznicaFaz(s, *sonda, *sonda2);
    w.push_back(faza ? wstaw(tlumacz(tlumaczenie, doTlumaczenia("orvensa", "Δφ = %1°")),
                             {z.dziesietne(*faza, 1)})
                     : tlumacz(tlumaczenie, doTlumaczenia("orvensa", "Δφ: brak sygnału")));
    return w;
}

PoleT<double> poleWSondzie(const Scena &s, double y, double wt)
{
    using przyblizenie::dwaPi;
    const double kY = dwaPi * y / s.lambda;
    const double kL = dwaPi * yLustra / s.lambda;
    const double ampE = s.amp * 0.75;
    const double amp = s.amp;
    // Through the bench's elements where they stand, their own solution.
    return s.lawa ? s.poleNaTorze(y, wt)
                  : pole(ksztalt(s.polaryzacja), s.rodzaj, kY, kL, wt, ampE, amp);
}

std::optional<double> roznicaFaz(const Scena &s, std::int32_t y1, std::int32_t y2)
{
    constexpr double pelnyObrot = 2 * std::numbers::pi;
    // Each component's amplitude: its samples over a period times e^{i wt}.
    // A signal A cos(wt - theta) gives A e^{i theta} (times half the
    // samples), so that the second's angle against the first is how far its
    // phase lags.
    std::array<std::complex<double>, 2> a1{};
    std::array<std::complex<double>, 2> a2{};
    for (int i = 0; i < kolumnWykresu; ++i) {
        const double wt = pelnyObrot * i / kolumnWykresu;
        const std::complex<double> obrot = std::polar(1.0, wt);
        const PoleT<double> p1 = poleWSondzie(s, y1, wt);
        const PoleT<double> p2 = poleWSondzie(s, y2, wt);
        a1[0] += p1.ex * obrot;
        a1[1] += p1.ez * obrot;
        a2[0] += p2.ex * obrot;
        a2[1] += p2.ez * obrot;
    }
    const std::complex<double> iloczyn = std::conj(a1[0]) * a2[0] + std::conj(a1[1]) * a2[1];
    const double m1 = std::sqrt(std::norm(a1[0]) + std::norm(a1[1]));
    const double m2 = std::sqrt(std::norm(a2[0]) + std::norm(a2[1]));
    // A thousandth of a whole E's amplitude is no signal: a node.
    constexpr double najmniej = 1e-3;
    const double pelny = kolumnWykresu * 0.75 * s.amp / 2;
    if (m1 < najmniej * pelny || m2 < najmniej * pelny || std::abs(iloczyn) < najmniej * m1 * m2) {
        return std::nullopt;
    }
    const double stopnie = std::arg(iloczyn) * 180 / std::numbers::pi;
    // Opposite phases are 180°, whichever side the rounding falls.
    constexpr double polStopnia = 0.05;
    return stopnie < -180 + polStopnia ? stopnie + 360 : stopnie;
}

namespace {

// A head at the tip of an arrow from od, dlugosc long and polowa wide either
// side, back along the arrow.
Trojkat grot(double odX, double odY, double doX, double doY, double dlugosc, double polowa)
{
    const double dx = doX - odX;
    const double dy = doY - odY;
    const double d = std::hypot(dx, dy);
    const double ux = d > 0 ? dx / d : 0;
    const double uy = d > 0 ? dy / d : 0;
    const double bx = doX - ux * dlugosc;
    const double by = doY - uy * dlugosc;
    const auto piksel = [](double v) { return static_cast<int>(std::lround(v)); };
    return {{piksel(doX), piksel(doY)},
            {piksel(bx - uy * polowa), piksel(by + ux * polowa)},
            {piksel(bx + uy * polowa), piksel(by - ux * polowa)}};
}

} // namespace

WidokCzola widokCzola(const Scena &s, std::int32_t y, const Tlumaczenie &tlumaczenie)
{
    constexpr int odBrzegu = 6;
    constexpr int odRamki = 3;
    WidokCzola w;
    w.rogDo = {szerokoscObrazu - odBrzegu, wysokoscObrazu - odBrzegu};
    w.rogOd = w.rogDo + NaEkranie{-bokCzola, -bokCzola};
    // The title in the box's last row, the rest above it.
    w.srodek = {(w.rogOd.x + w.rogDo.x) / 2, (w.rogOd.y + w.rogDo.y - wysokoscNapisu) / 2};
    const int zasieg = (bokCzola - wysokoscNapisu) / 2 - odRamki;
    // The field as the graph samples it: the path over a period from its
    // start, and now, where the picture's arrows are.
    using przyblizenie::dwaPi;
    constexpr double pelnyObrot = 2 * std::numbers::pi;
    std::vector<std::array<double, 2>> e;
    e.reserve(probekCzola + 1);
    double najwiecej = 0;
    for (int i = 0; i <= probekCzola; ++i) {
        const PoleT<double> p = poleWSondzie(s, y, pelnyObrot * i / probekCzola);
        e.push_back({p.ex, p.ez});
        najwiecej = std::max(najwiecej, std::hypot(p.ex, p.ez));
    }
    const double obrotow = dwaPi * static_cast<double>(s.czasFazy()) / 20 / pelnyObrot;
    const double czesc = obrotow - std::floor(obrotow);
    const PoleT<double> teraz = poleWSondzie(s, y, czesc * pelnyObrot);
    najwiecej = std::max({najwiecej, std::hypot(teraz.bx, teraz.bz)});
    // The slider's largest B reaches the axes' ends; a field the bench makes
    // stronger still is drawn smaller, to fit.
    double skala = zasieg / static_cast<double>(ustawienia::amp.najwiecej);
    if (najwiecej * skala > zasieg) {
        skala = zasieg / najwiecej;
    }
    // Facing the wave, the triad's X (the model's -x) points left and its Z
    // (-z) up: a point's x is the model's x, its y (down) the model's z.
    const auto naEkranie = [&](double x, double z) {
        return std::array<double, 2>{w.srodek.x + x * skala, w.srodek.y + z * skala};
    };
    const auto piksel = [](const std::array<double, 2> &p) {
        return NaEkranie{static_cast<int>(std::lround(p[0])), static_cast<int>(std::lround(p[1]))};
    };
    double pole = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const std::array<double, 2> a = naEkranie(e[i][0], e[i][1]);
        w.droga.push_back(piksel(a));
        if (i + 1 < e.size()) {
            const std::array<double, 2> b = naEkranie(e[i + 1][0], e[i + 1][1]);
            pole += (a[0] - w.srodek.x) * (b[1] - w.srodek.y) -
                    (b[0] - w.srodek.x) * (a[1] - w.srodek.y);
        }
    }
    // A path that encloses next to nothing is a line: no way to turn.
    constexpr double najmniejszePole = 0.02;
    const double r = najwiecej * skala;
    if (std::fabs(pole / 2) > najmniejszePole * std::numbers::pi * r * r) {
        // Half a period from now, where E's own arrow never covers it.
        constexpr std::size_t krokow = 4;
        const auto naprzeciw =
            (static_cast<std::size_t>(std::lround(czesc * probekCzola)) + probekCzola / 2) %
            probekCzola;
        const std::array<double, 2> &a = e[naprzeciw];
        const std::array<double, 2> &b = e[(naprzeciw + krokow) % probekCzola];
        const std::array<double, 2> od = naEkranie(a[0], a[1]);
        const std::array<double, 2> dalej = naEkranie(b[0], b[1]);
        w.obrot = grot(od[0], od[1], dalej[0], dalej[1], 8, 4);
    }
    const std::array<double, 2> koniecE = naEkranie(teraz.ex, teraz.ez);
    const std::array<double, 2> koniecB = naEkranie(teraz.bx, teraz.bz);
    w.e = {w.srodek, piksel(koniecE)};
    w.grotE = grot(w.srodek.x, w.srodek.y, koniecE[0], koniecE[1], 6, 3);
    w.b = {w.srodek, piksel(koniecB)};
    w.grotB = grot(w.srodek.x, w.srodek.y, koniecB[0], koniecB[1], 6, 3);
    w.osX = {w.srodek + NaEkranie{-zasieg, 0}, w.srodek + NaEkranie{zasieg + 1, 0}};
    w.osZ = {w.srodek + NaEkranie{0, -zasieg}, w.srodek + NaEkranie{0, zasieg + 1}};
    w.x = {{w.rogOd.x + odRamki, w.srodek.y - 1}, Poziomo::odLewej, true, "X"};
    w.z = {{w.srodek.x + odRamki, w.rogOd.y + 1}, Poziomo::odLewej, false, "Z"};
    w.tytul = {{w.rogOd.x + odRamki, w.rogDo.y - 1},
               Poziomo::odLewej,
               true,
               tlumacz(tlumaczenie, doTlumaczenia("orvensa", "od czoła"))};
    return w;
}

double sredniPrzeplyw(const Scena &scena, double y)
{
    // The region's mean flow as a share of the incident wave's, which is
    // its travelling wave's share of S maks.: the standing wave's incident
    // wave has half the amplitude, and so its largest flow is the largest
    // the standing wave's arrows are drawn to.
    const Wektor j = jones(ksztalt(scena.polaryzacja));
    const Obszar &o = scena.lawa->obszar(y);
    const double udzial = o.n *
                          (std::norm(o.naprzod.x) + std::norm(o.naprzod.z) - std::norm(o.wstecz.x) -
                           std::norm(o.wstecz.z)) /
                          (std::norm(j.x) + std::norm(j.z));
    // What a mirror gives back whole leaves rounding, which must not read
    // as a flow backwards.
    constexpr double zaokraglenie = 1e-9;
    const double wRegionie = std::fabs(udzial) < zaokraglenie ? 0.0 : udzial;
    return wRegionie * sredniPrzeplyw(scena.polaryzacja, RodzajFali::biegnaca);
}

double sredniPrzeplyw(Polaryzacja polaryzacja, RodzajFali rodzaj)
{
    if (rodzaj == RodzajFali::stojaca) {
        return 0;
    }
    // Travelling, S is |E|^2 (times B0 / E0): for E = P (sin, cos), its mean
    // over a period is half the sum of P's squares, its largest the largest
    // eigenvalue of P'P.
    const Ksztalt k = ksztalt(polaryzacja);
    const double a = k.xs * k.xs + k.zs * k.zs;
    const double d = k.xc * k.xc + k.zc * k.zc;
    const double b = k.xs * k.xc + k.zs * k.zc;
    const double najwiecej = (a + d) / 2 + std::hypot((a - d) / 2, b);
    return ((a + d) / 2) / najwiecej;
}

std::vector<StrzalkaEnergii> strzalkiEnergii(const Scena &s)
{
    std::vector<StrzalkaEnergii> strzalki;
    // The axis's direction on the screen, per unit of y.
    const punkt3 &a = s.ekran[rekord::poczatek][ekranP1];
    const punkt3 &b = s.ekran[rekord::koniecOsi][ekranP1];
    const double jednostek = s.punkty[rekord::koniecOsi].p1.y - s.punkty[rekord::poczatek].p1.y;
    const double dx = (b.x - a.x) / jednostek;
    const double dy = (b.y - a.y) / jednostek;
    const double naJednostke = std::hypot(dx, dy);
    if (naJednostke == 0) {
        return strzalki;
    }
    // E0 B0 travelling; standing, E and B meet at most at half their
    // amplitudes each, so a quarter of it.
    const double e0b0 = 0.75 * s.amp * s.amp;
    const double najwiekszy = s.rodzaj == RodzajFali::stojaca ? e0b0 / 4 : e0b0;
    const double ux = dx / naJednostke;
    const double uy = dy / naJednostke;
    constexpr double najkrotsza = 2;
    constexpr double dlugoscGrotu = 6;
    constexpr double polGrotu = 3;
    const auto piksel = [](double v) { return static_cast<int>(std::lround(v)); };
    for (int j = 0; j < liczbaStrzalek; ++j) {
        const std::size_t k = 3 * static_cast<std::size_t>(j);
        const punkt3 &pb = s.punkty[k].p1;
        const punkt3 &pe = s.punkty[k].p2;
        const PoleT<double> p{double(pe.x), double(pe.z), double(pb.x), double(pb.z)};
        const double dlugosc = najdluzszaStrzalkaEnergii * przeplyw(p) / najwiekszy * naJednostke;
        if (std::fabs(dlugosc) < najkrotsza) {
            continue;
        }
        const punkt3 &stopa = s.strzalki_ekr[j][0];
        const double cx = stopa.x + ux * dlugosc;
        const double cy = stopa.y + uy * dlugosc;
        const double wstecz = std::copysign(std::min(dlugoscGrotu, std::fabs(dlugosc)), dlugosc);
        const double px = cx - ux * wstecz;
        const double py = cy - uy * wstecz;
        strzalki.push_back({{stopa.x, stopa.y},
                            {piksel(cx), piksel(cy)},
                            {piksel(px - uy * polGrotu), piksel(py + ux * polGrotu)},
                            {piksel(px + uy * polGrotu), piksel(py - ux * polGrotu)}});
    }
    return strzalki;
}

double wObrazie(NaEkranie c, std::span<const std::array<double, 2>> odsuniecia)
{
    constexpr int lewa = 1;
    constexpr int gora = 1;
    constexpr int prawa = szerokoscObrazu - 2;
    constexpr int dol = wysokoscObrazu - 2;
    const auto dozwolona = [](int od, double o, int najmniej, int najwiecej) {
        if (o > 0) {
            return (najwiecej - od) / o;
        }
        return o < 0 ? (najmniej - od) / o : 1.0;
    };
    double czesc = 1;
    for (const auto &[x, y] : odsuniecia) {
        czesc = std::min({czesc, dozwolona(c.x, x, lewa, prawa), dozwolona(c.y, y, gora, dol)});
    }
    return std::max(czesc, 0.0);
}

std::vector<NaEkranie> lustro(const Scena &s)
{
    // The cross's arms at the origin are amp long along x and z on the
    // screen; the mirror reaches a little beyond them, or as far as the
    // picture lets it.
    const punkt3 &o = s.ekran[rekord::poczatek][ekranP1];
    const punkt3 &px = s.ekran[rekord::ramieE + 1][ekranP1];
    const punkt3 &pz = s.ekran[rekord::ramieE + 2][ekranP1];
    const double m = (s.amp + 20.0) / s.amp;
    const double xx = (px.x - o.x) * m;
    const double xy = (px.y - o.y) * m;
    const double zx = (pz.x - o.x) * m;
    const double zy = (pz.y - o.y) * m;
    const NaEkranie c = naOsi(s, yLustra);
    std::array<std::array<double, 2>, 4> rogi{};
    constexpr std::array<std::array<int, 2>, 4> strony{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (std::size_t r = 0; r < rogi.size(); ++r) {
        const auto [i, k] = strony[r];
        rogi[r] = {i * xx + k * zx, i * xy + k * zy};
    }
    const double czesc = wObrazie(c, rogi);
    std::vector<NaEkranie> lustro;
    lustro.reserve(rogi.size());
    for (const auto &[x, y] : rogi) {
        lustro.push_back({c.x + static_cast<int>(std::lround(x * czesc)),
                          c.y + static_cast<int>(std::lround(y * czesc))});
    }
    return lustro;
}

LiteryPol literyPol(Polaryzacja polaryzacja)
{
    if (polaryzacja == Polaryzacja::pozioma) {
        return {rekord::ramieB, rekord::ramieE};
    }
    return {};
}

Dodatki samaFala(const Scena &scena, std::vector<std::string> wiersze)
{
    Dodatki d;
    d.wiersze = std::move(wiersze);
    d.litery = literyPol(scena.polaryzacja);
    return d;
}

namespace {

// How far the scale's ticks reach either side of the axis (twice as far at a
// number), and how far below the axis a number starts, less polTicku.
constexpr int polTicku = 3;
constexpr int podOsia = 5;

// A tick across the axis every krokLinijki units from the wave's origin to
// its end, on the axis as the screen draws it.
std::vector<Odcinek> kreskiLinijki(const Scena &s)
{
    std::vector<Odcinek> kreski;
    for (std::int32_t y = -225; y <= 225; y += krokLinijki) {
        const NaEkranie a = naOsi(s, y);
        const int pol = polTicku * (y % krokPodpisowLinijki == 0 ? 2 : 1);
        kreski.push_back({a + NaEkranie{0, -pol}, a + NaEkranie{0, pol}});
    }
    return kreski;
}

// The scale's number at y, centred below its tick.
// Columns and rows from the first corner to before the second.
struct Ramka
{
    NaEkranie od;
    NaEkranie przed;

    bool zachodziNa(const Ramka &r) const
    {
        return od.x < r.przed.x && r.od.x < przed.x && od.y < r.przed.y && r.od.y < przed.y;
    }
};

Ramka ramka(const Trojkat &t)
{
    const auto [lewa, prawa] = std::minmax({t.czubek.x, t.lewy.x, t.prawy.x});
    const auto [gora, dol] = std::minmax({t.czubek.y, t.lewy.y, t.prawy.y});
    return {{lewa, gora}, {prawa + 1, dol + 1}};
}

// The most a centred text's box can take, whatever its characters' widths.
Ramka najwiecej(const Napis &n)
{
    const auto znakow = std::count_if(n.tekst.begin(), n.tekst.end(), [](char c) {
        // A UTF-8 character's bytes after its first are 10xxxxxx.
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    });
    const int szerokosc = static_cast<int>(znakow) * najszerszyZnakNapisu;
    const int gora = n.nadPunktem ? n.gdzie.y - wysokoscNapisu : n.gdzie.y;
    return {{n.gdzie.x - szerokosc / 2, gora},
            {n.gdzie.x + (szerokosc + 1) / 2, gora + wysokoscNapisu}};
}

// The scale's number at y, centred below its tick; above it where the
// probe's marker would cover it there.
Napis liczbaLinijki(const Scena &s, std::int32_t y, std::string tekst,
                    const std::optional<Trojkat> &znacznik)
{
    const NaEkranie a = naOsi(s, y);
    Napis pod{a + NaEkranie{0, podOsia + polTicku}, Poziomo::srodkiem, false, std::move(tekst)};
    if (!znacznik || !najwiecej(pod).zachodziNa(ramka(*znacznik))) {
        return pod;
    }
    Napis nad{a + NaEkranie{0, -(podOsia + polTicku)}, Poziomo::srodkiem, true,
              std::move(pod.tekst)};
    if (najwiecej(nad).zachodziNa(ramka(*znacznik))) {
        // Covered either way, by a marker near it on a steep axis: where it
        // stands with no probe.
        pod.tekst = std::move(nad.tekst);
        return pod;
    }
    return nad;
}

// A black pointer above the tip of E at the sample marked.
Trojkat znacznikGrzbietu(const Scena &s, int probka)
{
    const punkt3 &c = s.ekran[static_cast<std::size_t>(probka)][ekranP2];
    const NaEkranie czubek{c.x, c.y};
    return {czubek + NaEkranie{0, -4}, czubek + NaEkranie{-5, -12}, czubek + NaEkranie{5, -12}};
}

// The probe's black pointer up at its place on the axis of travel.
Trojkat znacznikSondy(const Scena &s, std::int32_t y)
{
    const NaEkranie a = naOsi(s, y);
    return {a + NaEkranie{0, srodekMarkeraSondy - 5}, a + NaEkranie{-5, srodekMarkeraSondy + 4},
            a + NaEkranie{5, srodekMarkeraSondy + 4}};
}

bool cyfra(char c)
{
    return c >= '0' && c <= '9';
}

// The picture's number signs as the minus sign, a glyph of its own: each '-'
// before a digit and after no letter or digit. The texts read out and the
// data keep the hyphen, the sign a spreadsheet and a screen reader take.
std::string zMinusem(std::string tekst)
{
    constexpr std::string_view minus = "−";
    for (std::size_t i = tekst.find('-'); i != std::string::npos; i = tekst.find('-', i + 1)) {
        const bool przedCyfra = i + 1 < tekst.size() && cyfra(tekst[i + 1]);
        const char przed = i > 0 ? tekst[i - 1] : ' ';
        const bool poSlowie =
            cyfra(przed) || (przed >= 'A' && przed <= 'Z') || (przed >= 'a' && przed <= 'z');
        if (przedCyfra && !poSlowie) {
            tekst.replace(i, 1, minus);
        }
    }
    return tekst;
}

void zMinusem(Dodatki &d)
{
    for (std::string &w : d.wiersze) {
        w = zMinusem(std::move(w));
    }
    for (PodpisLinijki &p : d.linijka) {
        p.napis.tekst = zMinusem(std::move(p.napis.tekst));
    }
    if (d.wykres) {
        d.wykres->tytul.tekst = zMinusem(std::move(d.wykres->tytul.tekst));
        d.wykres->krotkiTytul = zMinusem(std::move(d.wykres->krotkiTytul));
        d.wykres->okres.tekst = zMinusem(std::move(d.wykres->okres.tekst));
        for (PodzialkaWykresu *p : {&d.wykres->czas, &d.wykres->wartosciE, &d.wykres->wartosciB}) {
            for (Napis &n : p->liczby) {
                n.tekst = zMinusem(std::move(n.tekst));
            }
        }
    }
}

} // namespace

Dodatki Nakladki::dodatki(const Fala &fala) const
{
    const Scena &s = fala.scena();
    Dodatki d = samaFala(s, wiersze(fala));
    if (sonda) {
        d.znacznikSondy = znacznikSondy(s, *sonda);
    }
    if (linijka) {
        d.kreskiLinijki = kreskiLinijki(s);
        // At the y a probe and the data give, its numbers as short as they
        // are exact.
        for (std::int32_t y = -200; y <= 200; y += krokPodpisowLinijki) {
            d.linijka.push_back(
                {y, liczbaLinijki(
                        s, y, y == 0 ? std::string("0") : dlugoscFali(y, jednostki, tlumaczenie, 1),
                        d.znacznikSondy)});
        }
    }
    if (grzbiet) {
        const std::optional<std::int64_t> stopera = taktowStopera(fala);
        d.grzbiet = stopera ? probkaGrzbietu(s, orvensa::wartosci(fala).predkosc *
                                                    static_cast<double>(*stopera) *
                                                    (ustawienia::interwalMs / 1000.0))
                            : probkaGrzbietu(s);
        if (d.grzbiet >= 0) {
            d.znacznikGrzbietu = znacznikGrzbietu(s, d.grzbiet);
        }
    }
    if (sonda) {
        d.wykres = wykres(fala, *sonda);
    }
    if (sonda && sonda2) {
        d.znacznikSondy2 = znacznikSondy(s, *sonda2);
    }
    if (sonda && czolo) {
        d.czolo = widokCzola(s, *sonda, tlumaczenie);
    }
    if (energia) {
        d.energia = strzalkiEnergii(s);
    }
    if (fala.rodzaj() == RodzajFali::stojaca) {
        d.lustro = lustro(s);
    }
    if (!tor.pusty()) {
        d.elementy = rysunekToru(s, tor, ZapisLiczb::dla(tlumaczenie));
    }
    zMinusem(d);
    return d;
}

namespace {

// E and B at y over one period in any polarisation and kind of wave, and
// through the bench as the picture draws them there: each as
// its component along the line the polarisation's sine part lies on (for a
// vertical one z), B along that line turned as B is; up as the letters stand.
void wykresOgolny(const Scena &s, std::int32_t y, double skala, Wykres &w)
{
    constexpr double pelnyObrot = 2 * std::numbers::pi;
    const Ksztalt k = ksztalt(s.polaryzacja);
    const double dlugosc = std::hypot(k.xs, k.zs);
    const double nx = k.xs / dlugosc;
    const double nz = k.zs / dlugosc;
    for (int i = 0; i <= kolumnWykresu; ++i) {
        const double wt = pelnyObrot * i / kolumnWykresu;
        const PoleT<double> p = poleWSondzie(s, y, wt);
        const double e = p.ex * nx + p.ez * nz;
        const double b = p.bx * nz - p.bz * nx;
        w.e.push_back(static_cast<std::int32_t>(std::lround(-e * skala)));
        w.b.push_back(static_cast<std::int32_t>(std::lround(-b * skala)));
    }
}

// E and B at y over one period, each column's value in the graph's pixels:
// the vertical travelling wave's sine as it always was, any other through
// the probe's own sampling.
void wartosciWykresu(const Scena &s, std::int32_t y, double skala, Wykres &w)
{
    if (!s.pionowaBiegnaca()) {
        wykresOgolny(s, y, skala, w);
        return;
    }
    // At y the field is sin(2 pi' (y / lambda - t / 20)), 2 pi' the program's
    // 6.283: over a period its argument falls by 2 pi from 2 pi' y / lambda.
    using przyblizenie::dwaPi;
    constexpr double pelnyObrot = 2 * std::numbers::pi;
    const double poczatek = dwaPi * y / s.lambda;
    for (int i = 0; i <= kolumnWykresu; ++i) {
        const double sinus = std::sin(poczatek - pelnyObrot * i / kolumnWykresu);
        // Up as the letters stand: towards -z for E and -x for B.
        w.b.push_back(static_cast<std::int32_t>(std::lround(-sinus * s.amp * skala)));
        w.e.push_back(static_cast<std::int32_t>(std::lround(-sinus * s.amp * 0.75 * skala)));
    }
}

// The graph's strip: the time axis across the middle, from far enough in for
// the value axis's numbers to stand left of it.
constexpr int gora = wysokoscObrazu;
constexpr int lewa = 44;
constexpr int prawa = lewa + kolumnWykresu;
constexpr int nadTytulem = 2;
constexpr int podTekstem = 2;
constexpr int srodek = gora + wysokoscWykresu / 2 + 2;
constexpr int dol = gora + wysokoscWykresu;
constexpr int wyzej = srodek - zasiegWykresu - 2;
constexpr int nizej = srodek + zasiegWykresu + 3;
constexpr int dlugoscKreski = 3;
// How far from the end of the time axis the last time written may stand, so
// that the unit written there keeps clear of it; and the legend's pieces.
constexpr int miejsceJednostkiCzasu = 50;
constexpr int legendaOd = 230;
constexpr int odstepLegendy = 120;
constexpr int kawalekLinii = 18;
// With two probes the title names both places and the legend has three
// pieces, E at each probe, then B at the first; the period's line gives way
// to them (the time axis ends at it).
constexpr int legendaE1Od = 224;
constexpr int legendaE2Od = 344;
constexpr int legendaBOd = 422;
// The second probe's dashes: so many columns drawn, so many left out.
constexpr int kreskaLinii = 8;
constexpr int przerwaLinii = 5;

// A dashed line through the points, from the first.
std::vector<std::vector<NaEkranie>> kreskowana(const std::vector<NaEkranie> &punkty)
{
    std::vector<std::vector<NaEkranie>> kreski;
    for (std::size_t od = 0; od + 1 < punkty.size(); od += kreskaLinii + przerwaLinii) {
        const std::size_t przed = std::min(od + kreskaLinii + 1, punkty.size());
        kreski.emplace_back(punkty.begin() + static_cast<std::ptrdiff_t>(od),
                            punkty.begin() + static_cast<std::ptrdiff_t>(przed));
    }
    return kreski;
}

// The graph in its strip below the picture: the time axis across the middle,
// E and B a column each from its left end, the title above them and the
// period's length at the end of the title's row.
void rysunekWykresu(Wykres &w)
{
    w.pasOd = {0, gora};
    w.pasDo = {szerokoscObrazu, dol};
    w.osCzasu = {{lewa, srodek}, {lewa + kolumnWykresu, srodek}};
    w.osWartosci = {{lewa, wyzej}, {lewa, nizej}};
    const auto linia = [](const std::vector<std::int32_t> &v) {
        std::vector<NaEkranie> punkty;
        punkty.reserve(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            punkty.push_back({lewa + static_cast<int>(i), srodek - v[i]});
        }
        return punkty;
    };
    w.liniaE = linia(w.e);
    w.liniaB = linia(w.b);
    w.chwila = {{lewa + w.teraz, wyzej}, {lewa + w.teraz, nizej}};
    w.tytul = {{lewa, gora + nadTytulem}, Poziomo::odLewej, false, {}};
    w.okres = {{prawa, gora + nadTytulem}, Poziomo::doPrawej, false, {}};
}

// A unit's text as a label writes it, without the space it follows a number by.
std::string bezSpacji(const std::string &tekst)
{
    return tekst.starts_with(' ') ? tekst.substr(1) : tekst;
}

// A scale's number, so many steps over 10^miejsc, as short as it is exact.
std::string liczbaPodzialki(std::int64_t licznik, int miejsc, const ZapisLiczb &z)
{
    return licznik == 0 ? std::string("0") : z.dokladnie(licznik, miejsc, 1);
}

// The times of the period's ticks, k steps from its start, in its unit; the
// last ones, where the unit stands, unwritten.
void podzialkaCzasu(Wykres &w, double okres, int wykladnik, const ZapisLiczb &z)
{
    const double wJednostce = okres / std::pow(10.0, wykladnik);
    constexpr int najwiecejKresek = 6;
    const Cyfry krok = krokPodzialki(wJednostce / najwiecejKresek);
    for (std::int64_t k = 0; static_cast<double>(k) * krok.wartosc() <= wJednostce * (1 + 1e-9);
         ++k) {
        const double czesc = static_cast<double>(k) * krok.wartosc() / wJednostce;
        const int x = lewa + static_cast<int>(std::lround(kolumnWykresu * czesc));
        w.czas.kreski.push_back({{x, srodek - dlugoscKreski}, {x, srodek + dlugoscKreski + 1}});
        if (x <= prawa - miejsceJednostkiCzasu) {
            w.czas.liczby.push_back({{x, dol - podTekstem},
                                     Poziomo::srodkiem,
                                     true,
                                     liczbaPodzialki(k * krok.mantysa, -krok.wykladnik, z)});
        }
    }
}

// How many steps of the scale the graph reaches either side of its middle.
std::int64_t krokowPodzialki(double naJednostke, const Cyfry &krok)
{
    return static_cast<std::int64_t>(
        std::floor((zasiegWykresu + 0.5) / (krok.wartosc() * naJednostke)));
}

// The prefix of a scale's unit: the one its largest number reaches, so that
// the numbers stay short ("−1" kV/m rather than "−1000" V/m).
template <std::size_t N>
const Przedrostek &przedrostekPodzialki(const std::array<Przedrostek, N> &jednostki,
                                        double naJednostke, const Cyfry &krok)
{
    const Cyfry najwieksza{krok.mantysa * krokowPodzialki(naJednostke, krok), krok.wykladnik};
    return przedrostek(jednostki, najwieksza.rzad());
}

// A value axis's ticks at x, every step either side of the middle line as
// far as the graph reaches, outward (-1 to the left); their numbers to the
// left of x, in units of 10^wykladnik. naJednostke is how many pixels a unit
// of the value is.
PodzialkaWykresu podzialkaWartosci(double naJednostke, const Cyfry &krok, int wykladnik, int x,
                                   int strona, const ZapisLiczb &z)
{
    PodzialkaWykresu p;
    const double naKrok = krok.wartosc() * naJednostke;
    const std::int64_t krokow = krokowPodzialki(naJednostke, krok);
    constexpr int odKreski = 5;
    for (std::int64_t k = -krokow; k <= krokow; ++k) {
        const int y = srodek - static_cast<int>(std::lround(static_cast<double>(k) * naKrok));
        const int od = strona < 0 ? x - dlugoscKreski : x + 1;
        p.kreski.push_back({{od, y}, {od + dlugoscKreski, y}});
        p.liczby.push_back({{x - odKreski, y - wysokoscNapisu / 2},
                            Poziomo::doPrawej,
                            false,
                            liczbaPodzialki(k * krok.mantysa, wykladnik - krok.wykladnik, z)});
    }
    return p;
}

} // namespace

Cyfry krokPodzialki(double v)
{
    if (!(v > 0) || !std::isfinite(v)) {
        return {1, 0};
    }
    auto wykladnik = static_cast<int>(std::floor(std::log10(v)));
    const double m = v / Cyfry{1, wykladnik}.wartosc();
    constexpr double luz = 1e-9;
    for (const std::int64_t krok : {1, 2, 5}) {
        if (m <= static_cast<double>(krok) * (1 + luz)) {
            return {krok, wykladnik};
        }
    }
    return {1, wykladnik + 1};
}

SkladoweWykresu skladoweWykresu(Polaryzacja polaryzacja)
{
    // Up on the graph is where the picture's letters stand: the triad's +z
    // for a vertical E and its +x for B; a horizontal E's B stands at -z.
    switch (polaryzacja) {
    case Polaryzacja::pionowa:
        return {"E_z", "B_x"};
    case Polaryzacja::pozioma:
        return {"E_x", "−B_z"};
    default:
        break;
    }
    return {"E_∥", "B_⊥"};
}

bool tylkoChwilaInna(const Wykres &a, const Wykres &b)
{
    Wykres bezChwili = b;
    bezChwili.teraz = a.teraz;
    bezChwili.chwila = a.chwila;
    return bezChwili == a;
}

Wykres Nakladki::wykres(const Fala &fala, std::int32_t y) const
{
    const Scena &s = fala.scena();
    // At y the field is sin(2 pi' (y / lambda - t / 20)), 2 pi' the program's
    // 6.283: over a period its argument falls by 2 pi from 2 pi' y / lambda
    // (less a whole number of turns), and now it has fallen by the fraction
    // of a turn that 2 pi' t / 20 is past a whole one.
    using przyblizenie::dwaPi;
    constexpr double pelnyObrot = 2 * std::numbers::pi;
    const double obrotow = dwaPi * static_cast<double>(s.czasFazy()) / 20 / pelnyObrot;
    Wykres w;
    w.y = y;
    w.teraz = static_cast<int>((obrotow - std::floor(obrotow)) * kolumnWykresu);
    const double skala = static_cast<double>(zasiegWykresu) / ustawienia::amp.najwiecej;
    wartosciWykresu(s, y, skala, w);
    rysunekWykresu(w);
    const std::string wY = dlugoscFali(y, jednostki, tlumaczenie, 1);
    w.tytul.tekst = wstaw(tlumacz(tlumaczenie, doTlumaczenia("orvensa", "E i B w y = %1")), {wY});
    w.krotkiTytul = wstaw(tlumacz(tlumaczenie, doTlumaczenia("orvensa", "y = %1")), {wY});
    if (sonda2) {
        drugaSonda(w, s, *sonda2, skala);
    }
    const Wartosci wartosci = wartosciPola(fala);
    w.okres.tekst = sonda2 ? std::string() : wierszeWartosci(wartosci, jednostki, tlumaczenie)[1];
    skale(w, wartosci, fala.polaryzacja(), skala * s.amp);
    return w;
}

void Nakladki::skale(Wykres &w, const Wartosci &wartosci, Polaryzacja polaryzacja,
                     double pikseliB) const
{
    const Pisarz pisarz(wartosci, jednostki, tlumaczenie);
    const ZapisLiczb &z = pisarz.liczby();
    const auto [okres, jednostkaOkresu] = pisarz.okresIJednostka();
    podzialkaCzasu(w, okres, jednostkaOkresu->wykladnik, z);
    const std::string w_ = pisarz.t(doTlumaczenia("orvensa", "%1 w %2"));
    w.jednostkaCzasu = {{szerokoscObrazu - 2, dol - podTekstem},
                        Poziomo::doPrawej,
                        true,
                        wstaw(w_, {"t", bezSpacji(pisarz.t(jednostkaOkresu->jednostka))})};
    // Three or more steps of the scale either side at the largest.
    constexpr double krokowDoKranca = 2.5;
    const double pikseliE = 0.75 * pikseliB;
    std::string jednostkaE = bezSpacji(pisarz.t(doTlumaczenia("orvensa", " j.")));
    std::string jednostkaB = jednostkaE;
    if (wartosci.e0 > 0) {
        // E₀ and B₀ = E₀/c drawn at their amplitudes' pixels.
        w.wspolna = false;
        const double e0 = wartosci.e0;
        const double b0 = indukcjaZNatezenia(e0);
        const Cyfry krokE = krokPodzialki(zasiegWykresu / (pikseliE / e0) / krokowDoKranca);
        const Cyfry krokB = krokPodzialki(zasiegWykresu / (pikseliB / b0) / krokowDoKranca);
        const Przedrostek &pE = przedrostekPodzialki(woltowNaMetr, pikseliE / e0, krokE);
        const Przedrostek &pB = przedrostekPodzialki(tesli, pikseliB / b0, krokB);
        w.wartosciE = podzialkaWartosci(pikseliE / e0, krokE, pE.wykladnik, lewa, -1, z);
        w.osB = Odcinek{{prawa, wyzej}, {prawa, nizej}};
        w.wartosciB = podzialkaWartosci(pikseliB / b0, krokB, pB.wykladnik, prawa, 1, z);
        jednostkaE = bezSpacji(pisarz.t(pE.jednostka));
        jednostkaB = bezSpacji(pisarz.t(pB.jednostka));
    } else {
        // E at three quarters of the amplitude in units, B at all of it: one
        // scale, in the model's units, fits both.
        const double naJednostke = pikseliB / wartosci.amplituda;
        const Cyfry krok = krokPodzialki(zasiegWykresu / naJednostke / krokowDoKranca);
        w.wartosciE = podzialkaWartosci(naJednostke, krok, 0, lewa, -1, z);
    }
    const SkladoweWykresu skladowe = skladoweWykresu(polaryzacja);
    const int yLegendy = gora + nadTytulem + wysokoscNapisu / 2;
    const bool dwie = w.y2.has_value();
    const int odE = dwie ? legendaE1Od : legendaOd;
    const int odB = dwie ? legendaBOd : legendaOd + odstepLegendy;
    w.legendaE = {{odE, yLegendy}, {odE + kawalekLinii, yLegendy}};
    w.legendaB = {{odB, yLegendy}, {odB + kawalekLinii, yLegendy}};
    constexpr int zaLinia = 4;
    const std::string e = std::string(skladowe.e) + (dwie ? "(y₁)" : "");
    w.opisE = {{w.legendaE.b.x + zaLinia, gora + nadTytulem},
               Poziomo::odLewej,
               false,
               wstaw(w_, {e, jednostkaE})};
    if (dwie) {
        // On E's scale: its name alone.
        std::vector<NaEkranie> kawalek;
        for (int x = legendaE2Od; x <= legendaE2Od + kawalekLinii; ++x) {
            kawalek.push_back({x, yLegendy});
        }
        for (const std::vector<NaEkranie> &k : kreskowana(kawalek)) {
            w.legendaE2.push_back({k.front(), k.back()});
        }
        w.opisE2 = {{legendaE2Od + kawalekLinii + zaLinia, gora + nadTytulem},
                    Poziomo::odLewej,
                    false,
                    std::string(skladowe.e) + "(y₂)"};
    }
    w.opisB = {{w.legendaB.b.x + zaLinia, gora + nadTytulem},
               Poziomo::odLewej,
               false,
               wstaw(w_, {skladowe.b, jednostkaB})};
}

void Nakladki::drugaSonda(Wykres &w, const Scena &s, std::int32_t y2, double skala) const
{
    Wykres druga;
    wartosciWykresu(s, y2, skala, druga);
    w.y2 = y2;
    w.e2 = std::move(druga.e);
    std::vector<NaEkranie> punkty;
    punkty.reserve(w.e2.size());
    for (std::size_t i = 0; i < w.e2.size(); ++i) {
        punkty.push_back({lewa + static_cast<int>(i), srodek - w.e2[i]});
    }
    w.liniaE2 = kreskowana(punkty);
    w.tytul.tekst = wstaw(
        tlumacz(tlumaczenie, doTlumaczenia("orvensa", "y₁ = %1, y₂ = %2")),
        {dlugoscFali(w.y, jednostki, tlumaczenie, 1), dlugoscFali(y2, jednostki, tlumaczenie, 1)});
    // Both places are as short as the title gets.
    w.krotkiTytul = w.tytul.tekst;
}

std::string dlugoscFali(std::int32_t lambda, Jednostki jednostki, const Tlumaczenie &tlumaczenie,
                        int cyfr)
{
    const Wartosci w{};
    return Pisarz(w, jednostki, tlumaczenie).dlugosc(lambda, cyfr);
}

std::vector<std::string> wierszeWartosci(const Wartosci &w, Jednostki jednostki,
                                         const Tlumaczenie &tlumaczenie)
{
    const Pisarz p(w, jednostki, tlumaczenie);
    return jednostki == Jednostki::model ? p.wModelu() : p.wRzeczywistych();
}

} // namespace orvensa
