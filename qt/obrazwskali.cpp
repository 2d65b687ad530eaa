/*
 * Keeps one scaled canvas between frames, redraws the playback on it and reports which device
 * pixels changed.
 */
#include "obrazwskali.h"

#include "obrazek.h"
#include "obrazqt.h"

#include <cmath>

namespace orvensa {

QRect ObrazWSkali::rysuj(const Odtwarzanie &odtwarzanie, double skala, qreal dpr)
{
    const int wysokosc = odtwarzanie.wysokoscKlatki();
    // The view shares the canvas's memory, so both are replaced together, and the record of the
    // last shown frame starts afresh with them.
    if (!plotno_ || skala != skala_ || dpr != dpr_ || wysokosc != wysokosc_) {
        skala_ = skala;
        dpr_ = dpr;
        wysokosc_ = wysokosc;
        plotno_.emplace(szerokoscObrazu, wysokosc, skala);
        widok_ = widokQt(plotno_->obraz());
        widok_.setDevicePixelRatio(dpr);
        pokazana_ = PokazanaKlatka();
    }
    rysujObrazek(odtwarzanie, *plotno_);
    const Prostokat r = pokazana_.pokaz(plotno_->obraz(), plotno_->obszar(), plotno_->pasy());
    return {r.x, r.y, r.szerokosc, r.wysokosc};
}

QRect ObrazWSkali::logicznie(const QRect &urzadzenia, qreal dpr)
{
    if (urzadzenia.isEmpty()) {
        return {};
    }
    // Edges round outwards so that no changed pixel is missed: at dpr 1.5, device column 1 spans
    // 0.67 to 1.33 and gives logical columns 0 and 1.
    const int lewa = static_cast<int>(std::floor(urzadzenia.x() / dpr));
    const int gora = static_cast<int>(std::floor(urzadzenia.y() / dpr));
    const int prawa = static_cast<int>(std::ceil((urzadzenia.x() + urzadzenia.width()) / dpr));
    const int dol = static_cast<int>(std::ceil((urzadzenia.y() + urzadzenia.height()) / dpr));
    return {lewa, gora, prawa - lewa, dol - gora};
}

} // namespace orvensa
