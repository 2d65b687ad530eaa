#include "obrazprzeciagany.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include <optional>

namespace orvensa {

ObrazPrzeciagany::ObrazPrzeciagany(const Odtwarzanie &odtwarzanie, QWidget *rodzic,
                                   Qt::WindowFlags flagi)
    : QWidget(rodzic, flagi), odtwarzanie_(odtwarzanie)
{
}

void ObrazPrzeciagany::mousePressEvent(QMouseEvent *zdarzenie)
{
    if (!sonda_.nacisniety(*zdarzenie, naObrazie(zdarzenie->position())) &&
        !przeciaganie_.nacisniety(*zdarzenie)) {
        QWidget::mousePressEvent(zdarzenie);
    }
}

void ObrazPrzeciagany::mouseMoveEvent(QMouseEvent *zdarzenie)
{
    if (const std::optional<int> y = sonda_.przesuniety(naObrazie(zdarzenie->position()))) {
        emit sondaPrzeciagnieta(sonda_.polecenie(), *y);
        return;
    }
    const std::optional<QPoint> krok = przeciaganie_.przesuniety(*zdarzenie);
    if (!krok) {
        QWidget::mouseMoveEvent(zdarzenie);
    } else if (!krok->isNull()) {
        emit przeciagnieto(krok->x(), krok->y());
    }
}

void ObrazPrzeciagany::mouseReleaseEvent(QMouseEvent *zdarzenie)
{
    if (sonda_.puszczony(*zdarzenie)) {
        return;
    }
    if (!przeciaganie_.puszczony(*zdarzenie)) {
        QWidget::mouseReleaseEvent(zdarzenie);
    }
}

void ObrazPrzeciagany::contextMenuEvent(QContextMenuEvent *zdarzenie)
{
    emit menuZadane(zdarzenie->reason() == QContextMenuEvent::Mouse ? zdarzenie->globalPos()
                                                                    : srodekNaEkranie());
}

} // namespace orvensa
