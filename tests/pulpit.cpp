/*
 * Runs an X display for a test and talks to it through child processes. The constructor starts the
 * server and stores its display name in ekran_, which later goes to the programs under test, to
 * xdotool and to the screenshot tool. Window queries pass through xdotool() and widoczne(), and
 * the waiting methods repeat them by way of czekaj() until they succeed or time runs out. Callers
 * need to check dziala() first, since construction reports failure only by leaving ekran_ empty.
 */
#include "pulpit.h"

#include <QColorSpace>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

namespace orvensa::testy {

Pulpit::Pulpit(QSize rozmiar)
{
    // Xvfb picks a free display itself and tells its number on the given descriptor.
    // Without -noreset the server resets whenever its last client leaves, as each
    // xdotool call does, and a program connecting just then is refused.
    serwer_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                   QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(rozmiar.width()).arg(rozmiar.height()),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!serwer_.waitForStarted(10000)) {
        return;
    }
    QElapsedTimer zegar;
    zegar.start();
    QByteArray wyjscie;
    // The number may arrive in pieces, so reading goes on until the newline that ends it. The loop
    // also ends when the server exits, for instance at a failed start, instead of sitting out the
    // 15 seconds.
    while (!wyjscie.contains('\n') && zegar.elapsed() < 15000 &&
           serwer_.state() == QProcess::Running) {
        serwer_.waitForReadyRead(500);
        wyjscie += serwer_.readAllStandardOutput();
    }
    const QByteArray numer = wyjscie.trimmed();
    if (!numer.isEmpty()) {
        // Output "99\n" becomes ":99".
        ekran_ = QStringLiteral(":") + QString::fromLatin1(numer);
    }
}

// A polite stop comes first, so that the server can remove its own lock and socket files; it is
// killed only if it is still running after five seconds. After zatrzymajSerwer() nothing is left
// to stop.
Pulpit::~Pulpit()
{
    if (serwer_.state() != QProcess::NotRunning) {
        serwer_.terminate();
        if (!serwer_.waitForFinished(5000)) {
            serwer_.kill();
            serwer_.waitForFinished(5000);
        }
    }
}

// Kills outright, giving the server no chance to close its connections in order, and waits for the
// process to end. ekran_ keeps its value, so dziala() stays true afterwards.
void Pulpit::zatrzymajSerwer()
{
    serwer_.kill();
    serwer_.waitForFinished(10000);
}

// Returns without waiting for the program to start; the caller owns the process and usually
// follows with czekajNaOkno().
void Pulpit::uruchom(QProcess &program, const QString &plik) const
{
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // Either of these two variables, inherited from the session running the tests, could steer a
    // Qt program away from the X display set below.
    srodowisko.remove(QStringLiteral("QT_QPA_PLATFORM"));
    srodowisko.remove(QStringLiteral("WAYLAND_DISPLAY"));
    srodowisko.insert(QStringLiteral("DISPLAY"), ekran_);
    srodowisko.insert(QStringLiteral("HOME"), dom_.path());
    srodowisko.insert(QStringLiteral("XDG_CONFIG_HOME"), dom_.filePath(QStringLiteral(".config")));
    // Its temporary files too, so a test can see all that a run leaves behind.
    QDir(dom_.path()).mkpath(QStringLiteral("tmp"));
    srodowisko.insert(QStringLiteral("TMPDIR"), dom_.filePath(QStringLiteral("tmp")));
    // Where Qt would otherwise make its runtime folder: inside TMPDIR.
    const QString uruchomieniowy = dom_.filePath(QStringLiteral("run"));
    QDir(dom_.path()).mkpath(QStringLiteral("run"));
    // The runtime folder has to be accessible to its owner alone, or Qt complains about its
    // permissions.
    QFile::setPermissions(uruchomieniowy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    srodowisko.insert(QStringLiteral("XDG_RUNTIME_DIR"), uruchomieniowy);
    program.setProcessEnvironment(srodowisko);
    program.start(plik, {});
}

std::optional<QString> Pulpit::xdotool(const QStringList &argumenty, int ms) const
{
    QProcess x;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("DISPLAY"), ekran_);
    x.setProcessEnvironment(srodowisko);
    x.start(QStringLiteral("xdotool"), argumenty);
    // This is also false when xdotool could not be started; the kill then has nothing to do.
    if (!x.waitForFinished(ms)) {
        x.kill();
        x.waitForFinished();
        return std::nullopt;
    }
    if (x.exitStatus() != QProcess::NormalExit || x.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(x.readAllStandardOutput());
}

// The title is placed in a regular expression between ^ and $, so characters such as a dot or a
// bracket in it act as pattern signs.
std::optional<unsigned long> Pulpit::widoczne(const QString &tytul) const
{
    const auto wynik =
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), QStringLiteral("^") + tytul + QStringLiteral("$")});
    // xdotool fails when it finds nothing.
    if (!wynik || wynik->trimmed().isEmpty()) {
        return std::nullopt;
    }
    // Output "12\n34\n" gives 34. Without the trim the last piece would be empty and convert to 0.
    return wynik->trimmed().split('\n').constLast().toULong();
}

// The condition is asked before the clock is checked, so even with ms at 0 it runs once. With ms
// at 250 and a quick condition it is asked at about 0, 100, 200 and 300 ms before the answer is
// false.
bool Pulpit::czekaj(const std::function<bool()> &warunek, int ms)
{
    QElapsedTimer zegar;
    zegar.start();
    while (!warunek()) {
        if (zegar.elapsed() >= ms) {
            return false;
        }
        QThread::msleep(100);
    }
    return true;
}

std::optional<unsigned long> Pulpit::czekajNaOkno(const QString &tytul, int ms) const
{
    std::optional<unsigned long> okno;
    // Each attempt overwrites okno, so after a timeout it is empty and the result of czekaj() need
    // not be looked at.
    czekaj([&] { return (okno = widoczne(tytul)).has_value(); }, ms);
    return okno;
}

// widoczne() is also empty when xdotool itself fails, so a display that has died counts as the
// window being gone.
bool Pulpit::czekajAzZniknie(const QString &tytul, int ms) const
{
    return czekaj([&] { return !widoczne(tytul); }, ms);
}

std::optional<QRect> Pulpit::polozenie(unsigned long okno) const
{
    const auto wynik = xdotool(
        {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(okno)});
    if (!wynik) {
        return std::nullopt;
    }
    // Starts at 0,0 with no size. Moving an edge keeps the size and setting a size keeps the
    // corner, so the lines may come in any order; other keys are skipped.
    QRect r;
    for (const QString &linia : wynik->split('\n')) {
        const QString wartosc = linia.section('=', 1);
        if (linia.startsWith(QStringLiteral("X="))) {
            r.moveLeft(wartosc.toInt());
        } else if (linia.startsWith(QStringLiteral("Y="))) {
            r.moveTop(wartosc.toInt());
        } else if (linia.startsWith(QStringLiteral("WIDTH="))) {
            r.setWidth(wartosc.toInt());
        } else if (linia.startsWith(QStringLiteral("HEIGHT="))) {
            r.setHeight(wartosc.toInt());
        }
    }
    return r;
}

void Pulpit::kliknij(unsigned long okno, QPoint punkt) const
{
    // Move and click are chained in one run, so the pointer is in place, relative to the window,
    // before button 1 goes down.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(okno),
             QString::number(punkt.x()), QString::number(punkt.y()), QStringLiteral("click"),
             QStringLiteral("1")});
}

void Pulpit::nacisnij(unsigned long okno, const QString &klawisz) const
{
    // The key is sent to whichever window has the focus, so the focus must have arrived first;
    // --sync waits for that.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(okno)});
    xdotool({QStringLiteral("key"), klawisz});
}

// Gives a null image when the capture fails or takes longer than 20 seconds.
QImage Pulpit::zrzut() const
{
    QProcess import;
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-display"), ekran_, QStringLiteral("-window"),
                  QStringLiteral("root"), QStringLiteral("png:-")});
    if (!import.waitForFinished(20000) || import.exitCode() != 0) {
        return {};
    }
    QImage zrzut = QImage::fromData(import.readAllStandardOutput(), "PNG")
                       .convertToFormat(QImage::Format_RGB32);
    // The PNG says sRGB; drop that, so the picture compares equal to the frames
    // drawn in memory, which carry no colour space.
    zrzut.setColorSpace(QColorSpace());
    return zrzut;
}

} // namespace orvensa::testy
