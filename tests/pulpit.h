#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace orvensa::testy {

// A private X server (Xvfb) for one test, driven the way a person would drive
// it: xdotool for the pointer and keys, ImageMagick's import for screenshots.
class Pulpit
{
public:
    explicit Pulpit(QSize rozmiar = {1024, 768});
    ~Pulpit();
    Pulpit(const Pulpit &) = delete;
    Pulpit &operator=(const Pulpit &) = delete;

    bool dziala() const { return !ekran_.isEmpty(); }
    const QString &ekran() const { return ekran_; }

    // Starts a program on this display; the platform is the real X one, and
    // its home and its TMPDIR folders of its own, which this display keeps
    // while it lives.
    void uruchom(QProcess &program, const QString &plik) const;
    QString dom() const { return dom_.path(); }
    // The display goes away under whatever runs on it, as when an X server dies.
    void zatrzymajSerwer();

    // The id of the visible top-level window with exactly this title, once it shows.
    std::optional<unsigned long> czekajNaOkno(const QString &tytul, int ms = 15000) const;
    // Whether no visible window has this title any more, within the time given.
    bool czekajAzZniknie(const QString &tytul, int ms = 10000) const;
    std::optional<QRect> polozenie(unsigned long okno) const;

    void kliknij(unsigned long okno, QPoint punkt) const;
    void nacisnij(unsigned long okno, const QString &klawisz) const;
    QImage zrzut() const;

    // Runs xdotool and returns what it printed, or nothing when it failed.
    std::optional<QString> xdotool(const QStringList &argumenty, int ms = 10000) const;

    // Whether the condition holds within the time given, asked every 100 ms:
    // a test waits for what it expects, never a fixed time.
    static bool czekaj(const std::function<bool()> &warunek, int ms = 15000);

private:
    // The newest visible window with exactly this title.
    std::optional<unsigned long> widoczne(const QString &tytul) const;

    QProcess serwer_;
    QTemporaryDir dom_;
    QString ekran_;
};

} // namespace orvensa::testy
