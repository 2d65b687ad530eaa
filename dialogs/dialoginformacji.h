#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace orvensa {

// What the two information dialogs share: a fixed client area on the button
// face, a close button only, a place in the middle of the screen, the OK
// button as default, and the labels and side picture they are built from.
class DialogInformacji : public QDialog
{
    Q_OBJECT

public:
    DialogInformacji(const QString &tytul, QSize klient, QWidget *wlasciciel);

    QPushButton *OKButton = nullptr;

protected:
    void showEvent(QShowEvent *zdarzenie) override;

    QPushButton *przyciskOK(const QRect &polozenie);
    // A static text sized to its caption at the given top-left corner.
    QLabel *napis(const QString &tekst, QPoint rog, const QFont &czcionka, QColor kolor);
    QLabel *obrazBoczny(const QRect &polozenie);
};

} // namespace orvensa
