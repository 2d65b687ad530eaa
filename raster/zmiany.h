#pragma once

#include "obraz.h"
#include "plotno.h"

#include <optional>
#include <vector>

namespace orvensa {

// Where the new frame differs from the one shown, within obszar (outside it the
// two are known to be equal): the bounding rectangle of the differing pixels,
// empty when there are none. Copies those pixels into pokazany, which then
// equals the new frame. Both images are of one size.
Prostokat przeniesZmiany(Obraz &pokazany, const Obraz &nowy, const Prostokat &obszar);

// The same for a shown frame kept as naRgba() of the new one's pixels: found
// and converted in one pass, for a page that hands the shown frame on as is.
Prostokat przeniesZmianyRgba(Obraz &pokazany, const Obraz &nowy, const Prostokat &obszar);

// Where a frame drawn on a canvas of its own may differ from the one before
// it, drawn on another over the same background: where either drew (obszar
// and pasy of each, as Plotno gives them), band by band. Where the blocks
// either drew in are known, those are the change as they are; else the
// columns either drew in are compared. Adds the rectangles to zmiany, neighbours joined where one
// rectangle round them costs less than two: a canvas takes each rectangle handed to it with a cost
// of its own beside its pixels'.
void dodajZmianyMiedzy(const Obraz &poprzedni, const Prostokat &obszarPoprzedni,
                       const PasyRysunku &pasyPoprzednie, const Obraz &nowy,
                       const Prostokat &obszarNowy, const PasyRysunku &pasyNowe,
                       std::vector<Prostokat> &zmiany);

// A rectangle into a list of them, joined to the last one where that costs
// less, in pixels, than handing both.
void dolaczZmiane(std::vector<Prostokat> &zmiany, const Prostokat &r);

// The frame as a screen shows it, for a front end that repaints only what
// changed: each new frame, with the part of it drawn over the background,
// gives the rectangle to repaint (all of it the first time).
class PokazanaKlatka
{
public:
    // How the shown frame keeps its pixels: as the new frames do, or as RGBA bytes.
    enum class Piksele { jakKlatka, rgba };

    explicit PokazanaKlatka(Piksele piksele = Piksele::jakKlatka) : piksele_(piksele) {}

    Prostokat pokaz(const Obraz &nowy, const Prostokat &obszar)
    {
        poprzedniePasy_.wierszy = 0;
        const Prostokat wszystko = obszar | poprzedniObszar_;
        poprzedniObszar_ = obszar;
        if (piksele_ == Piksele::rgba) {
            if (!pokazany_) {
                pokazany_.emplace(nowy.szerokosc(), nowy.wysokosc(), 0);
                return przeniesZmianyRgba(*pokazany_, nowy, nowy.prostokat());
            }
            return przeniesZmianyRgba(*pokazany_, nowy, wszystko);
        }
        if (!pokazany_) {
            pokazany_ = nowy;
            return nowy.prostokat();
        }
        return przeniesZmiany(*pokazany_, nowy, wszystko);
    }

    // The same with where the new frame drew (Plotno::pasy): two frames on one
    // background differ only where one of them drew, so only there are they
    // compared, band by band.
    Prostokat pokaz(const Obraz &nowy, const Prostokat &obszar, const PasyRysunku &pasy);

    // Empty until the first frame.
    const std::optional<Obraz> &obraz() const { return pokazany_; }

private:
    void zapamietaj(const PasyRysunku &pasy);

    // Where the shown frame drew, as pasy gave it; wierszy 0 when not known.
    struct Pasy
    {
        std::vector<int> od;
        std::vector<int> doo;
        int wierszy = 0;
    };
    Pasy poprzedniePasy_;

    Piksele piksele_;
    std::optional<Obraz> pokazany_;
    // Outside this and the new frame's part, the two frames are both background.
    Prostokat poprzedniObszar_;
};

} // namespace orvensa
