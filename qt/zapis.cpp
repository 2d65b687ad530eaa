/*
 * Writes bytes to a path and encodes images as PNG in memory. ZapisPliku::otworz chooses the route
 * by what already stands at the path, and zapisz follows whichever pointer that set, so otworz
 * must come first. Failures travel as text, an empty string meaning success.
 */
#include "zapis.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace orvensa {

namespace {

// A short write says nothing of why; the next one fails and tells.
QString wszystko(QFileDevice &f, const QByteArray &dane)
{
    // Empty data skips the loop and counts as success.
    qint64 zapisane = 0;
    while (zapisane < dane.size()) {
        // A write may take only part: of 10 bytes, if 6 go, the next call offers the 4 left from
        // offset 6.
        const qint64 teraz = f.write(dane.constData() + zapisane, dane.size() - zapisane);
        // Zero counts as failure too, or the loop might never end.
        if (teraz <= 0) {
            return f.errorString();
        }
        zapisane += teraz;
    }
    return {};
}

} // namespace

// Defined here because unique_ptr needs the complete QFile and QSaveFile, which the header only
// declares.
ZapisPliku::ZapisPliku() = default;
ZapisPliku::~ZapisPliku() = default;

QString ZapisPliku::otworz(const QString &plik)
{
    const QFileInfo info(plik);
    if (info.isDir()) {
        return QString::fromLocal8Bit(std::strerror(EISDIR));
    }
    // A path where nothing exists yet goes on to QSaveFile below.
    if (info.exists() && !info.isFile()) {
        urzadzenie_ = std::make_unique<QFile>(plik);
        return urzadzenie_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                   ? QString()
                   : urzadzenie_->errorString();
    }
    plik_ = std::make_unique<QSaveFile>(plik);
    // Unbuffered: Qt's buffered flush on commit lets a short write at a size
    // limit pass unreported and puts the truncated file in place.
    return plik_->open(QIODevice::WriteOnly | QIODevice::Unbuffered) ? QString()
                                                                     : plik_->errorString();
}

QString ZapisPliku::zapisz(const QByteArray &dane)
{
    if (urzadzenie_) {
        if (QString powod = wszystko(*urzadzenie_, dane); !powod.isEmpty()) {
            return powod;
        }
        // Closing can itself fail, so the error is read only afterwards.
        urzadzenie_->close();
        return urzadzenie_->error() == QFileDevice::NoError ? QString()
                                                            : urzadzenie_->errorString();
    }
    // True when otworz was not called or failed, and after an earlier commit, which closes the
    // file.
    if (!plik_ || !plik_->isOpen()) {
        return QString::fromLocal8Bit(std::strerror(EBADF));
    }
    QString powod = wszystko(*plik_, dane);
    if (!powod.isEmpty()) {
        // After cancelWriting, commit discards the temporary and leaves the target alone; the
        // reason was already taken.
        plik_->cancelWriting();
        plik_->commit();
        return powod;
    }
    return plik_->commit() ? QString() : plik_->errorString();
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
