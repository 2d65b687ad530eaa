#include "animacja.h"

#include "klatka.h"
#include "zmiany.h"

namespace orvensa {

AnimacjaGif::Klatki::Klatki(const Fala &fala, double skala, bool wartosci)
    : fala_(fala), plotno_(szerokoscObrazu, wysokoscObrazu, skala), wartosci_(wartosci)
{
}

const Obraz &AnimacjaGif::Klatki::nastepna()
{
    if (pierwsza_) {
        pierwsza_ = false;
    } else {
        fala_.takt();
    }
    if (wartosci_) {
        rysujKlatke(fala_.scena(), plotno_, wierszeWartosci(wartosci(fala_)));
    } else {
        rysujKlatke(fala_.scena(), plotno_);
    }
    return plotno_.obraz();
}

// A frame that doesn't differ still needs a pixel of its own to carry its delay.
Prostokat AnimacjaGif::Klatki::zmiana()
{
    const Obraz &biezacy = plotno_.obraz();
    if (!poprzedni_) {
        poprzedni_ = biezacy;
        return biezacy.prostokat();
    }
    const Prostokat r = przeniesZmiany(*poprzedni_, biezacy, biezacy.prostokat());
    return r.pusty() ? Prostokat{0, 0, 1, 1} : r;
}

AnimacjaGif::AnimacjaGif(const Fala &fala, double skala, bool wartosci)
    : fala_(fala), skala_(skala), wartosci_(wartosci),
      klatek_(static_cast<int>(fala.taktowPowtorzenia()))
{
}

bool AnimacjaGif::krok()
{
    if (zrobione_ == krokow()) {
        return false;
    }
    if (zrobione_ < klatek_) {
        // Once the colours overflow one palette, the rest of this pass is moot.
        if (jednaPaleta_) {
            if (!klatki_) {
                klatki_.emplace(fala_, skala_, wartosci_);
            }
            const Obraz &klatka = klatki_->nastepna();
            jednaPaleta_ = wspolna_.dodaj(klatka, klatki_->zmiana());
        }
    } else {
        if (zrobione_ == klatek_) {
            klatki_.emplace(fala_, skala_, wartosci_);
        }
        const Obraz &klatka = klatki_->nastepna();
        const Prostokat r = klatki_->zmiana();
        if (!pisarz_) {
            pisarz_.emplace(klatka.szerokosc(), klatka.wysokosc(),
                            jednaPaleta_ ? &wspolna_ : nullptr);
        }
        if (jednaPaleta_) {
            pisarz_->dodaj(klatka, r, opoznienieKlatki, wspolna_);
        } else {
            pisarz_->dodaj(klatka, r, opoznienieKlatki);
        }
    }
    ++zrobione_;
    return true;
}

std::vector<std::uint8_t> AnimacjaGif::wynik()
{
    if (zrobione_ < krokow() || !pisarz_) {
        return {};
    }
    std::vector<std::uint8_t> gif = pisarz_->zamknij();
    pisarz_.reset();
    return gif;
}

std::vector<std::uint8_t> animacjaGif(const Fala &fala, const PostepAnimacji &postep, double skala,
                                      bool wartosci)
{
    AnimacjaGif animacja(fala, skala, wartosci);
    while (animacja.krok()) {
        if (postep && !postep(animacja.zrobione(), animacja.krokow())) {
            return {};
        }
    }
    return animacja.wynik();
}

} // namespace orvensa
