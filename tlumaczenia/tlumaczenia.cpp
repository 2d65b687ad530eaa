/*
 * Loads a compiled translation by its language code and looks texts up in it, falling back to the
 * Polish source when none is found.
 */
#include "tlumaczenia.h"

namespace orvensa {

QString plikTlumaczenia(const QString &kod)
{
    return QStringLiteral(":/tlumaczenia/orvensa_") + kod + QStringLiteral(".qm");
}

bool TekstyWiersza::ustaw(std::string_view kod)
{
    return tlumacz_.load(
        plikTlumaczenia(QString::fromUtf8(kod.data(), static_cast<qsizetype>(kod.size()))));
}

QByteArray TekstyWiersza::operator()(const char *polski, const QStringList &argumenty) const
{
    QString t = tlumacz_.translate(kontekst_, polski);
    if (t.isEmpty()) {
        t = QString::fromUtf8(polski);
    }
    for (const QString &a : argumenty) {
        // arg() fills the lowest-numbered marker left, so the first argument goes to %1, the next
        // to %2.
        t = t.arg(a);
    }
    return t.toUtf8();
}

std::string TekstyWiersza::rdzenia(std::string_view polski) const
{
    const std::string zrodlo(polski);
    const QString t = tlumacz_.translate("orvensa", zrodlo.c_str()) /* the core's context */;
    return t.isEmpty() ? zrodlo : t.toStdString();
}

} // namespace orvensa
