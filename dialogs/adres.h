#pragma once

#include <QString>

namespace orvensa {

// The lecture notes on electromagnetic waves: an open textbook. The link's
// caption, the address in the description and the page opened all use this.
inline QString adresWykladow()
{
    return QStringLiteral("https://openstax.org/details/books/university-physics-volume-2");
}

} // namespace orvensa
