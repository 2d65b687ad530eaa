#pragma once

#include "etykiety.h"
#include "obraz.h"
#include "odtwarzanie.h"
#include "znaki.h"

#include <span>
#include <string>
#include <string_view>

namespace orvensa {

// The labels' face as a character cell of this height was baked in it: the
// largest pixel size whose ascent and descent, each rounded to a pixel, fit
// the cell, and how far below the cell's top its baseline lies.
struct KrojKomorki
{
    int rozmiar = 0;
    int wzniesienie = 0;
};
KrojKomorki krojKomorki(int wysokosc);

// The frame as an SVG picture, for print: the same calls as the canvas's, in
// the canvas's coordinates, kept as lines, polygons, rectangles and text
// instead of pixels. The picture is round(s) times the canvas's size each way
// (as PlotnoPowiekszone's at scale s), its viewBox the canvas's pixels.
// A line runs between the centres of its end pixels, round(s) device pixels
// wide, as the raster draws it; a rectangle's outline lies on its outermost
// pixels. The text stays text, in the labels' face at the size its baked
// glyphs were drawn at that scale, each character where the raster sets its
// cell, on the opaque box the raster fills: a renderer draws it smooth at any
// size, and it can be selected and read out. Where the raster leaves a text
// out (a label not baked), so does the picture.
class PlotnoSvg
{
public:
    PlotnoSvg(int szerokosc, int wysokosc, double skala,
              std::span<const Etykieta> etykiety = wypieczoneEtykiety());

    double skala() const { return skala_; }
    Punkt pozycja() const { return pozycja_; }

    void setPenColor(Kolor kolor) { pioro_ = kolor; }
    void setBrushColor(Kolor kolor) { pedzel_ = kolor; }
    void setFontHeight(int wysokosc);
    void setFontHeightWSkali(int wysokosc, double skalaEtykiet);
    void setFontColor(Kolor kolor) { kolorCzcionki_ = kolor; }

    void moveTo(int x, int y) { pozycja_ = {x, y}; }
    void lineTo(int x, int y);
    void polygon(std::span<const Punkt> punkty);
    void rectangle(int x1, int y1, int x2, int y2);
    void textOut(int x, int y, std::string_view tekst);
    // In canvas pixels, rounded up, as the raster at this scale measures it.
    int szerokoscTekstu(std::string_view tekst) const;
    // The font's cell height in canvas pixels, rounded up, as the raster's.
    int wysokoscTekstu() const;
    // A picture has no earlier frame to differ from.
    void zacznijObszar() {}

    // The whole document, UTF-8.
    std::string svg() const;

private:
    // The first device column of canvas column x, and back, rounded up.
    int kolumna(int x) const;
    int zaKolumna(long long urzadzenia) const;
    // Ends the lines gathered into one path: they share a pen and join.
    void zamknijSciezke();
    void prostokatWypelniony(double x, double y, double szerokosc, double wysokosc, Kolor kolor);

    double skala_;
    int szerokosc_;
    int wysokosc_;
    int szerokoscUrzadzenia_;
    int wysokoscUrzadzenia_;
    // Canvas pixels across a line: round(s) device pixels.
    double grubosc_;
    double skalaEtykiet_;
    std::span<const Etykieta> etykiety_;
    std::span<const Znak> znaki_ = wypieczoneZnaki();
    Kolor pioro_ = rgb(0, 0, 0);
    Kolor pedzel_ = rgb(255, 255, 255);
    Kolor kolorCzcionki_ = rgb(0, 0, 0);
    // The cell height in device pixels, as the raster at this scale takes it.
    int komorka_;
    Punkt pozycja_{0, 0};
    std::string tresc_;
    std::string sciezka_;
    Kolor kolorSciezki_ = 0;
    Punkt koniecSciezki_{0, 0};
};

// The picture a face shows, as an SVG document at that scale: what the
// desktop, the page and the frame tool save, the same bytes for one view.
std::string obrazekSvg(const Odtwarzanie &odtwarzanie, double skala);

} // namespace orvensa
