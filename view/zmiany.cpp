#include "zmiany.h"

#include <QRgb>

#include <algorithm>
#include <cstring>

namespace orvensa {

namespace {

// Rows are taken together in bands: a region of hundreds of one-row pieces
// costs more to paint than the few unchanged pixels a band takes along.
constexpr int wysokoscPasma = 8;
// Pixels compared at once: a block compare is a few vector instructions.
constexpr int blok = 8;

bool rowne(const QRgb *a, const QRgb *b, int od, int ile)
{
    return std::memcmp(a + od, b + od, static_cast<std::size_t>(ile) * sizeof(QRgb)) == 0;
}

// The first column in [od, doo) where the rows differ, or doo.
int pierwszaRozna(const QRgb *a, const QRgb *b, int od, int doo)
{
    int x = od;
    while (x + blok <= doo && rowne(a, b, x, blok)) {
        x += blok;
    }
    while (x < doo && a[x] == b[x]) {
        ++x;
    }
    return x;
}

// The last column in (od, doo] where the rows differ, or od.
int ostatniaRozna(const QRgb *a, const QRgb *b, int od, int doo)
{
    int x = doo;
    while (x - blok >= od && rowne(a, b, x - blok + 1, blok)) {
        x -= blok;
    }
    while (x > od && a[x] == b[x]) {
        --x;
    }
    return x;
}

} // namespace

QRegion przeniesZmiany(QImage &pokazany, const QImage &nowy, const QRect &obszar)
{
    QRegion zmienione;
    const QRect r = obszar & nowy.rect();
    for (int gora = r.top(); gora <= r.bottom(); gora += wysokoscPasma) {
        const int dol = std::min(gora + wysokoscPasma - 1, r.bottom());
        int lewa = r.right() + 1;
        int prawa = r.left() - 1;
        for (int y = gora; y <= dol; ++y) {
            const auto *stary = reinterpret_cast<const QRgb *>(pokazany.constScanLine(y));
            const auto *biezacy = reinterpret_cast<const QRgb *>(nowy.constScanLine(y));
            // Only columns left of what the band already has, then right of it,
            // can widen it.
            lewa = pierwszaRozna(stary, biezacy, r.left(), lewa);
            const int od = std::max(prawa, lewa - 1);
            const int ostatnia = ostatniaRozna(stary, biezacy, od, r.right());
            if (ostatnia > od) {
                prawa = ostatnia;
            }
        }
        if (lewa > prawa) {
            continue;
        }
        const QRect pasmo(QPoint(lewa, gora), QPoint(prawa, dol));
        zmienione += pasmo;
        for (int y = gora; y <= dol; ++y) {
            std::memcpy(reinterpret_cast<QRgb *>(pokazany.scanLine(y)) + lewa,
                        reinterpret_cast<const QRgb *>(nowy.constScanLine(y)) + lewa,
                        static_cast<std::size_t>(pasmo.width()) * sizeof(QRgb));
        }
    }
    return zmienione;
}

} // namespace orvensa
