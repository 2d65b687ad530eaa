#pragma once

#include "tlumaczenie.h"
#include "ustawienia.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvensa {

// Everything a person can ask of the program, by a menu, a key, a button or a
// slider, in the order of the table below.
enum class Polecenie : std::uint8_t {
    start,
    pauza,
    koniec,
    opisProgramu,
    oProgramie,
    kopiujObraz,
    kopiujWidok,
    kopiujOdnosnik,
    zapiszObraz,
    zapiszSvg,
    zapiszAnimacje,
    zapiszFilm,
    zapiszDane,
    rozmiarZapisu,
    klatkiZapisu,
    nastepnaKlatka,
    poprzedniaKlatka,
    odPoczatku,
    tempo,
    predkosc,
    jednostki,
    polaryzacja,
    rodzajFali,
    wartosci,
    linijka,
    grzbiet,
    energia,
    natezenie,
    stoper,
    sonda,
    sondaWstecz,
    sondaNaprzod,
    sonda2,
    czolo,
    dodajPolaryzator,
    dodajCwiercfalowa,
    dodajPolfalowa,
    dodajSzklo,
    dodajLustro,
    usunElement,
    usunWszystkie,
    obrocWstecz,
    obrocNaprzod,
    obrocWsteczDrobno,
    obrocNaprzodDrobno,
    nastepnyElement,
    poprzedniElement,
    przesunWstecz,
    przesunNaprzod,
    przesunWsteczDrobno,
    przesunNaprzodDrobno,
    pelnyEkran,
    skroty,
    dlaNauczyciela,
    jezyk,
    startPauza,
    opis,
    zamknij,
    menuObrazu,
    obrot,
    perspektywa,
    dlugoscFali,
    amplituda,
    amplitudaPola,
    startStopera,
    stopStopera,
    polozenieSondy,
    polozenieSondy2,
    wybranyElement,
    polozenieElementu,
};

// Where a command is offered; a command may be in several places.
enum Miejsce : unsigned {
    nigdzie = 0,
    pasekMenu = 1u << 0,
    menuPomocy = 1u << 1,
    menuObrazu = 1u << 2,
    rzadDotyku = 1u << 3,
    suwaki = 1u << 4,
    // The picture's submenu of what stands in the wave's path
    // (podpisMenuToru), where the first of its rows stands in the table.
    menuToru = 1u << 5,
};

inline constexpr std::string_view podpisMenuToru = doTlumaczenia("orvensa", "Na drodze fali");
inline constexpr std::string_view nazwaMenuToru = "NaDrodzeFali1";

// Which face offers it: a page can't close its tab, and a desktop has no
// address to copy.
enum class Twarz { obie, pulpit, strona };

// When it can be done: stepping by hand only while the clock stands still,
// back only as far as the times kept, and an animation of every second frame
// only where it still loops exactly; the field in V/m only in real units; a
// stopwatch stopped only once it was started; the second probe's place only
// while it is on. An element is added where there is a place for it, and the bench's other
// commands act while something stands in the wave's path.
enum class Kiedy {
    zawsze,
    wPauzie,
    gdyMoznaCofnac,
    gdyCoDrugaSieZapetla,
    zSonda,
    wJednostkach,
    zeStoperem,
    zDrugaSonda,
    zMiejscemNaTorze,
    zElementami
};

// What it is: done at once, switched on and off, one of a group's choices,
// or a number in a range.
enum class Rodzaj { czynnosc, przelacznik, wybor, liczba };

// Who carries it out: the playback, or the face (dialogs, files, the
// clipboard, the screen, the language).
enum class Wykonawca { rdzen, twarz };

// One choice of a group: its name in the face, its caption, its value and
// its token in a view's text (empty where a view doesn't hold it).
struct Wybor
{
    std::string_view nazwa;
    std::string_view podpis;
    std::int32_t wartosc;
    std::string_view token;
};

class Fala;
struct Nastawy;

// A field that holds no value now (a probe switched off): outside every
// range, so a view never writes it.
inline constexpr std::int64_t bezWartosci = std::numeric_limits<std::int64_t>::min();

// A setting's description, beside its command's: where it lives in the one
// state value (Nastawy), its key in a view's text, a number's range and unit,
// and the captions a change of it shows. Its kind (a switch, a group's
// choices, a number) and its caption are its command's; its default is
// Nastawy's own. A setting of the wave itself also says how the running wave
// takes it.
struct Wlasciwosc
{
    // Its key in a view's text; empty where a view doesn't hold it.
    std::string_view token;
    Zakres zakres{0, 0, 0};
    // After a number in its caption (" j.", "°").
    std::string_view jednostka;
    // A switch's caption when on and when off; a group's caption, its
    // choice's caption for %1 ("Tempo: %1"), none where it says nothing; a
    // number's, its value as a length for %1, or none for "caption: value".
    std::string_view wlaczone;
    std::string_view wylaczone;
    std::int64_t (*czytaj)(const Nastawy &) = nullptr;
    void (*ustaw)(Nastawy &, std::int64_t) = nullptr;
    // The running wave given the new value; none for what only the picture
    // or a copy of it shows.
    void (*naFali)(Fala &, const Nastawy &) = nullptr;
    // A number that is a length of the model, written in the units chosen.
    bool dlugosc = false;
    // Whether the picture shows it: a change of it is a new frame.
    bool naObrazie = true;
    // How many decimals a view writes it with, '.' before them: the value
    // held is the number written times 10^dziesietnych.
    int dziesietnych = 0;

    constexpr bool jest() const { return czytaj != nullptr; }
};

// One row of the table. klawisze are portable key names, several joined by
// "; "; dzialanie is what "Skróty klawiszowe" says the keys do (empty when it
// doesn't list them). nazwa names the face's element (the QAction's
// objectName, the page's id); oddzielPrzed draws a line above it in a menu.
// A setting's row says the rest of it in wlasciwosc.
struct OpisPolecenia
{
    Polecenie id;
    std::string_view nazwa;
    std::string_view podpis;
    std::string_view klawisze;
    unsigned gdzie;
    Twarz twarz;
    Kiedy kiedy;
    Rodzaj rodzaj;
    Wykonawca wykonawca;
    std::string_view dzialanie;
    std::span<const Wybor> wybory = {};
    bool oddzielPrzed = false;
    Wlasciwosc wlasciwosc = {};
};

inline constexpr std::size_t liczbaPolecen =
    static_cast<std::size_t>(Polecenie::polozenieElementu) + 1;

// Every command, once (its rows are in polecenia.cpp, in Polecenie's order):
// both faces build their menus, keys and touch buttons from it, "Skróty
// klawiszowe" lists its keys, and a setting's row describes it for the
// playback, the view's text and the help. The keys are window-wide, and none
// is one a slider uses, even with a modifier held.
extern const std::array<OpisPolecenia, liczbaPolecen> tabelaPolecen;

// The groups' choices, as the rows hold them.
namespace polecenia {
// The sizes of a copy: the canvas's own, two and three times finer.
extern const std::span<const Wybor> rozmiary;
// Every how many ticks an animation takes a frame.
extern const std::span<const Wybor> klatkiZapisu;
// The values are ustawienia::Tempo's; the tokens are how many times slower.
extern const std::span<const Wybor> tempa;
// The values are ustawienia::Predkosc's.
extern const std::span<const Wybor> predkosci;
// What one unit of the model's length stands for; the values are Jednostki's.
extern const std::span<const Wybor> jednostki;
// How E turns as the wave passes; the values are Polaryzacja's.
extern const std::span<const Wybor> polaryzacje;
// A travelling wave, or one standing before a mirror; RodzajFali's values.
extern const std::span<const Wybor> rodzajeFali;
// Each language named in itself, whatever the language shown.
extern const std::span<const Wybor> jezyki;
} // namespace polecenia

inline const OpisPolecenia &opis(Polecenie id)
{
    return tabelaPolecen[static_cast<std::size_t>(id)];
}

constexpr bool naTwarzy(const OpisPolecenia &p, Twarz twarz)
{
    return p.twarz == Twarz::obie || p.twarz == twarz;
}

// The row a face's element names, if any.
std::optional<Polecenie> polecenieONazwie(std::string_view nazwa);

// A group's choice of that value, or of that token; none for another.
const Wybor *wyborOWartosci(Polecenie grupa, std::int32_t wartosc);
const Wybor *wyborOTokenie(Polecenie grupa, std::string_view token);

// The row of the setting a view's key names, if any.
const OpisPolecenia *ustawienieOTokenie(std::string_view token);

// A group's tokens as a refusal lists them: "pl, en, uk".
std::string tokenyWyboru(Polecenie grupa);

// Where a key or a gesture works, as "Skróty klawiszowe" lists it.
enum class Gdzie { wszedzie, pulpit, strona, dotyk };

// One line of "Skróty klawiszowe": the keys or gesture as a person reads
// them (marked for translation), and what they do.
struct Skrot
{
    std::string_view klawisze;
    std::string_view dzialanie;
    Gdzie gdzie;
};

// The keys and gestures that belong to no command: the sliders', the
// focus's, the menu bar's and the picture's own.
extern const std::span<const Skrot> gesty;

// How a command's keys read in the list: "Space" is "Spacja", and several
// keys are joined by ", ".
inline constexpr std::string_view nazwaSpacji = doTlumaczenia("orvensa", "Spacja");

// One line as a face lists it.
struct LiniaSkrotu
{
    std::string klawisze;
    std::string_view dzialanie;
    Gdzie gdzie;
};

// A command's keys as a person reads them: "Space" as nazwaSpacji (for the
// face to translate), several joined by ", ".
std::string czytelneKlawisze(std::string_view klawisze);

// Every line of "Skróty klawiszowe": each command's keys in the table's
// order, then the gestures. The keys' text is the table's, but for
// nazwaSpacji in place of "Space" and ", " between several.
std::vector<LiniaSkrotu> skroty();

} // namespace orvensa
