#pragma once

#include "etykiety.h"
#include "obraz.h"
#include "plotno.h"

#include <span>
#include <string_view>
#include <vector>

namespace orvensa {

// The frame at k times its size, for a screen with k device pixels to a
// canvas pixel: the same calls as the canvas's, in the canvas's coordinates,
// drawn k times finer, never enlarged from the canvas's pixels. Each canvas
// pixel is a k x k square; lines are k pixels wide, as k one-pixel lines side
// by side across them, so every step along a line has the same width; labels
// are copied from ones baked at k times the height.
class PlotnoPowiekszone
{
public:
    PlotnoPowiekszone(int szerokosc, int wysokosc, int skala,
                      std::span<const Etykieta> etykiety = wypieczoneEtykiety());

    int skala() const { return skala_; }
    const Obraz &obraz() const { return plotno_.obraz(); }
    // In device pixels.
    Prostokat obszar() const { return plotno_.obszar(); }
    Punkt pozycja() const { return pozycja_; }

    void setPenColor(Kolor kolor) { pioro_ = kolor; }
    void setBrushColor(Kolor kolor)
    {
        pedzel_ = kolor;
        plotno_.setBrushColor(kolor);
    }
    void setFontHeight(int wysokosc) { plotno_.setFontHeight(wysokosc * skala_); }
    void setFontColor(Kolor kolor) { plotno_.setFontColor(kolor); }

    void moveTo(int x, int y) { pozycja_ = {x, y}; }
    void lineTo(int x, int y);
    void polygon(std::span<const Punkt> punkty);
    void rectangle(int x1, int y1, int x2, int y2);
    void textOut(int x, int y, std::string_view tekst);
    void zacznijObszar() { plotno_.zacznijObszar(); }

private:
    // The centre of a canvas pixel's square, as near as device pixels go.
    Punkt srodek(Punkt p) const { return {p.x * skala_ + skala_ / 2, p.y * skala_ + skala_ / 2}; }
    // k one-pixel lines from a to b (canvas pixels), each leaving out its end.
    void linia(Punkt a, Punkt b);
    // Columns x1 to x2 - 1 and rows y1 to y2 - 1 (device pixels) in one colour.
    void pas(int x1, int y1, int x2, int y2, Kolor kolor);

    int skala_;
    Plotno plotno_;
    Kolor pioro_ = rgb(0, 0, 0);
    Kolor pedzel_ = rgb(255, 255, 255);
    Punkt pozycja_{0, 0};
    std::vector<Punkt> figura_;
};

} // namespace orvensa
