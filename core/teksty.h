#pragma once

#include "tlumaczenie.h"

#include <array>
#include <string_view>

namespace orvensa::teksty {

// The lecture notes on electromagnetic waves: an open textbook. The link's
// caption, the address in the description and the page opened all use this,
// on both faces.
inline constexpr std::string_view adresWykladow =
    "https://openstax.org/details/books/university-physics-volume-2";

// How a fragment of the description is set: its colour and its style.
enum class Kolor { czarny, czerwony, niebieski };
enum class Styl { zwykly, pochylony, podkreslony };

// One fragment of "Opis programu": its text (marked for translation unless
// it is a symbol or the address), how it is set, and whether it starts a
// paragraph. The address stands where adres is set.
struct Fragment
{
    std::string_view tekst;
    Kolor kolor = Kolor::czarny;
    Styl styl = Styl::zwykly;
    bool akapit = false;
    bool tlumaczony = true;
    bool adres = false;
};

// The description, as both faces set it: the window's rich text, the page's
// paragraphs. E is red and B blue, as their curves are drawn.
inline constexpr auto opisProgramu = std::to_array<Fragment>({
    {doTlumaczenia("orvensa", "Animacja przedstawia spolaryzowaną liniowo falę ")},
    {doTlumaczenia("orvensa", "elektromagnetyczną rozchodzącą się w kierunku Y. ")},
    {doTlumaczenia("orvensa", "Wektory pola elektrycznego "), Kolor::czarny, Styl::zwykly, true},
    {"E", Kolor::czerwony, Styl::pochylony, false, false},
    {doTlumaczenia("orvensa", ", są równoległe do osi Z, a wektory pola magnetycznego ")},
    {"B", Kolor::niebieski, Styl::pochylony, false, false},
    {doTlumaczenia("orvensa", ", do osi X. ")},
    {doTlumaczenia("orvensa", "W programie, za pomocą odpowiednich "), Kolor::czarny, Styl::zwykly,
     true},
    {doTlumaczenia("orvensa", "suwaków "), Kolor::czarny, Styl::pochylony},
    {doTlumaczenia("orvensa", "można zmieniać długość fali i amplitudę pól. ")},
    {doTlumaczenia("orvensa", "Można też zmieniać perspektywę (kąt widzenia) oraz obracać ")},
    {doTlumaczenia("orvensa", "rysunek, tak aby lepiej zaobserwować rozchodzącą się falę.")},
    {doTlumaczenia("orvensa", "Więcej na temat fal elektromagnetycznych "), Kolor::czarny,
     Styl::zwykly, true},
    {doTlumaczenia("orvensa", "możesz dowiedzieć się z Temvira (Wykłady 27 - 31) ")},
    {doTlumaczenia("orvensa", "dostępnych na stronie internetowej ")},
    {adresWykladow, Kolor::niebieski, Styl::podkreslony, false, false, true},
    {".", Kolor::czarny, Styl::zwykly, false, false},
});

// What the description adds once the wave shown is of another kind than the
// vertical travelling one, shows its flow of energy or meets something in its
// path: each polarisation's name and convention, the standing wave, the flow
// and the bench.
inline constexpr auto opisRodzajowFal = std::to_array<Fragment>({
    {doTlumaczenia("orvensa", "Polaryzację wybiera się w menu obrazu. Liniowa pionowa: "),
     Kolor::czarny, Styl::zwykly, true},
    {"E", Kolor::czerwony, Styl::pochylony, false, false},
    {doTlumaczenia("orvensa", " wzdłuż osi Z; liniowa pozioma: wzdłuż osi X; liniowa skośna: "
                              "wzdłuż prostej pod kątem 45° między osiami X i Z."),
     Kolor::czarny},
    {doTlumaczenia("orvensa",
                   "Kołowa prawoskrętna: długość wektora E jest stała, a obraca się on zgodnie z "
                   "ruchem wskazówek zegara dla obserwatora, do którego fala nadbiega (tak jak w "
                   "podręcznikach optyki); kołowa lewoskrętna: w przeciwną stronę. Eliptyczna "
                   "prawoskrętna: składowa X ma połowę amplitudy składowej Z i jest przesunięta o "
                   "ćwierć okresu; obraca się jak kołowa prawoskrętna."),
     Kolor::czarny, Styl::zwykly, true},
    {doTlumaczenia("orvensa", "W fali biegnącej, przy każdej polaryzacji, wektor "), Kolor::czarny,
     Styl::zwykly, true},
    {"B", Kolor::niebieski, Styl::pochylony, false, false},
    {doTlumaczenia("orvensa", " to wektor E obrócony o 90° wokół kierunku biegu fali, tak że "
                              "E × B wskazuje kierunek Y."),
     Kolor::czarny},
    {doTlumaczenia("orvensa",
                   "Fala stojąca (menu „Rodzaj fali”): fala odbija się od idealnego przewodnika "
                   "(lustra) w y = 225 j. Pole E ma przy lustrze węzeł, a pole B strzałkę; są "
                   "przesunięte o ćwierć okresu i o ćwierć długości fali. Suma fali i odbitej "
                   "jest rysowana z amplitudą ustawioną suwakiem."),
     Kolor::czarny, Styl::zwykly, true},
    // The standing wave's B against its E, as pole() draws it: each component
    // of E a linear standing wave of its own, a quarter period from the other.
    {doTlumaczenia("orvensa",
                   " W fali stojącej o polaryzacji liniowej wektor B jest prostopadły do E. Przy "
                   "polaryzacji kołowej B jest równoległy do E (albo do niego przeciwny), więc "
                   "S = 0 w każdym punkcie i w każdej chwili; przy eliptycznej E i B są "
                   "równoległe tylko w niektórych chwilach."),
     Kolor::czarny},
    {doTlumaczenia("orvensa",
                   "Przepływ energii (klawisz P): fioletowe strzałki wzdłuż osi to wektor "
                   "Poyntinga S = E × B / μ₀. W fali biegnącej S zawsze wskazuje kierunek Y; "
                   "dla fali liniowej pulsuje, dla kołowej jest stały. W fali stojącej S zmienia "
                   "zwrot (przy polaryzacji kołowej S = 0), a jego średnia w okresie wynosi "
                   "zero."),
     Kolor::czarny, Styl::zwykly, true},
    // How the front view (widokCzola) draws: the triad's X to the left, its Z
    // up, so that kolowaPrawa turns clockwise there.
    {doTlumaczenia("orvensa",
                   "Widok od czoła (klawisz O, przy sondzie): w rogu obrazu droga końca wektora E "
                   "w miejscu sondy przez jeden okres, tak jak widzi ją obserwator, do którego "
                   "fala nadbiega: oś Z w górę, oś X w lewo. Strzałka na drodze pokazuje kierunek "
                   "obrotu: fala prawoskrętna obraca się zgodnie z ruchem wskazówek zegara, od "
                   "osi X ku osi Z, lewoskrętna przeciwnie; liniowa rysuje odcinek. Czerwona "
                   "strzałka to E w tej chwili, niebieska B."),
     Kolor::czarny, Styl::zwykly, true},
    // The bench: how its angle is measured, and what each element does, as
    // the solver does it (lawa.h).
    {doTlumaczenia("orvensa",
                   "Na drodze fali (menu obrazu) stoi do czterech elementów w poprzek osi Y. "
                   "Przeciąga się je wzdłuż osi; kółko myszy nad elementem, klawisze Q i E albo "
                   "obrót dwoma palcami obracają go o 5° (z klawiszem Shift o 1°), a szkłu "
                   "zmieniają n o 0,05 (0,01). Kąt θ osi polaryzatora i osi szybkiej płytki "
                   "mierzy się od osi Z w stronę osi X, od 0° do 180°; θ i θ + 180° to ta sama "
                   "oś."),
     Kolor::czarny, Styl::zwykly, true},
    {doTlumaczenia("orvensa",
                   "Polaryzator przepuszcza składową E wzdłuż swojej osi, a resztę pochłania. "
                   "Płytka ćwierćfalowa i półfalowa opóźniają składową wzdłuż osi wolnej "
                   "(prostopadłej do szybkiej) o ćwierć i o pół okresu, nie tracąc energii. "
                   "Szkło o współczynniku załamania n: w nim fala ma długość λ/n i prędkość c/n, "
                   "a na każdej ściance część fali się odbija. Lustro to idealny przewodnik: "
                   "E = 0 na nim i dalej nic nie przechodzi. Wartości podają I/I₀, średni "
                   "przepływ energii za każdym elementem jako część fali padającej, oraz części "
                   "odbitą R i przepuszczoną T."),
     Kolor::czarny, Styl::zwykly, true},
    // Each band's source as domyslneE0 (jednostki.cpp) gives it.
    {doTlumaczenia("orvensa",
                   "Pole w V/m (menu obrazu, w jednostkach rzeczywistych): wartości i wykres "
                   "podają amplitudę E₀ w V/m, B₀ = E₀/c w teslach i natężenie fali "
                   "I = ½cε₀E₀² w W/m², czyli średni w okresie przepływ energii. Każde pasmo "
                   "zaczyna od typowego źródła: fale radiowe od stacji UKF odbieranej w mieście "
                   "(5 mV/m), mikrofale od wnętrza kuchenki mikrofalowej (3 kV/m), podczerwień "
                   "od promieniowania ciała o temperaturze pokojowej (600 V/m), światło od "
                   "Słońca przy powierzchni Ziemi, około 1 kW/m² (870 V/m), promieniowanie X od "
                   "wiązki lampy rentgenowskiej (30 V/m). Inną amplitudę podaje klucz widoku "
                   "e0 (w V/m); suwak amplitudy zmienia ją tak jak rysunek."),
     Kolor::czarny, Styl::zwykly, true},
});

// "O programie"'s note, line by line, as both faces show it.
inline constexpr auto uwagaFreeware = std::to_array<std::string_view>({
    doTlumaczenia("orvensa", "Orvensa jest programem darmowym (freeware)."),
    doTlumaczenia("orvensa", "Możesz go bezpłatnie używać, kopiować i rozdawać"),
    doTlumaczenia("orvensa", "innym osobom: w szkole, na uczelni i w domu."),
    doTlumaczenia("orvensa", "Nie wolno go sprzedawać ani dołączać do płatnych"),
    doTlumaczenia("orvensa", "wydawnictw bez zgody autorów."),
    doTlumaczenia("orvensa", "Program udostępniamy w takim stanie, w jakim jest,"),
    doTlumaczenia("orvensa", "bez żadnej gwarancji. Autorzy nie odpowiadają"),
    doTlumaczenia("orvensa", "za szkody wynikłe z jego używania."),
    doTlumaczenia("orvensa", "Uwagi i propozycje zmian przyjmiemy z wdzięcznością."),
    doTlumaczenia("orvensa", "Miłej nauki fizyki!"),
});

} // namespace orvensa::teksty
