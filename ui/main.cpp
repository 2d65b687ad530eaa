#include "koniecnasygnal.h"
#include "srodowisko.h"
#include "tform1.h"
#include "wierszpolecen.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <optional>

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
    orvensa::WierszPolecen wiersz;
    if (const auto kod = orvensa::wierszPolecen(argc, argv, stdout, stderr, wiersz)) {
        return *kod;
    }
    const QtMessageHandler zwykly = qInstallMessageHandler(bezEkranu);
    QApplication aplikacja(argc, argv);
    qInstallMessageHandler(zwykly);

    QApplication::setApplicationName(QStringLiteral("Orvensa"));
    QApplication::setApplicationVersion(QStringLiteral(ORVENSA_WERSJA));
    // Lets the desktop match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVENSA_ID));
    QApplication::setWindowIcon(orvensa::ikonaProgramu());
    orvensa::zaladujTlumaczenia(aplikacja);
    // --jezyk, else the language a view names.
    if (!wiersz.jezyk && wiersz.widok) {
        wiersz.jezyk = orvensa::jezykOKodzie(wiersz.widok->jezyk);
    }
    if (wiersz.jezyk) {
        orvensa::ustawJezyk(*wiersz.jezyk);
    }
    orvensa::ustawZastepczeCzcionki();
    orvensa::ustawieniaQtBezPliku();
    // Asked to end by a signal, the program leaves as when its window closes.
    const orvensa::KoniecNaSygnal koniec(&aplikacja);

    orvensa::TForm1 Form1;
    if (wiersz.widok) {
        Form1.ustawWidok(*wiersz.widok);
    }
    return QApplication::exec();
}
