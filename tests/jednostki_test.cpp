// The values on the picture as a pupil reads them: numbers that multiply out
// to the digits shown, in the model's units and in real ones, and the wave
// put at the speed of light whenever its units are real.

#include "odtwarzanie.h"
#include "wartosci.h"
#include "widok.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvensa {
namespace {

// A number as a line shows it, with how fine its last digit is: "3,01" is
// 3.01 to 0.01, "3,00·10⁸" is 3e8 to 1e6.
struct Liczba
{
    double wartosc;
    double ostatnia;
    int znaczacych;
};

int gornaCyfra(std::string_view t, std::size_t &i)
{
    static const std::vector<std::string_view> cyfry = {"⁰", "¹", "²", "³", "⁴",
                                                        "⁵", "⁶", "⁷", "⁸", "⁹"};
    for (std::size_t c = 0; c < cyfry.size(); ++c) {
        if (t.substr(i, cyfry[c].size()) == cyfry[c]) {
            i += cyfry[c].size();
            return static_cast<int>(c);
        }
    }
    return -1;
}

// Reads the number that starts at i, moving i past it; the decimal separator
// is the language's.
std::optional<Liczba> czytajLiczbe(std::string_view t, std::size_t &i, std::string_view przecinek)
{
    std::string cyfry;
    int miejsc = -1;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            cyfry += t[i];
            miejsc += miejsc >= 0 ? 1 : 0;
        } else if (t.substr(i, przecinek.size()) == przecinek && miejsc < 0 &&
                   i + przecinek.size() < t.size() && t[i + przecinek.size()] >= '0' &&
                   t[i + przecinek.size()] <= '9') {
            miejsc = 0;
            i += przecinek.size() - 1;
        } else {
            break;
        }
    }
    if (cyfry.empty()) {
        return std::nullopt;
    }
    int wykladnik = 0;
    if (t.substr(i).starts_with("·10")) {
        i += std::string_view("·10").size();
        const bool ujemny = t.substr(i).starts_with("⁻");
        i += ujemny ? std::string_view("⁻").size() : 0;
        for (int c = gornaCyfra(t, i); c >= 0; c = gornaCyfra(t, i)) {
            wykladnik = wykladnik * 10 + c;
        }
        wykladnik = ujemny ? -wykladnik : wykladnik;
    }
    const std::size_t pierwsza = cyfry.find_first_not_of('0');
    const int znaczacych =
        pierwsza == std::string::npos ? 0 : static_cast<int>(cyfry.size() - pierwsza);
    const int dzies = std::max(miejsc, 0);
    return Liczba{std::stod(cyfry) * std::pow(10.0, wykladnik - dzies),
                  std::pow(10.0, wykladnik - dzies), znaczacych};
}

// Units as a reader knows them, each as a power of ten of its SI unit.
const std::map<std::string, int> &przedrostki()
{
    static const std::map<std::string, int> p = {
        {"m", 0},   {"cm", -2},  {"µm", -6},  {"nm", -9},  {"s", 0},  {"ms", -3},  {"µs", -6},
        {"ns", -9}, {"ps", -12}, {"fs", -15}, {"as", -18}, {"Hz", 0}, {"kHz", 3},  {"MHz", 6},
        {"GHz", 9}, {"THz", 12}, {"PHz", 15}, {"EHz", 18}, {"j.", 0}, {"j./s", 0}, {"m/s", 0},
    };
    return p;
}

// "f = 99,60 MHz" as 9.96e7 Hz to 1e4.
std::optional<Liczba> wartoscWiersza(const std::vector<std::string> &wiersze,
                                     std::string_view poczatek, std::string_view przecinek = ",")
{
    for (const std::string &w : wiersze) {
        if (!std::string_view(w).starts_with(poczatek)) {
            continue;
        }
        std::size_t i = poczatek.size();
        auto l = czytajLiczbe(w, i, przecinek);
        if (!l || i >= w.size() || w[i] != ' ') {
            return std::nullopt;
        }
        const auto p = przedrostki().find(w.substr(i + 1));
        if (p == przedrostki().end()) {
            ADD_FAILURE() << "unit of " << w;
            return std::nullopt;
        }
        const double mnoznik = std::pow(10.0, p->second);
        return Liczba{l->wartosc * mnoznik, l->ostatnia * mnoznik, l->znaczacych};
    }
    ADD_FAILURE() << "no line " << poczatek;
    return std::nullopt;
}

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
         {"λ = 200 j.", "T = 10,0 s", "f = 0,100 Hz", "v = 20,0 j./s", "t = 0,00 s", "A = 100 j."}},
        {301,
         Jednostki::model,
         P::stala,
         {"λ = 301 j.", "T = 15,1 s", "f = 0,0664 Hz", "v = 20,0 j./s", "t = 0,00 s",
          "A = 100 j."}},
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

} // namespace
} // namespace orvensa
