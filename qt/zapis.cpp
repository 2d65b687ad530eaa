#include "zapis.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <array>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace orvensa {

namespace {

struct Powod
{
    int blad;
    const char *tekst;
};

// The reasons a pupil or a teacher meets, said in their language.
constexpr std::array<Powod, 8> powody{{
    {ENOENT, QT_TRANSLATE_NOOP("orvensa", "nie ma takiego folderu")},
    {ENOTDIR, QT_TRANSLATE_NOOP("orvensa", "nie ma takiego folderu")},
    {EACCES, QT_TRANSLATE_NOOP("orvensa", "brak uprawnień do zapisu")},
    {EPERM, QT_TRANSLATE_NOOP("orvensa", "brak uprawnień do zapisu")},
    {ENOSPC, QT_TRANSLATE_NOOP("orvensa", "brak miejsca na dysku")},
    {EDQUOT, QT_TRANSLATE_NOOP("orvensa", "brak miejsca na dysku")},
    {EROFS, QT_TRANSLATE_NOOP("orvensa", "system plików jest tylko do odczytu")},
    {EISDIR, QT_TRANSLATE_NOOP("orvensa", "to jest folder")},
}};

// A short write says nothing of why; the next one fails and tells. The
// reason's errno comes with it.
std::pair<int, QString> wszystko(QFileDevice &f, const QByteArray &dane)
{
    qint64 zapisane = 0;
    while (zapisane < dane.size()) {
        errno = 0;
        const qint64 teraz = f.write(dane.constData() + zapisane, dane.size() - zapisane);
        if (teraz <= 0) {
            const int blad = errno;
            return {blad, f.errorString()};
        }
        zapisane += teraz;
    }
    return {0, {}};
}

// What stops a file from being opened where Qt's own message says no more
// than that it failed: a missing folder, a folder in the file's place, a
// folder or a file that may not be written, a read-only file system.
int przyczyna(const QString &plik, int blad)
{
    const QFileInfo info(plik);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists()) {
        return ENOENT;
    }
    if (!folder.isDir()) {
        return ENOTDIR;
    }
    if (info.isDir()) {
        return EISDIR;
    }
    const QByteArray cel =
        QFile::encodeName(info.exists() ? info.absoluteFilePath() : folder.absoluteFilePath());
    if (::access(cel.constData(), W_OK) != 0) {
        return errno;
    }
    return blad;
}

} // namespace

QString powodZapisu(int blad, const QString &systemowy, const Tlumaczenie &tlumaczenie)
{
    for (const Powod &p : powody) {
        if (p.blad == blad) {
            return tlumaczenie ? QString::fromStdString(tlumaczenie(p.tekst))
                               : QCoreApplication::translate("orvensa", p.tekst);
        }
    }
    return systemowy;
}

ZapisPliku::ZapisPliku() = default;
ZapisPliku::ZapisPliku(Tlumaczenie tlumaczenie) : tlumaczenie_(std::move(tlumaczenie)) {}
ZapisPliku::~ZapisPliku() = default;

QString ZapisPliku::powod(int blad, const QString &systemowy) const
{
    return powodZapisu(blad, systemowy, tlumaczenie_);
}

QString ZapisPliku::otworz(const QString &plik)
{
    const QFileInfo info(plik);
    if (info.isDir()) {
        return powod(EISDIR, QString::fromLocal8Bit(std::strerror(EISDIR)));
    }
    if (info.exists() && !info.isFile()) {
        urzadzenie_ = std::make_unique<QFile>(plik);
        errno = 0;
        if (urzadzenie_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return {};
        }
        const int blad = errno;
        return powod(blad, urzadzenie_->errorString());
    }
    plik_ = std::make_unique<QSaveFile>(plik);
    // Unbuffered: Qt's buffered flush on commit lets a short write at a size
    // limit pass unreported and puts the truncated file in place.
    errno = 0;
    if (plik_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return {};
    }
    const int blad = errno;
    return powod(przyczyna(plik, blad), plik_->errorString());
}

QString ZapisPliku::zapisz(const QByteArray &dane)
{
    if (urzadzenie_) {
        if (auto [blad, tekst] = wszystko(*urzadzenie_, dane); !tekst.isEmpty()) {
            return powod(blad, tekst);
        }
        errno = 0;
        urzadzenie_->close();
        const int blad = errno;
        return urzadzenie_->error() == QFileDevice::NoError
                   ? QString()
                   : powod(blad, urzadzenie_->errorString());
    }
    if (!plik_ || !plik_->isOpen()) {
        return QString::fromLocal8Bit(std::strerror(EBADF));
    }
    if (auto [blad, tekst] = wszystko(*plik_, dane); !tekst.isEmpty()) {
        plik_->cancelWriting();
        plik_->commit();
        return powod(blad, tekst);
    }
    errno = 0;
    if (plik_->commit()) {
        return {};
    }
    const int blad = errno;
    return powod(blad, plik_->errorString());
}

QString zapiszPlik(const QString &plik, const QByteArray &dane)
{
    ZapisPliku zapis;
    if (QString powod = zapis.otworz(plik); !powod.isEmpty()) {
        return powod;
    }
    return zapis.zapisz(dane);
}

QByteArray kodujPng(const QImage &obraz)
{
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    QImageWriter pisarz(&bufor, "PNG");
    // A failed encoding may leave partial bytes in dane, so they are dropped.
    return pisarz.write(obraz) ? dane : QByteArray();
}

} // namespace orvensa
