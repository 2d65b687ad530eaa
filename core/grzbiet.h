#pragma once

#include "scena.h"

namespace orvensa {

// The crest marked through the optical bench: a crest of the field drawn,
// region by region the crest of its forward wave, which moves on at c/n with
// lambda/n between crests. Only with a bench (Scena::lawa); the free wave's
// crest is probkaGrzbietu's (wartosci.h).
//
// Beyond a mirror nothing travels and nothing is marked, nor where a
// polariser let nothing through. Before a mirror the forward and backward
// waves make a standing one, whose antinodes do not move; there the marker
// follows the wave going towards the mirror, of which the standing wave is
// made with its reflection, as the standing wave without elements has it,
// so that the stopwatch still measures the speed of the waves it is made of.

// The sample nearest the crest furthest on in the picture; -1 for none.
int probkaGrzbietuNaTorze(const Scena &scena);

// With the stopwatch running: one crest followed from the crest furthest on
// when the wave's time phase was wtStartu (fazaCzasu) to now. Where an
// element delays the wave it waits there for the delay, and goes on as the
// crest that comes through; where it leaves the picture, or goes into the
// dark, as the one then nearest the axis's start, or with none in the
// picture the next to come into it, marked from then on. Its sample (-1 for none) and how far it
// went in the model's units, at c/n in each region (and the one to come while it is awaited), the
// jumps back to the start not counted: over its time, its speed.
struct SledzonyGrzbiet
{
    int probka = -1;
    double przebyta = 0;
};
SledzonyGrzbiet grzbietNaTorze(const Scena &scena, double wtStartu);

} // namespace orvensa
