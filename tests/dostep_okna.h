/*
 * Gives tests references to the private widget pointers of a TForm1, so that they can trigger
 * actions, move sliders and read labels. A test calls w() on its window, which builds a
 * DostepDoOkna there and then; the constructor binds each member to the window's own field and
 * copies nothing. The struct owns none of the widgets, so it must not be used after its window is
 * gone. It compiles only while TForm1 grants this struct access to its private fields.
 */
#pragma once

#include "tform1.h"

#include <QPointer>

namespace orvensa {

// The window's widgets by their specified names, for the tests alone: the
// window keeps them private.
struct DostepDoOkna
{
    // References can only be bound in the initialiser list, so a new widget needs both a member
    // below and an entry here.
    explicit DostepDoOkna(TForm1 &okno)
        : rys1(okno.rys1), suwakz(okno.suwakz), suwakp(okno.suwakp), MainMenu1(okno.MainMenu1),
          Start1(okno.Start1), Pauza1(okno.Pauza1), Koniec1(okno.Koniec1), Pomoc1(okno.Pomoc1),
          Opisprogramu(okno.Opisprogramu), Oprogramie2(okno.Oprogramie2), Timer1(okno.Timer1),
          suwaklambda(okno.suwaklambda), StaticText1(okno.StaticText1),
          StaticText2(okno.StaticText2), Bevel1(okno.Bevel1), StaticText3(okno.StaticText3),
          StaticText4(okno.StaticText4), suwakamp(okno.suwakamp), StaticText5(okno.StaticText5),
          PopupMenu1(okno.PopupMenu1), Kopiujobraz1(okno.Kopiujobraz1),
          Zapiszobraz1(okno.Zapiszobraz1), Zapiszanimacje1(okno.Zapiszanimacje1),
          Nastepnaklatka1(okno.Nastepnaklatka1), Poprzedniaklatka1(okno.Poprzedniaklatka1),
          Odpoczatku1(okno.Odpoczatku1), Tempo1(okno.Tempo1), Normalne1(okno.Normalne1),
          Wolniej1(okno.Wolniej1), Powoli1(okno.Powoli1), Rozmiarzapisu1(okno.Rozmiarzapisu1),
          Rozmiar1(okno.Rozmiar1), Rozmiar2(okno.Rozmiar2), Rozmiar3(okno.Rozmiar3),
          Pelnyekran1(okno.Pelnyekran1), StartPauza1(okno.StartPauza1), Opis1(okno.Opis1),
          Zamknij1(okno.Zamknij1), MenuObrazu1(okno.MenuObrazu1), form3(okno.form3),
          form2(okno.form2), Kopiujwidok1(okno.Kopiujwidok1), Wartosci1(okno.Wartosci1),
          Predkoscfali1(okno.Predkoscfali1), Stalyokres1(okno.Stalyokres1),
          Stalapredkosc1(okno.Stalapredkosc1), Skroty1(okno.Skroty1), skroty(okno.skroty_),
          Jezyk1(okno.Jezyk1), Jezykpolski1(okno.Jezykpolski1),
          Jezykangielski1(okno.Jezykangielski1), Jezykukrainski1(okno.Jezykukrainski1)
    {
    }

    // A reference to the pointer, not a copy of it: a pointer the window replaces later is seen
    // here too, and assigning to the member would change the window's own field.
    ObrazSceny *&rys1;
    Suwak *&suwakz;
    Suwak *&suwakp;
    QMenuBar *&MainMenu1;
    QAction *&Start1;
    QAction *&Pauza1;
    QAction *&Koniec1;
    QMenu *&Pomoc1;
    QAction *&Opisprogramu;
    QAction *&Oprogramie2;
    QTimer *&Timer1;
    Suwak *&suwaklambda;
    QLabel *&StaticText1;
    QLabel *&StaticText2;
    QFrame *&Bevel1;
    QLabel *&StaticText3;
    QLabel *&StaticText4;
    Suwak *&suwakamp;
    QLabel *&StaticText5;
    QMenu *&PopupMenu1;
    QAction *&Kopiujobraz1;
    QAction *&Zapiszobraz1;
    QAction *&Zapiszanimacje1;
    QAction *&Nastepnaklatka1;
    QAction *&Poprzedniaklatka1;
    QAction *&Odpoczatku1;
    QMenu *&Tempo1;
    QAction *&Normalne1;
    QAction *&Wolniej1;
    QAction *&Powoli1;
    QMenu *&Rozmiarzapisu1;
    QAction *&Rozmiar1;
    QAction *&Rozmiar2;
    QAction *&Rozmiar3;
    QAction *&Pelnyekran1;
    QAction *&StartPauza1;
    QAction *&Opis1;
    QAction *&Zamknij1;
    QAction *&MenuObrazu1;
    // A QPointer turns null when its object is destroyed, so test it before use; through the
    // reference each read gives the present state.
    QPointer<Tform3> &form3;
    QPointer<Tform2> &form2;
    QAction *&Kopiujwidok1;
    QAction *&Wartosci1;
    QMenu *&Predkoscfali1;
    QAction *&Stalyokres1;
    QAction *&Stalapredkosc1;
    QAction *&Skroty1;
    // The one member whose name differs from the window's field, which is skroty_.
    QPointer<SkrotyKlawiszowe> &skroty;
    QMenu *&Jezyk1;
    QAction *&Jezykpolski1;
    QAction *&Jezykangielski1;
    QAction *&Jezykukrainski1;
};

// Returning by value is enough for one expression: the references lead into the window, so a
// pointer read from the temporary stays good after the temporary is gone.
inline DostepDoOkna w(TForm1 &okno)
{
    return DostepDoOkna(okno);
}

// A window a test only reads is still its own to look into.
inline DostepDoOkna w(const TForm1 &okno)
{
    // The constructor takes a non-const window, hence the cast. Only read through this overload,
    // since changing an object defined const is undefined.
    return DostepDoOkna(
        const_cast<TForm1 &>(okno)); // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

} // namespace orvensa
