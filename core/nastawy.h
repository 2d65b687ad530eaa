#pragma once

#include "jednostki.h"
#include "polaryzacja.h"
#include "tor.h"
#include "ustawienia.h"

#include <cstdint>
#include <optional>

namespace orvensa {

// Everything a person sets, in one value: the sliders, how the wave moves and
// turns, what the picture shows beside it and how a copy of it is made. The
// playback holds the one value; the overlays, the view and the data read it.
// Each field is described once, by its command's row (polecenia.cpp): its key
// in a view's text, its range or choices, its default and its captions.
struct Nastawy
{
    Ustawienia ustawienia = ustawienia::domyslne;
    ustawienia::Tempo tempo = ustawienia::Tempo::normalne;
    ustawienia::Predkosc predkosc = ustawienia::Predkosc::stalyOkres;
    // Any but the model's own puts the wave at the constant speed.
    Jednostki jednostki = Jednostki::model;
    // How E turns, and whether the wave stands before its mirror.
    Polaryzacja polaryzacja = Polaryzacja::pionowa;
    RodzajFali rodzaj = RodzajFali::biegnaca;
    // The values, a scale along the axis of travel, a crest of E marked and
    // the flow of energy drawn.
    bool wartosci = false;
    bool linijka = false;
    bool grzbiet = false;
    bool energia = false;
    // A probe at that y on the axis of travel, with its graph; none without.
    std::optional<std::int32_t> sonda;
    // A second probe, only beside the first: its E on the same graph, and
    // the phase between the two measured from their signals.
    std::optional<std::int32_t> sonda2;
    // The view from the front: E's tip at the probe over a period, as an
    // observer facing the oncoming wave sees it, beside the graph.
    bool czolo = false;
    // The field's amplitude E₀ in real units, in mV/m at the slider's
    // amplitude of 100: the values then give E and B in V/m and T, and the
    // intensity; none shows them in the model's units.
    std::optional<std::int32_t> e0;
    // The stopwatch: the tick it was started at, and the one it was stopped
    // at (no view holds that); none while it is reset.
    std::optional<std::int32_t> stoper;
    std::optional<std::int32_t> stoperDo;
    // The elements standing in the wave's path; none is the free wave.
    Tor tor;
    // The size of a copy or a file of the picture, and every how many ticks
    // an animation takes a frame; no view holds them.
    std::int32_t rozmiarZapisu = 1;
    std::int32_t klatkiZapisu = 1;

    friend bool operator==(const Nastawy &, const Nastawy &) = default;
};

} // namespace orvensa
