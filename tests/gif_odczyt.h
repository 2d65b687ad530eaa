#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>
#include <vector>

namespace orvensa::testy {

// An animated GIF read back with giflib: every frame as it shows once drawn
// over the ones before, with its delay, and whether the file loops for ever.
// Images with no delay are parts of the frame that follows, shown with it.
struct OdczytanyGif
{
    bool poprawny = false;
    std::vector<QImage> klatki;
    std::vector<int> opoznienia;
    bool petlaBezKonca = false;
    // Whether one palette serves every image, and how many images there are.
    bool paletaGlobalna = false;
    int obrazkow = 0;
};

OdczytanyGif odczytajGif(const QByteArray &dane);

// The same without keeping the frames: each is handed on as it is composed,
// valid only during the call. klatki stays empty.
using KlatkaGif = std::function<void(const QImage &klatka, int opoznienie)>;
OdczytanyGif odczytajGif(const QByteArray &dane, const KlatkaGif &klatka);

} // namespace orvensa::testy
