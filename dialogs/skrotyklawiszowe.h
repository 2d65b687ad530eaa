#pragma once

#include <QDialog>

class QTableWidget;

namespace orvensa {

// "Skróty klawiszowe": every key and gesture of the window, with what it does.
class SkrotyKlawiszowe : public QDialog
{
    Q_OBJECT

public:
    explicit SkrotyKlawiszowe(QWidget *wlasciciel);

    QTableWidget *tabela() const { return tabela_; }

private:
    QTableWidget *tabela_;
};

} // namespace orvensa
