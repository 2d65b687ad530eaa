#pragma once

#include "tlumaczenie.h"

#include <array>
#include <cstddef>
#include <cstdint>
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
    zapiszAnimacje,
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
    sonda,
    sondaWstecz,
    sondaNaprzod,
    pelnyEkran,
    skroty,
    jezyk,
    startPauza,
    opis,
    zamknij,
    menuObrazu,
    obrot,
    perspektywa,
    dlugoscFali,
    amplituda,
    polozenieSondy,
};

// Where a command is offered; a command may be in several places.
enum Miejsce : unsigned {
    nigdzie = 0,
    pasekMenu = 1u << 0,
    menuPomocy = 1u << 1,
    menuObrazu = 1u << 2,
    rzadDotyku = 1u << 3,
    suwaki = 1u << 4,
};

// Which face offers it: a page can't close its tab, and a desktop has no
// address to copy.
enum class Twarz { obie, pulpit, strona };

// When it can be done: stepping by hand only while the clock stands still,
// back only as far as the times kept, and an animation of every second frame
// only where it still loops exactly.
enum class Kiedy { zawsze, wPauzie, gdyMoznaCofnac, gdyCoDrugaSieZapetla, zSonda };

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

// One row of the table. klawisze are portable key names, several joined by
// "; "; dzialanie is what "Skróty klawiszowe" says the keys do (empty when it
// doesn't list them). nazwa names the face's element (the QAction's
// objectName, the page's id); oddzielPrzed draws a line above it in a menu.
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
};

namespace polecenia {

inline constexpr auto rozmiary = std::to_array<Wybor>({
    {"Rozmiar1", "", 1, ""},
    {"Rozmiar2", "", 2, ""},
    {"Rozmiar3", "", 3, ""},
});

// Every how many ticks an animation takes a frame: where every second one
// still loops exactly (an even number of ticks), half the file.
inline constexpr auto klatkiZapisu = std::to_array<Wybor>({
    {"Wszystkieklatki1", doTlumaczenia("orvensa", "Wszystkie (25 na sekundę)"), 1, ""},
    {"Codrugaklatka1", doTlumaczenia("orvensa", "Co druga (12,5 na sekundę)"), 2, ""},
});

// The values are ustawienia::Tempo's; the tokens are how many times slower.
inline constexpr auto tempa = std::to_array<Wybor>({
    {"Normalne1", doTlumaczenia("orvensa", "Normalne"), 0, "1"},
    {"Wolniej1", doTlumaczenia("orvensa", "Wolniej (×½)"), 1, "2"},
    {"Powoli1", doTlumaczenia("orvensa", "Powoli (×¼)"), 2, "4"},
});

// The values are ustawienia::Predkosc's.
inline constexpr auto predkosci = std::to_array<Wybor>({
    {"Stalyokres1", doTlumaczenia("orvensa", "Stały okres (jak w modelu)"), 0, "okres"},
    {"Stalapredkosc1", doTlumaczenia("orvensa", "Stała prędkość (jak w próżni)"), 1, "stala"},
});

// What one unit of the model's length stands for; the values are
// Jednostki's. Any but the model's own puts the wave at the speed of light.
inline constexpr auto jednostki = std::to_array<Wybor>({
    {"Jednostkimodelu1", doTlumaczenia("orvensa", "Jednostki modelu"), 0, "model"},
    {"Radio1", doTlumaczenia("orvensa", "Fale radiowe (1 j. = 1 cm)"), 1, "radio"},
    {"Mikrofale1", doTlumaczenia("orvensa", "Mikrofale (1 j. = 0,5 mm)"), 2, "mikrofale"},
    {"Podczerwien1", doTlumaczenia("orvensa", "Podczerwień (1 j. = 40 nm)"), 3, "podczerwien"},
    {"Swiatlo1", doTlumaczenia("orvensa", "Światło (1 j. = 1,6 nm)"), 4, "swiatlo"},
    {"Rentgen1", doTlumaczenia("orvensa", "Promieniowanie X (1 j. = 1 pm)"), 5, "rentgen"},
});

// How E turns as the wave passes; the values are Polaryzacja's. Right- and
// left-handed as optics books say: seen facing the oncoming wave.
inline constexpr auto polaryzacje = std::to_array<Wybor>({
    {"Pionowa1", doTlumaczenia("orvensa", "Liniowa pionowa"), 0, "pionowa"},
    {"Pozioma1", doTlumaczenia("orvensa", "Liniowa pozioma"), 1, "pozioma"},
    {"Skosna1", doTlumaczenia("orvensa", "Liniowa skośna (45°)"), 2, "skosna"},
    {"Kolowaprawa1", doTlumaczenia("orvensa", "Kołowa prawoskrętna"), 3, "kolowa-prawa"},
    {"Kolowalewa1", doTlumaczenia("orvensa", "Kołowa lewoskrętna"), 4, "kolowa-lewa"},
    {"Eliptyczna1", doTlumaczenia("orvensa", "Eliptyczna prawoskrętna"), 5, "eliptyczna"},
});

// A travelling wave, or one standing before a mirror; the values are
// RodzajFali's.
inline constexpr auto rodzajeFali = std::to_array<Wybor>({
    {"Biegnaca1", doTlumaczenia("orvensa", "Biegnąca"), 0, "biegnaca"},
    {"Stojaca1", doTlumaczenia("orvensa", "Stojąca (lustro w y = 225 j.)"), 1, "stojaca"},
});

// Each language named in itself, whatever the language shown.
inline constexpr auto jezyki = std::to_array<Wybor>({
    {"Jezykpolski1", "Polski", 0, "pl"},
    {"Jezykangielski1", "English", 1, "en"},
    {"Jezykukrainski1", "Українська", 2, "uk"},
});

} // namespace polecenia

// Every command, once: both faces build their menus, keys and touch buttons
// from it, and "Skróty klawiszowe" lists its keys. The keys are window-wide,
// and none is one a slider uses, even with a modifier held.
inline constexpr auto tabelaPolecen = std::to_array<OpisPolecenia>({
    {Polecenie::start, "Start1", doTlumaczenia("orvensa", "Start"), "", pasekMenu, Twarz::obie,
     Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::rdzen, ""},
    {Polecenie::pauza, "Pauza1", doTlumaczenia("orvensa", "Pauza"), "", pasekMenu, Twarz::obie,
     Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::rdzen, ""},
    {Polecenie::koniec, "Koniec1", doTlumaczenia("orvensa", "Koniec"), "", pasekMenu, Twarz::obie,
     Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz, ""},
    {Polecenie::opisProgramu, "Opisprogramu", doTlumaczenia("orvensa", "Opis programu"), "",
     menuPomocy, Twarz::obie, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz, ""},
    {Polecenie::oProgramie, "Oprogramie2", doTlumaczenia("orvensa", "O programie"), "", menuPomocy,
     Twarz::obie, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz, ""},
    {Polecenie::kopiujObraz, "Kopiujobraz1", doTlumaczenia("orvensa", "Kopiuj obraz"), "Ctrl+C",
     menuObrazu, Twarz::obie, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz,
     doTlumaczenia("orvensa", "kopiuj obraz")},
    {Polecenie::kopiujWidok, "Kopiujwidok1", doTlumaczenia("orvensa", "Kopiuj widok"),
     "Ctrl+Shift+C", menuObrazu, Twarz::pulpit, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz,
     doTlumaczenia("orvensa", "kopiuj widok (ustawienia jako tekst)")},
    {Polecenie::kopiujOdnosnik, "Kopiujodnosnik1", doTlumaczenia("orvensa", "Kopiuj odnośnik"),
     "Ctrl+Shift+C", menuObrazu, Twarz::strona, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz,
     doTlumaczenia("orvensa", "kopiuj odnośnik do tego widoku")},
    {Polecenie::zapiszObraz, "Zapiszobraz1", doTlumaczenia("orvensa", "Zapisz obraz…"), "Ctrl+S",
     menuObrazu, Twarz::obie, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz,
     doTlumaczenia("orvensa", "zapisz obraz")},
    {Polecenie::zapiszAnimacje, "Zapiszanimacje1", doTlumaczenia("orvensa", "Zapisz animację…"), "",
     menuObrazu, Twarz::obie, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz, ""},
    {Polecenie::zapiszDane, "Zapiszdane1", doTlumaczenia("orvensa", "Zapisz dane…"), "", menuObrazu,
     Twarz::obie, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz, ""},
    {Polecenie::rozmiarZapisu, "Rozmiarzapisu1", doTlumaczenia("orvensa", "Rozmiar zapisu"), "",
     menuObrazu, Twarz::obie, Kiedy::zawsze, Rodzaj::wybor, Wykonawca::rdzen, "",
     polecenia::rozmiary},
    {Polecenie::klatkiZapisu, "Klatkizapisu1", doTlumaczenia("orvensa", "Klatki animacji"), "",
     menuObrazu, Twarz::obie, Kiedy::gdyCoDrugaSieZapetla, Rodzaj::wybor, Wykonawca::rdzen, "",
     polecenia::klatkiZapisu},
    {Polecenie::nastepnaKlatka,
     "Nastepnaklatka1",
     doTlumaczenia("orvensa", "Następna klatka"),
     ".",
     menuObrazu | rzadDotyku,
     Twarz::obie,
     Kiedy::wPauzie,
     Rodzaj::czynnosc,
     Wykonawca::rdzen,
     doTlumaczenia("orvensa", "następna klatka (w pauzie)"),
     {},
     true},
    {Polecenie::poprzedniaKlatka, "Poprzedniaklatka1",
     doTlumaczenia("orvensa", "Poprzednia klatka"), ",", menuObrazu | rzadDotyku, Twarz::obie,
     Kiedy::gdyMoznaCofnac, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "poprzednia klatka (w pauzie)")},
    {Polecenie::odPoczatku, "Odpoczatku1", doTlumaczenia("orvensa", "Od początku"), "0", menuObrazu,
     Twarz::obie, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "od początku")},
    {Polecenie::tempo, "Tempo1", doTlumaczenia("orvensa", "Tempo"), "", menuObrazu, Twarz::obie,
     Kiedy::zawsze, Rodzaj::wybor, Wykonawca::rdzen, "", polecenia::tempa},
    {Polecenie::predkosc, "Predkoscfali1", doTlumaczenia("orvensa", "Prędkość fali"), "",
     menuObrazu, Twarz::obie, Kiedy::zawsze, Rodzaj::wybor, Wykonawca::rdzen, "",
     polecenia::predkosci},
    {Polecenie::jednostki, "Jednostki1", doTlumaczenia("orvensa", "Jednostki"), "", menuObrazu,
     Twarz::obie, Kiedy::zawsze, Rodzaj::wybor, Wykonawca::rdzen, "", polecenia::jednostki},
    {Polecenie::polaryzacja, "Polaryzacja1", doTlumaczenia("orvensa", "Polaryzacja"), "",
     menuObrazu, Twarz::obie, Kiedy::zawsze, Rodzaj::wybor, Wykonawca::rdzen, "",
     polecenia::polaryzacje},
    {Polecenie::rodzajFali, "Rodzajfali1", doTlumaczenia("orvensa", "Rodzaj fali"), "", menuObrazu,
     Twarz::obie, Kiedy::zawsze, Rodzaj::wybor, Wykonawca::rdzen, "", polecenia::rodzajeFali},
    {Polecenie::wartosci, "Wartosci1", doTlumaczenia("orvensa", "Wartości"), "W", menuObrazu,
     Twarz::obie, Kiedy::zawsze, Rodzaj::przelacznik, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "wartości na obrazie: λ, T, f, v, t, A")},
    {Polecenie::linijka, "Linijka1", doTlumaczenia("orvensa", "Linijka"), "L", menuObrazu,
     Twarz::obie, Kiedy::zawsze, Rodzaj::przelacznik, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "linijka wzdłuż osi fali")},
    {Polecenie::grzbiet, "Grzbiet1", doTlumaczenia("orvensa", "Grzbiet fali"), "G", menuObrazu,
     Twarz::obie, Kiedy::zawsze, Rodzaj::przelacznik, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "zaznaczony grzbiet pola E")},
    {Polecenie::energia, "Energia1", doTlumaczenia("orvensa", "Przepływ energii"), "P", menuObrazu,
     Twarz::obie, Kiedy::zawsze, Rodzaj::przelacznik, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "przepływ energii: wektor Poyntinga S = E × B / μ₀")},
    {Polecenie::sonda, "Sonda1", doTlumaczenia("orvensa", "Sonda i wykres"), "S", menuObrazu,
     Twarz::obie, Kiedy::zawsze, Rodzaj::przelacznik, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "sonda na osi i wykres E i B w czasie")},
    {Polecenie::sondaWstecz, "SondaWstecz1", doTlumaczenia("orvensa", "Sonda wstecz"), "[", nigdzie,
     Twarz::obie, Kiedy::zSonda, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "sonda wstecz wzdłuż osi")},
    {Polecenie::sondaNaprzod, "SondaNaprzod1", doTlumaczenia("orvensa", "Sonda naprzód"), "]",
     nigdzie, Twarz::obie, Kiedy::zSonda, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "sonda naprzód wzdłuż osi")},
    {Polecenie::pelnyEkran,
     "Pelnyekran1",
     doTlumaczenia("orvensa", "Pełny ekran"),
     "F11",
     menuObrazu | rzadDotyku,
     Twarz::obie,
     Kiedy::zawsze,
     Rodzaj::przelacznik,
     Wykonawca::twarz,
     doTlumaczenia("orvensa", "pełny ekran; Esc go kończy"),
     {},
     true},
    {Polecenie::skroty, "Skroty1", doTlumaczenia("orvensa", "Skróty klawiszowe…"), "", menuObrazu,
     Twarz::obie, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz, ""},
    {Polecenie::jezyk, "Jezyk1", "Język / Language / Мова", "", menuObrazu, Twarz::obie,
     Kiedy::zawsze, Rodzaj::wybor, Wykonawca::twarz, "", polecenia::jezyki},
    // Keys with no entry of their own.
    {Polecenie::startPauza, "StartPauza1", doTlumaczenia("orvensa", "Start/Pauza"), "Space",
     rzadDotyku, Twarz::obie, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "start albo pauza")},
    {Polecenie::opis, "Opis1", doTlumaczenia("orvensa", "Opis programu"), "F1", nigdzie,
     Twarz::obie, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz,
     doTlumaczenia("orvensa", "opis programu")},
    {Polecenie::zamknij, "Zamknij1", doTlumaczenia("orvensa", "Zamknij"), "Ctrl+Q", nigdzie,
     Twarz::pulpit, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz,
     doTlumaczenia("orvensa", "zamknij okno")},
    {Polecenie::menuObrazu, "MenuObrazu1", doTlumaczenia("orvensa", "Menu obrazu"),
     "Menu; Shift+F10", rzadDotyku, Twarz::obie, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz,
     doTlumaczenia("orvensa", "menu obrazu")},
    // The sliders, in the order of the core's settings.
    {Polecenie::obrot, "suwakz", doTlumaczenia("orvensa", "Obrót wokół osi 'z'"), "", suwaki,
     Twarz::obie, Kiedy::zawsze, Rodzaj::liczba, Wykonawca::rdzen, ""},
    {Polecenie::perspektywa, "suwakp", doTlumaczenia("orvensa", "Perspektywa"), "", suwaki,
     Twarz::obie, Kiedy::zawsze, Rodzaj::liczba, Wykonawca::rdzen, ""},
    {Polecenie::dlugoscFali, "suwaklambda", doTlumaczenia("orvensa", "Długość fali λ"), "", suwaki,
     Twarz::obie, Kiedy::zawsze, Rodzaj::liczba, Wykonawca::rdzen, ""},
    {Polecenie::amplituda, "suwakamp", doTlumaczenia("orvensa", "Amplituda"), "", suwaki,
     Twarz::obie, Kiedy::zawsze, Rodzaj::liczba, Wykonawca::rdzen, ""},
    // Where the probe stands, set by dragging its marker.
    {Polecenie::polozenieSondy, "PolozenieSondy1", doTlumaczenia("orvensa", "Położenie sondy"), "",
     nigdzie, Twarz::obie, Kiedy::zSonda, Rodzaj::liczba, Wykonawca::rdzen, ""},
});

inline constexpr std::size_t liczbaPolecen = tabelaPolecen.size();

constexpr const OpisPolecenia &opis(Polecenie id)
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
inline constexpr auto gesty = std::to_array<Skrot>({
    {doTlumaczenia("orvensa", "Alt, F10"), doTlumaczenia("orvensa", "pasek menu"), Gdzie::pulpit},
    {doTlumaczenia("orvensa", "Strzałki, Page Up, Page Down, Home, End"),
     doTlumaczenia("orvensa", "suwak, który ma fokus"), Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "Tab, Shift+Tab"),
     doTlumaczenia("orvensa", "następna albo poprzednia kontrolka"), Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "Przeciąganie po obrazie"),
     doTlumaczenia("orvensa", "obrót (w poziomie) i perspektywa (w pionie)"), Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "Prawy przycisk myszy na obrazie"),
     doTlumaczenia("orvensa", "menu obrazu"), Gdzie::wszedzie},
    {doTlumaczenia("orvensa", "Długie dotknięcie obrazu"), doTlumaczenia("orvensa", "menu obrazu"),
     Gdzie::dotyk},
    {doTlumaczenia("orvensa", "Przyciski pod obrazem"),
     doTlumaczenia("orvensa", "start/pauza, klatka wstecz i naprzód, pełny ekran, menu"),
     Gdzie::dotyk},
});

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
