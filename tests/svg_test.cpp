// The frame as an SVG picture: a real renderer draws its lines where the PNG
// has them, it is well-formed SVG with the picture's size, its text stays
// text, and the tool writes it all or nothing.

#include "druk_qt.h"
#include "klatka.h"
#include "obrazek.h"
#include "obrazqt.h"
#include "odtwarzanie.h"
#include "plotnopowiekszone.h"
#include "svg.h"
#include "widok.h"
#include "wypiekanie.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace orvensa {
namespace {

// Where a text was set, in canvas pixels, and what it says.
struct Napis
{
    int x = 0;
    int y = 0;
    int prawa = 0;
    int wysokosc = 0;
    std::string tekst;
};

// A surface of either kind, noting every text it sets (where it stands is
// where the renderer's glyphs and the baked ones may differ) and every colour
// it draws in; or, given one colour, drawing every other white, so that what
// covers it still covers it.
template <typename P> class Przez
{
public:
    Przez(int wysokosc, double skala, std::optional<Kolor> jedyny = std::nullopt)
        : p_(szerokoscObrazu, wysokosc, skala), jedyny_(jedyny)
    {
    }

    const P &p() const { return p_; }
    const std::vector<Napis> &napisy() const { return napisy_; }
    const std::set<Kolor> &kolory() const { return kolory_; }

    void setPenColor(Kolor k) { p_.setPenColor(kolor(k)); }
    void setBrushColor(Kolor k) { p_.setBrushColor(kolor(k)); }
    void setFontHeight(int h)
    {
        wysokosc_ = h;
        p_.setFontHeight(h);
    }
    void setFontColor(Kolor k) { p_.setFontColor(kolor(k)); }
    void moveTo(int x, int y) { p_.moveTo(x, y); }
    void lineTo(int x, int y) { p_.lineTo(x, y); }
    void polygon(std::span<const Punkt> punkty) { p_.polygon(punkty); }
    void rectangle(int x1, int y1, int x2, int y2) { p_.rectangle(x1, y1, x2, y2); }
    void textOut(int x, int y, std::string_view t)
    {
        p_.textOut(x, y, t);
        napisy_.push_back({x, y, p_.pozycja().x, wysokosc_, std::string(t)});
    }
    int szerokoscTekstu(std::string_view t) const { return p_.szerokoscTekstu(t); }
    void zacznijObszar() { p_.zacznijObszar(); }

private:
    Kolor kolor(Kolor k)
    {
        kolory_.insert(k);
        if (!jedyny_) {
            return k;
        }
        return k == *jedyny_ ? k : rgb(255, 255, 255);
    }

    P p_;
    std::optional<Kolor> jedyny_;
    int wysokosc_ = 0;
    std::vector<Napis> napisy_;
    std::set<Kolor> kolory_;
};

using Raster = Przez<PlotnoPowiekszone>;
using Wektory = Przez<PlotnoSvg>;

Odtwarzanie odtwarzanie(const char *widok)
{
    Odtwarzanie o;
    if (*widok != '\0') {
        o.ustawWidok(std::get<Widok>(czytajWidok(widok)));
    }
    return o;
}

std::string svg(const Odtwarzanie &o, double skala)
{
    PlotnoSvg s(szerokoscObrazu, o.wysokoscKlatki(), skala);
    rysujObrazek(o, s);
    return s.svg();
}

QString rsvgConvert()
{
    // Under env -i there is no PATH to search.
    QString program = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (program.isEmpty()) {
        program = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"),
                                                 {QStringLiteral("/usr/bin")});
    }
    return program;
}

// The picture as librsvg draws it, over white, at its own size.
QImage narysowany(const std::string &dokument, const QString &katalog)
{
    const QString wejscie = katalog + QStringLiteral("/k.svg");
    const QString wyjscie = katalog + QStringLiteral("/k.png");
    QFile f(wejscie);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dokument.data(), static_cast<qint64>(dokument.size()));
    f.close();
    QFile::remove(wyjscie);
    QProcess rsvg;
    rsvg.start(rsvgConvert(), {QStringLiteral("--background-color=white"), QStringLiteral("-o"),
                               wyjscie, wejscie});
    EXPECT_TRUE(rsvg.waitForFinished(60000));
    EXPECT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
    return QImage(wyjscie).convertToFormat(QImage::Format_RGB32);
}

// How far from white: the darkest channel's distance.
int tusz(QRgb c)
{
    return 255 - std::min({qRed(c), qGreen(c), qBlue(c)});
}

// The pixels of at least tyleTuszu in a with no ink at all in b within one
// pixel (of that colour, where one is given), but round the texts.
struct Roznice
{
    long sprawdzonych = 0;
    long bez = 0;
    std::string przyklady;
};

// Whether c is the colour k smoothed over white: its distance from white
// along k's own and no further than k's, within a few levels.
bool odcienKoloru(QRgb c, Kolor k)
{
    constexpr double poziomow = 16;
    const double ci[] = {255.0 - qRed(c), 255.0 - qGreen(c), 255.0 - qBlue(c)};
    const double ki[] = {255.0 - czerwonaSkladowa(k), 255.0 - zielonaSkladowa(k),
                         255.0 - niebieskaSkladowa(k)};
    // How much of k's distance c goes.
    const double t = (ci[0] * ki[0] + ci[1] * ki[1] + ci[2] * ki[2]) /
                     (ki[0] * ki[0] + ki[1] * ki[1] + ki[2] * ki[2]);
    const double najdalej = std::max({ki[0], ki[1], ki[2]});
    bool odcien = t > 0 && t * najdalej <= najdalej + poziomow;
    for (int i = 0; i < 3; ++i) {
        odcien = odcien && std::abs(ci[i] - t * ki[i]) <= poziomow;
    }
    return odcien;
}

// Without a colour, any ink will do.
Roznice bezOdpowiednika(const QImage &a, const QImage &b, int tyleTuszu,
                        const std::vector<QRect> &pominiete,
                        std::optional<Kolor> kolor = std::nullopt)
{
    const auto pasuje = [kolor](QRgb c) { return kolor ? odcienKoloru(c, *kolor) : tusz(c) > 0; };
    Roznice r;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb c = a.pixel(x, y);
            if (tusz(c) < tyleTuszu ||
                std::any_of(pominiete.begin(), pominiete.end(),
                            [&](const QRect &p) { return p.contains(x, y); })) {
                continue;
            }
            ++r.sprawdzonych;
            bool jest = false;
            for (int dy = -1; dy <= 1 && !jest; ++dy) {
                for (int dx = -1; dx <= 1 && !jest; ++dx) {
                    jest = b.valid(x + dx, y + dy) && pasuje(b.pixel(x + dx, y + dy));
                }
            }
            if (!jest && ++r.bez <= 5) {
                r.przyklady += " (" + std::to_string(x) + ", " + std::to_string(y) + ") #" +
                               QString::number(c & 0xffffffu, 16).toStdString();
            }
        }
    }
    return r;
}

// The texts' boxes in device pixels, two canvas pixels wider each way: the
// baked ink that reaches out of its box, the renderer's smoothing round it.
std::vector<QRect> pudlaNapisow(const std::vector<Napis> &napisy, const QImage &obraz, int wysokosc)
{
    const double sx = static_cast<double>(obraz.width()) / szerokoscObrazu;
    const double sy = static_cast<double>(obraz.height()) / wysokosc;
    std::vector<QRect> pudla;
    for (const Napis &n : napisy) {
        const int lewa = static_cast<int>(std::floor((n.x - 2) * sx));
        const int gora = static_cast<int>(std::floor((n.y - 2) * sy));
        const int prawa = static_cast<int>(std::ceil((n.prawa + 2) * sx));
        const int dol = static_cast<int>(std::ceil((n.y + n.wysokosc + 2) * sy));
        pudla.emplace_back(QPoint(lewa, gora), QPoint(prawa, dol));
    }
    return pudla;
}

// Any trace of ink in the SVG answers for a pixel of the PNG, or of the
// colour's shades only, where one is given.
void wSvg(const QImage &png, const QImage &wektory, const std::vector<QRect> &napisy,
          std::optional<Kolor> kolor = std::nullopt)
{
    ASSERT_EQ(wektory.size(), png.size());
    const Roznice r = bezOdpowiednika(png, wektory, 1, napisy, kolor);
    EXPECT_EQ(r.bez, 0) << "of " << r.sprawdzonych << " PNG pixels:" << r.przyklady;
}

// What the SVG draws at least a quarter dark, ink no smoothing makes of
// nothing, must be in the PNG.
void wPng(const QImage &png, const QImage &wektory, const std::vector<QRect> &napisy)
{
    ASSERT_EQ(wektory.size(), png.size());
    const Roznice r = bezOdpowiednika(wektory, png, 64, napisy);
    EXPECT_GT(r.sprawdzonych, 5000);
    EXPECT_EQ(r.bez, 0) << "of " << r.sprawdzonych << " SVG pixels:" << r.przyklady;
}

struct Widoki
{
    const char *widok;
    double skala;
};

constexpr Widoki widoki[] = {
    {"", 1},
    {"katz=417&katp=23&lambda=333&amp=127&takt=13", 1},
    // The E axis runs out of the top and its letter is cut there.
    {"katz=360&katp=90&lambda=450&amp=150", 1},
    {"wartosci&jednostki=radio&takt=40", 1},
    {"sonda=50&linijka&takt=7", 1},
    {"wartosci&sonda=-100&linijka&grzbiet&energia&fala=stojaca&polaryzacja=kolowa-prawa&takt=21",
     1},
    {"", 2},
    {"wartosci&sonda=50&linijka&grzbiet&energia&katz=400&katp=20", 2},
    {"wartosci&linijka&energia&polaryzacja=skosna", 1.5},
    {"sonda=0&fala=stojaca", 3},
    // The bench's elements: frames, axes, glass shaded, a mirror hatched, texts.
    {"tor=polaryzator:-100:0,cwiercfalowa:0:45,szklo:50:120:150,lustro:200&wartosci", 1},
    {"tor=szklo:-50:225:180,polfalowa:-150:30&linijka&katz=400&katp=20", 2},
};

// Every pixel of the PNG's lines, polygons and rectangles has ink within one
// pixel in the SVG as librsvg draws it, and every dark pixel of the SVG ink
// in the PNG. And each colour alone, every other drawn white so that where
// one covers another counts: each of its pixels in the PNG has a shade of it
// within one pixel in the SVG (not the other way round: a smoothed line over
// another leaves a little of the one below showing). Only round the texts,
// which the two draw with their own smoothing, are they not compared.
TEST(Svg, ARendererDrawsTheLinesWhereThePngHasThem)
{
    ASSERT_FALSE(rsvgConvert().isEmpty()) << "rsvg-convert (librsvg2-bin) is missing: "
                                             "scripts/install-deps.sh test installs it";
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    for (const Widoki &w : widoki) {
        SCOPED_TRACE(std::string(w.widok) + " at " + std::to_string(w.skala));
        const Odtwarzanie o = odtwarzanie(w.widok);
        const int h = o.wysokoscKlatki();
        Raster raster(h, w.skala);
        rysujObrazek(o, raster);
        const QImage png = kopiaQt(raster.p().obraz());
        const std::vector<QRect> napisy = pudlaNapisow(raster.napisy(), png, h);
        const QImage wektory = narysowany(svg(o, w.skala), katalog.path());
        wSvg(png, wektory, napisy);
        wPng(png, wektory, napisy);
        for (const Kolor k : raster.kolory()) {
            if (k == rgb(255, 255, 255)) {
                continue;
            }
            SCOPED_TRACE("#" + QString::number(k & 0xffffffu, 16).toStdString() + " alone");
            Raster jeden(h, w.skala, k);
            rysujObrazek(o, jeden);
            Wektory tenKolor(h, w.skala, k);
            rysujObrazek(o, tenKolor);
            wSvg(kopiaQt(jeden.p().obraz()), narysowany(tenKolor.p().svg(), katalog.path()), napisy,
                 k);
        }
    }
}

// What a document holds, read by a real XML parser.
struct Dokument
{
    QString blad;
    QString przestrzen;
    std::map<QString, QString> korzen;
    std::set<QString> elementy;
    std::vector<std::pair<QString, QString>> nieznane;
    std::vector<std::string> teksty;
};

// The elements the picture is made of, each with the attributes it may have.
const std::map<QString, std::set<QString>> &dozwolone()
{
    static const std::map<QString, std::set<QString>> d{
        {"svg", {"width", "height", "viewBox", "version", "preserveAspectRatio"}},
        {"g", {"fill", "stroke-width", "stroke-linejoin", "font-family"}},
        {"path", {"d", "stroke"}},
        {"polygon", {"points", "fill", "stroke"}},
        {"rect", {"x", "y", "width", "height", "fill", "stroke"}},
        {"text", {"x", "y", "font-size", "fill", "space"}},
    };
    return d;
}

Dokument przeczytaj(const std::string &tekst)
{
    Dokument d;
    QXmlStreamReader xml(QByteArray::fromStdString(tekst));
    bool pierwszy = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QString nazwa = xml.name().toString();
        d.elementy.insert(nazwa);
        const auto opis = dozwolone().find(nazwa);
        for (const QXmlStreamAttribute &a : xml.attributes()) {
            if (pierwszy) {
                d.korzen[a.qualifiedName().toString()] = a.value().toString();
            }
            if (opis == dozwolone().end() || !opis->second.contains(a.name().toString()) ||
                xml.namespaceUri() != QLatin1String("http://www.w3.org/2000/svg")) {
                d.nieznane.emplace_back(nazwa, a.qualifiedName().toString());
            }
        }
        if (pierwszy) {
            d.przestrzen = xml.namespaceUri().toString();
            d.korzen[QStringLiteral("<>")] = nazwa;
            pierwszy = false;
        }
        if (nazwa == QLatin1String("text")) {
            d.teksty.push_back(xml.readElementText().toStdString());
        }
    }
    if (xml.hasError()) {
        d.blad = xml.errorString();
    }
    return d;
}

// Well-formed, the SVG namespace's own elements and attributes only, the
// picture's size with the canvas's pixels as its viewBox, and every text the
// frame sets there as text, in the order it is set.
TEST(Svg, IsWellFormedSvgOfThePicturesSizeWithItsTextsAsText)
{
    for (const Widoki &w : widoki) {
        SCOPED_TRACE(std::string(w.widok) + " at " + std::to_string(w.skala));
        const Odtwarzanie o = odtwarzanie(w.widok);
        const Dokument d = przeczytaj(svg(o, w.skala));
        EXPECT_EQ(d.blad, QString());
        EXPECT_EQ(d.przestrzen, QStringLiteral("http://www.w3.org/2000/svg"));
        Raster raster(o.wysokoscKlatki(), w.skala);
        rysujObrazek(o, raster);
        const Obraz &png = raster.p().obraz();
        const std::map<QString, QString> korzen{
            {"<>", "svg"},
            {"version", "1.1"},
            {"width", QString::number(png.szerokosc())},
            {"height", QString::number(png.wysokosc())},
            {"viewBox", QStringLiteral("0 0 560 %1").arg(o.wysokoscKlatki())},
            {"preserveAspectRatio", "none"},
        };
        EXPECT_EQ(d.korzen, korzen);
        EXPECT_TRUE(d.nieznane.empty()) << d.nieznane.front().first.toStdString() << " "
                                        << d.nieznane.front().second.toStdString();
        std::vector<std::string> napisy;
        for (const Napis &n : raster.napisy()) {
            napisy.push_back(n.tekst);
        }
        EXPECT_EQ(d.teksty, napisy);
        EXPECT_TRUE(d.elementy.contains("path") && d.elementy.contains("polygon") &&
                    d.elementy.contains("rect"));
    }
}

// The face's size and baseline the SVG writes are those the glyphs were baked
// in, at every cell height the frame's texts take at every baked scale.
TEST(Svg, TheTextsFaceIsTheOneTheGlyphsWereBakedIn)
{
    ASSERT_TRUE(krojDostepny());
    for (const double s : skaleEtykiet) {
        for (const int h : {26, 12, wysokoscZnakow}) {
            const int komorka = wysokoscEtykiety(h, s);
            const QFont f = czcionkaEtykiet(komorka);
            const KrojKomorki k = krojKomorki(komorka);
            EXPECT_EQ(k.rozmiar, f.pixelSize()) << komorka;
            EXPECT_EQ(k.wzniesienie, QFontMetrics(f).ascent()) << komorka;
        }
    }
}

// The geometry as written: a line between its pixels' centres, a rectangle's
// outline on its outermost pixels, round(s) device pixels wide, a point's
// polygon as its pixel, and nothing for a rectangle with no inside.
TEST(Svg, WritesTheRastersGeometryAtItsPixelsCentres)
{
    const struct
    {
        double skala;
        void (*rysuj)(PlotnoSvg &);
        const char *jest;
    } przypadki[] = {
        {1,
         [](PlotnoSvg &p) {
             p.setPenColor(rgb(255, 0, 0));
             p.moveTo(1, 2);
             p.lineTo(10, 2);
             p.lineTo(10, 8);
             p.moveTo(0, 0);
             p.lineTo(-3, 4);
         },
         "<path d=\"M1.5 2.5L10.5 2.5L10.5 8.5M0.5 0.5L-2.5 4.5\" stroke=\"#ff0000\"/>"},
        {1,
         [](PlotnoSvg &p) {
             p.setPenColor(rgb(0, 0, 255));
             p.moveTo(1, 2);
             p.lineTo(10, 2);
             p.setPenColor(rgb(255, 0, 0));
             p.lineTo(10, 8);
         },
         "<path d=\"M1.5 2.5L10.5 2.5\" stroke=\"#0000ff\"/>\n"
         "<path d=\"M10.5 2.5L10.5 8.5\" stroke=\"#ff0000\"/>"},
        {1,
         [](PlotnoSvg &p) {
             p.setPenColor(rgb(128, 128, 128));
             p.rectangle(0, 0, 560, 440);
         },
         "<rect x=\"0.5\" y=\"0.5\" width=\"559\" height=\"439\" fill=\"#ffffff\" "
         "stroke=\"#808080\"/>"},
        {2,
         [](PlotnoSvg &p) {
             p.setBrushColor(rgb(0, 0, 0));
             p.rectangle(10, 20, 30, 25);
         },
         "<rect x=\"10.5\" y=\"20.5\" width=\"19\" height=\"4\" fill=\"#000000\" "
         "stroke=\"#000000\"/>"},
        {1.5, [](PlotnoSvg &p) { p.rectangle(3, 4, 4, 9); },
         "<rect x=\"3\" y=\"4\" width=\"1\" height=\"5\" fill=\"#000000\"/>"},
        {1.5,
         [](PlotnoSvg &p) {
             p.setBrushColor(rgb(0, 0, 255));
             const Punkt punkty[] = {{5, 5}, {9, 5}, {5, 9}, {5, 5}};
             p.polygon(punkty);
             const Punkt punkt[] = {{7, 8}};
             p.polygon(punkt);
         },
         "<polygon points=\"5.5 5.5 9.5 5.5 5.5 9.5 5.5 5.5\" fill=\"#0000ff\" "
         "stroke=\"#000000\"/>\n<rect x=\"7\" y=\"8\" width=\"1\" height=\"1\" "
         "fill=\"#000000\"/>"},
    };
    for (const auto &p : przypadki) {
        PlotnoSvg s(szerokoscObrazu, wysokoscObrazu, p.skala);
        p.rysuj(s);
        s.rectangle(5, 5, 5, 9);
        const std::string d = s.svg();
        EXPECT_NE(d.find(p.jest), std::string::npos) << d;
        EXPECT_EQ(d.find("<rect x=\"5\""), std::string::npos) << d;
    }
    const std::string dwa = PlotnoSvg(szerokoscObrazu, wysokoscObrazu, 2).svg();
    EXPECT_NE(dwa.find("stroke-width=\"1\""), std::string::npos);
    const std::string poltora = PlotnoSvg(szerokoscObrazu, wysokoscObrazu, 1.5).svg();
    EXPECT_NE(poltora.find("width=\"840\" height=\"660\" viewBox=\"0 0 560 440\""),
              std::string::npos);
    EXPECT_NE(poltora.find("stroke-width=\"1.333\""), std::string::npos);
}

// The text measured and placed as the raster sets it at the same scale, so
// that the frame's layout (the panel's width, the scale's numbers centred)
// is the PNG's; characters that need it escaped, and a text the raster
// leaves out left out.
TEST(Svg, SetsTextWhereTheRasterSetsIt)
{
    for (const double s : {1.0, 1.25, 2.0, 3.0}) {
        SCOPED_TRACE(s);
        PlotnoSvg svg(szerokoscObrazu, wysokoscObrazu, s);
        PlotnoPowiekszone raster(szerokoscObrazu, wysokoscObrazu, s);
        for (const int h : {wysokoscZnakow, 12}) {
            svg.setFontHeight(h);
            raster.setFontHeight(h);
            for (const char *t : {"λ = 2,00 m", "T = 6,67 ns", "−100 j.", "⟨S⟩"}) {
                EXPECT_EQ(svg.szerokoscTekstu(t), raster.szerokoscTekstu(t)) << t;
                svg.textOut(17, 30, t);
                raster.textOut(17, 30, t);
                EXPECT_EQ(svg.pozycja(), raster.pozycja()) << t;
            }
        }
    }
    // A label the raster copies whole, as wide as it was baked.
    const Etykieta etykieta{
        "a < b & \"c\"", wysokoscZnakow, rgb(0, 0, 0), rgb(255, 255, 255), 40, {}, {}};
    PlotnoSvg p(szerokoscObrazu, wysokoscObrazu, 1, std::span(&etykieta, 1));
    p.setFontHeight(wysokoscZnakow);
    p.textOut(10, 20, etykieta.tekst);
    EXPECT_EQ(p.pozycja(), (Punkt{50, 20}));
    p.setFontColor(rgb(255, 0, 0));
    p.textOut(10, 40, "Q");
    EXPECT_EQ(p.pozycja(), (Punkt{50, 20}));
    const std::string d = p.svg();
    EXPECT_NE(d.find("<rect x=\"10\" y=\"20\" width=\"40\" height=\"14\" fill=\"#ffffff\"/>\n"
                     "<text x=\"10\" y=\"31\" font-size=\"12\" fill=\"#000000\" "
                     "xml:space=\"preserve\">a &lt; b &amp; &quot;c&quot;</text>"),
              std::string::npos)
        << d;
    EXPECT_EQ(d.find(">Q<"), std::string::npos) << d;
}

int narzedzie(const QStringList &argumenty, long limitPliku = -1)
{
    QProcess p;
    if (limitPliku >= 0) {
        p.setChildProcessModifier([limitPliku] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(limitPliku), static_cast<rlim_t>(limitPliku)};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    p.start(QStringLiteral(ORVENSA_KLATKA_BIN), argumenty);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The tool writes the library's document for the view at the scale; it
// takes one kind of output, and a failed write leaves the old file whole.
TEST(Svg, TheToolWritesItAllOrNothing)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString plik = katalog.filePath(QStringLiteral("k.svg"));
    const char *widok = "wartosci&sonda=50&linijka&takt=13";
    const struct
    {
        QStringList argumenty;
        std::string oczekiwany;
    } przypadki[] = {
        {{"--svg", plik}, svg(odtwarzanie(""), 1)},
        {{"--svg", "--skala", "2", "--widok", widok, plik}, svg(odtwarzanie(widok), 2)},
        {{"--skala", "1.25", "--svg", plik, "400", "20", "300", "130", "7"},
         svg(odtwarzanie("katz=400&katp=20&lambda=300&amp=130&takt=7"), 1.25)},
    };
    for (const auto &p : przypadki) {
        ASSERT_EQ(narzedzie(p.argumenty), 0) << p.argumenty.join(' ').toStdString();
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().toStdString() == p.oczekiwany)
            << p.argumenty.join(' ').toStdString();
    }
    EXPECT_EQ(narzedzie({"--svg", "--gif", plik}), 2);
    EXPECT_EQ(narzedzie({"--svg", "--csv", plik}), 2);
    EXPECT_EQ(narzedzie({"--svg", "--svg", plik}), 2);
    EXPECT_EQ(narzedzie({"--svg", "/dev/full"}), 1);
    const QByteArray stary = "the picture that was here before\n";
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(stary);
    }
    EXPECT_EQ(narzedzie({"--svg", "--widok", widok, plik}, 4096), 1);
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), stary);
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
} // namespace orvensa
