/*
 * Draws through a QPainter opened on the caller's device, and keeps beside it what the calls need
 * between them: the current point, the text colour and the colour behind text. moveTo sets the
 * point from which lineTo draws, and lineTo then moves it to its own end. The painter is never
 * ended by hand, so the device must outlive this object and painting ends with its destruction.
 */
#pragma once

#include "obraz.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>

#include <span>
#include <string_view>
#include <vector>

namespace orvensa::wzorzec {

// The canvas's operations done the plain way, with QPainter on an image: what
// the frame would cost had it been drawn with the toolkit's own painter. It is a
// yardstick only; its pixels are close to the canvas's but not the same.
class MalarzQt
{
public:
    explicit MalarzQt(QPaintDevice &urzadzenie) : malarz_(&urzadzenie) {}

    void setPenColor(QRgb kolor) { malarz_.setPen(QColor(kolor)); }
    void setBrushColor(QRgb kolor)
    {
        // Kept as well as set, because textOut fills its background with this colour directly.
        pedzel_ = kolor;
        malarz_.setBrush(QColor(kolor));
    }
    void setFontHeight(int wysokosc)
    {
        QFont czcionka = malarz_.font();
        czcionka.setPixelSize(wysokosc);
        malarz_.setFont(czcionka);
    }
    void setFontColor(QRgb kolor) { kolorCzcionki_ = kolor; }
    void moveTo(int x, int y) { pozycja_ = {x, y}; }
    void lineTo(int x, int y)
    {
        malarz_.drawLine(pozycja_, QPoint(x, y));
        pozycja_ = {x, y};
    }
    void polygon(std::span<const Punkt> punkty)
    {
        // Clearing keeps the capacity, so later polygons reuse the memory.
        punkty_.clear();
        for (const Punkt p : punkty) {
            punkty_.emplace_back(p.x, p.y);
        }
        malarz_.drawPolygon(punkty_.data(), static_cast<int>(punkty_.size()));
    }
    void rectangle(int x1, int y1, int x2, int y2)
    {
        // drawRect's one-pixel outline reaches x + width, hence the extra 1: from 10 to 20 the
        // width passed is 9 and the last column is 19.
        malarz_.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    }
    void textOut(int x, int y, std::string_view napis)
    {
        const QString tekst = QString::fromUtf8(napis.data(), static_cast<qsizetype>(napis.size()));
        const QRect pudelko = malarz_.fontMetrics().boundingRect(tekst).translated(x, y);
        malarz_.fillRect(pudelko, QColor(pedzel_));
        // Text takes the pen's colour; the pen is put back so that later lines keep theirs.
        const QPen pioro = malarz_.pen();
        malarz_.setPen(QColor(kolorCzcionki_));
        malarz_.drawText(x, y + malarz_.fontMetrics().ascent(), tekst);
        malarz_.setPen(pioro);
        pozycja_ = {x + pudelko.width(), y};
    }
    int szerokoscTekstu(std::string_view napis) const
    {
        return malarz_.fontMetrics().horizontalAdvance(
            QString::fromUtf8(napis.data(), static_cast<qsizetype>(napis.size())));
    }
    void zacznijObszar() {}

private:
    QPainter malarz_;
    QRgb pedzel_ = qRgb(255, 255, 255);
    QRgb kolorCzcionki_ = qRgb(0, 0, 0);
    QPoint pozycja_;
    std::vector<QPoint> punkty_;
};

} // namespace orvensa::wzorzec
