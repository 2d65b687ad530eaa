/*
 * Defines tabelaPolecen, the constant table with a row for each command, and the searches over it.
 * A row that stands for a setting carries a Wlasciwosc, built by the small constexpr functions
 * above the table: it reads a member of Nastawy as a 64-bit number, may write it back, and may
 * name a function that passes the stored value on to Fala. A view's key can thus be led to a row,
 * and its text to one of the row's choices. The searches change nothing and share only constant
 * arrays, and a static_assert holds the rows to Polecenie's order.
 */
#include "polecenia.h"

#include "fala.h"
#include "nastawy.h"
#include "widok.h"

#include <algorithm>
#include <optional>
#include <type_traits>

namespace orvensa {

namespace {

namespace wybory {

// The captions are empty because a menu names a size by its pixels: 560 × 440 at 1, 1120 × 880 at
// 2, 1680 × 1320 at 3. The tokens are empty too, so wyborOTokenie and tokenyWyboru pass these rows
// over.
constexpr auto rozmiary = std::to_array<Wybor>({
    {"Rozmiar1", "", 1, ""},
    {"Rozmiar2", "", 2, ""},
    {"Rozmiar3", "", 3, ""},
});

// Every how many ticks an animation takes a frame: where every second one
// still loops exactly (an even number of ticks), half the file.
constexpr auto klatkiZapisu = std::to_array<Wybor>({
    {"Wszystkieklatki1", doTlumaczenia("orvensa", "Wszystkie (25 na sekundę)"), 1, ""},
    {"Codrugaklatka1", doTlumaczenia("orvensa", "Co druga (12,5 na sekundę)"), 2, ""},
});

// The values are ustawienia::Tempo's; the tokens are how many times slower.
constexpr auto tempa = std::to_array<Wybor>({
    {"Normalne1", doTlumaczenia("orvensa", "Normalne"), 0, "1"},
    {"Wolniej1", doTlumaczenia("orvensa", "Wolniej (×½)"), 1, "2"},
    {"Powoli1", doTlumaczenia("orvensa", "Powoli (×¼)"), 2, "4"},
});

// The values are ustawienia::Predkosc's.
constexpr auto predkosci = std::to_array<Wybor>({
    {"Stalyokres1", doTlumaczenia("orvensa", "Stały okres (jak w modelu)"), 0, "okres"},
    {"Stalapredkosc1", doTlumaczenia("orvensa", "Stała prędkość (jak w próżni)"), 1, "stala"},
});

// What one unit of the model's length stands for; the values are
// Jednostki's. Any but the model's own puts the wave at the speed of light.
constexpr auto jednostki = std::to_array<Wybor>({
    {"Jednostkimodelu1", doTlumaczenia("orvensa", "Jednostki modelu"), 0, "model"},
    {"Radio1", doTlumaczenia("orvensa", "Fale radiowe (1 j. = 1 cm)"), 1, "radio"},
    {"Mikrofale1", doTlumaczenia("orvensa", "Mikrofale (1 j. = 0,5 mm)"), 2, "mikrofale"},
    {"Podczerwien1", doTlumaczenia("orvensa", "Podczerwień (1 j. = 40 nm)"), 3, "podczerwien"},
    {"Swiatlo1", doTlumaczenia("orvensa", "Światło (1 j. = 1,6 nm)"), 4, "swiatlo"},
    {"Rentgen1", doTlumaczenia("orvensa", "Promieniowanie X (1 j. = 1 pm)"), 5, "rentgen"},
});

// How E turns as the wave passes; the values are Polaryzacja's. Right- and
// left-handed as optics books say: seen facing the oncoming wave.
constexpr auto polaryzacje = std::to_array<Wybor>({
    {"Pionowa1", doTlumaczenia("orvensa", "Liniowa pionowa"), 0, "pionowa"},
    {"Pozioma1", doTlumaczenia("orvensa", "Liniowa pozioma"), 1, "pozioma"},
    {"Skosna1", doTlumaczenia("orvensa", "Liniowa skośna (45°)"), 2, "skosna"},
    {"Kolowaprawa1", doTlumaczenia("orvensa", "Kołowa prawoskrętna"), 3, "kolowa-prawa"},
    {"Kolowalewa1", doTlumaczenia("orvensa", "Kołowa lewoskrętna"), 4, "kolowa-lewa"},
    {"Eliptyczna1", doTlumaczenia("orvensa", "Eliptyczna prawoskrętna"), 5, "eliptyczna"},
});

// A travelling wave, or one standing before a mirror; the values are
// RodzajFali's.
constexpr auto rodzajeFali = std::to_array<Wybor>({
    {"Biegnaca1", doTlumaczenia("orvensa", "Biegnąca"), 0, "biegnaca"},
    {"Stojaca1", doTlumaczenia("orvensa", "Stojąca (lustro w y = 225 j.)"), 1, "stojaca"},
});

// Each language named in itself, whatever the language shown.
constexpr auto jezyki = std::to_array<Wybor>({
    {"Jezykpolski1", "Polski", 0, "pl"},
    {"Jezykangielski1", "English", 1, "en"},
    {"Jezykukrainski1", "Українська", 2, "uk"},
});

} // namespace wybory

// How each setting of the wave reaches the running wave.
void naFaliKatz(Fala &f, const Nastawy &n)
{
    // Fala's setters take different types, a number here and an enum further down, so these
    // functions give them one signature that a table row can hold as a plain pointer. They read
    // the value out of Nastawy, so it has to be stored there first; called earlier, they would
    // pass on the old one.
    f.ustawKatz(n.ustawienia.katz);
}
void naFaliKatp(Fala &f, const Nastawy &n)
{
    f.ustawKatp(n.ustawienia.katp);
}
void naFaliLambda(Fala &f, const Nastawy &n)
{
    f.ustawLambda(n.ustawienia.lambda);
}
void naFaliAmp(Fala &f, const Nastawy &n)
{
    f.ustawAmp(n.ustawienia.amp);
}
void naFaliTempo(Fala &f, const Nastawy &n)
{
    // The tempo lies directly in Nastawy, as do the three enums below, while the four numbers
    // above lie in its member ustawienia. That is why wybor and suwak are separate templates.
    f.ustawTempo(n.tempo);
}
void naFaliPredkosc(Fala &f, const Nastawy &n)
{
    f.ustawPredkosc(n.predkosc);
}
void naFaliPolaryzacja(Fala &f, const Nastawy &n)
{
    f.ustawPolaryzacje(n.polaryzacja);
}
void naFaliRodzaj(Fala &f, const Nastawy &n)
{
    // With this one, eight rows reach the wave: the four sliders, tempo, predkosc, polaryzacja and
    // rodzajFali. The choice of units names no such function; what follows from it is left to
    // Odtwarzanie::wynikajace.
    f.ustawRodzaj(n.rodzaj);
}

// A switch of what the picture shows, with its captions on and off.
template <bool Nastawy::*pole>
constexpr Wlasciwosc przelacznik(std::string_view token, std::string_view wlaczone,
                                 std::string_view wylaczone)
{
    // The member is a template argument, so the two lambdas capture nothing and can convert to
    // plain function pointers. Reading gives exactly 1 or 0, while writing takes any number but 0
    // as on: a written 5 reads back as 1.
    return {token,
            {0, 1, 0},
            {},
            wlaczone,
            wylaczone,
            [](const Nastawy &n) -> std::int64_t { return n.*pole ? 1 : 0; },
            [](Nastawy &n, std::int64_t v) { n.*pole = v != 0; }};
}

// A group's choice, by the value of its enum; the caption names the choice.
template <auto pole>
constexpr Wlasciwosc wybor(std::string_view token, std::string_view podpis,
                           void (*naFali)(Fala &, const Nastawy &) = nullptr)
{
    using Enum = std::remove_cvref_t<decltype(Nastawy{}.*pole)>;
    // The number is cast to the enum without a check that a choice has it, so a caller looks it up
    // first, for instance with wyborOWartosci: for tempo, 2 is Powoli1, while 7 has no choice. The
    // range stays empty because the list of choices says what is allowed. A member taken from a
    // temporary Nastawy has an rvalue reference type, and remove_cvref_t strips that to leave the
    // enum itself.
    return {token,
            {},
            {},
            podpis,
            {},
            [](const Nastawy &n) { return static_cast<std::int64_t>(n.*pole); },
            [](Nastawy &n, std::int64_t v) { n.*pole = static_cast<Enum>(v); },
            naFali};
}

// A group's choice of a number no view holds, shown by no caption.
template <std::int32_t Nastawy::*pole> constexpr Wlasciwosc wyborLiczby()
{
    // The empty token keeps the number out of ustawienieOTokenie's search. The values go by
    // position, so the empty ones have to be written out to reach the last. The nullptr stands
    // where wybor gives its wave function: the size and the frame step concern what is saved, not
    // the running wave.
    return {{},
            {},
            {},
            {},
            {},
            [](const Nastawy &n) -> std::int64_t { return n.*pole; },
            [](Nastawy &n, std::int64_t v) { n.*pole = static_cast<std::int32_t>(v); },
            nullptr,
            false,
            false};
}

// A slider's setting of the wave, in its range.
template <std::int32_t Ustawienia::*pole>
constexpr Wlasciwosc suwak(std::string_view token, const Zakres &zakres, std::string_view jednostka,
                           void (*naFali)(Fala &, const Nastawy &), bool dlugosc = false)
{
    // The value goes into Nastawy as it comes, cut from 64 to 32 bits and not held to zakres, so
    // the caller does that first, as Odtwarzanie::zmien undertakes to. Of the four sliders only
    // the wavelength sets dlugosc, though the amplitude is in the model's units too.
    return {token,
            zakres,
            jednostka,
            {},
            {},
            [](const Nastawy &n) -> std::int64_t { return n.ustawienia.*pole; },
            [](Nastawy &n, std::int64_t v) { n.ustawienia.*pole = static_cast<std::int32_t>(v); },
            naFali,
            dlugosc};
}

// The field in real units shown or not; its value is its own row's, whose
// key a view holds it by.
constexpr Wlasciwosc wlaczoneNatezenie()
{
    // Tells only whether e0 holds a value and gives no function to write it: switching the field
    // on takes an amplitude as well, which a 1 or a 0 cannot carry. The amount goes through
    // amplitudaPola, and as both rows read the same member they cannot disagree.
    return {{},
            {0, 1, 0},
            {},
            doTlumaczenia("orvensa", "Pole w V/m: pokazane"),
            doTlumaczenia("orvensa", "Pole w V/m: w jednostkach modelu"),
            [](const Nastawy &n) -> std::int64_t { return n.e0 ? 1 : 0; }};
}

// E₀ in mV/m, written in V/m with three decimals at most.
constexpr Wlasciwosc amplitudaPola()
{
    // The top of the range, 2000000000 mV/m or 2000000 V/m, still fits in 32 bits, whose largest
    // number is 2147483647, so the setter's cast loses nothing within it. An empty e0 is read as
    // bezWartosci and not as 0, which lies below the range.
    Wlasciwosc w{"e0",
                 {1, 2000000000, milliwoltowNaWolt},
                 doTlumaczenia("orvensa", " V/m"),
                 {},
                 {},
                 [](const Nastawy &n) -> std::int64_t { return n.e0 ? *n.e0 : bezWartosci; },
                 [](Nastawy &n, std::int64_t v) {
                     // The number is compared with bezWartosci while it is still 64 bits wide,
                     // before the cast. Any other number is stored, so writing one also makes the
                     // switch's row read 1.
                     n.e0 = v == bezWartosci ? std::nullopt
                                             : std::optional(static_cast<std::int32_t>(v));
                 }};
    // Three decimals are just what thousandths of a volt need: 1234 mV/m is 1.234 V/m. The member
    // is set by name, which leaves those between it and the braces above at their defaults.
    w.dziesietnych = 3;
    return w;
}

// The stopwatch's one key: started, stopped, reset in turn; the tick it was
// started at is its own row's, whose key a view holds it by.
constexpr Wlasciwosc wlaczonyStoper()
{
    // The value is 1 both while the stopwatch runs and while it stands stopped, since the start
    // tick is kept in both. The test asks whether a tick is stored, not how large it is, so a
    // start at tick 0 counts as on. One key goes through three states, which a written 1 or 0
    // could not tell apart, so no write function is given and Odtwarzanie::stoper does the steps.
    return {{},
            {0, 1, 0},
            {},
            doTlumaczenia("orvensa", "Stoper: start"),
            doTlumaczenia("orvensa", "Stoper: wyzerowany"),
            [](const Nastawy &n) -> std::int64_t { return n.stoper ? 1 : 0; }};
}

// The first of the two ticks that together hold the stopwatch's state: no start means reset, a
// start alone means running, a start and a stop mean stopped. Started at 100 and stopped at 350,
// it has measured 250 ticks.
constexpr Wlasciwosc startStopera()
{
    // The captions are left empty here, as the row of the stopwatch's key has them. Both ticks
    // have the same limits, from 0 to the last tick a view can hold.
    return {"stoper",
            {0, static_cast<std::int32_t>(najwiecejTaktow), 0},
            {},
            {},
            {},
            [](const Nastawy &n) -> std::int64_t { return n.stoper ? *n.stoper : bezWartosci; },
            [](Nastawy &n, std::int64_t v) {
                // Writes this one member only. Whoever resets the stopwatch has to clear stoperDo
                // as well, since a stop tick left behind would make the next start read as stopped
                // already.
                n.stoper =
                    v == bezWartosci ? std::nullopt : std::optional(static_cast<std::int32_t>(v));
            }};
}

// The tick a stopped stopwatch was stopped at, so that a view of it reads
// back stopped, showing the same time; none while it runs.
constexpr Wlasciwosc stopStopera()
{
    // bezWartosci comes back both from a running stopwatch and from a reset one; startStopera's
    // value tells the two apart. stoper itself is not looked at here, and the tie to a started
    // stopwatch is the table's Kiedy::zeStoperem.
    return {"stoperdo",
            {0, static_cast<std::int32_t>(najwiecejTaktow), 0},
            {},
            {},
            {},
            [](const Nastawy &n) -> std::int64_t { return n.stoperDo ? *n.stoperDo : bezWartosci; },
            [](Nastawy &n, std::int64_t v) {
                // Writing a tick turns a running stopwatch into a stopped one, and writing
                // bezWartosci lets it run on, in both cases without touching when it was started.
                n.stoperDo =
                    v == bezWartosci ? std::nullopt : std::optional(static_cast<std::int32_t>(v));
            }};
}

// The probe switched on and off; where it stands is the next row's, whose
// key a view holds it by.
constexpr Wlasciwosc wlaczonaSonda()
{
    // There is no write function, since switching the probe on needs a place to put it. The last
    // place is kept in Odtwarzanie::ostatniaSonda_, outside Nastawy, and a row's functions are
    // given Nastawy alone.
    return {{},
            {0, 1, 0},
            {},
            doTlumaczenia("orvensa", "Sonda: y = %1"),
            doTlumaczenia("orvensa", "Sonda: wyłączona"),
            [](const Nastawy &n) -> std::int64_t { return n.sonda ? 1 : 0; }};
}

// The probe has no flag of its own: a stored place means it is on, an empty one that it is off.
// One key in a view therefore says both, and ustawienieOTokenie finds this row by it because the
// switch's own token is empty.
constexpr Wlasciwosc polozenieSondy()
{
    // The limits are those both probes share. The closing nullptr and true stand where suwak has
    // its wave function and dlugosc: a probe changes nothing in the wave, so Fala is told nothing,
    // and its place is a length along the axis, marked as the wavelength is.
    return {"sonda",
            ustawienia::sonda,
            {},
            doTlumaczenia("orvensa", "Sonda: y = %1"),
            {},
            [](const Nastawy &n) -> std::int64_t { return n.sonda ? *n.sonda : bezWartosci; },
            [](Nastawy &n, std::int64_t v) {
                // The place is stored as given, without being held to the range. Writing one while
                // the probe is off switches it on, and bezWartosci switches it off.
                n.sonda =
                    v == bezWartosci ? std::nullopt : std::optional(static_cast<std::int32_t>(v));
            },
            nullptr,
            true};
}

// The second probe switched on and off, beside the first; where it stands is
// its own row's.
constexpr Wlasciwosc wlaczonaSonda2()
{
    // Looks at sonda2 alone and would read 1 even with the first probe off. That the second goes
    // with the first is said by the table, where this row has Kiedy::zSonda.
    return {{},
            {0, 1, 0},
            {},
            doTlumaczenia("orvensa", "Druga sonda: y = %1"),
            doTlumaczenia("orvensa", "Druga sonda: wyłączona"),
            [](const Nastawy &n) -> std::int64_t { return n.sonda2 ? 1 : 0; }};
}

// A row of its own gives the second probe its own key and caption. ustawienieOTokenie compares
// whole tokens, so sonda is not mistaken for the beginning of sonda2.
constexpr Wlasciwosc polozenieSondy2()
{
    return {"sonda2",
            ustawienia::sonda,
            {},
            doTlumaczenia("orvensa", "Druga sonda: y = %1"),
            {},
            [](const Nastawy &n) -> std::int64_t { return n.sonda2 ? *n.sonda2 : bezWartosci; },
            [](Nastawy &n, std::int64_t v) {
                // Leaves the first probe where it stands and does not sort the two, so as far as
                // this row goes the second may lie on either side of it.
                n.sonda2 =
                    v == bezWartosci ? std::nullopt : std::optional(static_cast<std::int32_t>(v));
            },
            nullptr,
            true};
}

} // namespace

// Every command, once: both faces build their menus, keys and touch buttons
// from it, and "Skróty klawiszowe" lists its keys. The keys are window-wide,
// and none is one a slider uses, even with a modifier held.
constexpr std::array<OpisPolecenia, liczbaPolecen> tabelaPolecen = std::to_array<OpisPolecenia>({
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
    {Polecenie::zapiszSvg, "Zapiszsvg1", doTlumaczenia("orvensa", "Zapisz jako SVG…"), "",
     menuObrazu, Twarz::obie, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz, ""},
    {Polecenie::zapiszAnimacje, "Zapiszanimacje1", doTlumaczenia("orvensa", "Zapisz animację…"), "",
     menuObrazu, Twarz::obie, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz, ""},
    {Polecenie::zapiszFilm, "Zapiszfilm1", doTlumaczenia("orvensa", "Zapisz film…"), "", menuObrazu,
     Twarz::obie, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz, ""},
    {Polecenie::zapiszDane, "Zapiszdane1", doTlumaczenia("orvensa", "Zapisz dane…"), "", menuObrazu,
     Twarz::obie, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz, ""},
    {Polecenie::rozmiarZapisu, "Rozmiarzapisu1", doTlumaczenia("orvensa", "Rozmiar zapisu"), "",
     menuObrazu, Twarz::obie, Kiedy::zawsze, Rodzaj::wybor, Wykonawca::rdzen, "", wybory::rozmiary,
     false, wyborLiczby<&Nastawy::rozmiarZapisu>()},
    {Polecenie::klatkiZapisu, "Klatkizapisu1", doTlumaczenia("orvensa", "Klatki animacji"), "",
     menuObrazu, Twarz::obie, Kiedy::gdyCoDrugaSieZapetla, Rodzaj::wybor, Wykonawca::rdzen, "",
     wybory::klatkiZapisu, false, wyborLiczby<&Nastawy::klatkiZapisu>()},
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
     Kiedy::zawsze, Rodzaj::wybor, Wykonawca::rdzen, "", wybory::tempa, false,
     wybor<&Nastawy::tempo>("tempo", doTlumaczenia("orvensa", "Tempo: %1"), &naFaliTempo)},
    {Polecenie::predkosc, "Predkoscfali1", doTlumaczenia("orvensa", "Prędkość fali"), "",
     menuObrazu, Twarz::obie, Kiedy::zawsze, Rodzaj::wybor, Wykonawca::rdzen, "", wybory::predkosci,
     false, wybor<&Nastawy::predkosc>("predkosc", "%1", &naFaliPredkosc)},
    {Polecenie::jednostki, "Jednostki1", doTlumaczenia("orvensa", "Jednostki"), "", menuObrazu,
     Twarz::obie, Kiedy::zawsze, Rodzaj::wybor, Wykonawca::rdzen, "", wybory::jednostki, false,
     wybor<&Nastawy::jednostki>("jednostki", doTlumaczenia("orvensa", "Jednostki: %1"))},
    {Polecenie::polaryzacja, "Polaryzacja1", doTlumaczenia("orvensa", "Polaryzacja"), "",
     menuObrazu, Twarz::obie, Kiedy::zawsze, Rodzaj::wybor, Wykonawca::rdzen, "",
     wybory::polaryzacje, false,
     wybor<&Nastawy::polaryzacja>("polaryzacja", doTlumaczenia("orvensa", "Polaryzacja: %1"),
                                  &naFaliPolaryzacja)},
    {Polecenie::rodzajFali, "Rodzajfali1", doTlumaczenia("orvensa", "Rodzaj fali"), "", menuObrazu,
     Twarz::obie, Kiedy::zawsze, Rodzaj::wybor, Wykonawca::rdzen, "", wybory::rodzajeFali, false,
     wybor<&Nastawy::rodzaj>("fala", doTlumaczenia("orvensa", "Fala: %1"), &naFaliRodzaj)},
    {Polecenie::wartosci,
     "Wartosci1",
     doTlumaczenia("orvensa", "Wartości"),
     "W",
     menuObrazu,
     Twarz::obie,
     Kiedy::zawsze,
     Rodzaj::przelacznik,
     Wykonawca::rdzen,
     doTlumaczenia("orvensa", "wartości na obrazie: λ, T, f, v, t, A"),
     {},
     false,
     przelacznik<&Nastawy::wartosci>("wartosci", doTlumaczenia("orvensa", "Wartości: pokazane"),
                                     doTlumaczenia("orvensa", "Wartości: ukryte"))},
    {Polecenie::linijka,
     "Linijka1",
     doTlumaczenia("orvensa", "Linijka"),
     "L",
     menuObrazu,
     Twarz::obie,
     Kiedy::zawsze,
     Rodzaj::przelacznik,
     Wykonawca::rdzen,
     doTlumaczenia("orvensa", "linijka wzdłuż osi fali"),
     {},
     false,
     przelacznik<&Nastawy::linijka>("linijka", doTlumaczenia("orvensa", "Linijka: pokazana"),
                                    doTlumaczenia("orvensa", "Linijka: ukryta"))},
    {Polecenie::grzbiet,
     "Grzbiet1",
     doTlumaczenia("orvensa", "Grzbiet fali"),
     "G",
     menuObrazu,
     Twarz::obie,
     Kiedy::zawsze,
     Rodzaj::przelacznik,
     Wykonawca::rdzen,
     doTlumaczenia("orvensa", "zaznaczony grzbiet pola E"),
     {},
     false,
     przelacznik<&Nastawy::grzbiet>("grzbiet", doTlumaczenia("orvensa", "Grzbiet fali: zaznaczony"),
                                    doTlumaczenia("orvensa", "Grzbiet fali: bez zaznaczenia"))},
    {Polecenie::energia,
     "Energia1",
     doTlumaczenia("orvensa", "Przepływ energii"),
     "P",
     menuObrazu,
     Twarz::obie,
     Kiedy::zawsze,
     Rodzaj::przelacznik,
     Wykonawca::rdzen,
     doTlumaczenia("orvensa", "przepływ energii: wektor Poyntinga S = E × B / μ₀"),
     {},
     false,
     przelacznik<&Nastawy::energia>("energia",
                                    doTlumaczenia("orvensa", "Przepływ energii: pokazany"),
                                    doTlumaczenia("orvensa", "Przepływ energii: ukryty"))},
    {Polecenie::natezenie,
     "Natezenie1",
     doTlumaczenia("orvensa", "Pole w V/m"),
     "",
     menuObrazu,
     Twarz::obie,
     Kiedy::wJednostkach,
     Rodzaj::przelacznik,
     Wykonawca::rdzen,
     "",
     {},
     false,
     wlaczoneNatezenie()},
    {Polecenie::stoper,
     "Stoper1",
     doTlumaczenia("orvensa", "Stoper"),
     "T",
     menuObrazu,
     Twarz::obie,
     Kiedy::zawsze,
     Rodzaj::czynnosc,
     Wykonawca::rdzen,
     doTlumaczenia("orvensa", "stoper: start, stop, zero"),
     {},
     false,
     wlaczonyStoper()},
    {Polecenie::sonda,
     "Sonda1",
     doTlumaczenia("orvensa", "Sonda i wykres"),
     "S",
     menuObrazu,
     Twarz::obie,
     Kiedy::zawsze,
     Rodzaj::przelacznik,
     Wykonawca::rdzen,
     doTlumaczenia("orvensa", "sonda na osi i wykres E i B w czasie"),
     {},
     false,
     wlaczonaSonda()},
    {Polecenie::sondaWstecz, "SondaWstecz1", doTlumaczenia("orvensa", "Sonda wstecz"), "[", nigdzie,
     Twarz::obie, Kiedy::zSonda, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "sonda wstecz wzdłuż osi")},
    {Polecenie::sondaNaprzod, "SondaNaprzod1", doTlumaczenia("orvensa", "Sonda naprzód"), "]",
     nigdzie, Twarz::obie, Kiedy::zSonda, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "sonda naprzód wzdłuż osi")},
    {Polecenie::sonda2,
     "Sonda21",
     doTlumaczenia("orvensa", "Druga sonda"),
     "2",
     menuObrazu,
     Twarz::obie,
     Kiedy::zSonda,
     Rodzaj::przelacznik,
     Wykonawca::rdzen,
     doTlumaczenia("orvensa", "druga sonda: jej E na wykresie i różnica faz Δφ"),
     {},
     false,
     wlaczonaSonda2()},
    {Polecenie::czolo,
     "Czolo1",
     doTlumaczenia("orvensa", "Widok od czoła"),
     "O",
     menuObrazu,
     Twarz::obie,
     Kiedy::zSonda,
     Rodzaj::przelacznik,
     Wykonawca::rdzen,
     doTlumaczenia("orvensa", "widok od czoła: koniec wektora E w sondzie przez okres"),
     {},
     false,
     przelacznik<&Nastawy::czolo>("czolo", doTlumaczenia("orvensa", "Widok od czoła: pokazany"),
                                  doTlumaczenia("orvensa", "Widok od czoła: ukryty"))},
    {Polecenie::dodajPolaryzator, "DodajPolaryzator1", doTlumaczenia("orvensa", "Polaryzator"), "",
     menuToru, Twarz::obie, Kiedy::zMiejscemNaTorze, Rodzaj::czynnosc, Wykonawca::rdzen, ""},
    {Polecenie::dodajCwiercfalowa, "DodajCwiercfalowa1",
     doTlumaczenia("orvensa", "Płytka ćwierćfalowa"), "", menuToru, Twarz::obie,
     Kiedy::zMiejscemNaTorze, Rodzaj::czynnosc, Wykonawca::rdzen, ""},
    {Polecenie::dodajPolfalowa, "DodajPolfalowa1", doTlumaczenia("orvensa", "Płytka półfalowa"), "",
     menuToru, Twarz::obie, Kiedy::zMiejscemNaTorze, Rodzaj::czynnosc, Wykonawca::rdzen, ""},
    {Polecenie::dodajSzklo, "DodajSzklo1", doTlumaczenia("orvensa", "Szkło"), "", menuToru,
     Twarz::obie, Kiedy::zMiejscemNaTorze, Rodzaj::czynnosc, Wykonawca::rdzen, ""},
    {Polecenie::dodajLustro, "DodajLustro1", doTlumaczenia("orvensa", "Lustro"), "", menuToru,
     Twarz::obie, Kiedy::zMiejscemNaTorze, Rodzaj::czynnosc, Wykonawca::rdzen, ""},
    // The one under the pointer where the menu was opened, else the one
    // last touched.
    {Polecenie::usunElement,
     "UsunElement1",
     doTlumaczenia("orvensa", "Usuń element"),
     "",
     menuToru,
     Twarz::obie,
     Kiedy::zElementami,
     Rodzaj::czynnosc,
     Wykonawca::rdzen,
     "",
     {},
     true},
    {Polecenie::usunWszystkie, "UsunWszystkie1", doTlumaczenia("orvensa", "Usuń wszystkie"), "",
     menuToru, Twarz::obie, Kiedy::zElementami, Rodzaj::czynnosc, Wykonawca::rdzen, ""},
    // The element last touched turned, or its index changed.
    {Polecenie::obrocWstecz, "ObrocWstecz1", doTlumaczenia("orvensa", "Element: mniej"), "Q",
     nigdzie, Twarz::obie, Kiedy::zElementami, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "element na drodze fali: kąt o 5° albo n o 0,05 mniej")},
    {Polecenie::obrocNaprzod, "ObrocNaprzod1", doTlumaczenia("orvensa", "Element: więcej"), "E",
     nigdzie, Twarz::obie, Kiedy::zElementami, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "element na drodze fali: kąt o 5° albo n o 0,05 więcej")},
    {Polecenie::obrocWsteczDrobno, "ObrocWsteczDrobno1",
     doTlumaczenia("orvensa", "Element: trochę mniej"), "Shift+Q", nigdzie, Twarz::obie,
     Kiedy::zElementami, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "element na drodze fali: kąt o 1° albo n o 0,01 mniej")},
    {Polecenie::obrocNaprzodDrobno, "ObrocNaprzodDrobno1",
     doTlumaczenia("orvensa", "Element: trochę więcej"), "Shift+E", nigdzie, Twarz::obie,
     Kiedy::zElementami, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "element na drodze fali: kąt o 1° albo n o 0,01 więcej")},
    // Another element chosen for the keys, along the axis, and the one
    // chosen moved along it: what a drag does, for whoever has no mouse.
    {Polecenie::nastepnyElement, "NastepnyElement1", doTlumaczenia("orvensa", "Następny element"),
     "N", nigdzie, Twarz::obie, Kiedy::zElementami, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "następny element na drodze fali")},
    {Polecenie::poprzedniElement, "PoprzedniElement1",
     doTlumaczenia("orvensa", "Poprzedni element"), "Shift+N", nigdzie, Twarz::obie,
     Kiedy::zElementami, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "poprzedni element na drodze fali")},
    {Polecenie::przesunWstecz, "PrzesunWstecz1", doTlumaczenia("orvensa", "Element wstecz"), "A",
     nigdzie, Twarz::obie, Kiedy::zElementami, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "element wstecz wzdłuż osi o 5 j.")},
    {Polecenie::przesunNaprzod, "PrzesunNaprzod1", doTlumaczenia("orvensa", "Element naprzód"), "D",
     nigdzie, Twarz::obie, Kiedy::zElementami, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "element naprzód wzdłuż osi o 5 j.")},
    {Polecenie::przesunWsteczDrobno, "PrzesunWsteczDrobno1",
     doTlumaczenia("orvensa", "Element trochę wstecz"), "Shift+A", nigdzie, Twarz::obie,
     Kiedy::zElementami, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "element wstecz wzdłuż osi o 1 j.")},
    {Polecenie::przesunNaprzodDrobno, "PrzesunNaprzodDrobno1",
     doTlumaczenia("orvensa", "Element trochę naprzód"), "Shift+D", nigdzie, Twarz::obie,
     Kiedy::zElementami, Rodzaj::czynnosc, Wykonawca::rdzen,
     doTlumaczenia("orvensa", "element naprzód wzdłuż osi o 1 j.")},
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
    // The teacher's worksheets and keys, opened in a browser: the installed
    // copy beside the program's documentation, the site's beside the page.
    {Polecenie::dlaNauczyciela, "Dlanauczyciela1", doTlumaczenia("orvensa", "Dla nauczyciela"), "",
     menuObrazu, Twarz::obie, Kiedy::zawsze, Rodzaj::czynnosc, Wykonawca::twarz, ""},
    {Polecenie::jezyk, "Jezyk1", "Język / Language / Мова", "", menuObrazu, Twarz::obie,
     Kiedy::zawsze, Rodzaj::wybor, Wykonawca::twarz, "", wybory::jezyki},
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
    {Polecenie::obrot,
     "suwakz",
     doTlumaczenia("orvensa", "Obrót wokół osi 'z'"),
     "",
     suwaki,
     Twarz::obie,
     Kiedy::zawsze,
     Rodzaj::liczba,
     Wykonawca::rdzen,
     "",
     {},
     false,
     suwak<&Ustawienia::katz>("katz", ustawienia::katz, "°", &naFaliKatz)},
    {Polecenie::perspektywa,
     "suwakp",
     doTlumaczenia("orvensa", "Perspektywa"),
     "",
     suwaki,
     Twarz::obie,
     Kiedy::zawsze,
     Rodzaj::liczba,
     Wykonawca::rdzen,
     "",
     {},
     false,
     suwak<&Ustawienia::katp>("katp", ustawienia::katp, "°", &naFaliKatp)},
    {Polecenie::dlugoscFali,
     "suwaklambda",
     doTlumaczenia("orvensa", "Długość fali λ"),
     "",
     suwaki,
     Twarz::obie,
     Kiedy::zawsze,
     Rodzaj::liczba,
     Wykonawca::rdzen,
     "",
     {},
     false,
     suwak<&Ustawienia::lambda>("lambda", ustawienia::lambda, doTlumaczenia("orvensa", " j."),
                                &naFaliLambda, true)},
    {Polecenie::amplituda,
     "suwakamp",
     doTlumaczenia("orvensa", "Amplituda"),
     "",
     suwaki,
     Twarz::obie,
     Kiedy::zawsze,
     Rodzaj::liczba,
     Wykonawca::rdzen,
     "",
     {},
     false,
     suwak<&Ustawienia::amp>("amp", ustawienia::amp, doTlumaczenia("orvensa", " j."), &naFaliAmp)},
    // The field's amplitude in real units: a view's, or the band's own.
    {Polecenie::amplitudaPola,
     "AmplitudaPola1",
     doTlumaczenia("orvensa", "Amplituda pola E₀"),
     "",
     nigdzie,
     Twarz::obie,
     Kiedy::wJednostkach,
     Rodzaj::liczba,
     Wykonawca::rdzen,
     "",
     {},
     false,
     amplitudaPola()},
    // The tick the stopwatch was started at.
    {Polecenie::startStopera,
     "StartStopera1",
     doTlumaczenia("orvensa", "Start stopera"),
     "",
     nigdzie,
     Twarz::obie,
     Kiedy::zawsze,
     Rodzaj::liczba,
     Wykonawca::rdzen,
     "",
     {},
     false,
     startStopera()},
    // The tick it was stopped at.
    {Polecenie::stopStopera,
     "StopStopera1",
     doTlumaczenia("orvensa", "Stop stopera"),
     "",
     nigdzie,
     Twarz::obie,
     Kiedy::zeStoperem,
     Rodzaj::liczba,
     Wykonawca::rdzen,
     "",
     {},
     false,
     stopStopera()},
    // Where the probe stands, set by dragging its marker.
    {Polecenie::polozenieSondy,
     "PolozenieSondy1",
     doTlumaczenia("orvensa", "Położenie sondy"),
     "",
     nigdzie,
     Twarz::obie,
     Kiedy::zSonda,
     Rodzaj::liczba,
     Wykonawca::rdzen,
     "",
     {},
     false,
     polozenieSondy()},
    // Where the second probe stands, set by dragging its marker.
    {Polecenie::polozenieSondy2,
     "PolozenieSondy21",
     doTlumaczenia("orvensa", "Położenie drugiej sondy"),
     "",
     nigdzie,
     Twarz::obie,
     Kiedy::zDrugaSonda,
     Rodzaj::liczba,
     Wykonawca::rdzen,
     "",
     {},
     false,
     polozenieSondy2()},
    // Which element the keys and the drags act on, set by touching it, and
    // where along the axis a drag puts it.
    {Polecenie::wybranyElement, "WybranyElement1", doTlumaczenia("orvensa", "Wybrany element"), "",
     nigdzie, Twarz::obie, Kiedy::zElementami, Rodzaj::liczba, Wykonawca::rdzen, ""},
    {Polecenie::polozenieElementu, "PolozenieElementu1",
     doTlumaczenia("orvensa", "Położenie elementu"), "", nigdzie, Twarz::obie, Kiedy::zElementami,
     Rodzaj::liczba, Wykonawca::rdzen, ""},
});

namespace polecenia {
// The arrays sit in an unnamed namespace, so code elsewhere reaches them through these spans,
// whose type is the same however long the array is. A span owns nothing; these point at constants
// that last as long as the program.
const std::span<const Wybor> rozmiary = wybory::rozmiary;
const std::span<const Wybor> klatkiZapisu = wybory::klatkiZapisu;
const std::span<const Wybor> tempa = wybory::tempa;
const std::span<const Wybor> predkosci = wybory::predkosci;
const std::span<const Wybor> jednostki = wybory::jednostki;
const std::span<const Wybor> polaryzacje = wybory::polaryzacje;
const std::span<const Wybor> rodzajeFali = wybory::rodzajeFali;
const std::span<const Wybor> jezyki = wybory::jezyki;
} // namespace polecenia

namespace {

// The keys and gestures that belong to no command: the sliders', the
// focus's, the menu bar's and the picture's own.
constexpr auto tabelaGestow = std::to_array<Skrot>({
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

} // namespace

// No command's keys are among these; skroty() joins them to the keys in tabelaPolecen.
const std::span<const Skrot> gesty = tabelaGestow;

namespace {

// The table says each command's place by its id: a row out of order would
// hand one command another's caption and keys.
constexpr bool wKolejnosci()
{
    // Row i has to carry the id whose number is i. If the rows of start and pauza changed places,
    // row 0 would carry pauza's number, 1, and the check would fail there. A forgotten row does
    // not compile either: std::to_array takes its length from the rows, and the table's declared
    // type asks for liczbaPolecen of them.
    for (std::size_t i = 0; i < tabelaPolecen.size(); ++i) {
        if (static_cast<std::size_t>(tabelaPolecen[i].id) != i) {
            return false;
        }
    }
    return true;
}
// A new command needs its enumerator and its row at the same place. That place also decides where
// it is listed, as klawiszeObrazu, wpisyMenuObrazu and skroty() go through the rows in order, so
// moving a menu entry means moving its enumerator too.
static_assert(wKolejnosci(), "tabelaPolecen lists the commands in Polecenie's order");

// Turns the face a command belongs to into the mark its shortcut line carries. Gdzie::dotyk does
// not come from here; in this table of marks it is used by gestures alone.
Gdzie gdzieSkrotu(Twarz twarz)
{
    switch (twarz) {
    case Twarz::pulpit:
        return Gdzie::pulpit;
    case Twarz::strona:
        return Gdzie::strona;
    // Named instead of left to a default, so that a compiler that checks switches over enums can
    // point out a face added later. Until it had a case of its own, such a face would count as
    // wszedzie.
    case Twarz::obie:
        break;
    }
    return Gdzie::wszedzie;
}

} // namespace

// Splits the text at each "; " and joins the parts with ", ", putting nazwaSpacji for a part that
// is exactly Space: "Menu; Shift+F10" becomes "Menu, Shift+F10". Space inside a combination is not
// a whole part and would stay as written. An empty text gives an empty string.
std::string czytelneKlawisze(std::string_view klawisze)
{
    std::string wynik;
    std::size_t od = 0;
    // In "Menu; Shift+F10", 15 characters long, the parts start at 0 and 6, and the next start,
    // 17, ends the loop. It has to end there, as substr throws when its start lies past the end of
    // the text.
    while (od <= klawisze.size()) {
        // When no separator is left, find gives npos, the largest size_t, so the smaller of the
        // two is the end of the text. The last key, or an only one, thus needs no case of its own.
        const std::size_t koniec = std::min(klawisze.find("; ", od), klawisze.size());
        const std::string_view klawisz = klawisze.substr(od, koniec - od);
        // Put before a part and not after it, so that no comma is left at the end.
        if (!wynik.empty()) {
            wynik += ", ";
        }
        wynik += klawisz == "Space" ? nazwaSpacji : klawisz;
        // Steps over the two characters of the separator. After the last part there is none, and
        // the step carries od past the end, which is what stops the loop.
        od = koniec + 2;
    }
    return wynik;
}

// Compares the whole name, letter case included: suwakz gives Polecenie::obrot, Suwakz gives
// nothing. The first match ends the search, so two rows must not share a name.
std::optional<Polecenie> polecenieONazwie(std::string_view nazwa)
{
    for (const OpisPolecenia &p : tabelaPolecen) {
        if (p.nazwa == nazwa) {
            return p.id;
        }
    }
    return std::nullopt;
}

// Turns a stored number into the choice it stands for: for tempo, 2 gives Powoli1 and 3 gives a
// null pointer. A command without choices has an empty list and gives null for any number, so the
// result is tested before use.
const Wybor *wyborOWartosci(Polecenie grupa, std::int32_t wartosc)
{
    for (const Wybor &w : opis(grupa).wybory) {
        if (w.wartosc == wartosc) {
            // Points at the entry in the constant array, not at a copy, so it stays valid after
            // the call and is not the caller's to free.
            return &w;
        }
    }
    return nullptr;
}

// A token is a view's word for a choice and not its value in digits: for tempo, the token 2 is
// half speed with the value 1, and the token 4 has the value 2. Reading the token as a number
// would pick another choice.
const Wybor *wyborOTokenie(Polecenie grupa, std::string_view token)
{
    for (const Wybor &w : opis(grupa).wybory) {
        // The sizes and the frame steps have empty tokens, so without the first test an empty text
        // would pick the first choice of such a group.
        if (!w.token.empty() && w.token == token) {
            return &w;
        }
    }
    return nullptr;
}

// Finds the row a view's key belongs to. The token need not resemble the command's name: fala
// leads to rodzajFali, and sonda to polozenieSondy, not to the switch Polecenie::sonda. A key that
// no row has gives a null pointer.
const OpisPolecenia *ustawienieOTokenie(std::string_view token)
{
    for (const OpisPolecenia &p : tabelaPolecen) {
        // Switches whose value another row holds, such as natezenie and stoper, have an empty
        // token, as the saved size does. Passing them over makes an empty key find nothing instead
        // of the first of them.
        if (p.wlasciwosc.jest() && !p.wlasciwosc.token.empty() && p.wlasciwosc.token == token) {
            return &p;
        }
    }
    return nullptr;
}

// Joins a group's tokens in the order of its choices: tempo gives "1, 2, 4" and rodzajFali
// "biegnaca, stojaca". A group whose tokens are empty gives an empty string, as does a command
// without choices.
std::string tokenyWyboru(Polecenie grupa)
{
    std::string t;
    for (const Wybor &w : opis(grupa).wybory) {
        if (!w.token.empty()) {
            // The comma is added only when something already stands before it, so a skipped token
            // leaves no stray one. The token is copied into a std::string because a character
            // pointer and a string_view cannot be added.
            t += (t.empty() ? "" : ", ") + std::string(w.token);
        }
    }
    return t;
}

// Lists the commands in the table's order, then the gestures in theirs. Unlike klawiszeObrazu it
// takes no face and keeps the keys with Ctrl: Ctrl+Shift+C gives two lines, one marked pulpit and
// one strona, and choosing between them is left to whoever shows the list.
std::vector<LiniaSkrotu> skroty()
{
    std::vector<LiniaSkrotu> linie;
    for (const OpisPolecenia &p : tabelaPolecen) {
        // Both texts are needed: without keys a line would name nothing to press, and without
        // dzialanie it would not say what the keys do.
        if (!p.klawisze.empty() && !p.dzialanie.empty()) {
            linie.push_back({czytelneKlawisze(p.klawisze), p.dzialanie, gdzieSkrotu(p.twarz)});
        }
    }
    for (const Skrot &g : tabelaGestow) {
        // A gesture's keys are already worded for reading, with commas between them, so they are
        // copied as they stand and do not pass through czytelneKlawisze.
        linie.push_back({std::string(g.klawisze), g.dzialanie, g.gdzie});
    }
    return linie;
}

} // namespace orvensa
