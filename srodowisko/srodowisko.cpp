#include "srodowisko.h"

#include "zasoby.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

namespace orvensa {

void ustawieniaQtBezPliku()
{
    // A folder inside a character device: no one, root included, can make it.
    const QString nigdzie = QStringLiteral("/dev/null/orvensa");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, nigdzie);
    }
}

QIcon ikonaProgramu()
{
    zaladujObrazki();
    QIcon ikona(QStringLiteral(":/orvensa/ikona.png"));
    for (const int rozmiar : {16, 22, 24, 48, 64, 128, 256}) {
        ikona.addFile(QStringLiteral(":/orvensa/ikona-%1.png").arg(rozmiar),
                      QSize(rozmiar, rozmiar));
    }
    return ikona;
}

void zaladujTlumaczenia(QCoreApplication &aplikacja)
{
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    QLocale::setDefault(polski);
    // Owned by the application object, so it lives as long as the strings it serves.
    auto *tlumacz = new QTranslator(&aplikacja);
    if (tlumacz->load(polski, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(tlumacz);
    }
}

void ustawZastepczeCzcionki()
{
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
    f.setPixelSize(pikseli);
    f.setWeight(waga);
    return f;
}

QPoint polozenieNaEkranie(QSize okno, const QRect &dostepne)
{
    const auto wzdluz = [](int poczatek, int dostepna, int dlugosc) {
        // The middle pixel of the window on the middle pixel of the area.
        return dlugosc <= dostepna ? poczatek + (dostepna - 1) / 2 - (dlugosc - 1) / 2 : poczatek;
    };
    return {wzdluz(dostepne.left(), dostepne.width(), okno.width()),
            wzdluz(dostepne.top(), dostepne.height(), okno.height())};
}

void wysrodkujNaEkranie(QWidget &okno)
{
    const QScreen *ekran = okno.screen() ? okno.screen() : QGuiApplication::primaryScreen();
    if (!ekran) {
        return;
    }
    const QSize rozmiar = okno.isVisible() ? okno.frameGeometry().size() : okno.size();
    const QPoint miejsce = polozenieNaEkranie(rozmiar, ekran->availableGeometry());
    if (miejsce != okno.pos()) {
        okno.move(miejsce);
    }
}

} // namespace orvensa
