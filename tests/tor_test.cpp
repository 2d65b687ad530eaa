// The optical bench as a lesson meets it: a view's text with elements, the
// playback set to it, and the numbers its data give (and, where they need
// more digits than the data's three decimals, its field sampled finely):
// the wave follows the bench through every change, the probe's graph draws
// the same field, the data have a row in every region, and the textbook's
// experiments come out as the textbook says.

#include "dane.h"
#include "jednostki.h"
#include "lawa.h"
#include "odtwarzanie.h"
#include "polaryzacja.h"
#include "polecenia.h"
#include "scena.h"
#include "tor.h"
#include "ustawienia.h"
#include "wartosci.h"
#include "widok.h"
#include "wiersze_wartosci.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvensa {
namespace {

Odtwarzanie zWidoku(const std::string &tekst)
{
    const auto w = czytajWidok(tekst);
    Odtwarzanie o;
    if (const auto *b = std::get_if<BladWidoku>(&w)) {
        ADD_FAILURE() << tekst << " → " << b->powod();
        return o;
    }
    o.ustawWidok(std::get<Widok>(w));
    return o;
}

// The data's numbers, a row each after the header: in Polish, fields
// between ';' and a decimal comma.
std::vector<std::vector<double>> liczbyDanych(const std::string &csv)
{
    std::vector<std::vector<double>> wiersze;
    std::size_t od = csv.find("\r\n") + 2;
    while (od < csv.size()) {
        const std::size_t koniec = csv.find("\r\n", od);
        std::string wiersz = csv.substr(od, koniec - od);
        std::replace(wiersz.begin(), wiersz.end(), ',', '.');
        std::vector<double> liczby;
        for (std::size_t p = 0; p <= wiersz.size();) {
            const std::size_t q = std::min(wiersz.find(';', p), wiersz.size());
            liczby.push_back(std::stod(wiersz.substr(p, q - p)));
            p = q + 1;
        }
        wiersze.push_back(liczby);
        od = koniec + 2;
    }
    return wiersze;
}

// The rows of the picture's data through a bench: y, n, Ex, Ez, Bx, Bz.
struct Wiersz
{
    double y;
    double n;
    PoleT<double> pole;
};

std::vector<Wiersz> wierszeStrzalek(const Odtwarzanie &o)
{
    std::vector<Wiersz> w;
    for (const std::vector<double> &l : liczbyDanych(o.dane())) {
        w.push_back({l[0], l[1], {l[2], l[3], l[4], l[5]}});
    }
    return w;
}

// The forward and the backward wave's mean square over a period, from E
// and B at one place (drawn lengths, B/E n times the vacuum's 4/3 there):
// forward B is E turned from (x, z) to (z, -x), backward to (-z, x).
struct Fale
{
    double naprzod = 0;
    double wstecz = 0;
};

Fale fale(std::span<const PoleT<double>> okres, double n)
{
    Fale f;
    for (const PoleT<double> &p : okres) {
        const double ex = p.ex / 0.75;
        const double ez = p.ez / 0.75;
        const double bx = p.bx / n;
        const double bz = p.bz / n;
        f.naprzod += ((ex - bz) * (ex - bz) + (ez + bx) * (ez + bx)) / 4;
        f.wstecz += ((ex + bz) * (ex + bz) + (ez - bx) * (ez - bx)) / 4;
    }
    f.naprzod /= static_cast<double>(okres.size());
    f.wstecz /= static_cast<double>(okres.size());
    return f;
}

// The waves at y over one period as the probe's data give them, tick by tick.
Fale faleWSondzie(const std::string &widok, std::int32_t y)
{
    const Odtwarzanie o = zWidoku(widok + "&sonda=" + std::to_string(y));
    std::vector<PoleT<double>> okres;
    for (const std::vector<double> &l : liczbyDanych(o.dane())) {
        okres.push_back({l[1], l[2], l[3], l[4]});
    }
    return fale(okres, o.fala().scena().lawa->obszar(y).n);
}

// The same from the scene's field sampled at 64 moments of the period.
Fale faleDokladnie(const Scena &s, double y)
{
    constexpr int chwil = 64;
    std::vector<PoleT<double>> okres;
    for (int i = 0; i < chwil; ++i) {
        okres.push_back(s.poleNaTorze(y, 2 * std::numbers::pi * i / chwil));
    }
    return fale(okres, s.lawa->obszar(y).n);
}

// The mean flow at y as a share of the incident wave's, whose forward wave
// before the first element is.
double udzial(const Fale &tu, const Fale &padajaca, double n)
{
    return n * (tu.naprzod - tu.wstecz) / padajaca.naprzod;
}

// The bench's reflected and transmitted shares, from the field sampled finely
// before everything and at the far end.
struct OdbicieIPrzejscie
{
    double R;
    double T;
};

OdbicieIPrzejscie odbicieIPrzejscie(const Scena &s)
{
    const Fale przed = faleDokladnie(s, -225);
    const Fale za = faleDokladnie(s, 225);
    return {przed.wstecz / przed.naprzod, udzial(za, przed, s.lawa->obszar(225).n)};
}

TEST(TorNaFali, TheWaveThroughTheBenchFollowsEveryChangeOfItsSettings)
{
    Odtwarzanie o = zWidoku("tor=szklo:0:100:150,polaryzator:150:30&takt=17");
    const Odtwarzanie wolna = zWidoku("takt=17");
    EXPECT_NE(o.fala().scena().punkty, wolna.fala().scena().punkty) << "the bench draws nothing";
    const struct
    {
        Polecenie polecenie;
        std::int32_t wartosc;
    } zmiany[] = {
        {Polecenie::polaryzacja, static_cast<int>(Polaryzacja::kolowaPrawa)},
        {Polecenie::dlugoscFali, 300},
        {Polecenie::rodzajFali, static_cast<int>(RodzajFali::stojaca)},
        {Polecenie::amplituda, 130},
        {Polecenie::predkosc, static_cast<int>(ustawienia::Predkosc::stala)},
        {Polecenie::dlugoscFali, 271},
        {Polecenie::rodzajFali, static_cast<int>(RodzajFali::biegnaca)},
    };
    for (const auto &z : zmiany) {
        o.wykonaj(z.polecenie, z.wartosc);
        o.takt();
        // The same settings read from a view make the same bench's frame.
        const Odtwarzanie kopia = zWidoku(zapiszWidok(o.widok()));
        EXPECT_EQ(kopia.fala().scena(), o.fala().scena()) << zapiszWidok(o.widok());
    }
}

// The graph's line at its "now" is the field at the probe now, through the
// bench too: beyond a quarter-wave plate E_z is no longer the incident one's.
TEST(TorNaFali, TheProbesGraphDrawsTheFieldThroughTheBench)
{
    for (std::uint64_t takt : {0u, 5u, 9u, 13u, 21u}) {
        const Odtwarzanie o =
            zWidoku("tor=cwiercfalowa:-50:45&sonda=100&takt=" + std::to_string(takt));
        const Dodatki d = o.dodatki();
        ASSERT_TRUE(d.wykres.has_value());
        const PoleT<long double> p = o.fala().scena().pole(100);
        const double skala = static_cast<double>(zasiegWykresu) / ustawienia::amp.najwiecej;
        const auto teraz = static_cast<std::size_t>(d.wykres->teraz);
        EXPECT_NEAR(d.wykres->e[teraz], -static_cast<double>(p.ez) * skala, 1.5) << takt;
        EXPECT_NEAR(d.wykres->b[teraz], -static_cast<double>(p.bx) * skala, 1.5) << takt;
    }
}

// A row at every sample and at each element's place, so that glass only two
// units thick has its own; n says which medium each is in.
TEST(TorDane, ThroughABenchTheDataHaveARowInEveryRegion)
{
    const Odtwarzanie o = zWidoku("tor=szklo:10:12:200,polaryzator:-100:0&energia");
    const std::string csv = o.dane();
    constexpr std::string_view naglowek = "y (j.);n;Ex (j.);Ez (j.);Bx (j.);Bz (j.);S (E₀B₀)\r\n";
    EXPECT_TRUE(csv.starts_with(znacznikUtf8));
    EXPECT_EQ(csv.substr(znacznikUtf8.size(), naglowek.size()), naglowek);
    std::vector<double> y;
    for (const std::vector<double> &l : liczbyDanych(csv)) {
        EXPECT_EQ(l.size(), 7u);
        y.push_back(l[0]);
    }
    std::vector<double> oczekiwane;
    for (int k = -225; k <= 225; k += 5) {
        oczekiwane.push_back(k);
        if (k == 10) {
            oczekiwane.push_back(12);
        }
    }
    EXPECT_EQ(y, oczekiwane);
    for (const Wiersz &w : wierszeStrzalek(o)) {
        EXPECT_EQ(w.n, w.y > 10 && w.y <= 12 ? 2.0 : 1.0) << w.y;
    }
}

// What each experiment measures, and where.
enum class Pomiar {
    // The mean flow at y as a share of the incident one's, from the probe's data.
    udzial,
    // The reflected share, from the field sampled finely.
    odbicie,
    // R + T, from the field sampled finely.
    bilans,
    // E and B along a face the same on either side of it, at every face.
    ciaglosc,
    // Beyond y, |E| the same at every row, turning as the reference view's.
    kolowa,
    // Beyond y, E along the line at the angle expected, from Z towards X.
    liniowa,
    // Inside glass from y on, the field a wavelength lambda / n further on
    // the same, and half of it further the opposite.
    wSzkle,
    // E = 0 at y and no field beyond it, at every tick of a period.
    lustro,
};

struct Doswiadczenie
{
    std::string widok;
    Pomiar pomiar;
    std::int32_t y;
    double oczekiwane;
    std::string wzor = {};
};

double cos2(double stopnie)
{
    const double c = std::cos(stopnie * std::numbers::pi / 180);
    return c * c;
}

double fresnel(double n)
{
    return ((n - 1) / (n + 1)) * ((n - 1) / (n + 1));
}

// Which way E turns along y, + or -: the sum of E x E' over neighbouring rows.
double skret(const std::vector<Wiersz> &w, double od)
{
    double s = 0;
    for (std::size_t i = 0; i + 1 < w.size(); ++i) {
        if (w[i].y >= od) {
            s += w[i].pole.ex * w[i + 1].pole.ez - w[i].pole.ez * w[i + 1].pole.ex;
        }
    }
    return s;
}

void sprawdz(const Doswiadczenie &d)
{
    SCOPED_TRACE(d.widok);
    Odtwarzanie o = zWidoku(d.widok);
    const Scena &s = o.fala().scena();
    ASSERT_TRUE(s.lawa.has_value());
    switch (d.pomiar) {
    case Pomiar::udzial: {
        const Fale padajaca = faleWSondzie(d.widok, -225);
        EXPECT_NEAR(udzial(faleWSondzie(d.widok, d.y), padajaca, 1), d.oczekiwane, 1e-3);
        break;
    }
    case Pomiar::odbicie:
        EXPECT_NEAR(odbicieIPrzejscie(s).R, d.oczekiwane, 1e-6);
        break;
    case Pomiar::bilans: {
        const OdbicieIPrzejscie rt = odbicieIPrzejscie(s);
        EXPECT_GT(rt.R, 1e-3) << "glass that reflects nothing proves nothing";
        EXPECT_NEAR(rt.R + rt.T, d.oczekiwane, 1e-6);
        break;
    }
    case Pomiar::ciaglosc:
        for (const Obszar &obszar : s.lawa->obszary()) {
            if (!std::isfinite(obszar.koniec) ||
                s.lawa->obszar(obszar.koniec + 1e-6).n == obszar.n) {
                continue;
            }
            double najwiecej = 0;
            for (double wt = 0; wt < 6.3; wt += 0.7) {
                const PoleT<double> przed = s.poleNaTorze(obszar.koniec, wt);
                const PoleT<double> za = s.poleNaTorze(obszar.koniec + 1e-9, wt);
                for (const auto skladowa : {&PoleT<double>::ex, &PoleT<double>::ez,
                                            &PoleT<double>::bx, &PoleT<double>::bz}) {
                    EXPECT_NEAR(przed.*skladowa, za.*skladowa, 1e-6) << "at " << obszar.koniec;
                    najwiecej = std::max(najwiecej, std::fabs(przed.*skladowa));
                }
            }
            EXPECT_GT(najwiecej, 10) << "no field to compare at " << obszar.koniec;
        }
        break;
    case Pomiar::kolowa: {
        const std::vector<Wiersz> w = wierszeStrzalek(o);
        const double wzor =
            skret(wierszeStrzalek(zWidoku(d.wzor + "&tor=szklo:-225:225:100")), -225);
        double najmniej = 1e9;
        double najwiecej = 0;
        for (const Wiersz &r : w) {
            if (r.y >= d.y) {
                const double e = std::hypot(r.pole.ex, r.pole.ez);
                najmniej = std::min(najmniej, e);
                najwiecej = std::max(najwiecej, e);
            }
        }
        EXPECT_GT(najmniej, 10);
        EXPECT_LT(najwiecej / najmniej - 1, 0.005);
        EXPECT_GT(skret(w, d.y) * wzor, 0) << "turns the other way than " << d.wzor;
        break;
    }
    case Pomiar::liniowa: {
        const double kat = d.oczekiwane * std::numbers::pi / 180;
        double najwiecej = 0;
        for (const Wiersz &r : wierszeStrzalek(o)) {
            if (r.y >= d.y) {
                najwiecej = std::max(najwiecej, std::hypot(r.pole.ex, r.pole.ez));
                EXPECT_NEAR(r.pole.ex * std::cos(kat) - r.pole.ez * std::sin(kat), 0, 1e-2)
                    << "y = " << r.y;
            }
        }
        EXPECT_GT(najwiecej, 50);
        break;
    }
    case Pomiar::wSzkle: {
        const std::vector<Wiersz> w = wierszeStrzalek(o);
        const double fala = s.lambda / w.back().n;
        const auto przy = [&](double y) {
            return *std::find_if(w.begin(), w.end(), [&](const Wiersz &r) { return r.y == y; });
        };
        int porownanych = 0;
        for (double y = d.y; y + fala <= 225; y += 5) {
            EXPECT_NEAR(przy(y + fala).pole.ez, przy(y).pole.ez, 0.05) << "y = " << y;
            EXPECT_NEAR(przy(y + fala / 2).pole.ez, -przy(y).pole.ez, 0.05) << "y = " << y;
            ++porownanych;
        }
        EXPECT_GE(porownanych, 5);
        break;
    }
    case Pomiar::lustro:
        for (std::uint64_t t = 0; t < o.fala().taktowPowtorzenia(); ++t) {
            for (const Wiersz &r : wierszeStrzalek(o)) {
                if (r.y >= d.y) {
                    EXPECT_EQ(std::fabs(r.pole.ex) + std::fabs(r.pole.ez), 0)
                        << "y = " << r.y << ", tick " << t;
                }
                if (r.y > d.y) {
                    EXPECT_EQ(std::fabs(r.pole.bx) + std::fabs(r.pole.bz), 0)
                        << "y = " << r.y << ", tick " << t;
                }
            }
            o.takt();
        }
        break;
    }
}

// Malus, the three polarisers, the wave plates, Fresnel's glass, the coated
// lens, and the mirror.
TEST(TorFizyka, TheTextbooksExperimentsComeOutAsTheTextbookSays)
{
    std::vector<Doswiadczenie> doswiadczenia;
    for (int kat = 0; kat <= 90; kat += 15) {
        doswiadczenia.push_back(
            {"tor=polaryzator:0:" + std::to_string(kat), Pomiar::udzial, 100, cos2(kat)});
    }
    const Doswiadczenie reszta[] = {
        // Crossed polarisers pass light again with a third between them.
        {"tor=polaryzator:-100:0,polaryzator:0:45,polaryzator:100:90", Pomiar::udzial, 200, 0.25},
        {"tor=polaryzator:-100:0,polaryzator:100:90", Pomiar::udzial, 200, 0},
        // A quarter-wave plate at 45 degrees makes the program's right-handed
        // light of vertical light, at 135 its left-handed.
        {"tor=cwiercfalowa:-50:45", Pomiar::kolowa, -45, 0, "polaryzacja=kolowa-prawa"},
        {"tor=cwiercfalowa:-50:135", Pomiar::kolowa, -45, 0, "polaryzacja=kolowa-lewa"},
        {"polaryzacja=pozioma&lambda=333&tor=cwiercfalowa:0:45", Pomiar::kolowa, 5, 0,
         "polaryzacja=kolowa-lewa"},
        // A half-wave plate at theta turns light at phi to 2 theta - phi.
        {"tor=polfalowa:-50:30", Pomiar::liniowa, -45, 60},
        {"polaryzacja=skosna&tor=polfalowa:-50:0", Pomiar::liniowa, -45, -45},
        {"polaryzacja=pozioma&tor=polfalowa:-50:20", Pomiar::liniowa, -45, -50},
        {"polaryzacja=skosna&lambda=271&tor=polfalowa:0:100", Pomiar::liniowa, 5, 155},
        // A single face, and slabs half and a quarter of a wave thick.
        {"lambda=300&tor=szklo:0:225:150", Pomiar::odbicie, 0, fresnel(1.5)},
        {"polaryzacja=eliptyczna&tor=szklo:-100:225:250", Pomiar::odbicie, 0, fresnel(2.5)},
        {"tor=szklo:50:225:100", Pomiar::odbicie, 0, 0},
        {"lambda=300&tor=szklo:0:100:150", Pomiar::odbicie, 0, 0},
        {"lambda=300&tor=szklo:0:50:150", Pomiar::odbicie, 0,
         ((1.5 * 1.5 - 1) / (1.5 * 1.5 + 1)) * ((1.5 * 1.5 - 1) / (1.5 * 1.5 + 1))},
        {"lambda=300&tor=szklo:0:50:150", Pomiar::bilans, 0, 1},
        {"lambda=271&tor=szklo:-200:-150:130,szklo:-20:37:245", Pomiar::bilans, 0, 1},
        {"polaryzacja=kolowa-lewa&tor=szklo:-100:0:175,szklo:0:60:120,cwiercfalowa:100:30",
         Pomiar::bilans, 0, 1},
        {"lambda=271&tor=szklo:-200:-150:130,szklo:-20:37:245", Pomiar::ciaglosc, 0, 0},
        {"polaryzacja=skosna&tor=szklo:-100:0:175,szklo:0:60:120,lustro:140", Pomiar::ciaglosc, 0,
         0},
        // Inside glass the wave is n times shorter.
        {"lambda=300&tor=szklo:0:225:150", Pomiar::wSzkle, 5, 0},
        {"lambda=450&tor=szklo:-225:225:250", Pomiar::wSzkle, -225, 0},
        // A mirror, silvered glass, and the standing wave's own mirror.
        {"tor=lustro:50", Pomiar::lustro, 50, 0},
        {"polaryzacja=kolowa-prawa&lambda=333&tor=szklo:-100:0:150,lustro:0", Pomiar::lustro, 0, 0},
        {"fala=stojaca&polaryzacja=eliptyczna&tor=polaryzator:0:30", Pomiar::lustro, 225, 0},
    };
    doswiadczenia.insert(doswiadczenia.end(), std::begin(reszta), std::end(reszta));
    for (const Doswiadczenie &d : doswiadczenia) {
        sprawdz(d);
    }
}

// A random bench of every kind, in every polarisation, that a view may
// hold, and the kind of wave drawn at random too where asked.
Widok losowaLawa(std::minstd_rand &los, bool rodzajFali)
{
    for (;;) {
        Widok w;
        w.polaryzacja = static_cast<Polaryzacja>(los() % 6);
        if (rodzajFali) {
            w.rodzaj = static_cast<RodzajFali>(los() % 2);
        }
        w.ustawienia.lambda = 200 + static_cast<std::int32_t>(los() % 251);
        w.tor.ile = 1 + static_cast<int>(los() % najwiecejElementow);
        for (Element &e : w.tor.elementy) {
            e.rodzaj = static_cast<RodzajElementu>(los() % 5);
            e.y = -225 + static_cast<std::int32_t>(los() % 450);
            e.y2 = std::min(koniecToru, e.y + 1 + static_cast<std::int32_t>(los() % 200));
            e.kat = static_cast<std::int32_t>(los() % 181);
            e.nSetnych = 100 + static_cast<std::int32_t>(los() % 151);
        }
        if (!sprawdzTor(w.tor.widok())) {
            return w;
        }
    }
}

// Random benches of every kind, in every polarisation, as a view writes them:
// the flow, from the probe's data in each region, falls only at a polariser,
// never rises, and what falls there with the reflected and the transmitted
// share is the incident flow.
TEST(TorFizyka, TheEnergyOfRandomBenchesAddsUp)
{
    std::minstd_rand los(44);
    int sprawdzonych = 0;
    while (sprawdzonych < 25) {
        const Widok w = losowaLawa(los, false);
        ++sprawdzonych;
        const std::string widok = zapiszWidok(w);
        SCOPED_TRACE(widok);
        const Odtwarzanie o = zWidoku(widok);
        const Lawa &lawa = *o.fala().scena().lawa;
        const Fale padajaca = faleWSondzie(widok, -225);
        const double R = padajaca.wstecz / padajaca.naprzod;
        double pochloniete = 0;
        double przedtem = 1 - R;
        for (const Obszar &obszar : lawa.obszary().subspan(1)) {
            if (obszar.poczatek >= 225) {
                break;
            }
            const auto y = static_cast<std::int32_t>(std::min(obszar.koniec, 225.0));
            const double tu = udzial(faleWSondzie(widok, y), padajaca, obszar.n);
            const auto e =
                std::find_if(w.tor.widok().begin(), w.tor.widok().end(), [&](const Element &e) {
                    return e.y == obszar.poczatek && e.rodzaj == RodzajElementu::polaryzator;
                });
            if (e != w.tor.widok().end()) {
                EXPECT_GT(przedtem - tu, -1e-4) << "a polariser gives energy at " << e->y;
                pochloniete += przedtem - tu;
            } else {
                EXPECT_NEAR(tu, przedtem, 1e-4)
                    << "energy lost without a polariser at " << obszar.poczatek;
            }
            przedtem = tu;
        }
        EXPECT_GE(R, -1e-9);
        EXPECT_NEAR(R + przedtem + pochloniete, 1, 1e-4);
    }
}

// Through glass, a half-wave plate that turns E over, a mirror and crossed
// polarisers, the crest marked is a top of the curve drawn, tick by tick over
// two periods: E points up there, its z least within a sample of it; and
// nothing is marked where nothing is drawn. Before a mirror the forward wave
// makes a standing one with its reflection: there only where it is.
TEST(TorGrzbiet, TheCrestMarkedIsATopOfTheCurveDrawnThroughTheBench)
{
    const struct
    {
        const char *widok;
        bool szczyt;
        std::int32_t najdalej;
    } przypadki[] = {
        {"tor=szklo:-100:225:150", true, 225},
        {"lambda=450&tor=szklo:-225:225:250", true, 225},
        {"lambda=333&tor=polfalowa:0:90", true, 225},
        {"tor=polaryzator:-100:0,polaryzator:0:90", true, 0},
        {"tor=lustro:50", false, 50},
        {"lambda=271&tor=szklo:-50:120:180,lustro:160", false, 160},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.widok);
        Odtwarzanie o = zWidoku(std::string(p.widok) + "&grzbiet");
        for (int takt = 0; takt < 40; ++takt, o.takt()) {
            const int k = o.dodatki().grzbiet;
            ASSERT_GE(k, 0) << "at " << takt;
            EXPECT_LE(5 * k - 225, p.najdalej) << "marked in the dark at " << takt;
            if (!p.szczyt) {
                continue;
            }
            const auto z = [&](int i) {
                return o.fala().scena().punkty[static_cast<std::size_t>(std::clamp(i, 0, 90))].p2.z;
            };
            EXPECT_LT(z(k), 0) << "E points down at " << takt;
            bool szczyt = false;
            for (int i = k - 1; i <= k + 1; ++i) {
                szczyt = szczyt || (z(i) <= z(i - 1) && z(i) <= z(i + 1));
            }
            EXPECT_TRUE(szczyt) << "no top of the curve by sample " << k << " at " << takt;
        }
    }
}

// With the stopwatch running in glass that fills the picture, the crest goes
// at c/n: the distance it went over the time gives v / n in the model's units
// and in real ones, and the marker's steps add up to that distance. Before a
// mirror nearer the start than a wavelength there are times with no crest in
// the picture: the stopwatch waits for the next, and still measures c.
TEST(TorGrzbiet, InGlassTheStopwatchsCrestGoesAtTheSpeedOfLightOverN)
{
    const struct
    {
        const char *widok;
        const char *predkosc;
        double n;
        bool zawsze;
    } przypadki[] = {
        {"tor=szklo:-225:225:150", "v = ", 1.5, true},
        {"lambda=333&tempo=2&tor=szklo:-225:225:250", "v = ", 2.5, true},
        {"jednostki=swiatlo&lambda=300&tor=szklo:-225:225:133", "v = c = ", 1.33, true},
        {"lambda=400&tor=lustro:0", "v = ", 1, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.widok);
        Odtwarzanie o = zWidoku(std::string(p.widok) + "&grzbiet&wartosci&takt=17");
        o.wykonaj(Polecenie::stoper);
        int poprzednia = o.dodatki().grzbiet;
        int krokow = 0;
        int powrotow = 0;
        int bez = 0;
        for (int i = 0; i < 500; ++i) {
            o.takt();
            const int k = o.dodatki().grzbiet;
            if (k < 0) {
                ++bez;
            } else if (k < poprzednia) {
                ++powrotow;
            } else if (poprzednia >= 0) {
                EXPECT_LE(k - poprzednia, 1) << "at most a sample a tick";
                krokow += k - poprzednia;
            }
            poprzednia = k;
        }
        EXPECT_EQ(bez == 0, p.zawsze) << bez << " ticks without a crest";
        EXPECT_LT(bez, 300) << "the next crest never came";
        const std::vector<std::string> w = o.wierszeNaObrazku();
        const auto droga = testy::wartoscWiersza(w, "grzbiet przebył ");
        const auto v = testy::wartoscWiersza(w, p.predkosc);
        const bool rzeczywiste = std::string_view(p.widok).starts_with("jednostki");
        const auto czas = testy::wartoscWiersza(w, rzeczywiste ? "czas fali = " : "Stoper: ");
        ASSERT_TRUE(droga && v && czas);
        const double wSzkle = v->wartosc / p.n;
        EXPECT_NEAR(droga->wartosc / czas->wartosc, wSzkle, 0.006 * wSzkle);
        if (p.zawsze) {
            EXPECT_GT(powrotow, 0) << "the crest never left the picture";
        }
        if (p.zawsze && !rzeczywiste) {
            EXPECT_NEAR(5 * krokow, droga->wartosc, 5.0 * (powrotow + 1) + droga->ostatnia);
        }
    }
}

// Random benches of every kind, the stopwatch running for a minute: the
// crest it follows moves on by at most a sample a tick, waits at an element
// that delays the wave, goes back only to the start, never into the dark
// beyond a mirror, and the distance it went never shrinks.
TEST(TorGrzbiet, TheStopwatchFollowsACrestThroughRandomBenches)
{
    std::minstd_rand los(45);
    int sprawdzonych = 0;
    while (sprawdzonych < 25) {
        Widok w = losowaLawa(los, true);
        ++sprawdzonych;
        w.grzbiet = true;
        w.wartosci = true;
        std::int32_t lustro = koniecToru;
        for (const Element &e : w.tor.widok()) {
            if (e.rodzaj == RodzajElementu::lustro) {
                lustro = std::min(lustro, e.y);
            }
        }
        SCOPED_TRACE(zapiszWidok(w));
        Odtwarzanie o = zWidoku(zapiszWidok(w));
        o.wykonaj(Polecenie::stoper);
        int poprzednia = o.dodatki().grzbiet;
        double droga = 0;
        for (int i = 0; i < 1500; ++i) {
            o.takt();
            const int k = o.dodatki().grzbiet;
            if (k >= 0 && poprzednia >= 0 && k >= poprzednia) {
                ASSERT_LE(k - poprzednia, 1) << "at " << i;
            }
            ASSERT_LE(5 * k - 225, lustro) << "in the dark at " << i;
            poprzednia = k;
            if (i % 100 == 99) {
                const auto teraz = testy::wartoscWiersza(o.wierszeNaObrazku(), "grzbiet przebył ");
                ASSERT_TRUE(teraz);
                EXPECT_GE(teraz->wartosc, droga);
                droga = teraz->wartosc;
            }
        }
        EXPECT_GT(droga, 0);
    }
}

// The values' mean flow through a bench is the region's where it is read, at
// the probe or where the wave leaves the picture, and says where: the share
// of the incident flow the solution's readings give there (after an element,
// R and T, what a polariser before the standing wave's mirror takes), times
// the incident wave's own share of S maks.
TEST(TorPrzeplyw, TheMeanFlowShownIsTheRegionsWhereItIsRead)
{
    const struct
    {
        const char *widok;
        const char *gdzie;
        double (*udzial)(const Odczyty &);
    } przypadki[] = {
        {"tor=polaryzator:0:45&sonda=100", "100 j.",
         [](const Odczyty &o) { return o.poElemencie[0]; }},
        {"tor=polaryzator:-100:0,polaryzator:0:45,polaryzator:100:90&sonda=200", "200 j.",
         [](const Odczyty &o) { return o.poElemencie[2]; }},
        {"polaryzacja=kolowa-prawa&tor=polaryzator:0:30&sonda=50", "50 j.",
         [](const Odczyty &o) { return o.poElemencie[0]; }},
        {"polaryzacja=eliptyczna&tor=cwiercfalowa:-50:20&sonda=-100", "-100 j.",
         [](const Odczyty &o) { return 1 - o.R; }},
        {"lambda=300&tor=szklo:-50:50:150&sonda=0", "0 j.", [](const Odczyty &o) { return o.T; }},
        {"lambda=300&tor=szklo:-50:50:150", "225 j.", [](const Odczyty &o) { return o.T; }},
        {"polaryzacja=skosna&tor=szklo:-100:225:250", "225 j.",
         [](const Odczyty &o) { return o.T; }},
        {"fala=stojaca&tor=polaryzator:0:30&sonda=-100", "-100 j.",
         [](const Odczyty &o) { return o.pochloniete; }},
        {"fala=stojaca&tor=polaryzator:0:30&sonda=100", "100 j.",
         [](const Odczyty &o) { return o.poElemencie[0]; }},
        {"tor=lustro:0&sonda=100", "100 j.", [](const Odczyty &o) { return o.T; }},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.widok);
        const Odtwarzanie o = zWidoku(std::string(p.widok) + "&wartosci&energia");
        const Scena &s = o.fala().scena();
        const double oczekiwany =
            p.udzial(s.lawa->odczyty()) * sredniPrzeplyw(s.polaryzacja, RodzajFali::biegnaca);
        const std::vector<std::string> w = o.wierszeNaObrazku();
        constexpr std::string_view poczatek = "⟨S⟩ / S maks. = ";
        const auto wiersz = std::find_if(
            w.begin(), w.end(), [&](const std::string &l) { return l.starts_with(poczatek); });
        ASSERT_NE(wiersz, w.end());
        std::size_t od = poczatek.size();
        const auto pokazany = testy::czytajLiczbe(*wiersz, od, ",");
        ASSERT_TRUE(pokazany) << *wiersz;
        EXPECT_NEAR(pokazany->wartosc, oczekiwany, 0.0005 + 1e-9);
        const std::string gdzie = "(y = " + std::string(p.gdzie) + ")";
        EXPECT_TRUE(std::any_of(w.begin(), w.end(), [&](const std::string &l) {
            return l.starts_with("⟨S⟩") && l.ends_with(gdzie);
        })) << gdzie;
    }
    // With the field in V/m, the intensity where it is read is the same share
    // of the incident wave's ½·c·ε₀·E₀², whose E₀ is half the slider's before
    // the standing wave's mirror.
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.widok);
        const std::string widok(p.widok);
        const Odtwarzanie o = zWidoku(widok + "&wartosci&jednostki=mikrofale&e0=5");
        const double e0 = widok.starts_with("fala=stojaca") ? 2.5 : 5.0;
        const double oczekiwane = p.udzial(o.fala().scena().lawa->odczyty()) * natezenieFali(e0);
        const std::vector<std::string> w = o.wierszeNaObrazku();
        const auto wiersz = std::find_if(w.begin(), w.end(), [](const std::string &l) {
            return l.starts_with("I = ") && l.find("(y = ") != std::string::npos;
        });
        ASSERT_NE(wiersz, w.end());
        std::size_t od = 4;
        const auto pokazane = testy::czytajLiczbe(*wiersz, od, ",");
        ASSERT_TRUE(pokazane) << *wiersz;
        const std::string_view jednostka = std::string_view(*wiersz).substr(od);
        const double mnoznik = jednostka.starts_with(" mW/m²")   ? 1e-3
                               : jednostka.starts_with(" µW/m²") ? 1e-6
                                                                 : 1.0;
        EXPECT_NEAR(pokazane->wartosc * mnoznik, oczekiwane, 0.005 * oczekiwane + 1e-9) << *wiersz;
    }
}

// The picture's description gives glass by both its faces, in the units
// shown, and glass at the axis's end as going on beyond it.
TEST(TorOpis, TheDescriptionGivesGlassByBothItsFaces)
{
    const struct
    {
        const char *widok;
        const char *zdanie;
    } przypadki[] = {
        {"tor=szklo:100:225:150,polaryzator:-100:0",
         "Na drodze fali: Szkło od y = 100 j. do końca osi i dalej: n = 1,50; Polaryzator w y = "
         "-100 j.: 0°."},
        {"jednostki=mikrofale&tor=lustro:200,szklo:-100:100:125",
         "Na drodze fali: Lustro w y = 10 cm; Szkło od y = -5 cm do y = 5 cm: n = 1,25."},
    };
    for (const auto &p : przypadki) {
        const std::string opis = zWidoku(p.widok).opis();
        EXPECT_NE(opis.find(p.zdanie), std::string::npos) << opis;
    }
}

} // namespace
} // namespace orvensa
