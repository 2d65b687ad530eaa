// The probe's graph's texts at the scales a page draws it at: below 1, where
// the baked characters stand larger than the canvas's own, none touches
// another or leaves the strip, in every language; from 1 up none touches
// another either, each standing where the core put it but for a number in
// another's way.

#include "klatka.h"
#include "odtwarzanie.h"
#include "plotnopowiekszone.h"
#include "rysunek.h"
#include "tlumaczenia.h"
#include "ustawienia.h"
#include "wartosci.h"
#include "widok.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace orvensa;

namespace {

struct Zapisany
{
    std::string tekst;
    klatka::Ramka ramka;
};

std::ostream &operator<<(std::ostream &o, const Zapisany &z)
{
    return o << '"' << z.tekst << "\" (" << z.ramka.od.x << "," << z.ramka.od.y << ")-("
             << z.ramka.przed.x << "," << z.ramka.przed.y << ")";
}

// The surface at a fractional scale, keeping each text set below the
// picture with the box it takes, by the surface's own measures.
class ZapisujacePlotno
{
public:
    ZapisujacePlotno(int szerokosc, int wysokosc, double skala) : p_(szerokosc, wysokosc, skala) {}

    double skala() const { return p_.skala(); }
    void setPenColor(Kolor k) { p_.setPenColor(k); }
    void setBrushColor(Kolor k) { p_.setBrushColor(k); }
    void setFontHeight(int h) { p_.setFontHeight(h); }
    void setFontHeightWSkali(int h, double s) { p_.setFontHeightWSkali(h, s); }
    void setFontColor(Kolor k) { p_.setFontColor(k); }
    void moveTo(int x, int y) { p_.moveTo(x, y); }
    void lineTo(int x, int y) { p_.lineTo(x, y); }
    void polygon(std::span<const Punkt> punkty) { p_.polygon(punkty); }
    void rectangle(int x1, int y1, int x2, int y2) { p_.rectangle(x1, y1, x2, y2); }
    void zacznijObszar() { p_.zacznijObszar(); }
    int szerokoscTekstu(std::string_view t) const { return p_.szerokoscTekstu(t); }
    int wysokoscTekstu() const { return p_.wysokoscTekstu(); }
    void textOut(int x, int y, std::string_view t)
    {
        if (y >= wysokoscObrazu) {
            napisy.push_back(
                {std::string(t), {{x, y}, {x + szerokoscTekstu(t), y + wysokoscTekstu()}}});
        }
        p_.textOut(x, y, t);
    }

    std::vector<Zapisany> napisy;

private:
    PlotnoPowiekszone p_;
};

Tlumaczenie wJezyku(const char *kod)
{
    if (std::string_view(kod) == "pl") {
        return {};
    }
    auto t = std::make_shared<TekstyWiersza>("orvensa");
    EXPECT_TRUE(t->ustaw(kod));
    return [t](std::string_view s) { return t->rdzenia(s); };
}

// A probe's view in a language: its graph and its texts drawn at a scale.
struct Rysunek
{
    Wykres wykres;
    std::vector<Zapisany> napisy;
};

Rysunek narysuj(const std::string &widok, const char *jezyk, double skala)
{
    Odtwarzanie o;
    o.ustawWidok(std::get<Widok>(czytajWidok(widok)));
    o.ustawTlumaczenie(wJezyku(jezyk));
    const Dodatki d = o.dodatki();
    EXPECT_TRUE(d.wykres);
    ZapisujacePlotno p(szerokoscObrazu, o.wysokoscKlatki(), skala);
    rysujKlatke(o.fala().scena(), p, d);
    return {d.wykres.value_or(Wykres{}), std::move(p.napisy)};
}

// The graph in real units and the model's, E₀ small and large, the
// polarisations with their legends' longest components, probes at the
// ends and the middle.
const char *const widoki[] = {
    "wartosci&sonda=50&e0=5&jednostki=mikrofale",
    "sonda=-200",
    "sonda=225&lambda=450&amp=100",
    "sonda=-225&polaryzacja=pozioma&e0=2000&jednostki=radio",
    "sonda=100&polaryzacja=kolowa-prawa&fala=stojaca&jednostki=rentgen&e0=0.5",
    "sonda=0&polaryzacja=eliptyczna&jednostki=swiatlo&e0=123456",
    "sonda=-99&lambda=200&jednostki=podczerwien&e0=1&amp=120",
    // Two probes: three pieces of legend, the title naming both places.
    "sonda=-225&sonda2=-225&jednostki=radio&e0=2000&polaryzacja=pozioma",
    "sonda=100&sonda2=-150&czolo&polaryzacja=kolowa-prawa&wartosci",
};
const char *const jezyki[] = {"pl", "en", "uk"};

TEST(PasWykresu, BelowScaleOneNoTextTouchesAnotherOrLeavesTheStrip)
{
    for (const double skala : {0.5, 0.57, 0.64, 0.7, 0.75, 0.83, 0.9, 0.99}) {
        for (const char *jezyk : jezyki) {
            for (const char *widok : widoki) {
                SCOPED_TRACE(testing::Message() << widok << " in " << jezyk << " at " << skala);
                const Rysunek r = narysuj(widok, jezyk, skala);
                const klatka::Ramka pas{{r.wykres.pasOd.x + 1, r.wykres.pasOd.y + 1},
                                        {r.wykres.pasDo.x - 1, r.wykres.pasDo.y - 1}};
                // The title or its short form, the period, the unit, the
                // legend and at least the middle of each scale.
                EXPECT_GE(r.napisy.size(), 6U + (r.wykres.wspolna ? 0U : 1U));
                for (std::size_t i = 0; i < r.napisy.size(); ++i) {
                    EXPECT_TRUE(r.napisy[i].ramka.wewnatrz(pas)) << r.napisy[i];
                    for (std::size_t j = i + 1; j < r.napisy.size(); ++j) {
                        EXPECT_FALSE(r.napisy[i].ramka.zachodziNa(r.napisy[j].ramka))
                            << r.napisy[i] << " on " << r.napisy[j];
                    }
                }
                for (const Napis *n : {&r.wykres.okres, &r.wykres.jednostkaCzasu, &r.wykres.opisE,
                                       &r.wykres.opisB, &r.wykres.opisE2}) {
                    // With two probes the period gives way; with one there
                    // is no second legend.
                    if (n->tekst.empty()) {
                        continue;
                    }
                    EXPECT_TRUE(std::any_of(r.napisy.begin(), r.napisy.end(),
                                            [&](const Zapisany &z) { return z.tekst == n->tekst; }))
                        << n->tekst << " is left out";
                }
            }
        }
    }
}

// Each text's box as the core placed it, by the surface's widths.
klatka::Ramka miejsceRdzenia(const Napis &n, int szerokosc, int wysokosc)
{
    int x = n.gdzie.x;
    if (n.poziomo == Poziomo::srodkiem) {
        x -= szerokosc / 2;
    } else if (n.poziomo == Poziomo::doPrawej) {
        x -= szerokosc;
    }
    const int y = n.nadPunktem ? n.gdzie.y - wysokoscNapisu : n.gdzie.y;
    return {{x, y}, {x + szerokosc, y + wysokosc}};
}

// From 1 up no two texts touch, and each stands where the core put it, but
// for a value's number whose place there touches another text (B's lowest
// beside the time's unit, "−10" on "t w ns" at scale 1): it stands above
// or below its place by up to half its height, nearer the middle line, or
// is left out.
TEST(PasWykresu, FromScaleOneUpEveryTextStandsWhereTheCorePutItButForANumberInTheWay)
{
    int przesunietych = 0;
    for (const double skala :
         {1.0, 1.126, 1.25, 1.376, 1.5, 1.626, 1.876, 2.0, 2.26, 2.76, 3.0, 3.51, 4.0, 8.0}) {
        for (const char *jezyk : jezyki) {
            for (const char *widok : widoki) {
                SCOPED_TRACE(testing::Message() << widok << " in " << jezyk << " at " << skala);
                const Rysunek r = narysuj(widok, jezyk, skala);
                PlotnoPowiekszone miara(szerokoscObrazu, wysokoscObrazu, skala);
                miara.setFontHeight(klatka::panelWartosci.wiersz);
                for (std::size_t i = 0; i < r.napisy.size(); ++i) {
                    for (std::size_t j = i + 1; j < r.napisy.size(); ++j) {
                        EXPECT_FALSE(r.napisy[i].ramka.zachodziNa(r.napisy[j].ramka))
                            << r.napisy[i] << " on " << r.napisy[j];
                    }
                }
                const Wykres &w = r.wykres;
                // The texts that always stand, in the order drawn, then each
                // scale's numbers, which may be left out.
                std::vector<const Napis *> stale{&w.tytul, &w.okres, &w.jednostkaCzasu, &w.opisE,
                                                 &w.opisB};
                if (w.y2) {
                    // The period gives way to the second probe's legend.
                    stale.erase(stale.begin() + 1);
                    stale.push_back(&w.opisE2);
                }
                for (const Napis &n : w.czas.liczby) {
                    stale.push_back(&n);
                }
                ASSERT_GE(r.napisy.size(), stale.size());
                const auto naMiejscu = [](const Zapisany &z, const Napis &n) {
                    return miejsceRdzenia(n, z.ramka.przed.x - z.ramka.od.x,
                                          z.ramka.przed.y - z.ramka.od.y);
                };
                for (std::size_t i = 0; i < stale.size(); ++i) {
                    const Zapisany &z = r.napisy[i];
                    ASSERT_EQ(z.tekst, stale[i]->tekst);
                    EXPECT_EQ(z.ramka.od, naMiejscu(z, *stale[i]).od) << z;
                }
                const int wysokosc = r.napisy.front().ramka.przed.y - r.napisy.front().ramka.od.y;
                // Whether a box touches any text drawn but the one at i.
                const auto wDrodze = [&](const klatka::Ramka &m, std::size_t i) {
                    for (std::size_t j = 0; j < r.napisy.size(); ++j) {
                        if (j != i && r.napisy[j].ramka.zachodziNa(m)) {
                            return true;
                        }
                    }
                    return false;
                };
                std::size_t i = stale.size();
                for (const PodzialkaWykresu *p : {&w.wartosciE, &w.wartosciB}) {
                    for (const Napis &n : p->liczby) {
                        const bool jest = i < r.napisy.size() && r.napisy[i].tekst == n.tekst;
                        const klatka::Ramka m =
                            jest ? naMiejscu(r.napisy[i], n)
                                 : miejsceRdzenia(n, miara.szerokoscTekstu(n.tekst), wysokosc);
                        if (jest && r.napisy[i].ramka.od == m.od) {
                            ++i;
                            continue;
                        }
                        EXPECT_TRUE(wDrodze(m, i)) << n.tekst << " moved or left out, in no way";
                        if (jest) {
                            const Zapisany &z = r.napisy[i];
                            EXPECT_EQ(z.ramka.od.x, m.od.x) << z;
                            const int o = z.ramka.od.y - m.od.y;
                            const bool kuSrodkowi =
                                (o < 0) == (m.od.y + wysokosc / 2 > w.osCzasu.a.y);
                            EXPECT_TRUE(kuSrodkowi && std::abs(o) <= wysokosc / 2) << z;
                            ++przesunietych;
                            ++i;
                        }
                    }
                }
                EXPECT_EQ(i, r.napisy.size()) << "every text drawn is one the core put";
            }
        }
    }
    EXPECT_GT(przesunietych, 0) << "the view with B's lowest number beside the time's unit";
}

} // namespace
