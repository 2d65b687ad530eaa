// Draws the program's pictures, so they can be made again exactly:
//   orvensa-obrazki DIR  ->  DIR/bok.jpg (54 x 285), DIR/ikona.png (32 x 32, 16 colours)
//                            and DIR/ikona-N.png, the same motif at the other sizes
//                            a desktop asks for (16, 22, 24, 48, 64, 128, 256, 512),
//                            and DIR/ikona-maskowalna-512.png for the page's manifest

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr QRgb granat = qRgb(0, 0, 128);
constexpr QRgb zolty = qRgb(255, 255, 0);
constexpr QRgb oliwka = qRgb(128, 128, 0);
constexpr QRgb czarny = qRgb(0, 0, 0);
constexpr QRgb kasztan = qRgb(128, 0, 0);
constexpr QRgb srebrny = qRgb(192, 192, 192);
constexpr QRgb szary = qRgb(128, 128, 128);
constexpr QRgb bialy = qRgb(255, 255, 255);

int mieszaj(int a, int b, double t)
{
    return static_cast<int>(std::lround(a + (b - a) * t));
}

QColor tlo(int x, int y, int szer, int wys)
{
    // Cream at the top to golden tan at the bottom.
    const double t = static_cast<double>(y) / (wys - 1);
    int r = mieszaj(252, 223, t);
    int g = mieszaj(246, 182, t);
    int b = mieszaj(225, 100, t);
    // A darker tan top-left corner, fading out over about 30 pixels.
    const double rog = std::max(0.0, 1.0 - std::hypot(x, y) / 30.0);
    r = mieszaj(r, 196, rog * 0.8);
    g = mieszaj(g, 150, rog * 0.8);
    b = mieszaj(b, 80, rog * 0.8);
    // A faint lighter streak across the lower half, rising to the right.
    const double odleglosc = std::abs((y - 0.6 * wys) + 0.9 * (x - szer / 2.0)) / 9.0;
    const double smuga = y > wys / 2 ? std::max(0.0, 1.0 - odleglosc) * 0.35 : 0.0;
    r = mieszaj(r, 255, smuga);
    g = mieszaj(g, 250, smuga);
    b = mieszaj(b, 235, smuga);
    return QColor(r, g, b);
}

// The lecturer at his board, in a box of about 30 x 32 pixels at (x, y). Drawn
// scaled and smoothed, lines are moved by half a pixel (srodek), so that they
// cover the same pixels as unsmoothed one-pixel lines do.
void wyklad(QPainter &p, int x, int y, QColor figura, QColor tablica, QColor kreski, QColor ramka,
            QColor wskaznik, bool srodek = false)
{
    const auto linia = [&](int x1, int y1, int x2, int y2) {
        if (srodek) {
            p.drawLine(QLineF(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5));
        } else {
            p.drawLine(x1, y1, x2, y2);
        }
    };
    // The board, upper right, hatched.
    const QRect plansza(x + 13, y + 2, 17, 14);
    p.fillRect(plansza, tablica);
    p.setPen(kreski);
    for (int d = 3; d < plansza.width() + plansza.height(); d += 4) {
        linia(plansza.left() + std::max(0, d - plansza.height() + 1),
              plansza.top() + std::min(d, plansza.height() - 1),
              plansza.left() + std::min(d, plansza.width() - 1),
              plansza.top() + std::max(0, d - plansza.width() + 1));
    }
    p.setPen(ramka);
    p.setBrush(Qt::NoBrush);
    if (srodek) {
        p.drawRect(QRectF(plansza).adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        p.drawRect(plansza.adjusted(0, 0, -1, -1));
    }
    // Easel legs under the board.
    linia(x + 16, y + 16, x + 14, y + 31);
    linia(x + 27, y + 16, x + 29, y + 31);

    // The lecturer, left, one arm raised with the pointer.
    p.setPen(Qt::NoPen);
    p.setBrush(figura);
    p.drawEllipse(QRect(x + 3, y + 6, 6, 6));
    p.drawRect(x + 2, y + 13, 8, 10);
    p.drawRect(x + 3, y + 23, 2, 9);
    p.drawRect(x + 7, y + 23, 2, 9);
    p.setPen(figura);
    linia(x + 9, y + 14, x + 12, y + 11);
    linia(x + 9, y + 15, x + 12, y + 12);
    p.setPen(wskaznik);
    linia(x + 12, y + 11, x + 19, y + 6);
}

QImage bok()
{
    constexpr int szer = 54;
    constexpr int wys = 285;
    QImage obraz(szer, wys, QImage::Format_RGB32);
    for (int y = 0; y < wys; ++y) {
        for (int x = 0; x < szer; ++x) {
            obraz.setPixelColor(x, y, tlo(x, y, szer, wys));
        }
    }
    QPainter p(&obraz);
    wyklad(p, 18, 54, QColor(granat), QColor(240, 200, 40), QColor(170, 130, 20),
           QColor(120, 90, 20), QColor(90, 50, 20));
    return obraz;
}

// 16 colours: the classic ones, with the fuchsia slot made transparent for the background.
QList<QRgb> paleta()
{
    return {qRgba(0, 0, 0, 0),
            kasztan,
            qRgb(0, 128, 0),
            oliwka,
            granat,
            qRgb(128, 0, 128),
            qRgb(0, 128, 128),
            srebrny,
            szary,
            qRgb(255, 0, 0),
            qRgb(0, 255, 0),
            zolty,
            qRgb(0, 0, 255),
            bialy,
            qRgb(0, 255, 255),
            czarny};
}

QImage ikona()
{
    QImage obraz(32, 32, QImage::Format_ARGB32);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    wyklad(p, 1, 0, QColor(granat), QColor(zolty), QColor(oliwka), QColor(czarny), QColor(kasztan));
    p.end();
    return obraz.convertToFormat(QImage::Format_Indexed8, paleta(),
                                 Qt::ThresholdDither | Qt::AvoidDither);
}

// Premultiplied pixels to straight ones, rounded to nearest in integers. Qt's
// own conversion takes a different path on different processors, and its
// results differ by one at some edges of the smoothed drawing.
QImage naProsteKanaly(const QImage &premnozony)
{
    QImage wynik(premnozony.size(), QImage::Format_ARGB32);
    for (int y = 0; y < premnozony.height(); ++y) {
        const auto *z = reinterpret_cast<const QRgb *>(premnozony.constScanLine(y));
        auto *na = reinterpret_cast<QRgb *>(wynik.scanLine(y));
        for (int x = 0; x < premnozony.width(); ++x) {
            const int a = qAlpha(z[x]);
            const auto prosty = [a](int c) { return a == 0 ? 0 : (c * 255 + a / 2) / a; };
            na[x] = qRgba(prosty(qRed(z[x])), prosty(qGreen(z[x])), prosty(qBlue(z[x])), a);
        }
    }
    return wynik;
}

// The same lecturer at another size: the 32-pixel drawing scaled and smoothed,
// in full colour; only the 32-pixel icon keeps the classic 16 colours.
QImage ikona(int rozmiar)
{
    QImage obraz(rozmiar, rozmiar, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    {
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(rozmiar / 32.0, rozmiar / 32.0);
        wyklad(p, 1, 0, QColor(granat), QColor(zolty), QColor(oliwka), QColor(czarny),
               QColor(kasztan), true);
    }
    return naProsteKanaly(obraz);
}

constexpr int inneRozmiary[] = {16, 22, 24, 48, 64, 128, 256, 512};

// For a launcher that cuts icons to its own shape: the page's gray to every
// edge, the lecturer inside the middle 60 %, which any such shape keeps.
QImage ikonaMaskowalna(int rozmiar)
{
    QImage obraz(rozmiar, rozmiar, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(QColor(0xd4, 0xd0, 0xc8));
    {
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(rozmiar * 0.2, rozmiar * 0.2);
        p.scale(rozmiar * 0.6 / 32.0, rozmiar * 0.6 / 32.0);
        wyklad(p, 1, 0, QColor(granat), QColor(zolty), QColor(oliwka), QColor(czarny),
               QColor(kasztan), true);
    }
    return naProsteKanaly(obraz);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvensa-obrazki DIR\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication aplikacja(argc, argv);
    const QDir katalog(QString::fromLocal8Bit(argv[1]));
    bool zapisane = bok().save(katalog.filePath(QStringLiteral("bok.jpg")), "JPEG", 92) &&
                    ikona().save(katalog.filePath(QStringLiteral("ikona.png")), "PNG");
    for (const int rozmiar : inneRozmiary) {
        zapisane =
            zapisane && ikona(rozmiar).save(
                            katalog.filePath(QStringLiteral("ikona-%1.png").arg(rozmiar)), "PNG");
    }
    zapisane = zapisane && ikonaMaskowalna(512).save(
                               katalog.filePath(QStringLiteral("ikona-maskowalna-512.png")), "PNG");
    if (!zapisane) {
        std::fprintf(stderr, "orvensa-obrazki: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
