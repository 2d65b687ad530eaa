/*
 * Gives the video's frames a tick at a time, holding each picture for coIle ticks and restarting
 * the drawing at each loop.
 */
#include "klatkifilmu.h"

#include <utility>

namespace orvensa {

// The loop is cut to a multiple of coIle, then rounded up to whole loops: 100 ticks at coIle 3
// become 99, and a 250-frame minimum gives 297.
KlatkiFilmu::KlatkiFilmu(const Fala &fala, double skala, Nakladki wartosci, int coIle,
                         std::optional<int> klatek)
    : fala_(fala), skala_(skala), wartosci_(std::move(wartosci)), coIle_(coIle),
      taktowOkresu_(static_cast<int>(fala.taktowPowtorzenia()) / coIle * coIle),
      klatek_(klatek.value_or((najmniejKlatekFilmu + taktowOkresu_ - 1) / taktowOkresu_ *
                              taktowOkresu_))
{
}

KlatkiFilmu::Klatka KlatkiFilmu::nastepna()
{
    if (zrobione_ == klatek_) {
        return {nullptr, false};
    }
    const int wOkresie = zrobione_ % taktowOkresu_;
    if (wOkresie == 0) {
        // Every loop drawn again from its start: the same frames each time.
        klatki_.emplace(fala_, skala_, wartosci_, coIle_);
    }
    // Holds at tick 0 too, so obraz_ is renewed whenever klatki_ is replaced.
    if (wOkresie % coIle_ == 0) {
        obraz_ = &klatki_->nastepna();
    }
    ++zrobione_;
    return {obraz_, wOkresie == 0};
}

} // namespace orvensa
