#pragma once

#include "odtwarzanie.h"
#include "polecenia.h"

#include <array>
#include <cstddef>

class QAction;
class QActionGroup;
class QWidget;

namespace orvensa {

// Every command of the table the window offers, as an action of the window
// named by its row: a group's is its submenu's, its choices' actions in its
// group. The keys are window-wide, so they act in the window and in the
// full-screen picture, and not while a menu or a dialog is open; the
// picture's menu shows them, and the menu bar's entries stay as they are.
class AkcjePolecen
{
public:
    // Made once, in the window, after its controls.
    void zbuduj(QWidget &okno);

    // The command's own action, a group's the submenu's; null for one the
    // window doesn't offer as an action.
    QAction *akcja(Polecenie p) const { return akcje_[static_cast<std::size_t>(p)]; }
    // A group's choices; null for a command that isn't one.
    QActionGroup *grupa(Polecenie p) const { return grupy_[static_cast<std::size_t>(p)]; }

    // The playback's state on its commands: the choices checked, the switches
    // on or off, what is available. Quietly: their handlers would apply each
    // value again.
    void pokaz(const Stan &stan) const;
    // Every caption in the language chosen, and that language checked.
    void przetlumacz() const;

private:
    QAction *zbudujGrupe(QWidget &okno, const OpisPolecenia &p);

    std::array<QAction *, liczbaPolecen> akcje_{};
    std::array<QActionGroup *, liczbaPolecen> grupy_{};
};

} // namespace orvensa
