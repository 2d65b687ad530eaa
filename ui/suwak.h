#pragma once

#include <QScrollBar>

namespace orvensa {

// A horizontal scroll bar used as a slider: steps of 1, and keys and wheel that
// move it the way its picture suggests (Right and Up raise the value).
class Suwak : public QScrollBar
{
    Q_OBJECT

public:
    Suwak(int minimum, int maximum, int pozycja, QWidget *rodzic);

protected:
    void keyPressEvent(QKeyEvent *zdarzenie) override;
    void wheelEvent(QWheelEvent *zdarzenie) override;
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    int resztaKolka_ = 0;
};

} // namespace orvensa
