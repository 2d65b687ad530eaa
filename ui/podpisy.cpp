/*
 * Fits a label's text to a column by shrinking its font, then widening and shifting its frame; an
 * optional left edge chooses between centring and a fixed start.
 */
#include "podpisy.h"

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace orvensa {

namespace {

// lewa is the column's left edge for a caption about its centre; nothing for
// one from its own left edge.
void dopasuj(QLabel &podpis, std::optional<int> lewa, int prawa)
{
    // Recorded on the first call only, so the label needs its layout geometry and font before it.
    if (!podpis.property("miejsce").isValid()) {
        podpis.setProperty("miejsce", podpis.geometry());
        podpis.setProperty("czcionka", podpis.font());
    }
    const QRect r = podpis.property("miejsce").toRect();
    QFont f = podpis.property("czcionka").value<QFont>();
    podpis.setFont(f);
    const int lewaKolumny = lewa.value_or(r.x());
    const int najszerzej = prawa - lewaKolumny;
    constexpr int najmniejszyZnak = 6;
    // Stops at 6 pixels even if the text is still too wide.
    while (podpis.sizeHint().width() > najszerzej && f.pixelSize() > najmniejszyZnak) {
        f.setPixelSize(f.pixelSize() - 1);
        podpis.setFont(f);
    }
    const int szerokosc = std::min(std::max(r.width(), podpis.sizeHint().width()), najszerzej);
    const int nowaLewa =
        lewa ? std::clamp(r.center().x() - szerokosc / 2, lewaKolumny, prawa - szerokosc) : r.x();
    // Centring rounds: x 606 and width 68 give centre 639, then 639 - 34 = 605, so an unchanged
    // width keeps x.
    podpis.setGeometry(szerokosc == r.width() ? r.x() : nowaLewa, r.y(), szerokosc, r.height());
}

} // namespace

void dopasujPodpis(QLabel &podpis, int lewa, int prawa)
{
    dopasuj(podpis, lewa, prawa);
}

void dopasujPodpisOdLewej(QLabel &podpis, int prawa)
{
    dopasuj(podpis, std::nullopt, prawa);
}

} // namespace orvensa
