#pragma once

#include "etykiety.h"
#include "obraz.h"
#include "plotno.h"

#include <span>
#include <string_view>
#include <vector>

namespace orvensa {

// The least and greatest number of device pixels to a canvas pixel: a page
// showing the picture small on a screen of one device pixel to a CSS pixel
// (an embedded one) asks for less than 1, the picture filling a 4K screen
// for about 5. A file is never smaller than the canvas.
inline constexpr double najmniejszaSkala = 0.5;
inline constexpr double najmniejszaSkalaPliku = 1.0;
inline constexpr double najwiekszaSkala = 8.0;

// The frame at a scale s from 0.5 to 8, fractional ones too, for a screen with s
// device pixels to a canvas pixel: the same calls as the canvas's, in the
// canvas's coordinates, drawn that much finer, never enlarged from the
// canvas's pixels. The picture is round(s) times the canvas's size each way;
// canvas column x covers device columns floor(x W / w) to the next one's, and
// rows likewise, so at a whole s each canvas pixel is an s x s square. Lines
// are round(s) pixels wide, as as many one-pixel lines side by side across
// them, so every step along a line has the same width; labels are copied from
// ones baked at the nearest scale that was baked.
//
// A window of the picture's device pixels can be drawn alone, into an image
// of the window's size: every call draws the same pixels in it as it would at
// their place in the whole picture, and none outside it.
class PlotnoPowiekszone
{
public:
    PlotnoPowiekszone(int szerokosc, int wysokosc, double skala,
                      std::span<const Etykieta> etykiety = wypieczoneEtykiety());
    // Only okno's device pixels (within the picture), its pixels laid out as uklad says.
    PlotnoPowiekszone(int szerokosc, int wysokosc, double skala, const Prostokat &okno,
                      UkladPikseli uklad,
                      std::span<const Etykieta> etykiety = wypieczoneEtykiety());

    double skala() const { return skala_; }
    // The canvas's height in its own pixels, before the scale.
    int wysokosc() const { return wysokosc_; }
    // The window's pixels (the whole picture's unless a window was given).
    const Obraz &obraz() const { return plotno_.obraz(); }
    // Where the window lies in the whole picture's device pixels.
    const Prostokat &okno() const { return okno_; }
    // In the window's device pixels.
    Prostokat obszar() const { return plotno_.obszar(); }
    PasyRysunku pasy() const { return plotno_.pasy(); }
    Punkt pozycja() const { return pozycja_; }

    // The whole picture's device pixels: its size, and where canvas row y
    // starts in it.
    int szerokoscUrzadzenia() const { return szerokoscUrzadzenia_; }
    int wysokoscUrzadzenia() const { return wysokoscUrzadzenia_; }
    int wierszUrzadzenia(int y) const
    {
        return krok_ > 0 ? razy(y, krok_) : podziel(y, wysokoscUrzadzenia_, wysokosc_);
    }
    // The scale a picture is drawn at when asked for skala: within the range.
    static double skalaWZakresie(double skala);
    // The same for a picture of so many canvas pixels at skala, before one is made.
    static int dlugoscUrzadzenia(int dlugosc, double skala);
    static int wierszUrzadzenia(int y, int wysokosc, double skala);
    // A box of the whole picture's device pixels that holds every pixel a
    // line from a to b (canvas pixels) draws.
    Prostokat obrysLinii(Punkt a, Punkt b) const;

    void setPenColor(Kolor kolor) { pioro_ = kolor; }
    void setBrushColor(Kolor kolor)
    {
        pedzel_ = kolor;
        plotno_.setBrushColor(kolor);
    }
    void setFontHeight(int wysokosc);
    // A height at the canvas's size, its characters those baked at this
    // labels' scale rather than the surface's own.
    void setFontHeightWSkali(int wysokosc, double skalaEtykiet);
    void setFontColor(Kolor kolor) { plotno_.setFontColor(kolor); }

    void moveTo(int x, int y) { pozycja_ = {x, y}; }
    void lineTo(int x, int y);
    void polygon(std::span<const Punkt> punkty);
    void rectangle(int x1, int y1, int x2, int y2);
    void textOut(int x, int y, std::string_view tekst);
    // In canvas pixels, rounded up: the text fits in that many.
    int szerokoscTekstu(std::string_view tekst) const;
    // The font's cell height in canvas pixels, rounded up likewise: below
    // scale 1 the baked characters stand taller than the canvas's own.
    int wysokoscTekstu() const;
    void zacznijObszar() { plotno_.zacznijObszar(); }

private:
    // The first device column of canvas column x, and row of row y, in the window.
    int kolumna(int x) const
    {
        return (krok_ > 0 ? razy(x, krok_) : podziel(x, szerokoscUrzadzenia_, szerokosc_)) -
               okno_.x;
    }
    int wiersz(int y) const { return wierszUrzadzenia(y) - okno_.y; }
    // The centre of a canvas pixel's cell, as near as device pixels go, in the whole picture.
    Punkt srodekUrzadzenia(Punkt p) const
    {
        // At a whole scale k the centre of x is k x + k / 2, rounded down.
        if (krok_ > 0) {
            return {razy(p.x, krok_) + krok_ / 2, razy(p.y, krok_) + krok_ / 2};
        }
        return {podziel(2LL * p.x + 1, szerokoscUrzadzenia_, 2LL * szerokosc_),
                podziel(2LL * p.y + 1, wysokoscUrzadzenia_, 2LL * wysokosc_)};
    }
    // And in the window: every pixel moves by the same whole step, which
    // moves no pixel of a line, a fill or a label against another.
    Punkt srodek(Punkt p) const { return srodekUrzadzenia(p) - Punkt{okno_.x, okno_.y}; }
    static int razy(int a, int k) { return static_cast<int>(static_cast<long long>(a) * k); }
    // a times b over c, rounded down, also below zero; wide enough for any int.
    static int podziel(long long a, long long b, long long c)
    {
        const long long iloczyn = a * b;
        return static_cast<int>(iloczyn >= 0 ? iloczyn / c : -((-iloczyn + c - 1) / c));
    }
    // round(s) one-pixel lines from a to b (canvas pixels), each leaving out its end.
    void linia(Punkt a, Punkt b);
    // Whether a figure within these canvas coordinates could draw in the
    // window: a small window of a large picture (the page's strip) is spared
    // the divisions and the clipping of everything drawn far from it.
    bool mozeSiegac(int xOd, int yOd, int xDo, int yDo) const
    {
        return xDo >= zasieg_.x && yDo >= zasieg_.y && xOd <= zasieg_.prawa() &&
               yOd <= zasieg_.dol();
    }
    static Prostokat zasiegOkna(const Prostokat &okno, int szerokosc, int wysokosc,
                                int szerokoscUrzadzenia, int wysokoscUrzadzenia, int margines);
    // Columns x1 to x2 - 1 and rows y1 to y2 - 1 (device pixels) in one colour.
    void pas(int x1, int y1, int x2, int y2, Kolor kolor);
    // The canvas pixel's cell, in device pixels.
    void komorka(Punkt p, Kolor kolor)
    {
        pas(kolumna(p.x), wiersz(p.y), kolumna(p.x + 1), wiersz(p.y + 1), kolor);
    }

    double skala_;
    int szerokosc_;
    int wysokosc_;
    int szerokoscUrzadzenia_;
    int wysokoscUrzadzenia_;
    // Device pixels to a canvas pixel where that is whole both ways (the
    // picture exactly k times the canvas's size), else 0: a multiplication
    // then stands for every division.
    int krok_;
    int grubosc_;
    double skalaEtykiet_;
    Prostokat okno_;
    // The canvas coordinates whose drawing may reach the window: beyond them
    // a line, with its width, or a fill lies wholly outside it.
    Prostokat zasieg_;
    // The font's cell height in device pixels.
    int komorka_ = 0;
    Plotno plotno_;
    Kolor pioro_ = rgb(0, 0, 0);
    Kolor pedzel_ = rgb(255, 255, 255);
    Punkt pozycja_{0, 0};
    std::vector<Punkt> figura_;
};

} // namespace orvensa
