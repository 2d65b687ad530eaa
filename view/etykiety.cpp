#include "etykiety.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace orvensa {

namespace {

// Wider than any ink that a glyph sends past its cell.
constexpr int margines = 8;
constexpr int poziomy = 256;

QRgb szarosc(int poziom)
{
    return qRgb(poziom, poziom, poziom);
}

// The label drawn in place once over every gray level: 256 bands, each with the
// box on a background of one level. Smoothed text is blended channel by
// channel, so what a pixel outside the box becomes over each level of a channel
// is all there is to know about it.
QImage pasma(const Etykieta &e)
{
    const int wysokoscPasma = e.wysokosc + 2 * margines;
    QImage obraz(e.szerokosc + 2 * margines, wysokoscPasma * poziomy, QImage::Format_RGB32);
    QPainter malarz(&obraz);
    malarz.setFont(e.czcionka);
    malarz.setPen(QColor(e.kolorCzcionki));
    for (int poziom = 0; poziom < poziomy; ++poziom) {
        const int gora = poziom * wysokoscPasma;
        malarz.fillRect(0, gora, obraz.width(), wysokoscPasma, QColor(szarosc(poziom)));
        malarz.fillRect(margines, gora + margines, e.szerokosc, e.wysokosc, QColor(e.kolorTla));
        malarz.drawText(margines, gora + margines + e.wzniesienie, e.tekst);
    }
    return obraz;
}

// Fills in the box and the ink outside it; leaves the box null when the ink
// reaches the edge of the margin, where it might go on further.
void narysuj(Etykieta &e)
{
    if (e.szerokosc <= 0 || e.wysokosc <= 0) {
        return;
    }
    const QImage p = pasma(e);
    const int wysokoscPasma = e.wysokosc + 2 * margines;
    const QRect pudelko(margines, margines, e.szerokosc, e.wysokosc);
    for (int y = 0; y < wysokoscPasma; ++y) {
        for (int x = 0; x < p.width(); ++x) {
            if (pudelko.contains(x, y)) {
                continue;
            }
            Rozlanie r{x - margines, y - margines, {}};
            bool tusz = false;
            for (int poziom = 0; poziom < poziomy; ++poziom) {
                const QRgb c =
                    reinterpret_cast<const QRgb *>(p.constScanLine(poziom * wysokoscPasma + y))[x];
                tusz = tusz || c != szarosc(poziom);
                r.kanaly[0][poziom] = static_cast<std::uint8_t>(qRed(c));
                r.kanaly[1][poziom] = static_cast<std::uint8_t>(qGreen(c));
                r.kanaly[2][poziom] = static_cast<std::uint8_t>(qBlue(c));
            }
            if (!tusz) {
                continue;
            }
            if (x == 0 || y == 0 || x == p.width() - 1 || y == wysokoscPasma - 1) {
                e.rozlane.clear();
                return;
            }
            e.rozlane.push_back(r);
        }
    }
    e.obraz = p.copy(pudelko);
}

} // namespace

QFont Etykiety::czcionkaDlaWysokosci(int wysokosc)
{
    QFont czcionka(QStringLiteral("sans-serif"));
    czcionka.setStyleHint(QFont::SansSerif);
    for (int rozmiar = std::max(wysokosc, 1); rozmiar > 1; --rozmiar) {
        czcionka.setPixelSize(rozmiar);
        const QFontMetrics miary(czcionka);
        if (miary.ascent() + miary.descent() <= wysokosc) {
            break;
        }
    }
    return czcionka;
}

const Etykieta &Etykiety::etykieta(const QString &tekst, int wysokosc, QRgb kolorCzcionki,
                                   QRgb kolorTla)
{
    for (const Etykieta &e : wpisy_) {
        if (e.wysokosc == wysokosc && e.kolorCzcionki == kolorCzcionki && e.kolorTla == kolorTla &&
            e.tekst == tekst) {
            return e;
        }
    }
    Etykieta nowa;
    nowa.tekst = tekst;
    nowa.wysokosc = wysokosc;
    nowa.kolorCzcionki = kolorCzcionki;
    nowa.kolorTla = kolorTla;
    nowa.czcionka = czcionkaDlaWysokosci(wysokosc);
    const QFontMetrics miary(nowa.czcionka);
    nowa.szerokosc = miary.horizontalAdvance(tekst);
    nowa.wzniesienie = miary.ascent();
    narysuj(nowa);
    wpisy_.push_back(std::move(nowa));
    return wpisy_.back();
}

} // namespace orvensa
