#pragma once

#include <QString>

namespace orvensa {

// Where the program's translation into the language of this code is compiled
// in, for QTranslator::load; there is none for Polish, the program's own.
QString plikTlumaczenia(const QString &kod);

} // namespace orvensa
