// Pixels of whole frames, and the frame tool's PNG.

#include "obrot.h"
#include "plotno.h"
#include "rysuj.h"
#include "scena.h"
#include "scena_ustawiona.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace orvensa {
namespace {

constexpr QRgb szary = qRgb(128, 128, 128);
constexpr QRgb niebieski = qRgb(0, 0, 255);
constexpr QRgb czerwony = qRgb(255, 0, 0);
constexpr QRgb bialy = qRgb(255, 255, 255);

QImage klatka(std::int32_t katz = 330, std::int32_t katp = 45, std::int32_t lambda = 200,
              std::int32_t amp = 100, int takty = 0)
{
    Scena s = testy::ustawiona(katz, katp, lambda, amp, takty);
    Plotno p(szerokoscObrazu, wysokoscObrazu);
    rysuj(s, p);
    return p.obraz();
}

class DomyslnaKlatka : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { obraz = new QImage(klatka()); }
    static void TearDownTestSuite() { delete obraz; }
    static QRgb px(int x, int y) { return obraz->pixel(x, y); }
    static QImage *obraz;
};
QImage *DomyslnaKlatka::obraz = nullptr;

TEST_F(DomyslnaKlatka, WhiteWithAGrayBorder)
{
    ASSERT_EQ(obraz->size(), QSize(560, 440));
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
        QPoint koniec, przed;
    } osie[] = {{{167, 123}, {166, 123}}, {{98, 241}, {98, 240}}};
    for (const auto &o : osie) {
        EXPECT_EQ(px(o.koniec.x(), o.koniec.y()), bialy);
        EXPECT_EQ(px(o.przed.x(), o.przed.y()), szary);
    }
    // The origin of the axes is drawn by the first segment; further along the
    // propagation axis there is gray too.
    EXPECT_EQ(px(140, 157), szary);
}

TEST_F(DomyslnaKlatka, ArrowheadsAreFilled)
{
    // Corners and an inner pixel of the propagation axis', arrow 0's blue and red heads.
    for (const QPoint p :
         {QPoint(490, 290), QPoint(478, 290), QPoint(478, 280), QPoint(481, 287)}) {
        EXPECT_EQ(px(p.x(), p.y()), szary) << p.x() << "," << p.y();
    }
    for (const QPoint p : {QPoint(50, 154), QPoint(57, 150), QPoint(63, 152), QPoint(57, 152)}) {
        EXPECT_EQ(px(p.x(), p.y()), niebieski) << p.x() << "," << p.y();
    }
    for (const QPoint p : {QPoint(98, 88), QPoint(96, 95), QPoint(101, 97), QPoint(98, 93)}) {
        EXPECT_EQ(px(p.x(), p.y()), czerwony) << p.x() << "," << p.y();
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
            if (odcinek.obraz().pixel(x, y) == czerwony) {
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
            EXPECT_EQ(qRed(px(x, y)), 255) << x << "," << y;
        }
    }
    // "B" at (20, 159) covers the last pixels of the -x magnetic axis.
    EXPECT_NE(px(31, 159), szary);
    EXPECT_NE(px(30, 159), szary);
    // The triad labels come last: "X" at (456, 69) and "Y" at (530, 75) are black
    // on white, with no gray inside their boxes.
    for (const QPoint rog : {QPoint(456, 69), QPoint(530, 75), QPoint(480, 10)}) {
        int czarne = 0;
        for (int y = rog.y(); y < rog.y() + 12; ++y) {
            for (int x = rog.x(); x < rog.x() + 6; ++x) {
                const QRgb c = px(x, y);
                EXPECT_NE(c, szary) << x << "," << y;
                czarne += qGray(c) < 128;
            }
        }
        EXPECT_GT(czarne, 3) << rog.x() << "," << rog.y();
    }
}

TEST_F(DomyslnaKlatka, CurvesEndOnlyAtTheLastArrowHeads)
{
    // ekran[90]: the last magnetic and electric tips.
    Scena s;
    s.domyslne();
    s.uklad();
    s.em();
    obrotz(s);
    Plotno p(560, 440);
    rysuj(s, p);
    const punkt3 b = s.ekran[90][ekranP1];
    const punkt3 e = s.ekran[90][ekranP2];
    EXPECT_EQ(px(b.x, b.y), niebieski);
    EXPECT_EQ(px(e.x, e.y), czerwony);
    EXPECT_EQ(p.obraz(), *obraz);
}

TEST(Klatka, TheSameTablesGiveTheSamePictureWhateverWasDrawnBefore)
{
    Scena s;
    s.domyslne();
    s.uklad();
    s.em();
    obrotz(s);
    Plotno swieze(560, 440);
    rysuj(s, swieze);

    Scena inna = s;
    inna.katz = 500;
    inna.amp = 150;
    inna.uklad();
    inna.em();
    obrotz(inna);
    Plotno uzywane(560, 440);
    rysuj(inna, uzywane);
    rysuj(s, uzywane);
    rysuj(s, uzywane);
    EXPECT_EQ(uzywane.obraz(), swieze.obraz());
    EXPECT_NE(klatka(500, 45, 200, 150), swieze.obraz());
}

TEST(Klatka, TheElectricAxisIsCutAtTheTopEdge)
{
    const QImage o = klatka(360, 90);
    // The axis runs up from (280, 98) to (280, -2); above the first red arrow it
    // is gray until the "E" box, whose corner (270, -2) lies above the image.
    EXPECT_EQ(o.pixel(280, 30), szary);
    int szareNaGorze = 0;
    for (int x = 270; x < 280; ++x) {
        szareNaGorze += o.pixel(x, 0) == szary;
        EXPECT_EQ(o.pixel(x, 23), bialy) << x;
    }
    // Only the two cut-off rows of the box are missing: its row 2 is image row 0.
    EXPECT_EQ(szareNaGorze, 0);
    EXPECT_EQ(o.pixel(265, 0), szary);
    EXPECT_EQ(o.pixel(270, 24), bialy);
}

TEST(Klatka, ExtremeSettingsDrawWithoutLeavingTheImage)
{
    for (const auto &[katz, katp, lambda, amp] : {std::tuple{330, 0, 200, 150},
                                                  {690, 90, 450, 150},
                                                  {540, 0, 450, 100},
                                                  {450, 90, 200, 150}}) {
        const QImage o = klatka(katz, katp, lambda, amp, 37);
        EXPECT_EQ(o.pixel(0, 439), szary);
        EXPECT_EQ(o.pixel(559, 439), szary);
    }
}

TEST(NarzedzieKlatki, WritesTheSameFrameAsTheLibrary)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString plik = katalog.filePath(QStringLiteral("k.png"));
    const struct
    {
        QStringList argumenty;
        QImage oczekiwany;
    } przypadki[] = {
        {{plik}, klatka()},
        {{plik, "360", "90", "300", "150", "17"}, klatka(360, 90, 300, 150, 17)},
    };
    for (const auto &p : przypadki) {
        QProcess narzedzie;
        narzedzie.start(QStringLiteral(ORVENSA_KLATKA_BIN), p.argumenty);
        ASSERT_TRUE(narzedzie.waitForFinished(30000));
        EXPECT_EQ(narzedzie.exitCode(), 0) << narzedzie.readAllStandardError().toStdString();
        const QImage zapisany(plik);
        EXPECT_EQ(zapisany.convertToFormat(QImage::Format_RGB32), p.oczekiwany)
            << p.argumenty.join(' ').toStdString();
    }
}

TEST(NarzedzieKlatki, RefusesValuesOutsideTheSliderRanges)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("k.png"));
    const QStringList zle[] = {
        {plik, "329", "45", "200", "100", "0"},
        {plik, "330", "91", "200", "100", "0"},
        {plik, "330", "45", "199", "100", "0"},
        {plik, "330", "45", "200", "151", "0"},
        {plik, "330", "45", "200", "100", "-1"},
        {plik, "330", "45", "2x0", "100", "0"},
        {plik, "330"},
        {},
    };
    for (const auto &argumenty : zle) {
        QProcess narzedzie;
        narzedzie.start(QStringLiteral(ORVENSA_KLATKA_BIN), argumenty);
        ASSERT_TRUE(narzedzie.waitForFinished(30000));
        EXPECT_EQ(narzedzie.exitCode(), 2) << argumenty.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(plik));
    }
}

} // namespace
} // namespace orvensa

namespace orvensa {
namespace {

struct Uruchomienie
{
    int kod = -1;
    QString bledy;
};

// The frame tool with an environment and, in the child, a limit on file sizes
// (with SIGXFSZ ignored, so the write fails instead of killing it).
Uruchomienie
narzedzie(const QStringList &argumenty, long limitPliku = -1,
          const QProcessEnvironment &srodowisko = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(srodowisko);
    if (limitPliku >= 0) {
        p.setChildProcessModifier([limitPliku] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(limitPliku), static_cast<rlim_t>(limitPliku)};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    p.start(QStringLiteral(ORVENSA_KLATKA_BIN), argumenty);
    if (!p.waitForFinished(30000)) {
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// A failed write is reported in one line with the file and the reason, exits
// with 1, and leaves neither a partial file nor a temporary one; a file that
// was there keeps its contents.
TEST(NarzedzieKlatki, AFailedWriteIsReportedAndLeavesNothingBehind)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString nowy = katalog.filePath(QStringLiteral("nowy.png"));
    const QString stary = katalog.filePath(QStringLiteral("stary.png"));
    const QString tylkoDoOdczytu = katalog.filePath(QStringLiteral("ro.png"));
    const QByteArray tresc("the frame that was here before\n");
    for (const QString &plik : {stary, tylkoDoOdczytu}) {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    QFile::setPermissions(tylkoDoOdczytu, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    // The superuser may write a read-only file, and then it must work.
    const bool rootPisze = geteuid() == 0;

    const struct
    {
        QString plik;
        long limit;
        const char *powod;
    } przypadki[] = {
        {QStringLiteral("/dev/full"), -1, "No space left on device"},
        {nowy, 0, "File too large"},
        {nowy, 4096, "File too large"},
        {nowy, 7000, "File too large"},
        {stary, 4096, "File too large"},
        {katalog.path(), -1, "Is a directory"},
        {katalog.filePath(QStringLiteral("brak/k.png")), -1, "No such file or directory"},
        {tylkoDoOdczytu, -1, rootPisze ? nullptr : "Permission denied"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.plik.toStdString() + " limit " + std::to_string(p.limit));
        const Uruchomienie u = narzedzie({p.plik}, p.limit);
        if (!p.powod) {
            EXPECT_EQ(u.kod, 0) << u.bledy.toStdString();
            EXPECT_EQ(QImage(p.plik).size(), QSize(560, 440));
            continue;
        }
        EXPECT_EQ(u.kod, 1);
        EXPECT_EQ(u.bledy, QStringLiteral("orvensa-klatka: cannot write %1: %2\n")
                               .arg(p.plik, QString::fromLatin1(p.powod)));
        EXPECT_FALSE(QFile::exists(nowy));
        for (const QString &plik : {stary, tylkoDoOdczytu}) {
            QFile f(plik);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), tresc);
        }
        EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

TEST(NarzedzieKlatki, AReaderThatWentAwayIsAFailedWrite)
{
    // The reader of the pipe has long exited when the frame is written.
    QProcess p;
    p.start(QStringLiteral("bash"),
            {QStringLiteral("-c"),
             QStringLiteral("set -o pipefail; '%1' /dev/stdout | true").arg(ORVENSA_KLATKA_BIN)});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_EQ(QString::fromLocal8Bit(p.readAllStandardError()),
              QStringLiteral("orvensa-klatka: cannot write /dev/stdout: Broken pipe\n"));
}

// It never asks for a display, whatever the environment names, and a run that
// succeeds prints nothing.
TEST(NarzedzieKlatki, NeedsNoDisplayAndSucceedsSilently)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("k.png"));
    QProcessEnvironment xcbBezEkranu = QProcessEnvironment::systemEnvironment();
    xcbBezEkranu.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    xcbBezEkranu.insert(QStringLiteral("DISPLAY"), QString());
    QProcessEnvironment bezFolderu = QProcessEnvironment::systemEnvironment();
    bezFolderu.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    bezFolderu.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const auto &srodowisko : {xcbBezEkranu, bezFolderu}) {
        QFile::remove(plik);
        const Uruchomienie u = narzedzie({plik}, -1, srodowisko);
        EXPECT_EQ(u.kod, 0);
        EXPECT_EQ(u.bledy, QString());
        EXPECT_EQ(QImage(plik).convertToFormat(QImage::Format_RGB32), klatka());
    }
}

} // namespace
} // namespace orvensa
