#include "svg.h"

#include "obrazek.h"
#include "plotnopowiekszone.h"
#include "ustawienia.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace orvensa {

namespace {

// The labels' face's ascent and descent in its 2048 units per em.
constexpr long long wzniesienieKroju = 1901;
constexpr long long zejscieKroju = 483;
constexpr long long jednostekKroju = 2048;

// A measure of the face at a pixel size as the font engine gives it: in
// 64ths of a pixel, rounded, then to the nearest pixel, halves up.
int wPikselach(int rozmiar, long long jednostek)
{
    const long long szescdziesiateczwarte =
        (rozmiar * jednostek * 64 + jednostekKroju / 2) / jednostekKroju;
    return static_cast<int>((szescdziesiateczwarte + 32) / 64);
}

int doPiksela(double v)
{
    return static_cast<int>(std::lround(v));
}

double wZakresie(double skala)
{
    return skala >= najmniejszaSkala ? std::min(skala, najwiekszaSkala) : najmniejszaSkala;
}

// A number as SVG writes it, to a thousandth, always with a point whatever
// the locale: 98, 98.5, -0.25.
void dopisz(std::string &z, double v)
{
    long long tysiaczne = std::llround(v * 1000);
    if (tysiaczne < 0) {
        z += '-';
        tysiaczne = -tysiaczne;
    }
    z += std::to_string(tysiaczne / 1000);
    long long ulamek = tysiaczne % 1000;
    if (ulamek == 0) {
        return;
    }
    int cyfr = 3;
    while (ulamek % 10 == 0) {
        ulamek /= 10;
        --cyfr;
    }
    const std::string cyfry = std::to_string(ulamek);
    z += '.';
    z.append(static_cast<std::size_t>(cyfr) - cyfry.size(), '0');
    z += cyfry;
}

void kolor(std::string &z, Kolor c)
{
    constexpr std::string_view cyfry = "0123456789abcdef";
    z += '#';
    for (int przesuniecie = 20; przesuniecie >= 0; przesuniecie -= 4) {
        z += cyfry[(c >> przesuniecie) & 0xfu];
    }
}

void atrybut(std::string &z, std::string_view nazwa, double v)
{
    z += ' ';
    z += nazwa;
    z += "=\"";
    dopisz(z, v);
    z += '"';
}

void atrybut(std::string &z, std::string_view nazwa, Kolor c)
{
    z += ' ';
    z += nazwa;
    z += "=\"";
    kolor(z, c);
    z += '"';
}

// The centre of a canvas pixel.
void srodek(std::string &z, Punkt p)
{
    dopisz(z, p.x + 0.5);
    z += ' ';
    dopisz(z, p.y + 0.5);
}

void sciezka(std::string &z, std::string_view d, Kolor pioro)
{
    if (d.empty()) {
        return;
    }
    z += "<path d=\"";
    z += d;
    z += '"';
    atrybut(z, "stroke", pioro);
    z += "/>\n";
}

void tekstXml(std::string &z, std::string_view tekst)
{
    for (const char c : tekst) {
        switch (c) {
        case '&':
            z += "&amp;";
            break;
        case '<':
            z += "&lt;";
            break;
        case '>':
            z += "&gt;";
            break;
        case '"':
            z += "&quot;";
            break;
        default:
            // Control characters have no place in XML text.
            if (static_cast<unsigned char>(c) >= 0x20) {
                z += c;
            }
        }
    }
}

} // namespace

KrojKomorki krojKomorki(int wysokosc)
{
    int rozmiar = std::max(wysokosc, 1);
    for (; rozmiar > 1; --rozmiar) {
        if (wPikselach(rozmiar, wzniesienieKroju) + wPikselach(rozmiar, zejscieKroju) <= wysokosc) {
            break;
        }
    }
    return {rozmiar, wPikselach(rozmiar, wzniesienieKroju)};
}

PlotnoSvg::PlotnoSvg(int szerokosc, int wysokosc, double skala, std::span<const Etykieta> etykiety)
    : skala_(wZakresie(skala)), szerokosc_(std::max(szerokosc, 1)),
      wysokosc_(std::max(wysokosc, 1)), szerokoscUrzadzenia_(doPiksela(szerokosc_ * skala_)),
      wysokoscUrzadzenia_(doPiksela(wysokosc_ * skala_)),
      grubosc_(std::max(1.0, std::round(skala_)) / skala_),
      skalaEtykiet_(najblizszaSkalaEtykiet(skala_)), etykiety_(etykiety),
      // The raster's initial cell, in its device pixels.
      komorka_(11)
{
}

void PlotnoSvg::setFontHeight(int wysokosc)
{
    komorka_ = wysokoscEtykiety(wysokosc, skalaEtykiet_);
}

void PlotnoSvg::setFontHeightWSkali(int wysokosc, double skalaEtykiet)
{
    komorka_ = wysokoscEtykiety(wysokosc, skalaEtykiet);
}

int PlotnoSvg::kolumna(int x) const
{
    const long long iloczyn = static_cast<long long>(x) * szerokoscUrzadzenia_;
    return static_cast<int>(iloczyn >= 0 ? iloczyn / szerokosc_
                                         : -((-iloczyn + szerokosc_ - 1) / szerokosc_));
}

int PlotnoSvg::zaKolumna(long long urzadzenia) const
{
    const long long licznik = urzadzenia * szerokosc_ + szerokoscUrzadzenia_ - 1;
    return static_cast<int>(licznik >= 0
                                ? licznik / szerokoscUrzadzenia_
                                : -((-licznik + szerokoscUrzadzenia_ - 1) / szerokoscUrzadzenia_));
}

void PlotnoSvg::zamknijSciezke()
{
    sciezka(tresc_, sciezka_, kolorSciezki_);
    sciezka_.clear();
}

// Lines one after another in one pen make one path, joined round as the
// raster's pixels meet at a shared end; a line that starts elsewhere starts
// another piece of it.
void PlotnoSvg::lineTo(int x, int y)
{
    if (!sciezka_.empty() && kolorSciezki_ != pioro_) {
        zamknijSciezke();
    }
    if (sciezka_.empty() || koniecSciezki_ != pozycja_) {
        kolorSciezki_ = pioro_;
        sciezka_ += 'M';
        srodek(sciezka_, pozycja_);
    }
    sciezka_ += 'L';
    srodek(sciezka_, {x, y});
    pozycja_ = {x, y};
    koniecSciezki_ = pozycja_;
}

void PlotnoSvg::prostokatWypelniony(double x, double y, double szerokosc, double wysokosc,
                                    Kolor kolor)
{
    tresc_ += "<rect";
    atrybut(tresc_, "x", x);
    atrybut(tresc_, "y", y);
    atrybut(tresc_, "width", szerokosc);
    atrybut(tresc_, "height", wysokosc);
    atrybut(tresc_, "fill", kolor);
    tresc_ += "/>\n";
}

// Through the pixels' centres, filled and outlined; a figure with no area
// still shows as its outline, and a single point as its pixel.
void PlotnoSvg::polygon(std::span<const Punkt> punkty)
{
    zamknijSciezke();
    if (punkty.empty()) {
        return;
    }
    if (punkty.size() == 1) {
        prostokatWypelniony(punkty[0].x, punkty[0].y, 1, 1, pioro_);
        return;
    }
    tresc_ += "<polygon points=\"";
    for (std::size_t i = 0; i < punkty.size(); ++i) {
        if (i > 0) {
            tresc_ += ' ';
        }
        srodek(tresc_, punkty[i]);
    }
    tresc_ += '"';
    atrybut(tresc_, "fill", pedzel_);
    atrybut(tresc_, "stroke", pioro_);
    tresc_ += "/>\n";
}

// The outline as wide as a line, inside the edges; a rectangle no wider than
// that is all outline.
void PlotnoSvg::rectangle(int x1, int y1, int x2, int y2)
{
    zamknijSciezke();
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const double szerokosc = x2 - x1 - grubosc_;
    const double wysokosc = y2 - y1 - grubosc_;
    if (szerokosc <= 0 || wysokosc <= 0) {
        prostokatWypelniony(x1, y1, x2 - x1, y2 - y1, pioro_);
        return;
    }
    tresc_ += "<rect";
    atrybut(tresc_, "x", x1 + grubosc_ / 2);
    atrybut(tresc_, "y", y1 + grubosc_ / 2);
    atrybut(tresc_, "width", szerokosc);
    atrybut(tresc_, "height", wysokosc);
    atrybut(tresc_, "fill", pedzel_);
    atrybut(tresc_, "stroke", pioro_);
    tresc_ += "/>\n";
}

int PlotnoSvg::szerokoscTekstu(std::string_view tekst) const
{
    return zaKolumna(szerokoscZnakow(znaki_, tekst, komorka_));
}

int PlotnoSvg::wysokoscTekstu() const
{
    return static_cast<int>(
        (static_cast<long long>(komorka_) * wysokosc_ + wysokoscUrzadzenia_ - 1) /
        wysokoscUrzadzenia_);
}

// The raster copies a baked label whole; else, black on white, it sets the
// values' characters cell by cell, leaving out any it has no cell for.
void PlotnoSvg::textOut(int x, int y, std::string_view tekst)
{
    zamknijSciezke();
    const double naKolumne = static_cast<double>(szerokoscUrzadzenia_) / szerokosc_;
    const double naWiersz = static_cast<double>(wysokoscUrzadzenia_) / wysokosc_;
    const int lewa = kolumna(x);
    std::string znaki;
    std::vector<int> kolumny;
    int szerokosc = 0;
    if (const Etykieta *e = znajdzEtykiete(etykiety_, tekst, komorka_, kolorCzcionki_, pedzel_)) {
        tekstXml(znaki, tekst);
        kolumny.push_back(lewa);
        szerokosc = e->szerokosc;
    } else if (kolorCzcionki_ == rgb(0, 0, 0) && pedzel_ == rgb(255, 255, 255)) {
        while (!tekst.empty()) {
            const std::size_t n = dlugoscZnaku(tekst);
            if (const Znak *z = znajdzZnak(znaki_, tekst.substr(0, n), komorka_)) {
                tekstXml(znaki, tekst.substr(0, n));
                kolumny.push_back(lewa + szerokosc);
                szerokosc += z->szerokosc;
            }
            tekst.remove_prefix(n);
        }
    } else {
        return;
    }
    pozycja_ = {zaKolumna(static_cast<long long>(lewa) + szerokosc), y};
    if (szerokosc == 0) {
        return;
    }
    prostokatWypelniony(lewa / naKolumne, y, szerokosc / naKolumne, komorka_ / naWiersz, pedzel_);
    const KrojKomorki kroj = krojKomorki(komorka_);
    tresc_ += "<text x=\"";
    for (std::size_t i = 0; i < kolumny.size(); ++i) {
        if (i > 0) {
            tresc_ += ' ';
        }
        dopisz(tresc_, kolumny[i] / naKolumne);
    }
    tresc_ += '"';
    atrybut(tresc_, "y", y + kroj.wzniesienie / naWiersz);
    atrybut(tresc_, "font-size", kroj.rozmiar / naWiersz);
    atrybut(tresc_, "fill", kolorCzcionki_);
    // Every character has its place, spaces too.
    if (znaki.find(' ') != std::string::npos) {
        tresc_ += " xml:space=\"preserve\"";
    }
    tresc_ += '>';
    tresc_ += znaki;
    tresc_ += "</text>\n";
}

std::string PlotnoSvg::svg() const
{
    std::string z = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    atrybut(z, "width", static_cast<double>(szerokoscUrzadzenia_));
    atrybut(z, "height", static_cast<double>(wysokoscUrzadzenia_));
    z += " viewBox=\"0 0 ";
    z += std::to_string(szerokosc_) + ' ' + std::to_string(wysokosc_);
    // Stretched as the raster's device pixels are, where round(s) times each
    // side is not quite s times.
    z += "\" preserveAspectRatio=\"none\">\n<g fill=\"none\"";
    atrybut(z, "stroke-width", grubosc_);
    z += " stroke-linejoin=\"round\" font-family=\"'";
    z += krojEtykiet;
    z += "', sans-serif\">\n";
    z += tresc_;
    sciezka(z, sciezka_, kolorSciezki_);
    z += "</g>\n</svg>\n";
    return z;
}

std::string obrazekSvg(const Odtwarzanie &odtwarzanie, double skala)
{
    PlotnoSvg svg(szerokoscObrazu, odtwarzanie.wysokoscKlatki(), skala);
    rysujObrazek(odtwarzanie, svg);
    return svg.svg();
}

} // namespace orvensa
