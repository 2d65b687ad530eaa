// What one 40 ms animation tick costs, stage by stage and as a whole, against
// two yardsticks measured in the same run: the floor (filling the image once)
// and the same frame drawn with plain QPainter. The ratios are the figures to
// read; times alone vary with the machine and its load.

#include "czesciami.h"
#include "fala.h"
#include "klatka.h"
#include "malarz_qt.h"
#include "obrot.h"
#include "plotno.h"
#include "rzut.h"
#include "scena.h"
#include "tor.h"
#include "widok.h"
#include "zmiany.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace orvensa;

Scena startowa()
{
    return Fala().scena();
}

void BM_podloga(benchmark::State &stan)
{
    QImage obraz(szerokoscObrazu, wysokoscObrazu, QImage::Format_RGB32);
    for (auto _ : stan) {
        obraz.fill(qRgb(255, 255, 255));
        benchmark::DoNotOptimize(obraz.constBits());
    }
}
BENCHMARK(BM_podloga);

void BM_em(benchmark::State &stan)
{
    Scena scena = startowa();
    for (auto _ : stan) {
        scena.krokczasu(40);
        scena.em();
        benchmark::DoNotOptimize(scena.punkty);
    }
}
BENCHMARK(BM_em);

// The samples of the other kinds of wave: a circle, and a standing wave.
void BM_em_ksztalt(benchmark::State &stan)
{
    Scena scena = startowa();
    scena.polaryzacja = static_cast<Polaryzacja>(stan.range(0));
    scena.rodzaj = static_cast<RodzajFali>(stan.range(1));
    for (auto _ : stan) {
        scena.krokczasu(40);
        scena.em();
        benchmark::DoNotOptimize(scena.punkty);
    }
}
BENCHMARK(BM_em_ksztalt)
    ->Args({static_cast<int>(Polaryzacja::kolowaPrawa), static_cast<int>(RodzajFali::biegnaca)})
    ->Args({static_cast<int>(Polaryzacja::pionowa), static_cast<int>(RodzajFali::stojaca)})
    ->Args({static_cast<int>(Polaryzacja::eliptyczna), static_cast<int>(RodzajFali::stojaca)});

void BM_obrotz(benchmark::State &stan)
{
    Scena scena = startowa();
    for (auto _ : stan) {
        obrotz(scena);
        benchmark::DoNotOptimize(scena.obrocone);
    }
}
BENCHMARK(BM_obrotz);

void BM_rzutuj(benchmark::State &stan)
{
    Scena scena = startowa();
    for (auto _ : stan) {
        rzutuj(scena);
        benchmark::DoNotOptimize(scena.ekran);
    }
}
BENCHMARK(BM_rzutuj);

// The wave's three stages of a tick together, as the program runs them, in
// double, and as the extended type alone computes them: the same tables.
void BM_etapy(benchmark::State &stan)
{
    Scena scena = startowa();
    for (auto _ : stan) {
        scena.krokczasu(40);
        scena.em();
        obrotz(scena);
        rzutuj(scena);
        benchmark::DoNotOptimize(scena.strzalki_ekr);
    }
}
BENCHMARK(BM_etapy);

void BM_etapy_rozszerzone(benchmark::State &stan)
{
    Scena scena = startowa();
    for (auto _ : stan) {
        scena.krokczasu(40);
        scena.emRozszerzone();
        obrotzRozszerzony(scena);
        rzutujRozszerzony(scena);
        benchmark::DoNotOptimize(scena.strzalki_ekr);
    }
}
BENCHMARK(BM_etapy_rozszerzone);

void BM_rysujKlatke(benchmark::State &stan)
{
    const Scena scena = startowa();
    Plotno plotno(szerokoscObrazu, wysokoscObrazu);
    for (auto _ : stan) {
        rysujKlatke(scena, plotno);
        benchmark::DoNotOptimize(plotno.obraz().dane());
    }
}
BENCHMARK(BM_rysujKlatke);

// The frame: projection and drawing, all of rysuj.
void BM_klatka(benchmark::State &stan)
{
    Scena scena = startowa();
    Plotno plotno(szerokoscObrazu, wysokoscObrazu);
    for (auto _ : stan) {
        rzutuj(scena);
        rysujKlatke(scena, plotno);
        benchmark::DoNotOptimize(plotno.obraz().dane());
    }
}
BENCHMARK(BM_klatka);

// One clock tick as the window runs it: the wave's chain, then the drawing.
void BM_takt(benchmark::State &stan)
{
    Fala fala;
    Plotno plotno(szerokoscObrazu, wysokoscObrazu);
    for (auto _ : stan) {
        fala.takt();
        rysujKlatke(fala.scena(), plotno);
        benchmark::DoNotOptimize(plotno.obraz().dane());
    }
}
BENCHMARK(BM_takt);

// The same through a bench of four elements, one of each way it acts: the
// wave's samples from their steady state (the elements' own drawing apart).
void BM_takt_tor(benchmark::State &stan)
{
    Fala fala;
    Tor tor;
    tor.elementy = {{{RodzajElementu::polaryzator, -150, 0, 30, 100},
                     {RodzajElementu::cwiercfalowa, -75, 0, 45, 100},
                     {RodzajElementu::szklo, 0, 100, 0, 150},
                     {RodzajElementu::polfalowa, 150, 0, 20, 100}}};
    tor.ile = najwiecejElementow;
    fala.ustawTor(tor);
    Plotno plotno(szerokoscObrazu, wysokoscObrazu);
    for (auto _ : stan) {
        fala.takt();
        rysujKlatke(fala.scena(), plotno);
        benchmark::DoNotOptimize(plotno.obraz().dane());
    }
}
BENCHMARK(BM_takt_tor);

// The window's tick at its own scale: the tick drawn on the canvas not shown,
// then what changed since the frame shown found by comparing the two.
void BM_taktOkna(benchmark::State &stan)
{
    Fala fala;
    NaprzemienneKlatki klatki(szerokoscObrazu, wysokoscObrazu);
    for (auto _ : stan) {
        fala.takt();
        rysujKlatke(fala.scena(), klatki.nastepna());
        benchmark::DoNotOptimize(klatki.pokaz());
    }
}
BENCHMARK(BM_taktOkna);

// The page's tick at a screen's scale: the playback's tick, then its picture
// drawn again where it changed, by default and with every mode on that draws.
void BM_taktStrony(benchmark::State &stan)
{
    const double skala = static_cast<double>(stan.range(0));
    Odtwarzanie odtwarzanie;
    if (stan.range(1) != 0) {
        const auto widok =
            czytajWidok("wartosci&sonda=100&linijka&grzbiet&energia&polaryzacja=kolowa-prawa");
        odtwarzanie.ustawWidok(std::get<Widok>(widok));
    }
    ObrazCzesciami obraz(skala, 0, UkladPikseli::rgba8);
    for (auto _ : stan) {
        odtwarzanie.takt();
        benchmark::DoNotOptimize(obraz.rysuj(odtwarzanie).data());
    }
}
BENCHMARK(BM_taktStrony)->ArgNames({"skala", "tryby"})->ArgsProduct({{1, 3}, {0, 1}});

// The same frame from the same tables, projection included, with QPainter.
void BM_klatka_qpainter(benchmark::State &stan)
{
    Scena scena = startowa();
    QImage obraz(szerokoscObrazu, wysokoscObrazu, QImage::Format_RGB32);
    for (auto _ : stan) {
        rzutuj(scena);
        wzorzec::MalarzQt malarz(obraz);
        rysujKlatke(scena, malarz);
        benchmark::DoNotOptimize(obraz.constBits());
    }
}
BENCHMARK(BM_klatka_qpainter);

// Adds the ratios to the console table: every run against the floor, the
// QPainter frame against ours, and the tick through a bench against the plain
// one. Runs are reported in the order they are
// registered, so the yardsticks are known by the time they are needed.
class Ilorazy : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &przebiegi) override
    {
        std::vector<Run> z = przebiegi;
        for (Run &r : z) {
            const std::string nazwa = r.run_name.function_name;
            const std::string rodzaj = r.aggregate_name;
            if (!rodzaj.empty() && rodzaj != "mean" && rodzaj != "median") {
                continue;
            }
            const double czas = r.GetAdjustedRealTime();
            if (nazwa == "BM_podloga") {
                podloga_[rodzaj] = czas;
            } else if (nazwa == "BM_klatka") {
                klatka_[rodzaj] = czas;
            } else if (nazwa == "BM_takt") {
                takt_[rodzaj] = czas;
            }
            if (podloga_.count(rodzaj)) {
                r.counters["x_podloga"] = czas / podloga_[rodzaj];
            }
            if (nazwa == "BM_klatka_qpainter" && klatka_.count(rodzaj)) {
                r.counters["x_klatka"] = czas / klatka_[rodzaj];
            }
            if (nazwa == "BM_takt_tor" && takt_.count(rodzaj)) {
                r.counters["x_takt"] = czas / takt_[rodzaj];
            }
        }
        ConsoleReporter::ReportRuns(z);
    }

private:
    std::map<std::string, double> podloga_;
    std::map<std::string, double> klatka_;
    std::map<std::string, double> takt_;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    Ilorazy raport;
    benchmark::RunSpecifiedBenchmarks(&raport);
    benchmark::Shutdown();
    return 0;
}
