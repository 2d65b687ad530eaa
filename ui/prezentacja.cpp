#include "prezentacja.h"

#include "klatka.h"
#include "odtwarzanie.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace orvensa {

namespace {

constexpr int czasPodpisuMs = 2000;
// The caption's letters, as a share of the screen's height: readable from the
// back of a classroom on any screen.
constexpr double wysokoscPodpisu = 0.04;

} // namespace

Prezentacja::Prezentacja(const Odtwarzanie &odtwarzanie, QWidget *okno)
    : ObrazPrzeciagany(odtwarzanie, okno, Qt::Window | Qt::FramelessWindowHint),
      podpis_(new QLabel(this)), ukryjPodpis_(new QTimer(this))
{
    setWindowTitle(tr("Orvensa — pełny ekran"));
    setAccessibleName(tr("Fala elektromagnetyczna"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);

    podpis_->setObjectName(QStringLiteral("podpis"));
    podpis_->setStyleSheet(QStringLiteral(
        "QLabel { background: rgba(255, 255, 255, 220); color: #000; padding: 4px 8px; }"));
    podpis_->hide();
    ukryjPodpis_->setObjectName(QStringLiteral("ukryjPodpis"));
    ukryjPodpis_->setSingleShot(true);
    ukryjPodpis_->setInterval(czasPodpisuMs);
    connect(ukryjPodpis_, &QTimer::timeout, podpis_, &QLabel::hide);
}

// Takes the screen's geometry before going full screen, so that it opens on the screen given,
// which must not be null. Focus is asked for last, to have the keys at once.
void Prezentacja::pokazNa(QScreen *ekran)
{
    setScreen(ekran);
    setGeometry(ekran->geometry());
    showFullScreen();
    raise();
    activateWindow();
    setFocus();
}

void Prezentacja::pokazPodpis(const QString &tekst)
{
    podpis_->setText(tekst);
    // Laid out after the text is set, because the size depends on it.
    ulozPodpis();
    podpis_->show();
    podpis_->raise();
    if (podpisStaly_) {
        ukryjPodpis_->stop();
    } else {
        // Starting a running timer begins its count again, so a new caption gets its full two
        // seconds.
        ukryjPodpis_->start();
    }
}

void Prezentacja::ustawPodpisStaly(bool staly)
{
    podpisStaly_ = staly;
    // A caption already on show would otherwise have no timer to hide it.
    if (!staly && podpis_->isVisible()) {
        ukryjPodpis_->start();
    }
}

void Prezentacja::resizeEvent(QResizeEvent *zdarzenie)
{
    QWidget::resizeEvent(zdarzenie);
    QFont czcionka = podpis_->font();
    // A height of 1080 gives 43 pixels; below 450 the minimum of 18 takes over.
    czcionka.setPixelSize(std::max(18, static_cast<int>(std::lround(height() * wysokoscPodpisu))));
    podpis_->setFont(czcionka);
    ulozPodpis();
}

// In the picture's top-left corner, inside its border line, on one line
// where it fits the picture's width, else wrapped to it.
void Prezentacja::ulozPodpis()
{
    const int margines = std::max(16, height() / 50);
    const QRect obszar = obszarObrazu().toAlignedRect().adjusted(margines, margines, -margines, 0);
    podpis_->setContentsMargins(margines / 4, 0, margines / 4, 0);
    // Undoes the wrapping and fixed width left by an earlier call; otherwise adjustSize could not
    // find the width of the text on one line.
    podpis_->setWordWrap(false);
    podpis_->setMinimumWidth(0);
    podpis_->setMaximumWidth(QWIDGETSIZE_MAX);
    podpis_->adjustSize();
    if (podpis_->width() > obszar.width()) {
        podpis_->setWordWrap(true);
        podpis_->setFixedWidth(std::max(1, obszar.width()));
        // A wrapped label grows downward, so its height is asked for at the width just fixed.
        podpis_->resize(podpis_->width(), podpis_->heightForWidth(podpis_->width()));
    }
    podpis_->move(obszar.topLeft());
}

qreal Prezentacja::skala() const
{
    return skalaWypelnienia(width(), height(), odtwarzanie().wysokoscKlatki());
}

QRectF Prezentacja::obszarObrazu() const
{
    const qreal s = skala();
    const QSizeF rozmiar(szerokoscObrazu * s, odtwarzanie().wysokoscKlatki() * s);
    return {QPointF((width() - rozmiar.width()) / 2, (height() - rozmiar.height()) / 2), rozmiar};
}

// The picture's corner moved to a whole device pixel, so that the image is not smeared between
// two. At a ratio of 1.5, x 100.3 is 150.45 device pixels, rounded to 150, which is 100 again.
QPointF Prezentacja::rog() const
{
    const QRectF obszar = obszarObrazu();
    const qreal dpr = devicePixelRatioF();
    return {std::round(obszar.x() * dpr) / dpr, std::round(obszar.y() * dpr) / dpr};
}

void Prezentacja::pokazKlatke()
{
    const qreal dpr = devicePixelRatioF();
    const QRect zmiana = wSkali_.rysuj(odtwarzanie(), skala() * dpr, dpr);
    update(ObrazWSkali::logicznie(zmiana, dpr).translated(rog().toPoint()).adjusted(-1, -1, 1, 1));
}

void Prezentacja::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    // Resized or moved to another screen since the last frame.
    if (wSkali_.skala() != skala() * dpr || wSkali_.dpr() != dpr) {
        wSkali_.rysuj(odtwarzanie(), skala() * dpr, dpr);
    }
    QPainter malarz(this);
    malarz.fillRect(rect(), Qt::white);
    malarz.drawImage(rog(), wSkali_.obraz());
}

void Prezentacja::keyPressEvent(QKeyEvent *zdarzenie)
{
    if (zdarzenie->key() == Qt::Key_Escape && zdarzenie->modifiers() == Qt::NoModifier) {
        emit zakonczona();
        return;
    }
    if (QWidget *fokus = parentWidget()->focusWidget()) {
        // Other keys go to the widget that has the focus in the parent window, so the controls
        // there still answer while the picture covers them.
        QCoreApplication::sendEvent(fokus, zdarzenie);
        return;
    }
    QWidget::keyPressEvent(zdarzenie);
}

// A point of the screen in the canvas's own pixels.
QPointF Prezentacja::naObrazie(QPointF punkt) const
{
    // The reverse of the painting: with the corner at 400, 0 and a scale of 2, the point 500, 100
    // becomes 50, 50.
    return (punkt - rog()) / skala();
}

void Prezentacja::closeEvent(QCloseEvent *zdarzenie)
{
    // The window decides how the picture goes, so that it leaves the program
    // exactly as Escape does; the event is taken so it does not go twice.
    zdarzenie->ignore();
    emit zakonczona();
}

} // namespace orvensa
