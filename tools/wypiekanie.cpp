/*
 * Draws short texts with Qt, finds where their ink falls, and turns the pixels into plain data and
 * then into file contents. wypieczWszystko bakes each label and character at each scale. A label
 * is drawn by pasma over gray bands, which other functions read back to tell ink inside its box
 * from ink beyond it; a character is drawn once, black on white. plikiWypieku then writes text
 * indexes and binary files that match by order alone. Failure travels up as an empty optional,
 * with its cause in brak. The fonts need a QGuiApplication to exist first.
 */
#include "wypiekanie.h"

#include "klatka.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <span>

namespace orvensa {

namespace {

// Wider than any ink that a glyph sends past its cell.
constexpr int margines = 8;
// One level for each value of an 8-bit channel. The span parameters of pasma and tuszPoza hide
// this name; rozlanie counts with the constant.
constexpr int poziomy = 256;

// The nearest of that many levels evenly spaced from 0 to 255.
int naPoziom(int v, int poziomow)
{
    // Fewer than two levels count as two, so the division by kroki is never by 0.
    const int kroki = std::max(poziomow, 2) - 1;
    // The inner division finds the nearest step and the outer one its value, both rounded by
    // adding half the divisor. With 16 levels kroki is 15, and 100 gives (1500 + 127) / 255 = 6,
    // then (1530 + 7) / 15 = 102. 0 and 255 stay as they are.
    return (((v * kroki + 127) / 255) * 255 + kroki / 2) / kroki;
}

// qRgb sets alpha to 255, as pixels of Format_RGB32 have it, so the result can be compared with a
// whole pixel.
QRgb szarosc(int poziom)
{
    return qRgb(poziom, poziom, poziom);
}

struct Miary
{
    QFont czcionka;
    int szerokosc;
    // From the top of the box down to the baseline, which is the height drawText expects.
    int wzniesienie;
};

// The label drawn in place over gray backgrounds, one band per level, each with
// the box on a background of that level.
QImage pasma(const WypieczonaEtykieta &e, const Miary &m, std::span<const int> poziomy)
{
    // tuszPoza and rozlanie work out the same band height and must change together with this one.
    // A box 26 high gives bands of 42 rows, so band 3 begins at row 126.
    const int wysokoscPasma = e.wysokosc + 2 * margines;
    QImage obraz(e.szerokosc + 2 * margines, wysokoscPasma * static_cast<int>(poziomy.size()),
                 QImage::Format_RGB32);
    QPainter malarz(&obraz);
    malarz.setFont(m.czcionka);
    malarz.setPen(QColor(e.kolorCzcionki));
    const QString tekst = QString::fromUtf8(e.tekst.data(), static_cast<qsizetype>(e.tekst.size()));
    for (std::size_t i = 0; i < poziomy.size(); ++i) {
        const int gora = static_cast<int>(i) * wysokoscPasma;
        // The order matters: the band's gray first, the box over it, and the text last, so that
        // its ink blends with whichever of the two lies beneath.
        malarz.fillRect(0, gora, obraz.width(), wysokoscPasma, QColor(szarosc(poziomy[i])));
        malarz.fillRect(margines, gora + margines, e.szerokosc, e.wysokosc, QColor(e.kolorTla));
        malarz.drawText(margines, gora + margines + m.wzniesienie, tekst);
    }
    return obraz;
}

// Whether any pixel outside the box differs from the background of its band.
bool tuszPoza(const QImage &p, const WypieczonaEtykieta &e, std::span<const int> poziomy)
{
    const int wysokoscPasma = e.wysokosc + 2 * margines;
    // Given in a band's own coordinates, so one box serves every band.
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
// False when the ink reaches the edge of the margin, where it might go on.
bool rozlanie(const QImage &p, WypieczonaEtykieta &e)
{
    const int wysokoscPasma = e.wysokosc + 2 * margines;
    const QRect pudelko(margines, margines, e.szerokosc, e.wysokosc);
    for (int y = 0; y < wysokoscPasma; ++y) {
        for (int x = 0; x < p.width(); ++x) {
            if (pudelko.contains(x, y)) {
                continue;
            }
            // Offsets count from the box's top left corner and are negative to the left of it or
            // above it: x = 7, y = 20 gives dx = -1, dy = 12.
            Rozlanie r{x - margines, y - margines, {}};
            bool tusz = false;
            // The band's number is taken as its gray level, so the image must hold all 256 bands
            // in rising order.
            for (int poziom = 0; poziom < poziomy; ++poziom) {
                const QRgb c =
                    reinterpret_cast<const QRgb *>(p.constScanLine(poziom * wysokoscPasma + y))[x];
                // One differing level is enough, since ink may equal the gray behind it at one
                // level and still show at another.
                tusz = tusz || c != szarosc(poziom);
                r.kanaly[0][poziom] = static_cast<std::uint8_t>(qRed(c));
                r.kanaly[1][poziom] = static_cast<std::uint8_t>(qGreen(c));
                r.kanaly[2][poziom] = static_cast<std::uint8_t>(qBlue(c));
            }
            if (!tusz) {
                continue;
            }
            // Pixels found earlier stay in e, so the caller has to drop the label on false.
            if (x == 0 || y == 0 || x == p.width() - 1 || y == wysokoscPasma - 1) {
                return false;
            }
            e.rozlane.push_back(r);
        }
    }
    return true;
}

// Reads the first band only: the box has the label's own background in each band, so it looks the
// same in all of them.
void skopiujPudelko(const QImage &p, WypieczonaEtykieta &e)
{
    e.piksele.clear();
    for (int y = 0; y < e.wysokosc; ++y) {
        const auto *wiersz = reinterpret_cast<const QRgb *>(p.constScanLine(margines + y));
        e.piksele.insert(e.piksele.end(), wiersz + margines, wiersz + margines + e.szerokosc);
    }
}

} // namespace

// Takes the largest pixel size, trying from the cell's height downwards, whose ascent and descent
// together fit the cell. A face's line is often taller than its pixel size, so the font may end up
// smaller than the cell.
QFont czcionkaEtykiet(int wysokosc)
{
    QFont czcionka(
        QString::fromUtf8(krojEtykiet.data(), static_cast<qsizetype>(krojEtykiet.size())));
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

// QFontInfo tells which face Qt matched, while QFont repeats the name it was asked for, so a
// substitute shows up here.
bool krojDostepny()
{
    return QFontInfo(czcionkaEtykiet(12)).family().toStdString() == krojEtykiet;
}

Etykieta WypieczonaEtykieta::widok() const
{
    return {tekst, wysokosc, kolorCzcionki, kolorTla, szerokosc, piksele, rozlane};
}

// Gives nothing when the text has no width, the height isn't positive, or the ink reaches the
// margin's edge. The width is the text's advance, not its ink's, which is why ink can fall outside
// the box.
std::optional<WypieczonaEtykieta> wypiecz(std::string_view tekst, int wysokosc, Kolor kolorCzcionki,
                                          Kolor kolorTla)
{
    WypieczonaEtykieta e;
    e.tekst = std::string(tekst);
    e.wysokosc = wysokosc;
    e.kolorCzcionki = kolorCzcionki;
    e.kolorTla = kolorTla;
    const QFont czcionka = czcionkaEtykiet(wysokosc);
    const QFontMetrics miary(czcionka);
    const QString napis = QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
    e.szerokosc = miary.horizontalAdvance(napis);
    const Miary m{czcionka, e.szerokosc, miary.ascent()};
    if (e.szerokosc <= 0 || e.wysokosc <= 0) {
        return std::nullopt;
    }
    // Most labels keep their ink inside the box; black and white backgrounds
    // show that at once, since any ink at all moves one of them, and only a
    // label that reaches out is drawn over all 256 levels.
    constexpr std::array<int, 2> skrajne{0, 255};
    const QImage proba = pasma(e, m, skrajne);
    if (!tuszPoza(proba, e, skrajne)) {
        // No ink lies outside the box, so rozlane stays empty.
        skopiujPudelko(proba, e);
        return e;
    }
    std::array<int, poziomy> wszystkie{};
    // Puts value i at place i, because rozlanie reads band i as level i.
    std::iota(wszystkie.begin(), wszystkie.end(), 0);
    const QImage p = pasma(e, m, wszystkie);
    if (!rozlanie(p, e)) {
        return std::nullopt;
    }
    skopiujPudelko(p, e);
    return e;
}

// Rounds each colour channel on its own, in the box and beyond it. The tables in rozlane keep
// their entry for each background level; only the values in them get coarser.
void ograniczPoziomy(WypieczonaEtykieta &etykieta, int poziomow)
{
    const auto poziom = [poziomow](int v) { return naPoziom(v, poziomow); };
    for (Kolor &c : etykieta.piksele) {
        c = rgb(poziom(czerwonaSkladowa(c)), poziom(zielonaSkladowa(c)),
                poziom(niebieskaSkladowa(c)));
    }
    for (Rozlanie &r : etykieta.rozlane) {
        for (auto &kanal : r.kanaly) {
            for (std::uint8_t &v : kanal) {
                v = static_cast<std::uint8_t>(poziom(v));
            }
        }
    }
}

std::optional<WypieczonyZnak> wypieczZnak(std::string_view znak, int wysokosc, int poziomow)
{
    const QFont czcionka = czcionkaEtykiet(wysokosc);
    const QFontMetrics miary(czcionka);
    const QString napis = QString::fromUtf8(znak.data(), static_cast<qsizetype>(znak.size()));
    const int przesuw = miary.horizontalAdvance(napis);
    if (przesuw <= 0 || wysokosc <= 0) {
        return std::nullopt;
    }
    // There are margins at the sides only. The image is as high as the cell, so ink above or below
    // it is cut off.
    QImage obraz(przesuw + 2 * margines, wysokosc, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter malarz(&obraz);
        malarz.setFont(czcionka);
        malarz.setPen(Qt::black);
        malarz.drawText(margines, miary.ascent(), napis);
    }
    // The cut starts as the advance cell and can only widen; prawa is one past the last column. An
    // advance of 7 starts it at 8 to 15, and ink in columns 7 to 15 makes it 7 to 16, a width of
    // 9.
    int lewa = margines;
    int prawa = margines + przesuw;
    for (int y = 0; y < obraz.height(); ++y) {
        const auto *wiersz = reinterpret_cast<const QRgb *>(obraz.constScanLine(y));
        for (int x = 0; x < obraz.width(); ++x) {
            if (qRed(wiersz[x]) != 255) {
                lewa = std::min(lewa, x);
                prawa = std::max(prawa, x + 1);
            }
        }
    }
    // Ink in an outermost column might go on past the image, so the character is refused.
    if (lewa == 0 || prawa == obraz.width()) {
        return std::nullopt;
    }
    WypieczonyZnak z{std::string(znak), wysokosc, prawa - lewa, {}};
    for (int y = 0; y < obraz.height(); ++y) {
        const auto *wiersz = reinterpret_cast<const QRgb *>(obraz.constScanLine(y));
        for (int x = lewa; x < prawa; ++x) {
            z.szarosc.push_back(static_cast<std::uint8_t>(naPoziom(qRed(wiersz[x]), poziomow)));
        }
    }
    return z;
}

// Stops at the first text that can't be baked and names it in brak with its scaled height. The
// order of the loops becomes the order of the entries in the files.
std::optional<Wypiek> wypieczWszystko(std::string &brak)
{
    using namespace klatka;
    const struct
    {
        const char *tekst;
        int wysokosc;
        Kolor kolor;
    } etykiety[] = {
        {"E", 26, czerwony}, {"B", 26, niebieski}, {"Z", 12, czarny},
        {"X", 12, czarny},   {"Y", 12, czarny},
    };
    const auto niePiecze = [&brak](std::string_view tekst, int wysokosc) {
        brak = "\"" + std::string(tekst) + "\" at " + std::to_string(wysokosc) + " px";
        return std::nullopt;
    };
    Wypiek w;
    for (const double skala : skaleEtykiet) {
        for (const auto &e : etykiety) {
            const int wysokosc = wysokoscEtykiety(e.wysokosc, skala);
            auto etykieta = wypiecz(e.tekst, wysokosc, e.kolor, bialy);
            if (!etykieta) {
                return niePiecze(e.tekst, wysokosc);
            }
            // Only scales above this limit lose levels; labels at the others keep their full
            // smoothing.
            if (skala > skalaEtykietGladkich) {
                ograniczPoziomy(*etykieta, poziomyEtykietDrobnych);
            }
            w.etykiety.push_back(std::move(*etykieta));
        }
    }
    for (const double skala : skaleEtykiet) {
        const int wysokosc = wysokoscEtykiety(wysokoscZnakow, skala);
        // Walks the string by whole characters, not bytes, as one may take several bytes in UTF-8.
        // The loop ends only if dlugoscZnaku gives at least 1 for text that isn't empty.
        for (std::string_view reszta = znakiWartosci; !reszta.empty();) {
            const std::string_view znak = reszta.substr(0, dlugoscZnaku(reszta));
            reszta.remove_prefix(znak.size());
            auto z = wypieczZnak(znak, wysokosc, poziomyZnakow);
            if (!z) {
                return niePiecze(znak, wysokosc);
            }
            w.znaki.push_back(std::move(*z));
        }
    }
    return w;
}

namespace {

// The text as a C++ string literal, which the build copies as it stands. The
// characters that would end it, or that CMake reads as list syntax, are
// escaped.
std::string literal(std::string_view tekst)
{
    std::string z = "\"";
    for (const char c : tekst) {
        // Unsigned, so that bytes of 0x80 and above aren't taken for control characters where char
        // is signed; they pass through unchanged.
        const auto bajt = static_cast<unsigned char>(c);
        if (bajt < 0x20 || std::string_view("\"\\;[]").find(c) != std::string_view::npos) {
            char bufor[8];
            // Always three octal digits, so that a digit after the escape isn't read as part of
            // it: a semicolon becomes \073.
            std::snprintf(bufor, sizeof bufor, "\\%03o", static_cast<unsigned>(bajt));
            z += bufor;
        } else {
            z += c;
        }
    }
    return z + "\"";
}

std::string szesnastkowo(Kolor c)
{
    char bufor[16];
    std::snprintf(bufor, sizeof bufor, "%08x", static_cast<unsigned>(c));
    return bufor;
}

void bajty(std::string &z, std::span<const std::uint8_t> v)
{
    z.append(reinterpret_cast<const char *>(v.data()), v.size());
}

// Most significant byte first, as the colour is written in hex.
void bajty(std::string &z, Kolor c)
{
    // Shifting keeps the order the same on any machine: 0xff102030 is written as ff 10 20 30.
    for (int przesuniecie = 24; przesuniecie >= 0; przesuniecie -= 8) {
        z += static_cast<char>((c >> przesuniecie) & 0xffu);
    }
}

// The head of an index: what it holds and what made it.
std::string naglowekSpisu(const char *czego, const char *reszta)
{
    // The first entry follows the head directly, so reszta has to end with a line break.
    return std::string("# ") + czego + ", baked in " + std::string(krojEtykiet) +
           " by tools/orvensa-etykiety.cpp\n"
           "# (cmake --build build --target wypieczone), not by hand.\n" +
           reszta;
}

} // namespace

// The binary files hold no separators or offsets. A reader finds its place by adding up the sizes
// in the index, so both must be written in the same order.
std::vector<PlikWypieku> plikiWypieku(const Wypiek &wypiek)
{
    std::string spisZnakow =
        naglowekSpisu("The values' characters",
                      "# A line for each: its text, cell height and width. Its grays, row by row,\n"
                      "# are in znaki.bin.\n");
    std::string szarosci;
    for (const WypieczonyZnak &z : wypiek.znaki) {
        spisZnakow += literal(z.znak) + " " + std::to_string(z.wysokosc) + " " +
                      std::to_string(z.szerokosc) + "\n";
        // One byte for each pixel: a character 7 wide and 12 high takes 84.
        bajty(szarosci, z.szarosc);
    }
    std::string spisEtykiet = naglowekSpisu(
        "The frame's labels",
        "# A line for each: its text, cell height, font and background colours, width,\n"
        "# and each pixel dx,dy beyond its box that its ink reaches. Its colours, row\n"
        "# by row, are in etykiety.bin; the red, green and blue that each such pixel\n"
        "# becomes over every level are in rozlania.bin.\n");
    std::string piksele;
    std::string rozlania;
    for (const WypieczonaEtykieta &e : wypiek.etykiety) {
        spisEtykiet += literal(e.tekst) + " " + std::to_string(e.wysokosc) + " " +
                       szesnastkowo(e.kolorCzcionki) + " " + szesnastkowo(e.kolorTla) + " " +
                       std::to_string(e.szerokosc);
        // Four bytes for each pixel: a box 20 wide and 26 high takes 2080.
        for (const Kolor c : e.piksele) {
            bajty(piksele, c);
        }
        for (const Rozlanie &r : e.rozlane) {
            spisEtykiet += " " + std::to_string(r.dx) + "," + std::to_string(r.dy);
            // All levels of red come first, then those of green, then those of blue, for each
            // dx,dy pair in the order of the line.
            for (const auto &kanal : r.kanaly) {
                bajty(rozlania, kanal);
            }
        }
        spisEtykiet += "\n";
    }
    return {{"znaki.txt", spisZnakow},
            {"znaki.bin", szarosci},
            {"etykiety.txt", spisEtykiet},
            {"etykiety.bin", piksele},
            {"rozlania.bin", rozlania}};
}

} // namespace orvensa
