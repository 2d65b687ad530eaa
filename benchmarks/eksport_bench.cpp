// What writing one frame into a file costs: the SVG picture against the PNG
// of the same view at the same scale, each drawn from the same playback, and
// how many bytes each makes (the counter "bajty"). Not run by make bench,
// which measures the tick.

#include "klatka.h"
#include "obrazek.h"
#include "obrazqt.h"
#include "odtwarzanie.h"
#include "plotnopowiekszone.h"
#include "svg.h"
#include "widok.h"
#include "zapis.h"

#include <benchmark/benchmark.h>

#include <string>
#include <variant>

namespace {

using namespace orvensa;

// The default frame, and one with everything a view can show beside the wave.
constexpr const char *widoki[] = {
    "takt=0",
    "wartosci&jednostki=radio&sonda=50&linijka&grzbiet&energia&fala=stojaca&takt=13",
};

Odtwarzanie odtwarzanie(benchmark::State &stan)
{
    Odtwarzanie o;
    o.ustawWidok(std::get<Widok>(czytajWidok(widoki[stan.range(0)])));
    return o;
}

double skala(benchmark::State &stan)
{
    return static_cast<double>(stan.range(1));
}

void BM_svg(benchmark::State &stan)
{
    const Odtwarzanie o = odtwarzanie(stan);
    std::size_t bajty = 0;
    for (auto _ : stan) {
        PlotnoSvg svg(szerokoscObrazu, o.wysokoscKlatki(), skala(stan));
        rysujObrazek(o, svg);
        const std::string dane = svg.svg();
        bajty = dane.size();
        benchmark::DoNotOptimize(dane.data());
    }
    stan.counters["bajty"] = static_cast<double>(bajty);
}
BENCHMARK(BM_svg)->ArgsProduct({{0, 1}, {1, 2, 3}})->Unit(benchmark::kMicrosecond);

void BM_png(benchmark::State &stan)
{
    const Odtwarzanie o = odtwarzanie(stan);
    qsizetype bajty = 0;
    for (auto _ : stan) {
        PlotnoPowiekszone plotno(szerokoscObrazu, o.wysokoscKlatki(), skala(stan));
        rysujObrazek(o, plotno);
        const QByteArray dane = kodujPng(widokQt(plotno.obraz()));
        bajty = dane.size();
        benchmark::DoNotOptimize(dane.data());
    }
    stan.counters["bajty"] = static_cast<double>(bajty);
}
BENCHMARK(BM_png)->ArgsProduct({{0, 1}, {1, 2, 3}})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
