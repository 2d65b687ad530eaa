#pragma once

#include "odtwarzanie.h"
#include "przeciaganie.h"

#include <QPoint>
#include <QPointF>
#include <QWidget>

class QContextMenuEvent;
class QMouseEvent;
class QWheelEvent;

namespace orvensa {

// The playback's picture as the pointer works on it, in the window and on the
// full screen alike: a drag with the left button turns the scene, a drag of
// the probe's marker moves the probe, a drag of an element of the bench
// moves it along the axis and the wheel over it turns it, and the right
// button asks for the picture's menu, the element under it touched first. Each shows the picture
// its own way and says how its points map to the canvas's pixels.
class ObrazPrzeciagany : public QWidget
{
    Q_OBJECT

public:
    // The picture's centre on the screen, where the keyboard opens its menu.
    virtual QPoint srodekNaEkranie() const { return mapToGlobal(rect().center()); }

signals:
    // The left button is held on the picture and the pointer moved by this much.
    void przeciagnieto(int dx, int dy);
    // A probe's marker is dragged to this y of the axis: the command that
    // places that probe, with it.
    void sondaPrzeciagnieta(orvensa::Polecenie polecenie, int y);
    // The picture's menu, at this point of the screen.
    void menuZadane(const QPoint &globalnie);
    // The bench's i-th element is touched: pressed, under the wheel or under
    // the menu's request.
    void elementDotkniety(int i);
    // The element held is dragged to this y of the axis.
    void elementPrzeciagniety(int y);
    // The wheel turned the element under it a step on or back, finely with Shift.
    void elementObrocony(bool naprzod, bool drobno);

protected:
    ObrazPrzeciagany(const Odtwarzanie &odtwarzanie, QWidget *rodzic, Qt::WindowFlags flagi = {});

    const Odtwarzanie &odtwarzanie() const { return odtwarzanie_; }
    // A point of this widget in the canvas's own pixels.
    virtual QPointF naObrazie(QPointF punkt) const { return punkt; }

    void mousePressEvent(QMouseEvent *zdarzenie) override;
    void mouseMoveEvent(QMouseEvent *zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent *zdarzenie) override;
    void contextMenuEvent(QContextMenuEvent *zdarzenie) override;
    void wheelEvent(QWheelEvent *zdarzenie) override;

private:
    const Odtwarzanie &odtwarzanie_;
    Przeciaganie przeciaganie_{*this};
    PrzeciaganieSondy sonda_{odtwarzanie_};
    PrzeciaganieElementu element_{odtwarzanie_};
    // The wheel's turn not yet a whole step (a touchpad's come in parts).
    int resztaKolka_ = 0;
};

} // namespace orvensa
