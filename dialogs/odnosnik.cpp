/*
 * Turns a click, Enter, Space or a screen reader's press into one signal, klikniety, and leaves it
 * to the receiver to open the address. The constructor registers a factory through which Qt gets
 * the object that describes the label to screen readers. The whole address is kept in adres_,
 * apart from the caption, which may be elided, so the accessible name is read from adres() and not
 * from the text.
 */
#include "odnosnik.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace orvensa {

namespace {

// What a screen reader is told of the link: a link named by its address, with
// one action, pressing it.
class DostepnyOdnosnik : public QAccessibleWidget
{
public:
    explicit DostepnyOdnosnik(Odnosnik *odnosnik) : QAccessibleWidget(odnosnik, QAccessible::Link)
    {
        addControllingSignal(QStringLiteral("klikniety()"));
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *o = static_cast<const Odnosnik *>(widget());
        if (t == QAccessible::Name) {
            return o->adres();
        }
        if (t == QAccessible::Description) {
            return o->toolTip();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &nazwa) override
    {
        if (nazwa == pressAction()) {
            emit static_cast<Odnosnik *>(widget())->klikniety();
        }
    }
};

QAccessibleInterface *fabryka(const QString &klasa, QObject *obiekt)
{
    // The name and widget checks come before the cast; null lets Qt go on to other factories.
    if (klasa == QLatin1String(Odnosnik::staticMetaObject.className()) && obiekt &&
        obiekt->isWidgetType()) {
        return new DostepnyOdnosnik(static_cast<Odnosnik *>(obiekt));
    }
    return nullptr;
}

} // namespace

Odnosnik::Odnosnik(const QString &adres, QWidget *rodzic) : QLabel(adres, rodzic), adres_(adres)
{
    // Qt keeps the factories for the life of the process; one is enough.
    static const bool zarejestrowana = (QAccessible::installFactory(fabryka), true);
    Q_UNUSED(zarejestrowana);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::StrongFocus);
}

void Odnosnik::keyPressEvent(QKeyEvent *zdarzenie)
{
    switch (zdarzenie->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Taken here, so that Enter on the focused link doesn't reach the dialog and press its
        // default button.
        emit klikniety();
        zdarzenie->accept();
        return;
    default:
        QLabel::keyPressEvent(zdarzenie);
    }
}

void Odnosnik::paintEvent(QPaintEvent *zdarzenie)
{
    QLabel::paintEvent(zdarzenie);
    if (!hasFocus()) {
        return;
    }
    QStyleOptionFocusRect ramka;
    ramka.initFrom(this);
    // Some styles draw the frame only with this state, so it is set even when focus came by mouse.
    ramka.state |= QStyle::State_KeyboardFocusChange;
    QPainter malarz(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ramka, &malarz, this);
}

void Odnosnik::ogranicz(int szerokosc)
{
    // Elided from adres_, not from the current caption: after a call with 200, one with 400 can
    // show more again.
    setText(fontMetrics().elidedText(adres_, Qt::ElideMiddle, szerokosc));
    adjustSize();
}

void Odnosnik::mouseReleaseEvent(QMouseEvent *zdarzenie)
{
    // A release outside the label is no click, so a press can be called off by dragging away.
    if (zdarzenie->button() == Qt::LeftButton && rect().contains(zdarzenie->position().toPoint())) {
        emit klikniety();
    }
    QLabel::mouseReleaseEvent(zdarzenie);
}

} // namespace orvensa
