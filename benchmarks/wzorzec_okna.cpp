// A yardstick for the program's CPU use: a window of the same layout that draws
// the same frame the plain way, with QPainter straight onto the widget and a
// full repaint on every tick. Kept with the benchmarks; never installed.
//   orvensa-wzorzec-okna [--podloga]
// With --podloga it is the floor under any window that animates at the same
// tick: each tick repaints one pixel, and draws nothing else.

#include "fala.h"
#include "klatka.h"
#include "malarz_qt.h"
#include "ustawienia.h"

#include <QApplication>
#include <QByteArrayView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

namespace {

using namespace orvensa;

class ObrazWzorcowy : public QWidget
{
public:
    ObrazWzorcowy(QWidget *rodzic, bool podloga) : QWidget(rodzic), podloga_(podloga)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        auto *zegar = new QTimer(this);
        zegar->setTimerType(Qt::PreciseTimer);
        connect(zegar, &QTimer::timeout, this, &ObrazWzorcowy::takt);
        zegar->start(static_cast<int>(ustawienia::interwalMs));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (podloga_) {
            QPainter(this).fillRect(0, 0, 1, 1, taktow_ % 2 ? Qt::white : Qt::gray);
            return;
        }
        wzorzec::MalarzQt malarz(*this);
        rysujKlatke(fala_.scena(), malarz);
    }

private:
    void takt()
    {
        ++taktow_;
        if (podloga_) {
            update(0, 0, 1, 1);
            return;
        }
        fala_.takt();
        update();
    }

    const bool podloga_;
    long taktow_ = 0;
    Fala fala_;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication aplikacja(argc, argv);
    QMainWindow okno;
    okno.setWindowTitle(QStringLiteral("Orvensa"));
    okno.menuBar()->addAction(QStringLiteral("Start"));
    okno.menuBar()->addAction(QStringLiteral("Pauza"));
    okno.menuBar()->addAction(QStringLiteral("Koniec"));
    QMenu *pomoc = okno.menuBar()->addMenu(QStringLiteral("Pomoc"));
    pomoc->addAction(QStringLiteral("Opis programu"));
    pomoc->addAction(QStringLiteral("O programie"));
    auto *klient = new QWidget(&okno);
    klient->setFixedSize(714, 456);
    okno.setCentralWidget(klient);
    const bool podloga = argc > 1 && QByteArrayView(argv[1]) == "--podloga";
    auto *obraz = new ObrazWzorcowy(klient, podloga);
    obraz->setGeometry(1, 1, szerokoscObrazu, wysokoscObrazu);
    for (const QRect &r : {QRect(574, 131, 128, 17), QRect(574, 200, 128, 17),
                           QRect(572, 344, 131, 17), QRect(572, 404, 131, 17)}) {
        auto *suwak = new QScrollBar(Qt::Horizontal, klient);
        suwak->setGeometry(r);
    }
    okno.show();
    return QApplication::exec();
}
