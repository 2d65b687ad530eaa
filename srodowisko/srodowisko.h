#pragma once

#include <QFont>
#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <string_view>

class QCoreApplication;
class QWidget;

namespace orvensa {

// Qt's file dialog keeps its history and view in a settings file of Qt's own
// (QtProject.conf). The program keeps no settings, and none may be left on
// disk whatever ends it (a signal, a crash, the display gone), so Qt's
// settings go to a place where no file can ever be made: every write fails
// quietly and nothing reaches the disk. The folder a picture was last saved
// in is the window's own, in memory.
void ustawieniaQtBezPliku();

// Qt hands the window manager a title in the character set of the C library's
// locale; where none is set (a clean environment, a service, a container) that
// is ASCII, and "Orvensa — pełny ekran" arrives garbled. The locale's
// character type becomes its own in UTF-8, else C.UTF-8, and nothing else of
// the locale changes; the environment says the same, for Qt's own reading of
// the locale as the application object starts. Before the application object.
void znakiWUtf8();

// The program's icon at every size it is drawn in.
QIcon ikonaProgramu();

// The languages the program speaks, in the order and with the values of the
// command table's "Język / Language / Мова"; Polish, its own, whatever the
// system's.
enum class Jezyk { polski, angielski, ukrainski };

// By its code, "pl", "en" or "uk", and back.
std::optional<Jezyk> jezykOKodzie(std::string_view kod);
std::string_view kodJezyka(Jezyk jezyk);

// Every text in this language at once, the program's own and Qt's (dialogs,
// buttons, context menus): the windows retranslate on the change. Needs the
// application object.
void ustawJezyk(Jezyk jezyk);
Jezyk biezacyJezyk();

// Polish at start-up, whatever the system's locale.
void zaladujTlumaczenia(QCoreApplication &aplikacja);

// A text the core wrote or named, in the language chosen.
QString przeklad(std::string_view tekstRdzenia);

// The program's faces are Windows ones; name the metric twins (or the nearest
// faces) that a Linux desktop has, for when the originals are missing.
void ustawZastepczeCzcionki();

// A font by face and character height in pixels (the em, without leading).
QFont czcionka(const QString &kroj, int pikseli, QFont::Weight waga = QFont::Normal);

// Where a window of this size (its frame included) goes in the screen's
// available area: in the middle along each side where it fits, else at the
// area's left or top edge, so its title bar and menu bar stay on the screen.
QPoint polozenieNaEkranie(QSize okno, const QRect &dostepne);

// Puts a top-level window there on its screen, its frame included once the
// window is shown and the frame is known.
void wysrodkujNaEkranie(QWidget &okno);

} // namespace orvensa
