#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <string>
#include <string_view>

namespace orvensa {

// Where the program's translation into the language of this code is compiled
// in, for QTranslator::load; there is none for Polish, the program's own.
QString plikTlumaczenia(const QString &kod);

// What a command-line program says, help and refusals, in the language asked
// for, read straight from the program's translation: it needs no application
// object, so it speaks before there is one and where there never is.
class TekstyWiersza
{
public:
    explicit TekstyWiersza(const char *kontekst) : kontekst_(kontekst) {}

    // A code of the program's languages, checked by the caller. False for
    // Polish, the program's own, which has no translation to load.
    bool ustaw(std::string_view kod);

    // The text of this context with %1, %2 … filled in, as UTF-8.
    QByteArray operator()(const char *polski, const QStringList &argumenty = {}) const;

    // A text of the core's, as the program translates it.
    std::string rdzenia(std::string_view polski) const;

private:
    const char *kontekst_;
    QTranslator tlumacz_;
};

} // namespace orvensa
