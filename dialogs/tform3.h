#pragma once

#include "dialoginformacji.h"
#include "teksty.h"

#include <QColor>
#include <QFont>

#include <span>

class QLabel;
class QTextEdit;

namespace orvensa {

class Odnosnik;

// "Opis programu": what the animation shows, in four formatted paragraphs,
// and a link to the lecture notes.
class Tform3 : public DialogInformacji
{
    Q_OBJECT

public:
    explicit Tform3(QWidget *wlasciciel);

    QTextEdit *RichEdit1 = nullptr;
    QLabel *StaticText8 = nullptr;
    Odnosnik *Label2 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText6 = nullptr;

    // The paragraphs on the kinds of wave after the description's own.
    void dopiszRodzajeFal();

public slots:
    void FormCreate();
    void Label1Click();

private:
    // The text box's insertion point: its face (the character set has no
    // counterpart in Unicode text), and the box's own size in points.
    void czcionka(int zestawZnakow, const QString &kroj, int punktow);
    // Colour and the whole style set (bold, italic, underline, strike-out) of the
    // insertion point.
    enum Styl { Zwykly = 0, Pogrubiony = 1, Pochylony = 2, Podkreslony = 4, Przekreslony = 8 };
    void atrybuty(QColor kolor, int styl);
    // Puts text at the caret, in the insertion point's attributes.
    void dopisz(const QString &tekst);
    void dopiszFragmenty(std::span<const teksty::Fragment> fragmenty);
    // Starts a new last paragraph with text, in the attributes of the character
    // before it.
    void dodajAkapit(const QString &tekst);
};

} // namespace orvensa
