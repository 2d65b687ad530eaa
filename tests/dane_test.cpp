// The numbers the frame tool gives a lesson: the values' lines as the picture
// shows them, in every language and every scale, and the picture's data as a
// spreadsheet in that language reads it.

#include "druk_qt.h"
#include "obrazek.h"
#include "obrazqt.h"
#include "odtwarzanie.h"
#include "plotnopowiekszone.h"
#include "scena.h"
#include "widok.h"
#include "wiersze_wartosci.h"
#include "znaki.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orvensa {
namespace {

// Runs the frame tool as a separate process and holds what it prints or writes against fixed texts
// and against the library called directly. A run's exit code and both its streams come back
// together, so a test can check the code first and show the error text when it fails. Printed
// values are cut into lines and looked up by their prefix; a CSV goes to a temporary directory and
// is read back into rows of fields. The expected numbers come from an Odtwarzanie given the same
// view string as the tool, so both sides start from one description of the wave.
struct Wynik
{
    int kod = -1;
    std::string wyjscie;
    std::string bledy;
};

// Blocks until the tool ends, for at most 30 seconds. A timeout is recorded as a failure but
// doesn't stop the caller, as gtest's ASSERT macros can't be used in a function that returns a
// value; callers therefore check the code themselves before they read the output.
Wynik narzedzie(const QStringList &argumenty)
{
    QProcess p;
    p.start(QStringLiteral(ORVENSA_KLATKA_BIN), argumenty);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

// Cuts at each line feed. One at the very end starts no further line, so "a\nb\n" gives two
// entries, while an empty line in the middle is kept as an empty string. The tests count the
// entries, so both matter.
std::vector<std::string> wiersze(const std::string &tekst)
{
    std::vector<std::string> w;
    for (std::size_t od = 0; od < tekst.size();) {
        const std::size_t koniec = tekst.find('\n', od);
        w.push_back(tekst.substr(od, koniec - od));
        od = koniec == std::string::npos ? tekst.size() : koniec + 1;
    }
    return w;
}

// Steps through znakiWartosci one whole character at a time, since one may take several bytes in
// UTF-8. A plain search would also accept two neighbouring characters, or an empty text, as if
// they were one.
bool maZnak(std::string_view znak)
{
    for (std::string_view reszta = znakiWartosci; !reszta.empty();) {
        const std::size_t n = dlugoscZnaku(reszta);
        if (reszta.substr(0, n) == znak) {
            return true;
        }
        reszta.remove_prefix(n);
    }
    return false;
}

// What a language's lines are expected to contain. The unit texts begin with a space, so a check
// on a line's end also checks the gap between number and unit.
struct Jezyk
{
    const char *kod;
    std::string_view przecinek;
    std::string_view jednostka;
    std::string_view sekunda;
    std::string_view herc;
};

constexpr Jezyk jezyki[] = {
    {"pl", ",", " j.", " s", " Hz"},
    {"en", ".", " u.", " s", " Hz"},
    {"uk", ",", " од.", " с", " Гц"},
};

constexpr const char *skale[] = {"model",       "radio",   "mikrofale",
                                 "podczerwien", "swiatlo", "rentgen"};

TEST(WartosciNarzedzia, EveryLanguageAndScaleWritesNumbersThatAddUpInCharactersThePictureHas)
{
    // Three languages, six scales and three wavelengths make 54 runs of the tool; the trace names
    // the one that failed.
    for (const Jezyk &j : jezyki) {
        for (const char *skala : skale) {
            for (const int lambda : {200, 301, 450}) {
                const QString widok = QStringLiteral("lambda=%1&jednostki=%2&takt=77")
                                          .arg(lambda)
                                          .arg(QLatin1String(skala));
                SCOPED_TRACE(std::string(j.kod) + " " + widok.toStdString());
                const Wynik w = narzedzie({"--wartosci", "--jezyk", j.kod, "--widok", widok});
                ASSERT_EQ(w.kod, 0) << w.bledy;
                const std::vector<std::string> linie = wiersze(w.wyjscie);
                const bool model = std::string_view(skala) == "model";
                // In real units there are two lines more than in the model's, and the count must
                // hold before lines are indexed below.
                ASSERT_EQ(linie.size(), model ? 6U : 8U) << w.wyjscie;
                const auto l = testy::wartoscWiersza(linie, "λ = ", j.przecinek);
                const auto f = testy::wartoscWiersza(linie, "f = ", j.przecinek);
                const auto T = testy::wartoscWiersza(linie, "T = ", j.przecinek);
                const auto v =
                    testy::wartoscWiersza(linie, model ? "v = " : "v = c = ", j.przecinek);
                ASSERT_TRUE(l && f && T && v) << w.wyjscie;
                // The numbers are taken as printed, already rounded, so a reader who multiplies
                // the shown wavelength and frequency must land within half of the speed's
                // ostatnia. The period times the frequency may miss 1 by at most 0.005.
                EXPECT_LE(std::fabs(l->wartosc * f->wartosc - v->wartosc), v->ostatnia / 2);
                EXPECT_LE(std::fabs(T->wartosc * f->wartosc - 1), 0.005);
                if (model) {
                    EXPECT_TRUE(linie[0].ends_with(j.jednostka)) << linie[0];
                    EXPECT_TRUE(linie[1].ends_with(j.sekunda)) << linie[1];
                    EXPECT_TRUE(linie[2].ends_with(j.herc)) << linie[2];
                }
                // The other language's separator never shows.
                const std::string_view obcy = j.przecinek == "," ? "." : ",";
                for (std::size_t i = 0; i < 5; ++i) {
                    // The last "= " is the one before the number, which matters for "v = c = ",
                    // where the first is followed by a letter. The number then runs to the next
                    // space; a line without one would make resize throw.
                    std::string liczba = linie[i].substr(linie[i].rfind("= ") + 2);
                    liczba.resize(liczba.find(' '));
                    EXPECT_EQ(liczba.find(obcy), std::string::npos) << linie[i];
                }
                for (const std::string &n : linie) {
                    // Moves on by the character's own length, so a two-byte letter such as λ is
                    // looked up whole and not as two stray bytes.
                    for (std::size_t i = 0; i < n.size(); i += dlugoscZnaku(n.substr(i))) {
                        const std::string znak = n.substr(i, dlugoscZnaku(n.substr(i)));
                        EXPECT_TRUE(maZnak(znak)) << "no baked \"" << znak << "\" for " << n;
                    }
                }
            }
        }
    }
}

// The band on the panel is a noun in every language, as a pupil would name
// it: "infrared radiation" rather than the adjective alone.
TEST(WartosciNarzedzia, EveryBandIsNamedInEveryLanguage)
{
    // The wavelength picks the band within a scale. In the radio scale a model unit is 0.01 m, so
    // 300 is 3 m, which lies in the VHF range. The light scale reaches past the visible colours,
    // hence ultraviolet at 220.
    const struct
    {
        const char *widok;
        const char *pl;
        const char *en;
        const char *uk;
    } pasma[] = {
        {"lambda=300&jednostki=radio", "fale radiowe (UKF)", "radio waves (VHF)",
         "радіохвилі (УКХ)"},
        {"jednostki=mikrofale", "mikrofale", "microwaves", "мікрохвилі"},
        {"jednostki=podczerwien", "podczerwień", "infrared", "інфрачервоні промені"},
        {"jednostki=rentgen", "promieniowanie X", "X-rays", "рентгенівські промені"},
        {"lambda=220&jednostki=swiatlo", "ultrafiolet", "ultraviolet", "ультрафіолет"},
        {"lambda=238&jednostki=swiatlo", "światło fioletowe", "violet light", "фіолетове світло"},
        {"lambda=290&jednostki=swiatlo", "światło niebieskie", "blue light", "синє світло"},
        {"lambda=330&jednostki=swiatlo", "światło zielone", "green light", "зелене світло"},
        {"lambda=360&jednostki=swiatlo", "światło żółte", "yellow light", "жовте світло"},
        {"lambda=380&jednostki=swiatlo", "światło pomarańczowe", "orange light",
         "помаранчеве світло"},
        {"lambda=400&jednostki=swiatlo", "światło czerwone", "red light", "червоне світло"},
    };
    for (const auto &p : pasma) {
        for (const auto &[kod, nazwa] : {std::pair{"pl", p.pl}, {"en", p.en}, {"uk", p.uk}}) {
            const Wynik w = narzedzie({"--wartosci", "--jezyk", kod, "--widok", p.widok});
            ASSERT_EQ(w.kod, 0) << w.bledy;
            const std::vector<std::string> linie = wiersze(w.wyjscie);
            // The band is the sixth line in real units, so there must be at least six before it is
            // indexed.
            ASSERT_GT(linie.size(), 5U) << w.wyjscie;
            EXPECT_EQ(linie[5], nazwa) << kod << " " << p.widok;
        }
    }
}

// Splits on CR LF, then on the given separator, without any handling of quotes. The file is opened
// without Qt's text mode, which would turn CR LF into a bare LF and hide the line ends being
// checked. Faults are recorded and reading goes on, so callers still have to check the number of
// rows.
std::vector<std::vector<std::string>> czytajCsv(const QString &plik, char pole)
{
    QFile f(plik);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string tekst = f.readAll().toStdString();
    // UTF-8's byte-order mark first, so that a spreadsheet opened on the file
    // takes it for UTF-8; then the fields, their numbers read after it.
    EXPECT_TRUE(tekst.starts_with("\xEF\xBB\xBF")) << tekst.substr(0, 8);
    std::vector<std::vector<std::string>> wynik;
    for (std::size_t od = tekst.starts_with("\xEF\xBB\xBF") ? 3 : 0; od < tekst.size();) {
        const std::size_t koniec = tekst.find("\r\n", od);
        EXPECT_NE(koniec, std::string::npos) << "every line ends in CR LF";
        const std::string linia = tekst.substr(od, koniec - od);
        od = koniec == std::string::npos ? tekst.size() : koniec + 2;
        std::vector<std::string> pola;
        // The bound includes the line's length so that a separator at the end yields a last empty
        // field: "a;" gives "a" and "". When no separator is left, the field runs to the end of
        // the line and the next start lies past the bound.
        for (std::size_t p = 0; p <= linia.size();) {
            const std::size_t k = std::min(linia.find(pole, p), linia.size());
            pola.push_back(linia.substr(p, k - p));
            p = k + 1;
        }
        wynik.push_back(pola);
    }
    return wynik;
}

// Puts a point in place of the language's separator, because std::stod in the default C locale
// stops at a comma: "12,345" would read as 12 without any error. Text with no number at its start
// makes it throw.
double liczba(std::string t, std::string_view przecinek)
{
    if (const std::size_t p = t.find(przecinek); p != std::string::npos) {
        t.replace(p, przecinek.size(), ".");
    }
    return std::stod(t);
}

TEST(DaneNarzedzia, TheCsvHoldsTheFieldsTheArrowsAreDrawnWithInTheLanguagesSpreadsheetForm)
{
    // Removed with its contents when the test ends. The cases write to the same file one after
    // another, so each must be read before the next run.
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("dane.csv"));
    // Where the comma is the decimal separator, the fields are parted by semicolons; in English
    // the point frees the comma for the fields.
    const struct
    {
        const char *jezyk;
        char pole;
        std::string_view przecinek;
        const char *widok;
        std::vector<std::string> naglowek;
    } przypadki[] = {
        {"pl",
         ';',
         ",",
         "katz=400&lambda=333&amp=127&takt=13",
         {"y (j.)", "Ex (j.)", "Ez (j.)", "Bx (j.)", "Bz (j.)"}},
        {"en",
         ',',
         ".",
         "lambda=300&takt=50&jednostki=radio",
         {"y (u.)", "y (m)", "Ex (u.)", "Ez (u.)", "Bx (u.)", "Bz (u.)"}},
        {"uk",
         ';',
         ",",
         "lambda=450&amp=150&takt=1234&predkosc=stala",
         {"y (од.)", "Ex (од.)", "Ez (од.)", "Bx (од.)", "Bz (од.)"}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.jezyk) + " " + p.widok);
        const Wynik w = narzedzie({"--csv", "--jezyk", p.jezyk, "--widok", p.widok, plik});
        ASSERT_EQ(w.kod, 0) << w.bledy;
        const auto wiersze = czytajCsv(plik, p.pole);
        ASSERT_EQ(wiersze.size(), 1U + liczbaStrzalek);
        EXPECT_EQ(wiersze[0], p.naglowek);
        // Only real units add a column, the position in metres after the one in model units, which
        // moves the field columns one to the right.
        const bool wMetrach = p.naglowek.size() == 6;
        // The wave the tool drew, from the same view.
        Odtwarzanie o;
        o.ustawWidok(std::get<Widok>(czytajWidok(p.widok)));
        const Scena &scena = o.fala().scena();
        for (int j = 0; j < liczbaStrzalek; ++j) {
            const std::vector<std::string> &r = wiersze[static_cast<std::size_t>(j) + 1];
            ASSERT_EQ(r.size(), p.naglowek.size());
            // Compared as text, so the position must be written as a whole number: -225 for the
            // first arrow, then 15 more for each.
            EXPECT_EQ(r[0], std::to_string(15 * j - 225));
            const std::size_t c = wMetrach ? 2 : 1;
            if (wMetrach) {
                // Read without liczba, which works because the one case with metres is English and
                // already has a decimal point. At 0.01 m a unit, -225 becomes -2.25.
                EXPECT_NEAR(std::stod(r[1]), (15 * j - 225) * 0.01, 1e-12) << r[1];
            }
            // Three decimals, and each rounds to what the arrow is drawn with.
            for (std::size_t k = c; k < r.size(); ++k) {
                const std::size_t kropka = r[k].find(p.przecinek);
                ASSERT_NE(kropka, std::string::npos) << r[k];
                // Counts the characters after the separator: in "-12,345" it stands at index 3 of
                // 7 characters, which leaves 3.
                EXPECT_EQ(r[k].size() - kropka - p.przecinek.size(), 3U) << r[k];
            }
            const punkt3 b = scena.punkty[static_cast<std::size_t>(3 * j)].p1;
            const punkt3 e = scena.punkty[static_cast<std::size_t>(3 * j)].p2;
            // These views keep the default polarisation, in which the electric field has only a Z
            // part and the magnetic only an X part. Compared as numbers, so a written minus zero
            // passes too.
            EXPECT_EQ(liczba(r[c], p.przecinek), 0);
            // The triad's Z and X point along the model's -z and -x.
            EXPECT_NEAR(liczba(r[c + 1], p.przecinek), -e.z, 0.5011) << r[c + 1];
            EXPECT_NEAR(liczba(r[c + 2], p.przecinek), -b.x, 0.5011) << r[c + 2];
            EXPECT_EQ(liczba(r[c + 3], p.przecinek), 0);
        }
    }
    // A file that can't be written is said so, and nothing is left.
    const QString brak = katalog.filePath(QStringLiteral("brak/dane.csv"));
    const Wynik w = narzedzie({"--csv", brak});
    EXPECT_EQ(w.kod, 1);
    EXPECT_NE(w.bledy.find("nie można zapisać"), std::string::npos) << w.bledy;
    EXPECT_FALSE(QFile::exists(brak));
    EXPECT_EQ(narzedzie({"--csv", "--gif", plik}).kod, 2) << "one kind of file at a time";
    EXPECT_EQ(narzedzie({"--wartosci", plik}).kod, 2) << "the values go to standard output";
}

// With a probe, a row per tick of one period from the view's tick, each the
// field at the probe as the wave has it after that many ticks; the picture
// grows by the graph below it, the same in the file as in the library.
TEST(DaneNarzedzia, WithAProbeTheCsvFollowsItOverOnePeriodAndThePictureHoldsItsGraph)
{
    QTemporaryDir katalog;
    const QString csv = katalog.filePath(QStringLiteral("sonda.csv"));
    // At 0.04 s a tick, the first period of 10 s has 250 ticks. In the second, 15.05 / 0.04 is
    // 376.25, so ticks 0 to 376 fall within it and make 377 rows.
    const struct
    {
        const char *widok;
        std::size_t wierszy;
        const char *naglowek;
    } przypadki[] = {
        {"sonda=-100&takt=7", 250, "t (s);Ex (j.);Ez (j.);Bx (j.);Bz (j.)"},
        // 15.05 s a period: the ticks within it.
        {"sonda=40&lambda=301&predkosc=stala&amp=150", 377,
         "t (s);Ex (j.);Ez (j.);Bx (j.);Bz (j.)"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.widok);
        ASSERT_EQ(narzedzie({"--csv", "--widok", p.widok, csv}).kod, 0);
        const auto wiersze = czytajCsv(csv, ';');
        ASSERT_EQ(wiersze.size(), p.wierszy + 1);
        std::string naglowek;
        for (const std::string &n : wiersze[0]) {
            naglowek += (naglowek.empty() ? "" : ";") + n;
        }
        EXPECT_EQ(naglowek, p.naglowek);
        Odtwarzanie o;
        o.ustawWidok(std::get<Widok>(czytajWidok(p.widok)));
        const std::int32_t y = *o.sonda();
        // Every 17th row is enough to follow the curve. Row 1 is the view's own tick, so row k is
        // k - 1 ticks on, and row 18 stands at 0.68 s. Each pass winds a fresh copy of the wave,
        // or the ticks would add up.
        for (std::size_t k = 1; k < wiersze.size(); k += 17) {
            Fala f = o.fala();
            f.przewin(k - 1);
            const double sinus = static_cast<double>(f.scena().sinus(y));
            EXPECT_NEAR(liczba(wiersze[k][0], ","), 0.04 * static_cast<double>(k - 1), 1e-9);
            // The electric field's amplitude is three quarters of the magnetic one: 112.5 against
            // 150 when amp is 150. The expected value comes from the sine itself, not from a drawn
            // arrow, so only the rounding to three decimals has to be allowed for.
            EXPECT_NEAR(liczba(wiersze[k][2], ","), -0.75 * f.ustawienia().amp * sinus, 0.0006);
            EXPECT_NEAR(liczba(wiersze[k][3], ","), -1.0 * f.ustawienia().amp * sinus, 0.0006);
        }
    }

    const QString png = katalog.filePath(QStringLiteral("sonda.png"));
    ASSERT_EQ(narzedzie({"--skala", "2", "--widok", "sonda=-100&takt=7&linijka&wartosci", png}).kod,
              0);
    Odtwarzanie o;
    o.ustawWidok(std::get<Widok>(czytajWidok("sonda=-100&takt=7&linijka&wartosci")));
    // The height is asked for after the view is set, since the probe's graph adds to it. At scale
    // 2 the fixed size below means a picture of 560 by 580 units.
    PlotnoPowiekszone plotno(szerokoscObrazu, o.wysokoscKlatki(), 2);
    rysujObrazek(o, plotno);
    const QImage zapisany(png);
    EXPECT_EQ(zapisany.size(), QSize(1120, 1160));
    // A PNG may load in another pixel format, and QImage counts images of different formats as
    // unequal even when their pixels look the same.
    EXPECT_EQ(zapisany.convertToFormat(QImage::Format_RGB32), kopiaQt(plotno.obraz()));
}

} // namespace
} // namespace orvensa
