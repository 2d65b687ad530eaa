#include "zmiany.h"

#include <QRgb>

#include <algorithm>
#include <cstring>

namespace orvensa {

namespace {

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

QRect przeniesZmiany(QImage &pokazany, const QImage &nowy, const QRect &obszar)
{
    QRect zmienione;
    const QRect r = obszar & nowy.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto *stary = reinterpret_cast<QRgb *>(pokazany.scanLine(y));
        const auto *biezacy = reinterpret_cast<const QRgb *>(nowy.constScanLine(y));
        const int lewa = pierwszaRozna(stary, biezacy, r.left(), r.right() + 1);
        if (lewa > r.right()) {
            continue;
        }
        const int prawa = ostatniaRozna(stary, biezacy, lewa, r.right());
        std::memcpy(stary + lewa, biezacy + lewa,
                    static_cast<std::size_t>(prawa - lewa + 1) * sizeof(QRgb));
        zmienione |= QRect(QPoint(lewa, y), QPoint(prawa, y));
    }
    return zmienione;
}

} // namespace orvensa
