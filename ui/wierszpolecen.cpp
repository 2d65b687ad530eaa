/*
 * Decides what a command line asks for: print something and end, refuse with a message, or let the
 * program run. A first scan settles the language, so that messages can come out in it wherever
 * that option stands. A second looks for help or the version, and a third checks the arguments in
 * order, filling the caller's structure with the view and language and stepping over the Qt
 * options it knows. The result is an exit code, or nothing when the program should go on. Both
 * helper scans and the checking pass read option values through the same function, which may move
 * the caller's index.
 */
#include "wierszpolecen.h"

#include "tlumaczenia.h"
#include "widok.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <string_view>
#include <variant>

namespace orvensa {

namespace {

// The texts are marked for the translation tools here and translated where
// they are said, in the language the command line asks for.
constexpr const char *uzycie = QT_TRANSLATE_NOOP(
    "orvensa",
    "Użycie: orvensa [-h|--help] [-v|--version] [--widok WIDOK] [--jezyk pl|en|uk] [opcje Qt]");

constexpr const char *pomoc = QT_TRANSLATE_NOOP(
    "orvensa", "Użycie: orvensa [OPCJA]...\n"
               "Animacja fali elektromagnetycznej.\n"
               "\n"
               "  -h, --help     wypisuje tę pomoc i kończy działanie\n"
               "  -v, --version  wypisuje wersję programu i kończy działanie\n"
               "      --widok W  otwiera widok taki jak w odnośniku strony, np.\n"
               "                 'katz=417&katp=23&lambda=333&amp=127&takt=13&pauza';\n"
               "                 klucze: %1;\n"
               "                 „Kopiuj widok” w menu obrazu daje taki tekst\n"
               "      --jezyk J  język programu: pl (domyślnie), en albo uk; pomoc\n"
               "                 i błędy też są w nim, gdziekolwiek stoi ta opcja\n"
               "\n"
               "Program przyjmuje też zwykłe opcje biblioteki Qt, na przykład\n"
               "-platform NAZWA, -display EKRAN albo -style STYL.\n"
               "\n"
               "Kod wyjścia: 0 po zamknięciu okna, 1 po poleceniu „Koniec”,\n"
               "2 przy błędzie w wierszu poleceń albo braku dostępnego ekranu.\n");

// Qt's options that take a value as the next argument, those that take it
// after '=' as well, and those that stand alone; Qt reads them itself when the
// application starts.
constexpr std::array<std::string_view, 14> zWartoscia = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "name",          "title"};
// The names accepted with a value after '='. Two of them also stand in the list above and so work
// both ways; "qmljsdebugger" is only here, so without '=' it is refused as unknown.
constexpr std::array<std::string_view, 3> poRownaSie = {"style", "stylesheet", "qmljsdebugger"};
constexpr std::array<std::string_view, 6> bezWartosci = {"reverse", "widgetcount", "nograb",
                                                         "dograb",  "sync",        "testability"};

// The value of an option given as "--opcja WARTOSC" or "--opcja=WARTOSC",
// the next argument taken in the first case; null when there is none, and
// when the next argument is an option itself: none of ours takes one that
// begins with "--".
const char *wartoscOpcji(std::string_view opcja, int &i, int argc, const char *const *argv)
{
    const std::string_view arg = argv[i];
    if (arg != opcja) {
        // Relies on maOpcje having matched first: anything longer than the option then has '='
        // right after it. For "--jezyk=en" it skips 7 + 1 characters and points at "en" inside
        // argv; "--jezyk=" gives an empty string, not null.
        return argv[i] + opcja.size() + 1;
    }
    if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {
        return nullptr;
    }
    // The index moves only here, when a separate value is really taken, so the caller's loop won't
    // meet that value again as an argument of its own.
    return argv[++i];
}

bool maOpcje(std::string_view arg, std::string_view opcja)
{
    // The '=' must follow at once, so "--widok=x" matches "--widok" while "--widoki" does not.
    return arg == opcja || (arg.starts_with(opcja) && arg.substr(opcja.size()).starts_with('='));
}

bool jest(std::string_view nazwa, const auto &lista)
{
    return std::find(lista.begin(), lista.end(), nazwa) != lista.end();
}

// The language the command line asks for, wherever it stands: --jezyk's,
// else the one its view names, even a view refused.
std::optional<Jezyk> jezykWiersza(int argc, const char *const *argv)
{
    std::optional<Jezyk> zOpcji;
    std::optional<Jezyk> zWidoku;
    for (int i = 1; i < argc; ++i) {
        // A copy takes the step, so this scan still visits the value itself. That does no harm: a
        // separate value never begins with "--", so it can't match either option.
        int nastepny = i;
        if (maOpcje(argv[i], "--jezyk")) {
            const char *kod = wartoscOpcji("--jezyk", nastepny, argc, argv);
            // The first code that gives a language wins, and later ones are ignored. Nothing is
            // reported from here; missing, wrong or repeated options are refused by the main pass.
            if (kod != nullptr && !zOpcji) {
                zOpcji = jezykOKodzie(kod);
            }
        } else if (maOpcje(argv[i], "--widok")) {
            const char *tekst = wartoscOpcji("--widok", nastepny, argc, argv);
            if (tekst != nullptr && !zWidoku) {
                zWidoku = jezykOKodzie(oprawaWidoku(tekst).jezyk);
            }
        }
    }
    return zOpcji ? zOpcji : zWidoku;
}

// "orvensa: " and the reason, in one line, then the usage where it helps.
int odmowa(std::FILE *bledy, const QByteArray &powod, const TekstyWiersza &t, bool zUzyciem = true)
{
    std::fprintf(bledy, "orvensa: %s\n", powod.constData());
    if (zUzyciem) {
        std::fprintf(bledy, "%s\n", t(uzycie).constData());
    }
    // Handing back the exit code lets a caller refuse in a single return statement.
    return 2;
}

} // namespace

std::optional<int> wierszPolecen(int argc, const char *const *argv, std::FILE *wyjscie,
                                 std::FILE *bledy)
{
    // For callers that want only the exit code: the view and the language are still checked, then
    // dropped.
    WierszPolecen pominiety;
    return wierszPolecen(argc, argv, wyjscie, bledy, pominiety);
}

std::optional<int> wierszPolecen(int argc, const char *const *argv, std::FILE *wyjscie,
                                 std::FILE *bledy, WierszPolecen &wiersz)
{
    TekstyWiersza t("orvensa");
    if (const auto jezyk = jezykWiersza(argc, argv)) {
        t.ustaw(kodJezyka(*jezyk));
    }
    // In the quotation marks of the language asked for.
    const auto cytowany = [&t](std::string_view tekst) {
        return QString::fromStdString(
            cytat(tekst, [&t](std::string_view s) { return t.rdzenia(s); }));
    };
    // The whole line is searched before anything is checked, so "--nieznana --help" prints the
    // help and returns 0 instead of refusing the first argument.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            // The 17 spaces match the column where the descriptions start in the help text, so
            // continued lines of keys stay under it.
            const std::string klucze = zawinieta(kluczeWidoku(), 70, std::string(17, ' '));
            std::fputs(t(pomoc, {QString::fromStdString(klucze)}).constData(), wyjscie);
            return 0;
        }
        if (arg == "-v" || arg == "--version") {
            std::fputs("Orvensa " ORVENSA_WERSJA "\n", wyjscie);
            return 0;
        }
    }
    const auto powtorzona = [&](const char *opcja) {
        return odmowa(
            bledy,
            t(QT_TRANSLATE_NOOP("orvensa", "opcję %1 podano więcej niż raz"), {cytowany(opcja)}),
            t);
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Qt takes both -option and --option.
        std::string_view nazwa = arg;
        // The two dashes must be tested first, since such an argument also begins with one. A lone
        // "-" or "--" leaves an empty name, which is in none of the lists and ends as an unknown
        // option.
        if (nazwa.starts_with("--")) {
            nazwa.remove_prefix(2);
        } else if (nazwa.starts_with("-")) {
            nazwa.remove_prefix(1);
        } else {
            return odmowa(
                bledy,
                t(QT_TRANSLATE_NOOP("orvensa", "nieoczekiwany argument %1"), {cytowany(arg)}), t);
        }
        // Matched on the whole argument, not the stripped name, so the program's own options need
        // both dashes: "-widok" falls through to the Qt lists and is refused.
        if (maOpcje(arg, "--widok")) {
            const char *tekst = wartoscOpcji("--widok", i, argc, argv);
            if (tekst == nullptr) {
                return odmowa(bledy,
                              t(QT_TRANSLATE_NOOP("orvensa", "opcja %1 wymaga wartości"),
                                {cytowany("--widok")}),
                              t);
            }
            // Tested before the text is parsed, so a second view is reported as repeated even if
            // it is also wrong. It also means the structure must come in empty: a view left from
            // an earlier call would count as the first.
            if (wiersz.widok) {
                return powtorzona("--widok");
            }
            const auto wynik = czytajWidok(tekst);
            if (const auto *b = std::get_if<BladWidoku>(&wynik)) {
                const std::string powod =
                    b->powod([&t](std::string_view s) { return t.rdzenia(s); });
                // The reason already tells what is wrong inside the view, so the usage line is
                // left out.
                return odmowa(bledy,
                              t(QT_TRANSLATE_NOOP("orvensa", "błędny widok: %1"),
                                {QString::fromStdString(powod)}),
                              t, false);
            }
            wiersz.widok = std::get<Widok>(wynik);
            continue;
        }
        if (maOpcje(arg, "--jezyk")) {
            const char *kod = wartoscOpcji("--jezyk", i, argc, argv);
            // A missing value and an unrecognised code both become an empty result and share one
            // message.
            const auto jezyk = kod == nullptr ? std::nullopt : jezykOKodzie(kod);
            if (!jezyk) {
                return odmowa(bledy,
                              t(QT_TRANSLATE_NOOP("orvensa", "opcja %1 przyjmuje pl, en albo uk"),
                                {cytowany("--jezyk")}),
                              t);
            }
            if (wiersz.jezyk) {
                return powtorzona("--jezyk");
            }
            wiersz.jezyk = jezyk;
            continue;
        }
        // Once there is an '=', only the list for that form counts: "-style=fusion" passes, but
        // "-platform=xcb" is refused though "platform" takes a separate value.
        if (const auto rowna = nazwa.find('='); rowna != std::string_view::npos) {
            if (jest(nazwa.substr(0, rowna), poRownaSie)) {
                continue;
            }
        } else if (jest(nazwa, bezWartosci)) {
            continue;
        } else if (jest(nazwa, zWartoscia)) {
            // Steps over the value without looking at it, so it may begin with a dash. When there
            // is none, the index is already past the end, and the option to name is the one
            // before: with argc 2, argv[1].
            if (++i >= argc) {
                return odmowa(bledy,
                              t(QT_TRANSLATE_NOOP("orvensa", "opcja %1 wymaga wartości"),
                                {cytowany(argv[i - 1])}),
                              t);
            }
            continue;
        }
        return odmowa(bledy, t(QT_TRANSLATE_NOOP("orvensa", "nieznana opcja %1"), {cytowany(arg)}),
                      t);
    }
    // Only here is the structure complete; after a refusal it may hold what was read before the
    // bad argument.
    return std::nullopt;
}

} // namespace orvensa
