/*
 * Repeats the canvas's drawing calls through a QPainter whose transform already holds the display
 * scale. Coordinates therefore stay in canvas pixels, and only line thickness is worked out in
 * device pixels. Colours, font height and the pen position set by one call stay in force for the
 * later ones, and lineTo and textOut move the position on.
 */
#include "plotnoskalowane.h"

#include "wypiekanie.h"

#include <QFont>
#include <QFontMetrics>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>

namespace orvensa {

namespace {

// A canvas pixel's centre.
QPointF srodek(Punkt p)
{
    // Pixel 3, 4 covers the square from 3, 4 to 4, 5, so its centre is 3.5, 4.5.
    return {p.x + 0.5, p.y + 0.5};
}

} // namespace

int PlotnoSkalowane::gruboscLinii(qreal skala)
{
    // A scale of 1.25 gives 1, 1.5 gives 2, and 0.4 is raised to 1.
    return std::max(1, static_cast<int>(std::lround(skala)));
}

PlotnoSkalowane::PlotnoSkalowane(QPainter &malarz, qreal skala)
    : malarz_(malarz), skala_(skala), grubosc_(gruboscLinii(skala))
{
    // Cosmetic and one pixel: the width is in device pixels, whatever the scale.
    pioro_.setCosmetic(true);
    pioro_.setWidth(1);
    malarz_.setRenderHint(QPainter::Antialiasing, false);
}

void PlotnoSkalowane::linia(QPointF a, QPointF b)
{
    malarz_.setPen(pioro_);
    const bool poziomo = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    for (int k = 0; k < grubosc_; ++k) {
        // Device pixels centred on the line, divided by the scale to become canvas units: a
        // thickness of 3 gives -1, 0 and 1, a thickness of 2 gives -0.5 and 0.5.
        const qreal obok = (k - (grubosc_ - 1) / 2.0) / skala_;
        const QPointF przesuniecie = poziomo ? QPointF(0, obok) : QPointF(obok, 0);
        // Reached by a polygon with a single point; lineTo skips a line without length.
        if (a == b) {
            malarz_.drawPoint(a + przesuniecie);
        } else {
            malarz_.drawLine(a + przesuniecie, b + przesuniecie);
        }
    }
}

void PlotnoSkalowane::setPenColor(QRgb kolor)
{
    pioro_.setColor(QColor(kolor));
}

void PlotnoSkalowane::lineTo(int x, int y)
{
    if (QPoint(x, y) != pozycja_) {
        linia(srodek({pozycja_.x(), pozycja_.y()}), srodek({x, y}));
    }
    pozycja_ = {x, y};
}

void PlotnoSkalowane::polygon(std::span<const Punkt> punkty)
{
    if (punkty.empty()) {
        return;
    }
    QPolygonF figura;
    for (const Punkt p : punkty) {
        figura << srodek(p);
    }
    // Filled without a pen, then outlined by linia, so its sides are as thick as other lines.
    malarz_.setPen(Qt::NoPen);
    malarz_.setBrush(QColor(pedzel_));
    malarz_.drawPolygon(figura);
    for (std::size_t i = 0; i < punkty.size(); ++i) {
        linia(srodek(punkty[i]), srodek(punkty[(i + 1) % punkty.size()]));
    }
}

void PlotnoSkalowane::rectangle(int x1, int y1, int x2, int y2)
{
    // The right and bottom edges are exclusive, so equal ones leave nothing to draw.
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    malarz_.fillRect(QRectF(x1, y1, x2 - x1, y2 - y1), QColor(pedzel_));
    // The outline covers the outermost canvas pixels whole, at any scale.
    const QColor pioro = pioro_.color();
    malarz_.fillRect(QRectF(x1, y1, x2 - x1, 1), pioro);
    malarz_.fillRect(QRectF(x1, y2 - 1, x2 - x1, 1), pioro);
    malarz_.fillRect(QRectF(x1, y1, 1, y2 - y1), pioro);
    malarz_.fillRect(QRectF(x2 - 1, y1, 1, y2 - y1), pioro);
}

void PlotnoSkalowane::textOut(int x, int y, std::string_view napis)
{
    const QString tekst = QString::fromUtf8(napis.data(), static_cast<qsizetype>(napis.size()));
    const QFont czcionka = czcionkaEtykiet(wysokoscCzcionki_);
    const QFontMetrics miary(czcionka);
    const int szerokosc = miary.horizontalAdvance(tekst);
    malarz_.fillRect(QRectF(x, y, szerokosc, wysokoscCzcionki_), QColor(pedzel_));
    malarz_.setRenderHint(QPainter::TextAntialiasing, true);
    malarz_.setFont(czcionka);
    malarz_.setPen(QColor(kolorCzcionki_));
    malarz_.drawText(QPointF(x, y + miary.ascent()), tekst);
    // The position ends at the top right of the text, not on its baseline.
    pozycja_ = {x + szerokosc, y};
}

} // namespace orvensa
