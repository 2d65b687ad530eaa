#include "tform1.h"

#include "klatka.h"
#include "obrazqt.h"
#include "obrazsceny.h"
#include "plotnopowiekszone.h"
#include "prezentacja.h"
#include "skrotyklawiszowe.h"
#include "srodowisko.h"
#include "suwak.h"
#include "tform2.h"
#include "tform3.h"
#include "zapisywanie.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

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

TForm1::TForm1(QWidget *rodzic)
    : QMainWindow(rodzic), plotno_(szerokoscObrazu, wysokoscObrazu),
      zapisywanie_(new Zapisywanie(this))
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
    zbudujPolecenia();
    zbudujMenu();
    // The window is exactly the client area below the menu bar; it can't be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Armed now, but ticks are only handled by the event loop, after FormCreate.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    ustawZegar();

    zbudujMenuObrazu();
    odtwarzanie_.ustawTlumaczenie(
        [](std::string_view tekst) { return przeklad(tekst).toStdString(); });
    przetlumacz();
    polaczZdarzenia();
    FormCreate();
}

QLabel *TForm1::etykieta(const QString &tekst, const QRect &polozenie, QWidget *klient)
{
    auto *l = new QLabel(tekst, klient);
    l->setGeometry(polozenie);
    return l;
}

// Each slider with its caption and the handler it runs, in the sliders' order.
struct TForm1::ParaSuwaka
{
    Suwak *TForm1::*suwak;
    const char *nazwa;
    QLabel *TForm1::*podpis;
    const char *nazwaPodpisu;
    void (TForm1::*obsluga)();
    Ustawienie ustawienie;
};

const std::array<TForm1::ParaSuwaka, 4> &TForm1::paryZPodpisami()
{
    static const std::array<ParaSuwaka, 4> pary{{
        {&TForm1::suwaklambda, "suwaklambda", &TForm1::StaticText1, "StaticText1",
         &TForm1::suwaklambdaChange, Ustawienie::dlugoscFali},
        {&TForm1::suwakamp, "suwakamp", &TForm1::StaticText5, "StaticText5",
         &TForm1::suwakampChange, Ustawienie::amplituda},
        {&TForm1::suwakp, "suwakp", &TForm1::StaticText2, "StaticText2", &TForm1::suwakpChange,
         Ustawienie::perspektywa},
        {&TForm1::suwakz, "suwakz", &TForm1::StaticText4, "StaticText4", &TForm1::suwakzChange,
         Ustawienie::obrot},
    }};
    return pary;
}

void TForm1::zbudujKontrolki(QWidget *klient)
{
    rys1 = new ObrazSceny(plotno_.obraz(), odtwarzanie_, klient);
    rys1->setGeometry(1, 1, szerokoscObrazu, wysokoscObrazu);

    // The frame first, so the sliders and labels inside it lie on top.
    Bevel1 = new QFrame(klient);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setLineWidth(1);
    Bevel1->setGeometry(566, 304, 144, 129);

    const auto podpis = [](Ustawienie) { return QString(); };
    StaticText1 = etykieta(podpis(Ustawienie::dlugoscFali), {606, 114, 68, 17}, klient);
    StaticText1->setFont(czcionka(QStringLiteral("Tahoma"), 11));
    suwaklambda = new Suwak(ustawienia::lambda, klient);
    suwaklambda->setGeometry(574, 131, 128, 17);
    StaticText5 = etykieta(podpis(Ustawienie::amplituda), {616, 180, 51, 17}, klient);
    suwakamp = new Suwak(ustawienia::amp, klient);
    suwakamp->setGeometry(574, 200, 128, 17);
    StaticText3 = etykieta(QString(), {567, 287, 99, 17}, klient);
    StaticText2 = etykieta(podpis(Ustawienie::perspektywa), {606, 324, 66, 17}, klient);
    suwakp = new Suwak(ustawienia::katp, klient);
    suwakp->setGeometry(572, 344, 131, 17);
    StaticText4 = etykieta(podpis(Ustawienie::obrot), {590, 384, 91, 17}, klient);
    suwakz = new Suwak(ustawienia::katz, klient);
    suwakz->setGeometry(572, 404, 131, 17);

    rys1->setObjectName(QStringLiteral("rys1"));
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    StaticText3->setObjectName(QStringLiteral("StaticText3"));
    // Screen readers name each slider by its caption; the two view sliders
    // belong to the framed group.
    for (const ParaSuwaka &p : paryZPodpisami()) {
        Suwak *suwak = this->*p.suwak;
        QLabel *etykietaSuwaka = this->*p.podpis;
        suwak->setObjectName(QLatin1String(p.nazwa));
        etykietaSuwaka->setObjectName(QLatin1String(p.nazwaPodpisu));
        etykietaSuwaka->setBuddy(suwak);
    }

    setTabOrder(suwakz, suwakp);
    setTabOrder(suwakp, suwaklambda);
    setTabOrder(suwaklambda, suwakamp);
}

// One command of the window: the field that holds its action, its name, its
// caption, its keys, its handler, and the playback's action that says when it
// is enabled, if that depends on anything.
struct TForm1::Polecenie
{
    QAction *TForm1::*akcja;
    const char *nazwa;
    const char *tekst;
    QList<QKeySequence> klawisze;
    void (TForm1::*obsluga)();
    std::optional<Akcja> dostepnaGdy;
};

// Every command, once: the menus and the window's keys are built from here.
// The keys are window-wide, and none is one a slider uses, even with a
// modifier held (a scroll bar takes the arrows, Page Up and Down, Home and
// End); they act in the window and in the full-screen picture, and not while
// a menu or a dialog is open. The picture's menu shows them; the menu bar's
// entries stay as they are.
const std::vector<TForm1::Polecenie> &TForm1::polecenia()
{
    static const std::vector<Polecenie> tabela = {
        {&TForm1::Start1,
         "Start1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Start"),
         {},
         &TForm1::Start1Click,
         {}},
        {&TForm1::Pauza1,
         "Pauza1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Pauza"),
         {},
         &TForm1::Pauza1Click,
         {}},
        {&TForm1::Koniec1,
         "Koniec1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Koniec"),
         {},
         &TForm1::Koniec1Click,
         {}},
        {&TForm1::Opisprogramu,
         "Opisprogramu",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Opis programu"),
         {},
         &TForm1::OpisprogramuClick,
         {}},
        {&TForm1::Oprogramie2,
         "Oprogramie2",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "O programie"),
         {},
         &TForm1::Oprogramie2Click,
         {}},
        {&TForm1::Kopiujobraz1,
         "Kopiujobraz1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Kopiuj obraz"),
         {QKeySequence(Qt::CTRL | Qt::Key_C)},
         &TForm1::Kopiujobraz1Click,
         {}},
        {&TForm1::Zapiszobraz1,
         "Zapiszobraz1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Zapisz obraz…"),
         {QKeySequence(Qt::CTRL | Qt::Key_S)},
         &TForm1::Zapiszobraz1Click,
         {}},
        {&TForm1::Zapiszanimacje1,
         "Zapiszanimacje1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Zapisz animację…"),
         {},
         &TForm1::Zapiszanimacje1Click,
         {}},
        {&TForm1::Nastepnaklatka1,
         "Nastepnaklatka1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Następna klatka"),
         {QKeySequence(Qt::Key_Period)},
         &TForm1::Nastepnaklatka1Click,
         Akcja::nastepnaKlatka},
        {&TForm1::Poprzedniaklatka1,
         "Poprzedniaklatka1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Poprzednia klatka"),
         {QKeySequence(Qt::Key_Comma)},
         &TForm1::Poprzedniaklatka1Click,
         Akcja::poprzedniaKlatka},
        {&TForm1::Odpoczatku1,
         "Odpoczatku1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Od początku"),
         {QKeySequence(Qt::Key_0)},
         &TForm1::Odpoczatku1Click,
         {}},
        // Checkable: its handler is the toggle's, connected on its own.
        {&TForm1::Pelnyekran1,
         "Pelnyekran1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Pełny ekran"),
         {QKeySequence(Qt::Key_F11)},
         nullptr,
         {}},
        {&TForm1::Wartosci1,
         "Wartosci1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Wartości"),
         {QKeySequence(Qt::Key_W)},
         nullptr,
         {}},
        {&TForm1::Kopiujwidok1,
         "Kopiujwidok1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Kopiuj widok"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
         &TForm1::Kopiujwidok1Click,
         {}},
        {&TForm1::Skroty1,
         "Skroty1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Skróty klawiszowe…"),
         {},
         &TForm1::Skroty1Click,
         {}},
        // Keys with no entry of their own.
        {&TForm1::StartPauza1,
         "StartPauza1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Start/Pauza"),
         {QKeySequence(Qt::Key_Space)},
         &TForm1::StartPauza1Click,
         {}},
        {&TForm1::Opis1,
         "Opis1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Opis programu"),
         {QKeySequence(Qt::Key_F1)},
         &TForm1::OpisprogramuClick,
         {}},
        {&TForm1::Zamknij1,
         "Zamknij1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Zamknij"),
         {QKeySequence(Qt::CTRL | Qt::Key_Q)},
         &TForm1::zamknijOkno,
         {}},
        {&TForm1::MenuObrazu1,
         "MenuObrazu1",
         QT_TRANSLATE_NOOP("orvensa::TForm1", "Menu obrazu"),
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)},
         &TForm1::pokazMenuObrazuNaSrodku,
         {}},
    };
    return tabela;
}

void TForm1::zbudujPolecenia()
{
    for (const Polecenie &p : polecenia()) {
        QAction *akcja = new QAction(this);
        akcja->setObjectName(QLatin1String(p.nazwa));
        this->*p.akcja = akcja;
        if (!p.klawisze.isEmpty()) {
            akcja->setShortcuts(p.klawisze);
            addAction(akcja);
        }
    }
    Pelnyekran1->setCheckable(true);
    Wartosci1->setCheckable(true);
}

void TForm1::zbudujMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Commands on the bar itself act on a click, with no drop-down.
    MainMenu1->addActions({Start1, Pauza1, Koniec1});
    Pomoc1 = MainMenu1->addMenu(QString());
    Pomoc1->setObjectName(QStringLiteral("Pomoc1"));
    Pomoc1->addActions({Opisprogramu, Oprogramie2});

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

// One checked entry in a submenu of choices, each carrying its value.
QActionGroup *TForm1::grupaWyboru(QMenu *menu, const std::vector<Wybor> &wybory)
{
    auto *grupa = new QActionGroup(menu);
    for (const Wybor &w : wybory) {
        QAction *akcja = menu->addAction(w.tekst);
        akcja->setObjectName(QLatin1String(w.nazwa));
        akcja->setCheckable(true);
        akcja->setData(w.wartosc);
        grupa->addAction(akcja);
        this->*w.pole = akcja;
    }
    grupa->actions().constFirst()->setChecked(true);
    return grupa;
}

void TForm1::zbudujMenuObrazu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({Kopiujobraz1, Kopiujwidok1, Zapiszobraz1, Zapiszanimacje1});
    Rozmiarzapisu1 = PopupMenu1->addMenu(QString());
    Rozmiarzapisu1->setObjectName(QStringLiteral("Rozmiarzapisu1"));
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({Nastepnaklatka1, Poprzedniaklatka1, Odpoczatku1});
    Tempo1 = PopupMenu1->addMenu(QString());
    Tempo1->setObjectName(QStringLiteral("Tempo1"));
    Predkoscfali1 = PopupMenu1->addMenu(QString());
    Predkoscfali1->setObjectName(QStringLiteral("Predkoscfali1"));
    PopupMenu1->addAction(Wartosci1);
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({Pelnyekran1, Skroty1});
    Jezyk1 = PopupMenu1->addMenu(QString());
    Jezyk1->setObjectName(QStringLiteral("Jezyk1"));

    // The sizes and the tempos as the playback offers and names them.
    constexpr std::pair<QAction * TForm1::*, const char *> polaRozmiaru[] = {
        {&TForm1::Rozmiar1, "Rozmiar1"},
        {&TForm1::Rozmiar2, "Rozmiar2"},
        {&TForm1::Rozmiar3, "Rozmiar3"}};
    constexpr std::pair<QAction * TForm1::*, const char *> polaTempa[] = {
        {&TForm1::Normalne1, "Normalne1"},
        {&TForm1::Wolniej1, "Wolniej1"},
        {&TForm1::Powoli1, "Powoli1"}};
    static_assert(std::size(polaRozmiaru) == rozmiaryZapisu.size());
    constexpr std::pair<QAction * TForm1::*, const char *> polaPredkosci[] = {
        {&TForm1::Stalyokres1, "Stalyokres1"}, {&TForm1::Stalapredkosc1, "Stalapredkosc1"}};
    static_assert(std::size(polaTempa) == opisyTempa.size());
    static_assert(std::size(polaPredkosci) == opisyPredkosci.size());
    std::vector<Wybor> rozmiary;
    for (std::size_t i = 0; i < rozmiaryZapisu.size(); ++i) {
        rozmiary.push_back({polaRozmiaru[i].first, polaRozmiaru[i].second,
                            QString::fromStdString(nazwaRozmiaru(rozmiaryZapisu[i])),
                            rozmiaryZapisu[i]});
    }
    // A table of the core's named choices, paired with the fields in order.
    const auto wybory = [](const auto &pola, const auto &opisy, auto wartosc) {
        std::vector<Wybor> w;
        for (std::size_t i = 0; i < opisy.size(); ++i) {
            w.push_back({pola[i].first, pola[i].second, QString::fromUtf8(opisy[i].nazwa),
                         static_cast<int>(wartosc(opisy[i]))});
        }
        return w;
    };
    grupaRozmiaru_ = grupaWyboru(Rozmiarzapisu1, rozmiary);
    grupaTempa_ = grupaWyboru(
        Tempo1, wybory(polaTempa, opisyTempa, [](const OpisTempa &o) { return o.tempo; }));
    grupaPredkosci_ =
        grupaWyboru(Predkoscfali1, wybory(polaPredkosci, opisyPredkosci,
                                          [](const OpisPredkosci &o) { return o.predkosc; }));
    constexpr std::pair<QAction * TForm1::*, const char *> polaJezyka[] = {
        {&TForm1::Jezykpolski1, "Jezykpolski1"},
        {&TForm1::Jezykangielski1, "Jezykangielski1"},
        {&TForm1::Jezykukrainski1, "Jezykukrainski1"}};
    static_assert(std::size(polaJezyka) == jezyki.size());
    grupaJezyka_ = grupaWyboru(
        Jezyk1, wybory(polaJezyka, jezyki, [](const OpisJezyka &j) { return j.jezyk; }));
    for (QAction *a : grupaJezyka_->actions()) {
        a->setChecked(static_cast<Jezyk>(a->data().toInt()) == biezacyJezyk());
    }
    // The clock runs from the start, so there is no frame to step to yet.
    uaktualnijKroki();
}

// Attached after every setting that would fire them, so nothing runs while the
// window is being built.
void TForm1::polaczZdarzenia()
{
    for (const ParaSuwaka &p : paryZPodpisami()) {
        connect(this->*p.suwak, &QScrollBar::valueChanged, this, p.obsluga);
    }
    for (const Polecenie &p : polecenia()) {
        if (p.obsluga) {
            connect(this->*p.akcja, &QAction::triggered, this, p.obsluga);
        }
    }
    connect(Pelnyekran1, &QAction::toggled, this, &TForm1::Pelnyekran1Toggled);
    connect(grupaTempa_, &QActionGroup::triggered, this, &TForm1::tempoWybrane);
    connect(grupaPredkosci_, &QActionGroup::triggered, this, &TForm1::predkoscWybrana);
    connect(grupaJezyka_, &QActionGroup::triggered, this, &TForm1::jezykWybrany);
    connect(Wartosci1, &QAction::toggled, this, &TForm1::Wartosci1Toggled);
    connect(grupaRozmiaru_, &QActionGroup::triggered, this, &TForm1::rozmiarZapisuWybrany);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(rys1, &ObrazSceny::przeciagnieto, this, &TForm1::rys1Przeciagniety);
    opiszUstawienia();
}

void TForm1::zamknijOkno()
{
    Pelnyekran1->setChecked(false);
    close();
}

void TForm1::pokazMenuObrazuNaSrodku()
{
    pokazMenuObrazu(srodekObrazu());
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
    if (odtwarzanie_.klatki() == narysowana_) {
        return;
    }
    narysowana_ = odtwarzanie_.klatki();
    rysujObrazek(odtwarzanie_, plotno_);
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
    for (const Polecenie &p : polecenia()) {
        if (p.dostepnaGdy) {
            (this->*p.akcja)->setEnabled(odtwarzanie_.dostepna(*p.dostepnaGdy));
        }
    }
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

void TForm1::Zapiszobraz1Click()
{
    Pelnyekran1->setChecked(false);
    const QString plik = zapisywanie_->wybierzPlik(tr("Zapisz obraz"), QStringLiteral("fala.png"),
                                                   tr("Obrazy PNG (*.png)"), QStringLiteral("png"));
    if (!plik.isEmpty()) {
        zapiszObraz(plik);
    }
}

void TForm1::Zapiszanimacje1Click()
{
    Pelnyekran1->setChecked(false);
    const QString plik =
        zapisywanie_->wybierzPlik(tr("Zapisz animację"), QStringLiteral("fala.gif"),
                                  tr("Animacje GIF (*.gif)"), QStringLiteral("gif"));
    if (!plik.isEmpty()) {
        zapiszAnimacje(plik);
    }
}

bool TForm1::zapiszObraz(const QString &plik)
{
    return zapisywanie_->zapiszObraz(plik, obrazDoZapisu());
}

bool TForm1::zapiszAnimacje(const QString &plik)
{
    return zapisywanie_->zapiszAnimacje(plik, fala(), rozmiarZapisu_,
                                        odtwarzanie_.pokazujeWartosci());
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

// The same time and settings; the wave's phase follows the other rule.
void TForm1::predkoscWybrana(QAction *predkosc)
{
    const std::string podpis =
        odtwarzanie_.ustawPredkosc(static_cast<ustawienia::Predkosc>(predkosc->data().toInt()));
    rysuj();
    opiszUstawienia();
    podpisz(QString::fromStdString(podpis));
}

void TForm1::Wartosci1Toggled(bool wlaczone)
{
    const std::string podpis = odtwarzanie_.pokazWartosci(wlaczone);
    rysuj();
    opiszUstawienia();
    if (prezentacja_) {
        prezentacja_->ustawPodpisStaly(wlaczone);
    }
    podpisz(QString::fromStdString(podpis));
}

// The view as text, for a link, a worksheet or orvensa --widok.
void TForm1::Kopiujwidok1Click()
{
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(zapiszWidok(odtwarzanie_.widok())));
}

void TForm1::Skroty1Click()
{
    pokazModalnie(skroty_);
}

// The controls follow the view quietly: their handlers would apply each
// setting again, one at a time.
void TForm1::ustawWidok(const Widok &widok)
{
    odtwarzanie_.ustawWidok(widok);
    for (const ParaSuwaka &p : paryZPodpisami()) {
        const QSignalBlocker cicho(this->*p.suwak);
        (this->*p.suwak)->setValue(odtwarzanie_.wartosc(p.ustawienie));
    }
    const auto zaznacz = [](QActionGroup *grupa, int wartosc) {
        for (QAction *a : grupa->actions()) {
            a->setChecked(a->data().toInt() == wartosc);
        }
    };
    zaznacz(grupaTempa_, static_cast<int>(fala().tempo()));
    zaznacz(grupaPredkosci_, static_cast<int>(fala().predkosc()));
    {
        const QSignalBlocker cicho(Wartosci1);
        Wartosci1->setChecked(odtwarzanie_.pokazujeWartosci());
    }
    ustawZegar();
    uaktualnijKroki();
    rysuj();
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
    prezentacja_ = new Prezentacja(odtwarzanie_, this);
    prezentacja_->addActions(actions());
    connect(prezentacja_, &Prezentacja::zakonczona, this,
            [this] { Pelnyekran1->setChecked(false); });
    connect(prezentacja_, &Prezentacja::przeciagnieto, this, &TForm1::rys1Przeciagniety);
    connect(prezentacja_, &Prezentacja::menuZadane, this, &TForm1::pokazMenuObrazu);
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
    for (const Polecenie &p : polecenia()) {
        (this->*p.akcja)->setText(tr(p.tekst));
    }
    Pomoc1->setTitle(tr("Pomoc"));
    Rozmiarzapisu1->setTitle(tr("Rozmiar zapisu"));
    Tempo1->setTitle(tr("Tempo"));
    Predkoscfali1->setTitle(tr("Prędkość fali"));
    Jezyk1->setTitle(QStringLiteral("Język / Language / Мова"));
    for (QAction *a : grupaTempa_->actions()) {
        a->setText(przeklad(opisyTempa[static_cast<std::size_t>(a->data().toInt())].nazwa));
    }
    for (QAction *a : grupaPredkosci_->actions()) {
        a->setText(przeklad(opisyPredkosci[static_cast<std::size_t>(a->data().toInt())].nazwa));
    }
    for (const ParaSuwaka &p : paryZPodpisami()) {
        QLabel *podpis = this->*p.podpis;
        podpis->setText(przeklad(opis(p.ustawienie).podpis));
        dopasujPodpis(podpis);
        (this->*p.suwak)->setAccessibleName(podpis->text());
    }
    StaticText3->setText(tr("Kierunek obserwacji"));
    Bevel1->setAccessibleName(StaticText3->text());
    suwakp->setAccessibleDescription(StaticText3->text());
    suwakz->setAccessibleDescription(StaticText3->text());
    rys1->setAccessibleName(tr("Fala elektromagnetyczna"));
    rys1->setToolTip(
        tr("<p>Przeciągnij obraz: w poziomie obrót, w pionie perspektywa.</p>"
           "<p>Prawy przycisk myszy albo klawisz Menu: menu obrazu (kopiowanie, zapis, klatki, "
           "tempo, prędkość fali, wartości, pełny ekran).</p>"
           "<p>Spacja: start albo pauza · <b>.</b> i <b>,</b>: klatka naprzód i wstecz · "
           "W: wartości · F11: pełny ekran · F1: opis.</p>"));
    opiszUstawienia();
}

// A caption at its place in the layout, or, where the language makes it
// wider, as wide as its text about the same centre, within the client area.
void TForm1::dopasujPodpis(QLabel *podpis)
{
    const QVariant miejsce = podpis->property("miejsce");
    if (!miejsce.isValid()) {
        podpis->setProperty("miejsce", podpis->geometry());
    }
    const QRect r = podpis->property("miejsce").toRect();
    const int szerokosc = std::max(r.width(), podpis->sizeHint().width());
    const int lewa = std::clamp(r.center().x() - szerokosc / 2, szerokoscObrazu + 2,
                                szerokoscKlienta - szerokosc);
    podpis->setGeometry(szerokosc == r.width() ? r.x() : lewa, r.y(), szerokosc, r.height());
}

void TForm1::changeEvent(QEvent *zdarzenie)
{
    if (zdarzenie->type() == QEvent::LanguageChange) {
        przetlumacz();
    }
    QMainWindow::changeEvent(zdarzenie);
}

void TForm1::jezykWybrany(QAction *jezyk)
{
    ustawJezyk(static_cast<Jezyk>(jezyk->data().toInt()));
}

} // namespace orvensa
