#pragma once

#include "obraz.h"

#include <optional>

namespace orvensa {

// Where the new frame differs from the one shown, within obszar (outside it the
// two are known to be equal): the bounding rectangle of the differing pixels,
// empty when there are none. Copies those pixels into pokazany, which then
// equals the new frame. Both images are of one size.
Prostokat przeniesZmiany(Obraz &pokazany, const Obraz &nowy, const Prostokat &obszar);

// The frame as a screen shows it, for a front end that repaints only what
// changed: each new frame, with the part of it drawn over the background,
// gives the rectangle to repaint (all of it the first time).
class PokazanaKlatka
{
public:
    Prostokat pokaz(const Obraz &nowy, const Prostokat &obszar)
    {
        if (!pokazany_) {
            pokazany_ = nowy;
            poprzedniObszar_ = obszar;
            return nowy.prostokat();
        }
        const Prostokat zmiana = przeniesZmiany(*pokazany_, nowy, obszar | poprzedniObszar_);
        poprzedniObszar_ = obszar;
        return zmiana;
    }

    // Empty until the first frame.
    const std::optional<Obraz> &obraz() const { return pokazany_; }

private:
    std::optional<Obraz> pokazany_;
    // Outside this and the new frame's part, the two frames are both background.
    Prostokat poprzedniObszar_;
};

} // namespace orvensa
