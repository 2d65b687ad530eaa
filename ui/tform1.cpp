#include "tform1.h"

#include "animacja.h"
#include "klatka.h"
#include "obrazqt.h"
#include "obrazsceny.h"
#include "plotnopowiekszone.h"
#include "prezentacja.h"
#include "srodowisko.h"
#include "suwak.h"
#include "tform2.h"
#include "tform3.h"
#include "zapis.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QWindow>

#include <cstdint>
#include <memory>

namespace orvensa {

namespace {

constexpr int szerokoscKlienta = 714;
constexpr int wysokoscKlienta = 456;

// The bar's entries are drawn selected only while a drop-down is open; with
// the keyboard in the bar (after Alt or F10) nothing would show which entry
// Enter and the arrows act on. Then the selected entry is drawn as pressed.
class StylPaskaMenu : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *opcja, QPainter *malarz,
                     const QWidget *widzet) const override
    {
        if (element == CE_MenuBarItem && widzet && widzet->hasFocus() &&
            (opcja->state & State_Selected)) {
            if (const auto *pozycja = qstyleoption_cast<const QStyleOptionMenuItem *>(opcja)) {
                QStyleOptionMenuItem wybrana = *pozycja;
                wybrana.state |= State_Sunken;
                QProxyStyle::drawControl(element, &wybrana, malarz, widzet);
                return;
            }
        }
        QProxyStyle::drawControl(element, opcja, malarz, widzet);
    }
};

} // namespace

TForm1::TForm1(QWidget *rodzic) : QMainWindow(rodzic), plotno_(szerokoscObrazu, wysokoscObrazu)
{
    setWindowTitle(QStringLiteral("Orvensa"));
    setWindowIcon(ikonaProgramu());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(czcionka(QStringLiteral("Tahoma"), 11));

    auto *klient = new QWidget(this);
    klient->setFixedSize(szerokoscKlienta, wysokoscKlienta);
    klient->setBackgroundRole(QPalette::Button);
    klient->setAutoFillBackground(true);
    setCentralWidget(klient);

    zbudujKontrolki(klient);
    zbudujMenu();
    // The window is exactly the client area below the menu bar; it can't be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Armed now, but ticks are only handled by the event loop, after FormCreate.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    ustawZegar();

    zbudujMenuObrazu();
    zbudujSkroty();
    polaczZdarzenia();
    FormCreate();
}

QLabel *TForm1::etykieta(const QString &tekst, const QRect &polozenie, QWidget *klient)
{
    auto *l = new QLabel(tekst, klient);
    l->setGeometry(polozenie);
    return l;
}

void TForm1::zbudujKontrolki(QWidget *klient)
{
    rys1 = new ObrazSceny(plotno_.obraz(), scena(), klient);
    rys1->setGeometry(1, 1, szerokoscObrazu, wysokoscObrazu);

    // The frame first, so the sliders and labels inside it lie on top.
    Bevel1 = new QFrame(klient);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setLineWidth(1);
    Bevel1->setGeometry(566, 304, 144, 129);

    StaticText1 = etykieta(QStringLiteral("Długość fali λ"), {606, 114, 68, 17}, klient);
    StaticText1->setFont(czcionka(QStringLiteral("Tahoma"), 11));
    suwaklambda = new Suwak(ustawienia::lambda, klient);
    suwaklambda->setGeometry(574, 131, 128, 17);
    StaticText5 = etykieta(QStringLiteral("Amplituda"), {616, 180, 51, 17}, klient);
    suwakamp = new Suwak(ustawienia::amp, klient);
    suwakamp->setGeometry(574, 200, 128, 17);
    StaticText3 = etykieta(QStringLiteral("Kierunek obserwacji"), {567, 287, 99, 17}, klient);
    StaticText2 = etykieta(QStringLiteral("Perspektywa"), {606, 324, 66, 17}, klient);
    suwakp = new Suwak(ustawienia::katp, klient);
    suwakp->setGeometry(572, 344, 131, 17);
    StaticText4 = etykieta(QStringLiteral("Obrót wokół osi 'z'"), {590, 384, 91, 17}, klient);
    suwakz = new Suwak(ustawienia::katz, klient);
    suwakz->setGeometry(572, 404, 131, 17);

    const std::pair<QObject *, const char *> nazwy[] = {
        {rys1, "rys1"},
        {Bevel1, "Bevel1"},
        {StaticText1, "StaticText1"},
        {suwaklambda, "suwaklambda"},
        {StaticText5, "StaticText5"},
        {suwakamp, "suwakamp"},
        {StaticText3, "StaticText3"},
        {StaticText2, "StaticText2"},
        {suwakp, "suwakp"},
        {StaticText4, "StaticText4"},
        {suwakz, "suwakz"},
    };
    for (const auto &[obiekt, nazwa] : nazwy) {
        obiekt->setObjectName(QLatin1String(nazwa));
    }

    // Screen readers name each slider by its caption; the two view sliders
    // belong to the framed group.
    const std::pair<QLabel *, Suwak *> podpisy[] = {{StaticText1, suwaklambda},
                                                    {StaticText5, suwakamp},
                                                    {StaticText2, suwakp},
                                                    {StaticText4, suwakz}};
    for (const auto &[podpis, suwak] : podpisy) {
        podpis->setBuddy(suwak);
        suwak->setAccessibleName(podpis->text());
    }
    Bevel1->setAccessibleName(StaticText3->text());
    suwakp->setAccessibleDescription(StaticText3->text());
    suwakz->setAccessibleDescription(StaticText3->text());
    rys1->setAccessibleName(QStringLiteral("Fala elektromagnetyczna"));

    setTabOrder(suwakz, suwakp);
    setTabOrder(suwakp, suwaklambda);
    setTabOrder(suwaklambda, suwakamp);
}

void TForm1::zbudujMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Commands on the bar itself act on a click, with no drop-down.
    Start1 = MainMenu1->addAction(QStringLiteral("Start"));
    Pauza1 = MainMenu1->addAction(QStringLiteral("Pauza"));
    Koniec1 = MainMenu1->addAction(QStringLiteral("Koniec"));
    Pomoc1 = MainMenu1->addMenu(QStringLiteral("Pomoc"));
    Opisprogramu = Pomoc1->addAction(QStringLiteral("Opis programu"));
    Oprogramie2 = Pomoc1->addAction(QStringLiteral("O programie"));
    Start1->setObjectName(QStringLiteral("Start1"));
    Pauza1->setObjectName(QStringLiteral("Pauza1"));
    Koniec1->setObjectName(QStringLiteral("Koniec1"));
    Pomoc1->setObjectName(QStringLiteral("Pomoc1"));
    Opisprogramu->setObjectName(QStringLiteral("Opisprogramu"));
    Oprogramie2->setObjectName(QStringLiteral("Oprogramie2"));

    auto *styl = new StylPaskaMenu(QStyleFactory::create(style()->name()));
    styl->setParent(MainMenu1);
    MainMenu1->setStyle(styl);
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &TForm1::wejdzWPasekMenu);
}

// F10 puts the keyboard into the menu bar, as Alt does: the bar takes it on the
// release of a lone Alt.
void TForm1::wejdzWPasekMenu()
{
    QKeyEvent wcisniety(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent puszczony(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &wcisniety);
    QCoreApplication::sendEvent(this, &puszczony);
}

void TForm1::zbudujMenuObrazu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Kopiujobraz1 = PopupMenu1->addAction(QStringLiteral("Kopiuj obraz"));
    Zapiszobraz1 = PopupMenu1->addAction(QStringLiteral("Zapisz obraz…"));
    Zapiszanimacje1 = PopupMenu1->addAction(QStringLiteral("Zapisz animację…"));
    Rozmiarzapisu1 = PopupMenu1->addMenu(QStringLiteral("Rozmiar zapisu"));
    Rozmiar1 = Rozmiarzapisu1->addAction(QStringLiteral("×1 (560 × 440)"));
    Rozmiar2 = Rozmiarzapisu1->addAction(QStringLiteral("×2 (1120 × 880)"));
    Rozmiar3 = Rozmiarzapisu1->addAction(QStringLiteral("×3 (1680 × 1320)"));
    PopupMenu1->addSeparator();
    Nastepnaklatka1 = PopupMenu1->addAction(QStringLiteral("Następna klatka"));
    Poprzedniaklatka1 = PopupMenu1->addAction(QStringLiteral("Poprzednia klatka"));
    Odpoczatku1 = PopupMenu1->addAction(QStringLiteral("Od początku"));
    Tempo1 = PopupMenu1->addMenu(QStringLiteral("Tempo"));
    Normalne1 = Tempo1->addAction(QStringLiteral("Normalne"));
    Wolniej1 = Tempo1->addAction(QStringLiteral("Wolniej (×½)"));
    Powoli1 = Tempo1->addAction(QStringLiteral("Powoli (×¼)"));
    PopupMenu1->addSeparator();
    Pelnyekran1 = PopupMenu1->addAction(QStringLiteral("Pełny ekran"));
    Pelnyekran1->setCheckable(true);

    const std::pair<QObject *, const char *> nazwy[] = {
        {Kopiujobraz1, "Kopiujobraz1"},
        {Zapiszobraz1, "Zapiszobraz1"},
        {Zapiszanimacje1, "Zapiszanimacje1"},
        {Rozmiarzapisu1, "Rozmiarzapisu1"},
        {Rozmiar1, "Rozmiar1"},
        {Rozmiar2, "Rozmiar2"},
        {Rozmiar3, "Rozmiar3"},
        {Nastepnaklatka1, "Nastepnaklatka1"},
        {Poprzedniaklatka1, "Poprzedniaklatka1"},
        {Odpoczatku1, "Odpoczatku1"},
        {Tempo1, "Tempo1"},
        {Normalne1, "Normalne1"},
        {Wolniej1, "Wolniej1"},
        {Powoli1, "Powoli1"},
        {Pelnyekran1, "Pelnyekran1"},
    };
    for (const auto &[obiekt, nazwa] : nazwy) {
        obiekt->setObjectName(QLatin1String(nazwa));
    }

    // One checked entry in each group; the tempo's are the wave's own.
    const std::pair<QAction *, ustawienia::Tempo> tempa[] = {
        {Normalne1, ustawienia::Tempo::normalne},
        {Wolniej1, ustawienia::Tempo::wolniej},
        {Powoli1, ustawienia::Tempo::powoli}};
    auto *grupaTempa = new QActionGroup(Tempo1);
    for (const auto &[akcja, tempo] : tempa) {
        akcja->setCheckable(true);
        akcja->setData(static_cast<int>(tempo));
        grupaTempa->addAction(akcja);
    }
    Normalne1->setChecked(true);
    connect(grupaTempa, &QActionGroup::triggered, this, &TForm1::tempoWybrane);
    auto *grupaRozmiaru = new QActionGroup(Rozmiarzapisu1);
    int k = 1;
    for (QAction *akcja : {Rozmiar1, Rozmiar2, Rozmiar3}) {
        akcja->setCheckable(true);
        akcja->setData(k++);
        grupaRozmiaru->addAction(akcja);
    }
    Rozmiar1->setChecked(true);
    connect(grupaRozmiaru, &QActionGroup::triggered, this, &TForm1::rozmiarZapisuWybrany);

    // The clock runs from the start, so there is no frame to step to yet.
    Nastepnaklatka1->setEnabled(false);
    Poprzedniaklatka1->setEnabled(false);
}

// Window-wide keys, none of which a slider uses, even with a modifier held (a
// scroll bar takes the arrows, Page Up and Down, Home and End). They act in the
// window and in the full-screen picture, and not while a menu or a dialog is
// open. The picture's menu shows them; the menu bar's entries stay as they are.
void TForm1::zbudujSkroty()
{
    StartPauza1 = new QAction(QStringLiteral("Start/Pauza"), this);
    Zamknij1 = new QAction(QStringLiteral("Zamknij"), this);
    MenuObrazu1 = new QAction(QStringLiteral("Menu obrazu"), this);
    Opis1 = new QAction(QStringLiteral("Opis programu"), this);
    StartPauza1->setObjectName(QStringLiteral("StartPauza1"));
    Opis1->setObjectName(QStringLiteral("Opis1"));
    Zamknij1->setObjectName(QStringLiteral("Zamknij1"));
    MenuObrazu1->setObjectName(QStringLiteral("MenuObrazu1"));

    const std::pair<QAction *, QList<QKeySequence>> skroty[] = {
        {StartPauza1, {QKeySequence(Qt::Key_Space)}},
        {Nastepnaklatka1, {QKeySequence(Qt::Key_Period)}},
        {Poprzedniaklatka1, {QKeySequence(Qt::Key_Comma)}},
        {Odpoczatku1, {QKeySequence(Qt::Key_0)}},
        {Opis1, {QKeySequence(Qt::Key_F1)}},
        {Pelnyekran1, {QKeySequence(Qt::Key_F11)}},
        {Kopiujobraz1, {QKeySequence(Qt::CTRL | Qt::Key_C)}},
        {Zapiszobraz1, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {Zamknij1, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {MenuObrazu1, {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}},
    };
    for (const auto &[akcja, klawisze] : skroty) {
        akcja->setShortcuts(klawisze);
        addAction(akcja);
    }
}

// Attached after every setting that would fire them, so nothing runs while the
// window is being built.
void TForm1::polaczZdarzenia()
{
    connect(suwakz, &QScrollBar::valueChanged, this, &TForm1::suwakzChange);
    connect(suwakp, &QScrollBar::valueChanged, this, &TForm1::suwakpChange);
    connect(suwaklambda, &QScrollBar::valueChanged, this, &TForm1::suwaklambdaChange);
    connect(suwakamp, &QScrollBar::valueChanged, this, &TForm1::suwakampChange);
    connect(Start1, &QAction::triggered, this, &TForm1::Start1Click);
    connect(Pauza1, &QAction::triggered, this, &TForm1::Pauza1Click);
    connect(Koniec1, &QAction::triggered, this, &TForm1::Koniec1Click);
    connect(Opisprogramu, &QAction::triggered, this, &TForm1::OpisprogramuClick);
    connect(Oprogramie2, &QAction::triggered, this, &TForm1::Oprogramie2Click);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Kopiujobraz1, &QAction::triggered, this, &TForm1::Kopiujobraz1Click);
    connect(Zapiszobraz1, &QAction::triggered, this, &TForm1::Zapiszobraz1Click);
    connect(Zapiszanimacje1, &QAction::triggered, this, &TForm1::Zapiszanimacje1Click);
    connect(Nastepnaklatka1, &QAction::triggered, this, &TForm1::Nastepnaklatka1Click);
    connect(Poprzedniaklatka1, &QAction::triggered, this, &TForm1::Poprzedniaklatka1Click);
    connect(Odpoczatku1, &QAction::triggered, this, &TForm1::Odpoczatku1Click);
    connect(StartPauza1, &QAction::triggered, this, &TForm1::StartPauza1Click);
    connect(Pelnyekran1, &QAction::toggled, this, &TForm1::Pelnyekran1Toggled);
    connect(Zamknij1, &QAction::triggered, this, [this] {
        Pelnyekran1->setChecked(false);
        close();
    });
    connect(Opis1, &QAction::triggered, this, &TForm1::OpisprogramuClick);
    connect(MenuObrazu1, &QAction::triggered, this, [this] { pokazMenuObrazu(srodekObrazu()); });
    connect(rys1, &ObrazSceny::przeciagnieto, this, &TForm1::rys1Przeciagniety);
    opiszUstawienia();
}

// The settings in words, for screen readers: changed with a slider, not with
// every tick of the clock.
void TForm1::opiszUstawienia()
{
    rys1->setAccessibleDescription(QString::fromStdString(odtwarzanie_.opis()));
}

void TForm1::FormCreate()
{
    adjustSize();
    wysrodkujNaEkranie(*this);
    show();
    wysrodkujNaEkranie(*this);
    raise();
    activateWindow();
    suwakz->setFocus();
    inicjuj();
}

QImage TForm1::obraz() const
{
    return kopiaQt(plotno_.obraz());
}

QImage TForm1::obrazDoZapisu() const
{
    if (rozmiarZapisu_ == 1) {
        return obraz();
    }
    PlotnoPowiekszone plotno(szerokoscObrazu, wysokoscObrazu, rozmiarZapisu_);
    rysujKlatke(scena(), plotno);
    return kopiaQt(plotno.obraz());
}

Prezentacja *TForm1::prezentacja() const
{
    return prezentacja_ && prezentacja_->isVisible() ? prezentacja_.data() : nullptr;
}

// Every parameter at its default, and the first frame.
void TForm1::inicjuj()
{
    odtwarzanie_.odNowa();
    narysowana_ = 0;
    ustawZegar();
    rysuj();
}

void TForm1::ustawZegar()
{
    // Setting the period of a running timer would restart it.
    const int interwal = static_cast<int>(odtwarzanie_.interwal());
    if (Timer1->interval() != interwal) {
        Timer1->setInterval(interwal);
    }
    if (!odtwarzanie_.biegnie()) {
        Timer1->stop();
    } else if (!Timer1->isActive()) {
        Timer1->start();
    }
}

// The frame is drawn whole off-screen, once per frame the wave has due; the
// picture shows it at the next repaint.
void TForm1::rysuj()
{
    if (fala().klatki() == narysowana_) {
        return;
    }
    narysowana_ = fala().klatki();
    rysujKlatke(scena(), plotno_);
    rys1->pokazKlatke(plotno_.obszar());
    if (prezentacja_) {
        prezentacja_->pokazKlatke();
    }
}

// A slider moved: the playback re-runs what depends on it and names it.
void TForm1::zmienione(Ustawienie ustawienie, int wartosc)
{
    const std::string podpis = odtwarzanie_.ustaw(ustawienie, wartosc);
    rysuj();
    opiszUstawienia();
    podpisz(QString::fromStdString(podpis));
}

void TForm1::suwakzChange()
{
    zmienione(Ustawienie::obrot, suwakz->value());
}

void TForm1::suwakpChange()
{
    zmienione(Ustawienie::perspektywa, suwakp->value());
}

void TForm1::suwaklambdaChange()
{
    zmienione(Ustawienie::dlugoscFali, suwaklambda->value());
}

void TForm1::suwakampChange()
{
    zmienione(Ustawienie::amplituda, suwakamp->value());
}

void TForm1::Timer1Timer()
{
    odtwarzanie_.takt();
    rysuj();
}

// What the playback allows now, done, the clock set after it, the frame shown
// and the action named on the full screen.
void TForm1::wykonaj(Akcja akcja)
{
    const std::string podpis = odtwarzanie_.wykonaj(akcja);
    ustawZegar();
    uaktualnijKroki();
    rysuj();
    if (!podpis.empty()) {
        podpisz(QString::fromStdString(podpis));
    }
}

void TForm1::Start1Click()
{
    wykonaj(Akcja::start);
}

void TForm1::Pauza1Click()
{
    wykonaj(Akcja::pauza);
}

void TForm1::StartPauza1Click()
{
    wykonaj(Akcja::startPauza);
}

// Ends the program at once with 1: no tick and no repaint is handled after it.
void TForm1::Koniec1Click()
{
    Timer1->stop();
    setUpdatesEnabled(false);
    QCoreApplication::exit(1);
}

// Each opening builds the dialog anew and destroys it once it closes; while it
// runs, the clock goes on ticking and the picture goes on repainting behind it.
// Asked for from the full-screen picture, the window comes back first.
template <typename Dialog> void TForm1::pokazModalnie(QPointer<Dialog> &otwarty)
{
    Pelnyekran1->setChecked(false);
    const auto dialog = std::make_unique<Dialog>(this);
    otwarty = dialog.get();
    dialog->exec();
    otwarty = nullptr;
}

void TForm1::Oprogramie2Click()
{
    pokazModalnie(form2);
}

void TForm1::OpisprogramuClick()
{
    pokazModalnie(form3);
}

// Stepping by hand only makes sense while the clock stands still, and back only
// as far as the times kept. The picture's description says which it is.
void TForm1::uaktualnijKroki()
{
    Nastepnaklatka1->setEnabled(odtwarzanie_.dostepna(Akcja::nastepnaKlatka));
    Poprzedniaklatka1->setEnabled(odtwarzanie_.dostepna(Akcja::poprzedniaKlatka));
    opiszUstawienia();
}

// In the full-screen picture the setting just changed is named for a moment.
void TForm1::podpisz(const QString &tekst)
{
    if (prezentacja_) {
        prezentacja_->pokazPodpis(tekst);
    }
}

QPoint TForm1::srodekObrazu() const
{
    if (const Prezentacja *p = prezentacja()) {
        return p->srodekNaEkranie();
    }
    return rys1->mapToGlobal(rys1->rect().center());
}

void TForm1::contextMenuEvent(QContextMenuEvent *zdarzenie)
{
    // The right button anywhere but on the picture opens nothing.
    if (zdarzenie->reason() == QContextMenuEvent::Mouse &&
        childAt(mapFromGlobal(zdarzenie->globalPos())) != rys1) {
        zdarzenie->ignore();
        return;
    }
    pokazMenuObrazu(zdarzenie->reason() == QContextMenuEvent::Mouse ? zdarzenie->globalPos()
                                                                    : srodekObrazu());
}

// Opened and run to its end here: a menu opened with popup() from a
// right-click is, every second time, closed again by the same click's release.
// One request that arrives while it is open (the Menu key under X11 asks twice)
// opens nothing more.
void TForm1::pokazMenuObrazu(const QPoint &globalnie)
{
    if (PopupMenu1->isVisible()) {
        return;
    }
    PopupMenu1->exec(globalnie);
}

void TForm1::Kopiujobraz1Click()
{
    QGuiApplication::clipboard()->setImage(obrazDoZapisu());
}

// A name typed without an extension gets the format's own; the dialog adds it
// before it asks about replacing a file.
QString TForm1::wybierzPlik(const QString &tytul, const QString &nazwa, const QString &filtr,
                            const QString &rozszerzenie)
{
    Pelnyekran1->setChecked(false);
    if (folderZapisu_.isEmpty()) {
        const QString obrazy = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        folderZapisu_ = QDir(obrazy).exists() ? obrazy : QDir::homePath();
    }
    QFileDialog dialog(this, tytul, QDir(folderZapisu_).filePath(nazwa), filtr);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(rozszerzenie);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString plik = dialog.selectedFiles().constFirst();
    folderZapisu_ = QFileInfo(plik).absolutePath();
    return plik;
}

void TForm1::Zapiszobraz1Click()
{
    const QString plik = wybierzPlik(QStringLiteral("Zapisz obraz"), QStringLiteral("fala.png"),
                                     QStringLiteral("Obrazy PNG (*.png)"), QStringLiteral("png"));
    if (!plik.isEmpty()) {
        zapiszObraz(plik);
    }
}

void TForm1::Zapiszanimacje1Click()
{
    const QString plik = wybierzPlik(QStringLiteral("Zapisz animację"), QStringLiteral("fala.gif"),
                                     QStringLiteral("Animacje GIF (*.gif)"), QStringLiteral("gif"));
    if (!plik.isEmpty()) {
        zapiszAnimacje(plik);
    }
}

namespace {

bool zapisano(QWidget *okno, const QString &tytul, const QString &plik, const QString &powod)
{
    if (powod.isEmpty()) {
        return true;
    }
    QMessageBox::warning(okno, tytul,
                         QStringLiteral("Nie udało się zapisać pliku „%1”.\n\n%2")
                             .arg(QDir::toNativeSeparators(plik), powod));
    return false;
}

} // namespace

bool TForm1::zapiszObraz(const QString &plik)
{
    const QByteArray dane = kodujPng(obrazDoZapisu());
    return zapisano(this, QStringLiteral("Zapisz obraz"), plik,
                    dane.isEmpty() ? QStringLiteral("Nie udało się zakodować obrazu PNG.")
                                   : zapiszPlik(plik, dane));
}

// Works on a copy of the scene while the window's own clock goes on; cancelling
// leaves no file. The file is opened first, so a place that can't be written
// is told before the period is encoded.
bool TForm1::zapiszAnimacje(const QString &plik)
{
    ZapisPliku zapis;
    if (const QString powod = zapis.otworz(plik); !powod.isEmpty()) {
        return zapisano(this, QStringLiteral("Zapisz animację"), plik, powod);
    }
    QProgressDialog postep(QStringLiteral("Zapisywanie animacji jednego okresu fali…"),
                           QStringLiteral("Anuluj"), 0, AnimacjaGif::krokow, this);
    postep.setWindowTitle(QStringLiteral("Zapisz animację"));
    postep.setWindowModality(Qt::WindowModal);
    postep.setMinimumDuration(0);
    const QByteArray animacja = bajtyQt(animacjaGif(
        fala(),
        [&postep](int zrobione, int) {
            postep.setValue(zrobione);
            return !postep.wasCanceled();
        },
        rozmiarZapisu_));
    postep.reset();
    if (animacja.isEmpty()) {
        // Cancelled, which says nothing.
        return false;
    }
    return zapisano(this, QStringLiteral("Zapisz animację"), plik, zapis.zapisz(animacja));
}

// Exactly one tick, as the timer would run it.
void TForm1::Nastepnaklatka1Click()
{
    wykonaj(Akcja::nastepnaKlatka);
}

// Exactly the frame before, with the time it had.
void TForm1::Poprzedniaklatka1Click()
{
    wykonaj(Akcja::poprzedniaKlatka);
}

// The time back to 0; the sliders stay where they are.
void TForm1::Odpoczatku1Click()
{
    wykonaj(Akcja::odPoczatku);
}

// Only the wall clock's period changes; each tick stays the scene's own step.
void TForm1::tempoWybrane(QAction *tempo)
{
    const std::string podpis =
        odtwarzanie_.ustawTempo(static_cast<ustawienia::Tempo>(tempo->data().toInt()));
    ustawZegar();
    podpisz(QString::fromStdString(podpis));
}

void TForm1::rozmiarZapisuWybrany(QAction *rozmiar)
{
    rozmiarZapisu_ = rozmiar->data().toInt();
}

// The picture alone on the screen the window is on; leaving it, the window is
// as it was, its focused slider too.
void TForm1::Pelnyekran1Toggled(bool wlaczony)
{
    if (!wlaczony) {
        if (prezentacja_) {
            prezentacja_->hide();
            prezentacja_->deleteLater();
            prezentacja_ = nullptr;
        }
        activateWindow();
        return;
    }
    if (prezentacja_) {
        return;
    }
    prezentacja_ = new Prezentacja(scena(), this);
    prezentacja_->addActions(actions());
    connect(prezentacja_, &Prezentacja::zakonczona, this,
            [this] { Pelnyekran1->setChecked(false); });
    connect(prezentacja_, &Prezentacja::przeciagnieto, this, &TForm1::rys1Przeciagniety);
    connect(prezentacja_, &Prezentacja::menuZadane, this, &TForm1::pokazMenuObrazu);
    QScreen *ekran = windowHandle() ? windowHandle()->screen() : screen();
    prezentacja_->pokazNa(ekran);
}

// Each pixel right or left turns the scene by a degree, each pixel down or up
// tilts the projection by one; the sliders move, so their own handlers run.
void TForm1::rys1Przeciagniety(int dx, int dy)
{
    if (dx != 0) {
        suwakz->setValue(suwakz->value() + dx);
    }
    if (dy != 0) {
        suwakp->setValue(suwakp->value() + dy);
    }
}

} // namespace orvensa
