#pragma once

#include <QFont>
#include <QString>

class QCoreApplication;
class QWidget;

namespace orvensa {

// Qt's own strings (context menus, dialog buttons) in Polish.
void zaladujTlumaczenia(QCoreApplication &aplikacja);

// The program's faces are Windows ones; name the metric twins (or the nearest
// faces) that a Linux desktop has, for when the originals are missing.
void ustawZastepczeCzcionki();

// A font by face and character height in pixels (the em, without leading).
QFont czcionka(const QString &kroj, int pikseli, QFont::Weight waga = QFont::Normal);

// Puts a top-level window in the middle of its screen, its frame included once
// the window is shown and the frame is known.
void wysrodkujNaEkranie(QWidget &okno);

} // namespace orvensa
