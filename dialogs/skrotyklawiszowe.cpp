/*
 * Builds the whole dialog in its constructor: a wrapped introduction, a read-only table filled
 * from skroty(), and a Close button, stacked in one layout. The table's texts pass through
 * przeklad and the dialog's own through tr, both as the dialog is built.
 */
#include "skrotyklawiszowe.h"

#include "polecenia.h"
#include "srodowisko.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvensa {

SkrotyKlawiszowe::SkrotyKlawiszowe(QWidget *wlasciciel)
    : QDialog(wlasciciel), tabela_(new QTableWidget(this))
{
    setObjectName(QStringLiteral("SkrotyKlawiszowe"));
    setWindowTitle(tr("Skróty klawiszowe"));
    auto *uklad = new QVBoxLayout(this);
    auto *wstep = new QLabel(tr("Klawisze działają w oknie i na pełnym ekranie, "
                                "gdy nie jest otwarte żadne menu ani okno dialogowe."),
                             this);
    wstep->setWordWrap(true);
    uklad->addWidget(wstep);

    tabela_->setObjectName(QStringLiteral("tabela"));
    tabela_->setColumnCount(2);
    tabela_->setHorizontalHeaderLabels({tr("Klawisz albo gest"), tr("Działanie")});
    tabela_->verticalHeader()->hide();
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->setAccessibleName(windowTitle());
    for (const LiniaSkrotu &s : skroty()) {
        // Entries for other places are left out, so the table can have fewer rows than skroty()
        // has entries.
        if (s.gdzie != Gdzie::wszedzie && s.gdzie != Gdzie::pulpit) {
            continue;
        }
        // The count before inserting is the new row's index: with 3 rows present, the new one is
        // row 3.
        const int wiersz = tabela_->rowCount();
        tabela_->insertRow(wiersz);
        tabela_->setItem(wiersz, 0, new QTableWidgetItem(przeklad(s.klawisze)));
        tabela_->setItem(wiersz, 1, new QTableWidgetItem(przeklad(s.dzialanie)));
    }
    // Measured after the rows are in, since the widths come from their contents; the last column
    // then takes the room left.
    tabela_->resizeColumnsToContents();
    tabela_->horizontalHeader()->setStretchLastSection(true);
    tabela_->setMinimumSize(520, 380);
    uklad->addWidget(tabela_);

    auto *przyciski = new QDialogButtonBox(QDialogButtonBox::Close, this);
    przyciski->button(QDialogButtonBox::Close)->setText(tr("Zamknij"));
    // Close has the reject role, so the box reports it as rejected, not accepted.
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addWidget(przyciski);
}

} // namespace orvensa
