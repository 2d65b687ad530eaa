#include "plotnopowiekszone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvensa {

namespace {

double wZakresie(double skala)
{
    // Not a number falls to the least, as anything below it does.
    return skala >= najmniejszaSkala ? std::min(skala, najwiekszaSkala) : najmniejszaSkala;
}

int zaokraglona(int dlugosc, double skala)
{
    return static_cast<int>(std::lround(dlugosc * skala));
}

int calkowityKrok(int szerokosc, int wysokosc, int szerokoscUrzadzenia, int wysokoscUrzadzenia)
{
    const int k = szerokoscUrzadzenia / szerokosc;
    return k >= 1 && szerokoscUrzadzenia == k * szerokosc && wysokoscUrzadzenia == k * wysokosc ? k
                                                                                                : 0;
}

// A window as large as any picture: the whole of it.
constexpr Prostokat calosc{0, 0, 1 << 30, 1 << 30};

} // namespace

PlotnoPowiekszone::PlotnoPowiekszone(int szerokosc, int wysokosc, double skala,
                                     std::span<const Etykieta> etykiety)
    : PlotnoPowiekszone(szerokosc, wysokosc, skala, calosc, UkladPikseli::argb32, etykiety)
{
}

PlotnoPowiekszone::PlotnoPowiekszone(int szerokosc, int wysokosc, double skala,
                                     const Prostokat &okno, UkladPikseli uklad,
                                     std::span<const Etykieta> etykiety)
    : skala_(wZakresie(skala)), szerokosc_(std::max(szerokosc, 1)),
      wysokosc_(std::max(wysokosc, 1)), szerokoscUrzadzenia_(zaokraglona(szerokosc_, skala_)),
      wysokoscUrzadzenia_(zaokraglona(wysokosc_, skala_)),
      krok_(calkowityKrok(szerokosc_, wysokosc_, szerokoscUrzadzenia_, wysokoscUrzadzenia_)),
      grubosc_(std::max(1, static_cast<int>(std::lround(skala_)))),
      skalaEtykiet_(najblizszaSkalaEtykiet(skala_)),
      okno_(okno & Prostokat{0, 0, szerokoscUrzadzenia_, wysokoscUrzadzenia_}),
      zasieg_(zasiegOkna(okno_, szerokosc_, wysokosc_, szerokoscUrzadzenia_, wysokoscUrzadzenia_,
                         grubosc_ + static_cast<int>(std::ceil(skala_)) + 1)),
      plotno_(okno_.szerokosc, okno_.wysokosc, etykiety, uklad)
{
    figura_.reserve(8);
}

// A device centre of canvas x lies within (x W / w - 1, (x + 1) W / w), so
// a canvas x below the first bound (or above the last) has its centre, with
// margines about it, left of (or right of) the window. Likewise for rows.
Prostokat PlotnoPowiekszone::zasiegOkna(const Prostokat &okno, int szerokosc, int wysokosc,
                                        int szerokoscUrzadzenia, int wysokoscUrzadzenia,
                                        int margines)
{
    return Prostokat::zRogow(podziel(okno.x - margines, szerokosc, szerokoscUrzadzenia) - 2,
                             podziel(okno.y - margines, wysokosc, wysokoscUrzadzenia) - 2,
                             podziel(okno.prawa() + margines + 1, szerokosc, szerokoscUrzadzenia) +
                                 2,
                             podziel(okno.dol() + margines + 1, wysokosc, wysokoscUrzadzenia) + 2);
}

double PlotnoPowiekszone::skalaWZakresie(double skala)
{
    return wZakresie(skala);
}

int PlotnoPowiekszone::dlugoscUrzadzenia(int dlugosc, double skala)
{
    return zaokraglona(std::max(dlugosc, 1), wZakresie(skala));
}

int PlotnoPowiekszone::wierszUrzadzenia(int y, int wysokosc, double skala)
{
    return podziel(y, dlugoscUrzadzenia(wysokosc, skala), std::max(wysokosc, 1));
}

Prostokat PlotnoPowiekszone::obrysLinii(Punkt a, Punkt b) const
{
    // The one-pixel lines lie beside the one between the cells' centres, up
    // to grubosc_ on either side.
    const Punkt p = srodekUrzadzenia(a);
    const Punkt q = srodekUrzadzenia(b);
    return Prostokat::zRogow(std::min(p.x, q.x) - grubosc_, std::min(p.y, q.y) - grubosc_,
                             std::max(p.x, q.x) + grubosc_, std::max(p.y, q.y) + grubosc_);
}

void PlotnoPowiekszone::setFontHeight(int wysokosc)
{
    komorka_ = wysokoscEtykiety(wysokosc, skalaEtykiet_);
    plotno_.setFontHeight(komorka_);
}

void PlotnoPowiekszone::setFontHeightWSkali(int wysokosc, double skalaEtykiet)
{
    komorka_ = wysokoscEtykiety(wysokosc, skalaEtykiet);
    plotno_.setFontHeight(komorka_);
}

void PlotnoPowiekszone::linia(Punkt a, Punkt b)
{
    if (!mozeSiegac(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                    std::max(a.y, b.y))) {
        return;
    }
    const Punkt od = srodek(a);
    const Punkt doo = srodek(b);
    // Side by side across the line: rows for a flat one, columns for a steep one.
    const bool plaska = std::abs(doo.x - od.x) >= std::abs(doo.y - od.y);
    plotno_.setPenColor(pioro_);
    for (int j = -(grubosc_ / 2); j < grubosc_ - grubosc_ / 2; ++j) {
        const Punkt obok = plaska ? Punkt{0, j} : Punkt{j, 0};
        const Punkt p = od + obok;
        const Punkt q = doo + obok;
        plotno_.moveTo(p.x, p.y);
        plotno_.lineTo(q.x, q.y);
    }
}

void PlotnoPowiekszone::lineTo(int x, int y)
{
    linia(pozycja_, {x, y});
    pozycja_ = {x, y};
}

// Filled through the pixels' centres as the canvas fills, then outlined with
// lines round(s) wide; a figure with no area shows as its outline.
void PlotnoPowiekszone::polygon(std::span<const Punkt> punkty)
{
    if (punkty.empty()) {
        return;
    }
    const auto [lewy, prawy] = std::minmax_element(punkty.begin(), punkty.end(),
                                                   [](Punkt p, Punkt q) { return p.x < q.x; });
    const auto [gorny, dolny] = std::minmax_element(punkty.begin(), punkty.end(),
                                                    [](Punkt p, Punkt q) { return p.y < q.y; });
    if (!mozeSiegac(lewy->x, gorny->y, prawy->x, dolny->y)) {
        return;
    }
    figura_.clear();
    for (const Punkt p : punkty) {
        figura_.push_back(srodek(p));
    }
    plotno_.setPenColor(pedzel_);
    plotno_.polygon(figura_);
    for (std::size_t i = 0; i < punkty.size(); ++i) {
        linia(punkty[i], punkty[nastepny(i, punkty.size())]);
    }
    if (punkty.size() == 1) {
        komorka(punkty[0], pioro_);
    }
}

void PlotnoPowiekszone::pas(int x1, int y1, int x2, int y2, Kolor kolor)
{
    plotno_.setPenColor(kolor);
    plotno_.setBrushColor(kolor);
    plotno_.rectangle(x1, y1, x2, y2);
    plotno_.setBrushColor(pedzel_);
}

// Filled over the canvas pixels' cells, its outline as lines round(s) wide
// along the edges of the cells: at a whole scale the outermost canvas pixels.
void PlotnoPowiekszone::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const int lewa = kolumna(x1);
    const int prawa = kolumna(x2);
    const int gora = wiersz(y1);
    const int dol = wiersz(y2);
    plotno_.setPenColor(pioro_);
    plotno_.rectangle(lewa, gora, prawa, dol, grubosc_);
}

int PlotnoPowiekszone::szerokoscTekstu(std::string_view tekst) const
{
    const long long urzadzenia = plotno_.szerokoscTekstu(tekst);
    return podziel(urzadzenia * szerokosc_ + szerokoscUrzadzenia_ - 1, 1, szerokoscUrzadzenia_);
}

int PlotnoPowiekszone::wysokoscTekstu() const
{
    return podziel(static_cast<long long>(komorka_) * wysokosc_ + wysokoscUrzadzenia_ - 1, 1,
                   wysokoscUrzadzenia_);
}

void PlotnoPowiekszone::textOut(int x, int y, std::string_view tekst)
{
    plotno_.textOut(kolumna(x), wiersz(y), tekst);
    // The first canvas column that starts at or after the text's end.
    const long long koniec = plotno_.pozycja().x + okno_.x;
    const int za = podziel(koniec * szerokosc_ + szerokoscUrzadzenia_ - 1, 1, szerokoscUrzadzenia_);
    pozycja_ = {za, y};
}

} // namespace orvensa
