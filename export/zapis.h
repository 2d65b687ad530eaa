#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace orvensa {

// Writes the bytes to the file so that it either holds all of them or stays as
// it was: through a temporary file renamed over it, every step checked. A
// device or a pipe, which can't be replaced, is written straight, every write
// checked. Returns the reason of a failure in the system's words, or nothing.
QString zapiszPlik(const QString &plik, const QByteArray &dane);

// The image as a PNG file's bytes; empty if it can't be encoded.
QByteArray kodujPng(const QImage &obraz);

} // namespace orvensa
