/*
 * Prepares what the program takes from Qt around its windows: settings storage, icon, language,
 * fonts and placement on the screen. The chosen language is kept in no variable here: ustawJezyk
 * stores it as QLocale's default and as named translators owned by the application object, and
 * biezacyJezyk reads it back from that locale. Language codes go through the command table in both
 * directions, so the table's values and Jezyk's must agree.
 */
#include "srodowisko.h"

#include "polecenia.h"
#include "tlumaczenia.h"
#include "tlumaczenie.h"

#include "zasoby.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

#include <memory>
#include <string>

namespace orvensa {

void ustawieniaQtBezPliku()
{
    // A folder inside a character device: no one, root included, can make it.
    const QString nigdzie = QStringLiteral("/dev/null/orvensa");
    // Each format has a path of its own, so both are redirected. QSettings objects that already
    // exist keep their old path, so this has to run before the first one is made.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, nigdzie);
    }
}

QIcon ikonaProgramu()
{
    // Paths starting with ":/" resolve only once the resources are registered, so this comes
    // first.
    zaladujObrazki();
    QIcon ikona(QStringLiteral(":/orvensa/ikona.png"));
    for (const int rozmiar : {16, 22, 24, 48, 64, 128, 256}) {
        ikona.addFile(QStringLiteral(":/orvensa/ikona-%1.png").arg(rozmiar),
                      QSize(rozmiar, rozmiar));
    }
    return ikona;
}

std::optional<Jezyk> jezykOKodzie(std::string_view kod)
{
    const Wybor *j = wyborOTokenie(Polecenie::jezyk, kod);
    // The table's value is cast unchecked, so each one must be a valid Jezyk; an unknown code
    // gives nullopt.
    return j ? std::optional<Jezyk>(static_cast<Jezyk>(j->wartosc)) : std::nullopt;
}

std::string_view kodJezyka(Jezyk jezyk)
{
    const Wybor *j = wyborOWartosci(Polecenie::jezyk, static_cast<std::int32_t>(jezyk));
    return j ? j->token : std::string_view("pl");
}

namespace {

// The translators in use are the application's children under this name, so
// that a change of language takes exactly them out.
constexpr auto nazwaTlumacza = "orvensa-tlumacz";

void dodajTlumacza(const QString &plik, const QString &katalog)
{
    auto tlumacz = std::make_unique<QTranslator>();
    // On a failed load the unique_ptr frees the translator and nothing is installed, so those
    // texts stay in their source language.
    if (!tlumacz->load(plik, katalog)) {
        return;
    }
    tlumacz->setObjectName(QLatin1String(nazwaTlumacza));
    tlumacz->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(tlumacz.release());
}

} // namespace

void ustawJezyk(Jezyk jezyk)
{
    const QString kod = QString::fromUtf8(kodJezyka(jezyk));
    QLocale::setDefault(QLocale(kod));
    for (QTranslator *t :
         QCoreApplication::instance()->findChildren<QTranslator *>(QLatin1String(nazwaTlumacza))) {
        QCoreApplication::removeTranslator(t);
        t->setParent(nullptr);
        const std::unique_ptr<QTranslator> usuniety(t);
    }
    // The program's texts are Polish already; Qt's come from its own files.
    if (jezyk != Jezyk::polski) {
        dodajTlumacza(plikTlumaczenia(kod), QString());
    }
    // Qt asks the translator installed last first, so its own file is searched before the
    // program's.
    dodajTlumacza(QStringLiteral("qtbase_") + kod,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Qt posts the change; the windows retranslate now, not at the next turn
    // of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

Jezyk biezacyJezyk()
{
    // Before the first ustawJezyk this reflects the system's locale; any language not listed
    // counts as Polish.
    switch (QLocale().language()) {
    case QLocale::English:
        return Jezyk::angielski;
    case QLocale::Ukrainian:
        return Jezyk::ukrainski;
    default:
        return Jezyk::polski;
    }
}

void zaladujTlumaczenia(QCoreApplication &)
{
    ustawJezyk(Jezyk::polski);
}

QString przeklad(std::string_view tekstRdzenia)
{
    // The view need not end in a null, so a temporary string supplies one and lives until
    // translate returns. A text without a translation comes back as it was.
    return QCoreApplication::translate(kontekstRdzenia, std::string(tekstRdzenia).c_str());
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
    // A top-level window's pos() and move() refer to the frame's corner, so the frame's size is
    // the one to centre once it is known.
    const QSize rozmiar = okno.isVisible() ? okno.frameGeometry().size() : okno.size();
    const QPoint miejsce = polozenieNaEkranie(rozmiar, ekran->availableGeometry());
    if (miejsce != okno.pos()) {
        okno.move(miejsce);
    }
}

} // namespace orvensa
