#pragma once

#include "obrazprzeciagany.h"
#include "obrazwskali.h"
#include "odtwarzanie.h"
#include "zmiany.h"

#include <QWidget>

namespace orvensa {

// Shows the playback's picture, drawn by the raster at the scale the widget is
// shown at: the canvas's own pixels at a display scale of 1, the screen's
// own resolution at any other. One drawing a frame.
class ObrazSceny : public ObrazPrzeciagany
{
    Q_OBJECT

public:
    ObrazSceny(const Odtwarzanie &odtwarzanie, QWidget *rodzic);

    // A new frame is due: drawn, and of it only the parts where this frame or
    // the last one drew are repainted.
    void pokazKlatke();

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    void dopasujWysokosc();
    // Painted straight from the canvas shown, with no copy of its pixels.
    NaprzemienneKlatki klatki_;
    ObrazWSkali wSkali_;
};

} // namespace orvensa
