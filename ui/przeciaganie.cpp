/*
 * Turns left-button presses, moves and releases into drags of a probe's marker, a bench element or
 * the picture itself. Each class holds an optional that a press fills and the release empties;
 * while it is empty, moves give nothing. The playback object does the hit tests, and the caller
 * applies the positions or steps returned.
 */
#include "przeciaganie.h"

#include <QMouseEvent>
#include <QWidget>

namespace orvensa {

bool PrzeciaganieSondy::nacisniety(const QMouseEvent &zdarzenie, QPointF naObrazie)
{
    // A press with another button also drops a marker already held.
    chwycona_ = zdarzenie.button() == Qt::LeftButton
                    ? odtwarzanie_.chwytSondy(naObrazie.x(), naObrazie.y())
                    : std::nullopt;
    return chwycona_.has_value();
}

bool PrzeciaganieSondy::puszczony(const QMouseEvent &zdarzenie)
{
    if (!chwycona_ || zdarzenie.button() != Qt::LeftButton) {
        return false;
    }
    chwycona_.reset();
    return true;
}

std::optional<int> PrzeciaganieSondy::przesuniety(QPointF naObrazie) const
{
    if (!chwycona_) {
        return std::nullopt;
    }
    return odtwarzanie_.sondaPod(naObrazie.x(), naObrazie.y());
}

std::optional<int> PrzeciaganieElementu::nacisniety(const QMouseEvent &zdarzenie, QPointF naObrazie)
{
    odPunktu_.reset();
    if (zdarzenie.button() != Qt::LeftButton) {
        return std::nullopt;
    }
    const std::optional<int> i = odtwarzanie_.elementPod(naObrazie.x(), naObrazie.y());
    if (i) {
        const int y = odtwarzanie_.tor().elementy[static_cast<std::size_t>(*i)].y;
        // Keeps the grab offset so the element does not jump to the pointer: y 120 pressed at 112
        // stores 8, and a move to 130 gives 138.
        odPunktu_ = y - odtwarzanie_.torPod(naObrazie.x(), naObrazie.y());
    }
    return i;
}

bool PrzeciaganieElementu::puszczony(const QMouseEvent &zdarzenie)
{
    if (!odPunktu_ || zdarzenie.button() != Qt::LeftButton) {
        return false;
    }
    odPunktu_.reset();
    return true;
}

std::optional<int> PrzeciaganieElementu::przesuniety(QPointF naObrazie) const
{
    if (!odPunktu_) {
        return std::nullopt;
    }
    return odtwarzanie_.torPod(naObrazie.x(), naObrazie.y()) + *odPunktu_;
}

Przeciaganie::Przeciaganie(QWidget &widzet) : widzet_(widzet)
{
    widzet_.setCursor(Qt::OpenHandCursor);
}

bool Przeciaganie::nacisniety(const QMouseEvent &zdarzenie)
{
    if (zdarzenie.button() != Qt::LeftButton) {
        return false;
    }
    ostatnio_ = zdarzenie.position().toPoint();
    widzet_.setCursor(Qt::ClosedHandCursor);
    return true;
}

std::optional<QPoint> Przeciaganie::przesuniety(const QMouseEvent &zdarzenie)
{
    if (!ostatnio_) {
        return std::nullopt;
    }
    const QPoint tutaj = zdarzenie.position().toPoint();
    const QPoint krok = tutaj - *ostatnio_;
    // Steps are differences of rounded positions, so they add up without drift: 10.4, 10.8 and
    // 11.6 round to 10, 11 and 12, giving 1 and 1.
    ostatnio_ = tutaj;
    return krok;
}

bool Przeciaganie::puszczony(const QMouseEvent &zdarzenie)
{
    // Releasing another button leaves the drag going.
    if (zdarzenie.button() != Qt::LeftButton || !ostatnio_) {
        return false;
    }
    ostatnio_.reset();
    widzet_.setCursor(Qt::OpenHandCursor);
    return true;
}

} // namespace orvensa
