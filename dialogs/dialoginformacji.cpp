#include "dialoginformacji.h"

#include "srodowisko.h"
#include "zasoby.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace orvensa {

namespace {

constexpr int marginesPrawy = 8;

} // namespace

DialogInformacji::DialogInformacji(const QString &tytul, QSize klient, QWidget *wlasciciel)
    : QDialog(wlasciciel)
{
    setWindowTitle(tytul);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(klient);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setModal(true);
}

// Centred on the screen, not on the main window.
void DialogInformacji::showEvent(QShowEvent *zdarzenie)
{
    wysrodkujNaEkranie(*this);
    QDialog::showEvent(zdarzenie);
}

QPushButton *DialogInformacji::przyciskOK(const QRect &polozenie)
{
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(polozenie);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    return OKButton;
}

QLabel *DialogInformacji::napis(const QString &tekst, QPoint rog, const QFont &czcionka,
                                QColor kolor)
{
    auto *l = new QLabel(tekst, this);
    l->setFont(czcionka);
    // On the button face a child would otherwise take the button-text colour.
    l->setForegroundRole(QPalette::WindowText);
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::WindowText, kolor);
    l->setPalette(paleta);
    l->move(rog);
    l->adjustSize();
    // The substitute faces run wider than the originals; keep the whole caption
    // inside the window rather than cut it at the edge.
    const int prawyBrzeg = width() - marginesPrawy;
    if (l->geometry().right() >= prawyBrzeg) {
        l->move(std::max(0, prawyBrzeg - l->width()), rog.y());
    }
    return l;
}

// The picture at its natural size from the control's corner, cut by the control.
QLabel *DialogInformacji::obrazBoczny(const QRect &polozenie)
{
    auto *l = new QLabel(this);
    l->setObjectName(QStringLiteral("Image1"));
    zaladujObrazki();
    l->setPixmap(QPixmap(QStringLiteral(":/orvensa/bok.jpg")));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setScaledContents(false);
    l->setGeometry(polozenie);
    return l;
}

} // namespace orvensa
