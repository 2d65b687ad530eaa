// Storms of input through the window and many dialog openings: afterwards the
// window holds exactly what a fresh start with the same settings would.

#include "klatka.h"
#include "obrazqt.h"
#include "obrazsceny.h"
#include "plotno.h"
#include "scena_ustawiona.h"
#include "suwak.h"
#include "tform1.h"
#include "tform2.h"
#include "tform3.h"
#include "widzety_okna.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <array>
#include <random>

namespace orvensa {
namespace {

// Closes the dialog that the next call opens, once its modal loop runs.
void zamknijGdyOtwarty(QObject *kontekst)
{
    QTimer::singleShot(0, kontekst, [] {
        if (QWidget *d = QApplication::activeModalWidget()) {
            d->close();
        }
    });
}

void kolko(QWidget *cel, int kat)
{
    const QPointF srodek(cel->width() / 2.0, cel->height() / 2.0);
    QWheelEvent zdarzenie(srodek, cel->mapToGlobal(srodek), QPoint(), QPoint(0, kat), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(cel, &zdarzenie);
}

TEST(Burza, TwentyThousandInputsLeaveTheWindowAsAFreshStartWouldBe)
{
    TForm1 okno;
    long takty = 0;
    QObject::connect(w(okno).Timer1, &QTimer::timeout, &okno, [&] { ++takty; });
    const std::array<Suwak *, 4> suwaki{w(okno).suwakz, w(okno).suwakp, w(okno).suwaklambda,
                                        w(okno).suwakamp};
    const std::array<int, 8> klawisze{Qt::Key_Right,  Qt::Key_Left,     Qt::Key_Up,   Qt::Key_Down,
                                      Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    std::mt19937 los(2026);
    for (int i = 0; i < 20000; ++i) {
        const int rodzaj = static_cast<int>(los() % 1000);
        Suwak *suwak = suwaki[los() % suwaki.size()];
        if (rodzaj < 450) {
            QTest::keyClick(suwak, static_cast<Qt::Key>(klawisze[los() % klawisze.size()]));
        } else if (rodzaj < 850) {
            // Whole notches and the halves of a touchpad, either way.
            kolko(suwak, (los() % 2 ? 1 : -1) * (los() % 2 ? 120 : 60));
        } else if (rodzaj < 920) {
            w(okno).Start1->trigger();
        } else if (rodzaj < 990) {
            w(okno).Pauza1->trigger();
        } else {
            zamknijGdyOtwarty(&okno);
            (los() % 2 ? w(okno).Opisprogramu : w(okno).Oprogramie2)->trigger();
        }
        if (i % 50 == 0) {
            // Repaints in between, as a running program would.
            QCoreApplication::processEvents();
        }
        if (i % 400 == 0 && w(okno).Timer1->isActive()) {
            // Now and then the running clock's own tick, fired here rather
            // than waited for, so it comes however busy the machine is.
            QMetaObject::invokeMethod(w(okno).Timer1, "timeout");
        }
    }
    w(okno).Pauza1->trigger();
    QCoreApplication::processEvents();

    const Fala swieza = testy::ustawiona(w(okno).suwakz->value(), w(okno).suwakp->value(),
                                         w(okno).suwaklambda->value(), w(okno).suwakamp->value(),
                                         static_cast<int>(takty));
    Plotno plotno(szerokoscObrazu, wysokoscObrazu);
    rysujKlatke(swieza.scena(), plotno);
    EXPECT_GT(takty, 0);
    EXPECT_TRUE(okno.scena() == swieza.scena()) << takty << " ticks";
    EXPECT_EQ(okno.obraz(), kopiaQt(plotno.obraz()));
    EXPECT_EQ(w(okno).rys1->grab().toImage().convertToFormat(QImage::Format_RGB32),
              kopiaQt(plotno.obraz()));
}

// Each dialog opened and closed fifty times; the sanitizer build reports any
// leak when the test's process ends.
TEST(Dialogi, FiftyOpeningsOfEachCloseCleanly)
{
    TForm1 okno;
    w(okno).Timer1->stop();
    for (QAction *pozycja : {w(okno).Opisprogramu, w(okno).Oprogramie2}) {
        for (int i = 0; i < 50; ++i) {
            zamknijGdyOtwarty(&okno);
            pozycja->trigger();
            ASSERT_TRUE(w(okno).form2 == nullptr && w(okno).form3 == nullptr);
        }
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(okno.findChildren<Tform2 *>().size(), 0);
    EXPECT_EQ(okno.findChildren<Tform3 *>().size(), 0);
}

} // namespace
} // namespace orvensa
