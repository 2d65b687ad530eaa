#pragma once

#include "obraz.h"
#include "rysunek.h"
#include "scena.h"
#include "tor.h"
#include "ustawienia.h"
#include "wartosci.h"
#include "znaki.h"

#include <array>
#include <cmath>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
// The bench's: its frames, and glass shaded lightly under the fields.
inline constexpr Kolor ciemnoszary = rgb(80, 80, 80);
inline constexpr Kolor szklo = rgb(208, 228, 240);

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
// The core places its texts (the scale's numbers, the graph's) for the
// values' characters.
static_assert(wysokoscNapisu == wysokoscZnakow);

inline Punkt naEkranie(const punkt3 &p)
{
    return {p.x, p.y};
}
inline Punkt naEkranie(NaEkranie p)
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
    void line(const Odcinek &o) { line(naEkranie(o.a), naEkranie(o.b)); }
    void triangle(const Trojkat &t)
    {
        triangle(naEkranie(t.czubek), naEkranie(t.lewy), naEkranie(t.prawy));
    }
    // Through the points in turn, from the first.
    void polyline(std::span<const NaEkranie> punkty)
    {
        if (punkty.empty()) {
            return;
        }
        moveTo(naEkranie(punkty.front()));
        for (const NaEkranie &a : punkty.subspan(1)) {
            lineTo(naEkranie(a));
        }
    }
    void text(Punkt a, std::string_view tekst) { p_.textOut(a.x, a.y, tekst); }
    // A text hung from its point at the font's height wysokosc.
    void text(const Napis &n, int wysokosc)
    {
        int x = n.gdzie.x;
        if (n.poziomo == Poziomo::srodkiem) {
            x -= p_.szerokoscTekstu(n.tekst) / 2;
        } else if (n.poziomo == Poziomo::doPrawej) {
            x -= p_.szerokoscTekstu(n.tekst);
        }
        p_.textOut(x, n.nadPunktem ? n.gdzie.y - wysokosc : n.gdzie.y, n.tekst);
    }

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

    // Each letter by the arm it is given.
    void etykietyPol(const LiteryPol &litery)
    {
        p_.setBrushColor(bialy);
        p_.setFontHeight(26);
        p_.setFontColor(czerwony);
        text(p1(litery.e) - Punkt{10, 0}, "E");
        p_.setFontColor(niebieski);
        text(p1(litery.b) - Punkt{10, 0}, "B");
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

    // The scale's ticks across the axis, and its numbers in characters on
    // white so that they read over the wave.
    void linijka(std::span<const Odcinek> kreski, std::span<const PodpisLinijki> podpisy)
    {
        if (kreski.empty() && podpisy.empty()) {
            return;
        }
        p_.setPenColor(czarny);
        for (const Odcinek &k : kreski) {
            line(k);
        }
        p_.setBrushColor(bialy);
        p_.setFontColor(czarny);
        p_.setFontHeight(panelWartosci.wiersz);
        for (const PodpisLinijki &pl : podpisy) {
            text(pl.napis, panelWartosci.wiersz);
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
        moveTo(naEkranie(rogi.back()));
        for (const NaEkranie &r : rogi) {
            lineTo(naEkranie(r));
        }
        // The axes that follow are drawn in the background's gray.
        p_.setPenColor(szary);
    }

    // The bench's elements across the axis, under the fields: glass shaded
    // between its faces and a mirror a gray plate hatched, then over them
    // every frame's outline, so that none hides another's, and a
    // polariser's or a plate's axis across it in black.
    void elementy(std::span<const RysunekElementu> elementy)
    {
        if (elementy.empty()) {
            return;
        }
        p_.setPenColor(szklo);
        p_.setBrushColor(szklo);
        for (const RysunekElementu &e : elementy) {
            if (!e.bryla.empty()) {
                wielokat(e.bryla);
            }
        }
        p_.setPenColor(ciemnoszary);
        p_.setBrushColor(jasnoszary);
        for (const RysunekElementu &e : elementy) {
            if (e.rodzaj == RodzajElementu::lustro) {
                wielokat(e.ramka);
                for (const Odcinek &k : e.kreskowanie) {
                    line(k);
                }
            }
        }
        for (const RysunekElementu &e : elementy) {
            p_.setPenColor(ciemnoszary);
            obrys(e.ramka);
            if (e.drugaSciana) {
                obrys(*e.drugaSciana);
            }
            if (e.os) {
                p_.setPenColor(czarny);
                line(*e.os);
            }
        }
        // The axes that follow are drawn in the background's gray.
        p_.setPenColor(szary);
    }

    // What is written beside each element, on white over the wave.
    void podpisyElementow(std::span<const RysunekElementu> elementy)
    {
        if (elementy.empty()) {
            return;
        }
        p_.setBrushColor(bialy);
        p_.setFontColor(czarny);
        p_.setFontHeight(panelWartosci.wiersz);
        for (const RysunekElementu &e : elementy) {
            if (!e.napis.tekst.empty()) {
                text(e.napis, panelWartosci.wiersz);
            }
        }
    }

    // The flow of energy: an arrow along the axis at each field arrow's foot.
    void energia(std::span<const StrzalkaEnergii> strzalki)
    {
        if (strzalki.empty()) {
            return;
        }
        p_.setPenColor(fioletowy);
        p_.setBrushColor(fioletowy);
        for (const StrzalkaEnergii &s : strzalki) {
            line(naEkranie(s.stopa), naEkranie(s.czubek));
            triangle(naEkranie(s.czubek), naEkranie(s.lewy), naEkranie(s.prawy));
        }
    }

    // A black pointer: above the tip of E at the crest, or up at the probe.
    void znacznik(const std::optional<Trojkat> &t)
    {
        if (!t) {
            return;
        }
        p_.setPenColor(czarny);
        p_.setBrushColor(czarny);
        triangle(*t);
    }

    // The probe's graph in its strip below the picture: the time axis across
    // the middle, E red and B blue over one period, now as a black line, the
    // title above and the period's length at its end, the legend between
    // them; the scales' ticks and numbers, the ticks gray where E and B share
    // one, else E's red and B's blue.
    void wykres(const Wykres &w)
    {
        p_.setPenColor(szary);
        p_.setBrushColor(bialy);
        p_.rectangle(w.pasOd.x, w.pasOd.y, w.pasDo.x, w.pasDo.y);
        line(w.osCzasu);
        kreski(w.czas);
        const Kolor kolorE = w.wspolna ? szary : czerwony;
        p_.setPenColor(kolorE);
        line(w.osWartosci);
        kreski(w.wartosciE);
        p_.setPenColor(niebieski);
        if (w.osB) {
            line(*w.osB);
            kreski(w.wartosciB);
        }
        polyline(w.liniaB);
        line(w.legendaB);
        p_.setPenColor(czerwony);
        polyline(w.liniaE);
        line(w.legendaE);
        p_.setPenColor(czarny);
        line(w.chwila);
        p_.setFontColor(czarny);
        p_.setFontHeight(panelWartosci.wiersz);
        for (const Napis *n : {&w.tytul, &w.okres, &w.jednostkaCzasu, &w.opisE, &w.opisB}) {
            text(*n, panelWartosci.wiersz);
        }
        for (const PodzialkaWykresu *p : {&w.czas, &w.wartosciE, &w.wartosciB}) {
            for (const Napis &n : p->liczby) {
                text(n, panelWartosci.wiersz);
            }
        }
    }

    void kreski(const PodzialkaWykresu &p)
    {
        for (const Odcinek &o : p.kreski) {
            line(o);
        }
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
    void obrys(std::span<const NaEkranie> rogi)
    {
        moveTo(naEkranie(rogi.back()));
        for (const NaEkranie &r : rogi) {
            lineTo(naEkranie(r));
        }
    }
    void wielokat(std::span<const NaEkranie> rogi)
    {
        std::vector<Punkt> punkty;
        punkty.reserve(rogi.size());
        for (const NaEkranie &r : rogi) {
            punkty.push_back(naEkranie(r));
        }
        p_.polygon(punkty);
    }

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
// scene but the two screen tables: the rest it is given, ready to draw.
template <Powierzchnia P>
void rysujKlatke(const Scena &scena, P &powierzchnia, const Dodatki &dodatki,
                 double skalaZnakow = 0)
{
    klatka::Klatka<P> k(scena, powierzchnia);
    k.tlo();
    k.lustro(dodatki.lustro);
    k.elementy(dodatki.elementy);
    k.osie();
    k.etykietyPol(dodatki.litery);
    k.polaMagnetyczneIElektryczne();
    k.energia(dodatki.energia);
    k.znacznik(dodatki.znacznikGrzbietu);
    k.linijka(dodatki.kreskiLinijki, dodatki.linijka);
    k.podpisyElementow(dodatki.elementy);
    k.znacznik(dodatki.znacznikSondy);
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
    rysujKlatke(scena, powierzchnia,
                samaFala(scena, std::vector<std::string>(wartosci.begin(), wartosci.end())),
                skalaZnakow);
}

} // namespace orvensa
