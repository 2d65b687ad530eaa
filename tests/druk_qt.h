#pragma once

// GoogleTest prints a failed comparison's QString as its text, not as the
// bytes of the object; a QStringList's elements too. A QImage prints its size,
// so that two frames that differ say at least that much.

#include <QImage>
#include <QString>

#include <ostream>

inline void PrintTo(const QString &tekst, std::ostream *wyjscie)
{
    *wyjscie << '"' << tekst.toStdString() << '"';
}

inline void PrintTo(const QImage &obraz, std::ostream *wyjscie)
{
    *wyjscie << "QImage " << obraz.width() << "x" << obraz.height() << ", format "
             << static_cast<int>(obraz.format());
}
