#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace orvensa {

// How the picture's colours are held in the stream, as its Colour element
// tells a player: BT.709 luma and chroma in the broadcast range, or the
// green, blue and red planes themselves, which a lossless stream keeps.
enum class KoloryWebm { bt709, rgb };

// A WebM file of one VP9 video track, built in memory: the encoded frames in
// order, one every 1/klatekNaSekunde s. A cluster starts at each key frame,
// and the cues point at them, so a player can seek and loop.
class MuxerWebm
{
public:
    MuxerWebm(int szerokosc, int wysokosc, int klatekNaSekunde, KoloryWebm kolory);

    void dodaj(std::span<const std::uint8_t> klatka, bool kluczowa);
    int klatek() const { return klatek_; }
    // The whole file.
    std::vector<std::uint8_t> zamknij() const;

private:
    struct Klaster
    {
        std::uint64_t ms = 0;
        // Whether it opens with a key frame, which a cue points at.
        bool odKluczowej = false;
        std::vector<std::uint8_t> bloki;
    };

    std::uint64_t msKlatki(int numer) const;

    int szerokosc_;
    int wysokosc_;
    int klatekNaSekunde_;
    KoloryWebm kolory_;
    int klatek_ = 0;
    std::vector<Klaster> klastry_;
};

} // namespace orvensa
