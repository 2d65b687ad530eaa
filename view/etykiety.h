#pragma once

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orvensa {

// A pixel just outside a label's box that the text's smoothed ink reaches: what
// it becomes over each level of each colour channel beneath it.
struct Rozlanie
{
    int dx = 0;
    int dy = 0;
    std::array<std::array<std::uint8_t, 256>, 3> kanaly{};
};

// One label as the canvas draws it: the opaque box of its character cells in the
// brush colour with the text on it in the font colour, and the ink beyond it.
struct Etykieta
{
    QString tekst;
    int wysokosc = 0;
    QRgb kolorCzcionki = 0;
    QRgb kolorTla = 0;
    QFont czcionka;
    int szerokosc = 0;
    int wzniesienie = 0;
    // The box, or null when it can't stand for the label: the box is empty, or
    // the ink reaches further than the margin it is looked for in.
    QImage obraz;
    // Relative to the box's top-left corner.
    std::vector<Rozlanie> rozlane;
};

// Labels depend only on their text, cell height and two colours, so each is
// drawn once and then copied; a frame has five of them.
class Etykiety
{
public:
    const Etykieta &etykieta(const QString &tekst, int wysokosc, QRgb kolorCzcionki, QRgb kolorTla);

    // The largest pixel size of the default sans-serif face whose cell is no
    // taller than asked.
    static QFont czcionkaDlaWysokosci(int wysokosc);

private:
    std::vector<Etykieta> wpisy_;
};

} // namespace orvensa
