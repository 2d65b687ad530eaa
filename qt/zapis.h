#pragma once

#include "tlumaczenie.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

class QFile;
class QSaveFile;

namespace orvensa {

// A file written all or nothing, opened before its contents are made, so that
// a target that can't be written (a missing folder, a read-only disk) is told
// at once, not after a long encoding. Left without zapisz, it leaves the file
// as it was and no temporary behind.
class ZapisPliku
{
public:
    // The reasons in the application's language, or in the one tlumaczenie gives.
    ZapisPliku();
    explicit ZapisPliku(Tlumaczenie tlumaczenie);
    ~ZapisPliku();
    ZapisPliku(const ZapisPliku &) = delete;
    ZapisPliku &operator=(const ZapisPliku &) = delete;

    // The reason the file can't be written (powodZapisu), or nothing.
    QString otworz(const QString &plik);
    // Writes the bytes and puts the file in place; the reason of a failure, or nothing.
    QString zapisz(const QByteArray &dane);

private:
    QString powod(int blad, const QString &systemowy) const;

    Tlumaczenie tlumaczenie_;
    std::unique_ptr<QSaveFile> plik_;
    // A device or a pipe, which can't be replaced, is written straight.
    std::unique_ptr<QFile> urzadzenie_;
};

// Writes the bytes to the file so that it either holds all of them or stays as
// it was: through a temporary file renamed over it, every step checked. A
// device or a pipe, which can't be replaced, is written straight, every write
// checked. Returns the reason of a failure (powodZapisu), in the application's
// language, or nothing.
QString zapiszPlik(const QString &plik, const QByteArray &dane);

// Why a write failed, from its errno: the common reasons (no such folder, no
// permission, the disk full, a read-only file system, a folder where the file
// would be) in the language of the translation, or of the application without
// one; any other in the system's words, systemowy.
QString powodZapisu(int blad, const QString &systemowy, const Tlumaczenie &tlumaczenie = {});

// The image as a PNG file's bytes; empty if it can't be encoded.
QByteArray kodujPng(const QImage &obraz);

} // namespace orvensa
