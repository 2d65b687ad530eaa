#pragma once

#include "akcjepolecen.h"
#include "fala.h"
#include "odtwarzanie.h"
#include "polecenia.h"
#include "scena.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QAction;
class QActionGroup;
class QContextMenuEvent;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;

namespace orvensa {

class ObrazPrzeciagany;
class ObrazSceny;
class Prezentacja;
class Suwak;
class SkrotyKlawiszowe;
class Tform2;
class Tform3;
class Zapisywanie;

// Where the teacher's folder's index.html is for programs in that folder:
// installed beside the program's documentation (/usr/share/doc/orvensa from
// /usr/bin), else where the build made it, beside the build's programs; the
// installed place's, which does not exist, when neither does.
struct IndeksDlaNauczyciela
{
    QString sciezka;
    bool jest;
};
IndeksDlaNauczyciela indeksDlaNauczyciela(const QString &katalogProgramow);

// The main window: the scene picture, four sliders, the menu bar and the
// animation clock. Its handlers hand each input to the running wave, which
// re-runs the stages that depend on it, and show the frame that is then due.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *rodzic = nullptr);

    const Odtwarzanie &odtwarzanie() const { return odtwarzanie_; }
    const Fala &fala() const { return odtwarzanie_.fala(); }
    const Scena &scena() const { return odtwarzanie_.fala().scena(); }
    // The frame shown, drawn anew at x1 for whoever asks: the screen's own
    // drawing is at the scale the picture is shown at.
    QImage obraz() const;
    // The frame at the size chosen for copies and files: the canvas's own at
    // x1, drawn k times finer above it.
    QImage obrazDoZapisu() const;
    int rozmiarZapisu() const { return odtwarzanie_.rozmiarZapisu(); }
    // The picture alone on the screen, while it is shown; null otherwise.
    Prezentacja *prezentacja() const;

    // The current frame into a PNG file or an SVG drawing, the animation of
    // one period from it into a GIF or a WebM video, or its numbers into a
    // CSV; a failure is told in a message box. True when it was written.
    bool zapiszObraz(const QString &plik);
    bool zapiszSvg(const QString &plik);
    bool zapiszAnimacje(const QString &plik);
    bool zapiszFilm(const QString &plik);
    bool zapiszDane(const QString &plik);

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
    // Any command of the table, from whichever menu, key or slider asked.
    void polecenie(Polecenie polecenie, int wartosc = 0);
    void rys1Przeciagniety(int dx, int dy);
    void pokazMenuObrazu(const QPoint &globalnie);

protected:
    void contextMenuEvent(QContextMenuEvent *zdarzenie) override;
    void changeEvent(QEvent *zdarzenie) override;

private:
    ObrazSceny *rys1 = nullptr;
    Suwak *suwakz = nullptr;
    Suwak *suwakp = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QMenu *Pomoc1 = nullptr;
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

    // The open dialog, only while it is shown.
    QPointer<Tform3> form3;
    QPointer<Tform2> form2;
    QPointer<SkrotyKlawiszowe> skroty_;

    struct ParaSuwaka;
    static const std::array<ParaSuwaka, 4> &paryZPodpisami();
    QAction *akcja(Polecenie p) const { return akcje_.akcja(p); }
    Suwak *suwak(Polecenie p) const;

    void inicjuj();
    void rysuj();
    // Everything the window shows of the playback's state, in one place.
    void pokaz(const Stan &stan);
    // The clock follows the playback: running at its period, or stopped.
    void ustawZegar(const Stan &stan);
    void wykonajWTwarzy(Polecenie polecenie, int wartosc);

    void przetlumacz();
    static QString podpowiedzObrazu();
    void zbudujKontrolki(QWidget *klient);
    void zbudujMenu();
    void zbudujMenuObrazu();
    void podpisz(const std::string &tekst);
    QPoint srodekObrazu() const;
    void polaczZdarzenia();
    void polaczObraz(ObrazPrzeciagany *obraz);
    using Obsluga = void (TForm1::*)();
    static Obsluga obslugaWpisu(Polecenie polecenie);
    QLabel *etykieta(const QRect &polozenie, QWidget *klient);
    // The dialog, made afresh and made ready by przygotuj where it is given.
    template <typename Dialog>
    void pokazModalnie(QPointer<Dialog> &otwarty,
                       const std::function<void(Dialog &)> &przygotuj = {});
    void kopiujObraz();
    void kopiujWidok();
    void otworzDlaNauczyciela();
    void zapiszJako(Polecenie polecenie);
    void dopasujWysokosc();
    void pelnyEkran(bool wlaczony);
    void zamknijOkno();

    Odtwarzanie odtwarzanie_;
    AkcjePolecen akcje_;
    // The wave's frame number last shown.
    std::uint64_t narysowana_ = 0;
    Zapisywanie *zapisywanie_;
    QPointer<Prezentacja> prezentacja_;
};

} // namespace orvensa
