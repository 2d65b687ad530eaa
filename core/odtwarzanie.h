#pragma once

#include "fala.h"
#include "tlumaczenie.h"
#include "ustawienia.h"
#include "widok.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvensa {

// The four settings, in the order of their table below.
enum class Ustawienie { obrot, perspektywa, dlugoscFali, amplituda };

// A setting as both faces show it: the caption beside its slider, its range,
// and the unit its value is in ("j.", the model's own units of length).
struct OpisUstawienia
{
    Ustawienie ustawienie;
    std::string_view podpis;
    Zakres zakres;
    std::string_view jednostka;
};

inline constexpr std::array<OpisUstawienia, 4> opisyUstawien{{
    {Ustawienie::obrot, doTlumaczenia("orvensa", "Obrót wokół osi 'z'"), ustawienia::katz, "°"},
    {Ustawienie::perspektywa, doTlumaczenia("orvensa", "Perspektywa"), ustawienia::katp, "°"},
    {Ustawienie::dlugoscFali, doTlumaczenia("orvensa", "Długość fali λ"), ustawienia::lambda,
     doTlumaczenia("orvensa", " j.")},
    {Ustawienie::amplituda, doTlumaczenia("orvensa", "Amplituda"), ustawienia::amp,
     doTlumaczenia("orvensa", " j.")},
}};

const OpisUstawienia &opis(Ustawienie ustawienie);

// The wall clock's tempos, as the menus name them.
struct OpisTempa
{
    ustawienia::Tempo tempo;
    std::string_view nazwa;
};

inline constexpr std::array<OpisTempa, 3> opisyTempa{{
    {ustawienia::Tempo::normalne, doTlumaczenia("orvensa", "Normalne")},
    {ustawienia::Tempo::wolniej, doTlumaczenia("orvensa", "Wolniej (×½)")},
    {ustawienia::Tempo::powoli, doTlumaczenia("orvensa", "Powoli (×¼)")},
}};

// The speed's modes, as the menus name them.
struct OpisPredkosci
{
    ustawienia::Predkosc predkosc;
    std::string_view nazwa;
};

inline constexpr std::array<OpisPredkosci, 2> opisyPredkosci{{
    {ustawienia::Predkosc::stalyOkres, doTlumaczenia("orvensa", "Stały okres (jak w modelu)")},
    {ustawienia::Predkosc::stala, doTlumaczenia("orvensa", "Stała prędkość (jak w próżni)")},
}};

// What the values on the picture say of a wave: its wavelength, period,
// frequency and speed, the time since the start and the amplitude. Times in
// seconds of the animation at the normal tempo (a tick is 0.04 s, whatever
// the tempo), lengths in the model's units.
struct Wartosci
{
    double lambda;
    double okres;
    double czestotliwosc;
    double predkosc;
    double czas;
    double amplituda;
};
Wartosci wartosci(const Fala &fala);
// The lines the picture shows them in: "λ = 200 j.", "T = 10,00 s" …
std::vector<std::string> wierszeWartosci(const Wartosci &w);

// The sizes a copy or a file of the picture comes in: the canvas's own, and
// drawn two and three times finer.
inline constexpr std::array<int, 3> rozmiaryZapisu{1, 2, 3};
// How a menu names one: "×2 (1120 × 880)".
std::string nazwaRozmiaru(int rozmiar);
// A size offered, or the canvas's own for any other.
int rozmiarZapisu(int rozmiar);

// How many times the canvas fits an area whole, its proportions kept: the
// full-screen picture's scale.
double skalaWypelnienia(double szerokosc, double wysokosc);

// What a person can do to the running wave besides moving its settings.
enum class Akcja { start, pauza, startPauza, nastepnaKlatka, poprzedniaKlatka, odPoczatku };

// The running wave with its clock's state, and the rules both faces follow
// around it: whether it runs, what is available now, and the texts that say
// what it shows. A face runs its clock at interwal() while biegnie() and calls
// takt() on each tick; it keeps no copy of these rules.
class Odtwarzanie
{
public:
    const Fala &fala() const { return fala_; }
    bool biegnie() const { return biegnie_; }
    std::uint32_t interwal() const { return fala_.interwal(); }

    // Stepping by hand only while the clock stands still, and back only as
    // far as the times kept; everything else always.
    bool dostepna(Akcja akcja) const;
    // Does it when it is available; the caption the full-screen picture shows
    // for it, empty for none.
    std::string wykonaj(Akcja akcja);

    // One tick of the face's clock.
    void takt() { fala_.takt(); }
    // Held to its range; the caption names it with its new value.
    std::string ustaw(Ustawienie ustawienie, std::int32_t wartosc);
    std::int32_t wartosc(Ustawienie ustawienie) const;
    std::string ustawTempo(ustawienia::Tempo tempo);
    std::string ustawPredkosc(ustawienia::Predkosc predkosc);

    // Whether the picture shows the wave's values; the lines it shows, none
    // while they are off.
    bool pokazujeWartosci() const { return wartosci_; }
    std::string pokazWartosci(bool pokaz);
    std::vector<std::string> wierszeNaObrazku() const;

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

    // Every text above in the face's language; Polish when none is set.
    void ustawTlumaczenie(Tlumaczenie tlumaczenie) { tlumaczenie_ = std::move(tlumaczenie); }

private:
    // A new wave in place of the old, its frames counted on.
    void nowaFala(const Fala &fala);

    Fala fala_;
    bool biegnie_ = true;
    bool wartosci_ = false;
    std::uint64_t podstawa_ = 0;
    Tlumaczenie tlumaczenie_;

    std::string t(std::string_view tekst) const
    {
        return tlumaczenie_ ? tlumaczenie_(tekst) : std::string(tekst);
    }
};

} // namespace orvensa
