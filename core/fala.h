#pragma once

#include "scena.h"
#include "tor.h"
#include "ustawienia.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orvensa {

// The stages of the scene, in the order they always run.
enum class Etap { uklad, em, obrotz, rysuj };

// What can make the scene change.
// czas is the time set back: a step back or from the start.
// predkosc is the choice between a fixed period and a constant speed, ksztalt
// that of the polarisation or of a standing wave.
enum class Wejscie {
    obrot,
    perspektywa,
    dlugoscFali,
    amplituda,
    takt,
    start,
    czas,
    predkosc,
    ksztalt
};

// The stages an input re-runs: from the first that reads what it changed.
std::span<const Etap> lancuch(Wejscie wejscie);

// The times of the latest ticks, the oldest dropped first once it is full. Its
// memory is taken once, so a tick never touches the heap.
class PoprzednieCzasy
{
public:
    explicit PoprzednieCzasy(std::size_t pojemnosc) : czasy_(pojemnosc) {}

    bool pusta() const { return ile_ == 0; }
    std::size_t rozmiar() const { return ile_; }
    void dodaj(double czas);
    // The latest time, taken off; only when there is one.
    double zdejmij();
    void wyczysc() { ile_ = 0; }

private:
    std::vector<double> czasy_;
    std::size_t poczatek_ = 0;
    std::size_t ile_ = 0;
};

// A running wave: the scene and the rule of which stages each input re-runs.
// An input re-runs the chain from the first stage that reads what it changed,
// up to the projection into the screen tables; then a frame is due, and
// drawing it from those tables is the caller's:
//   rotation   -> obrotz, rysuj       wavelength -> em, obrotz, rysuj
//   projection -> rysuj               amplitude  -> uklad, em, obrotz, rysuj
//   tick       -> krokczasu, em, obrotz, rysuj    Start -> em, obrotz, rysuj
//   time set back (a step back, from the start)   -> em, obrotz, rysuj
// A setting is held to its slider's range.
class Fala
{
public:
    // Start-up: every parameter at its default, then the whole chain.
    Fala();
    // The same start-up with these settings in place of the defaults.
    explicit Fala(const Ustawienia &ustawienia);

    const Scena &scena() const { return scena_; }
    Ustawienia ustawienia() const;
    // Ticks from time 0 to the frame in the tables: one more with each tick,
    // one fewer with a step back, none from the start.
    std::uint64_t takty() const { return takty_; }
    // Frames due so far: one at the end of every chain. A caller that keeps the
    // number it last drew knows whether the screen tables hold a new frame.
    std::uint64_t klatki() const { return klatki_; }

    void ustawKatz(std::int32_t katz);
    void ustawKatp(std::int32_t katp);
    void ustawLambda(std::int32_t lambda);
    void ustawAmp(std::int32_t amp);
    // One clock tick.
    void takt();
    // "Start": the field sampled again at the current time.
    void start();
    // Ticks run with only the last one's frame: the tables are those of
    // running each tick in turn, since every stage rewrites its tables whole.
    void przewin(std::uint64_t ile);

    // Back to the frame before the last tick, with exactly the time it had
    // (kept, never recomputed); false when no earlier time is kept. The times
    // of every tick since the last start are kept, up to pamiecTaktow.
    bool cofnij();
    bool moznaCofnac() const { return !poprzednieCzasy_.pusta(); }
    // "Od początku": the time back to 0, the settings as they are.
    void odPoczatku();

    ustawienia::Predkosc predkosc() const;
    // The same time, the wave sampled again in the other mode.
    void ustawPredkosc(ustawienia::Predkosc predkosc);
    Polaryzacja polaryzacja() const { return scena_.polaryzacja; }
    RodzajFali rodzaj() const { return scena_.rodzaj; }
    // The same time, the wave sampled again with E turning another way, or
    // standing before its mirror.
    void ustawPolaryzacje(Polaryzacja polaryzacja);
    void ustawRodzaj(RodzajFali rodzaj);
    // The same time, the wave sampled again through these elements (a bench
    // sprawdzTor accepts; none for the free wave).
    void ustawTor(const Tor &tor);
    const Tor &tor() const { return scena_.tor; }

    // The fewest ticks after which the picture comes back to where it was: one
    // period, or at the constant speed, when a period is not a whole number of
    // ticks, the fewest periods that are (at most four).
    std::uint64_t taktowPowtorzenia() const;
    // How many periods those ticks hold.
    std::uint64_t okresowPowtorzenia() const;

    // How fast the wall clock runs the ticks; the ticks stay as they are.
    ustawienia::Tempo tempo() const { return tempo_; }
    void ustawTempo(ustawienia::Tempo tempo) { tempo_ = tempo; }
    // The wall clock's period, in milliseconds.
    std::uint32_t interwal() const { return ustawienia::interwalZegara(tempo_); }

    // Ten minutes of ticks at the normal tempo, forty at a quarter.
    static constexpr std::size_t pamiecTaktow = 15000;

private:
    void uruchom(Wejscie wejscie);

    Scena scena_;
    PoprzednieCzasy poprzednieCzasy_{pamiecTaktow};
    ustawienia::Tempo tempo_ = ustawienia::Tempo::normalne;
    std::uint64_t takty_ = 0;
    std::uint64_t klatki_ = 0;
};

} // namespace orvensa
