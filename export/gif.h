#pragma once

#include "obraz.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orvensa {

inline constexpr int kolorowPalety = 256;

// Up to 256 colours, numbered in the order they were first met.
class PaletaGif
{
public:
    // False, with nothing added, when the colour is new and there is no room.
    bool dodaj(Kolor c);
    // Every colour of that part of the image, or false with only some added.
    bool dodaj(const Obraz &obraz, const Prostokat &r);
    // The colour's number; std::out_of_range for a colour never added.
    std::uint8_t numer(Kolor c) const;
    std::span<const Kolor> kolory() const { return kolory_; }
    int rozmiar() const { return static_cast<int>(kolory_.size()); }
    void wyczysc();

private:
    // Open addressing over twice as many places as there can be colours: a
    // look-up is a multiply and mostly one compare. A colour is always opaque,
    // so an empty place holds 0.
    static constexpr int bityMiejsc = 9;
    static constexpr std::size_t miejsc = std::size_t{1} << bityMiejsc;
    // The place of c, or the empty one where it would go.
    std::size_t miejsce(Kolor c) const;

    std::vector<Kolor> kolory_;
    std::array<Kolor, miejsc> klucze_{};
    std::array<std::uint8_t, miejsc> numery_{};
};

// The table of an image's LZW code, kept from image to image by the writer:
// each image clears only the entries it used, rather than a table of
// megabytes allocated and zeroed anew for every frame.
struct TablicaLzw
{
    // The code of each known string followed by each pixel, 0 where none.
    std::vector<std::uint16_t> nastepne;
    std::vector<std::size_t> uzyte;
};

// A looping GIF89a written into memory image by image, every pixel exactly
// the colour given: the format's bytes and its LZW code, nothing more.
class PisarzGif
{
public:
    // globalna may be empty: then each image brings its own palette.
    PisarzGif(int szerokosc, int wysokosc, const PaletaGif *globalna);

    // The rectangle r of obraz, left on screen for opoznienie hundredths of a
    // second; its colours are in paleta, which is written with it unless it is
    // the global one.
    void dodaj(const Obraz &obraz, const Prostokat &r, int opoznienie, const PaletaGif &paleta);
    // The same with palettes of its own: one when its colours fit in one; else
    // in parts shown at once, each with its own, only the last one waiting.
    void dodaj(const Obraz &obraz, const Prostokat &r, int opoznienie);
    // The whole file; the writer is spent.
    std::vector<std::uint8_t> zamknij();

private:
    void bajt(int b) { dane_.push_back(static_cast<std::uint8_t>(b)); }
    void slowo(int w)
    {
        bajt(w & 0xff);
        bajt((w >> 8) & 0xff);
    }
    void paleta(const PaletaGif &p, int bity);

    std::vector<std::uint8_t> dane_;
    const PaletaGif *globalna_;
    PaletaGif wlasna_;
    TablicaLzw tablica_;
};

} // namespace orvensa
