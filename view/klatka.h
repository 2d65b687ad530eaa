/*
 * Draws one frame by turning the scene's screen tables into pen, brush and text calls on any
 * surface type that offers them. rysujKlatke runs the steps in a fixed order: background, axes,
 * field labels, the two fields, then the tripod, so later shapes go over earlier ones. Colours set
 * on the surface carry over from step to step, so a step moved or run alone may draw in another
 * colour.
 */
#pragma once

#include "scena.h"

#include <QPoint>
#include <QRgb>
#include <QString>

#include <array>

namespace orvensa {

inline constexpr int szerokoscObrazu = 560;
inline constexpr int wysokoscObrazu = 440;

namespace klatka {

inline constexpr QRgb szary = qRgb(128, 128, 128);
inline constexpr QRgb niebieski = qRgb(0, 0, 255);
inline constexpr QRgb czerwony = qRgb(255, 0, 0);
inline constexpr QRgb bialy = qRgb(255, 255, 255);
inline constexpr QRgb czarny = qRgb(0, 0, 0);

inline QPoint naEkranie(const punkt3 &p)
{
    return {p.x, p.y};
}

// The steps of one frame, in their order, on any surface with the canvas's
// operations.
template <typename Powierzchnia> class Klatka
{
public:
    // Keeps references only, so the scene and the surface must outlive it.
    Klatka(const Scena &s, Powierzchnia &p) : s_(s), p_(p) {}

    QPoint p1(int r) const { return naEkranie(s_.ekran[r][ekranP1]); }
    QPoint p2(int r) const { return naEkranie(s_.ekran[r][ekranP2]); }
    QPoint grot(int j, int i) const { return naEkranie(s_.strzalki_ekr[j][i]); }

    void moveTo(QPoint a) { p_.moveTo(a.x(), a.y()); }
    void lineTo(QPoint a) { p_.lineTo(a.x(), a.y()); }
    void line(QPoint a, QPoint b)
    {
        moveTo(a);
        lineTo(b);
    }
    void triangle(QPoint czubek, QPoint a, QPoint b)
    {
        // The tip is repeated so the outline ends where it began.
        const std::array<QPoint, 4> punkty{czubek, a, b, czubek};
        p_.polygon(punkty);
    }
    void text(QPoint a, const QString &tekst) { p_.textOut(a.x(), a.y(), tekst); }

    void tlo()
    {
        p_.setPenColor(szary);
        p_.rectangle(0, 0, szerokoscObrazu, wysokoscObrazu);
        // Everything after the background is what can change between frames.
        p_.zacznijObszar();
    }

    void osie()
    {
        // Points 92 to 96 are each joined to point 91, five lines in the grey pen that tlo left
        // set.
        for (int r = 92; r <= 96; ++r) {
            line(p1(91), p1(r));
        }
        p_.setBrushColor(szary);
        triangle(p1(92), p1(97), p1(98));
    }

    void etykietyPol()
    {
        p_.setBrushColor(bialy);
        p_.setFontHeight(26);
        p_.setFontColor(czerwony);
        text(p1(93) - QPoint(10, 0), QStringLiteral("E"));
        p_.setFontColor(niebieski);
        text(p1(96) - QPoint(10, 0), QStringLiteral("B"));
        p_.setFontColor(czarny);
    }

    // One field: its curve through the 91 tips, then the 31 arrows.
    template <typename Czubek> void pole(QRgb kolor, Czubek czubek, int naroznik)
    {
        p_.setPenColor(kolor);
        moveTo(czubek(0));
        for (int k = 1; k < liczbaProbek; ++k) {
            lineTo(czubek(k));
        }
        p_.setBrushColor(kolor);
        for (int j = 0; j < liczbaStrzalek; ++j) {
            // Every third curve point carries an arrow: with 31 arrows, j = 30 ends at point 90,
            // the last of the 91.
            line(grot(j, 0), czubek(3 * j));
            // naroznik picks the head's two corners in row j: 1 takes entries 1 and 2, 3 takes
            // entries 3 and 4, while entry 0 is the shaft's start for both fields.
            triangle(czubek(3 * j), grot(j, naroznik), grot(j, naroznik + 1));
        }
    }

    void polaMagnetyczneIElektryczne()
    {
        pole(
            niebieski, [this](int k) { return p1(k); }, 1);
        p_.setBrushColor(bialy);
        pole(
            czerwony, [this](int k) { return p2(k); }, 3);
    }

    void trojnog()
    {
        // pole left the brush red, which would fill the label boxes below.
        p_.setBrushColor(bialy);
        p_.setPenColor(szary);
        line(p2(91), p2(92));
        line(p2(93), p2(94));
        line(p2(95), p2(96));
        // The font colour is still black from the field labels.
        p_.setFontHeight(12);
        text(p2(96) - QPoint(10, 0), QStringLiteral("Z"));
        text(p2(92), QStringLiteral("X"));
        text(p2(94), QStringLiteral("Y"));
    }

private:
    const Scena &s_;
    Powierzchnia &p_;
};

} // namespace klatka

// The drawing half of a frame alone: reads nothing but the two screen tables.
template <typename Powierzchnia> void rysujKlatke(const Scena &scena, Powierzchnia &powierzchnia)
{
    klatka::Klatka<Powierzchnia> k(scena, powierzchnia);
    k.tlo();
    k.osie();
    k.etykietyPol();
    k.polaMagnetyczneIElektryczne();
    k.trojnog();
}

} // namespace orvensa
