#pragma once

#include <QPoint>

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

} // namespace orvensa
