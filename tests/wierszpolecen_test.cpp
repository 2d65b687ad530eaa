// The program's command line: help and the version need no display, other
// options are refused in one line with the usage, Qt's own still work.

#include "druk_qt.h"
#include "widok.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace orvensa {
namespace {

// What one run left behind. The -1 remains when the process did not start or did not finish in
// time, so such a run fails a check for exit code 0 or 2.
struct Wynik
{
    int kod = -1;
    QString wyjscie;
    QString bledy;
};

// Without a display: whatever needs one would end with the no-display line.
// The program, or the frame tool.
Wynik uruchom(const QStringList &argumenty, int ms = 10000,
              const QString &program = QStringLiteral(ORVENSA_BIN))
{
    QProcess p;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // DISPLAY is emptied and the other two variables are removed, so that the session running the
    // tests cannot lend the child a screen or choose its Qt platform.
    srodowisko.insert(QStringLiteral("DISPLAY"), QString());
    srodowisko.remove(QStringLiteral("WAYLAND_DISPLAY"));
    srodowisko.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(srodowisko);
    p.start(program, argumenty);
    // False on a timeout and also when the program could not be started. The second wait lets the
    // killed child end before p is destroyed.
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    // Decoded as UTF-8 because the expected texts hold Polish and Cyrillic letters and typographic
    // quotes, and are compared as QString.
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The Polish usage line to the letter, newline included. Tests append it to a refusal and compare
// the whole of stderr, so a new option in the program's usage has to be added here too.
const QString uzycie =
    QStringLiteral("Użycie: orvensa [-h|--help] [-v|--version] [--widok WIDOK] [--jezyk pl|en|uk] "
                   "[opcje Qt]\n");

// Runs through uruchom, which takes the display away, so exit code 0 shows that the answer comes
// before a window is needed. Help is checked by its first line and some of its content, the
// version by its entire output.
TEST(WierszPolecen, HelpAndVersionPrintInPolishWithoutADisplay)
{
    for (const char *opcja : {"-h", "--help"}) {
        const Wynik w = uruchom({QLatin1String(opcja)});
        EXPECT_EQ(w.kod, 0) << opcja;
        EXPECT_TRUE(w.wyjscie.startsWith(QStringLiteral("Użycie: orvensa [OPCJA]...\n"))) << opcja;
        EXPECT_TRUE(w.wyjscie.contains(QStringLiteral("--version"))) << opcja;
        EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.toStdString();
        // Every key a view takes, as its row describes it.
        for (const std::string &klucz : kluczeWidoku()) {
            EXPECT_TRUE(w.wyjscie.contains(QString::fromStdString(klucz))) << klucz;
        }
    }
    for (const char *opcja : {"-v", "--version"}) {
        const Wynik w = uruchom({QLatin1String(opcja)});
        EXPECT_EQ(w.kod, 0) << opcja;
        EXPECT_EQ(w.wyjscie, QStringLiteral("Orvensa 1.0.0\n")) << opcja;
    }
    // Help wins wherever it stands, even after Qt's options.
    EXPECT_EQ(uruchom({"-style", "fusion", "--help"}).kod, 0);
}

// Each case must end with code 2, nothing on stdout, and exactly the refusal followed by the usage
// on stderr. Because the comparison is for equality, an extra message, such as one about the
// missing display, would fail it.
TEST(WierszPolecen, AnythingElseIsRefusedInOneLineWithTheUsage)
{
    // The cases cover unknown options, a stray argument, a missing value and a bad language code.
    // With "-platform offscreen --reverse=1" the valid pair is passed over and the later option is
    // named, its value included. "--jezyk=PL" shows that codes are case-sensitive, and since none
    // of these cases names a valid language, the answers are in Polish.
    const struct
    {
        QStringList argumenty;
        QString blad;
    } przypadki[] = {
        {{"--bogus"}, QStringLiteral("orvensa: nieznana opcja „--bogus”\n")},
        {{"-x"}, QStringLiteral("orvensa: nieznana opcja „-x”\n")},
        {{"plik.txt"}, QStringLiteral("orvensa: nieoczekiwany argument „plik.txt”\n")},
        {{"-style"}, QStringLiteral("orvensa: opcja „-style” wymaga wartości\n")},
        {{"-platform", "offscreen", "--reverse=1"},
         QStringLiteral("orvensa: nieznana opcja „--reverse=1”\n")},
        {{"-platform=offscreen"},
         QStringLiteral("orvensa: nieznana opcja „-platform=offscreen”\n")},
        {{"--jezyk", "de"}, QStringLiteral("orvensa: opcja „--jezyk” przyjmuje pl, en albo uk\n")},
        {{"--jezyk"}, QStringLiteral("orvensa: opcja „--jezyk” przyjmuje pl, en albo uk\n")},
        {{"--jezyk=PL"}, QStringLiteral("orvensa: opcja „--jezyk” przyjmuje pl, en albo uk\n")},
    };
    for (const auto &p : przypadki) {
        const Wynik w = uruchom(p.argumenty);
        EXPECT_EQ(w.kod, 2) << p.argumenty.join(' ').toStdString();
        EXPECT_EQ(w.bledy, p.blad + uzycie) << p.argumenty.join(' ').toStdString();
        EXPECT_TRUE(w.wyjscie.isEmpty());
    }
}

// A bad view, whatever its fault, is refused before any window, in one line,
// by the program and by the frame tool alike; nothing is written.
TEST(WierszPolecen, ABadViewIsRefusedInOneLineWithExitTwo)
{
    // Each view is paired with a fragment of its refusal, not the full sentence. The newline in
    // "katz=4\n17" and the escape character before "[31mRED" are expected back spelled out as \n
    // and \x1b, so that quoted input can neither break the single line nor reach the terminal as a
    // control sequence.
    const struct
    {
        QString widok;
        QString powod;
    } przypadki[] = {
        {QStringLiteral("kat=400"), QStringLiteral("nieznany klucz „kat”")},
        {QStringLiteral("katz=1000"), QStringLiteral("od 330 do 690, a jest „1000”")},
        {QStringLiteral("lambda=3x"), QStringLiteral("a jest „3x”")},
        {QStringLiteral("amp=120&amp=130"), QStringLiteral("„amp” podano więcej niż raz")},
        {QString(), QStringLiteral("widok jest pusty")},
        {QString(3000, QLatin1Char('a')), QStringLiteral("widok jest za długi")},
        {QStringLiteral("katz%3D400"), QStringLiteral("„%”")},
        {QStringLiteral("katz=4\n17"), QStringLiteral("„4\\n17”")},
        {QStringLiteral("katz=\x1b[31mRED"), QStringLiteral("„\\x1b[31mRED”")},
        {QStringLiteral("tor=polaryzator:0:200"),
         QStringLiteral("„KAT” w „polaryzator:0:200” musi być liczbą całkowitą od 0 do 180")},
    };
    QTemporaryDir katalog;
    // One path serves all the cases, and it must not exist after any of them.
    const QString plik = katalog.filePath(QStringLiteral("fala.png"));
    for (const auto &p : przypadki) {
        const Wynik w = uruchom({QStringLiteral("--widok"), p.widok});
        EXPECT_EQ(w.kod, 2) << p.widok.left(40).toStdString();
        EXPECT_TRUE(w.bledy.startsWith(QStringLiteral("orvensa: błędny widok: ")))
            << w.bledy.toStdString();
        EXPECT_TRUE(w.bledy.contains(p.powod)) << w.bledy.toStdString();
        // Exactly one newline means that a bad view is refused without the usage line, unlike a
        // bad option.
        EXPECT_EQ(w.bledy.count(QLatin1Char('\n')), 1) << w.bledy.toStdString();

        QProcess narzedzie;
        // The frame tool gets the same view plus an output path, and runs in the test's own
        // environment, not the one uruchom prepares. Only the program name at the start of the
        // message differs.
        narzedzie.start(QStringLiteral(ORVENSA_KLATKA_BIN),
                        {QStringLiteral("--widok"), p.widok, plik});
        // An assertion, since the exit code and output of a process still running would mean
        // nothing to the checks below.
        ASSERT_TRUE(narzedzie.waitForFinished(10000));
        EXPECT_EQ(narzedzie.exitCode(), 2);
        const QString bledy = QString::fromUtf8(narzedzie.readAllStandardError());
        EXPECT_TRUE(bledy.startsWith(QStringLiteral("orvensa-klatka: błędny widok: ")))
            << bledy.toStdString();
        EXPECT_TRUE(bledy.contains(p.powod)) << bledy.toStdString();
        EXPECT_EQ(bledy.count(QLatin1Char('\n')), 1) << bledy.toStdString();
        EXPECT_FALSE(QFile::exists(plik));
    }
    // No argument after --widok is a different fault from an empty one: here the option lacks its
    // value and the usage follows, while the empty string in the table above is a bad view.
    EXPECT_EQ(uruchom({QStringLiteral("--widok")}).bledy,
              QStringLiteral("orvensa: opcja „--widok” wymaga wartości\n") + uzycie);
}

// Whatever the program says before its window, it says in the language asked
// for: --jezyk's wherever it stands, else the one the view names, even a view
// it refuses.
TEST(WierszPolecen, HelpAndRefusalsSpeakTheLanguageAskedForWhereverItStands)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("fala.png"));
    const QString program = QStringLiteral(ORVENSA_BIN);
    const QString narzedzie = QStringLiteral(ORVENSA_KLATKA_BIN);
    // The cases set the sources of the language against each other. --jezyk is obeyed before or
    // after the faulty option, and "--jezyk uk" beats the view's "jezyk=en"; without --jezyk, the
    // "jezyk=uk" inside a refused view still picks Ukrainian. The arguments "--jezyk en" alone are
    // valid, so that run gets as far as the window and fails with code 2 only because uruchom
    // gives it no display.
    const struct
    {
        QString polecenie;
        QStringList argumenty;
        int kod;
        // Only the beginning is compared, enough to tell the language and the kind of message.
        QString poczatek;
    } przypadki[] = {
        {program,
         {"--jezyk", "en", "--widok", "lambda=999"},
         2,
         "orvensa: bad view: “lambda” must be a whole number from 200 to 450"},
        {program, {"--widok", "lambda=999", "--jezyk", "en"}, 2, "orvensa: bad view: "},
        {program, {"--widok", "lambda=999&jezyk=uk"}, 2, "orvensa: неправильний вигляд: "},
        {program,
         {"--jezyk", "uk", "--widok", "lambda=999&jezyk=en"},
         2,
         "orvensa: неправильний вигляд: "},
        {program, {"--jezyk", "en", "--help"}, 0, "Usage: orvensa [OPTION]...\n"},
        {program, {"-h", "--jezyk=uk"}, 0, "Використання: orvensa [ОПЦІЯ]...\n"},
        {program,
         {"--bogus", "--jezyk", "en"},
         2,
         "orvensa: unknown option “--bogus”\nUsage: orvensa [-h|--help]"},
        {program,
         {"--widok", "katz=400", "--jezyk", "uk", "--widok", "katz=401"},
         2,
         "orvensa: опцію «--widok» вказано більше одного разу\nВикористання: "},
        {program, {"--jezyk", "en"}, 2, "Orvensa: cannot open the window"},
        {narzedzie,
         {"--widok", "lambda=999", "--jezyk", "en", plik},
         2,
         "orvensa-klatka: bad view: "},
        {narzedzie,
         {"--widok", "lambda=999&jezyk=uk", plik},
         2,
         "orvensa-klatka: неправильний вигляд: "},
        {narzedzie, {"--help", "--jezyk", "en"}, 0, "Usage: orvensa-klatka"},
    };
    for (const auto &p : przypadki) {
        const Wynik w = uruchom(p.argumenty, 10000, p.polecenie);
        // Help, with code 0, is expected on stdout and refusals on stderr. The reference points
        // into w, so it must not outlive this pass of the loop.
        const QString &powiedziane = p.kod == 0 ? w.wyjscie : w.bledy;
        EXPECT_EQ(w.kod, p.kod) << p.argumenty.join(' ').toStdString();
        EXPECT_TRUE(powiedziane.startsWith(p.poczatek))
            << p.argumenty.join(' ').toStdString() << " → " << powiedziane.toStdString();
    }
}

// An option given twice is refused as a key given twice in a view is, and an
// option is never taken for the value of the one before it.
TEST(WierszPolecen, AnOptionGivenTwiceIsRefusedWithExitTwo)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("fala.png"));
    // "--jezyk=pl" followed by "--jezyk pl" shows that both spellings count as one option and that
    // repeating the same value is still refused. With en and then uk the refusal is in English,
    // the first language given. For "--widok --jezyk en" the program reports a missing value and
    // the frame tool an empty view, yet both answer in English, so --jezyk was read as an option
    // and not as the view.
    const struct
    {
        QString polecenie;
        QStringList argumenty;
        // Ends with a newline, so the first line of stderr is fixed in full while a usage line may
        // follow it.
        QString powod;
    } przypadki[] = {
        {QStringLiteral(ORVENSA_BIN),
         {"--widok", "katz=400", "--widok", "katz=401"},
         "orvensa: opcję „--widok” podano więcej niż raz\n"},
        {QStringLiteral(ORVENSA_BIN),
         {"--jezyk", "en", "--jezyk", "uk"},
         "orvensa: option “--jezyk” is given more than once\n"},
        {QStringLiteral(ORVENSA_BIN),
         {"--jezyk=pl", "--jezyk", "pl"},
         "orvensa: opcję „--jezyk” podano więcej niż raz\n"},
        {QStringLiteral(ORVENSA_BIN),
         {"--widok", "--jezyk", "en"},
         "orvensa: option “--widok” needs a value\n"},
        {QStringLiteral(ORVENSA_KLATKA_BIN),
         {"--skala", "2", "--skala", "1", plik},
         "orvensa-klatka: opcję „--skala” podano więcej niż raz\n"},
        {QStringLiteral(ORVENSA_KLATKA_BIN),
         {"--widok", "katz=400", "--widok", "katz=401", plik},
         "orvensa-klatka: opcję „--widok” podano więcej niż raz\n"},
        {QStringLiteral(ORVENSA_KLATKA_BIN),
         {"--jezyk", "en", "--jezyk", "uk", plik},
         "orvensa-klatka: option “--jezyk” is given more than once\n"},
        {QStringLiteral(ORVENSA_KLATKA_BIN),
         {"--gif", "--gif", plik},
         "orvensa-klatka: opcję „--gif” podano więcej niż raz\n"},
        {QStringLiteral(ORVENSA_KLATKA_BIN),
         {"--widok", "--jezyk", "en", plik},
         "orvensa-klatka: bad view: the view is empty\n"},
    };
    for (const auto &p : przypadki) {
        QProcess proces;
        proces.start(p.polecenie, p.argumenty);
        ASSERT_TRUE(proces.waitForFinished(10000));
        EXPECT_EQ(proces.exitCode(), 2) << p.argumenty.join(' ').toStdString();
        EXPECT_TRUE(QString::fromUtf8(proces.readAllStandardError()).startsWith(p.powod))
            << p.argumenty.join(' ').toStdString();
        // Matters for the frame tool's cases, which are given plik as their output: a refusal must
        // come before anything is written.
        EXPECT_FALSE(QFile::exists(plik));
    }
}

// Qt's options reach Qt: with the offscreen platform named on the command line
// the program runs without a display, in either spelling, and closes cleanly.
TEST(WierszPolecen, QtsOwnOptionsStillWork)
{
    // The value of -style may follow an equals sign, whereas "-platform=offscreen" is among the
    // refused arguments tested above.
    for (const QStringList &argumenty :
         {QStringList{"-platform", "offscreen"}, QStringList{"--platform", "offscreen", "-reverse"},
          QStringList{"-platform", "offscreen", "-style=fusion", "-widgetcount"}}) {
        QProcess p;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        // With no display and no platform from the environment, the program can keep running only
        // if the platform named in its arguments reaches Qt.
        srodowisko.insert(QStringLiteral("DISPLAY"), QString());
        srodowisko.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(srodowisko);
        p.start(QStringLiteral(ORVENSA_BIN), argumenty);
        ASSERT_TRUE(p.waitForStarted(10000));
        // Still running after 1.5 seconds is the success here; a refused option or a failed window
        // would have ended the process, and the message then shows its code and errors.
        EXPECT_FALSE(p.waitForFinished(1500))
            << argumenty.join(' ').toStdString() << " ended: " << p.exitCode() << " "
            << p.readAllStandardError().toStdString();
        // The program would otherwise run on, so it is asked to end and given up to five seconds
        // before p is destroyed, which kills a process that is still running.
        p.terminate();
        p.waitForFinished(5000);
    }
}

} // namespace
} // namespace orvensa
