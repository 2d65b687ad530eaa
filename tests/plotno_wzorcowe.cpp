#include "plotno_wzorcowe.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace orvensa {

PlotnoWzorcowe::PlotnoWzorcowe(int szerokosc, int wysokosc)
    : obraz_(szerokosc, wysokosc, QImage::Format_RGB32)
{
    obraz_.fill(pedzel_);
}

void PlotnoWzorcowe::setFontHeight(int wysokosc)
{
    wysokoscCzcionki_ = wysokosc;
}

void PlotnoWzorcowe::plot(int x, int y, QRgb kolor)
{
    if (x < 0 || y < 0 || x >= obraz_.width() || y >= obraz_.height()) {
        return;
    }
    reinterpret_cast<QRgb *>(obraz_.scanLine(y))[x] = kolor;
}

// The pixels of a segment are always computed from its left (then upper) end,
// so a segment covers the same pixels whichever way it is drawn.
void PlotnoWzorcowe::segment(QPoint a, QPoint b, bool zKoncem)
{
    const QPoint koniec = b;
    if (b.x() < a.x() || (b.x() == a.x() && b.y() < a.y())) {
        std::swap(a, b);
    }
    const long dx = b.x() - a.x();
    const long dy = std::labs(static_cast<long>(b.y()) - a.y());
    const int krokY = b.y() < a.y() ? -1 : 1;
    const long kroki = std::max(dx, dy);
    for (long i = 0; i <= kroki; ++i) {
        int x = 0;
        int y = 0;
        if (dx >= dy) {
            x = a.x() + static_cast<int>(i);
            y = a.y() + krokY * static_cast<int>(dx == 0 ? 0 : (2 * i * dy + dx) / (2 * dx));
        } else {
            y = a.y() + krokY * static_cast<int>(i);
            x = a.x() + static_cast<int>((2 * i * dx + dy) / (2 * dy));
        }
        if (zKoncem || x != koniec.x() || y != koniec.y()) {
            plot(x, y, pioro_);
        }
    }
}

void PlotnoWzorcowe::moveTo(int x, int y)
{
    pozycja_ = {x, y};
}

void PlotnoWzorcowe::lineTo(int x, int y)
{
    segment(pozycja_, {x, y}, false);
    pozycja_ = {x, y};
}

void PlotnoWzorcowe::fillRow(int y, int xOd, int xDo, QRgb kolor)
{
    if (y < 0 || y >= obraz_.height()) {
        return;
    }
    xOd = std::max(xOd, 0);
    xDo = std::min(xDo, obraz_.width() - 1);
    auto *wiersz = reinterpret_cast<QRgb *>(obraz_.scanLine(y));
    for (int x = xOd; x <= xDo; ++x) {
        wiersz[x] = kolor;
    }
}

// Even-odd scanline fill of the pixels whose centres lie inside the figure;
// an edge counts for rows from its upper end up to, not including, its lower end.
void PlotnoWzorcowe::fillPolygon(std::span<const QPoint> punkty)
{
    const auto [najnizszy, najwyzszy] = std::minmax_element(
        punkty.begin(), punkty.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    const int yOd = std::max(najnizszy->y(), 0);
    const int yDo = std::min(najwyzszy->y(), obraz_.height() - 1);
    // Kept between calls, so after the first frame a fill allocates nothing.
    std::vector<double> &przeciecia = przeciecia_;
    przeciecia.reserve(punkty.size());
    for (int y = yOd; y <= yDo; ++y) {
        przeciecia.clear();
        for (std::size_t i = 0; i < punkty.size(); ++i) {
            const QPoint a = punkty[i];
            const QPoint b = punkty[(i + 1) % punkty.size()];
            if (a.y() == b.y() || y < std::min(a.y(), b.y()) || y >= std::max(a.y(), b.y())) {
                continue;
            }
            przeciecia.push_back(a.x() + static_cast<double>(y - a.y()) * (b.x() - a.x()) /
                                             (b.y() - a.y()));
        }
        std::sort(przeciecia.begin(), przeciecia.end());
        for (std::size_t i = 0; i + 1 < przeciecia.size(); i += 2) {
            fillRow(y, static_cast<int>(std::ceil(przeciecia[i])),
                    static_cast<int>(std::ceil(przeciecia[i + 1])) - 1, pedzel_);
        }
    }
}

void PlotnoWzorcowe::polygon(std::span<const QPoint> punkty)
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
        plot(punkty[0].x(), punkty[0].y(), pioro_);
    }
}

void PlotnoWzorcowe::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    for (int y = y1; y < y2; ++y) {
        fillRow(y, x1, x2 - 1, pedzel_);
    }
    fillRow(y1, x1, x2 - 1, pioro_);
    fillRow(y2 - 1, x1, x2 - 1, pioro_);
    for (int y = y1; y < y2; ++y) {
        plot(x1, y, pioro_);
        plot(x2 - 1, y, pioro_);
    }
}

// The largest pixel size of the default sans-serif face whose cell is no
// taller than asked.
const QFont &PlotnoWzorcowe::fontForHeight(int wysokosc)
{
    auto znaleziona = czcionki_.find(wysokosc);
    if (znaleziona != czcionki_.end()) {
        return znaleziona->second;
    }
    QFont czcionka(QStringLiteral("sans-serif"));
    czcionka.setStyleHint(QFont::SansSerif);
    for (int rozmiar = std::max(wysokosc, 1); rozmiar > 1; --rozmiar) {
        czcionka.setPixelSize(rozmiar);
        const QFontMetrics miary(czcionka);
        if (miary.ascent() + miary.descent() <= wysokosc) {
            break;
        }
    }
    return czcionki_.emplace(wysokosc, czcionka).first->second;
}

void PlotnoWzorcowe::textOut(int x, int y, const QString &tekst)
{
    const QFont &czcionka = fontForHeight(wysokoscCzcionki_);
    const QFontMetrics miary(czcionka);
    const int szerokosc = miary.horizontalAdvance(tekst);
    QPainter malarz(&obraz_);
    malarz.fillRect(x, y, szerokosc, wysokoscCzcionki_, QColor(pedzel_));
    malarz.setFont(czcionka);
    malarz.setPen(QColor(kolorCzcionki_));
    malarz.drawText(x, y + miary.ascent(), tekst);
    pozycja_ = {x + szerokosc, y};
}

} // namespace orvensa
