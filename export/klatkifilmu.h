#pragma once

#include "animacja.h"
#include "fala.h"
#include "obraz.h"
#include "ustawienia.h"
#include "wartosci.h"

#include <optional>

namespace orvensa {

// Frames a second of the video: the clock's own, a tick a frame.
inline constexpr int klatekFilmuNaSekunde = static_cast<int>(1000 / ustawienia::interwalMs);
// The shortest video: a loop shorter than this is repeated, whole, until it
// lasts at least as long.
inline constexpr int najmniejKlatekFilmu = 10 * klatekFilmuNaSekunde;

// The video's frames, a tick each: the animated GIF's loop (AnimacjaGif's
// pictures, one every coIle ticks, each held that many ticks), repeated whole
// to at least ten seconds, each loop drawn again from its start. The same for
// every encoder, libvpx's on the desktop and the browser's on the page.
class KlatkiFilmu
{
public:
    struct Klatka
    {
        const Obraz *obraz;
        // The first of a loop, where a key frame goes.
        bool poczatekPetli;
    };

    // klatek, where given, cuts it short (for an estimate of the whole).
    KlatkiFilmu(const Fala &fala, double skala, Nakladki wartosci, int coIle,
                std::optional<int> klatek = std::nullopt);
    // The pictures refer to the values held here.
    KlatkiFilmu(const KlatkiFilmu &) = delete;
    KlatkiFilmu &operator=(const KlatkiFilmu &) = delete;

    int krokow() const { return klatek_; }
    int zrobione() const { return zrobione_; }
    // The next frame; its picture null once all are given.
    Klatka nastepna();

private:
    Fala fala_;
    double skala_;
    Nakladki wartosci_;
    int coIle_;
    // Ticks in one loop, and the video's frames: whole loops.
    int taktowOkresu_;
    int klatek_;
    int zrobione_ = 0;
    std::optional<KlatkiAnimacji> klatki_;
    const Obraz *obraz_ = nullptr;
};

} // namespace orvensa
