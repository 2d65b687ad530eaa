// Renders one frame of the wave scene into a PNG, or one whole period from it
// into an animated GIF or a WebM video:
//   orvensa-klatka [--gif] [--skala K] [--] OUT [katz katp lambda amp ticks]
//   orvensa-klatka [--gif] [--skala K] --widok VIEW [--] OUT
//   orvensa-klatka --svg [--skala K] [--widok VIEW] [--] OUT.svg
//   orvensa-klatka --webm [--bezstratnie] [--skala K] [--widok VIEW] [--] OUT.webm
//   orvensa-klatka --csv [--widok VIEW] [--] OUT.csv
//   orvensa-klatka --wartosci [--widok VIEW]
// --widok takes a view's text, as a link or the program's --widok holds it.
// --skala draws the picture K times finer (1 to 4, fractions too), as for a
// screen with K device pixels to a canvas pixel or a large slide.
// The angles and sizes must lie within the ranges of the program's sliders.

#include "animacja.h"
#include "fala.h"
#include "film.h"
#include "obrazek.h"
#include "obrazqt.h"
#include "odtwarzanie.h"
#include "plotnopowiekszone.h"
#include "polecenia.h"
#include "svg.h"
#include "tlumaczenia.h"
#include "ustawienia.h"
#include "widok.h"
#include "zapis.h"

#include <QString>
#include <algorithm>

#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

namespace u = orvensa::ustawienia;

using Teksty = orvensa::TekstyWiersza;

// The core's texts, quotes and reasons as the tool translates them.
orvensa::Tlumaczenie rdzenia(const Teksty &t)
{
    return [&t](std::string_view s) { return t.rdzenia(s); };
}

// A code of the command table's languages.
bool jezykProgramu(std::string_view kod)
{
    return orvensa::wyborOTokenie(orvensa::Polecenie::jezyk, kod) != nullptr;
}

struct Zakres
{
    const char *nazwa;
    long od;
    long doo;
};

constexpr Zakres zakresy[] = {
    {"katz", u::katz.najmniej, u::katz.najwiecej},
    {"katp", u::katp.najmniej, u::katp.najwiecej},
    {"lambda", u::lambda.najmniej, u::lambda.najwiecej},
    {"amp", u::amp.najmniej, u::amp.najwiecej},
    // The ticks' number is named for the reader; the others are the view's keys.
    {QT_TRANSLATE_NOOP("orvensa-klatka", "takty"), 0, static_cast<long>(orvensa::najwiecejTaktow)},
};

std::optional<long> liczba(std::string_view tekst, const Zakres &zakres, const Teksty &t)
{
    // Written as a view writes its numbers.
    const std::optional<std::uint64_t> v = orvensa::liczbaWidoku(tekst);
    const long wartosc =
        v && *v <= static_cast<std::uint64_t>(zakres.doo) ? static_cast<long>(*v) : -1;
    if (wartosc < zakres.od || wartosc > zakres.doo) {
        std::fprintf(
            stderr, "orvensa-klatka: %s\n",
            t(QT_TRANSLATE_NOOP("orvensa-klatka", "%1 musi być liczbą całkowitą od %2 do %3"),
              {QString::fromUtf8(t(zakres.nazwa)), QString::number(zakres.od),
               QString::number(zakres.doo)})
                .constData());
        return std::nullopt;
    }
    return wartosc;
}

// The tool draws into memory and needs neither a display nor a font; Qt's
// chatter would only hide that it succeeded. Its own errors go to stderr.
void bezWiadomosciQt(QtMsgType typ, const QMessageLogContext &, const QString &tekst)
{
    if (typ == QtCriticalMsg || typ == QtFatalMsg) {
        std::fprintf(stderr, "orvensa-klatka: %s\n", tekst.toLocal8Bit().constData());
    }
}

// A picture up to four times the canvas's size each way, a slide's worth.
constexpr double najwiekszaSkalaPliku = 4.0;

// A scale from 1 to 4, written with a point: 2, 1.25.
std::optional<double> skala(std::string_view tekst, const Teksty &t)
{
    double wartosc = 0;
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wartosc,
                                                std::chars_format::fixed);
    if (blad != std::errc() || koniec != tekst.data() + tekst.size() ||
        !(wartosc >= orvensa::najmniejszaSkalaPliku && wartosc <= najwiekszaSkalaPliku)) {
        std::fprintf(
            stderr, "orvensa-klatka: %s\n",
            t(QT_TRANSLATE_NOOP("orvensa-klatka", "K musi być liczbą od %1 do %2, na przykład 1.5"),
              {QString::number(orvensa::najmniejszaSkalaPliku),
               QString::number(najwiekszaSkalaPliku)})
                .constData());
        return std::nullopt;
    }
    return wartosc;
}

// The placeholders in the reader's language; the options, the languages'
// codes and the view's keys (katz katp lambda amp) as they are typed.
constexpr const char *skladnia = QT_TRANSLATE_NOOP(
    "orvensa-klatka", "orvensa-klatka [--gif|--svg|--webm|--csv] [--bezstratnie] [--skala K] "
                      "[--widok WIDOK] "
                      "[--jezyk pl|en|uk] [--] PLIK [katz katp lambda amp takty]\n"
                      "       orvensa-klatka --wartosci [--widok WIDOK] "
                      "[--jezyk pl|en|uk]");

int uzycie(const Teksty &t)
{
    std::fprintf(
        stderr, "%s\n",
        t(QT_TRANSLATE_NOOP("orvensa-klatka", "Użycie: %1"), {QString::fromUtf8(t(skladnia))})
            .constData());
    return 2;
}

// The ranges and the defaults as the core holds them.
int pomoc(const Teksty &t)
{
    QStringList zPomoca{QString::fromUtf8(t(skladnia))};
    for (const Zakres &z : zakresy) {
        zPomoca << QStringLiteral("%1–%2").arg(z.od).arg(z.doo);
    }
    zPomoca << QStringLiteral("%1 %2 %3 %4 0")
                   .arg(u::katz.domyslnie)
                   .arg(u::katp.domyslnie)
                   .arg(u::lambda.domyslnie)
                   .arg(u::amp.domyslnie);
    zPomoca << QString::fromStdString(
        orvensa::zawinieta(orvensa::kluczeWidoku(), 70, std::string(15, ' ')));
    std::printf("%s",
                t(QT_TRANSLATE_NOOP(
                      "orvensa-klatka",
                      "Użycie: %1\n"
                      "Rysuje jedną klatkę fali elektromagnetycznej do pliku PNG albo cały\n"
                      "okres fali do animowanego pliku GIF (250 klatek; przy stałej\n"
                      "prędkości tyle, ile trzeba, by animacja płynnie się zapętlała)\n"
                      "lub do filmu WebM.\n"
                      "\n"
                      "  --gif        animacja GIF zamiast obrazu PNG\n"
                      "  --svg        obraz wektorowy SVG zamiast PNG: linie, wielokąty\n"
                      "               i tekst, do druku\n"
                      "  --webm       film WebM (VP9) do prezentacji: pętla animacji GIF,\n"
                      "               25 klatek na sekundę, co najmniej 10 s\n"
                      "  --bezstratnie\n"
                      "               z --webm: film bez strat, klatki dokładnie jak w PNG\n"
                      "  --csv        liczby obrazu do pliku CSV: składowe pól przy każdej\n"
                      "               strzałce, w formacie arkusza w danym języku\n"
                      "  --wartosci   wypisuje wartości z obrazu (λ, T, f, v …), po jednej\n"
                      "               w wierszu, bez pliku\n"
                      "  --skala K    obraz K razy większy, od 1 do 4, także ułamkowo (1.5),\n"
                      "               rysowany drobniej\n"
                      "  --widok W    widok taki jak w odnośniku strony, np.\n"
                      "               katz=417&katp=23&lambda=333&amp=127&takt=13&pauza,\n"
                      "               zamiast liczb po nazwie pliku; klucze: %8\n"
                      "  --jezyk J    język pomocy i błędów: pl (domyślnie), en albo uk\n"
                      "  --           koniec opcji: dalej tylko plik i liczby\n"
                      "  --help       ta pomoc\n"
                      "  --version    wersja programu\n"
                      "\n"
                      "katz %2, katp %3, lambda %4, amp %5, takty %6;\n"
                      "domyślnie %7, jak przy starcie programu.\n"
                      "Kod wyjścia: 0 zapisano, 1 nie udało się zapisać, 2 błędne wywołanie.\n"),
                  zPomoca)
                    .constData());
    return 0;
}

int wersja()
{
    std::printf("orvensa-klatka %s\n", ORVENSA_WERSJA);
    return 0;
}

struct Wywolanie
{
    bool gif = false;
    bool svg = false;
    bool webm = false;
    bool bezstratnie = false;
    bool csv = false;
    bool wartosci = false;
    double skala = 1;
    std::optional<orvensa::Widok> widok;
    std::vector<std::string_view> reszta;
};

// A view's text, or the reason it is none, said in one line.
std::optional<orvensa::Widok> widok(const char *tekst, const Teksty &t)
{
    const auto wynik = orvensa::czytajWidok(tekst == nullptr ? "" : tekst);
    if (const auto *b = std::get_if<orvensa::BladWidoku>(&wynik)) {
        std::fprintf(
            stderr, "orvensa-klatka: %s\n",
            t(QT_TRANSLATE_NOOP("orvensa-klatka", "błędny widok: %1"),
              {QString::fromStdString(b->powod([&t](std::string_view s) { return t.rdzenia(s); }))})
                .constData());
        return std::nullopt;
    }
    return std::get<orvensa::Widok>(wynik);
}

// The options, then the file and the numbers. Any other word that begins with
// "-" is refused, so it is never taken for a file's name; "--" ends the options.
std::optional<Wywolanie> wywolanie(int argc, char **argv, int &kod, Teksty &t)
{
    // The language first, so that whatever is said is said in it: --jezyk's,
    // else the one a view names, even a view refused.
    std::string_view jezyk;
    for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
        const std::string_view slowo = argv[i];
        const std::string_view wartosc = i + 1 < argc ? argv[i + 1] : "";
        if (slowo == "--jezyk" && !jezykProgramu(wartosc)) {
            std::fprintf(
                stderr, "orvensa-klatka: %s\n",
                t(QT_TRANSLATE_NOOP("orvensa-klatka", "opcja --jezyk przyjmuje pl, en albo uk"))
                    .constData());
            kod = 2;
            return std::nullopt;
        }
        if (slowo == "--jezyk" && jezyk.empty()) {
            jezyk = wartosc;
        }
    }
    for (int i = 1; i + 1 < argc && jezyk.empty(); ++i) {
        if (std::string_view(argv[i]) == "--widok") {
            static_cast<void>(t.ustaw(orvensa::oprawaWidoku(argv[i + 1]).jezyk));
        }
    }
    if (!jezyk.empty()) {
        static_cast<void>(t.ustaw(jezyk));
    }
    Wywolanie w;
    bool opcje = true;
    std::vector<std::string_view> podane;
    for (int i = 1; i < argc; ++i) {
        const std::string_view slowo = argv[i];
        if (opcje && slowo.starts_with("--") && slowo != "--" &&
            std::find(podane.begin(), podane.end(), slowo) != podane.end()) {
            std::fprintf(stderr, "orvensa-klatka: %s\n",
                         t(QT_TRANSLATE_NOOP("orvensa-klatka", "opcję %1 podano więcej niż raz"),
                           {QString::fromStdString(orvensa::cytat(slowo, rdzenia(t)))})
                             .constData());
            kod = uzycie(t);
            return std::nullopt;
        }
        if (opcje && slowo.starts_with("--")) {
            podane.push_back(slowo);
        }
        if (!opcje || !slowo.starts_with('-')) {
            w.reszta.push_back(slowo);
        } else if (slowo == "--") {
            opcje = false;
        } else if (slowo == "--jezyk") {
            ++i; // Read, and its value checked, above.
        } else if (slowo == "--help") {
            kod = pomoc(t);
            return std::nullopt;
        } else if (slowo == "--version") {
            kod = wersja();
            return std::nullopt;
        } else if (slowo == "--gif") {
            w.gif = true;
        } else if (slowo == "--svg") {
            w.svg = true;
        } else if (slowo == "--webm") {
            w.webm = true;
        } else if (slowo == "--bezstratnie") {
            w.bezstratnie = true;
        } else if (slowo == "--csv") {
            w.csv = true;
        } else if (slowo == "--wartosci") {
            w.wartosci = true;
        } else if (slowo == "--skala") {
            const auto k = skala(i + 1 < argc ? argv[++i] : "", t);
            if (!k) {
                kod = 2;
                return std::nullopt;
            }
            w.skala = *k;
        } else if (slowo == "--widok") {
            // A view never begins with "--": that is the next option.
            const bool maWartosc = i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--");
            w.widok = widok(maWartosc ? argv[++i] : nullptr, t);
            if (!w.widok) {
                kod = 2;
                return std::nullopt;
            }
        } else {
            std::fprintf(stderr, "orvensa-klatka: %s\n",
                         t(QT_TRANSLATE_NOOP("orvensa-klatka", "nieznana opcja %1"),
                           {QString::fromStdString(orvensa::cytat(slowo, rdzenia(t)))})
                             .constData());
            kod = uzycie(t);
            return std::nullopt;
        }
    }
    // One kind of output; the values go to standard output, and no file.
    // The lossless mode is the video's.
    const int rodzajow = (w.gif ? 1 : 0) + (w.svg ? 1 : 0) + (w.webm ? 1 : 0) + (w.csv ? 1 : 0) +
                         (w.wartosci ? 1 : 0);
    const std::size_t plikow = w.wartosci ? 0 : 1;
    if (rodzajow > 1 || (w.bezstratnie && !w.webm) ||
        (w.reszta.size() != plikow && (w.reszta.size() != plikow + 5 || w.widok))) {
        kod = uzycie(t);
        return std::nullopt;
    }
    return w;
}

} // namespace

// The file's contents, or the reason there are none.
QByteArray zawartosc(const orvensa::Odtwarzanie &o, const Wywolanie &w, QString &powod,
                     const Teksty &t)
{
    const double skala = w.skala;
    if (w.csv) {
        const std::string dane = o.dane();
        return {dane.data(), static_cast<qsizetype>(dane.size())};
    }
    if (w.gif) {
        return orvensa::bajtyQt(orvensa::animacjaGif(o.fala(), {}, skala, o.nakladki()));
    }
    if (w.webm) {
        std::string blad;
        const std::vector<std::uint8_t> film =
            orvensa::filmWebm(o.fala(), {}, skala, o.nakladki(), 1, w.bezstratnie, &blad);
        if (film.empty()) {
            powod = QString::fromUtf8(
                t(QT_TRANSLATE_NOOP("orvensa-klatka", "nie udało się zakodować filmu: %1"),
                  {QString::fromStdString(blad)}));
        }
        return orvensa::bajtyQt(film);
    }
    if (w.svg) {
        const std::string dane = orvensa::obrazekSvg(o, skala);
        return {dane.data(), static_cast<qsizetype>(dane.size())};
    }
    orvensa::PlotnoPowiekszone plotno(orvensa::szerokoscObrazu, o.wysokoscKlatki(), skala);
    orvensa::rysujObrazek(o, plotno);
    QByteArray dane = orvensa::kodujPng(orvensa::widokQt(plotno.obraz()));
    if (dane.isEmpty()) {
        powod = QString::fromUtf8(
            t(QT_TRANSLATE_NOOP("orvensa-klatka", "nie udało się zakodować obrazu PNG")));
    }
    return dane;
}

// The lines the picture's values panel shows, one per line, shown or not in
// the view: a worksheet's answer key.
int wypiszWartosci(const orvensa::Odtwarzanie &o, const Teksty &t)
{
    orvensa::Nakladki z = o.nakladki();
    z.wartosci = true;
    std::string tekst;
    for (const std::string &w : z.wiersze(o.fala())) {
        tekst += w + "\n";
    }
    if (std::fwrite(tekst.data(), 1, tekst.size(), stdout) != tekst.size() ||
        std::fflush(stdout) != 0) {
        std::fprintf(
            stderr, "orvensa-klatka: %s\n",
            t(QT_TRANSLATE_NOOP("orvensa-klatka", "nie można wypisać wartości")).constData());
        return 1;
    }
    return 0;
}

// A file's name quoted whole: its end is what tells one file from another.
constexpr std::size_t calyCytat = std::numeric_limits<std::size_t>::max();

int main(int argc, char **argv)
{
    int kod = 0;
    Teksty t("orvensa-klatka");
    const std::optional<Wywolanie> w = wywolanie(argc, argv, kod, t);
    if (!w) {
        return kod;
    }
    const std::size_t plikow = w->wartosci ? 0 : 1;
    const std::string wyjscie(plikow > 0 ? w->reszta[0] : std::string_view());
    long wartosci[5] = {u::katz.domyslnie, u::katp.domyslnie, u::lambda.domyslnie, u::amp.domyslnie,
                        0};
    for (std::size_t i = 0; w->reszta.size() == plikow + 5 && i < 5; ++i) {
        const auto liczbaI = liczba(w->reszta[i + plikow], zakresy[i], t);
        if (!liczbaI) {
            return 2;
        }
        wartosci[i] = *liczbaI;
    }

    qInstallMessageHandler(bezWiadomosciQt);
    // A reader that went away is a failed write to report, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);

    orvensa::Widok widok;
    if (w->widok) {
        widok = *w->widok;
    } else {
        widok.ustawienia = {
            static_cast<std::int32_t>(wartosci[0]), static_cast<std::int32_t>(wartosci[1]),
            static_cast<std::int32_t>(wartosci[2]), static_cast<std::int32_t>(wartosci[3])};
        widok.takt = static_cast<std::uint64_t>(wartosci[4]);
    }
    orvensa::Odtwarzanie odtwarzanie;
    odtwarzanie.ustawWidok(widok);
    // The values on the picture in the language asked for, as the window writes them.
    odtwarzanie.ustawTlumaczenie([&t](std::string_view s) { return t.rdzenia(s); });
    if (w->wartosci) {
        return wypiszWartosci(odtwarzanie, t);
    }
    // Opened first: a target that can't be written is told before a long encoding.
    orvensa::ZapisPliku zapis(rdzenia(t));
    QString powod = zapis.otworz(QString::fromLocal8Bit(wyjscie.c_str()));
    if (powod.isEmpty()) {
        const QByteArray dane = zawartosc(odtwarzanie, *w, powod, t);
        if (powod.isEmpty()) {
            powod = zapis.zapisz(dane);
        }
    }
    if (!powod.isEmpty()) {
        std::fprintf(
            stderr, "orvensa-klatka: %s\n",
            t(QT_TRANSLATE_NOOP("orvensa-klatka", "nie można zapisać %1: %2"),
              {QString::fromStdString(orvensa::cytat(wyjscie, rdzenia(t), calyCytat)), powod})
                .constData());
        return 1;
    }
    return 0;
}
