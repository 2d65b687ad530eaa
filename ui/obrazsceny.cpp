#include "obrazsceny.h"

#include "zmiany.h"

#include <QPaintEvent>
#include <QPainter>

namespace orvensa {

ObrazSceny::ObrazSceny(const QImage &obraz, QWidget *rodzic) : QWidget(rodzic), obraz_(obraz)
{
    // Every pixel is painted from the image, so nothing needs clearing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void ObrazSceny::pokazKlatke(const QRect &obszar)
{
    if (pokazany_.size() != obraz_.size()) {
        // The first frame: all of it is new.
        pokazany_ = obraz_.copy();
        update();
    } else {
        update(przeniesZmiany(pokazany_, obraz_, obszar | poprzedniObszar_).boundingRect());
    }
    poprzedniObszar_ = obszar;
}

void ObrazSceny::paintEvent(QPaintEvent *zdarzenie)
{
    QPainter malarz(this);
    const QRect r = zdarzenie->rect();
    malarz.drawImage(r, obraz_, r);
}

} // namespace orvensa
