/*
 * Looks up a window's widgets, menus, actions and open dialogs through Qt's object tree and hands
 * them to a test as plain pointers. A test calls the helper at the end with its window, which
 * builds a fresh set of pointers, and then reads or triggers what it needs. Widgets of the central
 * area are searched for below the central widget, menus and the timer among the window's direct
 * children, and actions anywhere below the window. Nothing here owns what it points to, so a
 * pointer is good only while the window keeps that object.
 */
#pragma once

#include "obrazsceny.h"
#include "skrotyklawiszowe.h"
#include "suwak.h"
#include "tform1.h"
#include "tform2.h"
#include "tform3.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace orvensa {

// The window's widgets, actions and open dialogs, found by their object names
// as any tool that inspects a window finds them: the window keeps its fields
// private, and a test can't write them.
struct Widzety
{
    // The window may be const because Qt's child search is const yet returns non-const pointers,
    // so a test can still set sliders and trigger actions through them.
    explicit Widzety(const TForm1 &okno)
    {
        // The window must already have its central widget, since the searches below go through
        // this pointer unchecked.
        const QWidget *klient = okno.centralWidget();
        // Both the type and the object name must match. A widget renamed or given another class
        // leaves its field null, and the test fails where it uses it rather than here.
        rys1 = klient->findChild<ObrazSceny *>(QStringLiteral("rys1"));
        suwakz = klient->findChild<Suwak *>(QStringLiteral("suwakz"));
        suwakp = klient->findChild<Suwak *>(QStringLiteral("suwakp"));
        suwaklambda = klient->findChild<Suwak *>(QStringLiteral("suwaklambda"));
        StaticText1 = klient->findChild<QLabel *>(QStringLiteral("StaticText1"));
        StaticText2 = klient->findChild<QLabel *>(QStringLiteral("StaticText2"));
        Bevel1 = klient->findChild<QFrame *>(QStringLiteral("Bevel1"));
        StaticText3 = klient->findChild<QLabel *>(QStringLiteral("StaticText3"));
        StaticText4 = klient->findChild<QLabel *>(QStringLiteral("StaticText4"));
        suwakamp = klient->findChild<Suwak *>(QStringLiteral("suwakamp"));
        StaticText5 = klient->findChild<QLabel *>(QStringLiteral("StaticText5"));
        // Searching direct children only means that a menu bar or menu given another parent would
        // no longer be found here.
        MainMenu1 =
            okno.findChild<QMenuBar *>(QStringLiteral("MainMenu1"), Qt::FindDirectChildrenOnly);
        Pomoc1 = okno.findChild<QMenu *>(QStringLiteral("Pomoc1"), Qt::FindDirectChildrenOnly);
        Timer1 = okno.findChild<QTimer *>(QStringLiteral("Timer1"), Qt::FindDirectChildrenOnly);
        PopupMenu1 =
            okno.findChild<QMenu *>(QStringLiteral("PopupMenu1"), Qt::FindDirectChildrenOnly);
        Tempo1 = okno.findChild<QMenu *>(QStringLiteral("Tempo1"), Qt::FindDirectChildrenOnly);
        Rozmiarzapisu1 =
            okno.findChild<QMenu *>(QStringLiteral("Rozmiarzapisu1"), Qt::FindDirectChildrenOnly);
        Predkoscfali1 =
            okno.findChild<QMenu *>(QStringLiteral("Predkoscfali1"), Qt::FindDirectChildrenOnly);
        Jezyk1 = okno.findChild<QMenu *>(QStringLiteral("Jezyk1"), Qt::FindDirectChildrenOnly);
        Start1 = akcja(okno, QStringLiteral("Start1"));
        Pauza1 = akcja(okno, QStringLiteral("Pauza1"));
        Koniec1 = akcja(okno, QStringLiteral("Koniec1"));
        Opisprogramu = akcja(okno, QStringLiteral("Opisprogramu"));
        Oprogramie2 = akcja(okno, QStringLiteral("Oprogramie2"));
        Kopiujobraz1 = akcja(okno, QStringLiteral("Kopiujobraz1"));
        Zapiszobraz1 = akcja(okno, QStringLiteral("Zapiszobraz1"));
        Zapiszanimacje1 = akcja(okno, QStringLiteral("Zapiszanimacje1"));
        Nastepnaklatka1 = akcja(okno, QStringLiteral("Nastepnaklatka1"));
        Poprzedniaklatka1 = akcja(okno, QStringLiteral("Poprzedniaklatka1"));
        Odpoczatku1 = akcja(okno, QStringLiteral("Odpoczatku1"));
        Normalne1 = akcja(okno, QStringLiteral("Normalne1"));
        Wolniej1 = akcja(okno, QStringLiteral("Wolniej1"));
        Powoli1 = akcja(okno, QStringLiteral("Powoli1"));
        Rozmiar1 = akcja(okno, QStringLiteral("Rozmiar1"));
        Rozmiar2 = akcja(okno, QStringLiteral("Rozmiar2"));
        Rozmiar3 = akcja(okno, QStringLiteral("Rozmiar3"));
        Pelnyekran1 = akcja(okno, QStringLiteral("Pelnyekran1"));
        StartPauza1 = akcja(okno, QStringLiteral("StartPauza1"));
        Opis1 = akcja(okno, QStringLiteral("Opis1"));
        Zamknij1 = akcja(okno, QStringLiteral("Zamknij1"));
        MenuObrazu1 = akcja(okno, QStringLiteral("MenuObrazu1"));
        Kopiujwidok1 = akcja(okno, QStringLiteral("Kopiujwidok1"));
        Wartosci1 = akcja(okno, QStringLiteral("Wartosci1"));
        Stalyokres1 = akcja(okno, QStringLiteral("Stalyokres1"));
        Stalapredkosc1 = akcja(okno, QStringLiteral("Stalapredkosc1"));
        Skroty1 = akcja(okno, QStringLiteral("Skroty1"));
        Jezykpolski1 = akcja(okno, QStringLiteral("Jezykpolski1"));
        Jezykangielski1 = akcja(okno, QStringLiteral("Jezykangielski1"));
        Jezykukrainski1 = akcja(okno, QStringLiteral("Jezykukrainski1"));
        // Dialogs are matched by type alone, with no name asked for, and must be direct children
        // of the window. With none there, the field is null.
        form3 = okno.findChild<Tform3 *>(QString(), Qt::FindDirectChildrenOnly);
        form2 = okno.findChild<Tform2 *>(QString(), Qt::FindDirectChildrenOnly);
        skroty = okno.findChild<SkrotyKlawiszowe *>(QString(), Qt::FindDirectChildrenOnly);
    }

    ObrazSceny *rys1 = nullptr;
    // Dragging the picture moves this slider by the horizontal step and suwakp by the vertical
    // one: from 342 and 38, a drag of (-5, 3) gives 337 and 41. The drag test expects them to stop
    // at 330 and 690, and at 0 and 90.
    Suwak *suwakz = nullptr;
    Suwak *suwakp = nullptr;
    Suwak *suwaklambda = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QFrame *Bevel1 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText4 = nullptr;
    Suwak *suwakamp = nullptr;
    QLabel *StaticText5 = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QMenu *Pomoc1 = nullptr;
    // A test can stop this after Start1, so that the scene's time stands still while the window
    // counts as running.
    QTimer *Timer1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QMenu *Tempo1 = nullptr;
    QMenu *Rozmiarzapisu1 = nullptr;
    QMenu *Predkoscfali1 = nullptr;
    QMenu *Jezyk1 = nullptr;
    QAction *Start1 = nullptr;
    QAction *Pauza1 = nullptr;
    QAction *Koniec1 = nullptr;
    QAction *Opisprogramu = nullptr;
    QAction *Oprogramie2 = nullptr;
    QAction *Kopiujobraz1 = nullptr;
    QAction *Zapiszobraz1 = nullptr;
    QAction *Zapiszanimacje1 = nullptr;
    // Enabled only while the wave is paused; triggering it after Start1 leaves the scene's time
    // unchanged.
    QAction *Nastepnaklatka1 = nullptr;
    QAction *Poprzedniaklatka1 = nullptr;
    QAction *Odpoczatku1 = nullptr;
    QAction *Normalne1 = nullptr;
    QAction *Wolniej1 = nullptr;
    QAction *Powoli1 = nullptr;
    QAction *Rozmiar1 = nullptr;
    QAction *Rozmiar2 = nullptr;
    QAction *Rozmiar3 = nullptr;
    QAction *Pelnyekran1 = nullptr;
    QAction *StartPauza1 = nullptr;
    QAction *Opis1 = nullptr;
    QAction *Zamknij1 = nullptr;
    QAction *MenuObrazu1 = nullptr;
    QAction *Kopiujwidok1 = nullptr;
    QAction *Wartosci1 = nullptr;
    QAction *Stalyokres1 = nullptr;
    QAction *Stalapredkosc1 = nullptr;
    QAction *Skroty1 = nullptr;
    QAction *Jezykpolski1 = nullptr;
    QAction *Jezykangielski1 = nullptr;
    QAction *Jezykukrainski1 = nullptr;
    // The dialog open now, if it is one of these.
    Tform3 *form3 = nullptr;
    // Taken when the set is built: a dialog opened later needs a new call to w().
    Tform2 *form2 = nullptr;
    SkrotyKlawiszowe *skroty = nullptr;

    // A command's own action, or a group's choice inside its submenu.
    static QAction *akcja(const TForm1 &okno, const QString &nazwa)
    {
        // The search is recursive, so it also reaches actions owned by a submenu.
        for (QAction *a : okno.findChildren<QAction *>(nazwa)) {
            // A submenu's own entry is a QAction too; skipping it keeps a test from triggering the
            // entry that merely opens the submenu.
            if (!a->menu()) {
                return a;
            }
        }
        // Callers use the result unchecked, so a misspelt name shows up as a null pointer at the
        // first trigger().
        return nullptr;
    }
};

// Each call repeats every lookup, so w(okno).form3 reflects the dialogs present at that moment.
inline Widzety w(const TForm1 &okno)
{
    return Widzety(okno);
}

} // namespace orvensa
