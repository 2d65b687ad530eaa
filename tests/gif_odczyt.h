#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace orvensa::testy {

// An animated GIF read back with giflib: every frame as it shows once drawn
// over the ones before, with its delay, and whether the file loops for ever.
struct OdczytanyGif
{
    bool poprawny = false;
    std::vector<QImage> klatki;
    std::vector<int> opoznienia;
    bool petlaBezKonca = false;
    int kolorowPalety = 0;
};

OdczytanyGif odczytajGif(const QByteArray &dane);

} // namespace orvensa::testy
