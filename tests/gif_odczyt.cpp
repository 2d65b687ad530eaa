/*
 * Decodes a GIF held in memory with giflib and paints its images in turn onto one canvas. The
 * overload taking a callback does the work; the other wraps it and gathers the frames. giflib
 * pulls its bytes through a read callback that advances a shared position. The result is marked
 * valid only after the last image, so a failure midway leaves it invalid even if some frames were
 * already handed on.
 */
#include "gif_odczyt.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace orvensa::testy {

namespace {

struct Zrodlo
{
    const QByteArray &dane;
    qsizetype pozycja = 0;
};

// Near the end of the data it returns fewer bytes than asked, then 0, which giflib takes as a
// failed read.
int czytaj(GifFileType *gif, GifByteType *cel, int ile)
{
    auto *z = static_cast<Zrodlo *>(gif->UserData);
    const qsizetype n = std::min<qsizetype>(ile, z->dane.size() - z->pozycja);
    std::memcpy(cel, z->dane.constData() + z->pozycja, static_cast<std::size_t>(n));
    z->pozycja += n;
    return static_cast<int>(n);
}

// giflib keeps the application name and its data as neighbouring blocks, hence the pairs; data 1,
// 0, 0 is the loop entry with a count of zero, meaning endless.
bool zapetlony(const SavedImage &obraz)
{
    for (int i = 0; i + 1 < obraz.ExtensionBlockCount; ++i) {
        const ExtensionBlock &b = obraz.ExtensionBlocks[i];
        const ExtensionBlock &dalej = obraz.ExtensionBlocks[i + 1];
        if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
            std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0 && dalej.ByteCount == 3 &&
            dalej.Bytes[0] == 1 && dalej.Bytes[1] == 0 && dalej.Bytes[2] == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

OdczytanyGif odczytajGif(const QByteArray &dane)
{
    std::vector<QImage> klatki;
    OdczytanyGif wynik =
        odczytajGif(dane, [&klatki](const QImage &k, int) { klatki.push_back(k.copy()); });
    wynik.klatki = std::move(klatki);
    return wynik;
}

OdczytanyGif odczytajGif(const QByteArray &dane, const KlatkaGif &klatka)
{
    OdczytanyGif wynik;
    Zrodlo zrodlo{dane};
    int blad = 0;
    GifFileType *gif = DGifOpen(&zrodlo, czytaj, &blad);
    if (!gif) {
        return wynik;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &blad);
        return wynik;
    }
    wynik.paletaGlobalna = gif->SColorMap != nullptr;
    wynik.obrazkow = gif->ImageCount;
    QImage plotno(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    plotno.fill(qRgb(0, 0, 0));
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage &obraz = gif->SavedImages[i];
        const GifImageDesc &opis = obraz.ImageDesc;
        const ColorMapObject *mapa = opis.ColorMap ? opis.ColorMap : gif->SColorMap;
        // The rows below are written through raw pointers, so an image reaching past the canvas
        // must stop here.
        if (!mapa || opis.Left + opis.Width > gif->SWidth ||
            opis.Top + opis.Height > gif->SHeight) {
            DGifCloseFile(gif, &blad);
            return wynik;
        }
        for (int y = 0; y < opis.Height; ++y) {
            auto *wiersz = reinterpret_cast<QRgb *>(plotno.scanLine(opis.Top + y)) + opis.Left;
            for (int x = 0; x < opis.Width; ++x) {
                const GifColorType c = mapa->Colors[obraz.RasterBits[y * opis.Width + x]];
                wiersz[x] = qRgb(c.Red, c.Green, c.Blue);
            }
        }
        wynik.petlaBezKonca = wynik.petlaBezKonca || zapetlony(obraz);
        GraphicsControlBlock sterowanie{};
        // -1 marks an image without a control block, keeping it distinct from a delay of 0.
        const int opoznienie =
            DGifSavedExtensionToGCB(gif, i, &sterowanie) == GIF_OK ? sterowanie.DelayTime : -1;
        // Delays 0, 0, 5 give one frame with delay 5; a final image is reported even with delay 0.
        if (opoznienie != 0 || i + 1 == gif->ImageCount) {
            klatka(plotno, opoznienie);
            wynik.opoznienia.push_back(opoznienie);
        }
    }
    wynik.poprawny = true;
    DGifCloseFile(gif, &blad);
    return wynik;
}

} // namespace orvensa::testy
