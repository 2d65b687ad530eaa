#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace orvensa {

// Shows the off-screen scene picture as it stands after the last whole frame.
class ObrazSceny : public QWidget
{
    Q_OBJECT

public:
    ObrazSceny(const QImage &obraz, QWidget *rodzic);

    // A new frame is in the image. Only obszar (its drawing over the
    // background) and what the previous frame drew can differ from the picture
    // on screen, and of those only the pixels that really changed are repainted.
    void pokazKlatke(const QRect &obszar);

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    const QImage &obraz_;
    QRect poprzedniObszar_;
    // The frame as the screen has it, to tell what changed.
    QImage pokazany_;
};

} // namespace orvensa
