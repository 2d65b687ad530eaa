// The frame tool's video, read back by Debian's ffmpeg: what ffprobe finds in
// it, the lossless frames against the tool's PNGs, the default mode's PSNR
// against the GIF's exact frames, and the tool's refusals.

#include "druk_qt.h"
#include "odtwarzanie.h"
#include "ustawienia.h"
#include "widok.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <string>
#include <utility>
#include <variant>

#include <sys/resource.h>

namespace orvensa {
namespace {

// Under env -i there is no PATH to search.
QString program(const QString &nazwa)
{
    QString p = QStandardPaths::findExecutable(nazwa);
    return p.isEmpty() ? QStandardPaths::findExecutable(nazwa, {QStringLiteral("/usr/bin")}) : p;
}

struct Wynik
{
    int kod = -1;
    QByteArray wyjscie;
    QByteArray bledy;
};

Wynik uruchom(const QString &co, const QStringList &argumenty, long limitPliku = -1)
{
    QProcess p;
    if (limitPliku >= 0) {
        p.setChildProcessModifier([limitPliku] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(limitPliku), static_cast<rlim_t>(limitPliku)};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    p.start(co, argumenty);
    // Generous: a video is encoded on a machine that may be busy.
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

Wynik narzedzie(const QStringList &argumenty, long limitPliku = -1)
{
    return uruchom(QStringLiteral(ORVENSA_KLATKA_BIN), argumenty, limitPliku);
}

Odtwarzanie odtwarzanie(const QString &widok)
{
    Odtwarzanie o;
    o.ustawWidok(std::get<Widok>(czytajWidok(widok.toStdString())));
    return o;
}

// Where two pictures first differ, or nothing when they don't.
std::string roznica(const QImage &a, const QImage &b)
{
    if (a.size() != b.size()) {
        return "size";
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16)
                    .toStdString();
            }
        }
    }
    return {};
}

class Film : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(katalog.isValid());
        ASSERT_FALSE(program(QStringLiteral("ffprobe")).isEmpty())
            << "ffprobe (ffmpeg) is missing: scripts/install-deps.sh test";
    }

    // The video stream and the container as ffprobe reads them, its frames
    // counted by decoding them.
    QJsonObject sonda(const QString &plik)
    {
        const Wynik w =
            uruchom(program(QStringLiteral("ffprobe")),
                    {"-v", "error", "-count_frames", "-select_streams", "v", "-show_entries",
                     "stream=codec_name,profile,pix_fmt,width,height,r_frame_rate,avg_frame_rate,"
                     "nb_read_frames:format=format_name,duration",
                     "-of", "json", plik});
        EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(w.wyjscie).object();
        QJsonObject strumien = o.value("streams").toArray().at(0).toObject();
        strumien.insert("format_name", o.value("format").toObject().value("format_name"));
        strumien.insert("duration", o.value("format").toObject().value("duration"));
        strumien.insert("streams", o.value("streams").toArray().size());
        return strumien;
    }

    QString plik(const char *nazwa) const { return katalog.filePath(QString::fromUtf8(nazwa)); }

    QTemporaryDir katalog;
};

// One loop of the GIF, a frame a tick at 25 a second, at the scale asked
// for: every loop lasts at least ten seconds, so the video is one loop.
TEST_F(Film, TheToolWritesTheLoopAsVp9InWebmAt25FramesASecond)
{
    const struct
    {
        QString widok;
        int skala;
        bool bezstratnie;
        const char *profil;
        const char *pikseli;
    } przypadki[] = {
        {"takt=0", 1, false, "Profile 0", "yuv420p"},
        {"predkosc=stala&lambda=300&wartosci&sonda=40&takt=9", 1, false, "Profile 0", "yuv420p"},
        {"takt=0", 2, true, "Profile 1", "gbrp"},
        {"wartosci&takt=5", 3, true, "Profile 1", "gbrp"},
    };
    for (const auto &p : przypadki) {
        QStringList argumenty{"--webm", "--skala", QString::number(p.skala), "--widok", p.widok};
        if (p.bezstratnie) {
            argumenty << "--bezstratnie";
        }
        const QString film = plik("film.webm");
        const Wynik w = narzedzie(argumenty << film);
        ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
        const Odtwarzanie o = odtwarzanie(p.widok);
        const auto taktow = static_cast<int>(o.fala().taktowPowtorzenia());
        ASSERT_GE(taktow, 250);
        const QJsonObject s = sonda(film);
        const std::string opis = argumenty.join(' ').toStdString();
        EXPECT_EQ(s.value("streams").toInt(), 1) << opis;
        EXPECT_EQ(s.value("codec_name").toString(), "vp9") << opis;
        EXPECT_EQ(s.value("profile").toString(), p.profil) << opis;
        EXPECT_EQ(s.value("pix_fmt").toString(), p.pikseli) << opis;
        EXPECT_TRUE(s.value("format_name").toString().split(',').contains("webm")) << opis;
        EXPECT_EQ(s.value("r_frame_rate").toString(), "25/1") << opis;
        EXPECT_EQ(s.value("avg_frame_rate").toString(), "25/1") << opis;
        EXPECT_EQ(s.value("nb_read_frames").toString().toInt(), taktow) << opis;
        EXPECT_DOUBLE_EQ(s.value("duration").toString().toDouble(), taktow / 25.0) << opis;
        EXPECT_EQ(s.value("width").toInt(), szerokoscObrazu * p.skala) << opis;
        EXPECT_EQ(s.value("height").toInt(), o.wysokoscKlatki() * p.skala) << opis;
    }
}

// Lossless, a decoded frame is the tool's PNG of its tick, exactly: the first,
// the second, one in the middle and the last of the loop.
TEST_F(Film, TheLosslessVideoDecodesToTheToolsPngFrames)
{
    const QString widok = QStringLiteral("predkosc=stala&lambda=300&wartosci&sonda=40");
    const QString film = plik("film.webm");
    const Wynik w = narzedzie({"--webm", "--bezstratnie", "--widok", widok, film});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    const QString klatki = plik("k%03d.png");
    const Wynik d = uruchom(program(QStringLiteral("ffmpeg")),
                            {"-v", "error", "-i", film, "-vf", "format=rgb24", klatki});
    ASSERT_EQ(d.kod, 0) << d.bledy.toStdString();
    const int taktow = static_cast<int>(odtwarzanie(widok).fala().taktowPowtorzenia());
    for (const int k : {0, 1, taktow / 2, taktow - 1}) {
        const QString png = plik("wzor.png");
        ASSERT_EQ(narzedzie({"--widok", widok + QStringLiteral("&takt=%1").arg(k), png}).kod, 0);
        const QImage wzor = QImage(png).convertToFormat(QImage::Format_RGB32);
        const QImage zFilmu =
            QImage(katalog.filePath(QStringLiteral("k%1.png").arg(k + 1, 3, 10, QChar('0'))))
                .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(zFilmu.isNull()) << k;
        EXPECT_EQ(roznica(zFilmu, wzor), "") << k;
    }
    EXPECT_TRUE(
        QFile::exists(katalog.filePath(QStringLiteral("k%1.png").arg(taktow, 3, 10, QChar('0')))));
    EXPECT_FALSE(QFile::exists(
        katalog.filePath(QStringLiteral("k%1.png").arg(taktow + 1, 3, 10, QChar('0')))));
}

// ffmpeg's PSNR of two videos' frames through a filter graph: the average
// and the worst frame's.
std::pair<double, double> psnr(const QString &a, const QString &b, const char *filtr)
{
    const Wynik d =
        uruchom(program(QStringLiteral("ffmpeg")),
                {"-v", "info", "-nostats", "-i", a, "-i", b, "-lavfi", filtr, "-f", "null", "-"});
    EXPECT_EQ(d.kod, 0) << d.bledy.toStdString();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("PSNR .* average:([0-9.]+) min:([0-9.]+)"))
            .match(QString::fromUtf8(d.bledy));
    EXPECT_TRUE(m.hasMatch()) << d.bledy.toStdString();
    return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

// The default mode against the GIF's frames, which are the pictures exactly:
// 4:2:0, so that every player decodes it, its luma at least 40 dB in every
// frame, and its colour as near the pictures as 4:2:0 lets any video come (a
// line one pixel wide shares its chroma with its neighbours: about 28 dB).
TEST_F(Film, TheDefaultModeKeeps40DecibelsInEveryFrame)
{
    const QString widok = QStringLiteral("wartosci&sonda=40&linijka&takt=3");
    const QString film = plik("film.webm");
    const QString gif = plik("okres.gif");
    ASSERT_EQ(narzedzie({"--webm", "--widok", widok, film}).kod, 0);
    ASSERT_EQ(narzedzie({"--gif", "--widok", widok, gif}).kod, 0);
    const auto [luma, najgorszaLuma] =
        psnr(film, gif,
             "[0:v]format=yuv420p,extractplanes=y[a];"
             "[1:v]scale=out_color_matrix=bt709:out_range=tv,format=yuv420p,extractplanes=y[b];"
             "[a][b]psnr");
    EXPECT_GE(luma, 40.0);
    EXPECT_GE(najgorszaLuma, 40.0);
    const auto [rgb, najgorszeRgb] =
        psnr(film, gif,
             "[0:v]scale=in_color_matrix=bt709:in_range=tv,format=rgb24[a];"
             "[1:v]format=rgb24[b];[a][b]psnr");
    const auto [granica, najgorszaGranica] =
        psnr(gif, gif,
             "[0:v]scale=out_color_matrix=bt709:out_range=tv,format=yuv420p,"
             "scale=in_color_matrix=bt709:in_range=tv,format=rgb24[a];"
             "[1:v]format=rgb24[b];[a][b]psnr");
    EXPECT_GE(rgb, granica - 1.0);
    EXPECT_GE(najgorszeRgb, najgorszaGranica - 1.0);
}

// Ten seconds at x1 take less than 1 MB.
TEST_F(Film, TenSecondsAtX1TakeLessThanAMegabyte)
{
    const QString film = plik("film.webm");
    ASSERT_EQ(narzedzie({"--webm", "--widok", "takt=17", film}).kod, 0);
    EXPECT_EQ(sonda(film).value("nb_read_frames").toString().toInt(), 250);
    EXPECT_LT(QFileInfo(film).size(), 1000000);
}

// One kind of output, the lossless mode only for a video; a place that can't
// be written refused, and a write cut short leaves the old file whole.
TEST_F(Film, TheToolRefusesBadCallsAndWritesAllOrNothing)
{
    const QString film = plik("film.webm");
    EXPECT_EQ(narzedzie({"--webm", "--gif", film}).kod, 2);
    EXPECT_EQ(narzedzie({"--webm", "--svg", film}).kod, 2);
    EXPECT_EQ(narzedzie({"--bezstratnie", film}).kod, 2);
    EXPECT_EQ(narzedzie({"--bezstratnie", "--gif", film}).kod, 2);
    EXPECT_EQ(narzedzie({"--webm", plik("brak/film.webm")}).kod, 1);
    EXPECT_EQ(narzedzie({"--webm", "/dev/full"}).kod, 1);
    const QByteArray stary = "the video that was here before\n";
    {
        QFile f(film);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(stary);
    }
    EXPECT_EQ(narzedzie({"--webm", "--bezstratnie", film}, 65536).kod, 1);
    QFile f(film);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), stary);
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
} // namespace orvensa
