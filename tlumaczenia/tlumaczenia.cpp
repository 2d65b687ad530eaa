#include "tlumaczenia.h"

namespace orvensa {

QString plikTlumaczenia(const QString &kod)
{
    return QStringLiteral(":/tlumaczenia/orvensa_") + kod + QStringLiteral(".qm");
}

} // namespace orvensa
