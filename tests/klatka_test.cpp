// Pixels of whole frames.

#include "fala.h"
#include "klatka.h"
#include "plotno.h"
#include "scena.h"
#include "scena_ustawiona.h"

#include <gtest/gtest.h>

#include "jednostki.h"
#include "odtwarzanie.h"
#include "polaryzacja.h"
#include "rysunek.h"
#include "wartosci.h"
#include "znaki.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace orvensa {
namespace {

constexpr Kolor szary = rgb(128, 128, 128);
constexpr Kolor niebieski = rgb(0, 0, 255);
constexpr Kolor czerwony = rgb(255, 0, 0);
constexpr Kolor bialy = rgb(255, 255, 255);

Obraz klatka(std::int32_t katz = 330, std::int32_t katp = 45, std::int32_t lambda = 200,
             std::int32_t amp = 100, int takty = 0)
{
    const Fala f = testy::ustawiona(katz, katp, lambda, amp, takty);
    Plotno p(szerokoscObrazu, wysokoscObrazu);
    rysujKlatke(f.scena(), p);
    return p.obraz();
}

class DomyslnaKlatka : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { obraz = std::make_unique<Obraz>(klatka()); }
    static void TearDownTestSuite() { obraz.reset(); }
    static Kolor px(int x, int y) { return obraz->piksel(x, y); }
    static std::unique_ptr<Obraz> obraz;
};
std::unique_ptr<Obraz> DomyslnaKlatka::obraz;

TEST_F(DomyslnaKlatka, WhiteWithAGrayBorder)
{
    ASSERT_EQ(obraz->szerokosc(), 560);
    ASSERT_EQ(obraz->wysokosc(), 440);
    for (int x = 0; x < 560; ++x) {
        EXPECT_EQ(px(x, 0), szary);
        EXPECT_EQ(px(x, 439), szary);
    }
    for (int y = 0; y < 440; ++y) {
        EXPECT_EQ(px(0, y), szary);
        EXPECT_EQ(px(559, y), szary);
    }
    EXPECT_EQ(px(1, 1), bialy);
    EXPECT_EQ(px(300, 420), bialy);
}

TEST_F(DomyslnaKlatka, AxesStopJustShortOfTheirEnds)
{
    // Ends that nothing else covers: the end pixel is left out, the one before is drawn.
    const struct
    {
        Punkt koniec, przed;
    } osie[] = {{{167, 123}, {166, 123}}, {{98, 241}, {98, 240}}};
    for (const auto &o : osie) {
        EXPECT_EQ(px(o.koniec.x, o.koniec.y), bialy);
        EXPECT_EQ(px(o.przed.x, o.przed.y), szary);
    }
    // The origin of the axes is drawn by the first segment; further along the
    // propagation axis there is gray too.
    EXPECT_EQ(px(140, 157), szary);
}

TEST_F(DomyslnaKlatka, ArrowheadsAreFilled)
{
    // Corners and an inner pixel of the propagation axis', arrow 0's blue and red heads.
    for (const Punkt p : {Punkt{490, 290}, Punkt{478, 290}, Punkt{478, 280}, Punkt{481, 287}}) {
        EXPECT_EQ(px(p.x, p.y), szary) << p.x << "," << p.y;
    }
    for (const Punkt p : {Punkt{50, 154}, Punkt{57, 150}, Punkt{63, 152}, Punkt{57, 152}}) {
        EXPECT_EQ(px(p.x, p.y), niebieski) << p.x << "," << p.y;
    }
    for (const Punkt p : {Punkt{98, 88}, Punkt{96, 95}, Punkt{101, 97}, Punkt{98, 93}}) {
        EXPECT_EQ(px(p.x, p.y), czerwony) << p.x << "," << p.y;
    }
}

TEST_F(DomyslnaKlatka, TheZeroArrowHeadIsASegmentCoveredRed)
{
    Plotno odcinek(560, 440);
    odcinek.setPenColor(czerwony);
    odcinek.moveTo(277, 209);
    odcinek.lineTo(283, 211);
    odcinek.lineTo(284, 211);
    int sprawdzone = 0;
    for (int y = 205; y <= 215; ++y) {
        for (int x = 270; x <= 290; ++x) {
            if (odcinek.obraz().piksel(x, y) == czerwony) {
                EXPECT_EQ(px(x, y), czerwony) << x << "," << y;
                ++sprawdzone;
            }
        }
    }
    EXPECT_EQ(sprawdzone, 7);
}

TEST_F(DomyslnaKlatka, LabelBoxesAreOpaque)
{
    // "E" at (88, 41) sits on the electric axis (x = 98): none of the axis shows
    // through its box: white, the red letter and the red drawn after it, with
    // their smoothed edges, all keep full red.
    for (int y = 42; y < 41 + 26; ++y) {
        for (int x = 88; x <= 98; ++x) {
            EXPECT_EQ(czerwonaSkladowa(px(x, y)), 255) << x << "," << y;
        }
    }
    // "B" at (20, 159) covers the last pixels of the -x magnetic axis.
    EXPECT_NE(px(31, 159), szary);
    EXPECT_NE(px(30, 159), szary);
    // The triad labels come last: "X" at (456, 69) and "Y" at (530, 75) are black
    // on white, with no gray inside their boxes.
    for (const Punkt rog : {Punkt{456, 69}, Punkt{530, 75}, Punkt{480, 10}}) {
        int czarne = 0;
        for (int y = rog.y; y < rog.y + 12; ++y) {
            for (int x = rog.x; x < rog.x + 6; ++x) {
                const Kolor c = px(x, y);
                EXPECT_NE(c, szary) << x << "," << y;
                czarne += czerwonaSkladowa(c) + zielonaSkladowa(c) + niebieskaSkladowa(c) < 3 * 128;
            }
        }
        EXPECT_GT(czarne, 3) << rog.x << "," << rog.y;
    }
}

TEST_F(DomyslnaKlatka, CurvesEndOnlyAtTheLastArrowHeads)
{
    // ekran[90]: the last magnetic and electric tips.
    const Fala f;
    const punkt3 b = f.scena().ekran[90][ekranP1];
    const punkt3 e = f.scena().ekran[90][ekranP2];
    EXPECT_EQ(px(b.x, b.y), niebieski);
    EXPECT_EQ(px(e.x, e.y), czerwony);
}

TEST(Klatka, TheSameTablesGiveTheSamePictureWhateverWasDrawnBefore)
{
    const Fala f;
    Plotno swieze(560, 440);
    rysujKlatke(f.scena(), swieze);

    Fala inna = f;
    inna.ustawKatz(500);
    inna.ustawAmp(150);
    Plotno uzywane(560, 440);
    rysujKlatke(inna.scena(), uzywane);
    rysujKlatke(f.scena(), uzywane);
    rysujKlatke(f.scena(), uzywane);
    EXPECT_TRUE(uzywane.obraz() == swieze.obraz());
    EXPECT_FALSE(klatka(500, 45, 200, 150) == swieze.obraz());
}

TEST(Klatka, TheElectricAxisIsCutAtTheTopEdge)
{
    const Obraz o = klatka(360, 90);
    // The axis runs up from (280, 98) to (280, -2); above the first red arrow it
    // is gray until the "E" box, whose corner (270, -2) lies above the image.
    EXPECT_EQ(o.piksel(280, 30), szary);
    int szareNaGorze = 0;
    for (int x = 270; x < 280; ++x) {
        szareNaGorze += o.piksel(x, 0) == szary;
        EXPECT_EQ(o.piksel(x, 23), bialy) << x;
    }
    // Only the two cut-off rows of the box are missing: its row 2 is image row 0.
    EXPECT_EQ(szareNaGorze, 0);
    EXPECT_EQ(o.piksel(265, 0), szary);
    EXPECT_EQ(o.piksel(270, 24), bialy);
}

TEST(Klatka, ExtremeSettingsDrawWithoutLeavingTheImage)
{
    for (const auto &[katz, katp, lambda, amp] : {std::tuple{330, 0, 200, 150},
                                                  {690, 90, 450, 150},
                                                  {540, 0, 450, 100},
                                                  {450, 90, 200, 150}}) {
        const Obraz o = klatka(katz, katp, lambda, amp, 37);
        EXPECT_EQ(o.piksel(0, 439), szary);
        EXPECT_EQ(o.piksel(559, 439), szary);
    }
}

// How many of a frame's pixels are of one colour.
int pikseli(const Obraz &o, Kolor kolor)
{
    int n = 0;
    for (int y = 0; y < o.wysokosc(); ++y) {
        for (int x = 0; x < o.szerokosc(); ++x) {
            n += o.piksel(x, y) == kolor;
        }
    }
    return n;
}

TEST(Klatka, TheFlowOfEnergyAndTheMirrorAreDrawnOnlyWhenShown)
{
    Odtwarzanie o;
    o.wykonaj(Polecenie::pauza);
    const auto obraz = [&o] {
        Plotno p(szerokoscObrazu, wysokoscObrazu);
        rysujKlatke(o.fala().scena(), p, o.dodatki());
        return p.obraz();
    };
    const Obraz zwykly = obraz();
    EXPECT_EQ(pikseli(zwykly, klatka::fioletowy), 0);
    EXPECT_EQ(pikseli(zwykly, klatka::jasnoszary), 0);

    o.wykonaj(Polecenie::polaryzacja, static_cast<int>(Polaryzacja::kolowaLewa));
    const Obraz kolowa = obraz();
    EXPECT_EQ(pikseli(kolowa, klatka::fioletowy), 0);
    EXPECT_GT(pikseli(kolowa, czerwony), pikseli(zwykly, czerwony) / 2);
    o.wykonaj(Polecenie::energia, 1);
    EXPECT_GT(pikseli(obraz(), klatka::fioletowy), 31 * 10);
    o.wykonaj(Polecenie::rodzajFali, static_cast<int>(RodzajFali::stojaca));
    EXPECT_GT(pikseli(obraz(), klatka::jasnoszary), 4 * 40);
}

// The probe's graph draws its scales where the core puts them: E's ticks red
// and B's blue on their axes once E₀ has a value, the time's gray on its
// axis, and each number's ink beside its tick.
TEST(Klatka, TheGraphsTicksAndNumbersAreDrawnWhereTheirValuesAre)
{
    for (const bool wV : {false, true}) {
        SCOPED_TRACE(wV);
        Odtwarzanie o;
        o.wykonaj(Polecenie::pauza);
        o.wykonaj(Polecenie::sonda, 1);
        o.wykonaj(Polecenie::jednostki, static_cast<int>(Jednostki::swiatlo));
        if (wV) {
            o.wykonaj(Polecenie::natezenie, 1);
        }
        const Dodatki d = o.dodatki();
        ASSERT_TRUE(d.wykres);
        const Wykres &w = *d.wykres;
        Plotno p(szerokoscObrazu, wysokoscObrazu + wysokoscWykresu);
        rysujKlatke(o.fala().scena(), p, d);
        const Obraz obraz = p.obraz();
        const auto atrament = [&](const Napis &n) {
            // Dark pixels in the band a number's cell takes, either side of
            // its point as it hangs.
            int ile = 0;
            const int od = n.poziomo == Poziomo::doPrawej ? n.gdzie.x - 40 : n.gdzie.x - 20;
            const int gora = n.nadPunktem ? n.gdzie.y - wysokoscNapisu : n.gdzie.y;
            for (int y = gora; y < gora + wysokoscNapisu; ++y) {
                for (int x = std::max(od, 0); x < std::min(od + 40, szerokoscObrazu); ++x) {
                    const Kolor k = obraz.piksel(x, y);
                    // Black ink, not the red or blue curves'.
                    ile += ((k >> 16) & 0xff) < 100 && ((k >> 8) & 0xff) < 100 && (k & 0xff) < 100
                               ? 1
                               : 0;
                }
            }
            return ile;
        };
        const auto sprawdz = [&](const PodzialkaWykresu &podzialka, Kolor kolor) {
            ASSERT_FALSE(podzialka.kreski.empty());
            for (const Odcinek &k : podzialka.kreski) {
                // Unless the line of now covers it.
                if (k.a.x != w.chwila.a.x) {
                    EXPECT_EQ(obraz.piksel(k.a.x, k.a.y), kolor) << k.a.x << "," << k.a.y;
                }
            }
            for (const Napis &n : podzialka.liczby) {
                EXPECT_GT(atrament(n), 4) << n.tekst;
            }
        };
        sprawdz(w.czas, szary);
        sprawdz(w.wartosciE, wV ? czerwony : szary);
        if (wV) {
            sprawdz(w.wartosciB, niebieski);
        }
        EXPECT_EQ(obraz.piksel(w.legendaE.a.x, w.legendaE.a.y), czerwony);
        EXPECT_EQ(obraz.piksel(w.legendaB.a.x, w.legendaB.a.y), niebieski);
        EXPECT_GT(atrament(w.opisE), 20);
        EXPECT_GT(atrament(w.jednostkaCzasu), 8);
    }
}

// The letters stand by the arms their fields lie along: for a horizontal E,
// "E" where "B" stands for the vertical one.
TEST(Klatka, AHorizontalEHasItsLetterByTheArmAcross)
{
    const auto litera = [](Polaryzacja polaryzacja) {
        Fala f;
        f.ustawPolaryzacje(polaryzacja);
        Plotno p(szerokoscObrazu, wysokoscObrazu);
        rysujKlatke(f.scena(), p);
        const Obraz &o = p.obraz();
        // About the place "B" is written at in the vertical wave's frame.
        const punkt3 &r = f.scena().ekran[rekord::ramieB][ekranP1];
        int czerwonych = 0;
        int niebieskich = 0;
        for (int y = r.y; y < r.y + 26; ++y) {
            for (int x = r.x - 10; x < r.x + 8; ++x) {
                czerwonych += o.piksel(x, y) == czerwony;
                niebieskich += o.piksel(x, y) == niebieski;
            }
        }
        return std::pair(czerwonych, niebieskich);
    };
    const auto [czerwonePionowej, niebieskiePionowej] = litera(Polaryzacja::pionowa);
    const auto [czerwonePoziomej, niebieskiePoziomej] = litera(Polaryzacja::pozioma);
    EXPECT_GT(niebieskiePionowej, 40);
    EXPECT_GT(czerwonePoziomej, 40);
    EXPECT_LT(czerwonePionowej, niebieskiePionowej / 4);
    EXPECT_LT(niebieskiePoziomej, czerwonePoziomej / 4);
}

// A box of the canvas: its columns and rows from od to before przed.
struct Pole
{
    NaEkranie od;
    NaEkranie przed;

    bool zachodziNa(const Pole &p) const
    {
        return od.x < p.przed.x && p.od.x < przed.x && od.y < p.przed.y && p.od.y < przed.y;
    }
    friend std::ostream &operator<<(std::ostream &o, const Pole &p)
    {
        return o << "(" << p.od.x << "," << p.od.y << ")-(" << p.przed.x << "," << p.przed.y << ")";
    }
};

// Where a surface sets a placed text: its box at the values' characters.
Pole poleNapisu(const Plotno &p, const Napis &n)
{
    const int szerokosc = p.szerokoscTekstu(n.tekst);
    int x = n.gdzie.x;
    if (n.poziomo == Poziomo::srodkiem) {
        x -= szerokosc / 2;
    } else if (n.poziomo == Poziomo::doPrawej) {
        x -= szerokosc;
    }
    const int y = n.nadPunktem ? n.gdzie.y - wysokoscZnakow : n.gdzie.y;
    return {{x, y}, {x + szerokosc, y + wysokoscZnakow}};
}

Pole poleTrojkata(const Trojkat &t)
{
    const auto [lewa, prawa] = std::minmax({t.czubek.x, t.lewy.x, t.prawy.x});
    const auto [gora, dol] = std::minmax({t.czubek.y, t.lewy.y, t.prawy.y});
    return {{lewa, gora}, {prawa + 1, dol + 1}};
}

// The probe on a number of the scale leaves it to read, in every unit and
// over the views' range; a number far from it stays where it stands without
// the probe.
TEST(Klatka, TheProbesMarkerLeavesTheScalesNumberToRead)
{
    Plotno plotno(szerokoscObrazu, wysokoscObrazu);
    plotno.setFontHeight(wysokoscZnakow);
    constexpr Jednostki jednostki[] = {Jednostki::model,     Jednostki::radio,
                                       Jednostki::mikrofale, Jednostki::podczerwien,
                                       Jednostki::swiatlo,   Jednostki::rentgen};
    int zakrytychPrzedtem = 0;
    for (const Jednostki j : jednostki) {
        for (std::int32_t katz = ustawienia::katz.najmniej; katz <= ustawienia::katz.najwiecej;
             katz += 30) {
            for (std::int32_t katp = ustawienia::katp.najmniej; katp <= ustawienia::katp.najwiecej;
                 katp += 15) {
                const Fala f({katz, katp, 200, 100});
                Nakladki bez;
                bez.linijka = true;
                bez.jednostki = j;
                const Dodatki bezSondy = bez.dodatki(f);
                for (const PodpisLinijki &naSondzie : bezSondy.linijka) {
                    Nakladki z = bez;
                    z.sonda = naSondzie.y;
                    const Dodatki d = z.dodatki(f);
                    ASSERT_TRUE(d.znacznikSondy);
                    const Pole znacznik = poleTrojkata(*d.znacznikSondy);
                    zakrytychPrzedtem += poleNapisu(plotno, naSondzie.napis).zachodziNa(znacznik);
                    ASSERT_EQ(d.linijka.size(), bezSondy.linijka.size());
                    for (std::size_t i = 0; i < d.linijka.size(); ++i) {
                        const Napis &n = d.linijka[i].napis;
                        const Pole liczba = poleNapisu(plotno, n);
                        EXPECT_FALSE(liczba.zachodziNa(znacznik))
                            << n.tekst << " " << liczba << " under the marker " << znacznik
                            << " at y = " << naSondzie.y << ", katz " << katz << ", katp " << katp;
                        const NaEkranie tick = naOsi(f.scena(), d.linijka[i].y);
                        if (std::abs(tick.x - d.znacznikSondy->czubek.x) > 60) {
                            EXPECT_EQ(n.gdzie, bezSondy.linijka[i].napis.gdzie);
                            EXPECT_FALSE(n.nadPunktem);
                        }
                    }
                }
            }
        }
    }
    // Where it stood below, the marker covered it.
    EXPECT_GT(zakrytychPrzedtem, 0);
}

// The standing wave's mirror stays within the picture's border over the
// sliders' range, about the axis's end; smaller than its own size, a little
// beyond the field's cross (amp + 20 for amp), only where that would not fit.
TEST(Klatka, TheMirrorStaysInsideThePicture)
{
    const auto naBrzegu = [](const NaEkranie &r) {
        return r.x <= 1 || r.x >= szerokoscObrazu - 2 || r.y <= 1 || r.y >= wysokoscObrazu - 2;
    };
    int zmniejszonych = 0;
    for (std::int32_t katz = ustawienia::katz.najmniej; katz <= ustawienia::katz.najwiecej;
         katz += 5) {
        for (std::int32_t katp = ustawienia::katp.najmniej; katp <= ustawienia::katp.najwiecej;
             katp += 5) {
            for (std::int32_t amp = ustawienia::amp.najmniej; amp <= ustawienia::amp.najwiecej;
                 amp += 10) {
                Fala f({katz, katp, 200, amp});
                f.ustawRodzaj(RodzajFali::stojaca);
                const Scena &s = f.scena();
                const std::vector<NaEkranie> rogi = lustro(s);
                ASSERT_EQ(rogi.size(), 4u);
                const std::string widok = "katz " + std::to_string(katz) + ", katp " +
                                          std::to_string(katp) + ", amp " + std::to_string(amp);
                for (const NaEkranie &r : rogi) {
                    EXPECT_TRUE(r.x > 0 && r.x < szerokoscObrazu - 1 && r.y > 0 &&
                                r.y < wysokoscObrazu - 1)
                        << r.x << "," << r.y << " at " << widok;
                }
                const NaEkranie srodek = naOsi(s, yLustra);
                EXPECT_NEAR((rogi[0].x + rogi[2].x) / 2.0, srodek.x, 1) << widok;
                EXPECT_NEAR((rogi[0].y + rogi[2].y) / 2.0, srodek.y, 1) << widok;
                if (std::any_of(rogi.begin(), rogi.end(), naBrzegu)) {
                    ++zmniejszonych;
                    continue;
                }
                // Its diagonals, twice the cross's arms along x and z together.
                const punkt3 &o = s.ekran[rekord::poczatek][ekranP1];
                const punkt3 &x = s.ekran[rekord::ramieE + 1][ekranP1];
                const punkt3 &z = s.ekran[rekord::ramieE + 2][ekranP1];
                const double m = 2 * (amp + 20.0) / amp;
                EXPECT_NEAR(rogi[2].x - rogi[0].x, m * (x.x - o.x + z.x - o.x), 2) << widok;
                EXPECT_NEAR(rogi[2].y - rogi[0].y, m * (x.y - o.y + z.y - o.y), 2) << widok;
                EXPECT_NEAR(rogi[1].x - rogi[3].x, m * (x.x - z.x), 2) << widok;
                EXPECT_NEAR(rogi[1].y - rogi[3].y, m * (x.y - z.y), 2) << widok;
            }
        }
    }
    EXPECT_GT(zmniejszonych, 0);
}

// The core tells a text's box from the widest of the values' characters.
TEST(Klatka, NoCharacterIsWiderThanTheCoreAllowsFor)
{
    int sprawdzonych = 0;
    for (const Znak &z : wypieczoneZnaki()) {
        if (z.wysokosc == wysokoscZnakow) {
            EXPECT_LE(z.szerokosc, najszerszyZnakNapisu) << z.znak;
            ++sprawdzonych;
        }
    }
    EXPECT_GT(sprawdzonych, 0);
}

// Colours as viewers with each kind of colour blindness see them (Machado,
// Oliveira and Fernandes, 2009, at full severity), compared in CIELAB.
std::array<double, 3> lab(Kolor k, const double (&m)[3][3])
{
    const auto liniowa = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double rgb0[3] = {liniowa((k >> 16) & 0xff), liniowa((k >> 8) & 0xff), liniowa(k & 0xff)};
    double rgb[3];
    for (int i = 0; i < 3; ++i) {
        rgb[i] = std::clamp(m[i][0] * rgb0[0] + m[i][1] * rgb0[1] + m[i][2] * rgb0[2], 0.0, 1.0);
    }
    const double xyz[3] = {
        (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047,
        0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2],
        (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883,
    };
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29;
    };
    return {116 * f(xyz[1]) - 16, 500 * (f(xyz[0]) - f(xyz[1])), 200 * (f(xyz[1]) - f(xyz[2]))};
}

TEST(Klatka, TheFlowsColourStaysApartFromTheOthersForColourBlindViewersToo)
{
    constexpr double widzenie[][3][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0.152286, 1.052583, -0.204868},
         {0.114503, 0.786281, 0.099216},
         {-0.003882, -0.048116, 1.051998}},
        {{0.367322, 0.860646, -0.227968},
         {0.280085, 0.672501, 0.047413},
         {-0.011820, 0.042940, 0.968881}},
        {{1.255528, -0.076749, -0.178779},
         {-0.078411, 0.930809, 0.147602},
         {0.004733, 0.691367, 0.303900}},
    };
    for (const auto &m : widzenie) {
        const std::array<double, 3> s = lab(klatka::fioletowy, m);
        for (const Kolor inny : {czerwony, niebieski, szary, bialy, klatka::czarny}) {
            const std::array<double, 3> i = lab(inny, m);
            // A difference of 30 is plainly another colour.
            EXPECT_GT(std::hypot(s[0] - i[0], s[1] - i[1], s[2] - i[2]), 30.0)
                << std::hex << inny << " for matrix " << m[0][0];
        }
    }
}

// The bench's elements where the core placed them: each frame's corners in
// the frames' gray, glass shaded between its faces and a mirror's plate
// filled, under the fields; each element's text in ink on white above it.
TEST(ElementyNaKlatce, AreDrawnWhereTheCorePlacedThem)
{
    constexpr Kolor ramki = rgb(80, 80, 80);
    constexpr Kolor szklo = rgb(208, 228, 240);
    constexpr Kolor plyta = rgb(176, 176, 176);
    Odtwarzanie o;
    o.wykonaj(Polecenie::pauza);
    o.wykonaj(Polecenie::dodajPolaryzator);
    o.wykonaj(Polecenie::obrocNaprzod);
    o.wykonaj(Polecenie::dodajSzklo);
    o.wykonaj(Polecenie::dodajLustro);
    const Dodatki d = o.dodatki();
    ASSERT_EQ(d.elementy.size(), 3U);
    Plotno p(szerokoscObrazu, wysokoscObrazu);
    rysujKlatke(o.fala().scena(), p, d);
    const Obraz &obraz = p.obraz();
    const auto kanal = [](Kolor k, int przesuniecie) { return (k >> przesuniecie) & 0xffU; };
    const auto ile = [&](Kolor k) {
        int n = 0;
        for (int y = 0; y < obraz.wysokosc(); ++y) {
            for (int x = 0; x < obraz.szerokosc(); ++x) {
                n += obraz.piksel(x, y) == k ? 1 : 0;
            }
        }
        return n;
    };
    for (const RysunekElementu &e : d.elementy) {
        SCOPED_TRACE(static_cast<int>(e.rodzaj));
        for (const NaEkranie &r : e.ramka) {
            EXPECT_EQ(obraz.piksel(r.x, r.y), ramki) << r.x << "," << r.y;
        }
        if (e.napis.tekst.empty()) {
            continue;
        }
        int tuszu = 0;
        const int gora = e.napis.nadPunktem ? e.napis.gdzie.y - wysokoscNapisu : e.napis.gdzie.y;
        for (int y = gora; y < gora + wysokoscNapisu; ++y) {
            for (int x = e.napis.gdzie.x - 30; x < e.napis.gdzie.x + 30; ++x) {
                const Kolor k = obraz.piksel(x, y);
                tuszu += kanal(k, 16) < 100 && kanal(k, 8) < 100 && kanal(k, 0) < 100 ? 1 : 0;
            }
        }
        EXPECT_GT(tuszu, 10) << e.napis.tekst;
    }
    EXPECT_GT(ile(szklo), 1000) << "glass shaded between its faces";
    EXPECT_GT(ile(plyta), 1000) << "the mirror's plate";
    EXPECT_TRUE(d.elementy[1].drugaSciana.has_value());

    o.wykonaj(Polecenie::usunWszystkie);
    Plotno bez(szerokoscObrazu, wysokoscObrazu);
    rysujKlatke(o.fala().scena(), bez, o.dodatki());
    Plotno sama(szerokoscObrazu, wysokoscObrazu);
    rysujKlatke(o.fala().scena(), sama);
    EXPECT_TRUE(bez.obraz() == sama.obraz()) << "nothing of them left";
}

} // namespace
} // namespace orvensa
