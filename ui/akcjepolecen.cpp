/*
 * Builds the window's QActions from tabelaPolecen and later refreshes their state and captions.
 * zbuduj fills akcje_ and grupy_, indexed by command id; pokaz and przetlumacz walk the same table
 * and look rows up there, so zbuduj has to run first. The actions are made without captions, which
 * come from przetlumacz.
 */
#include "akcjepolecen.h"

#include "srodowisko.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QSignalBlocker>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace orvensa {

void AkcjePolecen::zbuduj(QWidget &okno)
{
    for (const OpisPolecenia &p : tabelaPolecen) {
        // A skipped row leaves its slot null, which pokaz and przetlumacz test before use.
        if (!naTwarzy(p, Twarz::pulpit) || p.rodzaj == Rodzaj::liczba) {
            continue;
        }
        QAction *a = p.rodzaj == Rodzaj::wybor ? zbudujGrupe(okno, p) : new QAction(&okno);
        a->setObjectName(QString::fromUtf8(p.nazwa));
        a->setCheckable(p.rodzaj == Rodzaj::przelacznik);
        akcje_[static_cast<std::size_t>(p.id)] = a;
        if (!p.klawisze.empty()) {
            a->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(p.klawisze),
                                                         QKeySequence::PortableText));
            // Qt heeds an action's shortcut only once the action belongs to a widget.
            okno.addAction(a);
        }
    }
}

// A group of choices as a submenu of checkable entries, one checked, each
// carrying its value; the submenu's own action stands for the group.
QAction *AkcjePolecen::zbudujGrupe(QWidget &okno, const OpisPolecenia &p)
{
    auto *menu = new QMenu(&okno);
    menu->setObjectName(QString::fromUtf8(p.nazwa));
    auto *grupa = new QActionGroup(menu);
    for (const Wybor &w : p.wybory) {
        QAction *a = menu->addAction(QString());
        a->setObjectName(QString::fromUtf8(w.nazwa));
        a->setCheckable(true);
        a->setData(w.wartosc);
        grupa->addAction(a);
    }
    // Needs at least one choice in the row: constFirst must not be called on an empty list.
    grupa->actions().constFirst()->setChecked(true);
    grupy_[static_cast<std::size_t>(p.id)] = grupa;
    return menu->menuAction();
}

void AkcjePolecen::pokaz(const Stan &stan) const
{
    for (const OpisPolecenia &p : tabelaPolecen) {
        if (p.wykonawca != Wykonawca::rdzen) {
            continue;
        }
        if (QActionGroup *g = grupa(p.id)) {
            // The group is exclusive by default, so the entry equal to the state's value ends up
            // the only one checked; with no match none stays checked.
            for (QAction *a : g->actions()) {
                a->setChecked(a->data().toInt() == stan.wartosc(p.id));
            }
        } else if (QAction *a = akcja(p.id)) {
            // Stands before both setters, since setEnabled can emit changed and setChecked
            // toggled; it lifts when the branch ends.
            const QSignalBlocker cicho(a);
            a->setEnabled(stan.dostepna(p.id));
            if (a->isCheckable()) {
                a->setChecked(stan.wartosc(p.id) != 0);
            }
        }
    }
}

void AkcjePolecen::przetlumacz() const
{
    for (const OpisPolecenia &p : tabelaPolecen) {
        // Names the translations don't hold (the languages', the sizes')
        // come back as they are.
        if (QAction *a = akcja(p.id)) {
            a->setText(przeklad(p.podpis));
        }
        if (QActionGroup *g = grupa(p.id)) {
            for (QAction *a : g->actions()) {
                if (const Wybor *w = wyborOWartosci(p.id, a->data().toInt())) {
                    a->setText(przeklad(podpisWyboru(p.id, *w)));
                }
                // The check follows biezacyJezyk, so a change of language shows only if this runs
                // after it.
                if (p.id == Polecenie::jezyk) {
                    a->setChecked(static_cast<Jezyk>(a->data().toInt()) == biezacyJezyk());
                }
            }
        }
    }
}

} // namespace orvensa
