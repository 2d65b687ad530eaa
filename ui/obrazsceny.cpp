#include "obrazsceny.h"

#include "zmiany.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace orvensa {

namespace {

// The picture is a graphic to screen readers, named and described by the window.
QAccessibleInterface *fabryka(const QString &klasa, QObject *obiekt)
{
    if (klasa == QLatin1String(ObrazSceny::staticMetaObject.className()) && obiekt &&
        obiekt->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(obiekt), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

ObrazSceny::ObrazSceny(const QImage &obraz, QWidget *rodzic) : QWidget(rodzic), obraz_(obraz)
{
    // Qt keeps the factories for the life of the process; one is enough.
    static const bool zarejestrowana = (QAccessible::installFactory(fabryka), true);
    Q_UNUSED(zarejestrowana);
    // Every pixel is painted from the image, so nothing needs clearing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Dragging turns the scene; the slider that has the keys keeps them.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::OpenHandCursor);
}

void ObrazSceny::mousePressEvent(QMouseEvent *zdarzenie)
{
    if (zdarzenie->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(zdarzenie);
        return;
    }
    przeciaganie_ = zdarzenie->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void ObrazSceny::mouseMoveEvent(QMouseEvent *zdarzenie)
{
    if (!przeciaganie_) {
        QWidget::mouseMoveEvent(zdarzenie);
        return;
    }
    const QPoint tutaj = zdarzenie->position().toPoint();
    const QPoint krok = tutaj - *przeciaganie_;
    przeciaganie_ = tutaj;
    if (!krok.isNull()) {
        emit przeciagnieto(krok.x(), krok.y());
    }
}

void ObrazSceny::mouseReleaseEvent(QMouseEvent *zdarzenie)
{
    if (zdarzenie->button() != Qt::LeftButton || !przeciaganie_) {
        QWidget::mouseReleaseEvent(zdarzenie);
        return;
    }
    przeciaganie_.reset();
    setCursor(Qt::OpenHandCursor);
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
