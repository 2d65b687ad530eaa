#pragma once

#include <QLabel>

namespace orvensa {

// A label that stands for a web address: underlined in the text colour, with a
// hint, and a click reported as a signal. Where the address is wider than the
// room given, the middle is elided; the whole address stays in adres(). It can
// be reached with Tab and opened with Enter or Space, shows a focus frame, and
// is a link to screen readers.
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
    void keyPressEvent(QKeyEvent *zdarzenie) override;
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    QString adres_;
};

} // namespace orvensa
