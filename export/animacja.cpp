/*
 * Draws the frames of one loop of the wave and encodes them as a GIF in two passes over the same
 * frames. The first pass gathers the colours of each changed area into a shared palette; the
 * second writes those areas, with that palette or, if it overflowed, without it. Each step handles
 * one frame, and the count of steps done decides the pass. For every frame nastepna() has to come
 * before zmiana(), which compares what the canvas now holds with the frame before.
 */
#include "animacja.h"

#include "klatka.h"
#include "zmiany.h"

#include <utility>

namespace orvensa {

KlatkiAnimacji::KlatkiAnimacji(const Fala &fala, double skala, const Nakladki &wartosci, int coIle)
    : fala_(fala), plotno_(szerokoscObrazu, wartosci.wysokosc(), skala), wartosci_(wartosci),
      coIle_(coIle)
{
}

const Obraz &KlatkiAnimacji::nastepna()
{
    // The wave moves only from the second call on, so the first frame is the tick it stood at.
    if (pierwsza_) {
        pierwsza_ = false;
    } else {
        fala_.przewin(static_cast<std::uint64_t>(coIle_));
    }
    rysujKlatke(fala_.scena(), plotno_, wartosci_.dodatki(fala_));
    return plotno_.obraz();
}

// A frame that doesn't differ still needs a pixel of its own to carry its delay.
Prostokat KlatkiAnimacji::zmiana()
{
    const Obraz &biezacy = plotno_.obraz();
    if (!poprzedni_) {
        poprzedni_ = biezacy;
        return biezacy.prostokat();
    }
    const Prostokat r = przeniesZmiany(*poprzedni_, biezacy, biezacy.prostokat());
    return r.pusty() ? Prostokat{0, 0, 1, 1} : r;
}

AnimacjaGif::AnimacjaGif(const Fala &fala, double skala, Nakladki wartosci, int coIle,
                         std::optional<int> klatek)
    : fala_(fala), skala_(skala), wartosci_(std::move(wartosci)), coIle_(coIle),
      klatek_(klatek.value_or(static_cast<int>(fala.taktowPowtorzenia()) / coIle))
{
}

bool AnimacjaGif::krok()
{
    if (zrobione_ == krokow()) {
        return false;
    }
    // With 40 frames, steps 0 to 39 fill the palette and 40 to 79 encode; the next call returns
    // false.
    if (zrobione_ < klatek_) {
        // Once the colours overflow one palette, the rest of this pass is moot.
        if (jednaPaleta_) {
            if (!klatki_) {
                klatki_.emplace(fala_, skala_, wartosci_, coIle_);
            }
            const Obraz &klatka = klatki_->nastepna();
            jednaPaleta_ = wspolna_.dodaj(klatka, klatki_->zmiana());
        }
    } else {
        // Encoding restarts from fala_, which is itself never advanced; going on with the old
        // frames would begin wherever the palette pass stopped.
        if (zrobione_ == klatek_) {
            klatki_.emplace(fala_, skala_, wartosci_, coIle_);
        }
        const Obraz &klatka = klatki_->nastepna();
        const Prostokat r = klatki_->zmiana();
        if (!pisarz_) {
            pisarz_.emplace(klatka.szerokosc(), klatka.wysokosc(),
                            jednaPaleta_ ? &wspolna_ : nullptr);
        }
        if (jednaPaleta_) {
            pisarz_->dodaj(klatka, r, opoznienieKlatki * coIle_, wspolna_);
        } else {
            pisarz_->dodaj(klatka, r, opoznienieKlatki * coIle_);
        }
    }
    ++zrobione_;
    return true;
}

std::vector<std::uint8_t> AnimacjaGif::wynik()
{
    // Empty also for a loop of no frames, which never makes a writer, and on a second call, since
    // the first gives the writer up.
    if (zrobione_ < krokow() || !pisarz_) {
        return {};
    }
    std::vector<std::uint8_t> gif = pisarz_->zamknij();
    pisarz_.reset();
    return gif;
}

std::vector<std::uint8_t> animacjaGif(const Fala &fala, const PostepAnimacji &postep, double skala,
                                      const Nakladki &wartosci, int coIle)
{
    AnimacjaGif animacja(fala, skala, wartosci, coIle);
    while (animacja.krok()) {
        // Asked after the last step too, so a refusal there still discards the finished animation.
        if (postep && !postep(animacja.zrobione(), animacja.krokow())) {
            return {};
        }
    }
    return animacja.wynik();
}

std::uint64_t szacowanyRozmiarGif(const Fala &fala, double skala, const Nakladki &wartosci,
                                  int coIle)
{
    const int klatek = static_cast<int>(fala.taktowPowtorzenia()) / coIle;
    const auto bajty = [&](int ile) {
        AnimacjaGif probka(fala, skala, wartosci, coIle, ile);
        while (probka.krok()) {
        }
        return static_cast<std::uint64_t>(probka.wynik().size());
    };
    // The wave moves the same each tick, so its changes take about the same
    // room all through the loop.
    constexpr int probek = 8;
    if (klatek <= probek + 1) {
        return bajty(klatek);
    }
    // If one frame takes 5000 bytes and nine take 13000, each change costs 1000, and 100 frames
    // come to 5000 + 99 * 1000 = 104000.
    const std::uint64_t jedna = bajty(1);
    const std::uint64_t wiele = bajty(probek + 1);
    const std::uint64_t naKlatke = (wiele - jedna) / probek;
    return jedna + naKlatke * static_cast<std::uint64_t>(klatek - 1);
}

} // namespace orvensa
