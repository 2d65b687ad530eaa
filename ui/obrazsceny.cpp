#include "obrazsceny.h"

#include "obrazek.h"
#include "obrazqt.h"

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
    : ObrazPrzeciagany(odtwarzanie, rodzic)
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
    if (dpr == 1.0) {
        QRegion zmiany;
        for (const ObrazCzesciami::Zmiana &z : czesci_.rysuj(odtwarzanie())) {
            zmiany += QRect(z.prostokat.x, z.prostokat.y + z.wiersz, z.prostokat.szerokosc,
                            z.prostokat.wysokosc);
        }
        update(zmiany);
        return;
    }
    // Stretching 560 x 440 pixels over a finer grid would make lines one or
    // two device pixels wide at random; the frame is drawn at the screen's scale.
    // Back at a scale of 1, the picture is drawn anew whole.
    czesci_ = ObrazCzesciami(1.0, 0.0, UkladPikseli::argb32);
    update(ObrazWSkali::logicznie(wSkali_.rysuj(odtwarzanie(), dpr, dpr), dpr));
}

void ObrazSceny::paintEvent(QPaintEvent *zdarzenie)
{
    QPainter malarz(this);
    const qreal dpr = devicePixelRatioF();
    if (dpr == 1.0) {
        // Moved from a screen of another scale, or grown or shrunk by the
        // probe's graph, since the last frame: drawn anew, all of it.
        if (czesci_.wysokosc() != odtwarzanie().wysokoscKlatki()) {
            czesci_.rysuj(odtwarzanie());
            update();
        }
        // The canvas's frame exactly, pixel for pixel, a rectangle at a time:
        // clipped to one rectangle an image is copied row by row, where a
        // clip of several has it composed span by span, on threads.
        for (const ObrazCzesciami::Zmiana &czesc : czesci_.czesci()) {
            if (czesc.obraz == nullptr) {
                continue;
            }
            const QImage obraz = widokQt(*czesc.obraz);
            const QRegion wCzesci =
                zdarzenie->region() & QRect(0, czesc.wiersz, obraz.width(), obraz.height());
            for (const QRect &r : wCzesci) {
                malarz.setClipRect(r);
                malarz.drawImage(r, obraz, r.translated(0, -czesc.wiersz));
            }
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
