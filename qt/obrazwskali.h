#pragma once

#include "obraz.h"
#include "odtwarzanie.h"
#include "plotnopowiekszone.h"
#include "zmiany.h"

#include <QImage>
#include <QRect>

#include <optional>

namespace orvensa {

// The frame at a screen's own resolution: drawn by the raster at as many
// device pixels to a canvas pixel as the screen has, once per frame, and
// shown pixel for pixel, never stretched.
class ObrazWSkali
{
public:
    // Draws the playback's picture at skala device pixels to a canvas pixel, for a
    // screen of dpr device pixels to a logical one; a new canvas when either
    // changed. Returns the device pixels that changed since the last frame.
    QRect rysuj(const Odtwarzanie &odtwarzanie, double skala, qreal dpr);

    double skala() const { return skala_; }
    qreal dpr() const { return dpr_; }
    // The canvas's pixels, told their dpr; null before the first frame.
    const QImage &obraz() const { return widok_; }

    // The logical pixels that hold these device pixels.
    static QRect logicznie(const QRect &urzadzenia, qreal dpr);

private:
    double skala_ = 0;
    qreal dpr_ = 0;
    int wysokosc_ = 0;
    std::optional<PlotnoPowiekszone> plotno_;
    QImage widok_;
    PokazanaKlatka pokazana_;
};

} // namespace orvensa
