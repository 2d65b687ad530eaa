#include "animacja.h"

#include "klatka.h"
#include "plotnopowiekszone.h"
#include "zmiany.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace orvensa {

namespace {

constexpr int kolorowPalety = 256;

// The wave's frames one after another, from the one it shows now.
class Klatki
{
public:
    Klatki(const Fala &fala, int skala)
        : fala_(fala), plotno_(szerokoscObrazu, wysokoscObrazu, skala)
    {
    }

    const Obraz &nastepna()
    {
        if (pierwsza_) {
            pierwsza_ = false;
        } else {
            fala_.takt();
        }
        rysujKlatke(fala_.scena(), plotno_);
        return plotno_.obraz();
    }

private:
    Fala fala_;
    PlotnoPowiekszone plotno_;
    bool pierwsza_ = true;
};

using Paleta = std::unordered_map<Kolor, GifByteType>;

// Where this frame differs from the last one, which then becomes this one; a
// frame that doesn't differ still needs a pixel of its own to carry its delay.
Prostokat zmiana(std::optional<Obraz> &poprzedni, const Obraz &biezacy)
{
    if (!poprzedni) {
        poprzedni = biezacy;
        return biezacy.prostokat();
    }
    const Prostokat r = przeniesZmiany(*poprzedni, biezacy, biezacy.prostokat());
    return r.pusty() ? Prostokat{0, 0, 1, 1} : r;
}

// Adds the colours of part of a frame; false once there are more than fit.
// Neighbours mostly share a colour, so only a change of colour is looked up.
bool dodajKolory(const Obraz &obraz, const Prostokat &r, Paleta &paleta)
{
    for (int y = r.y; y <= r.dol(); ++y) {
        const Kolor *wiersz = obraz.wiersz(y);
        Kolor ostatni = 0;
        for (int x = r.x; x <= r.prawa(); ++x) {
            const Kolor c = wiersz[x] | 0xff000000u;
            if (c == ostatni || paleta.count(c)) {
                ostatni = c;
                continue;
            }
            if (paleta.size() == kolorowPalety) {
                return false;
            }
            const auto numer = static_cast<GifByteType>(paleta.size());
            paleta.emplace(c, numer);
            ostatni = c;
        }
    }
    return true;
}

int dopisz(GifFileType *gif, const GifByteType *dane, int ile)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(dane), ile);
    return ile;
}

struct Zamknij
{
    void operator()(GifFileType *gif) const
    {
        int blad = 0;
        EGifCloseFile(gif, &blad);
    }
};

QString bladGif(const GifFileType *gif)
{
    return QString::fromLatin1(GifErrorString(gif->Error));
}

class Koder
{
public:
    Koder(const Paleta &paleta, int szerokosc, int wysokosc)
        : paleta_(paleta), szerokosc_(szerokosc), wysokosc_(wysokosc)
    {
    }

    QString otworz()
    {
        int blad = 0;
        gif_.reset(EGifOpen(&dane_, dopisz, &blad));
        if (!gif_) {
            return QString::fromLatin1(GifErrorString(blad));
        }
        EGifSetGifVersion(gif_.get(), true);
        std::vector<GifColorType> kolory(kolorowPalety, GifColorType{0, 0, 0});
        for (const auto &[c, numer] : paleta_) {
            kolory[numer] = {static_cast<GifByteType>(czerwonaSkladowa(c)),
                             static_cast<GifByteType>(zielonaSkladowa(c)),
                             static_cast<GifByteType>(niebieskaSkladowa(c))};
        }
        const std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> mapa(
            GifMakeMapObject(kolorowPalety, kolory.data()), &GifFreeMapObject);
        if (!mapa ||
            EGifPutScreenDesc(gif_.get(), szerokosc_, wysokosc_, 8, 0, mapa.get()) == GIF_ERROR) {
            return bladGif(gif_.get());
        }
        // The application extension that makes viewers loop for ever.
        const GifByteType petla[] = {1, 0, 0};
        if (EGifPutExtensionLeader(gif_.get(), APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
            EGifPutExtensionBlock(gif_.get(), 11, "NETSCAPE2.0") == GIF_ERROR ||
            EGifPutExtensionBlock(gif_.get(), 3, petla) == GIF_ERROR ||
            EGifPutExtensionTrailer(gif_.get()) == GIF_ERROR) {
            return bladGif(gif_.get());
        }
        return {};
    }

    QString dodaj(const Obraz &obraz)
    {
        const Prostokat r = zmiana(poprzedni_, obraz);
        GraphicsControlBlock sterowanie{};
        sterowanie.DisposalMode = DISPOSE_DO_NOT;
        sterowanie.UserInputFlag = false;
        sterowanie.DelayTime = opoznienieKlatki;
        sterowanie.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType rozszerzenie[4];
        EGifGCBToExtension(&sterowanie, rozszerzenie);
        if (EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, 4, rozszerzenie) == GIF_ERROR ||
            EGifPutImageDesc(gif_.get(), r.x, r.y, r.szerokosc, r.wysokosc, false, nullptr) ==
                GIF_ERROR) {
            return bladGif(gif_.get());
        }
        std::vector<GifPixelType> wiersz(static_cast<std::size_t>(r.szerokosc));
        for (int y = r.y; y <= r.dol(); ++y) {
            const Kolor *zrodlo = obraz.wiersz(y);
            Kolor ostatni = zrodlo[r.x] | 0xff000000u;
            GifPixelType numer = paleta_.at(ostatni);
            for (int x = r.x; x <= r.prawa(); ++x) {
                const Kolor c = zrodlo[x] | 0xff000000u;
                if (c != ostatni) {
                    ostatni = c;
                    numer = paleta_.at(c);
                }
                wiersz[static_cast<std::size_t>(x - r.x)] = numer;
            }
            if (EGifPutLine(gif_.get(), wiersz.data(), r.szerokosc) == GIF_ERROR) {
                return bladGif(gif_.get());
            }
        }
        return {};
    }

    QString zamknij(QByteArray &wynik)
    {
        int blad = 0;
        const int stan = EGifCloseFile(gif_.release(), &blad);
        if (stan == GIF_ERROR) {
            return QString::fromLatin1(GifErrorString(blad));
        }
        wynik = dane_;
        return {};
    }

private:
    const Paleta &paleta_;
    int szerokosc_;
    int wysokosc_;
    QByteArray dane_;
    std::unique_ptr<GifFileType, Zamknij> gif_;
    std::optional<Obraz> poprzedni_;
};

} // namespace

Animacja animacjaGif(const Fala &biezaca, const PostepAnimacji &postep, int skala)
{
    // Both passes start from this copy: the caller's wave may move on meanwhile
    // (a window's clock ticks while the progress is shown).
    const Fala fala = biezaca; // NOLINT(performance-unnecessary-copy-initialization)
    const int wszystkie = 2 * klatekAnimacji;
    const auto dalej = [&](int zrobione) { return !postep || postep(zrobione, wszystkie); };

    Paleta paleta;
    skala = std::clamp(skala, 1, 3);
    Klatki naPalete(fala, skala);
    std::optional<Obraz> poprzednia;
    for (int k = 0; k < klatekAnimacji; ++k) {
        const Obraz &klatka = naPalete.nastepna();
        if (!dodajKolory(klatka, zmiana(poprzednia, klatka), paleta)) {
            return {{},
                    QStringLiteral("klatka %1 ma więcej niż %2 kolorów").arg(k).arg(kolorowPalety)};
        }
        if (!dalej(k + 1)) {
            return {};
        }
    }

    Koder koder(paleta, szerokoscObrazu * skala, wysokoscObrazu * skala);
    if (const QString blad = koder.otworz(); !blad.isEmpty()) {
        return {{}, blad};
    }
    Klatki doZapisu(fala, skala);
    for (int k = 0; k < klatekAnimacji; ++k) {
        if (const QString blad = koder.dodaj(doZapisu.nastepna()); !blad.isEmpty()) {
            return {{}, blad};
        }
        if (!dalej(klatekAnimacji + k + 1)) {
            return {};
        }
    }
    Animacja wynik;
    wynik.blad = koder.zamknij(wynik.gif);
    return wynik;
}

} // namespace orvensa
