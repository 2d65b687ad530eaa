/*
 * Lays out an information dialog at fixed pixel positions and fills its read-only text box from
 * tables of text fragments. The constructor makes the widgets and ends with FormCreate, which sets
 * the face and passes the description to dopiszFragmenty; dopiszRodzajeFal appends a second table
 * the same way. A fragment goes through atrybuty when its look changes, then through dodajAkapit
 * or dopisz. What these methods share is the box's own caret and current character format, so the
 * order of their calls decides where text lands and how it looks.
 */
#include "tform3.h"

#include "adres.h"
#include "odnosnik.h"
#include "srodowisko.h"
#include "teksty.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

namespace orvensa {

namespace {

const QColor czerwony(255, 0, 0);
const QColor niebieski(0, 0, 255);
const QColor czarny(0, 0, 0);
const QColor kasztanowy(128, 0, 0);

// 10 points at 96 dots per inch.
constexpr int pikseliTekstu = 13;

} // namespace

Tform3::Tform3(QWidget *wlasciciel) : DialogInformacji(tr("Opis programu"), {421, 292}, wlasciciel)
{
    // The qualifier is needed: the member czcionka hides the namespace's function of that name.
    setFont(orvensa::czcionka(QStringLiteral("MS Sans Serif"), 11));
    przyciskOK({191, 255, 75, 25});

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(60, 53, 353, 180);
    RichEdit1->setFont(orvensa::czcionka(QStringLiteral("Times New Roman"), pikseliTekstu));
    RichEdit1->setReadOnly(true);
    // Comes after setReadOnly, which replaces the interaction flags and would take selection by
    // keyboard away again.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setFocusPolicy(Qt::StrongFocus);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setAcceptRichText(false);

    StaticText8 = napis(QStringLiteral("Freeware"), {60, 239},
                        orvensa::czcionka(QStringLiteral("Arial"), 10), czerwony);
    StaticText8->resize(47, 17);
    StaticText8->setObjectName(QStringLiteral("StaticText8"));

    Label2 = new Odnosnik(adresWykladow(), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont podkreslona = orvensa::czcionka(QStringLiteral("Arial"), 11);
    podkreslona.setUnderline(true);
    Label2->setFont(podkreslona);
    Label2->setToolTip(tr("Połącz się ze stroną internetową"));
    // Moved before it is limited, since the limit reads its x: 191 - 6 - 8 leaves 177 pixels.
    Label2->move(8, 266);
    // The address is longer than the room left of the OK button.
    Label2->ogranicz(OKButton->x() - 6 - Label2->x());
    connect(Label2, &Odnosnik::klikniety, this, &Tform3::Label1Click);

    Image1 = obrazBoczny({0, -3, 54, 259});
    const QFont verdana12 = orvensa::czcionka(QStringLiteral("Verdana"), 12, QFont::Bold);
    const QFont verdana22 = orvensa::czcionka(QStringLiteral("Verdana"), 22, QFont::Bold);
    StaticText2 = napis(QStringLiteral("WERANDO"), {288, 17}, verdana22, kasztanowy);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    StaticText6 = napis(QStringLiteral("Orvensa"), {60, 17}, verdana12, czarny);
    StaticText6->setObjectName(QStringLiteral("StaticText6"));

    setTabOrder(OKButton, RichEdit1);
    setTabOrder(RichEdit1, Label2);
    OKButton->setFocus();
    FormCreate();
}

void Tform3::czcionka(int, const QString &kroj, int punktow)
{
    QTextCharFormat format = RichEdit1->currentCharFormat();
    format.setFontFamilies({kroj});
    RichEdit1->setCurrentCharFormat(format);
    QFont wlasna = RichEdit1->font();
    // Multiplied before dividing, as these are integers: 10 points give 960 / 72 = 13 pixels, the
    // same as pikseliTekstu.
    wlasna.setPixelSize(punktow * 96 / 72);
    RichEdit1->setFont(wlasna);
}

void Tform3::atrybuty(QColor kolor, int styl)
{
    // Starting from the current format keeps the face; each style is then switched on or off
    // outright, so none of the previous style remains. Pochylony alone gives normal weight, italic
    // and no underline.
    QTextCharFormat format = RichEdit1->currentCharFormat();
    format.setForeground(kolor);
    format.setFontWeight((styl & Pogrubiony) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(styl & Pochylony);
    format.setFontUnderline(styl & Podkreslony);
    format.setFontStrikeOut(styl & Przekreslony);
    RichEdit1->setCurrentCharFormat(format);
}

void Tform3::dopisz(const QString &tekst)
{
    // textCursor gives a copy, but the box's caret stands at the same place and is pushed along by
    // the insertion, so the next call continues after this text.
    RichEdit1->textCursor().insertText(tekst, RichEdit1->currentCharFormat());
}

void Tform3::dodajAkapit(const QString &tekst)
{
    QTextCursor kursor = RichEdit1->textCursor();
    kursor.movePosition(QTextCursor::End);
    const QTextCharFormat poprzedni = kursor.charFormat();
    kursor.insertBlock(kursor.blockFormat(), poprzedni);
    kursor.insertText(tekst, poprzedni);
    // Brings the caret to the end, wherever it was, so that dopisz goes on within this paragraph.
    RichEdit1->setTextCursor(kursor);
}

// The description from the core's fragments.
void Tform3::FormCreate()
{
    czcionka(238, QStringLiteral("Times New Roman"), 10);
    dopiszFragmenty(teksty::opisProgramu);
}

void Tform3::dopiszRodzajeFal()
{
    dopiszFragmenty(teksty::opisRodzajowFal);
}

// Each fragment set in its colour and style, those that start a paragraph as
// one, the attributes changed only where a fragment's differ from the last.
void Tform3::dopiszFragmenty(std::span<const teksty::Fragment> fragmenty)
{
    teksty::Kolor kolor = teksty::Kolor::czarny;
    teksty::Styl styl = teksty::Styl::zwykly;
    for (const teksty::Fragment &f : fragmenty) {
        if (f.kolor != kolor || f.styl != styl) {
            kolor = f.kolor;
            styl = f.styl;
            // Colours other than red and blue fall back to black; bold and strike-out aren't
            // requested here.
            atrybuty(kolor == teksty::Kolor::czerwony    ? czerwony
                     : kolor == teksty::Kolor::niebieski ? niebieski
                                                         : czarny,
                     styl == teksty::Styl::pochylony     ? Pochylony
                     : styl == teksty::Styl::podkreslony ? Podkreslony
                                                         : Zwykly);
        }
        // An address fragment ignores its own text. Text taken as it stands is decoded by its
        // stated length, with no terminating zero relied on.
        const QString tekst =
            f.adres ? adresWykladow()
            : f.tlumaczony
                ? przeklad(f.tekst)
                : QString::fromUtf8(f.tekst.data(), static_cast<qsizetype>(f.tekst.size()));
        if (f.akapit) {
            dodajAkapit(tekst);
        } else {
            dopisz(tekst);
        }
    }
}

// Hands the address to the desktop's browser; whatever comes of it, the dialog
// stays as it is and says nothing.
void Tform3::Label1Click()
{
    QDesktopServices::openUrl(QUrl(adresWykladow()));
}

} // namespace orvensa
