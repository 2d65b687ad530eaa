#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QString>

#include <map>
#include <span>
#include <vector>

namespace orvensa {

// The canvas as it was first written: every pixel through a bounds check, a
// division per pixel of a line, a sort per row of a fill, text straight through
// QPainter. Slow and plainly right, it is what the fast canvas must equal.
class PlotnoWzorcowe
{
public:
    PlotnoWzorcowe(int szerokosc, int wysokosc);

    const QImage &obraz() const { return obraz_; }
    QPoint pozycja() const { return pozycja_; }

    void setPenColor(QRgb kolor) { pioro_ = kolor; }
    void setBrushColor(QRgb kolor) { pedzel_ = kolor; }
    // Height of the whole character cell (ascent plus descent), in pixels.
    void setFontHeight(int wysokosc);
    void setFontColor(QRgb kolor) { kolorCzcionki_ = kolor; }

    void moveTo(int x, int y);
    // Draws from the current position to (x, y), leaving that end pixel out.
    void lineTo(int x, int y);
    // Fills the closed figure with the brush and outlines it with the pen;
    // the current position is neither used nor moved.
    void polygon(std::span<const QPoint> punkty);
    // Columns x1 to x2 - 1 and rows y1 to y2 - 1, outlined with the pen.
    void rectangle(int x1, int y1, int x2, int y2);
    // An opaque box of the text's cells in the brush colour, the text in the
    // font colour; the current position moves to the right end of the text.
    void textOut(int x, int y, const QString &tekst);
    // The plain canvas keeps no drawn bounds.
    void zacznijObszar() {}

private:
    void plot(int x, int y, QRgb kolor);
    void segment(QPoint a, QPoint b, bool zKoncem);
    void fillRow(int y, int xOd, int xDo, QRgb kolor);
    void fillPolygon(std::span<const QPoint> punkty);
    const QFont &fontForHeight(int wysokosc);

    QImage obraz_;
    QRgb pioro_ = qRgb(0, 0, 0);
    QRgb pedzel_ = qRgb(255, 255, 255);
    QRgb kolorCzcionki_ = qRgb(0, 0, 0);
    int wysokoscCzcionki_ = 11;
    QPoint pozycja_{0, 0};
    std::map<int, QFont> czcionki_;
    std::vector<double> przeciecia_;
};

} // namespace orvensa
