#include "koniecnasygnal.h"
#include "srodowisko.h"
#include "tform1.h"
#include "tlumaczenia.h"
#include "wierszpolecen.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// While the application object connects to the display, a failure is fatal
// inside Qt; say it in one line, in the language asked for, and leave without
// a core dump. One handler per language, since a handler holds no state.
template <orvensa::Jezyk jezyk>
void bezEkranu(QtMsgType typ, const QMessageLogContext &, const QString &)
{
    if (typ == QtFatalMsg) {
        orvensa::TekstyWiersza t("orvensa");
        t.ustaw(orvensa::kodJezyka(jezyk));
        std::fprintf(stderr, "Orvensa: %s\n",
                     t(QT_TRANSLATE_NOOP("orvensa", "nie można otworzyć okna, bo nie ma "
                                                    "dostępnego ekranu (sprawdź zmienną DISPLAY)."))
                         .constData());
        std::_Exit(2);
    }
}

QtMessageHandler bezEkranuPo(std::optional<orvensa::Jezyk> jezyk)
{
    switch (jezyk.value_or(orvensa::Jezyk::polski)) {
    case orvensa::Jezyk::angielski:
        return bezEkranu<orvensa::Jezyk::angielski>;
    case orvensa::Jezyk::ukrainski:
        return bezEkranu<orvensa::Jezyk::ukrainski>;
    case orvensa::Jezyk::polski:
        break;
    }
    return bezEkranu<orvensa::Jezyk::polski>;
}

} // namespace

int main(int argc, char **argv)
{
    orvensa::WierszPolecen wiersz;
    if (const auto kod = orvensa::wierszPolecen(argc, argv, stdout, stderr, wiersz)) {
        return *kod;
    }
    // --jezyk, else the language a view names.
    if (!wiersz.jezyk && wiersz.widok) {
        wiersz.jezyk = orvensa::jezykOKodzie(wiersz.widok->jezyk);
    }
    orvensa::znakiWUtf8();
    const QtMessageHandler zwykly = qInstallMessageHandler(bezEkranuPo(wiersz.jezyk));
    QApplication aplikacja(argc, argv);
    qInstallMessageHandler(zwykly);

    QApplication::setApplicationName(QStringLiteral("Orvensa"));
    QApplication::setApplicationVersion(QStringLiteral(ORVENSA_WERSJA));
    // Lets the desktop match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVENSA_ID));
    QApplication::setWindowIcon(orvensa::ikonaProgramu());
    orvensa::zaladujTlumaczenia(aplikacja);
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
