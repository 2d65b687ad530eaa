#include "plotnopowiekszone.h"

#include <cstdlib>

namespace orvensa {

PlotnoPowiekszone::PlotnoPowiekszone(int szerokosc, int wysokosc, int skala,
                                     std::span<const Etykieta> etykiety)
    : skala_(skala < 1 ? 1 : skala), plotno_(szerokosc * skala_, wysokosc * skala_, etykiety)
{
    figura_.reserve(8);
}

void PlotnoPowiekszone::linia(Punkt a, Punkt b)
{
    const Punkt od = srodek(a);
    const Punkt doo = srodek(b);
    // Side by side across the line: rows for a flat one, columns for a steep one.
    const bool plaska = std::abs(doo.x - od.x) >= std::abs(doo.y - od.y);
    plotno_.setPenColor(pioro_);
    for (int j = -(skala_ / 2); j < skala_ - skala_ / 2; ++j) {
        const Punkt obok = plaska ? Punkt{0, j} : Punkt{j, 0};
        const Punkt p = od + obok;
        const Punkt q = doo + obok;
        plotno_.moveTo(p.x, p.y);
        plotno_.lineTo(q.x, q.y);
    }
}

void PlotnoPowiekszone::lineTo(int x, int y)
{
    linia(pozycja_, {x, y});
    pozycja_ = {x, y};
}

// Filled through the pixels' centres as the canvas fills, then outlined with
// lines k wide; a figure with no area shows as its outline.
void PlotnoPowiekszone::polygon(std::span<const Punkt> punkty)
{
    if (punkty.empty()) {
        return;
    }
    figura_.clear();
    for (const Punkt p : punkty) {
        figura_.push_back(srodek(p));
    }
    plotno_.setPenColor(pedzel_);
    plotno_.polygon(figura_);
    for (std::size_t i = 0; i < punkty.size(); ++i) {
        linia(punkty[i], punkty[(i + 1) % punkty.size()]);
    }
    if (punkty.size() == 1) {
        pas(punkty[0].x * skala_, punkty[0].y * skala_, (punkty[0].x + 1) * skala_,
            (punkty[0].y + 1) * skala_, pioro_);
    }
}

void PlotnoPowiekszone::pas(int x1, int y1, int x2, int y2, Kolor kolor)
{
    plotno_.setPenColor(kolor);
    plotno_.setBrushColor(kolor);
    plotno_.rectangle(x1, y1, x2, y2);
    plotno_.setBrushColor(pedzel_);
}

// The outermost canvas pixels whole, whatever the scale.
void PlotnoPowiekszone::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const int k = skala_;
    plotno_.setPenColor(pedzel_);
    plotno_.rectangle(x1 * k, y1 * k, x2 * k, y2 * k);
    pas(x1 * k, y1 * k, x2 * k, (y1 + 1) * k, pioro_);
    pas(x1 * k, (y2 - 1) * k, x2 * k, y2 * k, pioro_);
    pas(x1 * k, y1 * k, (x1 + 1) * k, y2 * k, pioro_);
    pas((x2 - 1) * k, y1 * k, x2 * k, y2 * k, pioro_);
}

void PlotnoPowiekszone::textOut(int x, int y, std::string_view tekst)
{
    plotno_.textOut(x * skala_, y * skala_, tekst);
    const Punkt koniec = plotno_.pozycja();
    pozycja_ = {(koniec.x + skala_ - 1) / skala_, y};
}

} // namespace orvensa
