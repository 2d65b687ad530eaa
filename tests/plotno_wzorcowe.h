#pragma once

#include "etykiety.h"
#include "obraz.h"
#include "znaki.h"

#include <span>
#include <string_view>

namespace orvensa {

// The canvas as it was first written: every pixel through a bounds check, a
// division per pixel of a line; figures filled by testing each pixel's centre
// against every edge in exact integers; labels plotted pixel by pixel. Slow and
// plainly right, it is what the fast canvas must equal.
class PlotnoWzorcowe
{
public:
    PlotnoWzorcowe(int szerokosc, int wysokosc,
                   std::span<const Etykieta> etykiety = wypieczoneEtykiety());

    const Obraz &obraz() const { return obraz_; }
    Punkt pozycja() const { return pozycja_; }

    void setPenColor(Kolor kolor) { pioro_ = kolor; }
    void setBrushColor(Kolor kolor) { pedzel_ = kolor; }
    void setFontHeight(int wysokosc) { wysokoscCzcionki_ = wysokosc; }
    void setFontColor(Kolor kolor) { kolorCzcionki_ = kolor; }

    void moveTo(int x, int y) { pozycja_ = {x, y}; }
    void lineTo(int x, int y);
    void polygon(std::span<const Punkt> punkty);
    void rectangle(int x1, int y1, int x2, int y2);
    void textOut(int x, int y, std::string_view tekst);
    // As wide as the fast canvas sets the values' characters, which this one leaves out.
    int szerokoscTekstu(std::string_view tekst) const
    {
        return szerokoscZnakow(wypieczoneZnaki(), tekst, wysokoscCzcionki_);
    }
    // The plain canvas keeps no drawn bounds.
    void zacznijObszar() {}

private:
    void plot(int x, int y, Kolor kolor);
    void segment(Punkt a, Punkt b, bool zKoncem);
    void fillRow(int y, int xOd, int xDo, Kolor kolor);
    void fillPolygon(std::span<const Punkt> punkty);

    Obraz obraz_;
    std::span<const Etykieta> etykiety_;
    Kolor pioro_ = rgb(0, 0, 0);
    Kolor pedzel_ = rgb(255, 255, 255);
    Kolor kolorCzcionki_ = rgb(0, 0, 0);
    int wysokoscCzcionki_ = 11;
    Punkt pozycja_{0, 0};
};

} // namespace orvensa
