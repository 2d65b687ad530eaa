#include "obrazsceny.h"

#include "klatka.h"
#include "obrazqt.h"
#include "plotnoskalowane.h"
#include "zmiany.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <optional>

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
}

void ObrazSceny::mousePressEvent(QMouseEvent *zdarzenie)
{
    if (!przeciaganie_.nacisniety(*zdarzenie)) {
        QWidget::mousePressEvent(zdarzenie);
    }
}

void ObrazSceny::mouseMoveEvent(QMouseEvent *zdarzenie)
{
    const std::optional<QPoint> krok = przeciaganie_.przesuniety(*zdarzenie);
    if (!krok) {
        QWidget::mouseMoveEvent(zdarzenie);
    } else if (!krok->isNull()) {
        emit przeciagnieto(krok->x(), krok->y());
    }
}

void ObrazSceny::mouseReleaseEvent(QMouseEvent *zdarzenie)
{
    if (!przeciaganie_.puszczony(*zdarzenie)) {
        QWidget::mouseReleaseEvent(zdarzenie);
    }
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
