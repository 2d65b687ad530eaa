#include "obrazsceny.h"

#include <QPainter>

namespace orvensa {

ObrazSceny::ObrazSceny(const QImage &obraz, QWidget *rodzic) : QWidget(rodzic), obraz_(obraz)
{
    // Every pixel is painted from the image, so nothing needs clearing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void ObrazSceny::paintEvent(QPaintEvent *)
{
    QPainter malarz(this);
    malarz.drawImage(0, 0, obraz_);
}

} // namespace orvensa
