#include "obrazsceny.h"

#include "klatka.h"
#include "obrazqt.h"
#include "plotnoskalowane.h"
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

ObrazSceny::ObrazSceny(const Obraz &obraz, const Scena &scena, QWidget *rodzic)
    : QWidget(rodzic), obraz_(obraz), widok_(widokQt(obraz)), scena_(scena)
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

void ObrazSceny::pokazKlatke(const Prostokat &obszar)
{
    const Prostokat r = pokazana_.pokaz(obraz_, obszar);
    QRect zmiana(r.x, r.y, r.szerokosc, r.wysokosc);
    // Drawn at a screen's resolution, a line may reach a pixel further.
    if (!zmiana.isEmpty() && devicePixelRatioF() != 1.0) {
        zmiana.adjust(-2, -2, 2, 2);
    }
    update(zmiana);
}

void ObrazSceny::paintEvent(QPaintEvent *zdarzenie)
{
    QPainter malarz(this);
    const QRect r = zdarzenie->rect();
    if (devicePixelRatioF() == 1.0) {
        // The canvas's frame exactly, pixel for pixel.
        malarz.drawImage(r, widok_, r);
        return;
    }
    // Stretching 560 x 440 pixels over a finer grid would make lines one or
    // two device pixels wide at random; the frame is drawn again instead.
    malarz.setClipRect(r);
    PlotnoSkalowane skalowane(malarz, devicePixelRatioF());
    rysujKlatke(scena_, skalowane);
}

} // namespace orvensa
