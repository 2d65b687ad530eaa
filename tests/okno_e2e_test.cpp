// The real program in a real X server, used the way a person uses it.

#include "druk_qt.h"
#include "fala.h"
#include "klatka.h"
#include "obrazqt.h"
#include "obrazsceny.h"
#include "plotno.h"
#include "pulpit.h"
#include "scena.h"
#include "tform1.h"
#include "tform2.h"
#include "tform3.h"
#include "widzety_okna.h"
#include "x11_okno.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

namespace orvensa {
namespace {

using testy::Pulpit;

struct Suwaki
{
    std::int32_t katz = 330, katp = 45, lambda = 200, amp = 100;
};

// The number of ticks after which these settings draw exactly this picture.
std::optional<int> takt(const QImage &obraz, Suwaki u = {}, int od = 0, int doo = 5000)
{
    Fala f({u.katz, u.katp, u.lambda, u.amp});
    Plotno p(szerokoscObrazu, wysokoscObrazu);
    f.przewin(static_cast<std::uint64_t>(od));
    for (int t = od; t <= doo; ++t) {
        rysujKlatke(f.scena(), p);
        if (widokQt(p.obraz()) == obraz) {
            return t;
        }
        f.takt();
    }
    return std::nullopt;
}

// The visible popup windows of the program: its menus.
std::vector<QRect> menu(const Pulpit &pulpit, unsigned long okno)
{
    std::vector<QRect> wynik;
    // A menu has no title of its own, only the program's class.
    const auto lista = pulpit.xdotool({"search", "--onlyvisible", "--classname", "^orvensa$"});
    for (const QString &linia : lista.value_or(QString()).split('\n', Qt::SkipEmptyParts)) {
        if (linia.toULong() != okno) {
            if (const auto r = pulpit.polozenie(linia.toULong())) {
                wynik.push_back(*r);
            }
        }
    }
    return wynik;
}

// What a test sees of the screen, taken anew at each call.
using Zrzut = std::function<QImage()>;

// The picture once it has stopped changing: after "Pauza" the last tick's
// frame may still be on its way to the screen. Still means the same over
// several screenshots in a row, far more than a running wave's 40 ms tick.
QImage nieruchomy(const Zrzut &zrzut)
{
    QImage poprzedni = zrzut();
    int takichSamych = 0;
    Pulpit::czekaj([&] {
        const QImage biezacy = zrzut();
        takichSamych = biezacy == poprzedni ? takichSamych + 1 : 0;
        poprzedni = biezacy;
        return takichSamych == 4;
    });
    EXPECT_EQ(takichSamych, 4) << "the picture never stood still";
    return poprzedni;
}

// Whether the picture moves on from this one as many times in a row as asked,
// each within a generous deadline. Twice says a wave runs: the one frame a
// handler may have had on its way does not count.
bool zmienia(const Zrzut &zrzut, QImage od, int razy = 1)
{
    for (int i = 0; i < razy; ++i) {
        QImage biezacy;
        if (!Pulpit::czekaj([&] { return (biezacy = zrzut()) != od; })) {
            return false;
        }
        od = biezacy;
    }
    return true;
}

// Whether the picture stays this one over a run of screenshots: a paused
// wave never changes, however busy the machine.
bool stoi(const Zrzut &zrzut, const QImage &obraz)
{
    for (int i = 0; i < 5; ++i) {
        if (zrzut() != obraz) {
            return false;
        }
    }
    return true;
}

class Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pulpit.dziala()) << "Xvfb did not start";
        // The same window offscreen tells where its menu entries and picture lie.
        w(wzor).Timer1->stop();
        pulpit.uruchom(program, QStringLiteral(ORVENSA_BIN));
        ASSERT_TRUE(program.waitForStarted(10000));
        const auto id = pulpit.czekajNaOkno(QStringLiteral("Orvensa"));
        ASSERT_TRUE(id) << "no window appeared on " << pulpit.ekran().toStdString()
                        << "; program state " << program.state() << ", exit code "
                        << program.exitCode() << ": "
                        << program.readAllStandardError().toStdString();
        okno = *id;
        const auto r = pulpit.polozenie(okno);
        ASSERT_TRUE(r);
        ramka = *r;
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }

    void kliknij(QAction *pozycja)
    {
        const QMenuBar *pasek = wzor.menuBar();
        pulpit.kliknij(okno, pasek->mapTo(&wzor, pasek->actionGeometry(pozycja).center()));
    }

    QImage obrazSceny(const QString &nazwa = {})
    {
        const QImage zrzut = pulpit.zrzut();
        if (!nazwa.isEmpty()) {
            QDir().mkpath(QStringLiteral(ORVENSA_ZRZUTY));
            zrzut.copy(ramka).save(QStringLiteral(ORVENSA_ZRZUTY "/") + nazwa + ".png");
        }
        return zrzut.copy(QRect(ramka.topLeft() + poczatekObrazu(zrzut), QSize(560, 440)));
    }

    QImage nieruchomyObraz(const QString &nazwa = {})
    {
        return nieruchomy([&] { return obrazSceny(nazwa); });
    }
    // The picture alone, as the helpers below take it.
    const Zrzut widok = [this] { return obrazSceny(); };

    // The picture's gray border: its left column is rys1's, its top row lies
    // below the menu bar, whose height depends on the display's fonts.
    QPoint poczatekObrazu(const QImage &zrzut) const
    {
        const QPoint rys1 = w(wzor).rys1->mapTo(&wzor, QPoint(0, 0));
        const auto szary = [&](int x, int y) {
            return zrzut.pixel(ramka.x() + x, ramka.y() + y) == qRgb(128, 128, 128);
        };
        for (int y = 0; y < rys1.y() + 20; ++y) {
            if (szary(rys1.x(), y) && szary(rys1.x() + 559, y) && szary(rys1.x(), y + 439) &&
                szary(rys1.x() + 280, y)) {
                return {rys1.x(), y};
            }
        }
        return rys1;
    }

    // Opens a help dialog from the menu, as a person would, and checks the wave
    // behind it and how it closes.
    void sprawdzDialog(QAction *pozycja, const QString &tytul, QPoint ok, const QString &zrzut)
    {
        kliknij(w(wzor).Pomoc1->menuAction());
        ASSERT_TRUE(Pulpit::czekaj([&] { return !menu(pulpit, okno).empty(); }))
            << "Pomoc did not open";
        const QMenuBar *pasek = wzor.menuBar();
        const QPoint rozwiniecie =
            pasek->mapTo(&wzor, pasek->actionGeometry(w(wzor).Pomoc1->menuAction()).bottomLeft());
        pulpit.kliknij(okno, rozwiniecie + w(wzor).Pomoc1->actionGeometry(pozycja).center());
        const auto dialog = pulpit.czekajNaOkno(tytul);
        ASSERT_TRUE(dialog) << tytul.toStdString() << " did not open";
        const auto miejsce = pulpit.polozenie(*dialog);
        ASSERT_TRUE(miejsce);

        const QImage przed = obrazSceny();
        EXPECT_TRUE(zmienia(widok, przed)) << "the wave stood still behind the dialog";
        // The main window takes no input meanwhile: "Pauza" does not stop it.
        kliknij(w(wzor).Pauza1);
        EXPECT_TRUE(zmienia(widok, obrazSceny(), 2))
            << "the main window took a click behind the dialog";

        QDir().mkpath(QStringLiteral(ORVENSA_ZRZUTY));
        pulpit.zrzut().copy(*miejsce).save(QStringLiteral(ORVENSA_ZRZUTY "/") + zrzut + ".png");
        pulpit.kliknij(*dialog, ok);
        EXPECT_TRUE(pulpit.czekajAzZniknie(tytul)) << "OK did not close " << tytul.toStdString();
        EXPECT_EQ(program.state(), QProcess::Running);

        // Afterwards the main window answers again.
        kliknij(w(wzor).Pauza1);
        EXPECT_TRUE(stoi(widok, nieruchomyObraz()));
    }

    int zakonczenie(int ms = 10000)
    {
        EXPECT_TRUE(program.waitForFinished(ms));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        return program.exitCode();
    }

    Pulpit pulpit;
    TForm1 wzor;
    QProcess program;
    unsigned long okno = 0;
    QRect ramka;
};

TEST_F(Program, TheWindowAppearsCentredWithTheDefaultFrame)
{
    EXPECT_EQ(ramka.size(), wzor.size());
    EXPECT_LE((ramka.center() - QRect(0, 0, 1024, 768).center()).manhattanLength(), 1);
    kliknij(w(wzor).Pauza1);
    const auto t = takt(nieruchomyObraz(QStringLiteral("okno")));
    ASSERT_TRUE(t) << "the picture is not the default scene at any tick";
    EXPECT_LT(*t, 1000);
}

TEST_F(Program, ArrowKeysOnTheFocusedSliderChangeThePicture)
{
    kliknij(w(wzor).Pauza1);
    const auto t = takt(nieruchomyObraz());
    ASSERT_TRUE(t);
    pulpit.nacisnij(okno, QStringLiteral("Right"));
    pulpit.nacisnij(okno, QStringLiteral("Right"));
    EXPECT_EQ(takt(nieruchomyObraz(), {.katz = 332}, *t, *t), t) << "rotation slider not at 332";
    pulpit.nacisnij(okno, QStringLiteral("Tab"));
    pulpit.nacisnij(okno, QStringLiteral("Left"));
    EXPECT_EQ(takt(nieruchomyObraz(), {.katz = 332, .katp = 44}, *t, *t), t)
        << "projection slider not at 44";
}

TEST_F(Program, PauseFreezesThePictureAndStartMovesItOn)
{
    kliknij(w(wzor).Pauza1);
    const QImage zatrzymany = nieruchomyObraz();
    EXPECT_TRUE(stoi(widok, zatrzymany));
    const auto t = takt(zatrzymany);
    ASSERT_TRUE(t);

    kliknij(w(wzor).Start1);
    EXPECT_TRUE(zmienia(widok, zatrzymany, 2)) << "Start did not set the wave going";
    kliknij(w(wzor).Pauza1);
    const auto pozniej = takt(nieruchomyObraz(), {}, *t + 1);
    ASSERT_TRUE(pozniej) << "the wave did not move on from tick " << *t;
}

TEST_F(Program, TheDescriptionOpensOverTheMovingWaveAndOkClosesIt)
{
    const Tform3 opis(nullptr);
    sprawdzDialog(w(wzor).Opisprogramu, QStringLiteral("Opis programu"),
                  opis.OKButton->geometry().center(), QStringLiteral("opis"));
}

TEST_F(Program, TheAboutBoxOpensOverTheMovingWaveAndOkClosesIt)
{
    const Tform2 o(nullptr);
    sprawdzDialog(w(wzor).Oprogramie2, QStringLiteral("O programie"),
                  o.OKButton->geometry().center(), QStringLiteral("oprogramie"));
}

TEST_F(Program, DraggingThePictureTurnsTheSceneAPixelADegree)
{
    kliknij(w(wzor).Pauza1);
    const auto t = takt(nieruchomyObraz());
    ASSERT_TRUE(t);
    const QPoint obraz = w(wzor).rys1->mapTo(&wzor, QPoint(0, 0));
    const auto przeciagnij = [&](QPoint od, QPoint krok) {
        const auto w = QString::number(okno);
        const QPoint a = obraz + od;
        const QPoint b = a + krok;
        pulpit.xdotool(
            {"mousemove", "--window", w, QString::number(a.x()), QString::number(a.y())});
        pulpit.xdotool({"mousedown", "1"});
        pulpit.xdotool(
            {"mousemove", "--window", w, QString::number(b.x()), QString::number(b.y())});
        pulpit.xdotool({"mouseup", "1"});
    };
    // Right and up, then far left and down: the sliders stop at their ends.
    przeciagnij({200, 200}, {25, -15});
    EXPECT_EQ(
        takt(nieruchomyObraz(QStringLiteral("przeciagniecie")), {.katz = 355, .katp = 30}, *t, *t),
        t)
        << "not the frame of katz 355, katp 30";
    przeciagnij({400, 100}, {-150, 120});
    EXPECT_EQ(takt(nieruchomyObraz(), {.katz = 330, .katp = 90}, *t, *t), t)
        << "not the frame of katz 330, katp 90";
}

// F11 puts the picture alone on the screen, drawn at its size; Escape gives
// the window back where and as it was.
TEST_F(Program, F11ShowsThePictureAloneAndEscapeGivesTheWindowBack)
{
    const QString tytul = QStringLiteral("Orvensa — pełny ekran");
    pulpit.nacisnij(okno, QStringLiteral("F11"));
    const auto pelny = pulpit.czekajNaOkno(tytul);
    ASSERT_TRUE(pelny) << "no full-screen picture";
    EXPECT_EQ(pulpit.polozenie(*pelny), QRect(0, 0, 1024, 768));
    // Shown once its top edge is drawn.
    QImage zrzut;
    EXPECT_TRUE(Pulpit::czekaj([&] {
        zrzut = pulpit.zrzut();
        return zrzut.pixel(512, 0) == qRgb(128, 128, 128);
    }));
    QDir().mkpath(QStringLiteral(ORVENSA_ZRZUTY));
    zrzut.save(QStringLiteral(ORVENSA_ZRZUTY "/pelny_ekran.png"));
    // 1024 x 768 takes the picture at 768 / 440 down, centred on white, its
    // grey border round(768 / 440) = 2 pixels wide.
    const int szerokosc = 560 * 768 / 440;
    const int lewa = (1024 - szerokosc) / 2;
    const auto szary = qRgb(128, 128, 128);
    EXPECT_EQ(zrzut.pixel(lewa / 2, 384), qRgb(255, 255, 255));
    EXPECT_EQ(zrzut.pixel(1023 - lewa / 2, 384), qRgb(255, 255, 255));
    EXPECT_EQ(zrzut.pixel(lewa, 384), szary) << "the picture's left edge";
    EXPECT_EQ(zrzut.pixel(lewa + 1, 384), szary);
    EXPECT_EQ(zrzut.pixel(512, 0), szary) << "the picture's top edge";
    EXPECT_EQ(zrzut.pixel(512, 1), szary);
    EXPECT_NE(zrzut.pixel(512, 2), szary);

    pulpit.nacisnij(*pelny, QStringLiteral("Escape"));
    EXPECT_TRUE(pulpit.czekajAzZniknie(tytul));
    EXPECT_EQ(pulpit.polozenie(okno), ramka);
    EXPECT_EQ(program.state(), QProcess::Running);
}

// The Menu key reaches X11 programs as a context menu request for the focused
// widget, here a slider; it must open the picture's menu there, at the
// picture's centre, not the scroll bar's. And a right-click, Escape and a
// right-click again at the same spot open it every time.
TEST_F(Program, TheMenuKeyAndEveryRightClickOpenThePicturesMenu)
{
    const QPoint srodek =
        ramka.topLeft() + w(wzor).rys1->mapTo(&wzor, w(wzor).rys1->rect().center());
    const QSize rozmiar = w(wzor).PopupMenu1->sizeHint();
    const auto otwarte = [&] {
        std::vector<QRect> m;
        Pulpit::czekaj([&] { return !(m = menu(pulpit, okno)).empty(); });
        return m;
    };
    const auto zamkniete = [&] {
        return Pulpit::czekaj([&] { return menu(pulpit, okno).empty(); });
    };
    for (const char *klawisz : {"Menu", "shift+F10"}) {
        pulpit.nacisnij(okno, QString::fromLatin1(klawisz));
        const auto m = otwarte();
        ASSERT_EQ(m.size(), 1u) << klawisz;
        // Below the centre where it fits; else moved up just enough to fit.
        const int wysokoscEkranu = 768;
        EXPECT_EQ(m[0].left(), srodek.x()) << klawisz;
        EXPECT_EQ(m[0].top(), std::min(srodek.y(), wysokoscEkranu - rozmiar.height())) << klawisz;
        EXPECT_EQ(m[0].size(), rozmiar) << klawisz << ": not the picture's menu";
        pulpit.xdotool({"key", "Escape"});
        EXPECT_TRUE(zamkniete()) << klawisz;
    }
    const QPoint naObrazie = w(wzor).rys1->mapTo(&wzor, QPoint(100, 120));
    for (int i = 0; i < 4; ++i) {
        pulpit.xdotool({"mousemove", "--window", QString::number(okno),
                        QString::number(naObrazie.x()), QString::number(naObrazie.y()), "click",
                        "3"});
        const auto m = otwarte();
        ASSERT_EQ(m.size(), 1u) << "right-click " << i + 1;
        EXPECT_EQ(m[0].size(), rozmiar);
        pulpit.xdotool({"key", "Escape"});
        EXPECT_TRUE(zamkniete()) << "right-click " << i + 1;
    }
}

// The file dialog's history is not left in the user's settings: the program
// keeps none. Ctrl+S opens it, Escape closes it, Ctrl+Q ends with 0.
TEST_F(Program, TheSaveDialogLeavesNoSettingsFileAndCtrlQEndsWithZero)
{
    pulpit.nacisnij(okno, QStringLiteral("ctrl+s"));
    const auto dialog = pulpit.czekajNaOkno(QStringLiteral("Zapisz obraz"));
    ASSERT_TRUE(dialog) << "Ctrl+S opened no save dialog";
    pulpit.nacisnij(*dialog, QStringLiteral("Escape"));
    EXPECT_TRUE(pulpit.czekajAzZniknie(QStringLiteral("Zapisz obraz")));
    pulpit.nacisnij(okno, QStringLiteral("ctrl+q"));
    EXPECT_EQ(zakonczenie(), 0);
    const QDir konfiguracja(QDir(pulpit.dom()).filePath(QStringLiteral(".config")));
    EXPECT_FALSE(QFile::exists(konfiguracja.filePath(QStringLiteral("QtProject.conf"))));
    EXPECT_TRUE(konfiguracja.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        << konfiguracja.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
}

// However the window manager closes the full-screen picture, the program is
// left as Escape leaves it: "Pełny ekran" unticked, so one F11 shows it again.
TEST_F(Program, TheFullScreenPictureClosedByTheWindowManagerComesBackWithOneF11)
{
    const QString tytul = QStringLiteral("Orvensa — pełny ekran");
    for (int i = 1; i <= 2; ++i) {
        pulpit.nacisnij(okno, QStringLiteral("F11"));
        const auto pelny = pulpit.czekajNaOkno(tytul);
        ASSERT_TRUE(pelny) << "F11 number " << i << " showed no full-screen picture";
        ASSERT_TRUE(testy::wyslijWmDeleteWindow(pulpit.ekran().toStdString(), *pelny));
        EXPECT_TRUE(pulpit.czekajAzZniknie(tytul)) << "the close request left it on screen";
    }
    EXPECT_EQ(program.state(), QProcess::Running);
}

// Nothing of Qt's settings is left on disk whatever ends the program: a
// signal while the save dialog is open, or the display gone. The signals end
// it through its event loop, with 0.
TEST(Ustawienia, NoSettingsFileIsLeftWhateverEndsTheProgram)
{
    for (const int jak : {SIGTERM, SIGHUP, SIGINT, 0}) {
        SCOPED_TRACE(jak == 0 ? std::string("the X server gone") : ::strsignal(jak));
        Pulpit pulpit;
        ASSERT_TRUE(pulpit.dziala());
        QProcess program;
        pulpit.uruchom(program, QStringLiteral(ORVENSA_BIN));
        ASSERT_TRUE(program.waitForStarted(10000));
        const auto okno = pulpit.czekajNaOkno(QStringLiteral("Orvensa"));
        ASSERT_TRUE(okno);
        // Once closed, so that the dialog has had its history to keep, then
        // open again when the end comes.
        for (int raz = 0; raz < 2; ++raz) {
            pulpit.nacisnij(*okno, QStringLiteral("ctrl+s"));
            const auto dialog = pulpit.czekajNaOkno(QStringLiteral("Zapisz obraz"));
            ASSERT_TRUE(dialog) << "no save dialog";
            if (raz == 0) {
                pulpit.nacisnij(*dialog, QStringLiteral("Escape"));
                ASSERT_TRUE(pulpit.czekajAzZniknie(QStringLiteral("Zapisz obraz")));
            }
        }
        if (jak != 0) {
            ::kill(static_cast<pid_t>(program.processId()), jak);
        } else {
            pulpit.zatrzymajSerwer();
        }
        const bool skonczyl = program.waitForFinished(30000);
        if (!skonczyl) {
            program.kill();
            program.waitForFinished(5000);
        }
        ASSERT_TRUE(skonczyl) << "still running";
        if (jak != 0) {
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), 0);
        }
        // Its TMPDIR and its settings' folder hold nothing, and no settings
        // file lies anywhere in its home (a font cache may).
        QStringList zostawione;
        QDirIterator pliki(pulpit.dom(),
                           QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                           QDirIterator::Subdirectories);
        while (pliki.hasNext()) {
            const QString plik = pliki.next();
            if (plik.contains(QStringLiteral("QtProject")) ||
                plik.startsWith(pulpit.dom() + QStringLiteral("/tmp/")) ||
                plik.startsWith(pulpit.dom() + QStringLiteral("/.config"))) {
                zostawione << plik;
            }
        }
        EXPECT_TRUE(zostawione.isEmpty()) << zostawione.join(' ').toStdString();
    }
}

TEST_F(Program, KoniecEndsTheProgramWithOne)
{
    kliknij(w(wzor).Koniec1);
    EXPECT_EQ(zakonczenie(), 1) << program.readAllStandardError().toStdString();
}

TEST_F(Program, AWindowManagerCloseEndsTheProgramWithZero)
{
    ASSERT_TRUE(testy::wyslijWmDeleteWindow(pulpit.ekran().toStdString(), okno));
    EXPECT_EQ(zakonczenie(), 0) << program.readAllStandardError().toStdString();
}

// Fifty starts, each ended the way a window manager ends it; every one leaves
// with 0. Slow, so only the plain build runs it.
TEST(Zamykanie, FiftyStartsEachClosedByTheWindowManagerExitWithZero)
{
#ifdef ORVENSA_SANITIZE
    GTEST_SKIP() << "run once, in the plain build";
#endif
    Pulpit pulpit;
    ASSERT_TRUE(pulpit.dziala());
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        QProcess program;
        pulpit.uruchom(program, QStringLiteral(ORVENSA_BIN));
        ASSERT_TRUE(program.waitForStarted(10000));
        const auto okno = pulpit.czekajNaOkno(QStringLiteral("Orvensa"));
        ASSERT_TRUE(okno);
        ASSERT_TRUE(testy::wyslijWmDeleteWindow(pulpit.ekran().toStdString(), *okno));
        // A generous deadline: how soon it goes is the machine's, not the test's.
        const bool skonczyl = program.waitForFinished(10000);
        if (!skonczyl) {
            program.kill();
            program.waitForFinished(5000);
        }
        ASSERT_TRUE(skonczyl) << "still running 10 s after the close request";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }
}

// On a screen smaller than the window, its top-left corner and its menu bar
// stay on the screen, and the menu bar works.
TEST(MalyEkran, TheWindowStaysReachableAndStartCanBeClicked)
{
    Pulpit pulpit(QSize(640, 480));
    ASSERT_TRUE(pulpit.dziala());
    TForm1 wzor;
    w(wzor).Timer1->stop();
    QProcess program;
    pulpit.uruchom(program, QStringLiteral(ORVENSA_BIN));
    ASSERT_TRUE(program.waitForStarted(10000));
    const auto okno = pulpit.czekajNaOkno(QStringLiteral("Orvensa"));
    ASSERT_TRUE(okno);
    const auto ramka = pulpit.polozenie(*okno);
    ASSERT_TRUE(ramka);
    EXPECT_GE(ramka->x(), 0);
    EXPECT_GE(ramka->y(), 0);
    EXPECT_LT(ramka->x(), 640);
    EXPECT_LT(ramka->y(), 480);

    const QMenuBar *pasek = wzor.menuBar();
    const auto kliknij = [&](QAction *pozycja) {
        pulpit.kliknij(*okno, pasek->mapTo(&wzor, pasek->actionGeometry(pozycja).center()));
    };
    const Zrzut obraz = [&] {
        return pulpit.zrzut().copy(QRect(ramka->topLeft(), QSize(560, 300)) &
                                   QRect(0, 0, 640, 480));
    };
    kliknij(w(wzor).Pauza1);
    const QImage zatrzymany = nieruchomy(obraz);
    EXPECT_TRUE(stoi(obraz, zatrzymany)) << "Pauza did not stop the wave";
    kliknij(w(wzor).Start1);
    EXPECT_TRUE(zmienia(obraz, zatrzymany)) << "Start did not set it going again";
    program.kill();
    program.waitForFinished(5000);
}

} // namespace
} // namespace orvensa
