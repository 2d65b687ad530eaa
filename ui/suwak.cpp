#include "suwak.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QWheelEvent>

namespace orvensa {

Suwak::Suwak(const Zakres &zakres, QWidget *rodzic) : QScrollBar(Qt::Horizontal, rodzic)
{
    setRange(zakres.najmniej, zakres.najwiecej);
    setValue(zakres.domyslnie);
    setSingleStep(1);
    setPageStep(1);
    setInvertedControls(false);
    setFocusPolicy(Qt::StrongFocus);
}

void Suwak::keyPressEvent(QKeyEvent *zdarzenie)
{
    switch (zdarzenie->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepAdd);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_Home:
        triggerAction(SliderToMinimum);
        break;
    case Qt::Key_End:
        triggerAction(SliderToMaximum);
        break;
    default:
        QScrollBar::keyPressEvent(zdarzenie);
        return;
    }
    zdarzenie->accept();
}

// The Menu key is for the picture's menu, which the window opens; the scroll
// bar's own menu stays on the right button. (Under X11 the key arrives as a
// context menu request for the focused widget before any shortcut sees it.)
void Suwak::contextMenuEvent(QContextMenuEvent *zdarzenie)
{
    if (zdarzenie->reason() != QContextMenuEvent::Mouse) {
        zdarzenie->ignore();
        return;
    }
    QScrollBar::contextMenuEvent(zdarzenie);
}

// One step per notch (120 units); touchpads send smaller deltas, which add up.
void Suwak::wheelEvent(QWheelEvent *zdarzenie)
{
    const QPoint kat = zdarzenie->angleDelta();
    resztaKolka_ += kat.y() != 0 ? kat.y() : kat.x();
    while (resztaKolka_ >= 120) {
        triggerAction(SliderSingleStepAdd);
        resztaKolka_ -= 120;
    }
    while (resztaKolka_ <= -120) {
        triggerAction(SliderSingleStepSub);
        resztaKolka_ += 120;
    }
    zdarzenie->accept();
}

// The plain scroll bar shows no focus; the keyboard user must see which slider
// the arrow keys move, so the focused one gets a focus frame round its thumb.
void Suwak::paintEvent(QPaintEvent *zdarzenie)
{
    QScrollBar::paintEvent(zdarzenie);
    if (!hasFocus()) {
        return;
    }
    QStyleOptionSlider suwak;
    initStyleOption(&suwak);
    QStyleOptionFocusRect ramka;
    ramka.initFrom(this);
    // Shown from the start, not only after a Tab: the arrow keys already move it.
    ramka.state |= QStyle::State_KeyboardFocusChange;
    ramka.rect =
        style()
            ->subControlRect(QStyle::CC_ScrollBar, &suwak, QStyle::SC_ScrollBarSlider, this)
            .adjusted(2, 2, -2, -2);
    QPainter malarz(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ramka, &malarz, this);
}

} // namespace orvensa
