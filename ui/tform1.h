#pragma once

#include "fala.h"
#include "plotno.h"
#include "scena.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include <cstdint>

class QAction;
class QContextMenuEvent;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;

namespace orvensa {

class ObrazSceny;
class Suwak;
class Tform2;
class Tform3;

// The main window: the scene picture, four sliders, the menu bar and the
// animation clock. Its handlers hand each input to the running wave, which
// re-runs the stages that depend on it, and show the frame that is then due.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *rodzic = nullptr);

    const Fala &fala() const { return fala_; }
    const Scena &scena() const { return fala_.scena(); }
    // A copy of the frame on the canvas.
    QImage obraz() const;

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

    // The open dialog, only while it is shown.
    QPointer<Tform3> form3;
    QPointer<Tform2> form2;

    // The current frame into a PNG file, or the animation of one period from it
    // into a GIF; a failure is told in a message box. True when it was written.
    bool zapiszObraz(const QString &plik);
    bool zapiszAnimacje(const QString &plik);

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
    void rys1Przeciagniety(int dx, int dy);
    void opiszUstawienia();

protected:
    void contextMenuEvent(QContextMenuEvent *zdarzenie) override;

private:
    void inicjuj();
    void rysuj();

    void zbudujKontrolki(QWidget *klient);
    void zbudujMenu();
    void zbudujMenuObrazu();
    void wejdzWPasekMenu();
    void pokazMenuObrazu(const QPoint &globalnie);
    void uaktualnijNastepnaKlatke();
    QString wybierzPlik(const QString &tytul, const QString &nazwa, const QString &filtr);
    void polaczZdarzenia();
    QLabel *etykieta(const QString &tekst, const QRect &polozenie, QWidget *klient);
    template <typename Dialog> void pokazModalnie(QPointer<Dialog> &otwarty);

    Fala fala_;
    Plotno plotno_;
    // The wave's frame number that the canvas holds.
    std::uint64_t narysowana_ = 0;
    // Where the user last saved a picture; the Pictures folder until then.
    QString folderZapisu_;
};

} // namespace orvensa
