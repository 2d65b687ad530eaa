#pragma once

// GoogleTest prints a failed comparison's QString as its text, not as the
// bytes of the object; a QStringList's elements too.

#include <QString>

#include <ostream>

inline void PrintTo(const QString &tekst, std::ostream *wyjscie)
{
    *wyjscie << '"' << tekst.toStdString() << '"';
}
