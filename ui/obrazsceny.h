#pragma once

#include "obraz.h"
#include "obrazwskali.h"
#include "odtwarzanie.h"
#include "przeciaganie.h"
#include "zmiany.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace orvensa {

// Shows the off-screen scene picture as it stands after the last whole frame.
class ObrazSceny : public QWidget
{
    Q_OBJECT

public:
    // The canvas's frame, and the playback it was drawn from:
    // at a display scale other than 1 the frame is drawn from them at the
    // screen's own resolution instead, by the same raster.
    ObrazSceny(const Obraz &obraz, const Odtwarzanie &odtwarzanie, QWidget *rodzic);

    // A new frame is in the image. Only obszar (its drawing over the
    // background) and what the previous frame drew can differ from the picture
    // on screen, and of those only the pixels that really changed are repainted.
    void pokazKlatke(const Prostokat &obszar);

signals:
    // The left button is held on the picture and the pointer moved by this much.
    void przeciagnieto(int dx, int dy);

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;
    void mousePressEvent(QMouseEvent *zdarzenie) override;
    void mouseMoveEvent(QMouseEvent *zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent *zdarzenie) override;

private:
    const Obraz &obraz_;
    // The canvas's own pixels, not a copy of them.
    const QImage widok_;
    const Odtwarzanie &odtwarzanie_;
    PokazanaKlatka pokazana_;
    ObrazWSkali wSkali_;
    Przeciaganie przeciaganie_{*this};
};

} // namespace orvensa
