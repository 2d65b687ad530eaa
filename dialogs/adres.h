#pragma once

#include "teksty.h"

#include <QString>

namespace orvensa {

// The core's address of the lecture notes, as the dialogs hand it to Qt.
inline QString adresWykladow()
{
    return QString::fromUtf8(teksty::adresWykladow.data(),
                             static_cast<qsizetype>(teksty::adresWykladow.size()));
}

} // namespace orvensa
