#pragma once

#include "widok.h"

#include <cstdio>
#include <optional>

namespace orvensa {

// The command line, read before the application object exists, so that help
// and the version need no display. Qt's own options are let through; anything
// else is an error. Returns the exit code when the program should end at once
// (0 after help or the version, 2 after an error), nothing when it should run.
// --widok TEXT, the view a link holds, goes into widok.
std::optional<int> wierszPolecen(int argc, const char *const *argv, std::FILE *wyjscie,
                                 std::FILE *bledy, std::optional<Widok> &widok);
std::optional<int> wierszPolecen(int argc, const char *const *argv, std::FILE *wyjscie,
                                 std::FILE *bledy);

} // namespace orvensa
