#pragma once

#include "fala.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orvensa {

// One whole period of the wave: the frame that the scene's tables show now,
// then each of the next ticks as the clock would run them.
inline constexpr int klatekAnimacji = 250;
// Hundredths of a second per frame: the clock's period.
inline constexpr int opoznienieKlatki = static_cast<int>(ustawienia::interwalMs / 10);

// Told how far it has got (done out of all), and answers whether to go on.
using PostepAnimacji = std::function<bool(int zrobione, int wszystkie)>;

// The period as an animated GIF that loops for ever, every frame exactly the
// picture the window would show at that scale, drawn that much finer, never
// enlarged. One palette for all frames when their colours fit in one; else
// each frame brings its own, and a frame of more colours than a palette holds
// comes in parts, each with its own: never approximated. Works on a copy of
// the wave and runs the frames twice (once for the palette, once to encode).
// Empty when cancelled.
std::vector<std::uint8_t> animacjaGif(const Fala &fala, const PostepAnimacji &postep = {},
                                      double skala = 1);

} // namespace orvensa
