/*
 * Turns pointer events into signals and changes nothing in the playback itself. A press is offered
 * to sonda_, then element_, then przeciaganie_, and the first to take it ends the handler; moves
 * and releases follow the same order, and what none takes goes to QWidget. Hit tests use points
 * mapped by naObrazie, while przeciaganie_ gets the raw event.
 */
#include "obrazprzeciagany.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <optional>

namespace orvensa {

// Only the reference is kept, so the playback must outlive this widget.
ObrazPrzeciagany::ObrazPrzeciagany(const Odtwarzanie &odtwarzanie, QWidget *rodzic,
                                   Qt::WindowFlags flagi)
    : QWidget(rodzic, flagi), odtwarzanie_(odtwarzanie)
{
}

void ObrazPrzeciagany::mousePressEvent(QMouseEvent *zdarzenie)
{
    const QPointF punkt = naObrazie(zdarzenie->position());
    if (sonda_.nacisniety(*zdarzenie, punkt)) {
        return;
    }
    if (const std::optional<int> i = element_.nacisniety(*zdarzenie, punkt)) {
        emit elementDotkniety(*i);
        return;
    }
    if (!przeciaganie_.nacisniety(*zdarzenie)) {
        QWidget::mousePressEvent(zdarzenie);
    }
}

void ObrazPrzeciagany::mouseMoveEvent(QMouseEvent *zdarzenie)
{
    const QPointF punkt = naObrazie(zdarzenie->position());
    if (const std::optional<int> y = sonda_.przesuniety(punkt)) {
        emit sondaPrzeciagnieta(sonda_.polecenie(), *y);
        return;
    }
    if (const std::optional<int> y = element_.przesuniety(punkt)) {
        emit elementPrzeciagniety(*y);
        return;
    }
    // A step of (0, 0) still belongs to the drag: nothing is emitted, yet QWidget doesn't get the
    // move either.
    const std::optional<QPoint> krok = przeciaganie_.przesuniety(*zdarzenie);
    if (!krok) {
        QWidget::mouseMoveEvent(zdarzenie);
    } else if (!krok->isNull()) {
        emit przeciagnieto(krok->x(), krok->y());
    }
}

void ObrazPrzeciagany::mouseReleaseEvent(QMouseEvent *zdarzenie)
{
    // When sonda_ takes the release, element_ isn't asked.
    if (sonda_.puszczony(*zdarzenie) || element_.puszczony(*zdarzenie)) {
        return;
    }
    if (!przeciaganie_.puszczony(*zdarzenie)) {
        QWidget::mouseReleaseEvent(zdarzenie);
    }
}

void ObrazPrzeciagany::contextMenuEvent(QContextMenuEvent *zdarzenie)
{
    // Asked for from the keyboard, the menu touches no element and opens at the picture's centre.
    if (zdarzenie->reason() == QContextMenuEvent::Mouse) {
        const QPointF punkt = naObrazie(zdarzenie->pos());
        if (const std::optional<int> i = odtwarzanie_.elementPod(punkt.x(), punkt.y())) {
            emit elementDotkniety(*i);
        }
    }
    emit menuZadane(zdarzenie->reason() == QContextMenuEvent::Mouse ? zdarzenie->globalPos()
                                                                    : srodekNaEkranie());
}

} // namespace orvensa

namespace orvensa {

// A step for each notch of the wheel over an element; elsewhere the wheel is
// the widget's.
void ObrazPrzeciagany::wheelEvent(QWheelEvent *zdarzenie)
{
    const QPointF punkt = naObrazie(zdarzenie->position());
    const std::optional<int> i = odtwarzanie_.elementPod(punkt.x(), punkt.y());
    if (!i) {
        // A part of a step gathered over an element is dropped once the wheel turns outside them.
        resztaKolka_ = 0;
        QWidget::wheelEvent(zdarzenie);
        return;
    }
    zdarzenie->accept();
    // Goes out before the steps, because elementObrocony doesn't say which element it means.
    emit elementDotkniety(*i);
    // With Shift held some systems turn the wheel's motion sideways.
    const QPoint kat = zdarzenie->angleDelta();
    resztaKolka_ += kat.y() != 0 ? kat.y() : kat.x();
    constexpr int naKrok = 120;
    const bool drobno = (zdarzenie->modifiers() & Qt::ShiftModifier) != 0;
    // Takes out whole steps and keeps the rest with its sign: 250 gives two steps on and leaves
    // 10, -130 gives one back and leaves -10.
    while (resztaKolka_ >= naKrok || resztaKolka_ <= -naKrok) {
        const bool naprzod = resztaKolka_ > 0;
        resztaKolka_ -= naprzod ? naKrok : -naKrok;
        emit elementObrocony(naprzod, drobno);
    }
}

} // namespace orvensa
