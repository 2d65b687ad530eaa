#include "animacja.h"

#include "gif.h"
#include "klatka.h"
#include "plotnopowiekszone.h"
#include "zmiany.h"

#include <optional>

namespace orvensa {

namespace {

// The wave's frames one after another, from the one it shows now, each with
// where it differs from the one before.
class Klatki
{
public:
    Klatki(const Fala &fala, double skala)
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

    // A frame that doesn't differ still needs a pixel of its own to carry its delay.
    Prostokat zmiana()
    {
        const Obraz &biezacy = plotno_.obraz();
        if (!poprzedni_) {
            poprzedni_ = biezacy;
            return biezacy.prostokat();
        }
        const Prostokat r = przeniesZmiany(*poprzedni_, biezacy, biezacy.prostokat());
        return r.pusty() ? Prostokat{0, 0, 1, 1} : r;
    }

private:
    Fala fala_;
    PlotnoPowiekszone plotno_;
    bool pierwsza_ = true;
    std::optional<Obraz> poprzedni_;
};

} // namespace

std::vector<std::uint8_t> animacjaGif(const Fala &biezaca, const PostepAnimacji &postep,
                                      double skala)
{
    // Both passes start from this copy: the caller's wave may move on meanwhile
    // (a window's clock ticks while the progress is shown).
    const Fala fala = biezaca; // NOLINT(performance-unnecessary-copy-initialization)
    const int wszystkie = 2 * klatekAnimacji;
    const auto dalej = [&](int zrobione) { return !postep || postep(zrobione, wszystkie); };

    PaletaGif wspolna;
    bool jednaPaleta = true;
    Klatki naPalete(fala, skala);
    for (int k = 0; k < klatekAnimacji; ++k) {
        if (jednaPaleta) {
            const Obraz &klatka = naPalete.nastepna();
            jednaPaleta = wspolna.dodaj(klatka, naPalete.zmiana());
        }
        if (!dalej(k + 1)) {
            return {};
        }
    }

    Klatki doZapisu(fala, skala);
    const Obraz &pierwsza = doZapisu.nastepna();
    PisarzGif pisarz(pierwsza.szerokosc(), pierwsza.wysokosc(), jednaPaleta ? &wspolna : nullptr);
    for (int k = 0; k < klatekAnimacji; ++k) {
        const Obraz &klatka = k == 0 ? pierwsza : doZapisu.nastepna();
        const Prostokat r = doZapisu.zmiana();
        if (jednaPaleta) {
            pisarz.dodaj(klatka, r, opoznienieKlatki, wspolna);
        } else {
            pisarz.dodaj(klatka, r, opoznienieKlatki);
        }
        if (!dalej(klatekAnimacji + k + 1)) {
            return {};
        }
    }
    return pisarz.zamknij();
}

} // namespace orvensa
