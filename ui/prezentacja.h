#pragma once

#include "obrazprzeciagany.h"
#include "obrazwskali.h"
#include "odtwarzanie.h"

#include <QPoint>
#include <QRectF>
#include <QWidget>

class QLabel;
class QScreen;
class QTimer;

namespace orvensa {

// The picture alone on a whole screen, for a class: as large as the screen
// lets it be with its proportions kept, centred on white, and drawn at the
// screen's resolution from the scene's screen tables by the same raster as
// every other picture, never enlarged from the canvas's pixels. The window's keys, drag and menu
// work on it as on the picture in the window.
class Prezentacja : public ObrazPrzeciagany
{
    Q_OBJECT

public:
    // okno is the main window, its parent: the keys that none of its shortcuts
    // take go to the widget that has its focus, the slider, so the arrows still
    // move it.
    Prezentacja(const Odtwarzanie &odtwarzanie, QWidget *okno);

    // Fills this screen.
    void pokazNa(QScreen *ekran);
    // A new frame is in the scene's tables.
    void pokazKlatke();
    // Names a setting just changed, in a corner, for two seconds, or for good
    // while it is told to stay (with the values shown, for the back row).
    void pokazPodpis(const QString &tekst);
    void ustawPodpisStaly(bool staly);

    // Where the picture lies, in this widget's pixels, and how many of them a
    // canvas pixel takes.
    QRectF obszarObrazu() const;
    QPoint srodekNaEkranie() const override
    {
        return mapToGlobal(obszarObrazu().center().toPoint());
    }
    qreal skala() const;
    const QLabel *podpis() const { return podpis_; }

signals:
    void zakonczona();

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;
    void resizeEvent(QResizeEvent *zdarzenie) override;
    void keyPressEvent(QKeyEvent *zdarzenie) override;
    QPointF naObrazie(QPointF punkt) const override;
    // Closed by the window manager (its close button, Alt+F4): the same as Escape.
    void closeEvent(QCloseEvent *zdarzenie) override;

private:
    // The picture's top-left corner, on a whole device pixel so it doesn't blur.
    QPointF rog() const;
    void ulozPodpis();

    ObrazWSkali wSkali_;
    QLabel *podpis_;
    QTimer *ukryjPodpis_;
    bool podpisStaly_ = false;
};

} // namespace orvensa
