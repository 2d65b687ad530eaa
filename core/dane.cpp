#include "dane.h"

#include "lawa.h"
#include "polaryzacja.h"
#include "scena.h"
#include "ustawienia.h"
#include "wartosci.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace orvensa {

namespace {

constexpr std::string_view jednostkaModelu = doTlumaczenia("orvensa", " j.");

class PisarzCsv
{
public:
    PisarzCsv(Jednostki jednostki, const Tlumaczenie &tlumaczenie, bool energia, double e0)
        : skala_(skala(jednostki)), t_(tlumaczenie), liczby_(ZapisLiczb::dla(tlumaczenie)),
          pole_(liczby_.przecinek == "," ? ";" : ","), energia_(energia),
          e0_(jednostki != Jednostki::model ? e0 : 0)
    {
    }

    bool rzeczywiste() const { return skala_.jednostki != Jednostki::model; }

    // Fields are written unquoted, so a text given here must hold neither the separator nor a line
    // break.
    void wiersz(const std::vector<std::string> &pola)
    {
        for (std::size_t i = 0; i < pola.size(); ++i) {
            tekst_ += (i > 0 ? pole_ : "") + pola[i];
        }
        tekst_ += "\r\n";
    }

    // A column's name with its unit: "Ez (j.)".
    std::string kolumna(std::string_view nazwa, std::string_view jednostka) const
    {
        std::string j = tlumacz(t_, jednostka);
        j.erase(0, j.find_first_not_of(' '));
        return std::string(nazwa) + " (" + j + ")";
    }

    std::string dlugosc(long double v) const
    {
        return liczby_.dziesietne(static_cast<double>(v), 3);
    }

    // A time in seconds as a spreadsheet reads a small one: "1,601E-9".
    std::string sekundy(double t) const
    {
        // Zero has no leading digit to scale by, so it is written apart.
        if (t == 0) {
            return "0";
        }
        // For 1.601e-9 the mantissa is 1601 and its exponent -12, so the order is -9 and three
        // decimals are written before "E-9".
        const Cyfry c = cyfryZnaczace(t, 4);
        return liczby_.zapisz(c, c.rzad()) + "E" + std::to_string(c.rzad());
    }

    // A field in SI units to four significant digits, signed: "-2,902E-6".
    std::string naukowo(long double v) const
    {
        const auto d = static_cast<double>(v);
        if (d >= 0) {
            return sekundy(d);
        }
        std::string t = "-";
        t.append(sekundy(-d));
        return t;
    }

    // A length of whole units in metres, exactly: mantissa and power of ten,
    // as a spreadsheet reads "-225E-2".
    std::string metry(std::int32_t jednostek) const
    {
        // Stays in integers, so nothing is rounded: -225 at 16 x 10^-10 m becomes "-3600E-10".
        return std::to_string(jednostek * skala_.mnoznik) + "E" + std::to_string(skala_.wykladnik);
    }

    // The four components at y on the axis along the triad's X and Z, which
    // point where the model's -x and -z do: where the letters B and E stand.
    std::vector<std::string> pola(const Scena &s, std::int32_t y) const
    {
        const bool zPola = !s.pionowaBiegnaca() || energia_;
        const PoleT<long double> p = zPola ? s.pole(y) : PoleT<long double>{};
        std::array<long double, 4> skladowe{};
        if (s.pionowaBiegnaca()) {
            const long double sinus = s.sinus(y);
            skladowe = {0, -sinus * (s.amp * 0.75L), -sinus * s.amp, 0};
        } else {
            const auto wTrojnogu = [](long double v) { return -v + 0.0L; };
            skladowe = {wTrojnogu(p.ex), wTrojnogu(p.ez), wTrojnogu(p.bx), wTrojnogu(p.bz)};
        }
        std::vector<std::string> w;
        w.reserve(2 * skladowe.size() + 1);
        for (const long double v : skladowe) {
            w.push_back(dlugosc(v));
        }
        if (e0_ > 0) {
            // E at three quarters of the amplitude stands for E0, B at all of
            // it for B0 = E0/c.
            const long double naE = e0_ / (0.75L * s.amp);
            const long double naB = indukcjaZNatezenia(e0_) / s.amp;
            for (std::size_t i = 0; i < skladowe.size(); ++i) {
                w.push_back(naukowo(skladowe[i] * (i < 2 ? naE : naB) + 0.0L));
            }
        }
        if (energia_) {
            const long double e0b0 = 0.75L * s.amp * s.amp;
            w.push_back(dlugosc(przeplyw(p) / e0b0 + 0.0L));
        }
        return w;
    }

    // The second probe's E: its columns, and their fields from its four.
    std::vector<std::string> kolumnyE2() const
    {
        std::vector<std::string> k = {kolumna("Ex₂", jednostkaModelu),
                                      kolumna("Ez₂", jednostkaModelu)};
        if (e0_ > 0) {
            k.push_back(kolumna("Ex₂", doTlumaczenia("orvensa", " V/m")));
            k.push_back(kolumna("Ez₂", doTlumaczenia("orvensa", " V/m")));
        }
        return k;
    }
    std::vector<std::string> poleE2(const Scena &s, std::int32_t y) const
    {
        const std::vector<std::string> p = pola(s, y);
        std::vector<std::string> e = {p[0], p[1]};
        if (e0_ > 0) {
            e.push_back(p[4]);
            e.push_back(p[5]);
        }
        return e;
    }

    // The field components' names, and the flow's where it is shown.
    std::vector<std::string> kolumnyPol() const
    {
        std::vector<std::string> k;
        for (const std::string_view s : {"Ex", "Ez", "Bx", "Bz"}) {
            k.push_back(kolumna(s, jednostkaModelu));
        }
        if (e0_ > 0) {
            for (const std::string_view s : {"Ex", "Ez"}) {
                k.push_back(kolumna(s, doTlumaczenia("orvensa", " V/m")));
            }
            for (const std::string_view s : {"Bx", "Bz"}) {
                k.push_back(kolumna(s, doTlumaczenia("orvensa", " T")));
            }
        }
        if (energia_) {
            k.emplace_back("S (E₀B₀)");
        }
        return k;
    }

    // Moves the text out, so it is called once, after the last row.
    std::string wynik() { return std::move(tekst_); }

    const SkalaJednostek &skala_;
    const Tlumaczenie &t_;
    ZapisLiczb liczby_;
    std::string pole_;
    bool energia_;
    double e0_;
    std::string tekst_;
};

// Where the rows stand: at each arrow's foot; through a bench at every
// sample the curves pass through, and at each element's place (the field
// just before it), so that even a region narrower than the samples' step
// has its row.
std::vector<std::int32_t> wierszeY(const Scena &s)
{
    std::vector<std::int32_t> y;
    if (!s.lawa) {
        for (int j = 0; j < liczbaStrzalek; ++j) {
            y.push_back(15 * j - 225);
        }
        return y;
    }
    for (int k = 0; k < liczbaProbek; ++k) {
        y.push_back(5 * k - 225);
    }
    for (const Obszar &o : s.lawa->obszary()) {
        if (o.koniec >= -225 && o.koniec <= 225) {
            y.push_back(static_cast<std::int32_t>(o.koniec));
        }
    }
    std::sort(y.begin(), y.end());
    y.erase(std::unique(y.begin(), y.end()), y.end());
    return y;
}

void strzalki(PisarzCsv &p, const Fala &fala)
{
    const Scena &s = fala.scena();
    std::vector<std::string> naglowek = {p.kolumna("y", jednostkaModelu)};
    if (p.rzeczywiste()) {
        naglowek.push_back(p.kolumna("y", doTlumaczenia("orvensa", " m")));
    }
    if (s.lawa) {
        naglowek.emplace_back("n");
    }
    const std::vector<std::string> kolumny = p.kolumnyPol();
    naglowek.insert(naglowek.end(), kolumny.begin(), kolumny.end());
    p.wiersz(naglowek);
    for (const std::int32_t y : wierszeY(s)) {
        std::vector<std::string> w = {std::to_string(y)};
        if (p.rzeczywiste()) {
            w.push_back(p.metry(y));
        }
        if (s.lawa) {
            w.push_back(p.liczby_.dziesietne(s.lawa->obszar(y).n, 2));
        }
        const std::vector<std::string> pola = p.pola(s, y);
        w.insert(w.end(), pola.begin(), pola.end());
        p.wiersz(w);
    }
}

void sonda(PisarzCsv &p, const Fala &fala, std::int32_t y, std::optional<std::int32_t> y2)
{
    const Wartosci w = wartosci(fala);
    constexpr double sekundTaktu = ustawienia::interwalMs / 1000.0;
    // The ticks that fall within one period from now.
    const auto taktow = static_cast<int>(std::ceil(w.okres / sekundTaktu - 1e-9));
    // Real time runs this much faster than the animation's.
    const double realnych = p.rzeczywiste()
                                ? (w.lambda * static_cast<double>(p.skala_.mnoznik) *
                                   std::pow(10.0, p.skala_.wykladnik) / predkoscSwiatla) /
                                      w.okres
                                : 1;
    std::vector<std::string> naglowek = {p.kolumna("t", doTlumaczenia("orvensa", " s"))};
    const std::vector<std::string> kolumny = p.kolumnyPol();
    naglowek.insert(naglowek.end(), kolumny.begin(), kolumny.end());
    if (y2) {
        const std::vector<std::string> e2 = p.kolumnyE2();
        naglowek.insert(naglowek.end(), e2.begin(), e2.end());
    }
    p.wiersz(naglowek);
    Scena s = fala.scena();
    for (int k = 0; k < taktow; ++k) {
        const double t = k * sekundTaktu * realnych;
        std::vector<std::string> r = {p.rzeczywiste() ? p.sekundy(t) : p.liczby_.dziesietne(t, 2)};
        const std::vector<std::string> pola = p.pola(s, y);
        r.insert(r.end(), pola.begin(), pola.end());
        if (y2) {
            const std::vector<std::string> e2 = p.poleE2(s, *y2);
            r.insert(r.end(), e2.begin(), e2.end());
        }
        p.wiersz(r);
        s.krokczasu(ustawienia::interwalMs);
    }
}

} // namespace

std::string daneCsv(const Fala &fala, Jednostki jednostki, const Tlumaczenie &tlumaczenie,
                    std::optional<std::int32_t> y, bool energia, double e0,
                    std::optional<std::int32_t> y2)
{
    PisarzCsv p(jednostki, tlumaczenie, energia, e0);
    if (y) {
        sonda(p, fala, *y, y2);
    } else {
        strzalki(p, fala);
    }
    return std::string(znacznikUtf8) + p.wynik();
}

} // namespace orvensa
