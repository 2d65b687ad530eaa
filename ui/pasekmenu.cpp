#include "pasekmenu.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace orvensa {

namespace {

// The bar's entries are drawn selected only while a drop-down is open; with
// the keyboard in the bar (after Alt or F10) nothing would show which entry
// Enter and the arrows act on. Then the selected entry is drawn as pressed.
class StylPaskaMenu : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *opcja, QPainter *malarz,
                     const QWidget *widzet) const override
    {
        if (element == CE_MenuBarItem && widzet && widzet->hasFocus() &&
            (opcja->state & State_Selected)) {
            if (const auto *pozycja = qstyleoption_cast<const QStyleOptionMenuItem *>(opcja)) {
                QStyleOptionMenuItem wybrana = *pozycja;
                wybrana.state |= State_Sunken;
                QProxyStyle::drawControl(element, &wybrana, malarz, widzet);
                return;
            }
        }
        QProxyStyle::drawControl(element, opcja, malarz, widzet);
    }
};

// The bar takes the keyboard on the release of a lone Alt.
void wejdzWPasek(QMainWindow &okno)
{
    QKeyEvent wcisniety(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent puszczony(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(&okno, &wcisniety);
    QCoreApplication::sendEvent(&okno, &puszczony);
}

} // namespace

void prowadzPasekKlawiatura(QMainWindow &okno)
{
    QMenuBar *pasek = okno.menuBar();
    auto *styl = new StylPaskaMenu(QStyleFactory::create(okno.style()->name()));
    styl->setParent(pasek);
    pasek->setStyle(styl);
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), &okno);
    QObject::connect(f10, &QShortcut::activated, &okno, [&okno] { wejdzWPasek(okno); });
}

} // namespace orvensa
