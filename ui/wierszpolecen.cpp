#include "wierszpolecen.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <variant>

namespace orvensa {

namespace {

constexpr const char *uzycie =
    "Użycie: orvensa [-h|--help] [-v|--version] [--widok WIDOK] [--jezyk pl|en|uk] [opcje Qt]\n";

constexpr const char *pomoc =
    "Użycie: orvensa [OPCJA]...\n"
    "Animacja spolaryzowanej liniowo fali elektromagnetycznej.\n"
    "\n"
    "  -h, --help     wypisuje tę pomoc i kończy działanie\n"
    "  -v, --version  wypisuje wersję programu i kończy działanie\n"
    "      --widok W  otwiera widok taki jak w odnośniku strony, np.\n"
    "                 'katz=417&katp=23&lambda=333&amp=127&takt=13&pauza'\n"
    "                 (klucze też: tempo=1|2|4, predkosc=stala, wartosci);\n"
    "                 „Kopiuj widok” w menu obrazu daje taki tekst\n"
    "      --jezyk J  język programu: pl (domyślnie), en albo uk\n"
    "\n"
    "Program przyjmuje też zwykłe opcje biblioteki Qt, na przykład\n"
    "-platform NAZWA, -display EKRAN albo -style STYL.\n"
    "\n"
    "Kod wyjścia: 0 po zamknięciu okna, 1 po poleceniu „Koniec”,\n"
    "2 przy błędzie w wierszu poleceń albo braku dostępnego ekranu.\n";

// Qt's options that take a value as the next argument, those that take it
// after '=' as well, and those that stand alone; Qt reads them itself when the
// application starts.
constexpr std::array<std::string_view, 14> zWartoscia = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "name",          "title"};
constexpr std::array<std::string_view, 3> poRownaSie = {"style", "stylesheet", "qmljsdebugger"};
constexpr std::array<std::string_view, 6> bezWartosci = {"reverse", "widgetcount", "nograb",
                                                         "dograb",  "sync",        "testability"};

// The value of an option given as "--opcja WARTOSC" or "--opcja=WARTOSC",
// the next argument taken in the first case; null when there is none.
const char *wartoscOpcji(std::string_view opcja, int &i, int argc, const char *const *argv)
{
    const std::string_view arg = argv[i];
    if (arg == opcja) {
        return i + 1 < argc ? argv[++i] : nullptr;
    }
    return argv[i] + opcja.size() + 1;
}

bool maOpcje(std::string_view arg, std::string_view opcja)
{
    return arg == opcja || (arg.starts_with(opcja) && arg.substr(opcja.size()).starts_with('='));
}

bool jest(std::string_view nazwa, const auto &lista)
{
    return std::find(lista.begin(), lista.end(), nazwa) != lista.end();
}

} // namespace

std::optional<int> wierszPolecen(int argc, const char *const *argv, std::FILE *wyjscie,
                                 std::FILE *bledy)
{
    WierszPolecen pominiety;
    return wierszPolecen(argc, argv, wyjscie, bledy, pominiety);
}

std::optional<int> wierszPolecen(int argc, const char *const *argv, std::FILE *wyjscie,
                                 std::FILE *bledy, WierszPolecen &wiersz)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(pomoc, wyjscie);
            return 0;
        }
        if (arg == "-v" || arg == "--version") {
            std::fputs("Orvensa " ORVENSA_WERSJA "\n", wyjscie);
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Qt takes both -option and --option.
        std::string_view nazwa = arg;
        if (nazwa.starts_with("--")) {
            nazwa.remove_prefix(2);
        } else if (nazwa.starts_with("-")) {
            nazwa.remove_prefix(1);
        } else {
            std::fprintf(bledy, "orvensa: nieoczekiwany argument „%s”\n%s", argv[i], uzycie);
            return 2;
        }
        if (maOpcje(arg, "--widok")) {
            const char *tekst = wartoscOpcji("--widok", i, argc, argv);
            if (tekst == nullptr) {
                std::fprintf(bledy, "orvensa: opcja „--widok” wymaga wartości\n%s", uzycie);
                return 2;
            }
            const auto wynik = czytajWidok(tekst);
            if (const auto *b = std::get_if<BladWidoku>(&wynik)) {
                std::fprintf(bledy, "orvensa: błędny widok: %s\n", b->powod().c_str());
                return 2;
            }
            wiersz.widok = std::get<Widok>(wynik);
            continue;
        }
        if (maOpcje(arg, "--jezyk")) {
            const char *kod = wartoscOpcji("--jezyk", i, argc, argv);
            const auto jezyk = kod == nullptr ? std::nullopt : jezykOKodzie(kod);
            if (!jezyk) {
                std::fprintf(bledy, "orvensa: opcja „--jezyk” przyjmuje pl, en albo uk\n%s",
                             uzycie);
                return 2;
            }
            wiersz.jezyk = jezyk;
            continue;
        }
        if (const auto rowna = nazwa.find('='); rowna != std::string_view::npos) {
            if (jest(nazwa.substr(0, rowna), poRownaSie)) {
                continue;
            }
        } else if (jest(nazwa, bezWartosci)) {
            continue;
        } else if (jest(nazwa, zWartoscia)) {
            if (++i >= argc) {
                std::fprintf(bledy, "orvensa: opcja „%s” wymaga wartości\n%s", argv[i - 1], uzycie);
                return 2;
            }
            continue;
        }
        std::fprintf(bledy, "orvensa: nieznana opcja „%s”\n%s", argv[i], uzycie);
        return 2;
    }
    return std::nullopt;
}

} // namespace orvensa
