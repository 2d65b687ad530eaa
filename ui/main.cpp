#include "srodowisko.h"
#include "tform1.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

// While the application object connects to the display, a failure is fatal
// inside Qt; say it in one line and leave without a core dump.
void bezEkranu(QtMsgType typ, const QMessageLogContext &, const QString &)
{
    if (typ == QtFatalMsg) {
        std::fputs("Orvensa: nie można otworzyć okna, bo nie ma dostępnego ekranu "
                   "(sprawdź zmienną DISPLAY).\n",
                   stderr);
        std::_Exit(2);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const QtMessageHandler zwykly = qInstallMessageHandler(bezEkranu);
    QApplication aplikacja(argc, argv);
    qInstallMessageHandler(zwykly);

    QApplication::setApplicationName(QStringLiteral("Orvensa"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    // Lets the desktop match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("orvensa"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/orvensa/ikona.png")));
    orvensa::zaladujTlumaczenia(aplikacja);
    orvensa::ustawZastepczeCzcionki();

    orvensa::TForm1 Form1;
    return QApplication::exec();
}
