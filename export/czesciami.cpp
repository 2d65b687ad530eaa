/*
 * Draws a frame as two images, the picture on top and a strip for the rows below it, and lists the
 * rectangles that changed, each with its image and the frame row where that image starts. The top
 * alternates between two canvases, so a new frame can be compared with the one last shown. The
 * strip is one lasting image, patched where the graph's moment line moved. The top is drawn first,
 * because the strip uses its current canvas to outline that line. The list is refilled by the next
 * call of rysuj().
 */
#include "czesciami.h"

#include "klatka.h"
#include "zmiany.h"

#include <algorithm>
#include <cstring>

namespace orvensa {

namespace {

Punkt punkt(NaEkranie p)
{
    return {p.x, p.y};
}

} // namespace

const std::vector<ObrazCzesciami::Zmiana> &ObrazCzesciami::rysuj(const Odtwarzanie &odtwarzanie)
{
    const int wysokosc = odtwarzanie.wysokoscKlatki();
    if (wysokosc != wysokosc_) {
        nowaWysokosc(wysokosc);
    }
    const Scena &scena = odtwarzanie.fala().scena();
    const Dodatki dodatki = odtwarzanie.dodatki();
    zmiany_.clear();
    rysujGore(scena, dodatki);
    if (pas_) {
        rysujPas(scena, dodatki);
    }
    return zmiany_;
}

std::array<ObrazCzesciami::Zmiana, 2> ObrazCzesciami::czesci() const
{
    std::array<Zmiana, 2> wynik{};
    // Before the first drawing both entries stay empty; without a strip the second one does.
    if (!pokazano_) {
        return wynik;
    }
    const Obraz &gora = gora_[pokazana_]->obraz();
    wynik[0] = {gora.prostokat(), &gora, 0};
    if (pas_) {
        wynik[1] = {pas_->prostokat(), &*pas_, wierszPasa_};
    }
    return wynik;
}

void ObrazCzesciami::nowaWysokosc(int wysokosc)
{
    wysokosc_ = wysokosc;
    const int szerokosc = PlotnoPowiekszone::dlugoscUrzadzenia(szerokoscObrazu, skala_);
    const int wszystkie = PlotnoPowiekszone::dlugoscUrzadzenia(wysokosc, skala_);
    wierszPasa_ =
        PlotnoPowiekszone::wierszUrzadzenia(std::min(wysokosc, wysokoscObrazu), wysokosc, skala_);
    for (auto &g : gora_) {
        g.emplace(szerokoscObrazu, wysokosc, skala_, Prostokat{0, 0, szerokosc, wierszPasa_},
                  uklad_);
    }
    // Forgetting the shown frame and the last graph makes the next drawing report both parts
    // whole, as nothing old fits the new height.
    pokazano_ = false;
    pas_.reset();
    if (wierszPasa_ < wszystkie) {
        pas_.emplace(szerokosc, wszystkie - wierszPasa_, rgb(255, 255, 255));
    }
    wykres_.reset();
}

void ObrazCzesciami::rysujGore(const Scena &scena, const Dodatki &dodatki)
{
    // The shown canvas is left untouched until the comparison below; after a reset there is none
    // to keep, so the index stays.
    const std::size_t nowa = pokazano_ ? 1 - pokazana_ : pokazana_;
    PlotnoPowiekszone &biezaca = *gora_[nowa];
    rysujKlatke(scena, biezaca, dodatki, skalaZnakow_);
    prostokaty_.clear();
    if (!pokazano_) {
        prostokaty_.push_back(biezaca.obraz().prostokat());
    } else {
        const PlotnoPowiekszone &poprzednia = *gora_[pokazana_];
        dodajZmianyMiedzy(poprzednia.obraz(), poprzednia.obszar(), poprzednia.pasy(),
                          biezaca.obraz(), biezaca.obszar(), biezaca.pasy(), prostokaty_);
    }
    pokazana_ = nowa;
    pokazano_ = true;
    for (const Prostokat &r : prostokaty_) {
        zmiany_.push_back({r, &biezaca.obraz(), 0});
    }
}

void ObrazCzesciami::rysujPas(const Scena &scena, const Dodatki &dodatki)
{
    const Prostokat pas{0, wierszPasa_, pas_->szerokosc(), pas_->wysokosc()};
    // Without a graph now or in the frame before, the strip is redrawn whole. With the same graph
    // and the same moment, neither branch runs and the strip reports nothing.
    const bool tylkoChwila =
        wykres_ && dodatki.wykres && tylkoChwilaInna(*wykres_, *dodatki.wykres);
    prostokaty_.clear();
    if (!tylkoChwila) {
        rysujWPasie(scena, dodatki, pas);
        prostokaty_.push_back(pas);
    } else if (wykres_->chwila != dodatki.wykres->chwila) {
        const PlotnoPowiekszone &gora = *gora_[pokazana_];
        // The line's old place has to be repainted as well as its new one, or the old line would
        // remain. Each outline is clipped to the strip, whose image has no rows above it.
        for (const Odcinek &o : {wykres_->chwila, dodatki.wykres->chwila}) {
            dolaczZmiane(prostokaty_, gora.obrysLinii(punkt(o.a), punkt(o.b)) & pas);
        }
        for (const Prostokat &r : prostokaty_) {
            rysujWPasie(scena, dodatki, r);
        }
    }
    wykres_ = dodatki.wykres;
    // Rectangles so far are in frame rows: with the strip starting at row 600, row 650 becomes its
    // row 50.
    for (const Prostokat &r : prostokaty_) {
        zmiany_.push_back({{r.x, r.y - wierszPasa_, r.szerokosc, r.wysokosc}, &*pas_, wierszPasa_});
    }
}

void ObrazCzesciami::rysujWPasie(const Scena &scena, const Dodatki &dodatki, const Prostokat &okno)
{
    // The canvas covers just the window but is given the full frame height, so the same drawing
    // code serves for a patch. The window must lie within the strip, as the copy below checks no
    // bounds.
    PlotnoPowiekszone plotno(szerokoscObrazu, wysokosc_, skala_, okno, uklad_);
    rysujKlatke(scena, plotno, dodatki, skalaZnakow_);
    const Obraz &o = plotno.obraz();
    for (int y = 0; y < o.wysokosc(); ++y) {
        std::memcpy(pas_->wiersz(okno.y - wierszPasa_ + y) + okno.x, o.wiersz(y),
                    static_cast<std::size_t>(o.szerokosc()) * sizeof(Kolor));
    }
}

} // namespace orvensa
