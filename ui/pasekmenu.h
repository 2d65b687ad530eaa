#pragma once

class QMainWindow;

namespace orvensa {

// The window's menu bar as the keyboard works it: F10 puts the keyboard into
// it, as a lone Alt does, and while the keyboard is there the entry that Enter
// and the arrows act on is drawn pressed.
void prowadzPasekKlawiatura(QMainWindow &okno);

} // namespace orvensa
