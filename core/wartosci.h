#pragma once

#include "elementy.h"
#include "fala.h"
#include "jednostki.h"
#include "nastawy.h"
#include "polaryzacja.h"
#include "rysunek.h"
#include "scena.h"
#include "tlumaczenie.h"

#include "ustawienia.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvensa {

// What the values on the picture say of a wave: its wavelength, period,
// frequency and speed, the time since the start and the amplitude. Times in
// seconds of the animation at the normal tempo (a tick is 0.04 s, whatever
// the tempo), lengths in the model's units; and how many times longer the
// clock waits between ticks at the tempo in force (1, 2 or 4).
struct Wartosci
{
    double lambda;
    double okres;
    double czestotliwosc;
    double predkosc;
    double czas;
    double amplituda;
    double tempo = 1;
    // E₀ in V/m at this amplitude in real units; 0 where it has no value.
    double e0 = 0;
};
Wartosci wartosci(const Fala &fala);

// E₀, B₀ and the intensity I as the values show them, each to three
// significant digits, B₀ to four where three would not give back E₀ times c
// to E₀'s digits: B₀ = E₀/c and I = ½·c·ε₀·E₀² of E₀ as shown, in V/m, T and
// W/m².
struct PolePokazane
{
    Cyfry e;
    Cyfry b;
    Cyfry natezenie;
};
PolePokazane polePokazane(double e0);
// E₀ in mV/m at the slider's amplitude of 100, in V/m at this amplitude: it
// grows with the slider as the drawing's fields do.
double e0WAmplitudzie(std::int32_t e0, double amplituda);

// The lines the picture shows them in, in the language of the translation
// (Polish without one) and in the units chosen: "λ = 200 j.", "T = 10,0 s" …
// Each value to three significant digits, or four where three would not let
// λ·f give v and T·f give 1 to the digits shown; λ and v exactly.
// The largest share, up to all, of offsets from c that keeps every point
// within the picture's border: where one would cross it, all shrink alike.
double wObrazie(NaEkranie c, std::span<const std::array<double, 2>> odsuniecia);

std::vector<std::string> wierszeWartosci(const Wartosci &w, Jednostki jednostki = Jednostki::model,
                                         const Tlumaczenie &tlumaczenie = {});

// A length of so many model units as the values write it, exactly and with
// at least cyfr significant digits: "301 j.", "3,01 m", "481,6 nm".
std::string dlugoscFali(std::int32_t lambda, Jednostki jednostki,
                        const Tlumaczenie &tlumaczenie = {}, int cyfr = 3);

// One number of the scale along the axis of travel: at which of the model's
// y, and what it says where on the canvas.
struct PodpisLinijki
{
    std::int32_t y;
    Napis napis;
};

// The measures of a probe's graph, in canvas pixels: a value for each of so
// many columns across one period, up to so far either side of its middle
// line for the largest amplitude.
inline constexpr int kolumnWykresu = 500;
inline constexpr int zasiegWykresu = 48;

// A probe's graph: E and B at its y over one period, each column's value in
// canvas pixels up from the middle line (up as the picture's E and B point,
// where their letters stand), the column of now, its title ("E i B w y =
// 100 j.") and its period's line ("T = 10,0 s"). And all of it as the strip
// below the picture draws it: the strip's box (columns and rows from its
// first corner to before its second), the time axis across the middle and
// the value axis at the start, E and B through a point a column, the line of
// now, and the texts: the title and the period above.
//
// Its scales: ticks on the time axis with their times below them, in the
// unit of the period's line, and that unit at the row's start; ticks on the
// value axis with their values left of it, in the units shown. In the
// model's units E and B share that axis, both in its units; with E₀ in V/m
// it is E's (red), and B has its own at the end of the time axis (blue),
// its values inside. The legend in the title's row names each curve, the
// component it plots in the triad's axes and its unit, beside a piece of
// its line.
//
// All of it in the canvas's pixels for characters at their own size; the
// raster's napisyWykresu (klatka.h) keeps the texts apart: at any scale a
// value's number that would touch another text (B's lowest beside the time's
// unit) stands nearer the middle line or is left out, and where a surface
// sets the characters larger (below scale 1) the others move too, a text of
// the title row one of its pieces.
struct PodzialkaWykresu
{
    std::vector<Odcinek> kreski;
    std::vector<Napis> liczby;

    friend bool operator==(const PodzialkaWykresu &, const PodzialkaWykresu &) = default;
};
struct Wykres
{
    std::int32_t y = 0;
    // With a second probe, its E the same way, drawn dashed (a line through
    // each dash's points), and its legend's dashes and text; the title then
    // names both places.
    std::optional<std::int32_t> y2;
    std::vector<std::int32_t> e2;
    std::vector<std::vector<NaEkranie>> liniaE2;
    std::vector<Odcinek> legendaE2;
    Napis opisE2{};
    std::vector<std::int32_t> e;
    std::vector<std::int32_t> b;
    int teraz = 0;
    NaEkranie pasOd{};
    NaEkranie pasDo{};
    Odcinek osCzasu{};
    Odcinek osWartosci{};
    std::vector<NaEkranie> liniaE;
    std::vector<NaEkranie> liniaB;
    Odcinek chwila{};
    Napis tytul;
    // The title as short as it still reads, for a row with no room for it
    // whole: the legend names E and B ("y = 100 j.").
    std::string krotkiTytul;
    Napis okres;
    PodzialkaWykresu czas;
    // E's, or both fields' in the model's units (wspolna).
    PodzialkaWykresu wartosciE;
    std::optional<Odcinek> osB;
    PodzialkaWykresu wartosciB;
    bool wspolna = true;
    Napis jednostkaCzasu;
    Odcinek legendaE{};
    Odcinek legendaB{};
    Napis opisE;
    Napis opisB;

    friend bool operator==(const Wykres &, const Wykres &) = default;
};

// Whether two graphs differ in their line of now at most (teraz, chwila):
// all that a tick moves in one, so that a picture can draw the rest once.
bool tylkoChwilaInna(const Wykres &a, const Wykres &b);

// The components the graph plots, in the triad's axes: E along z and B along
// x for a vertical E, E along x and B against z for a horizontal one, and
// otherwise E along the polarisation's line and B across it.
struct SkladoweWykresu
{
    std::string_view e;
    std::string_view b;
};
SkladoweWykresu skladoweWykresu(Polaryzacja polaryzacja);

// E and B at y on the axis of travel at the time phase wt (from 0 to 2 pi
// over a period, 0 where the period starts), as drawn lengths along the
// model's x and z: how the probe's graph samples the field, and so the phase
// between two probes and the view from the front too.
PoleT<double> poleWSondzie(const Scena &scena, double y, double wt);

// The phase of E at y2 behind that at y1, in degrees from -180 to 180 (180
// rather than -180): measured from the two probes' signals over a period,
// E's complex amplitude at each (its every component's, as a time series
// gives it) and the angle of the second against the first. None where either
// signal is too weak for a phase, or the two are at right angles.
std::optional<double> roznicaFaz(const Scena &scena, std::int32_t y1, std::int32_t y2);

// A step for a scale: 1, 2 or 5 times a power of ten, the least not below v.
Cyfry krokPodzialki(double v);

// One arrow of the flow of energy, in canvas pixels: from the foot of a
// field's arrow along the axis of travel, its head's corners either side.
struct StrzalkaEnergii
{
    NaEkranie stopa;
    NaEkranie czubek;
    NaEkranie lewy;
    NaEkranie prawy;
};

// The flow's arrow at its largest, in the model's units along y: twice the
// arrows' spacing, so that a strong flow reads as one line of heads.
inline constexpr int najdluzszaStrzalkaEnergii = 30;

// The records of the screen table whose first point each field's letter
// stands by: E by the vertical arm and B by the one across, but for a
// horizontal E the other way round.
struct LiteryPol
{
    int e = rekord::ramieE;
    int b = rekord::ramieB;
};
LiteryPol literyPol(Polaryzacja polaryzacja);

// The view from the front, in its box at the picture's corner above the
// graph's end: E's tip at the probe over one period as an observer facing
// the oncoming wave sees it (the triad's Z up, its X to the left, so that a
// right-handed wave turns clockwise, from X towards Z), through the
// samples in time's order; an arrow on that path the way it turns (none for
// a line); E now red and B now blue from the middle, each with its head;
// the triad's X and Z on the axes, and the title.
struct WidokCzola
{
    NaEkranie rogOd{};
    NaEkranie rogDo{};
    NaEkranie srodek{};
    Odcinek osX{};
    Odcinek osZ{};
    Napis x{};
    Napis z{};
    Napis tytul{};
    std::vector<NaEkranie> droga;
    std::optional<Trojkat> obrot;
    Odcinek e{};
    Trojkat grotE{};
    Odcinek b{};
    Trojkat grotB{};
};

// The box's size, and how many samples the path takes over a period.
inline constexpr int bokCzola = 116;
inline constexpr int probekCzola = 120;

// The front view of E and B at y now, in the language given.
WidokCzola widokCzola(const Scena &scena, std::int32_t y, const Tlumaczenie &tlumaczenie = {});

// What a picture shows beside the wave itself, ready to draw: the values'
// lines, where the fields' letters stand, the scale's ticks and numbers (none
// without the scale), the sample at the crest marked (-1 for none) and its
// marker, the probe's marker and graph, the flow of energy's arrows and the
// standing wave's mirror (its four corners, none for a travelling wave), and
// the bench's elements. Its texts write a negative number with the minus sign.
struct Dodatki
{
    std::vector<std::string> wiersze;
    LiteryPol litery;
    std::vector<Odcinek> kreskiLinijki;
    std::vector<PodpisLinijki> linijka;
    int grzbiet = -1;
    std::optional<Trojkat> znacznikGrzbietu;
    std::optional<Trojkat> znacznikSondy;
    // The second probe's pointer, drawn hollow.
    std::optional<Trojkat> znacznikSondy2;
    std::optional<Wykres> wykres;
    std::optional<WidokCzola> czolo;
    std::vector<StrzalkaEnergii> energia;
    std::vector<NaEkranie> lustro;
    std::vector<RysunekElementu> elementy;
};

// The frame alone beside its wave: the letters where its polarisation puts
// them, and the values' lines where given.
Dodatki samaFala(const Scena &scena, std::vector<std::string> wiersze = {});

// The flow of energy at each arrow's foot, E x B of the arrows drawn: along
// the axis of travel, najdluzszaStrzalkaEnergii at its largest in a travelling
// wave (E0 B0), none where it is too short to see.
std::vector<StrzalkaEnergii> strzalkiEnergii(const Scena &scena);

// The mirror of a standing wave, across the axis at yLustra: a square a
// little larger than the field's largest arrow.
std::vector<NaEkranie> lustro(const Scena &scena);

// The mean flow of energy over a period as a share of its largest, the same
// at every point: a half for a linear travelling wave, 1 for a circular one,
// 0 for a standing wave.
double sredniPrzeplyw(Polaryzacja polaryzacja, RodzajFali rodzaj);
// Through the bench (Scena::lawa), the same at y, where each region has its
// own: the incident wave's share that flows on there (Lawa::odczyty).
double sredniPrzeplyw(const Scena &scena, double y);

// The scale's ticks every 25 units of y, its numbers every 100, from the
// wave's origin (y = -225) to where it ends (225); y = 0 is its middle.
inline constexpr std::int32_t krokLinijki = 25;
inline constexpr std::int32_t krokPodpisowLinijki = 100;

// What a picture shows beside the wave and how it writes it: the settings
// (the values, in which units; the scale; the crest marked; the probe; the
// flow of energy) and the language. A copy of the playback's, for an
// animation made from a copy of its wave.
struct Nakladki : Nastawy
{
    Tlumaczenie tlumaczenie;

    // The picture's height: the canvas's, and the probe's graph below it.
    int wysokosc() const { return wysokoscObrazu + (sonda ? wysokoscWykresu : 0); }

    // The lines for this wave, none while they are not shown.
    std::vector<std::string> wiersze(const Fala &fala) const;
    Dodatki dodatki(const Fala &fala) const;

private:
    Wykres wykres(const Fala &fala, std::int32_t y) const;
    // The second probe's E on the graph, its legend and the title naming both.
    void drugaSonda(Wykres &w, const Scena &s, std::int32_t y2, double skala) const;
    // The lines the two probes give: Δy, Δy/λ and the phase Δφ between them.
    std::vector<std::string> wierszeSond(const Fala &fala) const;
    // The stopwatch's ticks so far, none while it is reset.
    std::optional<std::int64_t> taktowStopera(const Fala &fala) const;
    // Its lines: the animation's time, the real one, how far a crest went,
    // and the tempo when it isn't the normal one.
    std::vector<std::string> wierszeStopera(const Fala &fala, std::int64_t taktow) const;
    // The bench's readings: the flow after each element along the axis as a
    // share of the incident one, and R and T of the whole bench.
    std::vector<std::string> wierszeToru(const Fala &fala) const;
    // Behind the bench's elements the intensity where it is read: the
    // region's mean flow, at the probe or where the wave leaves the picture.
    std::string natezenieNaTorze(const Fala &fala) const;
    // The wave's values, with its E₀ in V/m where it has one.
    Wartosci wartosciPola(const Fala &fala) const;
    // The graph's scales, legend and units, pikseliB being B's amplitude in
    // the graph's pixels.
    void skale(Wykres &w, const Wartosci &wartosci, Polaryzacja polaryzacja, double pikseliB) const;
};

// Where the axis of travel passes y on the screen, in canvas pixels: on the
// straight line it is drawn as, from the wave's origin to its far end.
NaEkranie naOsi(const Scena &scena, std::int32_t y);

// The whole y of the axis nearest a point of the canvas, within the probe's
// range, and how far the point is from the probe's marker at that y: where a
// drag of the marker puts it.
struct PodPunktem
{
    std::int32_t y;
    double odMarkera;
};
PodPunktem podPunktem(const Scena &scena, double x, double y);
// How far a point of the canvas is from the middle of the probe's marker at y.
double odMarkeraSondy(const Scena &scena, std::int32_t y, double x, double yEkranu);
// How far below the axis point the marker's middle is, and how near it a
// press takes hold of it.
inline constexpr int srodekMarkeraSondy = 7;
inline constexpr int chwytMarkeraSondy = 14;

// The sample nearest the crest of E (its tip highest on the screen) that is
// furthest on and still in the picture: as the wave moves, the same crest, until it leaves and the
// one behind it is marked. -1 where no sample is within the picture.
// Through a bench, a crest of the field drawn (grzbiet.h).
int probkaGrzbietu(const Scena &scena);
// With the stopwatch running: the crest that has gone so far (in the model's
// units) since it was started, followed across the whole picture: the one
// furthest on then, and when it leaves, the one nearest the axis's start.
int probkaGrzbietu(const Scena &scena, double przebyta);

} // namespace orvensa
