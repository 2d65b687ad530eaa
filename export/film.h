#pragma once

#include "animacja.h"
#include "fala.h"
#include "klatkifilmu.h"
#include "wartosci.h"
#include "webm.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvensa {

// The animated GIF's loop as a WebM video with VP9, for slides: the frames
// of KlatkiFilmu, at 25 frames a second. By default in 4:2:0 (profile 0),
// which every player decodes, Safari's and hardware decoders included, where
// 4:4:4 plays in Chromium and Firefox only: BT.709, its luma about 48 dB
// against the pictures, its colour as near them as 4:2:0 lets a line one
// pixel wide come. Or lossless, in 4:4:4 (profile 1): the pictures' red,
// green and blue exactly. Made a frame at a time, like the GIF, on a copy of
// the wave.
class FilmWebm
{
public:
    // klatek, where given, cuts it short (for an estimate of the whole).
    FilmWebm(const Fala &fala, double skala, Nakladki wartosci = {}, int coIle = 1,
             bool bezstratnie = false, std::optional<int> klatek = std::nullopt);
    ~FilmWebm();
    FilmWebm(const FilmWebm &) = delete;
    FilmWebm &operator=(const FilmWebm &) = delete;

    // The next frame encoded; false once all are, or the encoder failed.
    bool krok();
    int zrobione() const { return zrobione_; }
    int krokow() const { return klatki_.krokow(); }
    // Why the encoder failed; empty while it hasn't.
    const std::string &blad() const { return blad_; }
    // The file, once every frame is encoded; empty before, or on a failure.
    std::vector<std::uint8_t> wynik();

private:
    class Koder;

    KlatkiFilmu klatki_;
    bool bezstratnie_;
    int zrobione_ = 0;
    std::string blad_;
    std::unique_ptr<Koder> koder_;
    std::optional<MuxerWebm> muxer_;
};

// All the frames at once; empty when cancelled or when the encoder failed
// (blad then says why).
std::vector<std::uint8_t> filmWebm(const Fala &fala, const PostepAnimacji &postep = {},
                                   double skala = 1, const Nakladki &wartosci = {}, int coIle = 1,
                                   bool bezstratnie = false, std::string *blad = nullptr);

// About how many bytes the video will take, from its first frames encoded
// twice over: the first, a key frame, and the changes that follow it.
std::uint64_t szacowanyRozmiarFilmu(const Fala &fala, double skala, const Nakladki &wartosci,
                                    int coIle = 1, bool bezstratnie = false);

} // namespace orvensa
