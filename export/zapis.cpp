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
    qint64 zapisane = 0;
    while (zapisane < dane.size()) {
        const qint64 teraz = f.write(dane.constData() + zapisane, dane.size() - zapisane);
        if (teraz <= 0) {
            return f.errorString();
        }
        zapisane += teraz;
    }
    return {};
}

QString wprost(const QString &plik, const QByteArray &dane)
{
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return f.errorString();
    }
    if (const QString powod = wszystko(f, dane); !powod.isEmpty()) {
        return powod;
    }
    f.close();
    return f.error() == QFileDevice::NoError ? QString() : f.errorString();
}

} // namespace

QString zapiszPlik(const QString &plik, const QByteArray &dane)
{
    const QFileInfo info(plik);
    if (info.isDir()) {
        return QString::fromLocal8Bit(std::strerror(EISDIR));
    }
    if (info.exists() && !info.isFile()) {
        return wprost(plik, dane);
    }
    QSaveFile f(plik);
    // Unbuffered: Qt's buffered flush on commit lets a short write at a size
    // limit pass unreported and puts the truncated file in place.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return f.errorString();
    }
    const QString powod = wszystko(f, dane);
    if (!powod.isEmpty()) {
        f.cancelWriting();
        f.commit();
        return powod;
    }
    return f.commit() ? QString() : f.errorString();
}

QByteArray kodujPng(const QImage &obraz)
{
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    QImageWriter pisarz(&bufor, "PNG");
    return pisarz.write(obraz) ? dane : QByteArray();
}

} // namespace orvensa
