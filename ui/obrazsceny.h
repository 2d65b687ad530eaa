#pragma once

#include "obrazwskali.h"
#include "odtwarzanie.h"
#include "przeciaganie.h"
#include "zmiany.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

namespace orvensa {

// Shows the playback's picture, drawn by the raster at the scale the widget is
// shown at: the canvas's own pixels at a display scale of 1, the screen's
// own resolution at any other. One drawing a frame.
class ObrazSceny : public QWidget
{
    Q_OBJECT

public:
    ObrazSceny(const Odtwarzanie &odtwarzanie, QWidget *rodzic);

    // A new frame is due: drawn, and of it only the pixels that really changed
    // since the last are repainted.
    void pokazKlatke();

signals:
    // The left button is held on the picture and the pointer moved by this much.
    void przeciagnieto(int dx, int dy);
    // The probe's marker is dragged to this y of the axis.
    void sondaPrzeciagnieta(int y);

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;
    void mousePressEvent(QMouseEvent *zdarzenie) override;
    void mouseMoveEvent(QMouseEvent *zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent *zdarzenie) override;

private:
    void dopasujWysokosc();
    // Painted straight from the canvas shown, with no copy of its pixels.
    NaprzemienneKlatki klatki_;
    const Odtwarzanie &odtwarzanie_;
    ObrazWSkali wSkali_;
    Przeciaganie przeciaganie_{*this};
    PrzeciaganieSondy sonda_{odtwarzanie_};
};

} // namespace orvensa
