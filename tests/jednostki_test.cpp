// The values on the picture as a pupil reads them: numbers that multiply out
// to the digits shown, in the model's units and in real ones, and the wave
// put at the speed of light whenever its units are real.

#include "dane.h"
#include "odtwarzanie.h"
#include "teksty.h"
#include "wartosci.h"
#include "widok.h"
#include "wiersze_wartosci.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orvensa {
namespace {

using testy::Liczba;
using testy::wartoscWiersza;

struct Wiersze
{
    std::vector<std::string> wiersze;
    std::string widok;
};

Wiersze wiersze(std::int32_t lambda, Jednostki j, ustawienia::Predkosc predkosc)
{
    Odtwarzanie o;
    o.wykonaj(Polecenie::wartosci, 1);
    o.wykonaj(Polecenie::dlugoscFali, lambda);
    o.wykonaj(Polecenie::predkosc, static_cast<std::int32_t>(predkosc));
    o.wykonaj(Polecenie::jednostki, static_cast<std::int32_t>(j));
    return {o.wierszeNaObrazku(), zapiszWidok(o.widok())};
}

TEST(Wartosci, LambdaTimesFGivesVAndTTimesFGivesOneToTheDigitsShownInEveryScale)
{
    using P = ustawienia::Predkosc;
    const struct
    {
        Jednostki jednostki;
        P predkosc;
        double v;
    } tryby[] = {
        {Jednostki::model, P::stalyOkres, 0},    {Jednostki::model, P::stala, 20},
        {Jednostki::radio, P::stala, 3e8},       {Jednostki::mikrofale, P::stala, 3e8},
        {Jednostki::podczerwien, P::stala, 3e8}, {Jednostki::swiatlo, P::stala, 3e8},
        {Jednostki::rentgen, P::stala, 3e8},
    };
    int czterech = 0;
    for (const auto &tryb : tryby) {
        for (std::int32_t lambda = ustawienia::lambda.najmniej;
             lambda <= ustawienia::lambda.najwiecej; ++lambda) {
            const Wiersze w = wiersze(lambda, tryb.jednostki, tryb.predkosc);
            const auto l = wartoscWiersza(w.wiersze, "λ = ");
            const auto f = wartoscWiersza(w.wiersze, "f = ");
            const auto T = wartoscWiersza(w.wiersze, "T = ");
            const auto v = wartoscWiersza(w.wiersze, tryb.v > 1e6 ? "v = c = " : "v = ");
            ASSERT_TRUE(l && f && T && v) << w.widok;
            SCOPED_TRACE(w.widok + ": " + w.wiersze[0] + " " + w.wiersze[1] + " " + w.wiersze[2] +
                         " " + w.wiersze[3]);
            // λ exactly: a whole number of units.
            const double metrow = tryb.jednostki == Jednostki::model
                                      ? 1
                                      : static_cast<double>(skala(tryb.jednostki).mnoznik) *
                                            std::pow(10.0, skala(tryb.jednostki).wykladnik);
            EXPECT_NEAR(l->wartosc, lambda * metrow, 1e-9 * lambda * metrow);
            EXPECT_NEAR(v->wartosc, tryb.v > 0 ? tryb.v : lambda / 10.0, 1e-9 * v->wartosc);
            EXPECT_LE(std::fabs(l->wartosc * f->wartosc - v->wartosc), v->ostatnia / 2);
            EXPECT_LE(std::fabs(T->wartosc * f->wartosc - 1), 0.005);
            for (const Liczba &n : {*f, *T}) {
                EXPECT_GE(n.znaczacych, 3);
                EXPECT_LE(n.znaczacych, 4);
                czterech += n.znaczacych == 4 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(czterech, 0) << "three digits were always enough: the test tests nothing";
}

TEST(Wartosci, EachScaleNamesItsBandAndHowMuchSlowerTheAnimationRuns)
{
    using P = ustawienia::Predkosc;
    const struct
    {
        std::int32_t lambda;
        Jednostki jednostki;
        P predkosc;
        std::vector<std::string> oczekiwane;
    } przypadki[] = {
        {200,
         Jednostki::model,
         P::stalyOkres,
         {"λ = 200 j.", "T = 10,0 s", "f = 0,100 Hz", "v = 20,0 j./s", "t = 0,00 s",
          "E₀ = 75 j., B₀ ≙ 100 j."}},
        {301,
         Jednostki::model,
         P::stala,
         {"λ = 301 j.", "T = 15,1 s", "f = 0,0664 Hz", "v = 20,0 j./s", "t = 0,00 s",
          "E₀ = 75 j., B₀ ≙ 100 j."}},
        {300,
         Jednostki::radio,
         P::stala,
         {"λ = 3,00 m", "T = 10,0 ns", "f = 99,9 MHz", "v = c = 3,00·10⁸ m/s", "t = 0,00 ns",
          "fale radiowe (UKF)", "zwolnione 1,5·10⁹ razy", "E₀ ≙ 75 j., B₀ = E₀/c ≙ 100 j."}},
        {240,
         Jednostki::mikrofale,
         P::stala,
         {"λ = 12,0 cm", "T = 400 ps", "f = 2,50 GHz", "v = c = 3,00·10⁸ m/s", "t = 0,00 ps",
          "mikrofale", "zwolnione 3,0·10¹⁰ razy", "E₀ ≙ 75 j., B₀ = E₀/c ≙ 100 j."}},
        {250,
         Jednostki::podczerwien,
         P::stala,
         {"λ = 10,0 µm", "T = 33,4 fs", "f = 30,0 THz", "v = c = 3,00·10⁸ m/s", "t = 0,00 fs",
          "podczerwień", "zwolnione 3,7·10¹⁴ razy", "E₀ ≙ 75 j., B₀ = E₀/c ≙ 100 j."}},
        {220,
         Jednostki::swiatlo,
         P::stala,
         {"λ = 352 nm", "T = 1,17 fs", "f = 852 THz", "v = c = 3,00·10⁸ m/s", "t = 0,00 fs",
          "ultrafiolet", "zwolnione 9,4·10¹⁵ razy", "E₀ ≙ 75 j., B₀ = E₀/c ≙ 100 j."}},
        {400, Jednostki::rentgen, P::stala, {"λ = 0,400 nm"}},
    };
    for (const auto &p : przypadki) {
        const Wiersze w = wiersze(p.lambda, p.jednostki, p.predkosc);
        for (std::size_t i = 0; i < p.oczekiwane.size(); ++i) {
            ASSERT_LT(i, w.wiersze.size()) << w.widok;
            EXPECT_EQ(w.wiersze[i], p.oczekiwane[i]) << w.widok;
        }
    }
    // Light by its colour, across the visible range: violet to red.
    const struct
    {
        std::int32_t lambda;
        std::string_view pasmo;
    } barwy[] = {{237, "ultrafiolet"},        {238, "światło fioletowe"},
                 {290, "światło niebieskie"}, {330, "światło zielone"},
                 {360, "światło żółte"},      {380, "światło pomarańczowe"},
                 {400, "światło czerwone"},   {450, "światło czerwone"}};
    for (const auto &b : barwy) {
        EXPECT_EQ(wiersze(b.lambda, Jednostki::swiatlo, P::stala).wiersze[5], b.pasmo) << b.lambda;
    }
}

std::vector<std::string> wierszeWidoku(std::string_view tekst)
{
    Odtwarzanie o;
    o.ustawWidok(std::get<Widok>(czytajWidok(tekst)));
    o.wykonaj(Polecenie::wartosci, 1);
    return o.wierszeNaObrazku();
}

// The amplitudes as drawn: E at three quarters of the slider's, B at all of
// it, in the model's units as in real ones; and the slow-down the class sees,
// a period of the animation at the tempo in force against the real one.
TEST(Wartosci, TheAmplitudesAreTheDrawnOnesAndTheSlowDownIsAtTheTempoInForce)
{
    const struct
    {
        const char *widok;
        std::size_t wiersz;
        const char *oczekiwany;
    } przypadki[] = {
        {"amp=100", 5, "E₀ = 75 j., B₀ ≙ 100 j."},
        {"amp=127", 5, "E₀ = 95,25 j., B₀ ≙ 127 j."},
        {"amp=150&jednostki=radio", 7, "E₀ ≙ 112,5 j., B₀ = E₀/c ≙ 150 j."},
        // λ = 3 m: T = 10 ns, shown in 15 s at the normal tempo (at the constant
        // speed, 10 s a period at λ = 200), 60 s at a quarter.
        {"lambda=300&jednostki=radio", 6, "zwolnione 1,5·10⁹ razy"},
        {"lambda=300&jednostki=radio&tempo=2", 6, "zwolnione 3,0·10⁹ razy"},
        {"lambda=300&jednostki=radio&tempo=4", 6, "zwolnione 6,0·10⁹ razy"},
        {"lambda=240&jednostki=mikrofale&tempo=4", 6, "zwolnione 1,2·10¹¹ razy"},
    };
    for (const auto &p : przypadki) {
        const std::vector<std::string> w = wierszeWidoku(p.widok);
        ASSERT_LT(p.wiersz, w.size()) << p.widok;
        EXPECT_EQ(w[p.wiersz], p.oczekiwany) << p.widok;
    }
    // The wave's own time does not depend on how slowly the class watches it.
    EXPECT_EQ(wierszeWidoku("jednostki=radio&takt=7&tempo=4")[4],
              wierszeWidoku("jednostki=radio&takt=7")[4]);
}

// E₀ in V/m, B₀ = E₀/c in T and I = ½cε₀E₀² in W/m², as a pupil reads them
// off the panel: each to three digits (B₀ to four where three would not give
// E₀ back), and multiplied out they agree to the digits shown, in every band,
// at any E₀ a view can give and at three amplitudes of the slider.
TEST(Pole, EAndBAndTheIntensityAgreeToTheDigitsShownInEveryBand)
{
    const std::vector<std::string> e0 = {"0.001", "0.005", "0.5",   "1",       "2.998",
                                         "9.995", "29.98", "299.8", "1005",    "3000",
                                         "54321", "870",   "99950", "1234567", "2000000"};
    const std::vector<std::string> pasma = {"radio", "mikrofale", "podczerwien", "swiatlo",
                                            "rentgen"};
    int czterech = 0;
    for (const std::string &pasmo : pasma) {
        for (const std::string &e : e0) {
            for (const int amp : {100, 127, 150}) {
                const std::string widok =
                    "jednostki=" + pasmo + "&e0=" + e + "&amp=" + std::to_string(amp);
                const std::vector<std::string> w = wierszeWidoku(widok);
                SCOPED_TRACE(widok + ": " + w.at(w.size() - 2) + "; " + w.back());
                const auto E = testy::wartoscPo(w, "E₀ = ");
                const auto B = testy::wartoscPo(w, "B₀ = E₀/c = ");
                const auto I = testy::wartoscPo(w, "I = ");
                ASSERT_TRUE(E && B && I);
                // The slider scales E₀ as it scales the drawing.
                const double prawdziwe = std::stod(e) * amp / 100;
                EXPECT_LE(std::fabs(E->wartosc - prawdziwe), E->ostatnia / 2);
                EXPECT_EQ(E->znaczacych, 3);
                EXPECT_LE(std::fabs(B->wartosc * predkoscSwiatla - E->wartosc), E->ostatnia / 2);
                EXPECT_GE(B->znaczacych, 3);
                EXPECT_LE(B->znaczacych, 4);
                czterech += B->znaczacych == 4 ? 1 : 0;
                const double natezenie = 0.5 * predkoscSwiatla * 8.8541878128e-12;
                EXPECT_LE(std::fabs(I->wartosc - natezenie * E->wartosc * E->wartosc),
                          I->ostatnia / 2);
                EXPECT_EQ(I->znaczacych, 3);
                // And against the true E₀, within what three digits of it allow.
                EXPECT_NEAR(I->wartosc, natezenie * prawdziwe * prawdziwe,
                            0.012 * natezenie * prawdziwe * prawdziwe);
            }
        }
    }
    EXPECT_GT(czterech, 0) << "three digits of B₀ were always enough: the test tests nothing";
}

// Each band's own source when the field in V/m is switched on, as the
// textbooks give their orders of magnitude; another band takes its own, and
// the model's units have none.
TEST(Pole, EachBandHasItsSourcesFieldAndTheSwitchFollowsTheBand)
{
    const struct
    {
        Jednostki jednostki;
        const char *pole;
        const char *natezenie;
    } pasma[] = {
        {Jednostki::radio, "E₀ = 5,00 mV/m, B₀ = E₀/c = 16,68 pT", "I = 33,2 nW/m²"},
        {Jednostki::mikrofale, "E₀ = 3,00 kV/m, B₀ = E₀/c = 10,0 µT", "I = 11,9 kW/m²"},
        {Jednostki::podczerwien, "E₀ = 600 V/m, B₀ = E₀/c = 2,00 µT", "I = 478 W/m²"},
        {Jednostki::swiatlo, "E₀ = 870 V/m, B₀ = E₀/c = 2,902 µT", "I = 1,00 kW/m²"},
        {Jednostki::rentgen, "E₀ = 30,0 V/m, B₀ = E₀/c = 100 nT", "I = 1,19 W/m²"},
    };
    // The description names each source's field as the switch gives it.
    const std::string_view opis = teksty::opisRodzajowFal.back().tekst;
    for (const char *zrodlo : {"(5 mV/m)", "(3 kV/m)", "(600 V/m)", "(870 V/m)", "(30 V/m)"}) {
        EXPECT_NE(opis.find(zrodlo), std::string_view::npos) << zrodlo;
    }
    EXPECT_EQ(domyslneE0(Jednostki::radio), 5);
    EXPECT_EQ(domyslneE0(Jednostki::mikrofale), 3000000);
    EXPECT_EQ(domyslneE0(Jednostki::podczerwien), 600000);
    EXPECT_EQ(domyslneE0(Jednostki::swiatlo), 870000);
    EXPECT_EQ(domyslneE0(Jednostki::rentgen), 30000);
    Odtwarzanie o;
    o.wykonaj(Polecenie::wartosci, 1);
    EXPECT_FALSE(o.dostepna(Polecenie::natezenie)) << "no V/m in the model's units";
    EXPECT_FALSE(o.opisujeRodzajeFal());
    for (const auto &p : pasma) {
        o.wykonaj(Polecenie::jednostki, static_cast<std::int32_t>(p.jednostki));
        const std::vector<std::string> bez = o.wierszeNaObrazku();
        EXPECT_NE(bez.back().find("≙"), std::string::npos) << "off until switched on";
        EXPECT_EQ(o.wykonaj(Polecenie::natezenie, 1), "Pole w V/m: pokazane");
        EXPECT_TRUE(o.opisujeRodzajeFal()) << "the description names the sources";
        const std::vector<std::string> w = o.wierszeNaObrazku();
        ASSERT_EQ(w.size(), bez.size() + 1);
        EXPECT_EQ(w[w.size() - 2], p.pole);
        EXPECT_EQ(w.back(), p.natezenie);
        EXPECT_EQ(o.wartosc(Polecenie::amplitudaPola), domyslneE0(p.jednostki));
        EXPECT_NE(zapiszWidok(o.widok()).find("&e0="), std::string::npos);
        o.wykonaj(Polecenie::natezenie, 0);
        EXPECT_EQ(o.wierszeNaObrazku(), bez);
    }
    // On in one band, another band takes its own source's field.
    o.wykonaj(Polecenie::natezenie, 1);
    o.wykonaj(Polecenie::jednostki, static_cast<std::int32_t>(Jednostki::radio));
    EXPECT_EQ(o.wierszeNaObrazku().back(), "I = 33,2 nW/m²");
    o.wykonaj(Polecenie::jednostki, static_cast<std::int32_t>(Jednostki::model));
    EXPECT_EQ(o.widok().e0, std::nullopt);
    EXPECT_EQ(o.wykonaj(Polecenie::amplitudaPola, 500), "");
}

// The data in V/m and T beside the model's units once E₀ has a value: each
// component E₀ times its share of E's drawn amplitude, B₀ = E₀/c times B's,
// so that in a travelling wave |B|·c = |E| at every arrow and every tick.
TEST(Pole, TheDataGiveTheFieldsInVoltsAMetreAndTeslas)
{
    const auto wiersze = [](const std::string &dane) {
        std::vector<std::vector<double>> w;
        std::size_t od = dane.find("\r\n") + 2;
        while (od < dane.size()) {
            const std::size_t koniec = dane.find("\r\n", od);
            std::string wiersz = dane.substr(od, koniec - od);
            std::replace(wiersz.begin(), wiersz.end(), ',', '.');
            std::vector<double> liczby;
            std::size_t i = 0;
            while (i <= wiersz.size()) {
                const std::size_t j = std::min(wiersz.find(';', i), wiersz.size());
                liczby.push_back(std::stod(wiersz.substr(i, j - i)));
                i = j + 1;
            }
            w.push_back(liczby);
            od = koniec + 2;
        }
        return w;
    };
    for (const std::string widok :
         {"jednostki=swiatlo&e0=870&amp=127&takt=13",
          "jednostki=radio&e0=0.5&polaryzacja=kolowa-prawa",
          "jednostki=mikrofale&e0=3000&polaryzacja=eliptyczna&sonda=40&amp=150",
          "jednostki=rentgen&e0=30&polaryzacja=skosna&sonda=-100"}) {
        SCOPED_TRACE(widok);
        Odtwarzanie o;
        o.ustawWidok(std::get<Widok>(czytajWidok(widok)));
        const std::string dane = o.dane();
        const bool sonda = o.sonda().has_value();
        const std::string naglowek = dane.substr(0, dane.find("\r\n"));
        EXPECT_NE(naglowek.find("Bz (j.);Ex (V/m);Ez (V/m);Bx (T);Bz (T)"), std::string::npos)
            << naglowek;
        const double amp = o.fala().ustawienia().amp;
        const double e0 = e0WAmplitudzie(*o.widok().e0, amp);
        const std::size_t pierwsza = sonda ? 1 : 2;
        int zPolem = 0;
        for (const std::vector<double> &r : wiersze(dane)) {
            ASSERT_EQ(r.size(), pierwsza + 8);
            const double *m = &r[pierwsza];
            const double *si = &r[pierwsza + 4];
            for (int i = 0; i < 4; ++i) {
                // The model's columns are rounded to three decimals.
                const double naJednostke = i < 2 ? e0 / (0.75 * amp) : e0 / predkoscSwiatla / amp;
                EXPECT_NEAR(si[i], m[i] * naJednostke,
                            1e-3 * std::fabs(m[i] * naJednostke) + 0.0005 * naJednostke);
            }
            const double e = std::hypot(si[0], si[1]);
            const double b = std::hypot(si[2], si[3]);
            if (e > 0.1 * e0) {
                ++zPolem;
                EXPECT_NEAR(b * predkoscSwiatla, e, 0.03 * e) << "B = E/c";
            }
        }
        EXPECT_GT(zPolem, 5);
    }
    // Without E₀ the data are as they were.
    Odtwarzanie o;
    o.ustawWidok(std::get<Widok>(czytajWidok("jednostki=swiatlo")));
    EXPECT_EQ(o.dane().find("V/m"), std::string::npos);
}

// t in real units to three significant digits from the first tick, each tick
// its own number: the real time n ticks of the animation stand for, 0.04 s of
// the animation each, a period of it for a real period.
TEST(Wartosci, TheRealTimeStepsVisiblyFromTheFirstTickInEveryScale)
{
    const struct
    {
        const char *skala;
        Jednostki jednostki;
    } skale[] = {{"radio", Jednostki::radio},
                 {"mikrofale", Jednostki::mikrofale},
                 {"podczerwien", Jednostki::podczerwien},
                 {"swiatlo", Jednostki::swiatlo},
                 {"rentgen", Jednostki::rentgen}};
    for (const auto &s : skale) {
        for (const std::int32_t lambda : {200, 450}) {
            const SkalaJednostek &k = skala(s.jednostki);
            const double okres = lambda * static_cast<double>(k.mnoznik) *
                                 std::pow(10.0, k.wykladnik) / predkoscSwiatla;
            // The constant speed: 10 s a period at λ = 200.
            const double okresAnimacji = 10.0 * lambda / 200;
            double poprzedni = -1;
            for (int takt = 1; takt <= 4; ++takt) {
                const std::string widok = "lambda=" + std::to_string(lambda) +
                                          "&jednostki=" + s.skala + "&takt=" + std::to_string(takt);
                const auto t = wartoscWiersza(wierszeWidoku(widok), "t = ");
                ASSERT_TRUE(t) << widok;
                const double oczekiwany = takt * 0.04 * okres / okresAnimacji;
                EXPECT_EQ(t->znaczacych, 3) << widok;
                EXPECT_LE(std::fabs(t->wartosc - oczekiwany), t->ostatnia / 2 * 1.0001) << widok;
                EXPECT_GT(t->wartosc, poprzedni) << widok;
                poprzedni = t->wartosc;
            }
        }
    }
    EXPECT_EQ(wierszeWidoku("lambda=450&jednostki=rentgen")[4], "t = 0,00 as");
    EXPECT_EQ(wierszeWidoku("lambda=450&jednostki=rentgen&takt=1")[4], "t = 0,00267 as");
}

TEST(Wartosci, RealUnitsTravelAtTheSpeedOfLightAndAFixedPeriodReturnsToTheModel)
{
    Odtwarzanie o;
    EXPECT_EQ(o.stan().wartosc(Polecenie::jednostki), 0) << "the model's own by default";
    o.wykonaj(Polecenie::jednostki, static_cast<std::int32_t>(Jednostki::radio));
    EXPECT_EQ(o.fala().predkosc(), ustawienia::Predkosc::stala);
    EXPECT_EQ(o.wykonaj(Polecenie::dlugoscFali, 301), "Długość fali λ: 3,01 m")
        << "the caption agrees with the values";
    EXPECT_EQ(zapiszWidok(o.widok()), "katz=330&katp=45&lambda=301&amp=100&predkosc=stala"
                                      "&jednostki=radio");

    o.wykonaj(Polecenie::predkosc, static_cast<std::int32_t>(ustawienia::Predkosc::stalyOkres));
    EXPECT_EQ(o.stan().wartosc(Polecenie::jednostki), 0);
    EXPECT_EQ(o.wykonaj(Polecenie::dlugoscFali, 302), "Długość fali λ: 302 j.");

    // A choice that is none of the group's leaves the units as they were.
    o.wykonaj(Polecenie::jednostki, 6);
    EXPECT_EQ(o.stan().wartosc(Polecenie::jednostki), 0);

    // A view with real units and no speed takes the constant one; with a fixed
    // period it is refused whole.
    const auto w = czytajWidok("jednostki=swiatlo");
    ASSERT_TRUE(std::holds_alternative<Widok>(w));
    EXPECT_EQ(std::get<Widok>(w).predkosc, ustawienia::Predkosc::stala);
    EXPECT_EQ(zapiszWidok(std::get<Widok>(w)),
              "katz=330&katp=45&lambda=200&amp=100&predkosc=stala&jednostki=swiatlo");
    EXPECT_TRUE(std::holds_alternative<Widok>(czytajWidok("jednostki=model&predkosc=okres")));
    const auto zly = czytajWidok("predkosc=okres&jednostki=radio");
    ASSERT_TRUE(std::holds_alternative<BladWidoku>(zly));
    EXPECT_NE(std::get<BladWidoku>(zly).powod().find("prędkością światła"), std::string::npos);
}

// The crest marked is a top of E's curve on the screen, and the same crest
// tick after tick: it moves on with the wave, less than a sample a tick, and
// goes back a wavelength only as it leaves the picture's far end.
TEST(Grzbiet, TheCrestMarkedIsATopOfTheCurveAndMovesOnWithTheWave)
{
    for (const std::int32_t lambda : {200, 333, 450}) {
        for (const auto predkosc :
             {ustawienia::Predkosc::stalyOkres, ustawienia::Predkosc::stala}) {
            Fala f({330, 45, lambda, 127});
            f.ustawPredkosc(predkosc);
            int poprzednia = -1;
            int powrotow = 0;
            for (int takt = 0; takt < 700; ++takt, f.takt()) {
                const int k = probkaGrzbietu(f.scena());
                ASSERT_GE(k, 0) << lambda << " at " << takt;
                const auto z = [&](int i) {
                    return f.scena().punkty[static_cast<std::size_t>(i)].p2.z;
                };
                // The least z, up on the screen, within a unit of the amplitude.
                EXPECT_LE(z(k), -static_cast<int>(127 * 0.75) + 1) << lambda << " at " << takt;
                if (poprzednia >= 0 && k < poprzednia) {
                    ++powrotow;
                    EXPECT_NEAR((poprzednia - k) * 5, lambda * 6.2832 / 6.283, 10)
                        << "a wavelength back";
                    EXPECT_GE(poprzednia * 5 - 225, 225 - 10) << "only at the far end";
                } else if (poprzednia >= 0) {
                    EXPECT_LE(k - poprzednia, 1) << "at most a sample a tick";
                }
                poprzednia = k;
            }
            EXPECT_GT(powrotow, 0) << "the crest never left: the test saw nothing move";
        }
    }
    // Without the switch, nothing is marked and nothing is drawn for it.
    Odtwarzanie o;
    EXPECT_EQ(o.dodatki().grzbiet, -1);
    EXPECT_TRUE(o.dodatki().linijka.empty());
    o.wykonaj(Polecenie::grzbiet, 1);
    EXPECT_GE(o.dodatki().grzbiet, 0);
}

// The stopwatch: its key starts, stops and resets it; the distance a crest
// went over the time it shows gives the values' v to three digits at every
// tempo, in the model's units and in real ones; a running one reads back
// from its view; and the crest marked follows one crest across the whole
// picture, taking the one nearest the start when it leaves.
TEST(Stoper, TheDistanceOverTheTimeGivesTheSpeedAtAnyTempo)
{
    const struct
    {
        const char *widok;
        const char *predkosc;
    } przypadki[] = {
        {"lambda=333", "v = "},
        {"lambda=333&tempo=2", "v = "},
        {"lambda=271&tempo=4&predkosc=stala", "v = "},
        {"jednostki=swiatlo&lambda=300&tempo=4", "v = c = "},
        {"jednostki=radio&tempo=2", "v = c = "},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.widok);
        Odtwarzanie o;
        o.ustawWidok(std::get<Widok>(czytajWidok(p.widok)));
        o.wykonaj(Polecenie::wartosci, 1);
        for (int i = 0; i < 17; ++i) {
            o.takt();
        }
        EXPECT_EQ(o.wykonaj(Polecenie::stoper), "Stoper: start");
        for (int i = 0; i < 500; ++i) {
            o.takt();
        }
        const std::vector<std::string> biegnie = o.wierszeNaObrazku();
        EXPECT_EQ(o.wykonaj(Polecenie::stoper), "Stoper: stop");
        for (int i = 0; i < 30; ++i) {
            o.takt();
        }
        const std::vector<std::string> w = o.wierszeNaObrazku();
        const auto stoper = testy::wartoscWiersza(w, "Stoper: ");
        const auto droga = testy::wartoscWiersza(w, "grzbiet przebył ");
        const auto v = testy::wartoscWiersza(w, p.predkosc);
        ASSERT_TRUE(stoper && droga && v);
        EXPECT_DOUBLE_EQ(stoper->wartosc, 20.0) << "500 ticks of the animation, stopped";
        EXPECT_EQ(testy::wartoscWiersza(biegnie, "Stoper: ")->wartosc, 20.0);
        const bool rzeczywiste = std::string_view(p.widok).starts_with("jednostki");
        const double czas =
            rzeczywiste ? testy::wartoscWiersza(w, "czas fali = ")->wartosc : stoper->wartosc;
        const Cyfry zmierzona = cyfryZnaczace(droga->wartosc / czas, 3);
        EXPECT_NEAR(zmierzona.wartosc(), v->wartosc, v->ostatnia / 2 + 0.006 * v->wartosc);
        const bool wolniej = std::string_view(p.widok).find("tempo=") != std::string_view::npos;
        EXPECT_EQ(std::any_of(w.begin(), w.end(),
                              [](const std::string &l) { return l.starts_with("tempo "); }),
                  wolniej);
        EXPECT_EQ(o.wykonaj(Polecenie::stoper), "Stoper: wyzerowany");
        EXPECT_EQ(testy::liczbaLinii(o.wierszeNaObrazku(), "Stoper: "), 0);
    }
    // A running stopwatch reads back from its view and runs on.
    Odtwarzanie o;
    for (int i = 0; i < 40; ++i) {
        o.takt();
    }
    o.wykonaj(Polecenie::stoper);
    for (int i = 0; i < 25; ++i) {
        o.takt();
    }
    const std::string widok = zapiszWidok(o.widok());
    EXPECT_NE(widok.find("stoper=40"), std::string::npos) << widok;
    Odtwarzanie kopia;
    kopia.ustawWidok(std::get<Widok>(czytajWidok(widok)));
    EXPECT_EQ(kopia.wierszeNaObrazku(), o.wierszeNaObrazku());
    EXPECT_EQ(testy::wartoscWiersza(kopia.wierszeNaObrazku(), "Stoper: ")->wartosc, 1.0);
    EXPECT_EQ(widok.find("stoperdo"), std::string::npos) << "a running one has no stop";
    // A stopped one reads back stopped at the same time, however long after;
    // reset, its view has neither key, as before it was started.
    o.wykonaj(Polecenie::stoper);
    for (int i = 0; i < 60; ++i) {
        o.takt();
    }
    const std::string stopniety = zapiszWidok(o.widok());
    EXPECT_NE(stopniety.find("stoper=40&stoperdo=65"), std::string::npos) << stopniety;
    kopia.ustawWidok(std::get<Widok>(czytajWidok(stopniety)));
    EXPECT_EQ(kopia.widok(), o.widok());
    for (int i = 0; i < 30; ++i) {
        kopia.takt();
    }
    EXPECT_EQ(testy::wartoscWiersza(kopia.wierszeNaObrazku(), "Stoper: ")->wartosc, 1.0);
    EXPECT_EQ(kopia.wykonaj(Polecenie::stoper), "Stoper: wyzerowany");
    EXPECT_EQ(zapiszWidok(kopia.widok()).find("stoper"), std::string::npos);
    // A running view read over a stopped one runs.
    kopia.ustawWidok(std::get<Widok>(czytajWidok(widok)));
    EXPECT_EQ(kopia.wykonaj(Polecenie::stoper), "Stoper: stop");
}

TEST(Stoper, TheCrestMarkedCrossesTheWholePictureWhileItRuns)
{
    for (const std::string widok : {"lambda=200", "lambda=450", "lambda=317&predkosc=stala"}) {
        SCOPED_TRACE(widok);
        Odtwarzanie o;
        o.ustawWidok(std::get<Widok>(czytajWidok(widok + "&grzbiet")));
        for (int i = 0; i < 33; ++i) {
            o.takt();
        }
        o.wykonaj(Polecenie::stoper);
        int poprzednia = o.dodatki().grzbiet;
        int powrotow = 0;
        int najdalej = 0;
        for (int i = 0; i < 1500; ++i) {
            o.takt();
            const int k = o.dodatki().grzbiet;
            ASSERT_GE(k, 0);
            if (k < poprzednia) {
                ++powrotow;
                EXPECT_GE(poprzednia * 5 - 225, 225 - 10) << "it leaves at the far end";
                EXPECT_LE(k * 5 - 225, -225 + std::stoi(widok.substr(7, 3)) + 10)
                    << "and the one nearest the start is taken";
            } else {
                EXPECT_LE(k - poprzednia, 1) << "at most a sample a tick";
            }
            najdalej = std::max(najdalej, k);
            poprzednia = k;
        }
        EXPECT_GT(powrotow, 0);
        EXPECT_GE(najdalej * 5 - 225, 215);
    }
}

// The scale's numbers every 100 units of y, the probe's and the data's, as
// short as they are exact, in the units and the language of the values, the
// negative ones with the minus sign.
TEST(Linijka, TheNumbersAreEveryHundredUnitsInTheUnitsShown)
{
    const struct
    {
        Jednostki jednostki;
        std::vector<std::string> teksty;
    } przypadki[] = {
        {Jednostki::model, {"−200 j.", "−100 j.", "0", "100 j.", "200 j."}},
        {Jednostki::radio, {"−2 m", "−1 m", "0", "1 m", "2 m"}},
        {Jednostki::mikrofale, {"−10 cm", "−5 cm", "0", "5 cm", "10 cm"}},
        {Jednostki::swiatlo, {"−320 nm", "−160 nm", "0", "160 nm", "320 nm"}},
        {Jednostki::rentgen, {"−0,2 nm", "−0,1 nm", "0", "0,1 nm", "0,2 nm"}},
    };
    for (const auto &p : przypadki) {
        Odtwarzanie o;
        o.wykonaj(Polecenie::linijka, 1);
        o.wykonaj(Polecenie::jednostki, static_cast<std::int32_t>(p.jednostki));
        const Dodatki d = o.dodatki();
        ASSERT_EQ(d.linijka.size(), p.teksty.size());
        for (std::size_t i = 0; i < d.linijka.size(); ++i) {
            EXPECT_EQ(d.linijka[i].y, -200 + 100 * static_cast<std::int32_t>(i));
            EXPECT_EQ(d.linijka[i].napis.tekst, p.teksty[i]);
        }
    }
}

// The picture writes a negative number with the minus sign, on the scale and
// in the probe's graph; the caption, the description read out and the data
// keep the hyphen, the sign a spreadsheet reads.
TEST(Minus, ThePictureHasTheMinusSignAndTheTextsAndTheDataTheHyphen)
{
    Odtwarzanie o;
    o.wykonaj(Polecenie::linijka, 1);
    o.wykonaj(Polecenie::sonda, 1);
    o.wykonaj(Polecenie::polozenieSondy, -95);
    EXPECT_EQ(o.wykonaj(Polecenie::sondaWstecz), "Sonda: y = -100 j.");
    EXPECT_NE(o.opis().find("Sonda w y = -100 j."), std::string::npos) << o.opis();
    const Dodatki d = o.dodatki();
    ASSERT_FALSE(d.linijka.empty());
    EXPECT_EQ(d.linijka.front().napis.tekst, "−200 j.");
    ASSERT_TRUE(d.wykres);
    EXPECT_EQ(d.wykres->tytul.tekst, "E i B w y = −100 j.");
    // The probe's samples swing below zero; the data write them with '-'.
    const std::string dane = o.dane();
    EXPECT_NE(dane.find(";-"), std::string::npos) << dane.substr(0, 200);
    EXPECT_EQ(dane.find("−"), std::string::npos);
    o.wykonaj(Polecenie::sonda, 0);
    EXPECT_NE(o.dane().find("\r\n-225;"), std::string::npos) << "a row per arrow from y = -225";
}

// The probe: off by default, on where it stood last, moved by its keys and
// by a drag within the axis, and its graph one period of E and B in phase,
// E three quarters of B, with now where the field at the probe is now.
TEST(Sonda, ItsGraphIsOnePeriodAtItsPlaceAndNowIsMarkedWhereTheFieldIs)
{
    Odtwarzanie o;
    EXPECT_FALSE(o.sonda());
    EXPECT_EQ(o.wysokoscKlatki(), wysokoscObrazu) << "the frame as it always was";
    EXPECT_FALSE(o.dostepna(Polecenie::sondaNaprzod));
    o.wykonaj(Polecenie::sonda, 1);
    EXPECT_EQ(o.sonda(), 0);
    EXPECT_EQ(o.wysokoscKlatki(), wysokoscObrazu + wysokoscWykresu);
    EXPECT_EQ(o.wykonaj(Polecenie::sondaNaprzod), "Sonda: y = 5 j.");
    o.wykonaj(Polecenie::polozenieSondy, 999);
    EXPECT_EQ(o.sonda(), 225) << "held to the axis";
    o.wykonaj(Polecenie::sondaNaprzod);
    EXPECT_EQ(o.sonda(), 225);
    o.wykonaj(Polecenie::polozenieSondy, -80);
    o.wykonaj(Polecenie::sonda, 0);
    EXPECT_FALSE(o.sonda());
    EXPECT_EQ(o.wysokoscKlatki(), wysokoscObrazu);
    o.wykonaj(Polecenie::sonda, 1);
    EXPECT_EQ(o.sonda(), -80) << "back where it stood";
    EXPECT_NE(o.opis().find("Sonda w y = -80 j.; pod obrazem wykres E i B"), std::string::npos)
        << "a screen reader hears of it: " << o.opis();

    for (const std::int32_t y : {-80, 0, 133}) {
        o.wykonaj(Polecenie::polozenieSondy, y);
        for (int takt = 0; takt < 300; takt += 37) {
            const Dodatki d = o.dodatki();
            ASSERT_TRUE(d.wykres);
            const Wykres &w = *d.wykres;
            ASSERT_EQ(w.e.size(), static_cast<std::size_t>(kolumnWykresu) + 1);
            EXPECT_EQ(w.y, y);
            // One period: it ends where it began.
            EXPECT_NEAR(w.b.front(), w.b.back(), 1);
            for (std::size_t i = 0; i < w.b.size(); ++i) {
                EXPECT_NEAR(w.e[i], 0.75 * w.b[i], 1) << "in phase, E at three quarters";
            }
            // Now: the field at the probe, up where the letter B stands (-x),
            // in the graph's pixels.
            const double skala = static_cast<double>(zasiegWykresu) / ustawienia::amp.najwiecej;
            const double b = -static_cast<double>(o.fala().scena().sinus(y)) * 100 * skala;
            EXPECT_NEAR(w.b[static_cast<std::size_t>(w.teraz)], b, 1.5) << y << " at " << takt;
            for (int i = 0; i < 37; ++i) {
                o.takt();
            }
        }
    }
    // The graph's words in the language shown.
    o.wykonaj(Polecenie::polozenieSondy, 100);
    o.wykonaj(Polecenie::jednostki, static_cast<std::int32_t>(Jednostki::radio));
    EXPECT_EQ(o.dodatki().wykres->tytul.tekst, "E i B w y = 1 m");
    EXPECT_EQ(o.dodatki().wykres->okres.tekst, "T = 6,67 ns") << "2 m at c";
}

// A number of the graph's scales as it is written, with the picture's minus
// sign, in the unit after "w" in its legend or time label.
double liczbaSkali(const std::string &tekst, const std::string &podpis)
{
    std::string t = tekst;
    const bool ujemna = t.starts_with("−");
    t = t.substr(ujemna ? std::string_view("−").size() : 0);
    std::size_t i = 0;
    const auto l = testy::czytajLiczbe(t, i, ",");
    EXPECT_TRUE(l && i == t.size()) << tekst;
    const std::string jednostka = podpis.substr(podpis.rfind(" w ") + 3);
    const auto p = testy::przedrostki().find(jednostka);
    EXPECT_NE(p, testy::przedrostki().end()) << podpis;
    if (!l || p == testy::przedrostki().end()) {
        return 0;
    }
    return (ujemna ? -1 : 1) * l->wartosc * std::pow(10.0, p->second);
}

// The graph's scales as a pupil reads them: each time written where that
// time of the period is drawn, each value where a field of that strength is
// drawn (against the amplitude the values give and the curve's own top), in
// the model's units and in V/m and T; and the legend names each curve's
// component in the triad's axes.
TEST(Wykres, TheScalesNumbersStandWhereTheirValuesAreDrawn)
{
    const struct
    {
        const char *widok;
        const char *e;
        const char *b;
    } przypadki[] = {
        {"sonda=60", "E_z w j.", "B_x w j."},
        {"sonda=60&amp=150&lambda=450&predkosc=stala", "E_z w j.", "B_x w j."},
        {"sonda=-100&polaryzacja=pozioma&jednostki=radio", "E_x w j.", "−B_z w j."},
        {"sonda=60&jednostki=swiatlo&e0=870", "E_z w kV/m", "B_x w µT"},
        {"sonda=60&jednostki=podczerwien&e0=600", "E_z w kV/m", "B_x w µT"},
        {"sonda=60&jednostki=swiatlo&e0=2000000&amp=150", "E_z w MV/m", "B_x w mT"},
        {"sonda=0&jednostki=radio&e0=0.005&amp=127&lambda=333", "E_z w mV/m", "B_x w pT"},
        {"sonda=25&jednostki=mikrofale&e0=3000&polaryzacja=pozioma", "E_x w kV/m", "−B_z w µT"},
        {"sonda=-225&jednostki=rentgen&e0=30&polaryzacja=kolowa-prawa&lambda=222", "E_∥ w V/m",
         "B_⊥ w nT"},
        {"sonda=200&polaryzacja=skosna&amp=113", "E_∥ w j.", "B_⊥ w j."},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.widok);
        Odtwarzanie o;
        o.ustawWidok(std::get<Widok>(czytajWidok(p.widok)));
        o.wykonaj(Polecenie::wartosci, 1);
        const std::vector<std::string> wiersze = o.wierszeNaObrazku();
        const Dodatki d = o.dodatki();
        ASSERT_TRUE(d.wykres);
        const Wykres &w = *d.wykres;
        EXPECT_EQ(w.opisE.tekst, p.e);
        EXPECT_EQ(w.opisB.tekst, p.b);
        // Time: the period's line in seconds, each number at its share of it.
        const auto okres = testy::wartoscWiersza({w.okres.tekst}, "T = ");
        ASSERT_TRUE(okres);
        EXPECT_GE(w.czas.liczby.size(), 4U);
        EXPECT_GE(w.czas.kreski.size(), w.czas.liczby.size());
        const int x0 = w.osCzasu.a.x;
        for (const Napis &n : w.czas.liczby) {
            const double t = liczbaSkali(n.tekst, w.jednostkaCzasu.tekst);
            EXPECT_NEAR(n.gdzie.x, x0 + kolumnWykresu * t / okres->wartosc, 3) << n.tekst;
        }
        // Values: the amplitude the values give is the curve's top.
        const auto najwyzej = [](const std::vector<std::int32_t> &v) {
            return *std::max_element(v.begin(), v.end());
        };
        const bool wV = std::string_view(p.widok).find("e0=") != std::string_view::npos;
        const double amp = o.fala().ustawienia().amp;
        const double e0 = wV ? testy::wartoscPo(wiersze, "E₀ = ")->wartosc : 0.75 * amp;
        const double b0 = wV ? testy::wartoscPo(wiersze, "B₀ = E₀/c = ")->wartosc : amp;
        const int srodek = w.osCzasu.a.y;
        const auto sprawdz = [&](const PodzialkaWykresu &podzialka, const std::string &podpis,
                                 double amplituda, int pikseli) {
            EXPECT_GE(podzialka.liczby.size(), 3U) << podpis;
            for (const Napis &n : podzialka.liczby) {
                // Short enough for the room left of the axis: "−0,5", "−100".
                const auto znakow = std::count_if(n.tekst.begin(), n.tekst.end(), [](char c) {
                    return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
                });
                EXPECT_LE(znakow, 4) << n.tekst;
                const double v = liczbaSkali(n.tekst, podpis);
                const int y = n.gdzie.y + wysokoscNapisu / 2;
                EXPECT_NEAR(srodek - y, v / amplituda * pikseli, 1.5) << n.tekst << " " << podpis;
            }
        };
        if (wV) {
            EXPECT_FALSE(w.wspolna);
            ASSERT_TRUE(w.osB);
            sprawdz(w.wartosciE, w.opisE.tekst, e0, najwyzej(w.e));
            sprawdz(w.wartosciB, w.opisB.tekst, b0, najwyzej(w.b));
        } else {
            EXPECT_TRUE(w.wspolna);
            EXPECT_FALSE(w.osB);
            EXPECT_TRUE(w.wartosciB.liczby.empty());
            sprawdz(w.wartosciE, w.opisE.tekst, b0, najwyzej(w.b));
            sprawdz(w.wartosciE, w.opisE.tekst, e0, najwyzej(w.e));
        }
    }
    // In the language shown: the legend's and the time's words are translated.
    Odtwarzanie o;
    o.ustawTlumaczenie([](std::string_view t) {
        return t == "%1 w %2" ? std::string("%1 in %2")
               : t == " j."   ? std::string(" u.")
                              : std::string(t);
    });
    o.wykonaj(Polecenie::sonda, 1);
    EXPECT_EQ(o.dodatki().wykres->opisE.tekst, "E_z in u.");
    EXPECT_EQ(o.dodatki().wykres->jednostkaCzasu.tekst, "t in s");
}

TEST(Sonda, ADragTakesTheMarkerOnlyAndMovesItAlongTheAxis)
{
    Odtwarzanie o;
    EXPECT_FALSE(o.chwytSondy(100, 100)) << "no probe, nothing to take";
    o.wykonaj(Polecenie::sonda, 1);
    o.wykonaj(Polecenie::polozenieSondy, 50);
    const NaEkranie m = naOsi(o.fala().scena(), 50);
    EXPECT_EQ(o.chwytSondy(m.x, m.y + srodekMarkeraSondy), Polecenie::polozenieSondy);
    EXPECT_FALSE(o.chwytSondy(m.x + 40, m.y + 40)) << "a drag elsewhere turns the scene";
    // Along the axis, wherever the pointer is beside it.
    for (const std::int32_t y : {-225, -100, 0, 75, 225}) {
        const NaEkranie p = naOsi(o.fala().scena(), y);
        EXPECT_NEAR(o.sondaPod(p.x, p.y + 3), y, 3) << y;
    }
    EXPECT_EQ(o.sondaPod(-1000, -1000), -225) << "held to the axis's ends";
    EXPECT_EQ(o.sondaPod(5000, 5000), 225);
}

// The phase the values give between the two probes, in degrees, read back
// from its line; none where the line says there is no signal.
std::optional<double> fazaZWierszy(const std::vector<std::string> &wiersze)
{
    for (const std::string &w : wiersze) {
        constexpr std::string_view przed = "Δφ = ";
        if (w.starts_with(przed)) {
            std::string liczba = w.substr(przed.size(), w.rfind("°") - przed.size());
            std::replace(liczba.begin(), liczba.end(), ',', '.');
            return std::stod(liczba);
        }
    }
    return std::nullopt;
}

// The second probe: its phase against the first's, measured from their
// signals, is 2π Δy/λ in a travelling wave of every polarisation (to the
// tenth of a degree it is shown to, less the program's own 2π, 6.283), and
// in a standing wave 0° or 180° as the probes stand in one loop or in two
// next to each other, none in a node.
TEST(Sonda2, ThePhaseBetweenTheProbesIsMeasuredFromTheirSignals)
{
    const std::pair<std::int32_t, std::int32_t> pary[] = {
        {0, 50}, {-100, 100}, {-225, 225}, {30, 31}, {120, -40},
        {0, 0},  {-200, -75}, {10, 160},   {-5, 90}, {200, -210},
    };
    for (const char *widok :
         {"lambda=200", "lambda=333&polaryzacja=kolowa-prawa", "lambda=450&polaryzacja=skosna",
          "lambda=271&polaryzacja=eliptyczna&takt=77", "lambda=300&polaryzacja=pozioma"}) {
        for (const auto &[y1, y2] : pary) {
            SCOPED_TRACE(std::string(widok) + " " + std::to_string(y1) + " " + std::to_string(y2));
            Odtwarzanie o;
            o.ustawWidok(
                std::get<Widok>(czytajWidok(std::string(widok) + "&sonda=" + std::to_string(y1) +
                                            "&sonda2=" + std::to_string(y2))));
            const double lambda = o.fala().ustawienia().lambda;
            // The drawing's wave number is 6.283 / lambda a unit.
            double oczekiwana = std::remainder(6.283 * (y2 - y1) / lambda, 2 * std::numbers::pi) *
                                180 / std::numbers::pi;
            oczekiwana = oczekiwana <= -179.95 ? oczekiwana + 360 : oczekiwana;
            const std::optional<double> zmierzona = fazaZWierszy(o.wierszeNaObrazku());
            ASSERT_TRUE(zmierzona);
            EXPECT_NEAR(*zmierzona, oczekiwana, 0.05 + 1e-9);
            EXPECT_NE(testy::liczbaLinii(o.wierszeNaObrazku(), "Δy/λ = "), 0);
        }
    }
    // Behind glass of index n that reaches beyond the picture, the wave runs
    // n times slower and its phase grows n times faster: 2π' n Δy/λ, not
    // 2π' Δy/λ.
    for (const auto &[y1, y2] : {std::pair{0, 50}, std::pair{-40, 170}, std::pair{100, 60}}) {
        for (const int n : {150, 250}) {
            SCOPED_TRACE("glass " + std::to_string(n) + " at " + std::to_string(y1) + " " +
                         std::to_string(y2));
            Odtwarzanie o;
            o.ustawWidok(std::get<Widok>(
                czytajWidok("lambda=300&tor=szklo:-100:225:" + std::to_string(n) +
                            "&sonda=" + std::to_string(y1) + "&sonda2=" + std::to_string(y2))));
            const double oczekiwana =
                std::remainder(6.283 * n / 100.0 * (y2 - y1) / 300, 2 * std::numbers::pi) * 180 /
                std::numbers::pi;
            const std::optional<double> zmierzona = fazaZWierszy(o.wierszeNaObrazku());
            ASSERT_TRUE(zmierzona);
            EXPECT_NEAR(*zmierzona, oczekiwana, 0.05 + 1e-9);
        }
    }
    // Standing: E is sin k(y - L) cos(wt - kL), in phase within a loop, in
    // opposite phase across a node. λ = 200: nodes every 100 from y = 225.
    const struct
    {
        std::int32_t y1;
        std::int32_t y2;
        std::optional<double> faza;
    } stojaca[] = {
        {150, 160, 0},
        {150, 100, 180},
        {-100, 60, 0},
        {-100, 0, 180},
        {175, -25, 0},
        {30, 150, 180},
        {125, 150, std::nullopt},
        {20, -80, 180},
        {-70, 50, 180},
        {0, -50, 0},
        {-75, 50, std::nullopt},
    };
    for (const auto &p : stojaca) {
        SCOPED_TRACE(std::to_string(p.y1) + " " + std::to_string(p.y2));
        Odtwarzanie o;
        o.ustawWidok(
            std::get<Widok>(czytajWidok("fala=stojaca&takt=31&sonda=" + std::to_string(p.y1) +
                                        "&sonda2=" + std::to_string(p.y2))));
        EXPECT_EQ(fazaZWierszy(o.wierszeNaObrazku()), p.faza);
        if (!p.faza) {
            EXPECT_EQ(testy::liczbaLinii(o.wierszeNaObrazku(), "Δφ: brak sygnału"), 1);
        }
    }
}

// It stands only beside the first: its key is there only with the first,
// it goes with it and comes back where it stood; a drag takes the nearer
// marker; its view reads back; the graph draws its E dashed, as a graph of a
// probe there alone draws it, the legend and the title name both, and the
// data have its E after the first's fields.
TEST(Sonda2, ItStandsBesideTheFirstAndTheGraphAndTheDataShowItsE)
{
    Odtwarzanie o;
    EXPECT_FALSE(o.dostepna(Polecenie::sonda2));
    o.wykonaj(Polecenie::sonda2, 1);
    EXPECT_FALSE(o.nastawy().sonda2) << "no second without the first";
    o.wykonaj(Polecenie::sonda, 1);
    EXPECT_EQ(o.wykonaj(Polecenie::sonda2, 1), "Druga sonda: y = 50 j.");
    EXPECT_EQ(o.wysokoscKlatki(), wysokoscObrazu + wysokoscWykresu) << "the same strip";
    EXPECT_EQ(o.wykonaj(Polecenie::polozenieSondy2, -120), "Druga sonda: y = -120 j.");
    EXPECT_NE(o.opis().find("Druga sonda w y = -120 j."), std::string::npos) << o.opis();
    const std::string widok = zapiszWidok(o.widok());
    EXPECT_NE(widok.find("sonda=0&"), std::string::npos) << widok;
    EXPECT_NE(widok.find("sonda2=-120"), std::string::npos) << widok;
    Odtwarzanie kopia;
    kopia.ustawWidok(std::get<Widok>(czytajWidok(widok)));
    EXPECT_EQ(kopia.widok(), o.widok());
    EXPECT_EQ(kopia.wierszeNaObrazku(), o.wierszeNaObrazku());

    // The nearer marker of two within reach, each by its own command.
    const Scena &s = o.fala().scena();
    const NaEkranie m1 = naOsi(s, 0);
    const NaEkranie m2 = naOsi(s, -120);
    EXPECT_EQ(o.chwytSondy(m2.x, m2.y + srodekMarkeraSondy), Polecenie::polozenieSondy2);
    EXPECT_EQ(o.chwytSondy(m1.x, m1.y + srodekMarkeraSondy), Polecenie::polozenieSondy);
    o.wykonaj(Polecenie::polozenieSondy2, 5);
    const NaEkranie m3 = naOsi(o.fala().scena(), 5);
    EXPECT_EQ(o.chwytSondy(m3.x + 1, m3.y + srodekMarkeraSondy), Polecenie::polozenieSondy2);
    EXPECT_EQ(o.chwytSondy(m1.x - 1, m1.y + srodekMarkeraSondy), Polecenie::polozenieSondy);

    // The graph: E at the second probe is the graph of a probe there alone.
    for (const char *fala : {"lambda=200", "polaryzacja=kolowa-lewa&fala=stojaca&takt=40"}) {
        SCOPED_TRACE(fala);
        Odtwarzanie dwie;
        dwie.ustawWidok(std::get<Widok>(czytajWidok(std::string(fala) + "&sonda=20&sonda2=95")));
        Odtwarzanie sama;
        sama.ustawWidok(std::get<Widok>(czytajWidok(std::string(fala) + "&sonda=95")));
        const Dodatki d = dwie.dodatki();
        ASSERT_TRUE(d.wykres && d.znacznikSondy2);
        const Wykres &w = *d.wykres;
        EXPECT_EQ(w.y2, 95);
        EXPECT_EQ(w.e2, sama.dodatki().wykres->e);
        Odtwarzanie pierwsza;
        pierwsza.ustawWidok(std::get<Widok>(czytajWidok(std::string(fala) + "&sonda=20")));
        EXPECT_EQ(w.e, pierwsza.dodatki().wykres->e) << "the first's as it was";
        EXPECT_EQ(w.b, pierwsza.dodatki().wykres->b);
        // Dashed: pieces that leave columns out, each on the curve.
        ASSERT_GT(w.liniaE2.size(), 30u);
        std::size_t punktow = 0;
        for (const std::vector<NaEkranie> &k : w.liniaE2) {
            for (const NaEkranie &p : k) {
                const auto i = static_cast<std::size_t>(p.x - w.liniaE.front().x);
                ASSERT_LT(i, w.e2.size());
                EXPECT_EQ(p.y, w.liniaE[i].y + w.e[i] - w.e2[i]) << i;
            }
            punktow += k.size() - 1;
        }
        EXPECT_LT(punktow, static_cast<std::size_t>(kolumnWykresu) * 3 / 4);
        EXPECT_GT(punktow, static_cast<std::size_t>(kolumnWykresu) / 2);
        EXPECT_EQ(w.tytul.tekst, "y₁ = 20 j., y₂ = 95 j.");
        EXPECT_NE(w.opisE.tekst.find("(y₁)"), std::string::npos) << w.opisE.tekst;
        EXPECT_NE(w.opisE2.tekst.find("(y₂)"), std::string::npos) << w.opisE2.tekst;
        ASSERT_EQ(w.legendaE2.size(), 2u) << "a dashed piece";
        EXPECT_LT(w.legendaE.b.x, w.legendaE2.front().a.x);
        EXPECT_LT(w.legendaE2.back().b.x, w.legendaB.a.x);
    }
    // The data: the second probe's E after the first's fields, as a probe
    // there alone gives them.
    Odtwarzanie dwie;
    dwie.ustawWidok(std::get<Widok>(czytajWidok("polaryzacja=skosna&sonda=20&sonda2=95")));
    Odtwarzanie sama;
    sama.ustawWidok(std::get<Widok>(czytajWidok("polaryzacja=skosna&sonda=95")));
    const auto wiersze = [](const std::string &csv) {
        std::vector<std::vector<std::string>> w;
        std::size_t od = znacznikUtf8.size();
        while (od < csv.size()) {
            const std::size_t koniec = csv.find("\r\n", od);
            std::vector<std::string> pola;
            std::size_t p = od;
            const std::string linia = csv.substr(od, koniec - od);
            for (std::size_t q = 0; q <= linia.size(); q = p + 1) {
                p = std::min(linia.find(';', q), linia.size());
                pola.push_back(linia.substr(q, p - q));
            }
            w.push_back(pola);
            od = koniec + 2;
        }
        return w;
    };
    const auto a = wiersze(dwie.dane());
    const auto b = wiersze(sama.dane());
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(a[0].back(), "Ez₂ (j.)");
    for (std::size_t i = 1; i < a.size(); ++i) {
        ASSERT_EQ(a[i].size(), 7u);
        EXPECT_EQ(a[i][5], b[i][1]) << i;
        EXPECT_EQ(a[i][6], b[i][2]) << i;
    }
    // Off with the first probe, back where it stood with it.
    o.wykonaj(Polecenie::sonda, 0);
    EXPECT_FALSE(o.nastawy().sonda2);
    EXPECT_FALSE(o.dostepna(Polecenie::sonda2));
    o.wykonaj(Polecenie::sonda, 1);
    o.wykonaj(Polecenie::sonda2, 1);
    EXPECT_EQ(o.nastawy().sonda2, 5);
}

// How the front view's path turns on the screen (y down): clockwise where
// its area, by the shoelace, is positive.
double poleDrogi(const WidokCzola &c)
{
    double pole = 0;
    for (std::size_t i = 0; i + 1 < c.droga.size(); ++i) {
        const NaEkranie a = c.droga[i] + NaEkranie{-c.srodek.x, -c.srodek.y};
        const NaEkranie b = c.droga[i + 1] + NaEkranie{-c.srodek.x, -c.srodek.y};
        pole += a.x * b.y - b.x * a.y;
    }
    return pole / 2;
}

// The view from the front as the description says it is drawn: the triad's
// X to the left and Z up, a right-handed wave turning clockwise, from X
// towards Z, a left-handed one the other way, a linear one a line with no
// way round; so also behind a quarter-wave plate, which makes vertical light
// right-handed at 45° and left-handed at 135°. Its arrow on the path points
// the way the path goes, and E now is the picture's E at the probe.
TEST(Czolo, ARightHandedWaveTurnsClockwiseFacingItAsTheDescriptionSays)
{
    const auto opis = std::find_if(
        teksty::opisRodzajowFal.begin(), teksty::opisRodzajowFal.end(),
        [](const teksty::Fragment &f) { return f.tekst.starts_with("Widok od czoła"); });
    ASSERT_NE(opis, teksty::opisRodzajowFal.end());
    EXPECT_NE(opis->tekst.find("oś Z w górę, oś X w lewo"), std::string_view::npos);
    EXPECT_NE(opis->tekst.find("prawoskrętna obraca się zgodnie z ruchem wskazówek zegara, od osi "
                               "X ku osi Z"),
              std::string_view::npos);

    // 1 clockwise, -1 the other way, 0 a line.
    const struct
    {
        const char *widok;
        int obrot;
    } przypadki[] = {
        {"polaryzacja=kolowa-prawa", 1},
        {"polaryzacja=eliptyczna&lambda=317", 1},
        {"polaryzacja=kolowa-lewa&amp=150", -1},
        {"polaryzacja=pionowa", 0},
        {"polaryzacja=pozioma&lambda=450", 0},
        {"polaryzacja=skosna", 0},
        {"tor=cwiercfalowa:-100:45", 1},
        {"tor=cwiercfalowa:-100:135", -1},
        {"polaryzacja=kolowa-prawa&tor=polaryzator:-50:30", 0},
        // Standing, E at a point still turns as the incident wave does.
        {"polaryzacja=kolowa-prawa&fala=stojaca", 1},
        {"polaryzacja=pozioma&fala=stojaca", 0},
    };
    for (const auto &p : przypadki) {
        for (const std::int32_t y : {-20, 100}) {
            for (const int takt : {0, 37, 180}) {
                SCOPED_TRACE(std::string(p.widok) + " at " + std::to_string(y) + ", tick " +
                             std::to_string(takt));
                Odtwarzanie o;
                o.ustawWidok(std::get<Widok>(czytajWidok(std::string(p.widok) +
                                                         "&czolo&sonda=" + std::to_string(y) +
                                                         "&takt=" + std::to_string(takt))));
                const Dodatki d = o.dodatki();
                ASSERT_TRUE(d.czolo);
                const WidokCzola &c = *d.czolo;
                EXPECT_LT(c.x.gdzie.x, c.srodek.x) << "X to the left";
                EXPECT_LT(c.z.gdzie.y, c.srodek.y) << "Z up";
                EXPECT_EQ(c.droga.size(), static_cast<std::size_t>(probekCzola) + 1);
                const double pole = poleDrogi(c);
                const double promien =
                    std::hypot(c.droga[0].x - c.srodek.x, c.droga[0].y - c.srodek.y);
                if (p.obrot == 0) {
                    EXPECT_FALSE(c.obrot);
                    EXPECT_LT(std::fabs(pole), 0.05 * promien * promien + 20);
                    continue;
                }
                EXPECT_GT(p.obrot * pole, 0.3 * promien * promien);
                ASSERT_TRUE(c.obrot);
                // The arrow's tip ahead of its base the same way round.
                const NaEkranie czubek = c.obrot->czubek + NaEkranie{-c.srodek.x, -c.srodek.y};
                const NaEkranie podstawa{(c.obrot->lewy.x + c.obrot->prawy.x) / 2 - c.srodek.x,
                                         (c.obrot->lewy.y + c.obrot->prawy.y) / 2 - c.srodek.y};
                EXPECT_GT(p.obrot * (podstawa.x * czubek.y - czubek.x * podstawa.y), 0);
                // E now along the picture's E at the probe: x as the model's
                // x, down as its z.
                const PoleT<long double> e = o.fala().scena().pole(y);
                const double katEkranu =
                    std::atan2(c.e.b.y - c.srodek.y, c.e.b.x - c.srodek.x) * 180 / std::numbers::pi;
                const double katPola =
                    std::atan2(static_cast<double>(e.ez), static_cast<double>(e.ex)) * 180 /
                    std::numbers::pi;
                EXPECT_NEAR(std::remainder(katEkranu - katPola, 360.0), 0, 8);
            }
        }
    }
    // Off by default, and only beside a probe.
    Odtwarzanie o;
    EXPECT_FALSE(o.dodatki().czolo);
    EXPECT_FALSE(o.dostepna(Polecenie::czolo));
    o.wykonaj(Polecenie::sonda, 1);
    EXPECT_EQ(o.wykonaj(Polecenie::czolo, 1), "Widok od czoła: pokazany");
    EXPECT_TRUE(o.dodatki().czolo);
    EXPECT_TRUE(o.opisujeRodzajeFal());
    EXPECT_NE(o.opis().find("widok od czoła"), std::string::npos) << o.opis();
    EXPECT_NE(zapiszWidok(o.widok()).find("czolo"), std::string::npos);
    o.wykonaj(Polecenie::sonda, 0);
    EXPECT_FALSE(o.dodatki().czolo);
}

} // namespace
} // namespace orvensa
