#pragma once

#include "fala.h"
#include "odtwarzanie.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <string>

class QWidget;

namespace orvensa {

// The window's export dialogs: where a picture or an animation goes, and
// writing it there, a failure told in a message box. It remembers the folder
// last saved to for the next time.
class Zapisywanie : public QObject
{
    Q_OBJECT

public:
    explicit Zapisywanie(QWidget *okno);

    // The file chosen in a save dialog, or nothing when it was cancelled. A
    // name typed without an extension gets the format's own; the dialog adds
    // it before it asks about replacing a file.
    QString wybierzPlik(const QString &tytul, const QString &nazwa, const QString &filtr,
                        const QString &rozszerzenie);

    // True when the file was written.
    bool zapiszObraz(const QString &plik, const QImage &obraz);
    bool zapiszDane(const QString &plik, const std::string &csv);
    bool zapiszSvg(const QString &plik, const std::string &svg);
    // One period from the wave's frame, drawn rozmiar times finer, with a
    // progress dialog that can cancel it; the wave itself may move on meanwhile.
    bool zapiszAnimacje(const QString &plik, const Odtwarzanie &odtwarzanie);
    // The same loop as a WebM video, repeated to at least ten seconds.
    bool zapiszFilm(const QString &plik, const Odtwarzanie &odtwarzanie);

private:
    QWidget *okno_;
    // Where the user last saved a picture; the Pictures folder until then.
    QString folder_;
};

} // namespace orvensa
