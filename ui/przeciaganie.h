#pragma once

#include "odtwarzanie.h"

#include <QPoint>
#include <QPointF>

#include <optional>

class QMouseEvent;
class QWidget;

namespace orvensa {

// A drag with the left button over a picture, in steps: each move gives how
// far the pointer went since the last one. The cursor shows an open hand, and
// a closed one while the button is held.
class Przeciaganie
{
public:
    explicit Przeciaganie(QWidget &widzet);

    // Each returns whether it was the drag's event; others are the widget's.
    bool nacisniety(const QMouseEvent &zdarzenie);
    bool puszczony(const QMouseEvent &zdarzenie);
    // The step of a move during the drag; nothing when there is no drag.
    std::optional<QPoint> przesuniety(const QMouseEvent &zdarzenie);

private:
    QWidget &widzet_;
    // Where the pointer was at the last step, while a drag goes on.
    std::optional<QPoint> ostatnio_;
};

// A drag of a probe's marker with the left button: a press on the marker
// takes hold of it (the nearer of two), and each move gives the y of the axis
// it goes to, for the command that places that probe. Points
// are in the canvas's own pixels, as the picture showing it maps them.
class PrzeciaganieSondy
{
public:
    explicit PrzeciaganieSondy(const Odtwarzanie &odtwarzanie) : odtwarzanie_(odtwarzanie) {}

    // Each returns whether it was this drag's event.
    bool nacisniety(const QMouseEvent &zdarzenie, QPointF naObrazie);
    bool puszczony(const QMouseEvent &zdarzenie);
    // Where the probe goes, while the marker is held.
    std::optional<int> przesuniety(QPointF naObrazie) const;
    // The command that places the probe held.
    Polecenie polecenie() const { return chwycona_.value_or(Polecenie::polozenieSondy); }

private:
    const Odtwarzanie &odtwarzanie_;
    std::optional<Polecenie> chwycona_;
};

// A drag of one of the bench's elements with the left button: a press on its
// frame, axis or text takes hold of it, and each move gives the y of the
// axis it goes to, as far from the pointer's as it was at the press.
class PrzeciaganieElementu
{
public:
    explicit PrzeciaganieElementu(const Odtwarzanie &odtwarzanie) : odtwarzanie_(odtwarzanie) {}

    // The element taken hold of, none where the press was not on one.
    std::optional<int> nacisniety(const QMouseEvent &zdarzenie, QPointF naObrazie);
    bool puszczony(const QMouseEvent &zdarzenie);
    // Where the element goes, while it is held.
    std::optional<int> przesuniety(QPointF naObrazie) const;

private:
    const Odtwarzanie &odtwarzanie_;
    // How far along the axis the element stood from the press.
    std::optional<int> odPunktu_;
};

} // namespace orvensa
