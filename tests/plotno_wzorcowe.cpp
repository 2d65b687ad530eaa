#include "plotno_wzorcowe.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace orvensa {

PlotnoWzorcowe::PlotnoWzorcowe(int szerokosc, int wysokosc, std::span<const Etykieta> etykiety)
    : obraz_(szerokosc, wysokosc, rgb(255, 255, 255)), etykiety_(etykiety)
{
}

void PlotnoWzorcowe::plot(int x, int y, Kolor kolor)
{
    if (x < 0 || y < 0 || x >= obraz_.szerokosc() || y >= obraz_.wysokosc()) {
        return;
    }
    obraz_.ustaw(x, y, kolor);
}

// The pixels of a segment are always computed from its left (then upper) end,
// so a segment covers the same pixels whichever way it is drawn.
void PlotnoWzorcowe::segment(Punkt a, Punkt b, bool zKoncem)
{
    const Punkt koniec = b;
    if (b.x < a.x || (b.x == a.x && b.y < a.y)) {
        std::swap(a, b);
    }
    const long dx = b.x - a.x;
    const long dy = std::labs(static_cast<long>(b.y) - a.y);
    const int krokY = b.y < a.y ? -1 : 1;
    const long kroki = std::max(dx, dy);
    for (long i = 0; i <= kroki; ++i) {
        int x = 0;
        int y = 0;
        if (dx >= dy) {
            x = a.x + static_cast<int>(i);
            y = a.y + krokY * static_cast<int>(dx == 0 ? 0 : (2 * i * dy + dx) / (2 * dx));
        } else {
            y = a.y + krokY * static_cast<int>(i);
            x = a.x + static_cast<int>((2 * i * dx + dy) / (2 * dy));
        }
        if (zKoncem || x != koniec.x || y != koniec.y) {
            plot(x, y, pioro_);
        }
    }
}

void PlotnoWzorcowe::lineTo(int x, int y)
{
    segment(pozycja_, {x, y}, false);
    pozycja_ = {x, y};
}

void PlotnoWzorcowe::fillRow(int y, int xOd, int xDo, Kolor kolor)
{
    if (y < 0 || y >= obraz_.wysokosc()) {
        return;
    }
    for (int x = std::max(xOd, 0); x <= std::min(xDo, obraz_.szerokosc() - 1); ++x) {
        plot(x, y, kolor);
    }
}

// Even-odd rule on pixel centres: a pixel is inside when an odd number of
// edges cross its row at or left of it. An edge counts for rows from its
// upper end up to, not including, its lower end. The crossing is never
// computed: x lies at or right of it exactly when
// (y - top.y) * (bottom.x - top.x) <= (x - top.x) * (bottom.y - top.y).
void PlotnoWzorcowe::fillPolygon(std::span<const Punkt> punkty)
{
    int xOd = obraz_.szerokosc();
    int xDo = -1;
    int yOd = obraz_.wysokosc();
    int yDo = -1;
    for (const Punkt p : punkty) {
        xOd = std::min(xOd, p.x);
        xDo = std::max(xDo, p.x);
        yOd = std::min(yOd, p.y);
        yDo = std::max(yDo, p.y);
    }
    xOd = std::max(xOd, 0);
    yOd = std::max(yOd, 0);
    xDo = std::min(xDo, obraz_.szerokosc() - 1);
    yDo = std::min(yDo, obraz_.wysokosc() - 1);
    for (int y = yOd; y <= yDo; ++y) {
        for (int x = xOd; x <= xDo; ++x) {
            bool wewnatrz = false;
            for (std::size_t i = 0; i < punkty.size(); ++i) {
                Punkt gora = punkty[i];
                Punkt dol = punkty[(i + 1) % punkty.size()];
                if (gora.y == dol.y) {
                    continue;
                }
                if (dol.y < gora.y) {
                    std::swap(gora, dol);
                }
                if (y < gora.y || y >= dol.y) {
                    continue;
                }
                const long long lewo = static_cast<long long>(y - gora.y) * (dol.x - gora.x);
                const long long prawo = static_cast<long long>(x - gora.x) * (dol.y - gora.y);
                wewnatrz ^= lewo <= prawo;
            }
            if (wewnatrz) {
                plot(x, y, pedzel_);
            }
        }
    }
}

void PlotnoWzorcowe::polygon(std::span<const Punkt> punkty)
{
    if (punkty.empty()) {
        return;
    }
    fillPolygon(punkty);
    // Each edge leaves out its end pixel, which the next edge starts from; a
    // figure with no area thus still shows as its outline.
    for (std::size_t i = 0; i < punkty.size(); ++i) {
        segment(punkty[i], punkty[(i + 1) % punkty.size()], false);
    }
    if (punkty.size() == 1) {
        plot(punkty[0].x, punkty[0].y, pioro_);
    }
}

void PlotnoWzorcowe::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    for (int y = std::max(y1, 0); y < std::min(y2, obraz_.wysokosc()); ++y) {
        fillRow(y, x1, x2 - 1, pedzel_);
    }
    fillRow(y1, x1, x2 - 1, pioro_);
    fillRow(y2 - 1, x1, x2 - 1, pioro_);
    for (int y = std::max(y1, 0); y < std::min(y2, obraz_.wysokosc()); ++y) {
        plot(x1, y, pioro_);
        plot(x2 - 1, y, pioro_);
    }
}

void PlotnoWzorcowe::textOut(int x, int y, std::string_view tekst)
{
    const Etykieta *e =
        znajdzEtykiete(etykiety_, tekst, wysokoscCzcionki_, kolorCzcionki_, pedzel_);
    if (e == nullptr) {
        return;
    }
    for (int w = 0; w < e->wysokosc; ++w) {
        for (int k = 0; k < e->szerokosc; ++k) {
            plot(x + k, y + w, e->piksele[static_cast<std::size_t>(w * e->szerokosc + k)]);
        }
    }
    for (const Rozlanie &r : e->rozlane) {
        const int px = x + r.dx;
        const int py = y + r.dy;
        if (px >= 0 && py >= 0 && px < obraz_.szerokosc() && py < obraz_.wysokosc()) {
            const Kolor c = obraz_.piksel(px, py);
            plot(px, py,
                 rgb(r.kanaly[0][static_cast<std::size_t>(czerwonaSkladowa(c))],
                     r.kanaly[1][static_cast<std::size_t>(zielonaSkladowa(c))],
                     r.kanaly[2][static_cast<std::size_t>(niebieskaSkladowa(c))]));
        }
    }
    pozycja_ = {x + e->szerokosc, y};
}

} // namespace orvensa
