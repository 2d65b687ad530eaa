#pragma once

#include "obraz.h"
#include "odtwarzanie.h"
#include "polaryzacja.h"
#include "scena.h"
#include "ustawienia.h"
#include "wartosci.h"
#include "znaki.h"

#include <array>
#include <cmath>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace orvensa {

// What a frame is drawn on: the operations of a classic GDI-style canvas.
template <typename P>
concept Powierzchnia = requires(P p, Kolor kolor, int n, std::span<const Punkt> punkty,
                                std::string_view tekst)
{
    p.setPenColor(kolor);
    p.setBrushColor(kolor);
    p.setFontHeight(n);
    p.setFontColor(kolor);
    p.moveTo(n, n);
    p.lineTo(n, n);
    p.polygon(punkty);
    p.rectangle(n, n, n, n);
    p.textOut(n, n, tekst);
    {
        p.szerokoscTekstu(tekst)
        } -> std::convertible_to<int>;
    // From here on, what is drawn can change between frames.
    p.zacznijObszar();
};

namespace klatka {

inline constexpr Kolor szary = rgb(128, 128, 128);
inline constexpr Kolor niebieski = rgb(0, 0, 255);
inline constexpr Kolor czerwony = rgb(255, 0, 0);
inline constexpr Kolor bialy = rgb(255, 255, 255);
inline constexpr Kolor czarny = rgb(0, 0, 0);
// The flow of energy's: a violet that stays apart from the red, the blue,
// the gray, black and white for every kind of colour blindness too.
inline constexpr Kolor fioletowy = rgb(135, 0, 150);
inline constexpr Kolor jasnoszary = rgb(176, 176, 176);

// Where the values' panel stands, in canvas pixels: a line of text each.
struct PanelWartosci
{
    int odBrzegu = 6;
    int szerokosc = 114;
    int marginesGora = 4;
    int marginesLewy = 6;
    int wiersz = wysokoscZnakow;
};
inline constexpr PanelWartosci panelWartosci{};

inline Punkt naEkranie(const punkt3 &p)
{
    return {p.x, p.y};
}

// The steps of one frame, in their order, on any surface.
template <Powierzchnia P> class Klatka
{
public:
    Klatka(const Scena &s, P &p) : s_(s), p_(p) {}

    Punkt p1(int r) const { return naEkranie(s_.ekran[r][ekranP1]); }
    Punkt p2(int r) const { return naEkranie(s_.ekran[r][ekranP2]); }
    Punkt grot(int j, int i) const { return naEkranie(s_.strzalki_ekr[j][i]); }

    void moveTo(Punkt a) { p_.moveTo(a.x, a.y); }
    void lineTo(Punkt a) { p_.lineTo(a.x, a.y); }
    void line(Punkt a, Punkt b)
    {
        moveTo(a);
        lineTo(b);
    }
    void triangle(Punkt czubek, Punkt a, Punkt b)
    {
        const std::array<Punkt, 4> punkty{czubek, a, b, czubek};
        p_.polygon(punkty);
    }
    void text(Punkt a, std::string_view tekst) { p_.textOut(a.x, a.y, tekst); }

    void tlo()
    {
        p_.setPenColor(szary);
        p_.rectangle(0, 0, szerokoscObrazu, wysokoscObrazu);
        // Everything after the background is what can change between frames.
        p_.zacznijObszar();
    }

    void osie()
    {
        for (int r = rekord::koniecOsi; r <= rekord::ramieB; ++r) {
            line(p1(rekord::poczatek), p1(r));
        }
        p_.setBrushColor(szary);
        triangle(p1(rekord::koniecOsi), p1(rekord::grotOsi1), p1(rekord::grotOsi2));
    }

    // Each letter by the arm its field lies along: E by the vertical one and
    // B by the one across, but for a horizontal E the other way round.
    void etykietyPol()
    {
        const bool pozioma = s_.polaryzacja == Polaryzacja::pozioma;
        p_.setBrushColor(bialy);
        p_.setFontHeight(26);
        p_.setFontColor(czerwony);
        text(p1(pozioma ? rekord::ramieB : rekord::ramieE) - Punkt{10, 0}, "E");
        p_.setFontColor(niebieski);
        text(p1(pozioma ? rekord::ramieE : rekord::ramieB) - Punkt{10, 0}, "B");
        p_.setFontColor(czarny);
    }

    // One field: its curve through the 91 tips, then the 31 arrows.
    template <typename Czubek> void pole(Kolor kolor, Czubek czubek, int naroznik)
    {
        p_.setPenColor(kolor);
        moveTo(czubek(0));
        for (int k = 1; k < liczbaProbek; ++k) {
            lineTo(czubek(k));
        }
        p_.setBrushColor(kolor);
        for (int j = 0; j < liczbaStrzalek; ++j) {
            line(grot(j, 0), czubek(3 * j));
            triangle(czubek(3 * j), grot(j, naroznik), grot(j, naroznik + 1));
        }
    }

    void polaMagnetyczneIElektryczne()
    {
        pole(
            niebieski, [this](int k) { return p1(k); }, 1);
        p_.setBrushColor(bialy);
        pole(
            czerwony, [this](int k) { return p2(k); }, 3);
    }

    void trojnog()
    {
        p_.setBrushColor(bialy);
        p_.setPenColor(szary);
        for (const int ramie : {rekord::trojnogX, rekord::trojnogY, rekord::trojnogZ}) {
            line(p2(ramie - 1), p2(ramie));
        }
        // The font colour is still black from the field labels.
        p_.setFontHeight(12);
        text(p2(rekord::trojnogZ) - Punkt{10, 0}, "Z");
        text(p2(rekord::trojnogX), "X");
        text(p2(rekord::trojnogY), "Y");
    }

    // Where the axis of travel passes the model's y: the straight line from
    // the wave's origin to the axis's far end, as the screen draws it.
    Punkt naOsi(std::int32_t y) const
    {
        const NaEkranie p = orvensa::naOsi(s_, y);
        return {p.x, p.y};
    }

    // A tick across the axis every krokLinijki units, and under every fourth
    // its number, in characters on white so that they read over the wave.
    void linijka(std::span<const PodpisLinijki> podpisy)
    {
        if (podpisy.empty()) {
            return;
        }
        constexpr int polTicku = 3;
        constexpr int podOsia = 5;
        p_.setPenColor(czarny);
        for (std::int32_t y = -225; y <= 225; y += krokLinijki) {
            const Punkt a = naOsi(y);
            const int dlugi = y % krokPodpisowLinijki == 0 ? 2 : 1;
            line(a - Punkt{0, polTicku * dlugi}, a + Punkt{0, polTicku * dlugi});
        }
        p_.setBrushColor(bialy);
        p_.setFontColor(czarny);
        p_.setFontHeight(panelWartosci.wiersz);
        for (const PodpisLinijki &pl : podpisy) {
            const Punkt a = naOsi(pl.y);
            p_.textOut(a.x - p_.szerokoscTekstu(pl.tekst) / 2, a.y + podOsia + polTicku, pl.tekst);
        }
    }

    // The standing wave's mirror, a thin outline across the axis, under the
    // fields.
    void lustro(std::span<const NaEkranie> rogi)
    {
        if (rogi.empty()) {
            return;
        }
        p_.setPenColor(jasnoszary);
        moveTo({rogi.back().x, rogi.back().y});
        for (const NaEkranie &r : rogi) {
            lineTo({r.x, r.y});
        }
        // The axes that follow are drawn in the background's gray.
        p_.setPenColor(szary);
    }

    // The flow of energy: an arrow along the axis at each field arrow's foot.
    void energia(std::span<const StrzalkaEnergii> strzalki)
    {
        if (strzalki.empty()) {
            return;
        }
        p_.setPenColor(fioletowy);
        p_.setBrushColor(fioletowy);
        const auto punkt = [](NaEkranie a) { return Punkt{a.x, a.y}; };
        for (const StrzalkaEnergii &s : strzalki) {
            line(punkt(s.stopa), punkt(s.czubek));
            triangle(punkt(s.czubek), punkt(s.lewy), punkt(s.prawy));
        }
    }

    // A black pointer above the tip of E at the sample marked.
    void grzbiet(int probka)
    {
        if (probka < 0) {
            return;
        }
        const Punkt c = p2(probka);
        p_.setPenColor(czarny);
        p_.setBrushColor(czarny);
        triangle(c - Punkt{0, 4}, c - Punkt{5, 12}, c - Punkt{-5, 12});
    }

    // The probe: a black pointer up at its place on the axis of travel.
    void sonda(std::int32_t y)
    {
        const Punkt a = naOsi(y);
        p_.setPenColor(czarny);
        p_.setBrushColor(czarny);
        triangle(a + Punkt{0, srodekMarkeraSondy - 5}, a + Punkt{-5, srodekMarkeraSondy + 4},
                 a + Punkt{5, srodekMarkeraSondy + 4});
    }

    // The probe's graph in its strip below the picture: the time axis across
    // the middle, E red and B blue over one period, now as a black line, the
    // title above and the period's length at the end.
    void wykres(const Wykres &w)
    {
        constexpr int gora = wysokoscObrazu;
        constexpr int lewa = (szerokoscObrazu - kolumnWykresu) / 2;
        constexpr int tytul = 2;
        constexpr int srodek = gora + wysokoscWykresu / 2 + 2;
        p_.setPenColor(szary);
        p_.setBrushColor(bialy);
        p_.rectangle(0, gora, szerokoscObrazu, gora + wysokoscWykresu);
        line({lewa, srodek}, {lewa + kolumnWykresu, srodek});
        line({lewa, srodek - zasiegWykresu - 2}, {lewa, srodek + zasiegWykresu + 3});
        const auto krzywa = [&](Kolor kolor, const std::vector<std::int32_t> &v) {
            p_.setPenColor(kolor);
            moveTo({lewa, srodek - v.front()});
            for (std::size_t i = 1; i < v.size(); ++i) {
                lineTo({lewa + static_cast<int>(i), srodek - v[i]});
            }
        };
        krzywa(niebieski, w.b);
        krzywa(czerwony, w.e);
        p_.setPenColor(czarny);
        line({lewa + w.teraz, srodek - zasiegWykresu - 2},
             {lewa + w.teraz, srodek + zasiegWykresu + 3});
        p_.setFontColor(czarny);
        p_.setFontHeight(panelWartosci.wiersz);
        p_.textOut(lewa, gora + tytul, w.tytul);
        const int dol = gora + wysokoscWykresu - panelWartosci.wiersz - 2;
        p_.textOut(lewa - p_.szerokoscTekstu("0") / 2, dol, "0");
        p_.textOut(lewa + kolumnWykresu - p_.szerokoscTekstu(w.okres), dol, w.okres);
    }

    // The wave's values on a panel in the corner below the left end of the
    // picture, away from the wave's origin at its centre and from the triad.
    // skalaZnakow, where given (skalaZnakowPanelu), is the baked scale its
    // characters are drawn at, the panel as much larger round them.
    void wartosci(std::span<const std::string> wiersze, double skalaZnakow = 0)
    {
        if (wiersze.empty()) {
            return;
        }
        double m = 1;
        p_.setFontHeight(panelWartosci.wiersz);
        if constexpr (requires { p_.setFontHeightWSkali(0, 1.0); }) {
            if (skalaZnakow > 0) {
                m = skalaZnakow / p_.skala();
                p_.setFontHeightWSkali(panelWartosci.wiersz, skalaZnakow);
            }
        }
        panel(wiersze, m);
        teksty(wiersze, m);
    }

private:
    // The panel's measures m times its own, in canvas pixels, rounded up so
    // that characters m times larger fit: at m = 1 exactly its own.
    static int wiecej(int d, double m) { return static_cast<int>(std::ceil(d * m)); }
    static int wysokoscPanelu(std::size_t wierszy, double m)
    {
        return wiecej(panelWartosci.marginesGora, m) * 2 +
               static_cast<int>(wierszy) * wiecej(panelWartosci.wiersz, m);
    }

    // Its own width, or wider where a line needs it: a long unit or a band's name.
    int szerokoscPanelu(std::span<const std::string> wiersze, double m)
    {
        int szerokosc = wiecej(panelWartosci.szerokosc, m);
        for (const std::string &w : wiersze) {
            szerokosc = std::max(szerokosc,
                                 p_.szerokoscTekstu(w) + 2 * wiecej(panelWartosci.marginesLewy, m));
        }
        return szerokosc;
    }

    void panel(std::span<const std::string> wiersze, double m)
    {
        const int gora =
            wysokoscObrazu - panelWartosci.odBrzegu - wysokoscPanelu(wiersze.size(), m);
        const int lewa = panelWartosci.odBrzegu;
        p_.setPenColor(szary);
        p_.setBrushColor(bialy);
        p_.rectangle(lewa, gora, lewa + szerokoscPanelu(wiersze, m),
                     gora + wysokoscPanelu(wiersze.size(), m));
        p_.setFontColor(czarny);
    }

    void teksty(std::span<const std::string> wiersze, double m)
    {
        const int gora =
            wysokoscObrazu - panelWartosci.odBrzegu - wysokoscPanelu(wiersze.size(), m);
        for (std::size_t i = 0; i < wiersze.size(); ++i) {
            p_.textOut(panelWartosci.odBrzegu + wiecej(panelWartosci.marginesLewy, m),
                       gora + wiecej(panelWartosci.marginesGora, m) +
                           static_cast<int>(i) * wiecej(panelWartosci.wiersz, m),
                       wiersze[i]);
        }
    }

    const Scena &s_;
    P &p_;
};

} // namespace klatka

// The frame with what the picture shows beside the wave: the crest marked,
// the scale along the axis, and the values on top. Reads nothing of the
// scene but the two screen tables.
template <Powierzchnia P>
void rysujKlatke(const Scena &scena, P &powierzchnia, const Dodatki &dodatki,
                 double skalaZnakow = 0)
{
    klatka::Klatka<P> k(scena, powierzchnia);
    k.tlo();
    k.lustro(dodatki.lustro);
    k.osie();
    k.etykietyPol();
    k.polaMagnetyczneIElektryczne();
    k.energia(dodatki.energia);
    k.grzbiet(dodatki.grzbiet);
    k.linijka(dodatki.linijka);
    if (dodatki.wykres) {
        k.sonda(dodatki.wykres->y);
    }
    k.trojnog();
    k.wartosci(dodatki.wiersze, skalaZnakow);
    if (dodatki.wykres) {
        k.wykres(*dodatki.wykres);
    }
}

// The frame alone, and the values' lines where given.
template <Powierzchnia P>
void rysujKlatke(const Scena &scena, P &powierzchnia, std::span<const std::string> wartosci = {},
                 double skalaZnakow = 0)
{
    Dodatki dodatki;
    dodatki.wiersze.assign(wartosci.begin(), wartosci.end());
    rysujKlatke(scena, powierzchnia, dodatki, skalaZnakow);
}

// The picture as a face shows it: the frame, with what the playback shows
// beside the wave, the values' characters at skalaZnakow where it is given.
template <Powierzchnia P>
void rysujObrazek(const Odtwarzanie &odtwarzanie, P &powierzchnia, double skalaZnakow = 0)
{
    rysujKlatke(odtwarzanie.fala().scena(), powierzchnia, odtwarzanie.dodatki(), skalaZnakow);
}

} // namespace orvensa
