#pragma once

#include <string>

namespace orvensa::testy {

// Asks a top-level window to close the way a window manager does: a
// WM_PROTOCOLS client message carrying WM_DELETE_WINDOW.
bool wyslijWmDeleteWindow(const std::string &ekran, unsigned long okno);

} // namespace orvensa::testy
