#pragma once

#include "fala.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace orvensa {

// One whole period of the wave: the frame that the scene's tables show now,
// then each of the next ticks as the clock would run them.
inline constexpr int klatekAnimacji = 250;
// Hundredths of a second per frame: the clock's period.
inline constexpr int opoznienieKlatki = static_cast<int>(ustawienia::interwalMs / 10);

struct Animacja
{
    QByteArray gif;
    // Why there is no GIF; empty when it was cancelled.
    QString blad;
};

// Told how far it has got (done out of all), and answers whether to go on.
using PostepAnimacji = std::function<bool(int zrobione, int wszystkie)>;

// The period as an animated GIF that loops for ever, every frame exactly the
// picture the window would show, all in one global palette. It works on a
// copy of the wave; a frame of more than 256 colours is refused, not
// approximated. Runs the frames twice (once for the palette, once to encode).
// Drawn skala times finer (1 to 3) for a larger picture, never enlarged.
Animacja animacjaGif(const Fala &fala, const PostepAnimacji &postep = {}, int skala = 1);

} // namespace orvensa
