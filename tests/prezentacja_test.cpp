// In front of a class: the window-wide keys, slow motion, stepping both ways,
// starting over, exports drawn larger, and the picture alone on the screen.

#include "druk_qt.h"
#include "fala.h"
#include "klatka.h"
#include "obrazqt.h"
#include "plotnopowiekszone.h"
#include "prezentacja.h"
#include "suwak.h"
#include "tform1.h"
#include "tform3.h"
#include "widzety_okna.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QScreen>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <bit>
#include <cmath>
#include <functional>
#include <set>

namespace orvensa {
namespace {

class WPrezentacji : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w(okno).Pauza1->trigger();
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    }
    void TearDown() override { w(okno).Pelnyekran1->setChecked(false); }

    // Whether the call opens a modal window of this kind, which is closed again.
    template <typename Okno> bool otwarte(const std::function<void()> &wywolanie)
    {
        // The keyboard back in the window after what was open before.
        okno.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
        // Whatever the last window left queued (its deletion, the focus) is
        // done before the next call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        bool znalezione = false;
        QTimer::singleShot(0, &okno, [&] {
            znalezione = qobject_cast<Okno *>(QApplication::activeModalWidget()) != nullptr;
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                dialog->reject();
            }
        });
        wywolanie();
        QCoreApplication::processEvents();
        return znalezione;
    }

    QImage narzedzie(const QStringList &argumenty)
    {
        QTemporaryDir katalog;
        const QString plik = katalog.filePath(QStringLiteral("k.png"));
        QProcess p;
        p.start(QStringLiteral(ORVENSA_KLATKA_BIN),
                QStringList(argumenty).replaceInStrings(QStringLiteral("@"), plik));
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
        return QImage(plik).convertToFormat(QImage::Format_RGB32);
    }

    TForm1 okno;
};

// No window-wide key is one that a slider uses, with any modifier held.
TEST_F(WPrezentacji, NoShortcutTakesASlidersKey)
{
    const std::set<int> klawiszeSuwaka = {
        Qt::Key_Left,     Qt::Key_Right, Qt::Key_Up,  Qt::Key_Down, Qt::Key_PageUp,
        Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End, Qt::Key_Tab,  Qt::Key_Backtab};
    int skrotow = 0;
    for (const QAction *a : okno.actions()) {
        for (const QKeySequence &s : a->shortcuts()) {
            ++skrotow;
            EXPECT_FALSE(klawiszeSuwaka.count(s[0].key())) << s.toString().toStdString();
        }
    }
    EXPECT_GE(skrotow, 10);
    // And they still move it, the modifiers too.
    w(okno).suwakz->setFocus();
    QTest::keyClick(w(okno).suwakz, Qt::Key_Right);
    QTest::keyClick(w(okno).suwakz, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(w(okno).suwakz->value(), 690);
    QTest::keyClick(w(okno).suwakz, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(w(okno).suwakz->value(), 330);
}

TEST_F(WPrezentacji, KeysStartPauseStepBackStartOverCopyAndClose)
{
    w(okno).suwakz->setFocus();
    QTest::keyClick(w(okno).suwakz, Qt::Key_Space);
    EXPECT_TRUE(w(okno).Timer1->isActive());
    EXPECT_FALSE(w(okno).Nastepnaklatka1->isEnabled());
    QTest::keyClick(w(okno).suwakz, Qt::Key_Space);
    EXPECT_FALSE(w(okno).Timer1->isActive());

    // Three steps on, then back to each frame in turn, to the bit.
    std::vector<QImage> klatki{okno.obraz()};
    std::vector<double> czasy{okno.scena().czas};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(w(okno).suwakz, Qt::Key_Period);
        klatki.push_back(okno.obraz());
        czasy.push_back(okno.scena().czas);
    }
    EXPECT_NE(klatki[3], klatki[0]);
    for (int i = 2; i >= 0; --i) {
        ASSERT_TRUE(w(okno).Poprzedniaklatka1->isEnabled()) << i;
        QTest::keyClick(w(okno).suwakz, Qt::Key_Comma);
        EXPECT_EQ(okno.obraz(), klatki[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(okno.scena().czas),
                  std::bit_cast<std::uint64_t>(czasy[static_cast<std::size_t>(i)]));
    }
    // Back past the last start there is nothing: the entry is off.
    EXPECT_EQ(w(okno).Poprzedniaklatka1->isEnabled(), okno.fala().moznaCofnac());

    w(okno).suwaklambda->setValue(300);
    QTest::keyClick(w(okno).suwakz, Qt::Key_Period);
    QTest::keyClick(w(okno).suwakz, Qt::Key_0);
    EXPECT_EQ(okno.scena().czas, 0.0);
    EXPECT_EQ(w(okno).suwaklambda->value(), 300);
    EXPECT_TRUE(okno.scena() == Fala({330, 45, 300, 100}).scena());
    EXPECT_FALSE(w(okno).Poprzedniaklatka1->isEnabled());

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(w(okno).suwakz, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              okno.obraz());

    EXPECT_TRUE(otwarte<Tform3>([&] { QTest::keyClick(w(okno).suwakz, Qt::Key_F1); }));
    EXPECT_TRUE(otwarte<QFileDialog>(
        [&] { QTest::keyClick(w(okno).suwakz, Qt::Key_S, Qt::ControlModifier); }));

    // Once the window has the keyboard again, Ctrl+Q ends the loop with 0.
    okno.activateWindow();
    QTimer zamknij;
    QObject::connect(&zamknij, &QTimer::timeout, &okno, [&] {
        if (QApplication::activeWindow() == &okno) {
            QTest::keyClick(w(okno).suwakz, Qt::Key_Q, Qt::ControlModifier);
        }
    });
    zamknij.start(20);
    QTimer::singleShot(10000, &okno, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(WPrezentacji, TheTempoChangesOnlyTheWallClock)
{
    const std::pair<QAction *, int> tempa[] = {
        {w(okno).Powoli1, 160}, {w(okno).Wolniej1, 80}, {w(okno).Normalne1, 40}};
    for (const auto &[tempo, ms] : tempa) {
        tempo->trigger();
        EXPECT_TRUE(tempo->isChecked());
        EXPECT_EQ(w(okno).Timer1->interval(), ms);
        EXPECT_EQ(okno.fala().interwal(), static_cast<std::uint32_t>(ms));
    }
    EXPECT_FALSE(w(okno).Powoli1->isChecked());
    w(okno).Powoli1->trigger();
    w(okno).Start1->trigger();
    EXPECT_EQ(w(okno).Timer1->interval(), 160);
    const double czas = okno.scena().czas;
    okno.Timer1Timer();
    EXPECT_DOUBLE_EQ(okno.scena().czas - czas, 0.08);
}

// Above x1 the copy and the file are the frame tool's finer drawing, exactly.
TEST_F(WPrezentacji, ExportsAreDrawnFinerAtTheChosenSize)
{
    w(okno).suwakz->setValue(400);
    w(okno).suwakamp->setValue(130);
    for (int i = 0; i < 5; ++i) {
        w(okno).Nastepnaklatka1->trigger();
    }
    const QStringList ustawienia = {"@", "400", "45", "200", "130", "5"};
    const std::pair<QAction *, int> rozmiary[] = {
        {w(okno).Rozmiar2, 2}, {w(okno).Rozmiar3, 3}, {w(okno).Rozmiar1, 1}};
    for (const auto &[akcja, k] : rozmiary) {
        akcja->trigger();
        EXPECT_TRUE(akcja->isChecked());
        const QImage wzor = narzedzie(QStringList{"--skala", QString::number(k)} + ustawienia);
        ASSERT_EQ(wzor.size(), QSize(560 * k, 440 * k));
        w(okno).Kopiujobraz1->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), wzor)
            << k;
        QTemporaryDir katalog;
        const QString plik = katalog.filePath(QStringLiteral("fala.png"));
        ASSERT_TRUE(okno.zapiszObraz(plik));
        EXPECT_EQ(QImage(plik).convertToFormat(QImage::Format_RGB32), wzor) << k;
    }
    EXPECT_EQ(okno.obrazDoZapisu(), okno.obraz());
}

// A name without an extension gets the format's; a place that can't be written
// is told before any encoding starts.
TEST_F(WPrezentacji, SavingAddsTheExtensionAndRefusesABadPlaceAtOnce)
{
    QTemporaryDir katalog;
    const auto zapiszJako = [&](QAction *akcja, const QString &nazwa) {
        QTimer::singleShot(0, &okno, [&] {
            if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                d->setDirectory(katalog.path());
                d->selectFile(nazwa);
                static_cast<QDialog *>(d)->accept();
            }
        });
        akcja->trigger();
    };
    // Each save command's dialog: its title, its format, and the name offered,
    // the view's with its tick last.
    struct Zapis
    {
        QString akcja;
        QString tytul;
        QString filtr;
        QString rozszerzenie;
    };
    for (const Zapis &z :
         {Zapis{"Zapiszobraz1", "Zapisz obraz", "Obrazy PNG (*.png)", "png"},
          Zapis{"Zapiszsvg1", "Zapisz jako SVG", "Obrazy SVG (*.svg)", "svg"},
          Zapis{"Zapiszanimacje1", "Zapisz animację", "Animacje GIF (*.gif)", "gif"},
          Zapis{"Zapiszfilm1", "Zapisz film", "Filmy WebM (*.webm)", "webm"},
          Zapis{"Zapiszdane1", "Zapisz dane", "Dane CSV (*.csv)", "csv"}}) {
        QString oferowana;
        QString tytul;
        QStringList filtry;
        QTimer::singleShot(0, &okno, [&] {
            if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                oferowana = QFileInfo(d->selectedFiles().value(0)).fileName();
                tytul = d->windowTitle();
                filtry = d->nameFilters();
                static_cast<QDialog *>(d)->reject();
            }
        });
        QAction *akcja = Widzety::akcja(okno, z.akcja);
        ASSERT_NE(akcja, nullptr) << z.akcja.toStdString();
        akcja->trigger();
        EXPECT_EQ(tytul, z.tytul);
        EXPECT_EQ(filtry, QStringList{z.filtr});
        EXPECT_TRUE(oferowana.startsWith(QStringLiteral("fala-lambda"))) << oferowana.toStdString();
        EXPECT_TRUE(oferowana.endsWith(
            QStringLiteral("-takt%1.%2").arg(okno.fala().takty()).arg(z.rozszerzenie)))
            << oferowana.toStdString();
    }
    zapiszJako(w(okno).Zapiszobraz1, QStringLiteral("fala"));
    EXPECT_TRUE(QFile::exists(katalog.filePath(QStringLiteral("fala.png"))));
    EXPECT_FALSE(QFile::exists(katalog.filePath(QStringLiteral("fala"))));

    // The drawing at the size chosen for files: an SVG document as large as
    // that size's PNG.
    w(okno).Rozmiar2->trigger();
    zapiszJako(Widzety::akcja(okno, QStringLiteral("Zapiszsvg1")), QStringLiteral("fala"));
    QFile svg(katalog.filePath(QStringLiteral("fala.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    ASSERT_TRUE(xml.readNextStartElement()) << xml.errorString().toStdString();
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    EXPECT_EQ(xml.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
    const QSize rozmiar(xml.attributes().value("width").toInt(),
                        xml.attributes().value("height").toInt());
    EXPECT_EQ(rozmiar, okno.obrazDoZapisu().size());
    EXPECT_EQ(rozmiar, QSize(2 * 560, 2 * 440));
    while (!xml.atEnd()) {
        xml.readNext();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    w(okno).Rozmiar1->trigger();

    bool postepPokazany = false;
    QString tekst;
    QTimer::singleShot(0, &okno, [&] {
        postepPokazany = okno.findChild<QProgressDialog *>() != nullptr;
        if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            tekst = m->text();
            m->close();
        }
    });
    const QString zly = katalog.filePath(QStringLiteral("brak/fala.gif"));
    EXPECT_FALSE(okno.zapiszAnimacje(zly));
    EXPECT_TRUE(tekst.contains(zly)) << tekst.toStdString();
    EXPECT_FALSE(postepPokazany);
}

class NaEkranie : public WPrezentacji
{
protected:
    Prezentacja *wejdz()
    {
        QTest::keyClick(w(okno).suwakz, Qt::Key_F11);
        Prezentacja *p = okno.prezentacja();
        EXPECT_NE(p, nullptr);
        if (p) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(p));
        }
        return p;
    }
};

// Big enough for the back row on any screen, with its unit; with the values
// on, it stays, and their panel is on the full-screen picture too.
TEST_F(NaEkranie, TheCaptionIsAShareOfTheScreensHeightAndStaysWithTheValues)
{
    Prezentacja *p = wejdz();
    ASSERT_NE(p, nullptr);
    QTest::keyClick(p, Qt::Key_Right);
    const QFont czcionka = p->podpis()->font();
    EXPECT_NEAR(czcionka.pixelSize(), 0.04 * p->height(), 1.0) << p->height();
    EXPECT_EQ(p->podpis()->text(), QStringLiteral("Obrót wokół osi 'z': 331°"));
    EXPECT_TRUE(p->findChild<QTimer *>(QStringLiteral("ukryjPodpis"))->isActive());
    // One line, where it fits the picture's width.
    EXPECT_LT(p->podpis()->height(), 2 * czcionka.pixelSize()) << p->podpis()->height();
    // On the picture, inside its border line, never across it.
    const QRectF wnetrze = p->obszarObrazu().adjusted(2, 2, -2, -2);
    EXPECT_TRUE(wnetrze.contains(QRectF(p->podpis()->geometry())))
        << p->podpis()->geometry().x() << "," << p->podpis()->geometry().y() << " in "
        << wnetrze.x() << "," << wnetrze.y();

    QTest::keyClick(p, Qt::Key_W);
    EXPECT_TRUE(w(okno).Wartosci1->isChecked());
    EXPECT_TRUE(p->podpis()->isVisible());
    EXPECT_FALSE(p->findChild<QTimer *>(QStringLiteral("ukryjPodpis"))->isActive())
        << "with the values on, the caption stays";
    QTest::keyClick(p, Qt::Key_W);
    EXPECT_TRUE(p->findChild<QTimer *>(QStringLiteral("ukryjPodpis"))->isActive());
    QTest::keyClick(p, Qt::Key_Escape);
}

TEST_F(NaEkranie, ThePictureFillsTheScreenAndEscapeGivesTheWindowBack)
{
    w(okno).suwakp->setFocus();
    const QRect geometria = okno.geometry();
    Prezentacja *p = wejdz();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(w(okno).Pelnyekran1->isChecked());
    EXPECT_EQ(p->geometry(), okno.screen()->geometry());
    // As large as the screen lets it be, its proportions kept, centred.
    const QRectF obszar = p->obszarObrazu();
    EXPECT_NEAR(obszar.width() / obszar.height(), 560.0 / 440.0, 1e-9);
    EXPECT_TRUE(std::abs(obszar.width() - p->width()) < 1e-9 ||
                std::abs(obszar.height() - p->height()) < 1e-9);
    EXPECT_NEAR(obszar.center().x(), p->width() / 2.0, 1e-9);
    EXPECT_NEAR(obszar.center().y(), p->height() / 2.0, 1e-9);

    // The focused slider keeps its keys; the caption names the change.
    QTest::keyClick(p, Qt::Key_Left);
    EXPECT_EQ(w(okno).suwakp->value(), 44);
    EXPECT_EQ(okno.scena().katp, 44);
    EXPECT_TRUE(p->podpis()->isVisible());
    EXPECT_EQ(p->podpis()->text(), QStringLiteral("Perspektywa: 44°"));
    QTest::keyClick(p, Qt::Key_Space);
    EXPECT_TRUE(w(okno).Timer1->isActive());
    QTest::keyClick(p, Qt::Key_Space);
    EXPECT_FALSE(w(okno).Timer1->isActive());
    // So do the drag and the picture's menu.
    const QPoint srodek = p->obszarObrazu().center().toPoint();
    QTest::mousePress(p, Qt::LeftButton, Qt::NoModifier, srodek);
    QTest::mouseMove(p, srodek + QPoint(7, 0));
    QTest::mouseRelease(p, Qt::LeftButton, Qt::NoModifier, srodek + QPoint(7, 0));
    EXPECT_EQ(w(okno).suwakz->value(), 337);
    QPointer<QWidget> menu;
    QTimer::singleShot(0, &okno, [&] {
        menu = QApplication::activePopupWidget();
        if (menu) {
            menu->close();
        }
    });
    QTest::keyClick(p, Qt::Key_Menu);
    EXPECT_EQ(menu, w(okno).PopupMenu1);

    // The caption's own clock, read and fired here: waiting two seconds of wall
    // time for it would depend on how busy the machine is.
    auto *ukryj = p->findChild<QTimer *>(QStringLiteral("ukryjPodpis"));
    ASSERT_NE(ukryj, nullptr);
    EXPECT_TRUE(ukryj->isActive());
    EXPECT_TRUE(ukryj->isSingleShot());
    EXPECT_EQ(ukryj->interval(), 2000) << "the caption stays for two seconds";
    EXPECT_TRUE(p->podpis()->isVisible());
    ukryj->stop();
    QMetaObject::invokeMethod(ukryj, "timeout");
    EXPECT_FALSE(p->podpis()->isVisible()) << "the caption goes when its time is up";

    p->activateWindow();
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_EQ(okno.prezentacja(), nullptr);
    EXPECT_FALSE(w(okno).Pelnyekran1->isChecked());
    EXPECT_EQ(okno.geometry(), geometria);
    EXPECT_EQ(okno.focusWidget(), w(okno).suwakp);
}

// Closed in any way, the picture leaves the window as Escape does: the entry
// unticked, the window as it was, and one F11 brings the picture back.
// With the probe, the picture on the screen holds its graph too, and the
// marker is dragged along the axis there as in the window.
TEST_F(NaEkranie, TheProbesGraphFitsTheScreenAndItsMarkerIsDraggedThere)
{
    okno.findChild<QAction *>(QStringLiteral("Sonda1"))->trigger();
    Prezentacja *p = wejdz();
    ASSERT_NE(p, nullptr);
    const QRectF obszar = p->obszarObrazu();
    EXPECT_NEAR(obszar.width() / obszar.height(), 560.0 / 580.0, 1e-9);
    EXPECT_LE(obszar.height(), p->height() + 1e-9);
    const auto naEkranie = [&](std::int32_t y) {
        const auto m = naOsi(okno.scena(), y);
        return (obszar.topLeft() + QPointF(m.x, m.y + srodekMarkeraSondy) * p->skala()).toPoint();
    };
    const int katz = w(okno).suwakz->value();
    QTest::mousePress(p, Qt::LeftButton, Qt::NoModifier, naEkranie(0));
    QTest::mouseMove(p, naEkranie(-120));
    QTest::mouseRelease(p, Qt::LeftButton, Qt::NoModifier, naEkranie(-120));
    EXPECT_NEAR(okno.odtwarzanie().sonda().value_or(999), -120, 3);
    EXPECT_EQ(w(okno).suwakz->value(), katz);
    QTest::keyClick(p, Qt::Key_Escape);
}

// An element of the bench is dragged and turned on the full screen as in the
// window, and its caption says where it stands and how it is turned.
TEST_F(NaEkranie, AnElementIsDraggedAndTurnedThere)
{
    okno.findChild<QAction *>(QStringLiteral("DodajPolaryzator1"))->trigger();
    Prezentacja *p = wejdz();
    ASSERT_NE(p, nullptr);
    const QRectF obszar = p->obszarObrazu();
    const auto naEkranie = [&](std::int32_t y) {
        const auto m = naOsi(okno.scena(), y);
        return (obszar.topLeft() + QPointF(m.x, m.y) * p->skala()).toPoint();
    };
    const Tor &tor = okno.odtwarzanie().tor();
    const int katz = w(okno).suwakz->value();
    QTest::mousePress(p, Qt::LeftButton, Qt::NoModifier, naEkranie(0));
    QTest::mouseMove(p, naEkranie(-150));
    QTest::mouseRelease(p, Qt::LeftButton, Qt::NoModifier, naEkranie(-150));
    EXPECT_NEAR(tor.elementy[0].y, -150, 3);
    EXPECT_EQ(w(okno).suwakz->value(), katz);
    QTest::keyClick(p, Qt::Key_E, Qt::ShiftModifier);
    EXPECT_EQ(tor.elementy[0].kat, 1);
    EXPECT_TRUE(p->podpis()->text().startsWith(QStringLiteral("Polaryzator w y = ")))
        << p->podpis()->text().toStdString();
    EXPECT_TRUE(p->podpis()->text().endsWith(QStringLiteral(": 1°")));
    QTest::keyClick(p, Qt::Key_Escape);
}

// The keys that choose and move an element work there too, and its caption
// says what they did.
TEST_F(NaEkranie, TheKeysChooseAndMoveAnElementThere)
{
    okno.findChild<QAction *>(QStringLiteral("DodajPolaryzator1"))->trigger();
    okno.findChild<QAction *>(QStringLiteral("DodajLustro1"))->trigger();
    Prezentacja *p = wejdz();
    ASSERT_NE(p, nullptr);
    const Tor &tor = okno.odtwarzanie().tor();
    QTest::keyClick(p, Qt::Key_N, Qt::ShiftModifier);
    EXPECT_EQ(p->podpis()->text(), QStringLiteral("Wybrany element: Polaryzator w y = 0 j.: 0°"));
    QTest::keyClick(p, Qt::Key_A);
    EXPECT_EQ(tor.elementy[0].y, -5);
    EXPECT_EQ(p->podpis()->text(), QStringLiteral("Polaryzator w y = -5 j.: 0°"));
    QTest::keyClick(p, Qt::Key_N);
    QTest::keyClick(p, Qt::Key_D, Qt::ShiftModifier);
    EXPECT_EQ(tor.elementy[1].y, 201);
    EXPECT_EQ(p->podpis()->text(), QStringLiteral("Lustro w y = 201 j."));
    QTest::keyClick(p, Qt::Key_Escape);
}

TEST_F(NaEkranie, ClosedInAnyWayItLeavesTheProgramAsEscapeDoes)
{
    const std::pair<const char *, std::function<void(Prezentacja *)>> sposoby[] = {
        {"Escape", [](Prezentacja *p) { QTest::keyClick(p, Qt::Key_Escape); }},
        {"F11", [](Prezentacja *p) { QTest::keyClick(p, Qt::Key_F11); }},
        {"the window manager's close", [](Prezentacja *p) { p->close(); }},
    };
    w(okno).suwakp->setFocus();
    const QRect geometria = okno.geometry();
    for (const auto &[nazwa, zamknij] : sposoby) {
        SCOPED_TRACE(nazwa);
        // The keys go to the active window, the one given back.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        Prezentacja *p = wejdz();
        ASSERT_NE(p, nullptr);
        zamknij(p);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(okno.prezentacja(), nullptr);
        EXPECT_FALSE(w(okno).Pelnyekran1->isChecked());
        EXPECT_EQ(okno.geometry(), geometria);
        EXPECT_EQ(okno.focusWidget(), w(okno).suwakp);
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    Prezentacja *p = wejdz();
    ASSERT_NE(p, nullptr) << "one F11 after the last close";
    EXPECT_TRUE(w(okno).Pelnyekran1->isChecked());
}

// Drawn again at the screen's size: the frame's border is k device pixels wide
// at k = 2 and 3, where a stretched 560 x 440 frame would blur or jag it, and
// the labels are not the canvas's enlarged.
// The same raster as every other picture, at the scale the screen gives it.
TEST_F(NaEkranie, ThePictureIsDrawnAtTheScreensResolutionNotStretched)
{
    Prezentacja *p = wejdz();
    ASSERT_NE(p, nullptr);
    for (const double k : {1.5, 2.0, 3.0}) {
        const QSize rozmiar(static_cast<int>(std::lround(560 * k)),
                            static_cast<int>(std::lround(440 * k)));
        p->setGeometry(0, 0, rozmiar.width() + 100, rozmiar.height());
        const QImage obraz = p->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect r = p->obszarObrazu().toRect();
        ASSERT_EQ(r, QRect(QPoint(50, 0), rozmiar)) << k;
        EXPECT_EQ(obraz.pixel(10, 10), qRgb(255, 255, 255)) << "white round the picture";
        PlotnoPowiekszone plotno(szerokoscObrazu, wysokoscObrazu, k);
        rysujKlatke(okno.scena(), plotno);
        EXPECT_EQ(obraz.copy(r), kopiaQt(plotno.obraz())) << k;
        EXPECT_NE(obraz.copy(r), okno.obraz().scaled(rozmiar)) << k;
    }
}

} // namespace
} // namespace orvensa
