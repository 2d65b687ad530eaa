#include "odnosnik.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace orvensa {

Odnosnik::Odnosnik(const QString &adres, QWidget *rodzic) : QLabel(adres, rodzic), adres_(adres)
{
    setTextFormat(Qt::PlainText);
}

void Odnosnik::ogranicz(int szerokosc)
{
    setText(fontMetrics().elidedText(adres_, Qt::ElideMiddle, szerokosc));
    adjustSize();
}

void Odnosnik::mouseReleaseEvent(QMouseEvent *zdarzenie)
{
    if (zdarzenie->button() == Qt::LeftButton && rect().contains(zdarzenie->position().toPoint())) {
        emit klikniety();
    }
    QLabel::mouseReleaseEvent(zdarzenie);
}

} // namespace orvensa
