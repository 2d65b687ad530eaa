#pragma once

#include "obraz.h"
#include "odtwarzanie.h"
#include "plotnopowiekszone.h"
#include "wartosci.h"

#include <array>
#include <optional>
#include <vector>

namespace orvensa {

// The playback's picture drawn again only where it changed, for a page that
// hands its canvas the changed rectangles alone. Above the probe's graph the
// picture is drawn on two images in turn, each over the background where it
// drew the time before, and what changed is where either drew, uncompared.
// The graph's strip below is drawn whole once per change of its graph; a tick
// that moves only its line of now draws it again just where that line was
// and now is, in small windows copied into it. The images keep the pixels as
// uklad says, so that none needs a pass to be shown.
class ObrazCzesciami
{
public:
    // A part that changed: a rectangle of an image's own pixels, and the
    // device row of the picture that the image's top lies at.
    struct Zmiana
    {
        Prostokat prostokat;
        const Obraz *obraz = nullptr;
        int wiersz = 0;
    };

    // skala device pixels to a canvas pixel, the values' characters at
    // skalaZnakow where it is given (as rysujKlatke takes it).
    ObrazCzesciami(double skala, double skalaZnakow, UkladPikseli uklad)
        : skala_(skala), skalaZnakow_(skalaZnakow), uklad_(uklad)
    {
    }

    // Draws the playback's picture and says what changed since the last
    // one: all of it the first time, and when its height changed.
    const std::vector<Zmiana> &rysuj(const Odtwarzanie &odtwarzanie);
    // The picture last drawn, each part whole: the image above the graph,
    // then the graph's strip (obraz null without it); none before the first
    // drawing. For a face that may repaint any part of it.
    std::array<Zmiana, 2> czesci() const;
    // The height, in canvas pixels, of the picture last drawn; 0 before any.
    int wysokosc() const { return wysokosc_; }

private:
    void nowaWysokosc(int wysokosc);
    void rysujGore(const Scena &scena, const Dodatki &dodatki);
    void rysujPas(const Scena &scena, const Dodatki &dodatki);
    // The picture's pixels in okno (device pixels, in the strip) into the strip's image.
    void rysujWPasie(const Scena &scena, const Dodatki &dodatki, const Prostokat &okno);

    double skala_;
    double skalaZnakow_;
    UkladPikseli uklad_;
    // The picture's height in canvas pixels, and the device row the strip starts at.
    int wysokosc_ = 0;
    int wierszPasa_ = 0;
    std::array<std::optional<PlotnoPowiekszone>, 2> gora_;
    std::size_t pokazana_ = 0;
    bool pokazano_ = false;
    std::optional<Obraz> pas_;
    // The graph the strip shows.
    std::optional<Wykres> wykres_;
    std::vector<Zmiana> zmiany_;
    std::vector<Prostokat> prostokaty_;
};

} // namespace orvensa
