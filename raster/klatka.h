#pragma once

#include "obraz.h"
#include "rysunek.h"
#include "scena.h"
#include "tor.h"
#include "ustawienia.h"
#include "wartosci.h"
#include "znaki.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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
// The second probe's E: an orange apart from E's red, drawn dashed besides.
inline constexpr Kolor pomaranczowy = rgb(205, 105, 0);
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

// A text's box as a surface sets it, in canvas pixels: columns and rows from
// its first corner to before its second.
struct Ramka
{
    Punkt od;
    Punkt przed;

    bool zachodziNa(const Ramka &r) const
    {
        return od.x < r.przed.x && r.od.x < przed.x && od.y < r.przed.y && r.od.y < przed.y;
    }
    bool wewnatrz(const Ramka &r) const
    {
        return od.x >= r.od.x && od.y >= r.od.y && przed.x <= r.przed.x && przed.y <= r.przed.y;
    }
};

// The left ends of a row's pieces of these widths, in their order between
// od and przed, odstep apart at least: where they stand while they keep so,
// else each moved on past the one before it and, at the row's end, back
// before the one after; none where they don't fit in one row.
inline std::optional<std::vector<int>>
wRzedzie(std::span<const int> x, std::span<const int> szerokosc, int od, int przed, int odstep)
{
    int zajete = 0;
    for (const int s : szerokosc) {
        zajete += s;
    }
    zajete += odstep * (static_cast<int>(szerokosc.size()) - 1);
    if (szerokosc.empty() || zajete > przed - od) {
        return std::nullopt;
    }
    std::vector<int> ulozone(x.begin(), x.end());
    int koniec = od - odstep;
    for (std::size_t i = 0; i < ulozone.size(); ++i) {
        ulozone[i] = std::max(ulozone[i], koniec + odstep);
        koniec = ulozone[i] + szerokosc[i];
    }
    int poczatek = przed + odstep;
    for (std::size_t i = ulozone.size(); i-- > 0;) {
        ulozone[i] = std::min(ulozone[i], poczatek - odstep - szerokosc[i]);
        poczatek = ulozone[i];
    }
    return ulozone;
}

// The probe's graph's texts as they are drawn, in the order drawn: the
// title, the period, the time's unit and the legend's texts, then the
// scales' numbers that are kept; and the legend's pieces of line.
struct NapisyWykresu
{
    // Where each of the first texts is in teksty.
    static constexpr std::size_t tytul = 0;
    static constexpr std::size_t okres = 1;
    static constexpr std::size_t jednostkaCzasu = 2;
    static constexpr std::size_t opisE = 3;
    static constexpr std::size_t opisB = 4;
    // The second probe's, only with it.
    static constexpr std::size_t opisE2 = 5;

    std::vector<Napis> teksty;
    Odcinek legendaE;
    Odcinek legendaB;
    std::vector<Odcinek> legendaE2;
};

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

    // The second probe's pointer: the same, hollow.
    void znacznikPusty(const std::optional<Trojkat> &t)
    {
        if (!t) {
            return;
        }
        p_.setPenColor(czarny);
        p_.setBrushColor(bialy);
        triangle(*t);
    }

    // The probe's graph in its strip below the picture: the time axis across
    // the middle, E red and B blue over one period, now as a black line, the
    // title above and the period's length at its end, the legend between
    // them; the scales' ticks and numbers, the ticks gray where E and B share
    // one, else E's red and B's blue.
    void wykres(const Wykres &w)
    {
        const NapisyWykresu napisy = napisyWykresu(w);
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
        line(napisy.legendaB);
        if (w.y2) {
            p_.setPenColor(pomaranczowy);
            for (const std::vector<NaEkranie> &k : w.liniaE2) {
                polyline(k);
            }
            for (const Odcinek &o : napisy.legendaE2) {
                line(o);
            }
        }
        p_.setPenColor(czerwony);
        polyline(w.liniaE);
        line(napisy.legendaE);
        p_.setPenColor(czarny);
        line(w.chwila);
        p_.setFontColor(czarny);
        p_.setFontHeight(panelWartosci.wiersz);
        for (const Napis &n : napisy.teksty) {
            // With two probes the period gives way to the legend.
            if (!n.tekst.empty()) {
                text(n, panelWartosci.wiersz);
            }
        }
    }

    // Below scale 1 a surface sets its characters as baked for scale 1,
    // larger than the canvas's own.
    bool ponizejSkaliJeden() const
    {
        if constexpr (requires { p_.skala(); }) {
            return p_.skala() < 1;
        } else {
            return false;
        }
    }

    // The font's cell height in canvas pixels: taller than the canvas's own
    // on a surface that sets baked characters larger than its scale.
    int wysokoscTekstu() const
    {
        if constexpr (requires { p_.wysokoscTekstu(); }) {
            return p_.wysokoscTekstu();
        } else {
            return panelWartosci.wiersz;
        }
    }

    // Where the surface sets a text drawn by text(n, panelWartosci.wiersz).
    Ramka ramka(const Napis &n, int wysokosc) const
    {
        const int szerokosc = p_.szerokoscTekstu(n.tekst);
        int x = n.gdzie.x;
        if (n.poziomo == Poziomo::srodkiem) {
            x -= szerokosc / 2;
        } else if (n.poziomo == Poziomo::doPrawej) {
            x -= szerokosc;
        }
        const int y = n.nadPunktem ? n.gdzie.y - panelWartosci.wiersz : n.gdzie.y;
        return {{x, y}, {x + szerokosc, y + wysokosc}};
    }

    // The graph's texts kept clear of each other. From scale 1 up every text
    // stands where the core put it, but for a value's number that would
    // touch another text (B's lowest beside the time's unit): it moves
    // nearer the middle line by up to half its height, or is left out.
    // Below scale 1, where the baked characters stand up to twice the
    // canvas's own size (the picture shown small), they are also kept inside
    // the strip: the title row's texts move along it, the title shortened or
    // the row carried on below where they don't fit; the texts at the
    // strip's foot rise into it; and a scale's number that would touch a
    // text or leave the strip is left out, the time's from its start, the
    // values' from their middle out, so that every other one is left where
    // they crowd.
    NapisyWykresu napisyWykresu(const Wykres &w)
    {
        NapisyWykresu n{
            {w.tytul, w.okres, w.jednostkaCzasu, w.opisE, w.opisB}, w.legendaE, w.legendaB, {}};
        if (w.y2) {
            n.teksty.push_back(w.opisE2);
            n.legendaE2 = w.legendaE2;
        }
        p_.setFontHeight(panelWartosci.wiersz);
        const int wysokosc = wysokoscTekstu();
        const bool ponizej = ponizejSkaliJeden();
        const Ramka pas{{w.pasOd.x + 1, w.pasOd.y + 1}, {w.pasDo.x - 1, w.pasDo.y - 1}};
        if (ponizej) {
            rzadTytulu(n, w.krotkiTytul, pas, wysokosc);
            wPasie(n.teksty[NapisyWykresu::jednostkaCzasu], pas, wysokosc, true);
        }
        std::vector<Ramka> zajete;
        for (const Napis &t : n.teksty) {
            if (t.tekst.empty()) {
                continue;
            }
            zajete.push_back(ramka(t, wysokosc));
        }
        // Each number as it is drawn, or none where it is left out; drawn in
        // the scales' own order.
        std::vector<std::optional<Napis>> liczby;
        const auto zostaw = [&](std::size_t i, Napis liczba, int luz) {
            if (ponizej) {
                wPasie(liczba, pas, wysokosc, false);
            }
            const Ramka r = ramka(liczba, wysokosc);
            const Ramka zLuzem{{r.od.x - luz, r.od.y}, {r.przed.x + luz, r.przed.y}};
            if ((ponizej && !r.wewnatrz(pas)) ||
                std::any_of(zajete.begin(), zajete.end(),
                            [&](const Ramka &z) { return z.zachodziNa(zLuzem); })) {
                return false;
            }
            zajete.push_back(r);
            liczby[i] = std::move(liczba);
            return true;
        };
        for (const PodzialkaWykresu *p : {&w.czas, &w.wartosciE, &w.wartosciB}) {
            const std::size_t pierwsza = liczby.size();
            liczby.resize(pierwsza + p->liczby.size());
            // The time's from its start, a space apart along their row (from
            // scale 1 up where the core put them, which keeps them clear);
            // the values' from their middle out, each on its tick's row at
            // the characters' own height, or nearer the middle line by up to
            // half of it where a text stands in the way.
            const bool czasu = p == &w.czas;
            for (const std::size_t i :
                 czasu ? poKolei(p->liczby.size()) : odSrodka(p->liczby.size())) {
                if (czasu && !ponizej) {
                    zajete.push_back(ramka(p->liczby[i], wysokosc));
                    liczby[pierwsza + i] = p->liczby[i];
                    continue;
                }
                if (czasu) {
                    zostaw(pierwsza + i, p->liczby[i], wysokosc / 4);
                    continue;
                }
                const int kreska = p->liczby[i].gdzie.y + wysokoscNapisu / 2;
                const int kuSrodkowi = kreska < w.osCzasu.a.y ? 1 : -1;
                // From scale 1 up its row is the core's, however tall the
                // characters are set.
                const int wiersz = ponizej ? kreska - wysokosc / 2 : p->liczby[i].gdzie.y;
                for (const int o : {0, wysokosc / 4, wysokosc / 2}) {
                    Napis liczba = p->liczby[i];
                    liczba.gdzie.y = wiersz + kuSrodkowi * o;
                    if (zostaw(pierwsza + i, std::move(liczba), 0)) {
                        break;
                    }
                }
            }
        }
        for (std::optional<Napis> &liczba : liczby) {
            if (liczba) {
                n.teksty.push_back(std::move(*liczba));
            }
        }
        return n;
    }

    // The view from the front in its box: the triad's axes light, E's path
    // and its way round red, B now blue and E now red over it, the letters
    // and the title black.
    void czolo(const WidokCzola &c)
    {
        p_.setPenColor(szary);
        p_.setBrushColor(bialy);
        p_.rectangle(c.rogOd.x, c.rogOd.y, c.rogDo.x, c.rogDo.y);
        p_.setPenColor(jasnoszary);
        line(c.osX);
        line(c.osZ);
        p_.setPenColor(czerwony);
        polyline(c.droga);
        p_.setBrushColor(czerwony);
        if (c.obrot) {
            triangle(*c.obrot);
        }
        p_.setPenColor(niebieski);
        p_.setBrushColor(niebieski);
        line(c.b);
        triangle(c.grotB);
        p_.setPenColor(czerwony);
        p_.setBrushColor(czerwony);
        line(c.e);
        triangle(c.grotE);
        p_.setBrushColor(bialy);
        p_.setFontColor(czarny);
        p_.setFontHeight(panelWartosci.wiersz);
        for (const Napis *n : {&c.x, &c.z, &c.tytul}) {
            text(*n, panelWartosci.wiersz);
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
    // The title row's pieces in their order, each a text and the legend's
    // piece of line before it: where the core put them while they keep
    // half a character's height apart inside the strip; else moved along,
    // then with the title shortened, then carried on to rows below.
    void rzadTytulu(NapisyWykresu &n, const std::string &krotkiTytul, const Ramka &pas,
                    int wysokosc)
    {
        // A piece's line: one, the second probe's dashes, or none.
        struct Kawalek
        {
            std::size_t tekst;
            std::span<Odcinek> linia;
        };
        std::vector<Kawalek> kawalki{{NapisyWykresu::tytul, {}},
                                     {NapisyWykresu::opisE, {&n.legendaE, 1}}};
        if (!n.legendaE2.empty()) {
            kawalki.push_back({NapisyWykresu::opisE2, n.legendaE2});
        }
        kawalki.push_back({NapisyWykresu::opisB, {&n.legendaB, 1}});
        // With two probes the period gives way to the legend.
        if (!n.teksty[NapisyWykresu::okres].tekst.empty()) {
            kawalki.push_back({NapisyWykresu::okres, {}});
        }
        std::vector<int> x;
        std::vector<int> szerokosc;
        const auto zmierz = [&] {
            x.clear();
            szerokosc.clear();
            for (const Kawalek &k : kawalki) {
                const Ramka r = ramka(n.teksty[k.tekst], wysokosc);
                x.push_back(!k.linia.empty() ? k.linia.front().a.x : r.od.x);
                szerokosc.push_back(r.przed.x - x.back());
            }
        };
        zmierz();
        const int odstep = wysokosc / 2;
        const int od = pas.od.x;
        const int przed = pas.przed.x;
        const auto ulozone = wRzedzie(x, szerokosc, od, przed, odstep);
        if (ulozone && *ulozone == x) {
            return;
        }
        std::vector<std::vector<int>> rzedy;
        if (ulozone) {
            rzedy.push_back(*ulozone);
        } else {
            n.teksty[NapisyWykresu::tytul].tekst = krotkiTytul;
            zmierz();
            for (std::size_t start = 0; start < kawalki.size();) {
                std::vector<int> rzad;
                for (std::size_t koniec = start + 1; koniec <= kawalki.size(); ++koniec) {
                    const std::span<const int> xs(x.data() + start, koniec - start);
                    const std::span<const int> ss(szerokosc.data() + start, koniec - start);
                    if (auto u = wRzedzie(xs, ss, od, przed, odstep)) {
                        rzad = std::move(*u);
                    } else {
                        break;
                    }
                }
                if (rzad.empty()) {
                    // Wider than the strip alone: at its start.
                    rzad.push_back(od);
                }
                start += rzad.size();
                rzedy.push_back(std::move(rzad));
            }
        }
        const int gora = n.teksty[NapisyWykresu::tytul].gdzie.y;
        std::size_t i = 0;
        for (std::size_t r = 0; r < rzedy.size(); ++r) {
            const int y = gora + static_cast<int>(r) * (wysokosc + 1);
            for (const int nowy : rzedy[r]) {
                const Kawalek &k = kawalki[i];
                Napis &t = n.teksty[k.tekst];
                const int przesuniecie = nowy - x[i];
                const int lewa = ramka(t, wysokosc).od.x + przesuniecie;
                t.gdzie = {lewa, y};
                t.poziomo = Poziomo::odLewej;
                t.nadPunktem = false;
                const int yLinii = y + wysokosc / 2;
                for (Odcinek &l : k.linia) {
                    l = {{l.a.x + przesuniecie, yLinii}, {l.b.x + przesuniecie, yLinii}};
                }
                ++i;
            }
        }
    }

    // A text whose box would reach past the strip's foot set higher, and,
    // wszerz, one past its sides moved in.
    void wPasie(Napis &t, const Ramka &pas, int wysokosc, bool wszerz) const
    {
        const Ramka r = ramka(t, wysokosc);
        if (r.wewnatrz(pas)) {
            return;
        }
        int x = r.od.x;
        if (wszerz) {
            x = std::max(pas.od.x, std::min(x, pas.przed.x - (r.przed.x - r.od.x)));
        }
        const int y = std::min(r.od.y, pas.przed.y - wysokosc);
        t.gdzie = {x, y};
        t.poziomo = Poziomo::odLewej;
        t.nadPunktem = false;
    }

    static std::vector<std::size_t> poKolei(std::size_t ile)
    {
        std::vector<std::size_t> kolejnosc(ile);
        for (std::size_t i = 0; i < ile; ++i) {
            kolejnosc[i] = i;
        }
        return kolejnosc;
    }
    // The middle one first, then outwards, one side and the other in turn.
    static std::vector<std::size_t> odSrodka(std::size_t ile)
    {
        std::vector<std::size_t> kolejnosc;
        const std::size_t srodek = ile / 2;
        for (std::size_t d = 0; d <= srodek; ++d) {
            if (srodek + d < ile) {
                kolejnosc.push_back(srodek + d);
            }
            if (d > 0) {
                kolejnosc.push_back(srodek - d);
            }
        }
        return kolejnosc;
    }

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
// The graph's strip below the picture shows the graph alone, drawn last over
// its whole box: the page draws the strip again only where its graph changed
// (ObrazCzesciami), so whatever else goes into the strip goes into the graph.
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
    k.znacznikPusty(dodatki.znacznikSondy2);
    k.trojnog();
    k.wartosci(dodatki.wiersze, skalaZnakow);
    if (dodatki.czolo) {
        k.czolo(*dodatki.czolo);
    }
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
