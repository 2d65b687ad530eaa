#pragma once

#include "klatka.h"
#include "odtwarzanie.h"

namespace orvensa {

// The picture as a face shows it: the frame, with what the playback shows
// beside the wave, the values' characters at skalaZnakow where it is given.
template <Powierzchnia P>
void rysujObrazek(const Odtwarzanie &odtwarzanie, P &powierzchnia, double skalaZnakow = 0)
{
    rysujKlatke(odtwarzanie.fala().scena(), powierzchnia, odtwarzanie.dodatki(), skalaZnakow);
}

} // namespace orvensa
