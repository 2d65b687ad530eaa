/*
 * Lays out the program's information dialog at fixed pixel positions, using the base class for the
 * OK button, the captions and the side picture. The notice is translated line by line in
 * uwagaFreeware and joined with line breaks for the text box.
 */
#include "tform2.h"

#include "srodowisko.h"
#include "teksty.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orvensa {

QStringList uwagaFreeware()
{
    QStringList linie;
    for (const std::string_view linia : teksty::uwagaFreeware) {
        linie << przeklad(linia);
    }
    return linie;
}

Tform2::Tform2(QWidget *wlasciciel) : DialogInformacji(tr("O programie"), {396, 265}, wlasciciel)
{
    setFont(czcionka(QStringLiteral("MS Sans Serif"), 9));
    przyciskOK({168, 233, 75, 25});

    StaticText6 = napis(QStringLiteral("Orvensa"), {79, 40},
                        czcionka(QStringLiteral("Verdana"), 12, QFont::Bold), QColor(0, 0, 0));
    StaticText6->setObjectName(QStringLiteral("StaticText6"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(79, 80, 309, 147);
    Memo1->setFont(czcionka(QStringLiteral("Arial"), 11));
    Memo1->setPlainText(uwagaFreeware().join('\n'));
    Memo1->setReadOnly(true);
    // Must follow setReadOnly, which replaces the interaction flags with its own.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette biale = Memo1->palette();
    biale.setColor(QPalette::Base, QColor(255, 255, 255));
    Memo1->setPalette(biale);

    StaticText8 = napis(QStringLiteral("Freeware"), {79, 244},
                        czcionka(QStringLiteral("Arial"), 11), QColor(255, 0, 0));
    // Must follow napis, which sizes the label to its caption and would undo a size set earlier.
    StaticText8->resize(52, 18);
    StaticText8->setObjectName(QStringLiteral("StaticText8"));

    Image1 = obrazBoczny({0, 0, 54, 285});
    // napis keeps the caption 8 pixels from the right edge: at a width of 130 it would pass 388,
    // so it moves left from 293 to 258.
    StaticText1 = napis(QStringLiteral("WERANDO"), {293, 44},
                        czcionka(QStringLiteral("Verdana"), 22, QFont::Bold), QColor(128, 0, 0));
    StaticText1->setObjectName(QStringLiteral("StaticText1"));

    // Both widgets must exist by now; focus starts on OK, and Tab leads to the notice.
    setTabOrder(OKButton, Memo1);
    OKButton->setFocus();
}

} // namespace orvensa
