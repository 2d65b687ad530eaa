#pragma once

#include "fala.h"
#include "nastawy.h"
#include "polecenia.h"
#include "tlumaczenie.h"
#include "ustawienia.h"
#include "wartosci.h"
#include "widok.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvensa {

// The four settings, in the order of their table below and of their rows in
// the command table.
enum class Ustawienie { obrot, perspektywa, dlugoscFali, amplituda };

// A setting as both faces show it: its command (whose caption stands beside
// its slider), its range, and the unit its value is in ("j.", the model's own
// units of length), as its command's row describes them.
struct OpisUstawienia
{
    Ustawienie ustawienie;
    Polecenie polecenie;
    Zakres zakres;
    std::string_view jednostka;
};

const OpisUstawienia &opis(Ustawienie ustawienie);
// The setting a slider's command moves, if it is one.
std::optional<Ustawienie> ustawienieDla(Polecenie polecenie);

// The sizes a copy or a file of the picture comes in are the choices of
// "Rozmiar zapisu" (polecenia::rozmiary): the canvas's own, and drawn two and
// three times finer. How a menu names one: "×2 (1120 × 880)".
std::string nazwaRozmiaru(int rozmiar);
// A size offered, or the canvas's own for any other.
int rozmiarZapisu(int rozmiar);
// How a menu names a group's choice: a size by its pixels, any other by its
// caption (untranslated).
std::string podpisWyboru(Polecenie grupa, const Wybor &wybor);

// How many times the canvas fits an area whole, its proportions kept: the
// full-screen picture's scale.
double skalaWypelnienia(double szerokosc, double wysokosc, int wysokoscKlatki = wysokoscObrazu);

// Everything a face shows of the running wave, in one value: taken after
// every command and rendered in one place, so that no handler refreshes
// anything of its own.
struct Stan
{
    // Per command: its value (a slider's number, a group's chosen value, a
    // switch's 1 or 0; 0 for the rest) and whether it can be done now.
    std::array<std::int32_t, liczbaPolecen> wartosci{};
    std::array<bool, liczbaPolecen> dostepne{};
    bool biegnie = true;
    std::uint32_t interwal = 0;
    std::uint64_t takty = 0;
    // The picture's description for screen readers, and the value lines it
    // shows (none while they are off).
    std::string opis;
    std::vector<std::string> wiersze;

    std::int32_t wartosc(Polecenie p) const { return wartosci[static_cast<std::size_t>(p)]; }
    bool dostepna(Polecenie p) const { return dostepne[static_cast<std::size_t>(p)]; }
};

// The running wave with its clock's state, and the rules both faces follow
// around it: whether it runs, what is available now, and the texts that say
// what it shows. A face hands every command to wykonaj(), renders stan(),
// runs its clock at its interval while it says the wave runs and calls takt()
// on each tick; it keeps no copy of these rules.
class Odtwarzanie
{
public:
    const Fala &fala() const { return fala_; }
    bool biegnie() const { return biegnie_; }
    std::uint32_t interwal() const { return fala_.interwal(); }

    // Stepping by hand only while the clock stands still, and back only as
    // far as the times kept; everything else always.
    bool dostepna(Polecenie polecenie) const;
    // A command of the playback's (Wykonawca::rdzen) with its value, a
    // setting held to its range, a choice to one of its group's: done when it
    // is available. The caption the full-screen picture shows for it, empty
    // for none and for a command the face carries out.
    std::string wykonaj(Polecenie polecenie, std::int32_t wartosc = 0);
    // Its value as stan() gives it.
    std::int32_t wartosc(Polecenie polecenie) const;
    std::int32_t wartosc(Ustawienie ustawienie) const;
    Stan stan() const;

    // One tick of the face's clock, as a step forward: after the last tick a
    // view can hold the wave starts again from the beginning, so every view
    // a face writes, it reads back.
    void takt();

    // Everything a person has set, in one value.
    const Nastawy &nastawy() const { return nastawy_; }
    bool pokazujeWartosci() const { return nastawy_.wartosci; }
    Jednostki jednostki() const { return nastawy_.jednostki; }
    // How the picture writes its values now, for an animation of a copy.
    Nakladki nakladki() const { return {nastawy_, tlumaczenie_}; }
    // Where the probe stands, none while it is off.
    std::optional<std::int32_t> sonda() const { return nastawy_.sonda; }
    // What a drag that starts at this canvas point moves: the place of the
    // probe whose marker it takes hold of (the nearer of two), none where it
    // takes neither.
    std::optional<Polecenie> chwytSondy(double x, double y) const;
    // Where a probe goes as a drag of it passes this point.
    std::int32_t sondaPod(double x, double y) const { return podPunktem(fala_.scena(), x, y).y; }
    // The elements in the wave's path, and the one the keys, the wheel and a
    // drag act on: the one last touched (or added).
    const Tor &tor() const { return nastawy_.tor; }
    int wybranyElement() const { return wybranyElement_; }
    // The element under this canvas point, if any.
    std::optional<int> elementPod(double x, double y) const;
    // The y of the axis nearest this canvas point, within the bench's reach.
    std::int32_t torPod(double x, double y) const;
    // The picture's height: the canvas's, and the probe's graph below it.
    int wysokoscKlatki() const { return nakladki().wysokosc(); }
    // What the picture shows beside the wave now.
    Dodatki dodatki() const { return nakladki().dodatki(fala_); }
    int rozmiarZapisu() const { return nastawy_.rozmiarZapisu; }
    // Every how many ticks an animation takes a frame: 2 where chosen and the
    // loop stays exact, else 1.
    int coIleTaktowKlatka() const;
    // What an animation of this wave holds, said before it is made: its
    // periods, its frames and how many a second, and about how large it is.
    std::string opisAnimacji(std::uint64_t bajtow) const;
    std::vector<std::string> wierszeNaObrazku() const;
    // The numbers behind the picture as CSV, in the language and units shown.
    std::string dane() const;

    // The view as a link hands it on, and the view a link gives: the clock
    // running or not as it says, the wave at its tick.
    Widok widok() const;
    void ustawWidok(const Widok &widok);

    // Start-up, as the program starts: the defaults, the clock running.
    void odNowa();

    // Frames due so far, counted on across a new wave and a change of what
    // the picture shows: a face that keeps the number it last drew knows
    // whether a new frame is due.
    std::uint64_t klatki() const { return podstawa_ + fala_.klatki(); }

    // The picture's description for screen readers.
    std::string opis() const;
    // Whether "Opis programu" explains the kinds of wave too
    // (teksty::opisRodzajowFal): once the wave is not the vertical travelling
    // one, its flow of energy is shown, its field in V/m, something stands in
    // its path, or the view from the front.
    bool opisujeRodzajeFal() const
    {
        return !fala_.scena().pionowaBiegnaca() || nastawy_.energia || nastawy_.e0.has_value() ||
               !nastawy_.tor.pusty() || nastawy_.czolo;
    }

    // Every text above in the face's language; Polish when none is set.
    void ustawTlumaczenie(Tlumaczenie tlumaczenie) { tlumaczenie_ = std::move(tlumaczenie); }

private:
    // A new wave in place of the old, made from the settings, its frames
    // counted on.
    void nowaFala();
    // A setting's new value, held to its range or its group's choices, and
    // the caption that says so.
    std::string zmien(const OpisPolecenia &p, std::int64_t wartosc);
    // The settings that follow another: real units travel at the speed of
    // light, and a fixed period is the model's alone.
    void wynikajace(Polecenie zmienione);
    std::string podpis(const OpisPolecenia &p, std::int64_t wartosc) const;
    std::string ustawSonde(std::optional<std::int32_t> y);
    std::string ustawSonde2(std::optional<std::int32_t> y);
    std::string ustawNatezenie(bool wlaczone);
    // Started, stopped, reset in turn.
    std::string stoper();
    // The bench's commands, and the bench in place of the old one with the
    // element chosen.
    std::string naTorze(Polecenie polecenie, std::int32_t wartosc);
    void ustawTor(const Tor &tor, int wybrany);
    std::string podpisElementu(int i) const;
    // The same in the picture's description: glass by both its faces.
    std::string opisElementu(int i) const;

    Nastawy nastawy_;
    Fala fala_;
    bool biegnie_ = true;
    // Where the probe stood last, for switching it on again.
    std::int32_t ostatniaSonda_ = ustawienia::sonda.domyslnie;
    std::int32_t ostatniaSonda2_ = ustawienia::sonda2Domyslnie;
    int wybranyElement_ = 0;
    std::uint64_t podstawa_ = 0;
    Tlumaczenie tlumaczenie_;

    std::string t(std::string_view tekst) const { return tlumacz(tlumaczenie_, tekst); }
};

} // namespace orvensa
