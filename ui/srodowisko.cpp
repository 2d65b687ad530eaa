/*
 * Sets up the application's locale, Qt translations and font fallbacks, and gives windows their
 * fonts and centred position.
 */
#include "srodowisko.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

namespace orvensa {

void zaladujTlumaczenia(QCoreApplication &aplikacja)
{
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    QLocale::setDefault(polski);
    // Owned by the application object, so it lives as long as the strings it serves.
    auto *tlumacz = new QTranslator(&aplikacja);
    // Looks for names such as qtbase_pl in Qt's own translations directory; if none loads, nothing
    // is installed and Qt's strings stay in English.
    if (tlumacz->load(polski, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(tlumacz);
    }
}

void ustawZastepczeCzcionki()
{
    // Qt consults a substitution only when the named family is missing, and tries the list in
    // order.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("Times New Roman"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

QFont czcionka(const QString &kroj, int pikseli, QFont::Weight waga)
{
    QFont f(kroj);
    // Pixels rather than points, so the size doesn't vary with the screen's logical DPI.
    f.setPixelSize(pikseli);
    f.setWeight(waga);
    return f;
}

void wysrodkujNaEkranie(QWidget &okno)
{
    const QScreen *ekran = okno.screen() ? okno.screen() : QGuiApplication::primaryScreen();
    if (!ekran) {
        return;
    }
    // Before the window is shown its frame size is unknown, so a second call after show() corrects
    // the position. A 714x480 window on an available area of 1920x1040 at (0, 0) lands at (603,
    // 280).
    QRect miejsce(QPoint(0, 0), okno.isVisible() ? okno.frameGeometry().size() : okno.size());
    miejsce.moveCenter(ekran->availableGeometry().center());
    // For a top-level window pos() and move() both count the frame, so the two corners compare
    // directly.
    if (miejsce.topLeft() != okno.pos()) {
        okno.move(miejsce.topLeft());
    }
}

} // namespace orvensa
