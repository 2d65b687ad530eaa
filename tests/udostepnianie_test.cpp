// Keeping and sharing the picture: the picture's menu, copying, saving a frame
// and a period, stepping a paused wave, and turning the scene by dragging.

#include "druk_qt.h"
#include "gif_odczyt.h"
#include "koniecnasygnal.h"
#include "obrazsceny.h"
#include "polecenia.h"
#include "suwak.h"
#include "tform1.h"
#include "widzety_okna.h"
#include "zapis.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>

namespace orvensa {
namespace {

class Udostepnianie : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w(okno).Pauza1->trigger();
        // The keyboard and its shortcuts go to the active window only.
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    }
    void TearDown() override { w(okno).PopupMenu1->hide(); }

    // The menu the call opens, closed again at once; null when none opens.
    QWidget *otwarteMenu(const std::function<void()> &wywolanie)
    {
        // A menu closed gives the keyboard back to the window it came from.
        okno.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
        // Whatever the last window left queued (its deletion, the focus) is
        // done before the next call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QPointer<QWidget> otwarte;
        QTimer::singleShot(0, &okno, [&] {
            otwarte = QApplication::activePopupWidget();
            if (otwarte) {
                otwarte->close();
            }
        });
        wywolanie();
        // A menu that did not hold the call up: the check runs now.
        QCoreApplication::processEvents();
        return otwarte;
    }

    // The text of the message box the call shows, which is then closed.
    QString komunikat(const std::function<void()> &wywolanie)
    {
        QString tekst;
        QTimer::singleShot(0, &okno, [&] {
            if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                tekst = m->text();
                m->close();
            }
        });
        wywolanie();
        return tekst;
    }

    TForm1 okno;
};

TEST_F(Udostepnianie, TheMenuOpensFromTheRightButtonOnThePictureAndFromTheKeyboard)
{
    // Every row the table offers in the picture's menu, in its order, each
    // separator where the row asks for one (an empty entry here), and the
    // bench's submenu where its first row is.
    QStringList oczekiwane;
    for (const OpisPolecenia &p : tabelaPolecen) {
        if ((p.gdzie & menuToru) && !oczekiwane.contains(QString::fromUtf8(podpisMenuToru))) {
            oczekiwane << QString::fromUtf8(podpisMenuToru);
        }
        if ((p.gdzie & menuObrazu) && naTwarzy(p, Twarz::pulpit)) {
            if (p.oddzielPrzed) {
                oczekiwane << QString();
            }
            oczekiwane << QString::fromUtf8(p.podpis);
        }
    }
    QStringList napisy;
    for (const QAction *a : w(okno).PopupMenu1->actions()) {
        napisy << (a->isSeparator() ? QString() : a->text());
    }
    EXPECT_EQ(napisy, oczekiwane);
    EXPECT_GE(napisy.size(), 20) << "the table offers the picture's menu its rows";

    const QPoint naObrazie = w(okno).rys1->rect().center();
    QContextMenuEvent prawy(QContextMenuEvent::Mouse, naObrazie,
                            w(okno).rys1->mapToGlobal(naObrazie));
    EXPECT_EQ(otwarteMenu([&] { QApplication::sendEvent(w(okno).rys1, &prawy); }),
              w(okno).PopupMenu1)
        << "right button on the picture";

    for (const auto &[klawisz, modyfikator] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        EXPECT_EQ(otwarteMenu([&] { QTest::keyClick(w(okno).suwakz, klawisz, modyfikator); }),
                  w(okno).PopupMenu1)
            << "key " << klawisz;
    }
    // The Menu key as X11 hands it to the focused slider: a context menu request.
    QContextMenuEvent klawiszMenu(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                  w(okno).suwakz->mapToGlobal(QPoint(2, 2)));
    EXPECT_EQ(otwarteMenu([&] { QApplication::sendEvent(w(okno).suwakz, &klawiszMenu); }),
              w(okno).PopupMenu1);

    // Elsewhere in the window the right button opens nothing of ours.
    QContextMenuEvent obok(QContextMenuEvent::Mouse, QPoint(5, 5),
                           w(okno).StaticText3->mapToGlobal(QPoint(5, 5)));
    EXPECT_EQ(otwarteMenu([&] { QApplication::sendEvent(w(okno).StaticText3, &obok); }), nullptr);
}

TEST_F(Udostepnianie, ASliderKeepsItsOwnMenuOnTheRightButton)
{
    QWidget *otwarte = nullptr;
    QTimer::singleShot(0, &okno, [&] {
        otwarte = QApplication::activePopupWidget();
        if (otwarte) {
            otwarte->close();
        }
    });
    const QPoint srodek = w(okno).suwakz->rect().center();
    QContextMenuEvent prawy(QContextMenuEvent::Mouse, srodek, w(okno).suwakz->mapToGlobal(srodek));
    QApplication::sendEvent(w(okno).suwakz, &prawy);
    ASSERT_NE(otwarte, nullptr);
    EXPECT_NE(otwarte, w(okno).PopupMenu1);
    EXPECT_FALSE(w(okno).PopupMenu1->isVisible());
}

TEST_F(Udostepnianie, CopyPutsExactlyTheFrameOnTheClipboard)
{
    QGuiApplication::clipboard()->clear();
    w(okno).suwakz->setValue(500);
    w(okno).Kopiujobraz1->trigger();
    const QImage schowek = QGuiApplication::clipboard()->image();
    EXPECT_EQ(schowek.size(), QSize(560, 440));
    EXPECT_EQ(schowek.convertToFormat(QImage::Format_RGB32), okno.obraz());
}

TEST_F(Udostepnianie, SavingTheFrameWritesItOrSaysWhyAndLeavesNothing)
{
    QTemporaryDir katalog;
    const QString dobry = katalog.filePath(QStringLiteral("fala.png"));
    EXPECT_TRUE(okno.zapiszObraz(dobry));
    EXPECT_EQ(QImage(dobry).convertToFormat(QImage::Format_RGB32), okno.obraz());

    const QString zly = katalog.filePath(QStringLiteral("brak/fala.png"));
    bool wynik = true;
    const QString tekst = komunikat([&] { wynik = okno.zapiszObraz(zly); });
    EXPECT_FALSE(wynik);
    EXPECT_TRUE(tekst.contains(zly)) << tekst.toStdString() << " / " << zly.toStdString();
    // The reason as the same write to the same place gives it, said in the
    // window's language rather than the system's English.
    const QString powod = zapiszPlik(zly, QByteArray("x"));
    EXPECT_EQ(powod, QStringLiteral("nie ma takiego folderu"));
    EXPECT_TRUE(tekst.endsWith(powod)) << tekst.toStdString();
    EXPECT_FALSE(QFile::exists(zly));

    // A failed write over a file that is there leaves it as it was.
    const QString katalogZamiastPliku = katalog.path();
    EXPECT_FALSE(QFile::exists(katalogZamiastPliku + QStringLiteral("/x")));
    const QString t2 = komunikat([&] { wynik = okno.zapiszObraz(katalogZamiastPliku); });
    EXPECT_FALSE(wynik);
    EXPECT_FALSE(t2.isEmpty());
}

// The numbers of the wave shown, in the window's language and units; a place
// that can't be written is said so, and nothing is left there.
TEST_F(Udostepnianie, SavingTheDataWritesTheWavesNumbersOrSaysWhy)
{
    QTemporaryDir katalog;
    const QString dobry = katalog.filePath(QStringLiteral("fala.csv"));
    w(okno).suwaklambda->setValue(300);
    ASSERT_TRUE(okno.zapiszDane(dobry));
    QFile f(dobry);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linie = f.readAll().split('\n');
    ASSERT_EQ(linie.size(), 33) << "a header, 31 arrows and the end of the last line";
    EXPECT_EQ(linie[0], QByteArray("\xEF\xBB\xBFy (j.);Ex (j.);Ez (j.);Bx (j.);Bz (j.)\r"));
    EXPECT_TRUE(linie[1].startsWith("-225;0,000;")) << linie[1].toStdString();

    const QString zly = katalog.filePath(QStringLiteral("brak/fala.csv"));
    bool wynik = true;
    const QString tekst = komunikat([&] { wynik = okno.zapiszDane(zly); });
    EXPECT_FALSE(wynik);
    EXPECT_TRUE(tekst.contains(zly)) << tekst.toStdString();
    EXPECT_FALSE(QFile::exists(zly));
}

TEST_F(Udostepnianie, TheAnimationStartsFromTheFrameShownAndLeavesTheWindowAlone)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("fala.gif"));
    w(okno).suwakp->setValue(20);
    w(okno).Nastepnaklatka1->trigger();
    const Scena przed = okno.scena();
    const QImage obraz = okno.obraz();
    ASSERT_TRUE(okno.zapiszAnimacje(plik));
    EXPECT_TRUE(okno.scena() == przed);
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const testy::OdczytanyGif gif = testy::odczytajGif(f.readAll());
    ASSERT_EQ(gif.klatki.size(), 250u);
    EXPECT_EQ(gif.klatki.front(), obraz);
}

// A save whose progress dialog is cancelled past its tenth step: what the
// save returned, and what the dialog said by then.
template <typename Zapis> bool zapisAnulowany(QWidget &okno, const Zapis &zapisz, QString &opis)
{
    QTimer anuluj;
    QObject::connect(&anuluj, &QTimer::timeout, &okno, [&] {
        if (auto *p = okno.findChild<QProgressDialog *>(); p && p->value() > 10) {
            opis = p->labelText();
            p->cancel();
        }
    });
    anuluj.start(5);
    return zapisz();
}

TEST_F(Udostepnianie, CancellingTheAnimationLeavesNoFile)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("fala.gif"));
    QString opis;
    EXPECT_FALSE(zapisAnulowany(
        okno, [&] { return okno.zapiszAnimacje(plik); }, opis));
    EXPECT_FALSE(QFile::exists(plik));
    EXPECT_TRUE(QDir(katalog.path()).isEmpty());
    // It said what it was making.
    EXPECT_TRUE(opis.startsWith(QStringLiteral("Zapisywanie animacji: okresy fali: 1, klatki: 250, "
                                               "wszystkie (25 na sekundę), około ")))
        << opis.toStdString();
}

// The video is the frame tool's for the view shown, at the size chosen for
// files, byte for byte; cancelled, it leaves nothing, having said what it makes.
TEST_F(Udostepnianie, TheVideoIsTheFrameToolsAndCancellingItLeavesNoFile)
{
    QTemporaryDir katalog;
    w(okno).suwakp->setValue(20);
    w(okno).Nastepnaklatka1->trigger();
    w(okno).Rozmiar2->trigger();
    const QString plik = katalog.filePath(QStringLiteral("fala.webm"));
    ASSERT_TRUE(okno.zapiszFilm(plik));
    w(okno).Kopiujwidok1->trigger();
    const QString widok = QGuiApplication::clipboard()->text();
    const QString wzor = katalog.filePath(QStringLiteral("wzor.webm"));
    QProcess narzedzie;
    narzedzie.start(QStringLiteral(ORVENSA_KLATKA_BIN),
                    {"--webm", "--skala", "2", "--widok", widok, wzor});
    ASSERT_TRUE(narzedzie.waitForFinished(600000));
    ASSERT_EQ(narzedzie.exitCode(), 0) << narzedzie.readAllStandardError().toStdString();
    QFile a(plik);
    QFile b(wzor);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_TRUE(a.readAll() == b.readAll()) << widok.toStdString();
    w(okno).Rozmiar1->trigger();

    const QString anulowany = katalog.filePath(QStringLiteral("anulowany.webm"));
    QString opis;
    EXPECT_FALSE(zapisAnulowany(
        okno, [&] { return okno.zapiszFilm(anulowany); }, opis));
    EXPECT_FALSE(QFile::exists(anulowany));
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_TRUE(opis.startsWith(QStringLiteral("Zapisywanie filmu: 10 s, okresy fali: 1, klatki: "
                                               "250, wszystkie (25 na sekundę), około ")))
        << opis.toStdString();
}

// A signal while the animation or the video is encoded ends it as "Anuluj"
// does: the file that was there is kept whole, and nothing new is written.
TEST_F(Udostepnianie, ASignalDuringTheAnimationCancelsItAndKeepsTheOldFile)
{
    for (const bool film : {false, true}) {
        QTemporaryDir katalog;
        const QString plik =
            katalog.filePath(film ? QStringLiteral("fala.webm") : QStringLiteral("fala.gif"));
        {
            QFile stary(plik);
            ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
            stary.write("stary plik");
        }
        const KoniecNaSygnal koniec(nullptr);
        bool wyslany = false;
        QTimer sygnal;
        QObject::connect(&sygnal, &QTimer::timeout, &okno, [&] {
            if (auto *p = okno.findChild<QProgressDialog *>(); p && p->value() > 10 && !wyslany) {
                wyslany = true;
                ::raise(SIGTERM);
            }
        });
        sygnal.start(5);
        // In the application's loop, as the program runs it: the signal ends the
        // loop with 0 once the export has stopped.
        bool zapisano = true;
        QTimer::singleShot(0, &okno, [&] {
            zapisano = film ? okno.zapiszFilm(plik) : okno.zapiszAnimacje(plik);
            if (!wyslany) {
                QCoreApplication::exit(1);
            }
        });
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_FALSE(zapisano);
        EXPECT_TRUE(wyslany);
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("stary plik"));
        EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

TEST_F(Udostepnianie, NextFrameStepsOneTickOnlyWhilePaused)
{
    ASSERT_TRUE(w(okno).Nastepnaklatka1->isEnabled());
    Fala oczekiwana = okno.fala();
    oczekiwana.takt();
    const QImage przed = okno.obraz();
    w(okno).Nastepnaklatka1->trigger();
    EXPECT_TRUE(okno.scena() == oczekiwana.scena());
    EXPECT_EQ(okno.fala().klatki(), oczekiwana.klatki());
    EXPECT_NE(okno.obraz(), przed);

    w(okno).Start1->trigger();
    EXPECT_FALSE(w(okno).Nastepnaklatka1->isEnabled());
    w(okno).Timer1->stop();
    const double czas = okno.scena().czas;
    w(okno).Nastepnaklatka1->trigger();
    EXPECT_EQ(okno.scena().czas, czas);
    w(okno).Pauza1->trigger();
    EXPECT_TRUE(w(okno).Nastepnaklatka1->isEnabled());
}

TEST_F(Udostepnianie, DraggingMovesTheTwoViewSlidersClampedAndKeepsTheFocus)
{
    w(okno).suwakp->setFocus();
    const struct
    {
        QPoint krok;
        int katz, katp;
    } przypadki[] = {
        {{12, -7}, 342, 38},
        {{-5, 3}, 337, 41},
        {{-400, 200}, 330, 90},
        {{1000, -1000}, 690, 0},
    };
    for (const auto &p : przypadki) {
        const QPoint od(280, 220);
        EXPECT_EQ(w(okno).rys1->cursor().shape(), Qt::OpenHandCursor);
        QTest::mousePress(w(okno).rys1, Qt::LeftButton, Qt::NoModifier, od);
        EXPECT_EQ(w(okno).rys1->cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseMove(w(okno).rys1, od + p.krok);
        QTest::mouseRelease(w(okno).rys1, Qt::LeftButton, Qt::NoModifier, od + p.krok);
        EXPECT_EQ(w(okno).suwakz->value(), p.katz);
        EXPECT_EQ(w(okno).suwakp->value(), p.katp);
        EXPECT_EQ(okno.scena().katz, p.katz);
        EXPECT_EQ(okno.scena().katp, p.katp);
    }
    EXPECT_EQ(w(okno).rys1->cursor().shape(), Qt::OpenHandCursor);
    EXPECT_EQ(QApplication::focusWidget(), w(okno).suwakp);
}

} // namespace
} // namespace orvensa
