#include "tform1.h"

#include "akcjepolecen.h"
#include "obrazek.h"
#include "obrazqt.h"
#include "obrazsceny.h"
#include "pasekmenu.h"
#include "plotnopowiekszone.h"
#include "podpisy.h"
#include "podpowiedz.h"
#include "prezentacja.h"
#include "skrotyklawiszowe.h"
#include "srodowisko.h"
#include "suwak.h"
#include "svg.h"
#include "tform2.h"
#include "tform3.h"
#include "zapisywanie.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace orvensa {

namespace {

constexpr int szerokoscKlienta = 714;
constexpr int wysokoscKlienta = 456;

} // namespace

TForm1::TForm1(QWidget *rodzic) : QMainWindow(rodzic), zapisywanie_(new Zapisywanie(this))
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
    akcje_.zbuduj(*this);
    zbudujMenu();
    // The window is exactly the client area below the menu bar; it can't be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Armed now, but ticks are only handled by the event loop, after FormCreate.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    ustawZegar(odtwarzanie_.stan());

    zbudujMenuObrazu();
    odtwarzanie_.ustawTlumaczenie(
        [](std::string_view tekst) { return przeklad(tekst).toStdString(); });
    przetlumacz();
    polaczZdarzenia();
    FormCreate();
}

QLabel *TForm1::etykieta(const QRect &polozenie, QWidget *klient)
{
    auto *l = new QLabel(klient);
    l->setGeometry(polozenie);
    return l;
}

// Each slider with its caption, in the sliders' order; the caption's text and
// the slider's name are its command's.
struct TForm1::ParaSuwaka
{
    Suwak *TForm1::*suwak;
    QLabel *TForm1::*podpis;
    const char *nazwaPodpisu;
    Polecenie polecenie;
};

const std::array<TForm1::ParaSuwaka, 4> &TForm1::paryZPodpisami()
{
    static const std::array<ParaSuwaka, 4> pary{{
        {&TForm1::suwaklambda, &TForm1::StaticText1, "StaticText1", Polecenie::dlugoscFali},
        {&TForm1::suwakamp, &TForm1::StaticText5, "StaticText5", Polecenie::amplituda},
        {&TForm1::suwakp, &TForm1::StaticText2, "StaticText2", Polecenie::perspektywa},
        {&TForm1::suwakz, &TForm1::StaticText4, "StaticText4", Polecenie::obrot},
    }};
    return pary;
}

Suwak *TForm1::suwak(Polecenie p) const
{
    for (const ParaSuwaka &para : paryZPodpisami()) {
        if (para.polecenie == p) {
            return this->*para.suwak;
        }
    }
    return nullptr;
}

void TForm1::zbudujKontrolki(QWidget *klient)
{
    rys1 = new ObrazSceny(odtwarzanie_, klient);
    rys1->setGeometry(1, 1, szerokoscObrazu, wysokoscObrazu);

    // The frame first, so the sliders and labels inside it lie on top.
    Bevel1 = new QFrame(klient);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setLineWidth(1);
    Bevel1->setGeometry(566, 304, 144, 129);

    StaticText1 = etykieta({606, 114, 68, 17}, klient);
    StaticText1->setFont(czcionka(QStringLiteral("Tahoma"), 11));
    suwaklambda = new Suwak(ustawienia::lambda, klient);
    suwaklambda->setGeometry(574, 131, 128, 17);
    StaticText5 = etykieta({616, 180, 51, 17}, klient);
    suwakamp = new Suwak(ustawienia::amp, klient);
    suwakamp->setGeometry(574, 200, 128, 17);
    StaticText3 = etykieta({567, 287, 99, 17}, klient);
    StaticText2 = etykieta({606, 324, 66, 17}, klient);
    suwakp = new Suwak(ustawienia::katp, klient);
    suwakp->setGeometry(572, 344, 131, 17);
    StaticText4 = etykieta({590, 384, 91, 17}, klient);
    suwakz = new Suwak(ustawienia::katz, klient);
    suwakz->setGeometry(572, 404, 131, 17);

    rys1->setObjectName(QStringLiteral("rys1"));
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    StaticText3->setObjectName(QStringLiteral("StaticText3"));
    // Screen readers name each slider by its caption; the two view sliders
    // belong to the framed group.
    for (const ParaSuwaka &p : paryZPodpisami()) {
        Suwak *s = this->*p.suwak;
        QLabel *etykietaSuwaka = this->*p.podpis;
        s->setObjectName(QString::fromUtf8(opis(p.polecenie).nazwa));
        etykietaSuwaka->setObjectName(QLatin1String(p.nazwaPodpisu));
        etykietaSuwaka->setBuddy(s);
    }

    setTabOrder(suwakz, suwakp);
    setTabOrder(suwakp, suwaklambda);
    setTabOrder(suwaklambda, suwakamp);
}

void TForm1::zbudujMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Commands on the bar itself act on a click, with no drop-down.
    Pomoc1 = new QMenu(this);
    Pomoc1->setObjectName(QStringLiteral("Pomoc1"));
    for (const OpisPolecenia &p : tabelaPolecen) {
        if (!akcja(p.id)) {
            continue;
        }
        if (p.gdzie & pasekMenu) {
            MainMenu1->addAction(akcja(p.id));
        }
        if (p.gdzie & menuPomocy) {
            Pomoc1->addAction(akcja(p.id));
        }
    }
    MainMenu1->addMenu(Pomoc1);

    prowadzPasekKlawiatura(*this);
}

void TForm1::zbudujMenuObrazu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QMenu *naDrodze = nullptr;
    for (const OpisPolecenia &p : tabelaPolecen) {
        if (!akcja(p.id)) {
            continue;
        }
        // The bench's rows in a submenu of their own, where its first one is.
        if (p.gdzie & menuToru) {
            if (!naDrodze) {
                naDrodze = PopupMenu1->addMenu(QString());
                naDrodze->setObjectName(QString::fromUtf8(nazwaMenuToru));
            }
            if (p.oddzielPrzed) {
                naDrodze->addSeparator();
            }
            naDrodze->addAction(akcja(p.id));
            continue;
        }
        if (!(p.gdzie & menuObrazu)) {
            continue;
        }
        if (p.oddzielPrzed) {
            PopupMenu1->addSeparator();
        }
        PopupMenu1->addAction(akcja(p.id));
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
    for (const OpisPolecenia &p : tabelaPolecen) {
        if (QActionGroup *g = akcje_.grupa(p.id)) {
            connect(g, &QActionGroup::triggered, this,
                    [this, id = p.id](QAction *a) { polecenie(id, a->data().toInt()); });
        } else if (QAction *a = akcja(p.id); a && a->isCheckable()) {
            connect(a, &QAction::toggled, this, [this, id = p.id](bool w) { polecenie(id, w); });
        } else if (const auto slot = obslugaWpisu(p.id); a && slot) {
            connect(a, &QAction::triggered, this, slot);
        } else if (a) {
            connect(a, &QAction::triggered, this, [this, id = p.id] { polecenie(id); });
        }
    }
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    polaczObraz(rys1);
}

// The menu's entries that have handlers of their own, by name: a click runs
// the handler, which hands the command on. Null for any other command.
TForm1::Obsluga TForm1::obslugaWpisu(Polecenie p)
{
    switch (p) {
    case Polecenie::start:
        return &TForm1::Start1Click;
    case Polecenie::pauza:
        return &TForm1::Pauza1Click;
    case Polecenie::koniec:
        return &TForm1::Koniec1Click;
    case Polecenie::opisProgramu:
        return &TForm1::OpisprogramuClick;
    case Polecenie::oProgramie:
        return &TForm1::Oprogramie2Click;
    default:
        return nullptr;
    }
}

// The picture in the window and on the full screen, worked on alike.
void TForm1::polaczObraz(ObrazPrzeciagany *obraz)
{
    connect(obraz, &ObrazPrzeciagany::przeciagnieto, this, &TForm1::rys1Przeciagniety);
    connect(obraz, &ObrazPrzeciagany::sondaPrzeciagnieta, this,
            [this](Polecenie p, int y) { polecenie(p, y); });
    connect(obraz, &ObrazPrzeciagany::menuZadane, this, &TForm1::pokazMenuObrazu);
    connect(obraz, &ObrazPrzeciagany::elementDotkniety, this,
            [this](int i) { polecenie(Polecenie::wybranyElement, i); });
    connect(obraz, &ObrazPrzeciagany::elementPrzeciagniety, this,
            [this](int y) { polecenie(Polecenie::polozenieElementu, y); });
    connect(obraz, &ObrazPrzeciagany::elementObrocony, this, [this](bool naprzod, bool drobno) {
        polecenie(naprzod ? (drobno ? Polecenie::obrocNaprzodDrobno : Polecenie::obrocNaprzod)
                          : (drobno ? Polecenie::obrocWsteczDrobno : Polecenie::obrocWstecz));
    });
}

// The playback's commands go to the playback, and the window shows its state
// after them; the rest are the window's own.
void TForm1::polecenie(Polecenie p, int wartosc)
{
    if (opis(p).wykonawca == Wykonawca::twarz) {
        wykonajWTwarzy(p, wartosc);
        return;
    }
    const std::string podpis = odtwarzanie_.wykonaj(p, wartosc);
    pokaz(odtwarzanie_.stan());
    podpisz(podpis);
}

void TForm1::wykonajWTwarzy(Polecenie p, int wartosc)
{
    switch (p) {
    case Polecenie::koniec:
        Koniec1Click();
        break;
    case Polecenie::opisProgramu:
    case Polecenie::opis:
        OpisprogramuClick();
        break;
    case Polecenie::oProgramie:
        Oprogramie2Click();
        break;
    case Polecenie::kopiujObraz:
        kopiujObraz();
        break;
    case Polecenie::kopiujWidok:
        kopiujWidok();
        break;
    case Polecenie::zapiszObraz:
    case Polecenie::zapiszSvg:
    case Polecenie::zapiszAnimacje:
    case Polecenie::zapiszFilm:
    case Polecenie::zapiszDane:
        zapiszJako(p);
        break;
    case Polecenie::pelnyEkran:
        pelnyEkran(wartosc != 0);
        break;
    case Polecenie::skroty:
        pokazModalnie(skroty_);
        break;
    case Polecenie::dlaNauczyciela:
        otworzDlaNauczyciela();
        break;
    case Polecenie::jezyk:
        ustawJezyk(static_cast<Jezyk>(wartosc));
        break;
    case Polecenie::zamknij:
        zamknijOkno();
        break;
    case Polecenie::menuObrazu:
        pokazMenuObrazu(srodekObrazu());
        break;
    default:
        break;
    }
}

// Everything the window shows of the playback, after any command: the
// sliders, the checked choices, what is available, the clock, the picture
// and its description. The controls follow quietly: their handlers would
// apply each value again.
void TForm1::pokaz(const Stan &stan)
{
    for (const ParaSuwaka &p : paryZPodpisami()) {
        Suwak *s = this->*p.suwak;
        if (s->value() != stan.wartosc(p.polecenie)) {
            const QSignalBlocker cicho(s);
            s->setValue(stan.wartosc(p.polecenie));
        }
    }
    akcje_.pokaz(stan);
    ustawZegar(stan);
    dopasujWysokosc();
    rysuj();
    rys1->setAccessibleDescription(QString::fromStdString(stan.opis));
    if (prezentacja_) {
        prezentacja_->ustawPodpisStaly(stan.wartosc(Polecenie::wartosci) != 0);
    }
}

// The window as it is specified, or as much higher as a probe's graph below
// the picture needs; the right-hand column stays where it is.
void TForm1::dopasujWysokosc()
{
    const int wysokosc = odtwarzanie_.wysokoscKlatki();
    if (rys1->height() == wysokosc) {
        return;
    }
    rys1->resize(szerokoscObrazu, wysokosc);
    centralWidget()->setFixedSize(szerokoscKlienta, wysokoscKlienta + wysokosc - wysokoscObrazu);
    adjustSize();
}

void TForm1::zamknijOkno()
{
    akcja(Polecenie::pelnyEkran)->setChecked(false);
    close();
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
    Plotno plotno(szerokoscObrazu, odtwarzanie_.wysokoscKlatki());
    rysujObrazek(odtwarzanie_, plotno);
    return kopiaQt(plotno.obraz());
}

QImage TForm1::obrazDoZapisu() const
{
    if (rozmiarZapisu() == 1) {
        return obraz();
    }
    PlotnoPowiekszone plotno(szerokoscObrazu, odtwarzanie_.wysokoscKlatki(), rozmiarZapisu());
    rysujObrazek(odtwarzanie_, plotno);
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
    pokaz(odtwarzanie_.stan());
}

void TForm1::ustawZegar(const Stan &stan)
{
    // Setting the period of a running timer would restart it.
    const int interwal = static_cast<int>(stan.interwal);
    if (Timer1->interval() != interwal) {
        Timer1->setInterval(interwal);
    }
    if (!stan.biegnie) {
        Timer1->stop();
    } else if (!Timer1->isActive()) {
        Timer1->start();
    }
}

// Once per frame the wave has due, drawn where it is seen: on the full
// screen while it is shown, in the window otherwise.
void TForm1::rysuj()
{
    if (odtwarzanie_.klatki() == narysowana_) {
        return;
    }
    narysowana_ = odtwarzanie_.klatki();
    if (prezentacja_) {
        prezentacja_->pokazKlatke();
    } else {
        rys1->pokazKlatke();
    }
}

void TForm1::suwakzChange()
{
    polecenie(Polecenie::obrot, suwakz->value());
}

void TForm1::suwakpChange()
{
    polecenie(Polecenie::perspektywa, suwakp->value());
}

void TForm1::suwaklambdaChange()
{
    polecenie(Polecenie::dlugoscFali, suwaklambda->value());
}

void TForm1::suwakampChange()
{
    polecenie(Polecenie::amplituda, suwakamp->value());
}

// A tick changes the frame only: nothing else the window shows.
void TForm1::Timer1Timer()
{
    odtwarzanie_.takt();
    rysuj();
}

void TForm1::Start1Click()
{
    polecenie(Polecenie::start);
}

void TForm1::Pauza1Click()
{
    polecenie(Polecenie::pauza);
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
template <typename Dialog>
void TForm1::pokazModalnie(QPointer<Dialog> &otwarty,
                           const std::function<void(Dialog &)> &przygotuj)
{
    akcja(Polecenie::pelnyEkran)->setChecked(false);
    const auto dialog = std::make_unique<Dialog>(this);
    if (przygotuj) {
        przygotuj(*dialog);
    }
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
    pokazModalnie<Tform3>(form3, [this](Tform3 &opis) {
        if (odtwarzanie_.opisujeRodzajeFal()) {
            opis.dopiszRodzajeFal();
        }
    });
}

// In the full-screen picture the setting just changed is named for a moment.
void TForm1::podpisz(const std::string &tekst)
{
    if (prezentacja_ && !tekst.empty()) {
        prezentacja_->pokazPodpis(QString::fromStdString(tekst));
    }
}

QPoint TForm1::srodekObrazu() const
{
    if (const Prezentacja *p = prezentacja()) {
        return p->srodekNaEkranie();
    }
    return rys1->srodekNaEkranie();
}

// The picture asks for its menu itself; the right button anywhere else opens
// nothing, and the keyboard's request opens the picture's.
void TForm1::contextMenuEvent(QContextMenuEvent *zdarzenie)
{
    if (zdarzenie->reason() == QContextMenuEvent::Mouse) {
        zdarzenie->ignore();
        return;
    }
    pokazMenuObrazu(srodekObrazu());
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

void TForm1::kopiujObraz()
{
    QGuiApplication::clipboard()->setImage(obrazDoZapisu());
}

// A save command's dialog and the file it names written; leaving the full
// screen first, so the dialog is seen.
void TForm1::zapiszJako(Polecenie p)
{
    struct Format
    {
        Polecenie polecenie;
        const char *tytul;
        const char *filtr;
        const char *rozszerzenie;
        bool (TForm1::*zapisz)(const QString &);
    };
    static const std::array<Format, 5> formaty{{
        {Polecenie::zapiszObraz, QT_TR_NOOP("Zapisz obraz"), QT_TR_NOOP("Obrazy PNG (*.png)"),
         "png", &TForm1::zapiszObraz},
        {Polecenie::zapiszSvg, QT_TR_NOOP("Zapisz jako SVG"), QT_TR_NOOP("Obrazy SVG (*.svg)"),
         "svg", &TForm1::zapiszSvg},
        {Polecenie::zapiszAnimacje, QT_TR_NOOP("Zapisz animację"),
         QT_TR_NOOP("Animacje GIF (*.gif)"), "gif", &TForm1::zapiszAnimacje},
        {Polecenie::zapiszFilm, QT_TR_NOOP("Zapisz film"), QT_TR_NOOP("Filmy WebM (*.webm)"),
         "webm", &TForm1::zapiszFilm},
        {Polecenie::zapiszDane, QT_TR_NOOP("Zapisz dane"), QT_TR_NOOP("Dane CSV (*.csv)"), "csv",
         &TForm1::zapiszDane},
    }};
    const auto f = std::find_if(formaty.begin(), formaty.end(),
                                [p](const Format &format) { return format.polecenie == p; });
    if (f == formaty.end()) {
        return;
    }
    akcja(Polecenie::pelnyEkran)->setChecked(false);
    const QString rozszerzenie = QLatin1String(f->rozszerzenie);
    const QString plik =
        zapisywanie_->wybierzPlik(tr(f->tytul),
                                  QString::fromStdString(nazwaPliku(
                                      odtwarzanie_.widok(), odtwarzanie_.nakladki().tlumaczenie)) +
                                      '.' + rozszerzenie,
                                  tr(f->filtr), rozszerzenie);
    if (!plik.isEmpty()) {
        (this->*f->zapisz)(plik);
    }
}

bool TForm1::zapiszFilm(const QString &plik)
{
    return zapisywanie_->zapiszFilm(plik, odtwarzanie_);
}

bool TForm1::zapiszDane(const QString &plik)
{
    return zapisywanie_->zapiszDane(plik, odtwarzanie_.dane());
}

bool TForm1::zapiszObraz(const QString &plik)
{
    return zapisywanie_->zapiszObraz(plik, obrazDoZapisu());
}

bool TForm1::zapiszSvg(const QString &plik)
{
    return zapisywanie_->zapiszSvg(plik, obrazekSvg(odtwarzanie_, rozmiarZapisu()));
}

bool TForm1::zapiszAnimacje(const QString &plik)
{
    return zapisywanie_->zapiszAnimacje(plik, odtwarzanie_);
}

IndeksDlaNauczyciela indeksDlaNauczyciela(const QString &katalogProgramow)
{
    const QStringList miejsca{
        katalogProgramow + QStringLiteral("/../share/doc/orvensa/dla-nauczyciela/index.html"),
        katalogProgramow + QStringLiteral("/../dla-nauczyciela/dla-nauczyciela/index.html")};
    for (const QString &miejsce : miejsca) {
        if (const QFileInfo plik(miejsce); plik.isFile()) {
            return {plik.canonicalFilePath(), true};
        }
    }
    return {QDir::cleanPath(miejsca.front()), false};
}

// The teacher's folder in the system's browser; where there is none, a
// warning says where it should be.
void TForm1::otworzDlaNauczyciela()
{
    const IndeksDlaNauczyciela indeks =
        indeksDlaNauczyciela(QCoreApplication::applicationDirPath());
    if (indeks.jest) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(indeks.sciezka));
        return;
    }
    QMessageBox::warning(this, tr("Dla nauczyciela"),
                         tr("Nie znaleziono materiałów dla nauczyciela: %1")
                             .arg(QDir::toNativeSeparators(indeks.sciezka)));
}

// The view as text, for a link, a worksheet or orvensa --widok. It names the
// language where that isn't Polish: the values' panel, its numbers' separator
// and the units are written in it, so the view would draw another frame.
void TForm1::kopiujWidok()
{
    Widok widok = odtwarzanie_.widok();
    const Jezyk jezyk = biezacyJezyk();
    widok.jezyk = jezyk == Jezyk::polski ? std::string() : std::string(kodJezyka(jezyk));
    QGuiApplication::clipboard()->setText(QString::fromStdString(zapiszWidok(widok)));
}

void TForm1::ustawWidok(const Widok &widok)
{
    odtwarzanie_.ustawWidok(widok);
    pokaz(odtwarzanie_.stan());
}

// The picture alone on the screen the window is on; leaving it, the window is
// as it was, its focused slider too, and its picture is drawn again.
void TForm1::pelnyEkran(bool wlaczony)
{
    if (!wlaczony) {
        if (prezentacja_) {
            prezentacja_->hide();
            prezentacja_->deleteLater();
            prezentacja_ = nullptr;
            rys1->pokazKlatke();
        }
        activateWindow();
        return;
    }
    if (prezentacja_) {
        return;
    }
    QAction *pelny = akcja(Polecenie::pelnyEkran);
    prezentacja_ = new Prezentacja(odtwarzanie_, this);
    prezentacja_->addActions(actions());
    connect(prezentacja_, &Prezentacja::zakonczona, this, [pelny] { pelny->setChecked(false); });
    polaczObraz(prezentacja_);
    prezentacja_->ustawPodpisStaly(odtwarzanie_.pokazujeWartosci());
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

// Every text of the window in the language chosen: at start-up and whenever
// the language changes. Captions keep their places; one that the language
// makes longer grows about its centre instead of being cut off.
void TForm1::przetlumacz()
{
    akcje_.przetlumacz();
    Pomoc1->setTitle(tr("Pomoc"));
    if (auto *naDrodze = PopupMenu1->findChild<QMenu *>(QString::fromUtf8(nazwaMenuToru))) {
        naDrodze->setTitle(przeklad(podpisMenuToru));
    }
    for (const ParaSuwaka &p : paryZPodpisami()) {
        QLabel *podpis = this->*p.podpis;
        podpis->setText(przeklad(opis(p.polecenie).podpis));
        dopasujPodpis(*podpis, szerokoscObrazu + 2, szerokoscKlienta);
        (this->*p.suwak)->setAccessibleName(podpis->text());
    }
    StaticText3->setText(tr("Kierunek obserwacji"));
    dopasujPodpisOdLewej(*StaticText3, szerokoscKlienta);
    Bevel1->setAccessibleName(StaticText3->text());
    suwakp->setAccessibleDescription(StaticText3->text());
    suwakz->setAccessibleDescription(StaticText3->text());
    rys1->setAccessibleName(tr("Fala elektromagnetyczna"));
    rys1->setToolTip(podpowiedzObrazu());
    rys1->setAccessibleDescription(QString::fromStdString(odtwarzanie_.opis()));
}

// The picture's tooltip: how a drag turns it, what its menu holds and the
// keys that act on it, the last two from the table's rows:
// "… menu obrazu (Kopiuj obraz, …)", "Spacja: start albo pauza · …".
QString TForm1::podpowiedzObrazu()
{
    QStringList wpisy;
    for (const std::string_view podpis : wpisyMenuObrazu(Twarz::pulpit)) {
        QString wpis = przeklad(podpis);
        // An entry that opens a dialog says so in the menu, not here.
        if (wpis.endsWith(QChar(0x2026))) {
            wpis.chop(1);
        }
        wpisy << wpis.toHtmlEscaped();
    }
    QStringList klawisze;
    for (const KlawiszObrazu &k : klawiszeObrazu(Twarz::pulpit)) {
        klawisze << QStringLiteral("<b>%1</b>: %2")
                        .arg(k.klawisze == nazwaSpacji
                                 ? przeklad(nazwaSpacji)
                                 : QString::fromStdString(k.klawisze).toHtmlEscaped(),
                             przeklad(k.dzialanie).toHtmlEscaped());
    }
    return tr("<p>Przeciągnij obraz: w poziomie obrót, w pionie perspektywa.</p>"
              "<p>Prawy przycisk myszy albo klawisz Menu: menu obrazu (%1).</p>")
               .arg(wpisy.join(QStringLiteral(", "))) +
           QStringLiteral("<p>%1</p>").arg(klawisze.join(QStringLiteral(" · ")));
}

void TForm1::changeEvent(QEvent *zdarzenie)
{
    if (zdarzenie->type() == QEvent::LanguageChange) {
        przetlumacz();
    }
    QMainWindow::changeEvent(zdarzenie);
}

} // namespace orvensa
