#pragma once

#include "srodowisko.h"
#include "widok.h"

#include <cstdio>
#include <optional>

namespace orvensa {

// The command line, read before the application object exists, so that help
// and the version need no display. Qt's own options are let through; anything
// else is an error. Returns the exit code when the program should end at once
// (0 after help or the version, 2 after an error), nothing when it should run.
// What the command line asks of the window: a view (--widok TEXT, as a link
// holds it) and a language (--jezyk pl|en|uk).
struct WierszPolecen
{
    std::optional<Widok> widok;
    std::optional<Jezyk> jezyk;
};
std::optional<int> wierszPolecen(int argc, const char *const *argv, std::FILE *wyjscie,
                                 std::FILE *bledy, WierszPolecen &wiersz);
std::optional<int> wierszPolecen(int argc, const char *const *argv, std::FILE *wyjscie,
                                 std::FILE *bledy);

} // namespace orvensa
