// The frame tool: its PNG and GIF, its arguments, its failures, and that its
// bytes depend on nothing the machine has installed.

#include "druk_qt.h"
#include "fala.h"
#include "klatka.h"
#include "obrazqt.h"
#include "plotnopowiekszone.h"
#include "polecenia.h"
#include "scena_ustawiona.h"
#include "tlumaczenia.h"
#include "widok.h"
#include "zapis.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace orvensa {
namespace {

// Runs the frame tool as a separate process and checks its exit code, its messages and the files
// it leaves. The expected picture comes from klatka, which draws the same wave in the test's own
// process. Three exit codes are told apart: 0 for a picture written or a question answered, 1 for
// a failed write and 2 for bad arguments. Tests that look at files work in a temporary directory,
// so a stray file there shows up. The function narzedzie wraps a run that needs its own
// environment or a limit on file size.
QImage klatka(std::int32_t katz = 330, std::int32_t katp = 45, std::int32_t lambda = 200,
              std::int32_t amp = 100, int takty = 0, double skala = 1)
{
    const Fala f = testy::ustawiona(katz, katp, lambda, amp, takty);
    PlotnoPowiekszone p(szerokoscObrazu, wysokoscObrazu, skala);
    rysujKlatke(f.scena(), p);
    return kopiaQt(p.obraz());
}

TEST(NarzedzieKlatki, WritesTheSameFrameAsTheLibrary)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString plik = katalog.filePath(QStringLiteral("k.png"));
    // The numbers after the file are katz, katp, lambda, amp and takty, in klatka's order, and the
    // file alone must give klatka's defaults. The cases share one file, but neighbours expect
    // different pictures, so one left by the run before cannot pass for the new one.
    const struct
    {
        QStringList argumenty;
        QImage oczekiwany;
    } przypadki[] = {
        {{plik}, klatka()},
        {{plik, "360", "90", "300", "150", "17"}, klatka(360, 90, 300, 150, 17)},
        {{"--skala", "1", plik}, klatka()},
        {{"--skala", "2", plik}, klatka(330, 45, 200, 100, 0, 2)},
        {{"--skala", "3", plik, "400", "20", "300", "130", "7"}, klatka(400, 20, 300, 130, 7, 3)},
        {{"--skala", "1.25", plik}, klatka(330, 45, 200, 100, 0, 1.25)},
        {{"--skala", "4", plik, "690", "90", "450", "150", "3"}, klatka(690, 90, 450, 150, 3, 4)},
    };
    for (const auto &p : przypadki) {
        QProcess narzedzie;
        narzedzie.start(QStringLiteral(ORVENSA_KLATKA_BIN), p.argumenty);
        // False both when the tool could not be started and when it took over 30 seconds; the exit
        // code would mean nothing then.
        ASSERT_TRUE(narzedzie.waitForFinished(30000));
        EXPECT_EQ(narzedzie.exitCode(), 0) << narzedzie.readAllStandardError().toStdString();
        const QImage zapisany(plik);
        // QImage compares formats too, and a PNG may load in another one, so the picture is
        // converted to that of the expected image first.
        EXPECT_EQ(zapisany.convertToFormat(QImage::Format_RGB32), p.oczekiwany)
            << p.argumenty.join(' ').toStdString();
    }
}

TEST(NarzedzieKlatki, RefusesValuesOutsideTheSliderRanges)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("k.png"));
    // Most lists with five numbers have one just past its range: 329 below 330, 91 above 90, 199
    // below 200, 151 above 150. The scale must lie from 1 to 4, hence 0.99 and 4.01, and be
    // written plainly: "2e0" is refused although it would read as 2. "--skala" is tried with a
    // path for its value and with no value at all.
    const QStringList zle[] = {
        {plik, "329", "45", "200", "100", "0"},
        {plik, "330", "91", "200", "100", "0"},
        {plik, "330", "45", "199", "100", "0"},
        {plik, "330", "45", "200", "151", "0"},
        {plik, "330", "45", "200", "100", "-1"},
        {plik, "330", "45", "2x0", "100", "0"},
        {plik, "330"},
        {},
        {"--skala", "0", plik},
        {"--skala", "0.99", plik},
        {"--skala", "4.01", plik},
        {"--skala", "1,5", plik},
        {"--skala", "nan", plik},
        {"--skala", "2e0", plik},
        {"--skala", plik},
        {plik, "--skala"},
        // An option it doesn't know is never taken for the file's name.
        {"-x"},
        {"--pomoc"},
        {"-", plik},
        {plik, "--gif=tak"},
    };
    for (const auto &argumenty : zle) {
        QProcess narzedzie;
        // A name such as "-x" is relative, so if the tool took it for a file, the picture would
        // land in this directory and the check for emptiness would find it.
        narzedzie.setWorkingDirectory(katalog.path());
        narzedzie.start(QStringLiteral(ORVENSA_KLATKA_BIN), argumenty);
        ASSERT_TRUE(narzedzie.waitForFinished(30000));
        EXPECT_EQ(narzedzie.exitCode(), 2) << argumenty.join(' ').toStdString();
        EXPECT_TRUE(QDir(katalog.path()).isEmpty()) << argumenty.join(' ').toStdString();
    }
}

// --help and --version answer in Polish on stdout, or in the language of
// --jezyk, and write no file; after
// "--" a name that begins with "-" is a file's name.
TEST(NarzedzieKlatki, AnswersHelpAndVersionAndTakesNamesAfterTheEndOfOptions)
{
    QTemporaryDir katalog;
    const struct
    {
        QStringList argumenty;
        const char *odpowiedz;
    } pytania[] = {
        {{"--help"},
         "Użycie: orvensa-klatka [--gif|--svg|--webm|--csv] [--bezstratnie] [--skala K] "
         "[--widok WIDOK] [--jezyk"},
        {{"--jezyk", "en", "--help"},
         "Usage: orvensa-klatka [--gif|--svg|--webm|--csv] [--bezstratnie] [--skala K] "
         "[--widok VIEW]"},
        {{"fala.png", "--help"}, "Kod wyjścia: 0 zapisano"},
        {{"--version"}, "orvensa-klatka 1.0.0\n"},
        {{"--jezyk", "en", "--help"}, "Exit code: 0 written, 1 could not be written"},
        {{"--help", "--jezyk", "uk"}, "Код виходу: 0 записано"},
    };
    for (const auto &p : pytania) {
        QProcess narzedzie;
        narzedzie.setWorkingDirectory(katalog.path());
        narzedzie.start(QStringLiteral(ORVENSA_KLATKA_BIN), p.argumenty);
        ASSERT_TRUE(narzedzie.waitForFinished(30000));
        EXPECT_EQ(narzedzie.exitCode(), 0);
        EXPECT_TRUE(QString::fromUtf8(narzedzie.readAllStandardOutput())
                        .contains(QString::fromUtf8(p.odpowiedz)))
            << p.argumenty.join(' ').toStdString();
        EXPECT_TRUE(QDir(katalog.path()).isEmpty()) << p.argumenty.join(' ').toStdString();
    }
    // The errors in the language asked for, the exit codes as they are.
    const struct
    {
        QStringList argumenty;
        const char *blad;
    } bledne[] = {
        {{"fala.png", "400", "45", "200", "100", "x"},
         "orvensa-klatka: takty musi być liczbą całkowitą od 0 do 10000000\n"},
        {{"--jezyk", "en", "fala.png", "400", "45", "200", "100", "x"},
         "orvensa-klatka: ticks must be a whole number from 0 to 10000000\n"},
        // The placeholders in the language, the options and keys as typed.
        {{"--jezyk", "en", "fala.png", "1"},
         "Usage: orvensa-klatka [--gif|--svg|--webm|--csv] [--bezstratnie] [--skala K] "
         "[--widok VIEW] [--jezyk pl|en|uk] [--] FILE [katz katp lambda amp ticks]\n"
         "       orvensa-klatka --wartosci [--widok VIEW] [--jezyk pl|en|uk]\n"},
        {{"--jezyk", "uk", "fala.png", "1"},
         "Використання: orvensa-klatka [--gif|--svg|--webm|--csv] [--bezstratnie] [--skala K] "
         "[--widok ВИГЛЯД] [--jezyk pl|en|uk] [--] ФАЙЛ [katz katp lambda amp такти]\n"
         "       orvensa-klatka --wartosci [--widok ВИГЛЯД] [--jezyk pl|en|uk]\n"},
        // Each language its own quotation marks.
        {{"--bogus"}, "orvensa-klatka: nieznana opcja „--bogus”\n"},
        {{"--jezyk", "en", "--bogus"}, "orvensa-klatka: unknown option “--bogus”\n"},
        {{"--jezyk", "uk", "--bogus"}, "orvensa-klatka: невідома опція «--bogus»\n"},
        {{"--jezyk", "en", "--widok", "lambda=20"},
         "orvensa-klatka: bad view: “lambda” must be a whole number from 200 to 450, but it is "
         "“20”\n"},
        {{"--widok", "jezyk=uk&fala=x"}, "«fala» має бути одним із: biegnaca, stojaca, а є «x»\n"},
        {{"--jezyk", "de", "fala.png"}, "orvensa-klatka: opcja --jezyk przyjmuje pl, en albo uk\n"},
    };
    for (const auto &b : bledne) {
        QProcess zle;
        zle.setWorkingDirectory(katalog.path());
        zle.start(QStringLiteral(ORVENSA_KLATKA_BIN), b.argumenty);
        ASSERT_TRUE(zle.waitForFinished(30000));
        EXPECT_EQ(zle.exitCode(), 2) << b.argumenty.join(' ').toStdString();
        const QString bledy = QString::fromUtf8(zle.readAllStandardError());
        EXPECT_TRUE(bledy.contains(QString::fromUtf8(b.blad))) << bledy.toStdString();
        EXPECT_TRUE(QDir(katalog.path()).isEmpty());
    }
    QProcess narzedzie;
    narzedzie.setWorkingDirectory(katalog.path());
    narzedzie.start(QStringLiteral(ORVENSA_KLATKA_BIN), {"--", "--help"});
    ASSERT_TRUE(narzedzie.waitForFinished(30000));
    EXPECT_EQ(narzedzie.exitCode(), 0);
    EXPECT_EQ(QImage(katalog.filePath("--help")).convertToFormat(QImage::Format_RGB32), klatka());
}

} // namespace
} // namespace orvensa

namespace orvensa {
namespace {

// The outcome of one run of the tool.
struct Uruchomienie
{
    // Stays -1 when the tool did not start, did not finish in time or crashed, so it cannot be
    // mistaken for one of the tool's codes 0, 1 and 2.
    int kod = -1;
    QString bledy;
};

// The frame tool with an environment and, in the child, a limit on file sizes
// (with SIGXFSZ ignored, so the write fails instead of killing it).
Uruchomienie
narzedzie(const QStringList &argumenty, long limitPliku = -1,
          const QProcessEnvironment &srodowisko = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(srodowisko);
    // Negative means no limit. Zero is a real limit, under which not even the first byte can be
    // written.
    if (limitPliku >= 0) {
        // Runs in the child between fork and exec, so the test's own writes stay unlimited. Both
        // the ignored signal and the limit outlive exec and hold for the tool.
        p.setChildProcessModifier([limitPliku] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(limitPliku), static_cast<rlim_t>(limitPliku)};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    p.start(QStringLiteral(ORVENSA_KLATKA_BIN), argumenty);
    if (!p.waitForFinished(30000)) {
        return {};
    }
    // After a crash exitCode() has no meaning, so the way the process ended is looked at first.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// A failed write is reported in one line with the file and the reason, exits
// with 1, and leaves neither a partial file nor a temporary one; a file that
// was there keeps its contents.
// What a view's key is and takes, as the rows say it: the key, and each of a
// group's tokens.
std::vector<std::string> slowaKluczy()
{
    std::vector<std::string> slowa{"takt", "pauza", "osadz", "jezyk"};
    for (const OpisPolecenia &p : tabelaPolecen) {
        if (p.wlasciwosc.jest() && !p.wlasciwosc.token.empty()) {
            slowa.emplace_back(p.wlasciwosc.token);
            for (const Wybor &w : p.wybory) {
                slowa.emplace_back(w.token);
            }
        }
    }
    for (const Wybor &w : opis(Polecenie::jezyk).wybory) {
        slowa.emplace_back(w.token);
    }
    return slowa;
}

// Both manual pages and the tool's help, in each language, name every key a
// view takes and every token of its choices: a new row can't be left out.
TEST(NarzedzieKlatki, TheHelpAndTheManualPagesNameEveryKeyOfAView)
{
    std::vector<std::pair<QString, QString>> teksty;
    for (const char *strona : {"resources/orvensa.1", "tools/orvensa-klatka.1"}) {
        QFile f(QStringLiteral(ORVENSA_ZRODLA "/") + QLatin1String(strona));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << strona;
        teksty.emplace_back(QLatin1String(strona), QString::fromUtf8(f.readAll()).remove('\\'));
    }
    for (const char *jezyk : {"pl", "en", "uk"}) {
        QProcess narzedzie;
        narzedzie.start(
            QStringLiteral(ORVENSA_KLATKA_BIN),
            {QStringLiteral("--jezyk"), QLatin1String(jezyk), QStringLiteral("--help")});
        ASSERT_TRUE(narzedzie.waitForFinished(30000));
        teksty.emplace_back(QStringLiteral("--help --jezyk ") + QLatin1String(jezyk),
                            QString::fromUtf8(narzedzie.readAllStandardOutput()));
    }
    for (const auto &[gdzie, tekst] : teksty) {
        for (const std::string &slowo : slowaKluczy()) {
            EXPECT_TRUE(tekst.contains(QString::fromStdString(slowo)))
                << slowo << " is missing from " << gdzie.toStdString();
        }
    }
}

TEST(NarzedzieKlatki, AFailedWriteIsReportedAndLeavesNothingBehind)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString nowy = katalog.filePath(QStringLiteral("nowy.png"));
    const QString stary = katalog.filePath(QStringLiteral("stary.png"));
    const QString tylkoDoOdczytu = katalog.filePath(QStringLiteral("ro.png"));
    const QByteArray tresc("the frame that was here before\n");
    for (const QString &plik : {stary, tylkoDoOdczytu}) {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    QFile::setPermissions(tylkoDoOdczytu, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    // The superuser may write a read-only file, and then it must work.
    const bool rootPisze = geteuid() == 0;

    const struct
    {
        QString plik;
        long limit;
        const char *powod;
    } przypadki[] = {
        {QStringLiteral("/dev/full"), -1, "brak miejsca na dysku"},
        // A reason the tool does not name is the system's.
        {nowy, 0, "File too large"},
        {nowy, 4096, "File too large"},
        {nowy, 7000, "File too large"},
        {stary, 4096, "File too large"},
        {katalog.path(), -1, "to jest folder"},
        {katalog.filePath(QStringLiteral("brak/k.png")), -1, "nie ma takiego folderu"},
        {tylkoDoOdczytu, -1, rootPisze ? nullptr : "brak uprawnień do zapisu"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.plik.toStdString() + " limit " + std::to_string(p.limit));
        const Uruchomienie u = narzedzie({p.plik}, p.limit);
        if (!p.powod) {
            EXPECT_EQ(u.kod, 0) << u.bledy.toStdString();
            EXPECT_EQ(QImage(p.plik).size(), QSize(560, 440));
            continue;
        }
        EXPECT_EQ(u.kod, 1);
        EXPECT_EQ(u.bledy, QStringLiteral("orvensa-klatka: nie można zapisać „%1”: %2\n")
                               .arg(p.plik, QString::fromUtf8(p.powod)));
        EXPECT_FALSE(QFile::exists(nowy));
        for (const QString &plik : {stary, tylkoDoOdczytu}) {
            QFile f(plik);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), tresc);
        }
        EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

TEST(NarzedzieKlatki, AReaderThatWentAwayIsAFailedWrite)
{
    // The reader of the pipe has long exited when the frame is written.
    QProcess p;
    p.start(QStringLiteral("bash"),
            {QStringLiteral("-c"),
             QStringLiteral("set -o pipefail; '%1' /dev/stdout | true").arg(ORVENSA_KLATKA_BIN)});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_EQ(QString::fromLocal8Bit(p.readAllStandardError()),
              QStringLiteral("orvensa-klatka: nie można zapisać „/dev/stdout”: Broken pipe\n"));
}

// The common reasons in the language asked for, the file's name quoted in its
// marks; the system's words only for the rest.
TEST(NarzedzieKlatki, AFailedWriteSaysWhyInTheLanguageAsked)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString brak = katalog.filePath(QStringLiteral("brak/k.csv"));
    const struct
    {
        const char *jezyk;
        QString plik;
        QString blad;
    } przypadki[] = {
        {"en", brak, QStringLiteral("cannot write “%1”: no such folder").arg(brak)},
        {"en", katalog.path(),
         QStringLiteral("cannot write “%1”: it is a folder").arg(katalog.path())},
        {"en", QStringLiteral("/dev/full"),
         QStringLiteral("cannot write “/dev/full”: the disk is full")},
        {"uk", brak, QStringLiteral("не вдалося записати «%1»: немає такої теки").arg(brak)},
        {"uk", katalog.path(),
         QStringLiteral("не вдалося записати «%1»: це тека").arg(katalog.path())},
        {"uk", QStringLiteral("/dev/full"),
         QStringLiteral("не вдалося записати «/dev/full»: на диску немає місця")},
        {"pl", brak, QStringLiteral("nie można zapisać „%1”: nie ma takiego folderu").arg(brak)},
    };
    for (const auto &p : przypadki) {
        const Uruchomienie u = narzedzie({"--csv", "--jezyk", p.jezyk, p.plik});
        EXPECT_EQ(u.kod, 1);
        EXPECT_EQ(u.bledy, QStringLiteral("orvensa-klatka: ") + p.blad + QStringLiteral("\n"));
    }
}

// Every common reason by its errno, each in the translation's words; the
// system's text for any other. (Run as the superuser, a write to a read-only
// file or folder succeeds, so permissions are checked here by their errno.)
TEST(NarzedzieKlatki, EachCommonReasonOfAFailedWriteIsTranslated)
{
    TekstyWiersza angielski("orvensa-klatka");
    ASSERT_TRUE(angielski.ustaw("en"));
    const Tlumaczenie en = [&angielski](std::string_view t) { return angielski.rdzenia(t); };
    const struct
    {
        int blad;
        const char *polski;
        const char *angielski;
    } powody[] = {
        {ENOENT, "nie ma takiego folderu", "no such folder"},
        {ENOTDIR, "nie ma takiego folderu", "no such folder"},
        {EACCES, "brak uprawnień do zapisu", "no permission to write"},
        {EPERM, "brak uprawnień do zapisu", "no permission to write"},
        {ENOSPC, "brak miejsca na dysku", "the disk is full"},
        {EDQUOT, "brak miejsca na dysku", "the disk is full"},
        {EROFS, "system plików jest tylko do odczytu", "the file system is read-only"},
        {EISDIR, "to jest folder", "it is a folder"},
        {EFBIG, "systemowy", "systemowy"},
        {EPIPE, "systemowy", "systemowy"},
        {0, "systemowy", "systemowy"},
    };
    for (const auto &p : powody) {
        const QString systemowy = QStringLiteral("systemowy");
        EXPECT_EQ(powodZapisu(p.blad, systemowy), QString::fromUtf8(p.polski)) << p.blad;
        EXPECT_EQ(powodZapisu(p.blad, systemowy, en), QString::fromUtf8(p.angielski)) << p.blad;
    }
}

// A saved file is named in the words of the language shown, ASCII letters,
// digits and hyphens only, the view's keys as they are; Polish as it was,
// the view's own tokens.
TEST(NazwyPlikow, EachLanguageNamesAFileInItsOwnAsciiWords)
{
    const struct
    {
        const char *widok;
        const char *pl;
        const char *en;
        const char *uk;
    } przypadki[] = {
        {"lambda=300&polaryzacja=eliptyczna", "fala-lambda300-eliptyczna-takt0",
         "wave-lambda300-elliptical-tick0", "khvylia-lambda300-eliptychna-takt0"},
        {"katz=417&katp=23&lambda=333&amp=127&takt=13",
         "fala-lambda333-amp127-katz417-katp23-takt13",
         "wave-lambda333-amp127-katz417-katp23-tick13",
         "khvylia-lambda333-amp127-katz417-katp23-takt13"},
        {"polaryzacja=pozioma&fala=stojaca", "fala-lambda200-pozioma-stojaca-takt0",
         "wave-lambda200-horizontal-standing-tick0",
         "khvylia-lambda200-horyzontalna-stoiacha-takt0"},
        {"polaryzacja=skosna", "fala-lambda200-skosna-takt0", "wave-lambda200-oblique-tick0",
         "khvylia-lambda200-pokhyla-takt0"},
        {"polaryzacja=kolowa-prawa", "fala-lambda200-kolowa-prawa-takt0",
         "wave-lambda200-circular-right-tick0", "khvylia-lambda200-kolova-pravostoronnia-takt0"},
        {"polaryzacja=kolowa-lewa&takt=7", "fala-lambda200-kolowa-lewa-takt7",
         "wave-lambda200-circular-left-tick7", "khvylia-lambda200-kolova-livostoronnia-takt7"},
    };
    TekstyWiersza en("orvensa-klatka");
    TekstyWiersza uk("orvensa-klatka");
    ASSERT_TRUE(en.ustaw("en") && uk.ustaw("uk"));
    const auto przez = [](const TekstyWiersza &t) -> Tlumaczenie {
        return [&t](std::string_view s) { return t.rdzenia(s); };
    };
    for (const auto &p : przypadki) {
        const Widok w = std::get<Widok>(czytajWidok(p.widok));
        EXPECT_EQ(nazwaPliku(w), p.pl);
        EXPECT_EQ(nazwaPliku(w, {}), p.pl);
        EXPECT_EQ(nazwaPliku(w, przez(en)), p.en);
        EXPECT_EQ(nazwaPliku(w, przez(uk)), p.uk);
        // Polish in the view's own tokens.
        if (w.polaryzacja != Polaryzacja::pionowa) {
            const std::string token(
                wyborOWartosci(Polecenie::polaryzacja, static_cast<std::int32_t>(w.polaryzacja))
                    ->token);
            EXPECT_NE(nazwaPliku(w).find("-" + token + "-"), std::string::npos) << p.pl;
        }
    }
    // A translation that is not safe in a file's name, or lost the number's
    // place, leaves that word in Polish.
    const Tlumaczenie zla = [](std::string_view s) -> std::string {
        return s == "fala-lambda%1" ? "хвиля/%1" : s == "-takt%1" ? "-tick" : std::string(s);
    };
    EXPECT_EQ(nazwaPliku(Widok{}, zla), "fala-lambda200-takt0");
}

// A file's name reaches the terminal as text: escape sequences, a bell, a new
// line and a right-to-left override written as escapes, the line one line.
TEST(NarzedzieKlatki, TheFilesNameInAnErrorIsQuotedAsText)
{
    QProcess p;
    const QByteArray nazwa("missing\x1b[2J\x1b]0;owned\x07\nnext\xe2\x80\xae/x.csv");
    p.start(QStringLiteral(ORVENSA_KLATKA_BIN), {"--csv", QString::fromUtf8(nazwa)});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_EQ(
        p.readAllStandardError(),
        QByteArray("orvensa-klatka: nie można zapisać „missing\\x1b[2J\\x1b]0;owned\\x07\\nnext"
                   "\\xe2\\x80\\xae/x.csv”: nie ma takiego folderu\n"));
}

// It never asks for a display, whatever the environment names, and a run that
// succeeds prints nothing.
TEST(NarzedzieKlatki, NeedsNoDisplayAndSucceedsSilently)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("k.png"));
    // A program that obeyed this would try to reach an X server with no display named, and fail to
    // start.
    QProcessEnvironment xcbBezEkranu = QProcessEnvironment::systemEnvironment();
    xcbBezEkranu.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    xcbBezEkranu.insert(QStringLiteral("DISPLAY"), QString());
    QProcessEnvironment bezFolderu = QProcessEnvironment::systemEnvironment();
    // Qt can warn on stderr when this variable is missing, and the check for empty output below
    // would catch that.
    bezFolderu.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    bezFolderu.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const auto &srodowisko : {xcbBezEkranu, bezFolderu}) {
        // Removed first, so the picture read below can only come from this run.
        QFile::remove(plik);
        const Uruchomienie u = narzedzie({plik}, -1, srodowisko);
        EXPECT_EQ(u.kod, 0);
        EXPECT_EQ(u.bledy, QString());
        EXPECT_EQ(QImage(plik).convertToFormat(QImage::Format_RGB32), klatka());
    }
}

// The same bytes whatever fonts the machine has: its own, another default
// sans-serif face, or none at all.
TEST(NarzedzieKlatki, TheBytesDependOnNoInstalledFont)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    // Returns the full path. The file closes when f goes out of scope, before the tool is given
    // it. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    const auto zapisz = [&](const QString &nazwa, const QByteArray &tresc) {
        QFile f(katalog.filePath(nazwa));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return f.fileName();
    };
    // A configuration that names no font directories, so fontconfig finds no fonts.
    const QString bezCzcionek =
        zapisz(QStringLiteral("puste.conf"), "<?xml version=\"1.0\"?>\n<fontconfig/>\n");
    // Takes in the system's configuration, so its fonts remain, then puts a serif face ahead of
    // what sans-serif would otherwise give. ignore_missing keeps it valid where the included file
    // does not exist.
    const QString innyKroj = zapisz(
        QStringLiteral("inny.conf"),
        "<?xml version=\"1.0\"?>\n<fontconfig>\n"
        "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
        "  <match target=\"pattern\"><test name=\"family\"><string>sans-serif</string></test>\n"
        "    <edit name=\"family\" mode=\"prepend\" binding=\"strong\">"
        "<string>Liberation Serif</string></edit></match>\n"
        "</fontconfig>\n");
    QProcessEnvironment pusty = QProcessEnvironment::systemEnvironment();
    pusty.insert(QStringLiteral("FONTCONFIG_FILE"), bezCzcionek);
    QProcessEnvironment inny = QProcessEnvironment::systemEnvironment();
    inny.insert(QStringLiteral("FONTCONFIG_FILE"), innyKroj);

    for (const QStringList &argumenty :
         {QStringList{}, QStringList{"--gif"}, QStringList{"400", "20", "300", "130", "7"}}) {
        const bool gif = argumenty.contains(QStringLiteral("--gif"));
        // Holds the bytes from the first environment, the machine's own, against which the other
        // two are compared.
        QByteArray pierwszy;
        for (const auto &srodowisko : {QProcessEnvironment::systemEnvironment(), inny, pusty}) {
            const QString plik =
                katalog.filePath(gif ? QStringLiteral("k.gif") : QStringLiteral("k.png"));
            QStringList wszystkie = argumenty;
            // The file goes after --gif but before the numbers: "--gif k.gif", or "k.png 400 20
            // 300 130 7". With no arguments it stands alone.
            wszystkie.insert(gif ? 1 : 0, plik);
            const Uruchomienie u = narzedzie(wszystkie, -1, srodowisko);
            ASSERT_EQ(u.kod, 0) << u.bledy.toStdString();
            QFile f(plik);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray tresc = f.readAll();
            if (pierwszy.isEmpty()) {
                pierwszy = tresc;
            }
            // Compared inside EXPECT_TRUE, so a failure prints the arguments and not the bytes of
            // two whole files.
            EXPECT_TRUE(tresc == pierwszy) << argumenty.join(' ').toStdString();
        }
        if (argumenty.isEmpty()) {
            // Equal bytes could still be equally wrong, so the default frame is also held against
            // the library's.
            EXPECT_EQ(QImage::fromData(pierwszy).convertToFormat(QImage::Format_RGB32), klatka());
        }
    }
}

} // namespace
} // namespace orvensa
