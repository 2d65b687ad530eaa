#pragma once

#include "czesciami.h"
#include "obraz.h"
#include "obrazprzeciagany.h"
#include "obrazwskali.h"
#include "odtwarzanie.h"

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

    // A new frame is due: drawn only where it changed, as the page draws it,
    // and only those parts repainted.
    void pokazKlatke();

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    // Painted straight from the images of the parts, with no copy of their pixels.
    ObrazCzesciami czesci_{1.0, 0.0, UkladPikseli::argb32};
    ObrazWSkali wSkali_;
};

} // namespace orvensa
