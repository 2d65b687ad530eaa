// What one 40 ms animation tick costs, stage by stage and as a whole.

#include "obrot.h"
#include "plotno.h"
#include "rysuj.h"
#include "scena.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace orvensa;

Scena startowa()
{
    Scena scena;
    scena.domyslne();
    scena.uklad();
    scena.em();
    obrotz(scena);
    return scena;
}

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

void BM_obrotz(benchmark::State &stan)
{
    Scena scena = startowa();
    for (auto _ : stan) {
        obrotz(scena);
        benchmark::DoNotOptimize(scena.obrocone);
    }
}
BENCHMARK(BM_obrotz);

void BM_rysuj(benchmark::State &stan)
{
    Scena scena = startowa();
    Plotno plotno(szerokoscObrazu, wysokoscObrazu);
    for (auto _ : stan) {
        rysuj(scena, plotno);
        benchmark::DoNotOptimize(plotno.obraz().constBits());
    }
}
BENCHMARK(BM_rysuj);

void BM_caly_takt(benchmark::State &stan)
{
    Scena scena = startowa();
    Plotno plotno(szerokoscObrazu, wysokoscObrazu);
    for (auto _ : stan) {
        scena.krokczasu(40);
        scena.em();
        obrotz(scena);
        rysuj(scena, plotno);
        benchmark::DoNotOptimize(plotno.obraz().constBits());
    }
}
BENCHMARK(BM_caly_takt);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
