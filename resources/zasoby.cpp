#include "zasoby.h"

#include <QtGlobal>

// Outside any namespace, as the registration's own function is.
static void zarejestruj()
{
    Q_INIT_RESOURCE(obrazki);
}

namespace orvensa {

void zaladujObrazki()
{
    // Registering again is harmless: Qt keeps each set of resources once.
    zarejestruj();
}

} // namespace orvensa
