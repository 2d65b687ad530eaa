#pragma once

#include <QLabel>

namespace orvensa {

// A label that stands for a web address: underlined in the text colour, with a
// hint, and a click reported as a signal. Where the address is wider than the
// room given, the middle is elided; the whole address stays in adres().
class Odnosnik : public QLabel
{
    Q_OBJECT

public:
    Odnosnik(const QString &adres, QWidget *rodzic);

    const QString &adres() const { return adres_; }
    // Fits the caption into this width, eliding the middle when needed.
    void ogranicz(int szerokosc);

signals:
    void klikniety();

protected:
    void mouseReleaseEvent(QMouseEvent *zdarzenie) override;

private:
    QString adres_;
};

} // namespace orvensa
