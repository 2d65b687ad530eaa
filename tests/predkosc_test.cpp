// The wave's speed: at the fixed period a crest moves lambda / 250 a tick, so
// faster for longer waves; at the constant speed it moves the same for every
// lambda, as light does, and at the default lambda the two are the same wave.

#include "fala.h"
#include "odtwarzanie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace orvensa {
namespace {

// Where the magnetic field's samples go from below zero to above it, towards
// +y: points of one phase, found between two samples by a straight line.
std::vector<double> wzrosty(const Scena &s)
{
    std::vector<double> y;
    for (int k = 0; k + 1 < liczbaProbek; ++k) {
        const double a = s.punkty[k].p1.x;
        const double b = s.punkty[k + 1].p1.x;
        if (a < 0 && b >= 0) {
            y.push_back(s.punkty[k].p1.y + 5.0 * (-a) / (b - a));
        }
    }
    return y;
}

// How far a crest moves a tick, measured over ticks ticks: the point of the
// same phase that lies ahead of where it was, by less than a wavelength.
double przesuniecieNaTakt(std::int32_t lambda, ustawienia::Predkosc predkosc, int ticks)
{
    Fala f({330, 45, lambda, ustawienia::amp.najwiecej});
    f.ustawPredkosc(predkosc);
    const double przed = wzrosty(f.scena()).front();
    f.przewin(static_cast<std::uint64_t>(ticks));
    std::optional<double> po;
    for (const double y : wzrosty(f.scena())) {
        if (y >= przed && y < przed + lambda) {
            po = y;
            break;
        }
    }
    EXPECT_TRUE(po.has_value()) << lambda;
    return po.value_or(przed) - przed;
}

TEST(Predkosc, ACrestMovesTheSameForEveryLambdaAtTheConstantSpeedAndInProportionAtTheFixedPeriod)
{
    constexpr int ticks = 60;
    const double vStala200 = przesuniecieNaTakt(200, ustawienia::Predkosc::stala, ticks) / ticks;
    EXPECT_NEAR(vStala200, 0.8, 0.01) << "200 / 250 a tick";
    for (const std::int32_t lambda : {200, 250, 300, 333, 400, 450}) {
        const double vStala =
            przesuniecieNaTakt(lambda, ustawienia::Predkosc::stala, ticks) / ticks;
        const double vOkres =
            przesuniecieNaTakt(lambda, ustawienia::Predkosc::stalyOkres, ticks) / ticks;
        EXPECT_NEAR(vStala, vStala200, 0.01) << lambda;
        EXPECT_NEAR(vOkres / lambda, 1.0 / ustawienia::taktowOkresu, 0.00005) << lambda;
        std::printf("lambda %d: %.4f a tick at the constant speed, %.4f at the fixed period\n",
                    lambda, vStala, vOkres);
    }
}

TEST(Predkosc, AtTheDefaultLambdaBothModesGiveTheSameFramesTickForTick)
{
    Fala okres;
    Fala stala;
    stala.ustawPredkosc(ustawienia::Predkosc::stala);
    for (int t = 0; t < 600; ++t) {
        ASSERT_EQ(stala.scena().ekran, okres.scena().ekran) << t;
        ASSERT_EQ(stala.scena().strzalki_ekr, okres.scena().strzalki_ekr) << t;
        stala.takt();
        okres.takt();
    }
    // Elsewhere the mode changes the wave, and back again gives it as it was.
    stala.ustawLambda(400);
    okres.ustawLambda(400);
    EXPECT_NE(stala.scena().ekran, okres.scena().ekran);
    stala.ustawPredkosc(ustawienia::Predkosc::stalyOkres);
    EXPECT_EQ(stala.scena().ekran, okres.scena().ekran);
}

TEST(Predkosc, ThePeriodInTicksAndTheValuesFollowTheMode)
{
    const struct
    {
        std::int32_t lambda;
        std::uint64_t taktowStala;
        double okresStala;
    } przypadki[] = {{200, 250, 10.0},  {300, 375, 15.0},   {400, 500, 20.0},
                     {450, 1125, 22.5}, {333, 1665, 16.65}, {201, 1005, 10.05}};
    for (const auto &p : przypadki) {
        Fala f({330, 45, p.lambda, 100});
        EXPECT_EQ(f.taktowPowtorzenia(), 250u);
        const Wartosci okres = wartosci(f);
        EXPECT_DOUBLE_EQ(okres.okres, 10.0);
        EXPECT_DOUBLE_EQ(okres.predkosc, p.lambda / 10.0) << "v grows with lambda";

        f.ustawPredkosc(ustawienia::Predkosc::stala);
        EXPECT_EQ(f.taktowPowtorzenia(), p.taktowStala) << p.lambda;
        const Wartosci stala = wartosci(f);
        EXPECT_NEAR(stala.okres, p.okresStala, 1e-9) << p.lambda;
        EXPECT_DOUBLE_EQ(stala.predkosc, 20.0) << "v stays put";
        EXPECT_NEAR(stala.czestotliwosc * p.lambda, stala.predkosc, 1e-9) << "f = v / lambda";
    }
}

TEST(Predkosc, TheValuesAreWrittenWithTheirUnitsAndTheTimeSinceTheStart)
{
    Odtwarzanie o;
    EXPECT_TRUE(o.wierszeNaObrazku().empty()) << "off by default";
    o.wykonaj(Polecenie::wartosci, 1);
    o.wykonaj(Polecenie::dlugoscFali, 333);
    o.wykonaj(Polecenie::predkosc, static_cast<int>(ustawienia::Predkosc::stala));
    for (int i = 0; i < 1234; ++i) {
        o.takt();
    }
    const std::vector<std::string> oczekiwane = {"λ = 333 j.",    "T = 16,7 s",
                                                 "f = 0,0601 Hz", "v = 20,0 j./s",
                                                 "t = 49,36 s",   "E₀ = 75 j., B₀ ≙ 100 j."};
    EXPECT_EQ(o.wierszeNaObrazku(), oczekiwane);
    o.wykonaj(Polecenie::odPoczatku);
    EXPECT_EQ(o.wierszeNaObrazku()[4], "t = 0,00 s");
    EXPECT_NE(o.opis().find("λ = 333 j."), std::string::npos) << o.opis();
    EXPECT_NE(o.opis().find("jednostkach modelu"), std::string::npos);
}

} // namespace
} // namespace orvensa
