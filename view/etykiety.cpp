#include "etykiety.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <numeric>
#include <span>

namespace orvensa {

namespace {

// Wider than any ink that a glyph sends past its cell.
constexpr int margines = 8;
constexpr int poziomy = 256;

QRgb szarosc(int poziom)
{
    return qRgb(poziom, poziom, poziom);
}

// The label drawn in place over gray backgrounds, one band per level, each with
// the box on a background of that level.
QImage pasma(const Etykieta &e, std::span<const int> poziomy)
{
    const int wysokoscPasma = e.wysokosc + 2 * margines;
    QImage obraz(e.szerokosc + 2 * margines, wysokoscPasma * static_cast<int>(poziomy.size()),
                 QImage::Format_RGB32);
    QPainter malarz(&obraz);
    malarz.setFont(e.czcionka);
    malarz.setPen(QColor(e.kolorCzcionki));
    for (std::size_t i = 0; i < poziomy.size(); ++i) {
        const int gora = static_cast<int>(i) * wysokoscPasma;
        malarz.fillRect(0, gora, obraz.width(), wysokoscPasma, QColor(szarosc(poziomy[i])));
        malarz.fillRect(margines, gora + margines, e.szerokosc, e.wysokosc, QColor(e.kolorTla));
        malarz.drawText(margines, gora + margines + e.wzniesienie, e.tekst);
    }
    return obraz;
}

// Whether any pixel outside the box differs from the background of its band.
bool tuszPoza(const QImage &p, const Etykieta &e, std::span<const int> poziomy)
{
    const int wysokoscPasma = e.wysokosc + 2 * margines;
    const QRect pudelko(margines, margines, e.szerokosc, e.wysokosc);
    for (std::size_t i = 0; i < poziomy.size(); ++i) {
        for (int y = 0; y < wysokoscPasma; ++y) {
            const auto *wiersz = reinterpret_cast<const QRgb *>(
                p.constScanLine(static_cast<int>(i) * wysokoscPasma + y));
            for (int x = 0; x < p.width(); ++x) {
                if (wiersz[x] != szarosc(poziomy[i]) && !pudelko.contains(x, y)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// What each pixel outside the box becomes over every gray level. Smoothed text
// is blended channel by channel, so that is all there is to know about it.
// Leaves the list empty and returns false when the ink reaches the edge of the
// margin, where it might go on further.
bool rozlanie(const QImage &p, Etykieta &e)
{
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
                return false;
            }
            e.rozlane.push_back(r);
        }
    }
    return true;
}

// Fills in the box and the ink outside it, or leaves the box null. Most labels
// keep their ink inside the box; black and white backgrounds show that at once,
// since any ink at all moves one of them, and only a label that reaches out is
// drawn over all 256 levels.
void narysuj(Etykieta &e)
{
    if (e.szerokosc <= 0 || e.wysokosc <= 0) {
        return;
    }
    const QRect pudelko(margines, margines, e.szerokosc, e.wysokosc);
    constexpr std::array<int, 2> skrajne{0, 255};
    const QImage proba = pasma(e, skrajne);
    if (!tuszPoza(proba, e, skrajne)) {
        e.obraz = proba.copy(pudelko);
        return;
    }
    std::array<int, poziomy> wszystkie{};
    std::iota(wszystkie.begin(), wszystkie.end(), 0);
    const QImage p = pasma(e, wszystkie);
    if (rozlanie(p, e)) {
        e.obraz = p.copy(pudelko);
    }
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
