// The physics of every kind of wave, read back from the data a lesson saves:
// E and B at right angles with E x B along the travel, circles that keep
// their radius and turn the way their name says, the standing wave's node at
// the mirror and its flow of energy that averages out; and the drawing that
// goes with it.

#include "dane.h"
#include "fala.h"
#include "odtwarzanie.h"
#include "polaryzacja.h"
#include "polecenia.h"
#include "scena.h"
#include "teksty.h"
#include "wartosci.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvensa {
namespace {

// One row of the data: y or t, then Ex, Ez, Bx, Bz and S along the triad's axes.
struct Wiersz
{
    double klucz;
    double ex;
    double ez;
    double bx;
    double bz;
    double s;
};

// The rows of a Polish file: ';' between fields, a decimal comma.
std::vector<Wiersz> czytaj(const std::string &csv)
{
    std::vector<Wiersz> wiersze;
    std::size_t od = csv.find("\r\n") + 2;
    while (od < csv.size()) {
        const std::size_t koniec = csv.find("\r\n", od);
        std::string linia = csv.substr(od, koniec - od);
        std::replace(linia.begin(), linia.end(), ',', '.');
        std::vector<double> pola;
        for (std::size_t p = 0; p <= linia.size();) {
            const std::size_t q = std::min(linia.find(';', p), linia.size());
            pola.push_back(std::stod(linia.substr(p, q - p)));
            p = q + 1;
        }
        EXPECT_EQ(pola.size(), 6u) << linia;
        pola.resize(6);
        wiersze.push_back({pola[0], pola[1], pola[2], pola[3], pola[4], pola[5]});
        od = koniec + 2;
    }
    return wiersze;
}

double dlugoscE(const Wiersz &w)
{
    return std::hypot(w.ex, w.ez);
}
double dlugoscB(const Wiersz &w)
{
    return std::hypot(w.bx, w.bz);
}

struct Przypadek
{
    std::int32_t lambda;
    std::int32_t amp;
    ustawienia::Predkosc predkosc;
    std::uint64_t takty;
};

constexpr Przypadek przypadki[] = {
    {200, 100, ustawienia::Predkosc::stalyOkres, 0},
    {333, 137, ustawienia::Predkosc::stalyOkres, 17},
    {450, 150, ustawienia::Predkosc::stala, 123},
    {271, 113, ustawienia::Predkosc::stala, 100001},
};

// Every polarisation the menu offers, from its rows: a new one is tested too.
const std::vector<Polaryzacja> polaryzacje = [] {
    std::vector<Polaryzacja> p;
    for (const Wybor &w : polecenia::polaryzacje) {
        p.push_back(static_cast<Polaryzacja>(w.wartosc));
    }
    return p;
}();

Fala fala(const Przypadek &p, Polaryzacja polaryzacja, RodzajFali rodzaj)
{
    Fala f({ustawienia::katz.domyslnie, ustawienia::katp.domyslnie, p.lambda, p.amp});
    f.ustawPredkosc(p.predkosc);
    f.ustawPolaryzacje(polaryzacja);
    f.ustawRodzaj(rodzaj);
    f.przewin(p.takty);
    return f;
}

// The data's three decimals, and the products of two of them.
constexpr double dokladnosc = 0.0006;

TEST(Fale, TravellingEAndBStandAtRightAnglesWithTheirRatioAndTheFlowAlongTheTravel)
{
    for (const Przypadek &p : przypadki) {
        for (const Polaryzacja pol : polaryzacje) {
            const Fala f = fala(p, pol, RodzajFali::biegnaca);
            const std::vector<Wiersz> w = czytaj(daneCsv(f, Jednostki::model, {}, {}, true));
            ASSERT_EQ(w.size(), static_cast<std::size_t>(liczbaStrzalek));
            const double e0b0 = 0.75 * p.amp * p.amp;
            double najmniejE = 1e9;
            double najwiecejE = 0;
            for (const Wiersz &r : w) {
                const std::string co = "polaryzacja " + std::to_string(static_cast<int>(pol)) +
                                       " lambda " + std::to_string(p.lambda) + " y " +
                                       std::to_string(r.klucz);
                EXPECT_NEAR(r.ex * r.bx + r.ez * r.bz, 0, 2 * p.amp * 2 * dokladnosc) << co;
                EXPECT_NEAR(dlugoscB(r) * 0.75, dlugoscE(r), 2.5 * dokladnosc) << co;
                // (E x B) . Y in the triad's right-handed axes.
                const double przeplyw = r.ez * r.bx - r.ex * r.bz;
                EXPECT_GE(przeplyw, -2 * p.amp * 2 * dokladnosc) << co;
                EXPECT_NEAR(r.s, przeplyw / e0b0, 0.002) << co;
                najmniejE = std::min(najmniejE, dlugoscE(r));
                najwiecejE = std::max(najwiecejE, dlugoscE(r));
            }
            if (pol == Polaryzacja::kolowaPrawa || pol == Polaryzacja::kolowaLewa) {
                EXPECT_NEAR(najmniejE, 0.75 * p.amp, dokladnosc) << static_cast<int>(pol);
                EXPECT_NEAR(najwiecejE, 0.75 * p.amp, dokladnosc) << static_cast<int>(pol);
            }
        }
    }
}

// Over one period at a point: how E turns, seen along the triad's Y, and the
// mean flow of energy there.
struct Obrot
{
    double wokolY = 0;
    double sredniPrzeplyw = 0;
};

Obrot wCzasie(const Fala &f, std::int32_t y)
{
    const std::vector<Wiersz> w = czytaj(daneCsv(f, Jednostki::model, {}, y, true));
    Obrot o;
    for (std::size_t i = 0; i < w.size(); ++i) {
        o.sredniPrzeplyw += w[i].s;
        if (i + 1 < w.size()) {
            // (E(t) x E(t + 1)) . Y: negative where E turns from X towards Z.
            o.wokolY += w[i].ez * w[i + 1].ex - w[i].ex * w[i + 1].ez;
        }
    }
    o.sredniPrzeplyw /= static_cast<double>(w.size());
    return o;
}

TEST(Fale, EachPolarisationTurnsAsItsNameSaysAndCarriesItsMeanFlow)
{
    // Right-handed, facing the oncoming wave (looking along -Y), is clockwise:
    // from X towards Z, which is a turn about -Y.
    const struct
    {
        Polaryzacja polaryzacja;
        int znak;
        double srednia;
    } tabela[] = {
        {Polaryzacja::pionowa, 0, 0.5},    {Polaryzacja::pozioma, 0, 0.5},
        {Polaryzacja::skosna, 0, 0.5},     {Polaryzacja::kolowaPrawa, -1, 1.0},
        {Polaryzacja::kolowaLewa, 1, 1.0}, {Polaryzacja::eliptyczna, -1, 0.625},
    };
    for (const Przypadek &p : przypadki) {
        for (const auto &t : tabela) {
            for (const std::int32_t y : {-225, 0, 137}) {
                const Obrot o = wCzasie(fala(p, t.polaryzacja, RodzajFali::biegnaca), y);
                const std::string co = std::to_string(static_cast<int>(t.polaryzacja)) +
                                       " lambda " + std::to_string(p.lambda) + " y " +
                                       std::to_string(y);
                if (t.znak == 0) {
                    EXPECT_NEAR(o.wokolY, 0, 20.0) << co;
                } else {
                    EXPECT_GT(o.wokolY * t.znak, 1000.0) << co;
                }
                EXPECT_NEAR(o.sredniPrzeplyw, t.srednia, 0.005) << co;
                EXPECT_NEAR(sredniPrzeplyw(t.polaryzacja, RodzajFali::biegnaca), t.srednia, 1e-12)
                    << co;
            }
        }
    }
}

TEST(Fale, TheStandingWaveHasANodeOfEAtTheMirrorAndItsFlowAveragesOut)
{
    for (const Przypadek &p : przypadki) {
        for (const Polaryzacja pol : polaryzacje) {
            const std::string co =
                std::to_string(static_cast<int>(pol)) + " lambda " + std::to_string(p.lambda);
            Fala f = fala(p, pol, RodzajFali::stojaca);
            // A period of ticks, the arrows' data at each.
            double najwiekszeE = -1;
            double bPrzyNajwiekszymE = 0;
            for (int t = 0; t < ustawienia::taktowOkresu * 2; ++t) {
                const std::vector<Wiersz> w = czytaj(daneCsv(f, Jednostki::model, {}, {}, true));
                ASSERT_EQ(w.back().klucz, yLustra);
                EXPECT_EQ(dlugoscE(w.back()), 0) << co << " tick " << t;
                double e = 0;
                double b = 0;
                for (const Wiersz &r : w) {
                    e = std::max(e, dlugoscE(r));
                    b = std::max(b, dlugoscB(r));
                }
                if (e > najwiekszeE) {
                    najwiekszeE = e;
                    bPrzyNajwiekszymE = b;
                }
                f.takt();
            }
            // At the antinode nearest an arrow.
            EXPECT_NEAR(najwiekszeE, 0.75 * p.amp, 0.02 * p.amp) << co;
            const bool liniowa = pol == Polaryzacja::pionowa || pol == Polaryzacja::pozioma ||
                                 pol == Polaryzacja::skosna;
            if (liniowa) {
                // The nearest tick is within half a tick's turn of the peak.
                EXPECT_LT(bPrzyNajwiekszymE, p.amp * 0.013) << co;
            }
            for (const std::int32_t y : {-200, -63, 0, 100, 225}) {
                EXPECT_NEAR(wCzasie(f, y).sredniPrzeplyw, 0, 0.002) << co << " y " << y;
            }
            EXPECT_EQ(sredniPrzeplyw(pol, RodzajFali::stojaca), 0);
        }
    }
}

// B against E in a standing wave, at every arrow and every tick of a period:
// at right angles in a linear one, parallel in a circular one (so no flow at
// all), parallel only at moments in the elliptical one; and the description
// says so rather than "B is E turned by 90°", which holds for a travelling
// wave alone.
TEST(Fale, TheStandingWavesBIsAsTheDescriptionSays)
{
    const Przypadek p = przypadki[1];
    for (const Polaryzacja pol : polaryzacje) {
        const std::string co = std::to_string(static_cast<int>(pol));
        Fala f = fala(p, pol, RodzajFali::stojaca);
        double najwiecejIloczynu = 0;
        double najwiecejPrzeplywu = 0;
        int rownoleglych = 0;
        for (int t = 0; t < ustawienia::taktowOkresu; ++t, f.takt()) {
            double przeplywTeraz = 0;
            for (const Wiersz &r : czytaj(daneCsv(f, Jednostki::model, {}, {}, true))) {
                najwiecejIloczynu =
                    std::max(najwiecejIloczynu, std::fabs(r.ex * r.bx + r.ez * r.bz));
                przeplywTeraz = std::max(przeplywTeraz, std::fabs(r.ez * r.bx - r.ex * r.bz));
            }
            najwiecejPrzeplywu = std::max(najwiecejPrzeplywu, przeplywTeraz);
            rownoleglych += przeplywTeraz < 0.01 * p.amp * p.amp ? 1 : 0;
        }
        const double e0b0 = 0.75 * p.amp * p.amp;
        const double blad = 2 * p.amp * 2 * dokladnosc;
        switch (pol) {
        case Polaryzacja::kolowaPrawa:
        case Polaryzacja::kolowaLewa:
            EXPECT_LT(najwiecejPrzeplywu, blad) << co << ": E x B is zero throughout";
            EXPECT_GT(najwiecejIloczynu, 0.2 * e0b0) << co;
            break;
        case Polaryzacja::eliptyczna:
            EXPECT_GT(najwiecejPrzeplywu, 0.1 * e0b0) << co << ": not parallel at every moment";
            EXPECT_GT(rownoleglych, 0) << co << ": parallel at some";
            EXPECT_LT(rownoleglych, ustawienia::taktowOkresu / 4) << co;
            break;
        default:
            EXPECT_LT(najwiecejIloczynu, blad) << co << ": E . B is zero throughout";
            EXPECT_GT(najwiecejPrzeplywu, 0.2 * e0b0) << co;
        }
    }
    std::string opis;
    std::string przedB;
    for (const teksty::Fragment &fr : teksty::opisRodzajowFal) {
        if (fr.tekst == "B") {
            przedB = opis.substr(opis.rfind('\n') + 1);
        }
        opis += std::string(fr.akapit ? "\n" : "") + std::string(fr.tekst);
        if (fr.tekst.find("obrócony o 90°") != std::string_view::npos) {
            EXPECT_NE(przedB.find("W fali biegnącej"), std::string::npos) << przedB;
        }
    }
    EXPECT_NE(opis.find("W fali stojącej o polaryzacji liniowej wektor B jest prostopadły do E"),
              std::string::npos);
    EXPECT_NE(opis.find("Przy polaryzacji kołowej B jest równoległy do E"), std::string::npos);
    EXPECT_NE(opis.find("przy eliptycznej E i B są równoległe tylko w niektórych chwilach"),
              std::string::npos);
}

// The heads as the screen shows them: along their arrows, pointing out.
TEST(Fale, EveryArrowheadPointsAlongItsArrowInEveryMode)
{
    for (const Polaryzacja pol : polaryzacje) {
        for (const RodzajFali r : {RodzajFali::biegnaca, RodzajFali::stojaca}) {
            for (const std::int32_t katz : {330, 400, 517}) {
                Fala f = fala({271, 150, ustawienia::Predkosc::stalyOkres, 37}, pol, r);
                f.ustawKatz(katz);
                f.ustawKatp(30);
                const Scena &s = f.scena();
                int sprawdzonych = 0;
                for (int j = 0; j < liczbaStrzalek; ++j) {
                    for (const bool e : {false, true}) {
                        const punkt3 &stopa = s.strzalki_ekr[j][0];
                        const punkt3 &czubek =
                            e ? s.ekran[3 * j][ekranP2] : s.ekran[3 * j][ekranP1];
                        const punkt3 &a = s.strzalki_ekr[j][e ? 3 : 1];
                        const punkt3 &b = s.strzalki_ekr[j][e ? 4 : 2];
                        const double dx = czubek.x - stopa.x;
                        const double dy = czubek.y - stopa.y;
                        const double gx = czubek.x - (a.x + b.x) / 2.0;
                        const double gy = czubek.y - (a.y + b.y) / 2.0;
                        if (std::hypot(dx, dy) < 30 || std::hypot(gx, gy) < 3) {
                            continue;
                        }
                        const double cosinus =
                            (dx * gx + dy * gy) / (std::hypot(dx, dy) * std::hypot(gx, gy));
                        EXPECT_GT(cosinus, std::cos(0.35))
                            << static_cast<int>(pol) << " katz " << katz << " arrow " << j
                            << (e ? " E" : " B");
                        ++sprawdzonych;
                    }
                }
                EXPECT_GT(sprawdzonych, 10) << static_cast<int>(pol);
            }
        }
    }
}

// The heads made for any direction, given a vertical wave's tips, are the
// vertical wave's own: its frames stay as they were.
TEST(Fale, HeadsForAnyDirectionAreTheVerticalWavesOwnOnItsTips)
{
    for (const Przypadek &p : przypadki) {
        for (const RodzajFali r : {RodzajFali::biegnaca, RodzajFali::stojaca}) {
            const Fala f = fala(p, Polaryzacja::pionowa, r);
            Scena dowolna = f.scena();
            // Another polarisation's arrows, from the same (vertical) samples.
            dowolna.polaryzacja = Polaryzacja::skosna;
            dowolna.strzalkiPol();
            EXPECT_EQ(dowolna.strzalki, f.scena().strzalki) << p.lambda;
        }
    }
}

TEST(Fale, TheFlowOfEnergyIsDrawnAlongTheAxisAndTheMirrorOnlyForAStandingWave)
{
    Odtwarzanie o;
    o.wykonaj(Polecenie::energia, 1);
    o.wykonaj(Polecenie::polaryzacja, static_cast<int>(Polaryzacja::kolowaPrawa));
    Dodatki d = o.dodatki();
    EXPECT_TRUE(d.lustro.empty());
    // Steady: every arrow there, all of one length, forward along the axis.
    ASSERT_EQ(d.energia.size(), static_cast<std::size_t>(liczbaStrzalek));
    const NaEkranie a = naOsi(o.fala().scena(), -225);
    const NaEkranie b = naOsi(o.fala().scena(), 225);
    for (const StrzalkaEnergii &s : d.energia) {
        const double wzdluz =
            (s.czubek.x - s.stopa.x) * (b.x - a.x) + (s.czubek.y - s.stopa.y) * (b.y - a.y);
        EXPECT_GT(wzdluz, 0);
        EXPECT_NEAR(std::hypot(s.czubek.x - s.stopa.x, s.czubek.y - s.stopa.y),
                    std::hypot(d.energia[0].czubek.x - d.energia[0].stopa.x,
                               d.energia[0].czubek.y - d.energia[0].stopa.y),
                    1.5);
    }

    o.wykonaj(Polecenie::rodzajFali, static_cast<int>(RodzajFali::stojaca));
    o.wykonaj(Polecenie::polaryzacja, static_cast<int>(Polaryzacja::pionowa));
    // Both ways over a period, and the mirror about the axis's end.
    bool naprzod = false;
    bool wstecz = false;
    for (int t = 0; t < ustawienia::taktowOkresu; ++t) {
        d = o.dodatki();
        for (const StrzalkaEnergii &s : d.energia) {
            const double wzdluz =
                (s.czubek.x - s.stopa.x) * (b.x - a.x) + (s.czubek.y - s.stopa.y) * (b.y - a.y);
            naprzod |= wzdluz > 0;
            wstecz |= wzdluz < 0;
        }
        o.takt();
    }
    EXPECT_TRUE(naprzod);
    EXPECT_TRUE(wstecz);
    ASSERT_EQ(d.lustro.size(), 4u);
    const NaEkranie srodek = naOsi(o.fala().scena(), yLustra);
    EXPECT_NEAR((d.lustro[0].x + d.lustro[2].x) / 2.0, srodek.x, 1);
    EXPECT_NEAR((d.lustro[0].y + d.lustro[2].y) / 2.0, srodek.y, 1);

    o.wykonaj(Polecenie::energia, 0);
    EXPECT_TRUE(o.dodatki().energia.empty());
}

} // namespace
} // namespace orvensa
