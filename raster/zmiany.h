#pragma once

#include "obraz.h"
#include "plotno.h"

#include <array>
#include <cstddef>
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

// Two canvases drawn in turn, for a front end that paints straight from the
// canvas and repaints only what changed: the frame before stays whole on the
// other canvas, so nothing is copied, and what changed is where either of the
// two drew (dodajZmianyMiedzy), compared only where that is not known.
class NaprzemienneKlatki
{
public:
    NaprzemienneKlatki(int szerokosc, int wysokosc)
        : plotna_{Plotno(szerokosc, wysokosc), Plotno(szerokosc, wysokosc)}
    {
    }

    // The canvas to draw the next frame on; never the one shown.
    Plotno &nastepna() { return plotna_[1 - pokazana_]; }
    // The next frame is drawn: it is shown from now on. Gives the rectangles
    // to repaint, outside which it is the one shown before it (all of it the
    // first time); valid until the next call.
    const std::vector<Prostokat> &pokaz();
    const Plotno &pokazana() const { return plotna_[pokazana_]; }
    // Whether a frame is shown; after zapomnij() the next one is all new.
    bool maKlatke() const { return pokazano_; }
    void zapomnij() { pokazano_ = false; }

private:
    std::array<Plotno, 2> plotna_;
    std::size_t pokazana_ = 0;
    bool pokazano_ = false;
    std::vector<Prostokat> zmiany_;
};

} // namespace orvensa
