#pragma once

#include "obraz.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <vector>

namespace orvensa {

// The frame's pixels are laid out at 96 per inch, as the window is; a file
// says so whatever the screen or the lack of one.
inline constexpr int punktowNaMetr = 3780;

// The buffer as a 32-bit RGB image without a copy: valid while the buffer
// lives, and it shows every later change to it. Read only: a write detaches.
inline QImage widokQt(const Obraz &obraz)
{
    QImage widok(reinterpret_cast<const uchar *>(obraz.dane()), obraz.szerokosc(), obraz.wysokosc(),
                 static_cast<qsizetype>(obraz.naWiersz() * sizeof(Kolor)), QImage::Format_RGB32);
    widok.setDotsPerMeterX(punktowNaMetr);
    widok.setDotsPerMeterY(punktowNaMetr);
    return widok;
}

// The buffer's pixels as an image of their own, to keep.
inline QImage kopiaQt(const Obraz &obraz)
{
    return widokQt(obraz).copy();
}

// Bytes made by the standard-library side, as Qt's file and clipboard take them.
inline QByteArray bajtyQt(const std::vector<std::uint8_t> &bajty)
{
    return {reinterpret_cast<const char *>(bajty.data()), static_cast<qsizetype>(bajty.size())};
}

} // namespace orvensa
