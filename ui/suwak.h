#pragma once

#include "ustawienia.h"

#include <QScrollBar>

namespace orvensa {

// A horizontal scroll bar used as a slider: steps of 1, and keys and wheel that
// move it the way its picture suggests (Right and Up raise the value).
class Suwak : public QScrollBar
{
    Q_OBJECT

public:
    // Over the setting's range, at its start-up value.
    Suwak(const Zakres &zakres, QWidget *rodzic);

protected:
    void keyPressEvent(QKeyEvent *zdarzenie) override;
    void wheelEvent(QWheelEvent *zdarzenie) override;
    void paintEvent(QPaintEvent *zdarzenie) override;
    void contextMenuEvent(QContextMenuEvent *zdarzenie) override;

private:
    int resztaKolka_ = 0;
};

} // namespace orvensa
