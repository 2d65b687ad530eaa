#pragma once

#include "obraz.h"

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRgb>

#include <span>
#include <string_view>

namespace orvensa {

// The canvas's operations done again at a screen's own resolution, for a
// display scale other than 1: the same frame from the same screen tables, each
// canvas pixel a square of the scale's size, lines a whole number of device
// pixels wide and unsmoothed, so they keep one width along their length;
// labels at the scaled size in the labels' face, smoothed as text is. The painter works in the
// canvas's coordinates and owns the scale.
class PlotnoSkalowane
{
public:
    PlotnoSkalowane(QPainter &malarz, qreal skala);

    void setPenColor(QRgb kolor);
    void setBrushColor(QRgb kolor) { pedzel_ = kolor; }
    void setFontHeight(int wysokosc) { wysokoscCzcionki_ = wysokosc; }
    void setFontColor(QRgb kolor) { kolorCzcionki_ = kolor; }

    void moveTo(int x, int y) { pozycja_ = {x, y}; }
    void lineTo(int x, int y);
    void polygon(std::span<const Punkt> punkty);
    void rectangle(int x1, int y1, int x2, int y2);
    void textOut(int x, int y, std::string_view tekst);
    void zacznijObszar() {}

    // Device pixels of a line at this scale: the scale rounded, at least one.
    static int gruboscLinii(qreal skala);

private:
    // A line of gruboscLinii device pixels: as many one-pixel lines side by
    // side, a device pixel apart across the line, so every step along it has
    // the same width (a wide pen's outline, filled, does not).
    void linia(QPointF a, QPointF b);

    QPainter &malarz_;
    qreal skala_;
    int grubosc_;
    QPen pioro_;
    QRgb pedzel_ = qRgb(255, 255, 255);
    QRgb kolorCzcionki_ = qRgb(0, 0, 0);
    int wysokoscCzcionki_ = 11;
    QPoint pozycja_{0, 0};
};

} // namespace orvensa
