#pragma once

#include "etykiety.h"
#include "obraz.h"
#include "znaki.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace orvensa {

// An off-screen drawing surface with the state and operations of a classic
// GDI-style canvas: pen, brush and font colours, a font height and a current
// position. Lines and polygons are rasterised here, pixel-exact and without
// anti-aliasing, straight into the image's memory; everything is clipped to it.
// Labels are copied from baked ones; a label that was not baked is left out.
class Plotno
{
public:
    // The colours are given as 0xffRRGGBB whatever the layout; the image
    // keeps them in its own (uklad).
    Plotno(int szerokosc, int wysokosc, std::span<const Etykieta> etykiety = wypieczoneEtykiety(),
           UkladPikseli uklad = UkladPikseli::argb32);

    const Obraz &obraz() const { return obraz_; }
    UkladPikseli uklad() const { return uklad_; }
    Punkt pozycja() const { return pozycja_; }

    void setPenColor(Kolor kolor) { pioro_ = wUkladzie(kolor); }
    void setBrushColor(Kolor kolor)
    {
        pedzelArgb_ = kolor;
        pedzel_ = wUkladzie(kolor);
    }
    // Height of the whole character cell (ascent plus descent), in pixels.
    void setFontHeight(int wysokosc) { wysokoscCzcionki_ = wysokosc; }
    void setFontColor(Kolor kolor) { kolorCzcionki_ = kolor; }

    void moveTo(int x, int y) { pozycja_ = {x, y}; }
    // Draws from the current position to (x, y), leaving that end pixel out.
    void lineTo(int x, int y);
    // Fills the closed figure with the brush and outlines it with the pen;
    // the current position is neither used nor moved.
    void polygon(std::span<const Punkt> punkty);
    // Columns x1 to x2 - 1 and rows y1 to y2 - 1, outlined with the pen,
    // grubosc pixels wide inside the edges.
    void rectangle(int x1, int y1, int x2, int y2, int grubosc = 1);
    // An opaque box of the text's cells in the brush colour, the text in the
    // font colour; the current position moves to the right end of the text.
    // A text not baked whole, black on white, is set character by character.
    void textOut(int x, int y, std::string_view tekst);
    // How wide textOut sets a text of the values' characters at the font's height.
    int szerokoscTekstu(std::string_view tekst) const
    {
        return szerokoscZnakow(znaki_, tekst, wysokoscCzcionki_);
    }

    // From here on, the pixels drawn are gathered into obszar(): the part of the
    // image that can differ from the background.
    void zacznijObszar();
    Prostokat obszar() const;
    // What was drawn since the last background over exactly the whole image.
    PasyRysunku pasy() const
    {
        if (!tloZnane_) {
            return {};
        }
        return {pasOd_, pasDo_, wierszyPasa, pasBloki_, szerokoscBloku_};
    }

private:
    // The image's memory, fetched once per drawing call.
    struct Piksele
    {
        Kolor *bity;
        std::ptrdiff_t naWiersz;
        int szerokosc;
        int wysokosc;

        Kolor *wiersz(int y) const { return bity + y * naWiersz; }
    };

    Piksele piksele();
    Kolor wUkladzie(Kolor kolor) const
    {
        return uklad_ == UkladPikseli::rgba8 ? naRgba(kolor) : kolor;
    }
    void segment(const Piksele &px, Punkt a, Punkt b, bool zKoncem);
    void fillPolygon(const Piksele &px, std::span<const Punkt> punkty);
    void fillPolygonDaleki(const Piksele &px, std::span<const Punkt> punkty);
    // Columns xOd to xDo of row y (inside the image) in the brush, clipped;
    // the figure's bounds have marked them.
    void wypelnijWiersz(const Piksele &px, int y, int xOd, int xDo);
    // Called for every drawing call, so kept to plain comparisons: the drawn
    // bounds, and the bands' columns to clear before the next background.
    void zaznacz(int xOd, int yOd, int xDo, int yDo)
    {
        if (zaznaczObszar(xOd, yOd, xDo, yDo)) {
            oznaczPasy(std::max(xOd, 0), std::max(yOd, 0), std::min(xDo, szerokosc_ - 1),
                       std::min(yDo, wysokosc_ - 1));
        }
    }
    // The drawn bounds alone; false when the box lies outside the image.
    bool zaznaczObszar(int xOd, int yOd, int xDo, int yDo)
    {
        xOd = std::max(xOd, 0);
        yOd = std::max(yOd, 0);
        xDo = std::min(xDo, szerokosc_ - 1);
        yDo = std::min(yDo, wysokosc_ - 1);
        if (xOd > xDo || yOd > yDo) {
            return false;
        }
        obszarOdX_ = std::min(obszarOdX_, xOd);
        obszarOdY_ = std::min(obszarOdY_, yOd);
        obszarDoX_ = std::max(obszarDoX_, xDo);
        obszarDoY_ = std::max(obszarDoY_, yDo);
        return true;
    }
    // Columns xOd to xDo of rows yOd to yDo, all inside the image, may differ
    // from the background.
    void oznaczPasy(int xOd, int yOd, int xDo, int yDo)
    {
        const std::uint64_t b = bloki(xOd, xDo);
        for (int p = yOd / wierszyPasa; p <= yDo / wierszyPasa; ++p) {
            const auto i = static_cast<std::size_t>(p);
            pasOd_[i] = std::min(pasOd_[i], xOd);
            pasDo_[i] = std::max(pasDo_[i], xDo);
            pasBloki_[i] |= b;
        }
    }
    // The bits of the blocks columns xOd to xDo (inside the image) lie in.
    std::uint64_t bloki(int xOd, int xDo) const
    {
        const int od = xOd / szerokoscBloku_;
        const int doo = xDo / szerokoscBloku_;
        const std::uint64_t doDo = doo >= 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << doo) - 1;
        return doDo & ~((std::uint64_t{1} << od) - 1);
    }
    // The same for the pixels of a segment, band by band (after its ends are
    // put in order, a.x <= b.x).
    void oznaczOdcinek(Punkt a, Punkt b);
    // The background again where the last frame drew, and nowhere else.
    void wyczyscPasy(const Piksele &px);
    void kopiujZnak(const Znak &znak, int x, int y);
    void kopiuj(const Etykieta &etykieta, int x, int y);

    Obraz obraz_;
    UkladPikseli uklad_;
    // The image's size and row length never change; kept to spare a call each.
    int szerokosc_;
    int wysokosc_;
    std::ptrdiff_t naWiersz_ = 0;
    // The pen and the brush in the image's layout; the brush and the font
    // colour as given too, to find the labels by.
    Kolor pioro_ = rgb(0, 0, 0);
    Kolor pedzel_ = rgb(255, 255, 255);
    Kolor pedzelArgb_ = rgb(255, 255, 255);
    Kolor kolorCzcionki_ = rgb(0, 0, 0);
    int wysokoscCzcionki_ = 11;
    Punkt pozycja_{0, 0};
    // The drawn bounds, inclusive; empty while the left one exceeds the right.
    int obszarOdX_ = 0;
    int obszarOdY_ = 0;
    int obszarDoX_ = -1;
    int obszarDoY_ = -1;
    // Since the last background that covered the image exactly, the image is
    // tlo_ but for its outline and, in each band of rows, the columns from
    // pasOd_ to pasDo_: the next such background need fill only those.
    static constexpr int wierszyPasa = 8;
    bool tloZnane_ = false;
    Kolor tlo_ = 0;
    int gruboscTla_ = 1;
    std::vector<int> pasOd_;
    std::vector<int> pasDo_;
    // And within them, the blocks of columns drawn in (PasyRysunku::bloki):
    // 64 across the image.
    int szerokoscBloku_;
    std::vector<std::uint64_t> pasBloki_;
    std::span<const Etykieta> etykiety_;
    std::span<const Znak> znaki_ = wypieczoneZnaki();
    // An edge of the figure being filled, from its upper end, with the rows it
    // crosses (gora up to, not including, dol) and the ceiling of its crossing
    // with the current row, stepped exactly from row to row.
    struct Krawedz
    {
        Krawedz(Punkt gorny, Punkt dolny);
        void zacznij(int y);
        void nastepnyWiersz();
        int wGore() const { return x + static_cast<int>(q); }

        int gora;
        int dol;
        int x;
        long long wysokosc;
        long long szerokosc;
        long long calosci = 0;
        long long ulamek = 0;
        long long q = 0;
        long long r = 0;
    };
    std::vector<Krawedz> krawedzie_;
    // Crossings of a figure with more edges than fit on the stack.
    std::vector<int> przeciecia_;
};

} // namespace orvensa
