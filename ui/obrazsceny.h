#pragma once

#include <QImage>
#include <QWidget>

namespace orvensa {

// Shows the off-screen scene picture as it stands after the last whole frame.
class ObrazSceny : public QWidget
{
    Q_OBJECT

public:
    ObrazSceny(const QImage &obraz, QWidget *rodzic);

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    const QImage &obraz_;
};

} // namespace orvensa
