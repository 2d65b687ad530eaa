#pragma once

#include "fala.h"
#include "odtwarzanie.h"
#include "plotno.h"
#include "scena.h"
#include "srodowisko.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QContextMenuEvent;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;

namespace orvensa {

class ObrazSceny;
class Prezentacja;
class Suwak;
class SkrotyKlawiszowe;
class Tform2;
class Tform3;
class Zapisywanie;

// The main window: the scene picture, four sliders, the menu bar and the
// animation clock. Its handlers hand each input to the running wave, which
// re-runs the stages that depend on it, and show the frame that is then due.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *rodzic = nullptr);

    const Fala &fala() const { return odtwarzanie_.fala(); }
    const Scena &scena() const { return odtwarzanie_.fala().scena(); }
    // A copy of the frame on the canvas.
    QImage obraz() const;
    // The frame at the size chosen for copies and files: the canvas's own at
    // x1, drawn k times finer above it.
    QImage obrazDoZapisu() const;
    int rozmiarZapisu() const { return rozmiarZapisu_; }
    // The picture alone on the screen, while it is shown; null otherwise.
    Prezentacja *prezentacja() const;

    // The current frame into a PNG file, or the animation of one period from it
    // into a GIF; a failure is told in a message box. True when it was written.
    bool zapiszObraz(const QString &plik);
    bool zapiszAnimacje(const QString &plik);

    // The view a link or the command line gives, applied whole: the sliders,
    // the clock, the tempo, the speed and the values as it says.
    void ustawWidok(const Widok &widok);

public slots:
    void FormCreate();
    void suwakzChange();
    void suwakpChange();
    void Koniec1Click();
    void Timer1Timer();
    void Pauza1Click();
    void suwaklambdaChange();
    void Start1Click();
    void suwakampChange();
    void Oprogramie2Click();
    void OpisprogramuClick();
    void Kopiujobraz1Click();
    void Zapiszobraz1Click();
    void Zapiszanimacje1Click();
    void Nastepnaklatka1Click();
    void Poprzedniaklatka1Click();
    void Odpoczatku1Click();
    void StartPauza1Click();
    void Pelnyekran1Toggled(bool wlaczony);
    void tempoWybrane(QAction *tempo);
    void predkoscWybrana(QAction *predkosc);
    void Wartosci1Toggled(bool wlaczone);
    void Kopiujwidok1Click();
    void Skroty1Click();
    void jezykWybrany(QAction *jezyk);
    void rozmiarZapisuWybrany(QAction *rozmiar);
    void rys1Przeciagniety(int dx, int dy);
    void pokazMenuObrazu(const QPoint &globalnie);
    void opiszUstawienia();

protected:
    void contextMenuEvent(QContextMenuEvent *zdarzenie) override;
    void changeEvent(QEvent *zdarzenie) override;

private slots:
    void zamknijOkno();
    void pokazMenuObrazuNaSrodku();

private:
    // The tests reach the widgets by their names through this one type.
    friend struct DostepDoOkna;

    ObrazSceny *rys1 = nullptr;
    Suwak *suwakz = nullptr;
    Suwak *suwakp = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QAction *Start1 = nullptr;
    QAction *Pauza1 = nullptr;
    QAction *Koniec1 = nullptr;
    QMenu *Pomoc1 = nullptr;
    QAction *Opisprogramu = nullptr;
    QAction *Oprogramie2 = nullptr;
    QTimer *Timer1 = nullptr;
    Suwak *suwaklambda = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QFrame *Bevel1 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText4 = nullptr;
    Suwak *suwakamp = nullptr;
    QLabel *StaticText5 = nullptr;

    // The picture's own menu: the right button, the Menu key or Shift+F10.
    QMenu *PopupMenu1 = nullptr;
    QAction *Kopiujobraz1 = nullptr;
    QAction *Zapiszobraz1 = nullptr;
    QAction *Zapiszanimacje1 = nullptr;
    QAction *Nastepnaklatka1 = nullptr;
    QAction *Poprzedniaklatka1 = nullptr;
    QAction *Odpoczatku1 = nullptr;
    QMenu *Tempo1 = nullptr;
    QAction *Normalne1 = nullptr;
    QAction *Wolniej1 = nullptr;
    QAction *Powoli1 = nullptr;
    QMenu *Rozmiarzapisu1 = nullptr;
    QAction *Rozmiar1 = nullptr;
    QAction *Rozmiar2 = nullptr;
    QAction *Rozmiar3 = nullptr;
    QAction *Pelnyekran1 = nullptr;
    QAction *Kopiujwidok1 = nullptr;
    QAction *Wartosci1 = nullptr;
    QMenu *Predkoscfali1 = nullptr;
    QAction *Stalyokres1 = nullptr;
    QAction *Stalapredkosc1 = nullptr;
    QAction *Skroty1 = nullptr;
    QMenu *Jezyk1 = nullptr;
    QAction *Jezykpolski1 = nullptr;
    QAction *Jezykangielski1 = nullptr;
    QAction *Jezykukrainski1 = nullptr;

    // Window-wide keys with no entry of their own: Space, F1, Ctrl+Q, and the
    // Menu key and Shift+F10 for the picture's menu.
    QAction *StartPauza1 = nullptr;
    QAction *Opis1 = nullptr;
    QAction *Zamknij1 = nullptr;
    QAction *MenuObrazu1 = nullptr;

    // The open dialog, only while it is shown.
    QPointer<Tform3> form3;
    QPointer<Tform2> form2;
    QPointer<SkrotyKlawiszowe> skroty_;

    struct Polecenie;
    struct ParaSuwaka;
    static const std::vector<Polecenie> &polecenia();
    static const std::array<ParaSuwaka, 4> &paryZPodpisami();
    void zbudujPolecenia();
    // One entry of a submenu of choices: its field, name, caption and value.
    struct Wybor
    {
        QAction *TForm1::*pole;
        const char *nazwa;
        QString tekst;
        int wartosc;
    };
    QActionGroup *grupaWyboru(QMenu *menu, const std::vector<Wybor> &wybory);

    void inicjuj();
    void rysuj();
    // The clock follows the playback: running at its period, or stopped.
    void ustawZegar();
    void zmienione(Ustawienie ustawienie, int wartosc);
    void wykonaj(Akcja akcja);

    void przetlumacz();
    void dopasujPodpis(QLabel *podpis);
    void zbudujKontrolki(QWidget *klient);
    void zbudujMenu();
    void zbudujMenuObrazu();
    void wejdzWPasekMenu();
    void uaktualnijKroki();
    void podpisz(const QString &tekst);
    QPoint srodekObrazu() const;
    void polaczZdarzenia();
    QLabel *etykieta(const QString &tekst, const QRect &polozenie, QWidget *klient);
    template <typename Dialog> void pokazModalnie(QPointer<Dialog> &otwarty);

    Odtwarzanie odtwarzanie_;
    Plotno plotno_;
    // The wave's frame number that the canvas holds.
    std::uint64_t narysowana_ = 0;
    Zapisywanie *zapisywanie_;
    int rozmiarZapisu_ = 1;
    QActionGroup *grupaTempa_ = nullptr;
    QActionGroup *grupaRozmiaru_ = nullptr;
    QActionGroup *grupaPredkosci_ = nullptr;
    QActionGroup *grupaJezyka_ = nullptr;
    QPointer<Prezentacja> prezentacja_;
};

} // namespace orvensa
