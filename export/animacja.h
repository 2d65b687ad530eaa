#pragma once

#include "fala.h"
#include "gif.h"
#include "odtwarzanie.h"
#include "plotnopowiekszone.h"
#include "wartosci.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orvensa {

// Hundredths of a second per frame: the clock's period.
inline constexpr int opoznienieKlatki = static_cast<int>(ustawienia::interwalMs / 10);

// The wave's frames one after another, from the one it shows now, a frame
// every coIle ticks, each with where it differs from the one before: the
// animation's frames, for the GIF and the video alike. The values are the
// caller's, kept while it draws.
class KlatkiAnimacji
{
public:
    KlatkiAnimacji(const Fala &fala, double skala, const Nakladki &wartosci, int coIle);
    const Obraz &nastepna();
    Prostokat zmiana();

private:
    Fala fala_;
    PlotnoPowiekszone plotno_;
    const Nakladki &wartosci_;
    int coIle_;
    bool pierwsza_ = true;
    std::optional<Obraz> poprzedni_;
};

// The period as an animated GIF that loops for ever, every frame exactly the
// picture the window would show at that scale, drawn that much finer, never
// enlarged. One palette for all frames when their colours fit in one; else
// each frame brings its own, and a frame of more colours than a palette holds
// comes in parts, each with its own: never approximated. Made a step at a
// time, so that a face can show how far it got and stay responsive: first
// every frame for the palette, then every frame again to encode it. Works on a
// copy of the wave, so the caller's may move on meanwhile.
class AnimacjaGif
{
public:
    // The values on every frame as wartosci writes them; one period of the speed's mode
    // in force, or the fewest that loop seamlessly (Fala::taktowPowtorzenia),
    // a frame every coIle ticks, each shown that many ticks; klatek, where
    // given, cuts it short (for an estimate of the whole).
    AnimacjaGif(const Fala &fala, double skala, Nakladki wartosci = {}, int coIle = 1,
                std::optional<int> klatek = std::nullopt);
    // The writer keeps a pointer to the shared palette.
    AnimacjaGif(const AnimacjaGif &) = delete;
    AnimacjaGif &operator=(const AnimacjaGif &) = delete;

    // The next step; false once all are done.
    bool krok();
    int zrobione() const { return zrobione_; }
    int klatek() const { return klatek_; }
    int krokow() const { return 2 * klatek_; }
    // The file, once every step is done; empty before.
    std::vector<std::uint8_t> wynik();

private:
    Fala fala_;
    double skala_;
    Nakladki wartosci_;
    int coIle_;
    int klatek_;
    int zrobione_ = 0;
    PaletaGif wspolna_;
    bool jednaPaleta_ = true;
    std::optional<KlatkiAnimacji> klatki_;
    std::optional<PisarzGif> pisarz_;
};

// Told how far it has got (done out of all), and answers whether to go on.
using PostepAnimacji = std::function<bool(int zrobione, int wszystkie)>;

// All the steps at once; empty when cancelled.
std::vector<std::uint8_t> animacjaGif(const Fala &fala, const PostepAnimacji &postep = {},
                                      double skala = 1, const Nakladki &wartosci = {},
                                      int coIle = 1);

// About how many bytes the animation will take, from a few of its frames
// encoded: the first, which is whole, and the changes that follow it.
std::uint64_t szacowanyRozmiarGif(const Fala &fala, double skala, const Nakladki &wartosci,
                                  int coIle = 1);

} // namespace orvensa
