#include "obrazsceny.h"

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
    update(obszar | poprzedniObszar_);
    poprzedniObszar_ = obszar;
}

void ObrazSceny::paintEvent(QPaintEvent *zdarzenie)
{
    QPainter malarz(this);
    const QRect r = zdarzenie->rect();
    malarz.drawImage(r, obraz_, r);
}

} // namespace orvensa
