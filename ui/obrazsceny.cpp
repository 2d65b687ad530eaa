#include "obrazsceny.h"

#include "obrazek.h"
#include "obrazqt.h"
#include "zmiany.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>
#include <QRegion>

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

ObrazSceny::ObrazSceny(const Odtwarzanie &odtwarzanie, QWidget *rodzic)
    : ObrazPrzeciagany(odtwarzanie, rodzic), klatki_(szerokoscObrazu, wysokoscObrazu)
{
    // Qt keeps the factories for the life of the process; one is enough.
    static const bool zarejestrowana = (QAccessible::installFactory(fabryka), true);
    Q_UNUSED(zarejestrowana);
    // Every pixel is painted from the image, so nothing needs clearing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Dragging turns the scene; the slider that has the keys keeps them.
    setFocusPolicy(Qt::NoFocus);
}

void ObrazSceny::pokazKlatke()
{
    const qreal dpr = devicePixelRatioF();
    dopasujWysokosc();
    if (dpr == 1.0) {
        rysujObrazek(odtwarzanie(), klatki_.nastepna());
        QRegion zmiany;
        for (const Prostokat &r : klatki_.pokaz()) {
            zmiany += QRect(r.x, r.y, r.szerokosc, r.wysokosc);
        }
        update(zmiany);
        return;
    }
    // Stretching 560 x 440 pixels over a finer grid would make lines one or
    // two device pixels wide at random; the frame is drawn at the screen's scale.
    klatki_.zapomnij();
    update(ObrazWSkali::logicznie(wSkali_.rysuj(odtwarzanie(), dpr, dpr), dpr));
}

// The canvas as high as the frame: a probe's graph adds a strip below it.
void ObrazSceny::dopasujWysokosc()
{
    const int wysokosc = odtwarzanie().wysokoscKlatki();
    if (wysokosc == klatki_.pokazana().obraz().wysokosc()) {
        return;
    }
    klatki_ = NaprzemienneKlatki(szerokoscObrazu, wysokosc);
    update();
}

void ObrazSceny::paintEvent(QPaintEvent *zdarzenie)
{
    QPainter malarz(this);
    const qreal dpr = devicePixelRatioF();
    if (dpr == 1.0) {
        // Moved from a screen of another scale since the last frame.
        dopasujWysokosc();
        if (!klatki_.maKlatke()) {
            rysujObrazek(odtwarzanie(), klatki_.nastepna());
            klatki_.pokaz();
        }
        // The canvas's frame exactly, pixel for pixel, a rectangle at a time:
        // clipped to one rectangle the image is copied row by row, where a
        // clip of several has it composed span by span, on threads.
        const QImage obraz = widokQt(klatki_.pokazana().obraz());
        for (const QRect &czesc : zdarzenie->region()) {
            malarz.setClipRect(czesc);
            malarz.drawImage(czesc, obraz, czesc);
        }
        return;
    }
    // Moved to a screen of another scale since the last frame.
    if (wSkali_.dpr() != dpr) {
        wSkali_.rysuj(odtwarzanie(), dpr, dpr);
    }
    malarz.drawImage(QPointF(0, 0), wSkali_.obraz());
}

} // namespace orvensa
