// The main window offscreen: its controls, its event chains and its clock.

#include "druk_qt.h"
#include "klatka.h"
#include "obrazqt.h"
#include "obrazsceny.h"
#include "plotno.h"
#include "polecenia.h"
#include "srodowisko.h"
#include "suwak.h"
#include "tform1.h"
#include "widzety_okna.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPoint>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orvensa {
namespace {

// The frame of these screen tables, drawn on a fresh canvas.
QImage narysowana(const Scena &s)
{
    // The canvas lives only until this function returns, so the image handed back must not depend
    // on its pixels.
    Plotno p(szerokoscObrazu, wysokoscObrazu);
    rysujKlatke(s, p);
    return kopiaQt(p.obraz());
}

// GoogleTest builds a new fixture for every TEST_F, so each test gets its own window with the
// sliders at their starting values, and nothing a test moves carries over to the next.
class Okno : public ::testing::Test
{
protected:
    // Runs after okno has been constructed, so it can stop a clock the constructor started. Tests
    // that need the clock running start it again themselves.
    void SetUp() override
    {
        // Ticks would add stages of their own while a chain is observed.
        w(okno).Timer1->stop();
    }

    // The frames an input made due; which stages ran is the wave's own rule.
    std::uint64_t klatki(const std::function<void()> &wejscie)
    {
        // The count is a difference, so frames made before the call do not matter. It sees what
        // the input causes before it returns; a frame made later by the event loop would be
        // missed.
        const std::uint64_t przed = okno.fala().klatki();
        wejscie();
        return okno.fala().klatki() - przed;
    }

    // Built before SetUp and destroyed after the test body, so lambdas in a test may capture it by
    // reference through the fixture.
    TForm1 okno;
};

TEST_F(Okno, WindowIsFixedCentredAndCaptioned)
{
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Orvensa"));
    EXPECT_EQ(okno.centralWidget()->size(), QSize(714, 456));
    // The 714 by 456 area starts below the menu bar, which is why the window's full height is 456
    // plus the height of that bar.
    EXPECT_EQ(okno.centralWidget()->y(), okno.menuBar()->height());
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(okno.minimumSize(), okno.maximumSize());
    EXPECT_EQ(okno.size(), QSize(714, 456 + okno.menuBar()->height()));
    EXPECT_TRUE(okno.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(okno.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(okno.windowFlags() & Qt::WindowCloseButtonHint);
    // No test calls show(), so the constructor has to leave the window visible.
    EXPECT_TRUE(okno.isVisible());
    const QRect ekran = okno.screen()->availableGeometry();
    // One pixel of slack, both axes together, because halving an odd size rounds.
    EXPECT_LE((okno.frameGeometry().center() - ekran.center()).manhattanLength(), 1);
    EXPECT_EQ(okno.centralWidget()->backgroundRole(), QPalette::Button);
    EXPECT_EQ(okno.font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(okno.font().pixelSize(), 11);
}

// With the keyboard in the menu bar (F10, or a lone Alt) the selected entry is
// drawn highlighted, and leaving the bar takes the highlight away.
TEST(PasekMenu, F10AndAltEnterItAndTheSelectedEntryShows)
{
    // A plain TEST without the fixture, so it makes its own window and must stop the clock itself.
    TForm1 okno;
    w(okno).Timer1->stop();
    okno.activateWindow();
    // Keyboard focus needs an active window. Without this wait the focus checks below could fail
    // for reasons that have nothing to do with the menu.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    QMenuBar *pasek = okno.menuBar();
    // Grabs just the rectangle of one entry, so a change in a neighbouring entry cannot affect the
    // comparison.
    const auto obrazWpisu = [&](QAction *wpis) {
        return pasek->grab(pasek->actionGeometry(wpis)).toImage();
    };
    // Both reference pictures are taken before any key reaches the bar, while neither entry is
    // selected.
    const QImage zwykly = obrazWpisu(w(okno).Start1);
    const QImage zwyklaPauza = obrazWpisu(w(okno).Pauza1);
    const std::function<void()> wejscia[] = {
        [&] { QTest::keyClick(&okno, Qt::Key_F10); },
        [&] {
            // A lone Alt is a press and a release with no other key between them; the release goes
            // out without the modifier because Alt is then no longer held.
            QTest::keyPress(&okno, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(&okno, Qt::Key_Alt);
        },
    };
    for (const auto &wejdz : wejscia) {
        wejdz();
        EXPECT_TRUE(pasek->hasFocus());
        EXPECT_EQ(pasek->activeAction(), w(okno).Start1);
        EXPECT_NE(obrazWpisu(w(okno).Start1), zwykly) << "the selected entry does not show";
        // Moving right must select the next entry and also restore the one left behind, which is
        // why Start1 is compared with its reference again.
        QTest::keyClick(pasek, Qt::Key_Right);
        EXPECT_EQ(pasek->activeAction(), w(okno).Pauza1);
        EXPECT_EQ(obrazWpisu(w(okno).Start1), zwykly);
        // Escape has to leave the bar completely, since the second way in starts from the same
        // unselected state.
        QTest::keyClick(pasek, Qt::Key_Escape);
        EXPECT_FALSE(pasek->hasFocus());
        EXPECT_EQ(obrazWpisu(w(okno).Pauza1), zwyklaPauza);
    }
    // The commands on the bar still run only when chosen: the clock stayed off.
    EXPECT_FALSE(w(okno).Timer1->isActive());
}

// Centred where the window fits; on a smaller screen its top-left corner at the
// area's own, side by side, so the title and menu bars stay reachable.
TEST(PolozenieNaEkranie, CentredWhereItFitsElseAtTheTopLeft)
{
    // The two axes are decided separately. With 716x477 in 640x480 the width does not fit, so x is
    // 0, while the height leaves 3 pixels, halved and rounded down to 1. In the area {50, 30, 600,
    // 1000} x stays at 50 and y is 30 + (1000 - 477) / 2 = 291.
    const struct
    {
        QSize okno;
        QRect dostepne;
        QPoint oczekiwane;
    } przypadki[] = {
        {{716, 477}, {0, 0, 1024, 768}, {154, 145}},  {{714, 474}, {0, 0, 1024, 768}, {155, 147}},
        {{716, 477}, {0, 0, 640, 480}, {0, 1}},       {{716, 477}, {0, 0, 640, 400}, {0, 0}},
        {{716, 477}, {50, 30, 600, 1000}, {50, 291}}, {{716, 477}, {0, 24, 1024, 400}, {154, 24}},
        {{640, 480}, {0, 0, 640, 480}, {0, 0}},
    };
    for (const auto &p : przypadki) {
        EXPECT_EQ(polozenieNaEkranie(p.okno, p.dostepne), p.oczekiwane)
            << p.okno.width() << "x" << p.okno.height() << " in " << p.dostepne.x() << ","
            << p.dostepne.y() << " " << p.dostepne.width() << "x" << p.dostepne.height();
    }
}

TEST_F(Okno, ControlsStandWhereTheLayoutPutsThem)
{
    const struct
    {
        QWidget *kontrolka;
        QRect polozenie;
        // Compared for labels alone; the other rows leave it empty.
        QString tekst;
    } kontrolki[] = {
        {w(okno).rys1, {1, 1, 560, 440}, {}},
        {w(okno).StaticText1, {606, 114, 68, 17}, QStringLiteral("Długość fali λ")},
        {w(okno).suwaklambda, {574, 131, 128, 17}, {}},
        {w(okno).StaticText5, {616, 180, 51, 17}, QStringLiteral("Amplituda")},
        {w(okno).suwakamp, {574, 200, 128, 17}, {}},
        {w(okno).StaticText3, {567, 287, 99, 17}, QStringLiteral("Kierunek obserwacji")},
        {w(okno).Bevel1, {566, 304, 144, 129}, {}},
        {w(okno).StaticText2, {606, 324, 66, 17}, QStringLiteral("Perspektywa")},
        {w(okno).suwakp, {572, 344, 131, 17}, {}},
        {w(okno).StaticText4, {590, 384, 91, 17}, QStringLiteral("Obrót wokół osi 'z'")},
        {w(okno).suwakz, {572, 404, 131, 17}, {}},
    };
    for (const auto &k : kontrolki) {
        SCOPED_TRACE(k.kontrolka->objectName().toStdString());
        // Geometry is relative to the parent, so the coordinates in the table mean something only
        // if the parent is the central widget. They do not include the menu bar.
        EXPECT_EQ(k.kontrolka->parentWidget(), okno.centralWidget());
        EXPECT_EQ(k.kontrolka->geometry(), k.polozenie);
        if (auto *l = qobject_cast<QLabel *>(k.kontrolka)) {
            EXPECT_EQ(l->text(), k.tekst);
            EXPECT_EQ(l->font().pixelSize(), 11);
            // The caption fits its box in the substitute face.
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width() + 6);
        }
    }
    EXPECT_EQ(w(okno).Bevel1->frameShape(), QFrame::Panel);
    EXPECT_EQ(w(okno).Bevel1->frameShadow(), QFrame::Sunken);
}

TEST_F(Okno, SlidersHaveTheirRangesAndStepsOfOne)
{
    const struct
    {
        Suwak *suwak;
        // pozycja is the value in a fresh window, before any input.
        int min, max, pozycja;
    } suwaki[] = {{w(okno).suwakz, 330, 690, 330},
                  {w(okno).suwakp, 0, 90, 45},
                  {w(okno).suwaklambda, 200, 450, 200},
                  {w(okno).suwakamp, 100, 150, 100}};
    for (const auto &s : suwaki) {
        SCOPED_TRACE(s.suwak->objectName().toStdString());
        EXPECT_EQ(s.suwak->orientation(), Qt::Horizontal);
        EXPECT_EQ(s.suwak->minimum(), s.min);
        EXPECT_EQ(s.suwak->maximum(), s.max);
        EXPECT_EQ(s.suwak->value(), s.pozycja);
        EXPECT_EQ(s.suwak->singleStep(), 1);
        EXPECT_EQ(s.suwak->pageStep(), 1);
    }
    const Scena &sc = okno.scena();
    // The scene and the sliders must start from the same numbers. A slider reports changes, so a
    // difference at the start would stay until somebody moved it.
    EXPECT_EQ(sc.katz, w(okno).suwakz->value());
    EXPECT_EQ(sc.katp, w(okno).suwakp->value());
    EXPECT_EQ(sc.lambda, w(okno).suwaklambda->value());
    EXPECT_EQ(sc.amp, w(okno).suwakamp->value());
}

TEST_F(Okno, OnlyTheSlidersTakeFocusInTheirTabOrder)
{
    // There is no focus widget to ask for until the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    EXPECT_EQ(QApplication::focusWidget(), w(okno).suwakz);
    // The loop variable hides the function w inside the loop, so w(okno) cannot be called there.
    for (QWidget *w : okno.findChildren<QWidget *>()) {
        if (qobject_cast<Suwak *>(w)) {
            EXPECT_EQ(w->focusPolicy(), Qt::StrongFocus);
        } else if (w->isVisible() && !qobject_cast<QMenuBar *>(w)) {
            EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->metaObject()->className();
        }
    }
    // The focused slider looks focused.
    const QImage zFokusem = w(okno).suwakz->grab().toImage();
    w(okno).suwakp->setFocus();
    // The value has not changed between the two grabs, so a difference in the picture comes from
    // the focus.
    EXPECT_NE(w(okno).suwakz->grab().toImage(), zFokusem);
    // Focus goes back to suwakz because the walk with Tab below starts there.
    w(okno).suwakz->setFocus();

    const QWidget *kolejne[] = {w(okno).suwakp, w(okno).suwaklambda, w(okno).suwakamp,
                                w(okno).suwakz};
    for (const QWidget *oczekiwany : kolejne) {
        // The key goes to whichever slider has the focus now, so every step depends on the one
        // before. The fourth Tab wraps round to suwakz.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), oczekiwany);
    }
}

TEST_F(Okno, MenuBarHoldsThreeCommandsAndTheHelpMenu)
{
    const QList<QAction *> pasek = okno.menuBar()->actions();
    // Stops the test on a wrong count, since the lines below index the list.
    ASSERT_EQ(pasek.size(), 4);
    EXPECT_EQ(pasek[0], w(okno).Start1);
    EXPECT_EQ(pasek[1], w(okno).Pauza1);
    EXPECT_EQ(pasek[2], w(okno).Koniec1);
    // A menu stands on the bar as its menuAction, so that is the action to compare with.
    EXPECT_EQ(pasek[3], w(okno).Pomoc1->menuAction());
    const QStringList napisy{"Start", "Pauza", "Koniec", "Pomoc"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pasek[i]->text(), napisy[i]);
    }
    for (QAction *a : {w(okno).Start1, w(okno).Pauza1, w(okno).Koniec1}) {
        // An entry with a submenu would open it instead of running its command.
        EXPECT_EQ(a->menu(), nullptr);
    }
    ASSERT_EQ(w(okno).Pomoc1->actions().size(), 2);
    EXPECT_EQ(w(okno).Pomoc1->actions()[0], w(okno).Opisprogramu);
    EXPECT_EQ(w(okno).Pomoc1->actions()[1], w(okno).Oprogramie2);
    EXPECT_EQ(w(okno).Opisprogramu->text(), QStringLiteral("Opis programu"));
    EXPECT_EQ(w(okno).Oprogramie2->text(), QStringLiteral("O programie"));
    for (QAction *a : {w(okno).Start1, w(okno).Pauza1, w(okno).Koniec1, w(okno).Opisprogramu,
                       w(okno).Oprogramie2, w(okno).Pomoc1->menuAction()}) {
        EXPECT_TRUE(a->isEnabled());
        EXPECT_FALSE(a->isCheckable());
        EXPECT_TRUE(a->shortcut().isEmpty());
        // Qt reads an ampersand in a menu text as the mark of an Alt+letter mnemonic, so its
        // absence means that the entries have none.
        EXPECT_FALSE(a->text().contains('&'));
    }
}

// Each input goes to the wave, which makes one frame due, and the window draws
// it; inputs that change nothing make none.
TEST_F(Okno, EachInputHandsItsSettingToTheWaveForOneFrame)
{
    // The rows run in order on one window and their changes add up, so moving or adding a row
    // changes the totals checked after the loop. Projection, for example, goes 45 to 44 with Left
    // and then to 48 with the move of four.
    const struct
    {
        const char *nazwa;
        std::function<void()> wejscie;
        std::uint64_t klatek;
    } przypadki[] = {
        {"amplitude", [&] { QTest::keyClick(w(okno).suwakamp, Qt::Key_Right); }, 1},
        {"wavelength", [&] { QTest::keyClick(w(okno).suwaklambda, Qt::Key_Right); }, 1},
        {"rotation", [&] { QTest::keyClick(w(okno).suwakz, Qt::Key_Right); }, 1},
        {"projection", [&] { QTest::keyClick(w(okno).suwakp, Qt::Key_Left); }, 1},
        {"tick", [&] { okno.Timer1Timer(); }, 1},
        {"start", [&] { w(okno).Start1->trigger(); }, 1},
        {"pause", [&] { w(okno).Pauza1->trigger(); }, 0},
        {"help items",
         [&] {
             for (QAction *pozycja : {w(okno).Opisprogramu, w(okno).Oprogramie2}) {
                 // trigger() does not return while the dialog is open, so the close is queued
                 // first and runs inside the dialog's own event loop. Queued after trigger(), it
                 // would never be reached.
                 QTimer::singleShot(0, &okno, [] { QApplication::activeModalWidget()->close(); });
                 pozycja->trigger();
             }
         },
         0},
        // Already at their ends: nothing changes, nothing runs.
        {"rotation at its minimum", [&] { QTest::keyClick(w(okno).suwakz, Qt::Key_Home); }, 1},
        {"again at the minimum", [&] { QTest::keyClick(w(okno).suwakz, Qt::Key_Left); }, 0},
        {"amplitude at its maximum",
         [&] {
             // The jump to 150 makes the one frame; End then finds the slider at its maximum and
             // adds none.
             w(okno).suwakamp->setValue(150);
             QTest::keyClick(w(okno).suwakamp, Qt::Key_End);
         },
         1},
        {"a move of four", [&] { w(okno).suwakp->setValue(w(okno).suwakp->value() + 4); }, 1},
    };
    for (const auto &p : przypadki) {
        EXPECT_EQ(klatki(p.wejscie), p.klatek) << p.nazwa;
        // Checked for rows with no frame too: the shown picture must still match the current
        // settings.
        EXPECT_EQ(okno.obraz(), narysowana(okno.scena())) << p.nazwa;
        // The start row turns the clock on. Left running, it could tick in the help dialogs' event
        // loops and upset both the frame counts and the single tick expected at the end.
        w(okno).Timer1->stop();
    }
    const Scena &s = okno.scena();
    EXPECT_EQ(s.amp, 150);
    EXPECT_EQ(s.lambda, 201);
    EXPECT_EQ(s.katz, 330);
    EXPECT_EQ(s.katp, 48);
    // The one tick is the direct Timer1Timer() call; Start makes a frame but does not count as a
    // tick.
    EXPECT_EQ(okno.fala().takty(), 1u);
}

TEST_F(Okno, AClickOnAnArrowAtTheEndRunsNothing)
{
    // Filled in by hand with the slider's direction, range and position, so that the style can
    // tell where its arrows are.
    QStyleOptionSlider opcje;
    opcje.initFrom(w(okno).suwakz);
    opcje.orientation = Qt::Horizontal;
    opcje.minimum = w(okno).suwakz->minimum();
    opcje.maximum = w(okno).suwakz->maximum();
    opcje.sliderPosition = opcje.sliderValue = w(okno).suwakz->value();
    opcje.subControls = QStyle::SC_All;
    // Takes the centre of the arrow, so the click lands inside it whatever size the style gives
    // it.
    const auto strzalka = [&](QStyle::SubControl ktora) {
        return w(okno)
            .suwakz->style()
            ->subControlRect(QStyle::CC_ScrollBar, &opcje, ktora, w(okno).suwakz)
            .center();
    };
    const QPoint lewa = strzalka(QStyle::SC_ScrollBarSubLine);
    const QPoint prawa = strzalka(QStyle::SC_ScrollBarAddLine);
    // The slider starts at its minimum of 330, so the left arrow has nowhere to go, while the
    // right one moves it to 331 for one frame.
    EXPECT_EQ(klatki([&] { QTest::mouseClick(w(okno).suwakz, Qt::LeftButton, {}, lewa); }), 0u);
    EXPECT_EQ(w(okno).suwakz->value(), 330);
    EXPECT_EQ(klatki([&] { QTest::mouseClick(w(okno).suwakz, Qt::LeftButton, {}, prawa); }), 1u);
    EXPECT_EQ(okno.scena().katz, 331);
    EXPECT_EQ(w(okno).suwakz->value(), 331);
}

TEST_F(Okno, KeysAndWheelMoveAFocusedSliderByOne)
{
    Suwak *s = w(okno).suwakp;
    const struct
    {
        Qt::Key klawisz;
        int od, na;
    } klawisze[] = {
        {Qt::Key_Right, 45, 46}, {Qt::Key_Up, 45, 46},     {Qt::Key_Left, 45, 44},
        {Qt::Key_Down, 45, 44},  {Qt::Key_PageUp, 45, 46}, {Qt::Key_PageDown, 45, 44},
        {Qt::Key_Home, 45, 0},   {Qt::Key_End, 45, 90},    {Qt::Key_Right, 90, 90},
        {Qt::Key_Left, 0, 0},
    };
    for (const auto &k : klawisze) {
        // Sets the starting value for every row, so the rows do not depend on each other's
        // results.
        s->setValue(k.od);
        QTest::keyClick(s, k.klawisz);
        EXPECT_EQ(s->value(), k.na) << QTest::toString(k.klawisz) << " from " << k.od;
        // The scene is read straight after the key, with no event loop run in between, so the new
        // value must reach it during the key event itself.
        EXPECT_EQ(okno.scena().katp, k.na);
    }
    const auto kolko = [&](int delta) {
        // The first {} is the pixel delta, left empty; the movement is in the vertical angle
        // delta, where 120 is one notch. The point (20, 8) lies inside the 131x17 slider.
        QWheelEvent zdarzenie(QPointF(20, 8), s->mapToGlobal(QPointF(20, 8)), {}, {0, delta},
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(s, &zdarzenie);
    };
    const struct
    {
        std::vector<int> delty;
        // One event can carry several notches: 240 moves the slider by two, from 45 to 47.
        int na;
    } obroty[] = {
        // Half notches add up; the last case leaves half a notch over.
        {{60, 60}, 46}, {{120}, 46}, {{-120}, 44}, {{240}, 47}, {{60}, 45},
    };
    for (const auto &o : obroty) {
        s->setValue(45);
        for (const int d : o.delty) {
            kolko(d);
        }
        EXPECT_EQ(s->value(), o.na) << o.delty.size() << " " << o.delty[0];
    }
}

TEST_F(Okno, StartAndPauseSwitchOnlyTheClock)
{
    // SetUp stopped the clock, so it is started here to give the first Pauza something to stop.
    w(okno).Timer1->start();
    const double czas = okno.scena().czas;
    EXPECT_EQ(klatki([&] { w(okno).Pauza1->trigger(); }), 0u);
    EXPECT_FALSE(w(okno).Timer1->isActive());
    // A second pause must leave things as they are and not toggle the clock back on.
    EXPECT_EQ(klatki([&] { w(okno).Pauza1->trigger(); }), 0u);
    EXPECT_FALSE(w(okno).Timer1->isActive());

    const QImage przed = okno.obraz();
    // Start makes a frame due even though neither the time nor the settings changed, so the
    // redrawn picture equals the one before it.
    EXPECT_EQ(klatki([&] { w(okno).Start1->trigger(); }), 1u);
    EXPECT_TRUE(w(okno).Timer1->isActive());
    EXPECT_EQ(w(okno).Timer1->interval(), 40);
    EXPECT_EQ(okno.scena().czas, czas);
    EXPECT_EQ(okno.obraz(), przed);

    // Start while running keeps the running period: the same timer goes on.
    const int zegar = w(okno).Timer1->timerId();
    w(okno).Start1->trigger();
    EXPECT_TRUE(w(okno).Timer1->isActive());
    // QTimer::start() on a running timer stops it and begins a new period under a new id, so an
    // unchanged id shows that the period was not restarted.
    EXPECT_EQ(w(okno).Timer1->timerId(), zegar);
    EXPECT_EQ(okno.scena().czas, czas);
}

// The menu's entries run the handlers named for them, and nothing else: once
// a handler is taken off, its entry does nothing.
TEST_F(Okno, EachMenuEntryRunsTheHandlerNamedForIt)
{
    using Obsluga = void (TForm1::*)();
    // The member pointers serve the disconnect below, which must name the very slot that was
    // connected.
    const std::vector<std::pair<QAction *, Obsluga>> wpisy{
        {w(okno).Start1, &TForm1::Start1Click},
        {w(okno).Pauza1, &TForm1::Pauza1Click},
        {w(okno).Koniec1, &TForm1::Koniec1Click},
        {w(okno).Opisprogramu, &TForm1::OpisprogramuClick},
        {w(okno).Oprogramie2, &TForm1::Oprogramie2Click},
    };
    w(okno).Timer1->start();
    w(okno).Pauza1->trigger();
    EXPECT_FALSE(okno.odtwarzanie().stan().biegnie);
    w(okno).Start1->trigger();
    EXPECT_TRUE(okno.odtwarzanie().stan().biegnie);
    EXPECT_TRUE(w(okno).Timer1->isActive());

    for (const auto &[wpis, obsluga] : wpisy) {
        // disconnect() returns false when no such connection exists, so this also proves that each
        // entry was wired straight to its handler.
        EXPECT_TRUE(QObject::disconnect(wpis, &QAction::triggered, &okno, obsluga))
            << wpis->objectName().toStdString();
    }
    EXPECT_EQ(klatki([&] { w(okno).Pauza1->trigger(); }), 0u);
    EXPECT_TRUE(okno.odtwarzanie().stan().biegnie) << "Pauza1 does more than Pauza1Click";
    // Called directly to stop the playback, so that a Start1 entry which still did something would
    // show as biegnie turning true again.
    okno.Pauza1Click();
    EXPECT_EQ(klatki([&] { w(okno).Start1->trigger(); }), 0u);
    EXPECT_FALSE(okno.odtwarzanie().stan().biegnie) << "Start1 does more than Start1Click";
}

TEST_F(Okno, TicksMoveTheWaveAndPauseKeepsTheTime)
{
    const QImage poczatek = okno.obraz();
    okno.Timer1Timer();
    // An exact comparison of doubles is right here: the time has moved by a single step of 0.08
    // from zero.
    EXPECT_EQ(okno.scena().czas, 0.08);
    EXPECT_NE(okno.obraz(), poczatek);
    w(okno).Pauza1->trigger();
    // One step right and one back leave suwakz at 330, which the picture comparison at the end of
    // the test relies on.
    QTest::keyClick(w(okno).suwakz, Qt::Key_Right);
    QTest::keyClick(w(okno).suwakz, Qt::Key_Left);
    EXPECT_EQ(okno.scena().czas, 0.08);
    // Starts at 1 because one tick has already run, which makes 250 in all.
    for (int t = 1; t < 250; ++t) {
        okno.Timer1Timer();
    }
    // 250 steps of 0.08 would be 20; adding them one by one in floating point gives this slightly
    // smaller number. Computing the time another way, such as ticks times 0.08, could change the
    // last digits and fail here.
    EXPECT_EQ(okno.scena().czas, 19.999999999999925);
    EXPECT_EQ(okno.obraz(), poczatek);
}

TEST_F(Okno, TheRealTimerTicksThroughTheEventLoop)
{
    // Frames are counted from here, whereas takty() is compared whole; that works because no tick
    // has run before the clock starts below. The local name hides the fixture's klatki().
    const std::uint64_t klatki = okno.fala().klatki();
    w(okno).Timer1->start();
    // The third tick passes the limit, at about 0.24. The 30 seconds are just a ceiling for a slow
    // machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return okno.scena().czas > 0.2; }, 30000));
    w(okno).Pauza1->trigger();
    const double czas = okno.scena().czas;
    // Stopped, not merely slow: the clock is off, and whatever the loop still
    // holds moves nothing.
    EXPECT_FALSE(w(okno).Timer1->isActive());
    QCoreApplication::processEvents();
    EXPECT_EQ(okno.scena().czas, czas);
    // One frame for each tick, and each drawn.
    EXPECT_EQ(okno.fala().klatki() - klatki, okno.fala().takty());
    EXPECT_EQ(okno.obraz(), narysowana(okno.scena()));
}

TEST_F(Okno, ThePictureIsTheFrameToolsPictureShownPixelForPixel)
{
    // The same four settings and seven ticks go to the tool below as arguments, in the order
    // rotation, projection, wavelength, amplitude, ticks. Change both together.
    w(okno).suwakz->setValue(400);
    w(okno).suwakp->setValue(20);
    w(okno).suwaklambda->setValue(300);
    w(okno).suwakamp->setValue(130);
    for (int t = 0; t < 7; ++t) {
        okno.Timer1Timer();
    }
    // The directory is deleted with this object, so it has to outlive both the tool and the
    // reading of the file.
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("k.png"));
    QProcess narzedzie;
    narzedzie.start(QStringLiteral(ORVENSA_KLATKA_BIN), {plik, "400", "20", "300", "130", "7"});
    ASSERT_TRUE(narzedzie.waitForFinished(30000));
    ASSERT_EQ(narzedzie.exitCode(), 0);
    // QImage comparison takes the pixel format into account, and a loaded PNG need not be RGB32,
    // hence the conversion.
    EXPECT_EQ(QImage(plik).convertToFormat(QImage::Format_RGB32), okno.obraz());

    // At another ratio the grab would have a different number of pixels than the picture and could
    // not be compared one to one.
    ASSERT_EQ(w(okno).rys1->devicePixelRatioF(), 1.0);
    EXPECT_EQ(w(okno).rys1->grab().toImage().convertToFormat(QImage::Format_RGB32), okno.obraz());
}

// The screen, which the window repaints only where a frame changed, shows
// every frame whole, and so does the picture painted whole: tick after tick of
// a running wave, with the values, then the probe's graph, shown and hidden again.
TEST_F(Okno, TheScreenShowsEveryFrameWholeWhileOnlyItsPartsAreRepainted)
{
    ASSERT_EQ(w(okno).rys1->devicePixelRatioF(), 1.0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    // Reads the window's pixels from the screen, so it sees what earlier partial repaints left
    // there. rys1->grab() renders the widget anew and would hide a part that was not repainted.
    const auto naEkranie = [&] {
        const QPoint rog = w(okno).rys1->mapTo(&okno, QPoint(0, 0));
        return okno.screen()
            ->grabWindow(okno.winId(), rog.x(), rog.y(), szerokoscObrazu, w(okno).rys1->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // Each command is switched on at its tick and off 15 ticks later: the values show from 10 to
    // 24, the probe from 20 to 34. Both are on from 20 to 24, and the last five ticks run with
    // both off again.
    const std::vector<std::pair<int, Polecenie>> zmiany{{10, Polecenie::wartosci},
                                                        {20, Polecenie::sonda}};
    for (int t = 0; t < 40; ++t) {
        for (const auto &[kiedy, polecenie] : zmiany) {
            if (t == kiedy || t == kiedy + 15) {
                okno.polecenie(polecenie, t == kiedy ? 1 : 0);
            }
        }
        okno.Timer1Timer();
        // The repaint the tick asked for, done now: no clock to wait on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        ASSERT_EQ(naEkranie(), okno.obraz()) << "tick " << t;
        // Painted whole, from the parts as they are.
        ASSERT_EQ(w(okno).rys1->grab().toImage().convertToFormat(QImage::Format_RGB32),
                  okno.obraz())
            << "tick " << t;
    }
}

TEST_F(Okno, KoniecEndsTheLoopWithOneAndStopsTheClock)
{
    w(okno).Timer1->start();
    // Filled in when the entry is triggered, so the check at the end covers frames made after that
    // moment. It must outlive exec(), since the lambda holds it by reference.
    std::uint64_t klatki = 0;
    // A zero timer fires once exec() is running; a request to exit made before the loop starts
    // would have no effect on it.
    QTimer::singleShot(0, w(okno).Koniec1, [&] {
        klatki = okno.fala().klatki();
        w(okno).Koniec1->trigger();
    });
    EXPECT_EQ(QApplication::exec(), 1);
    EXPECT_FALSE(w(okno).Timer1->isActive());
    EXPECT_FALSE(okno.updatesEnabled());
    QCoreApplication::processEvents();
    EXPECT_EQ(okno.fala().klatki(), klatki);
}

TEST_F(Okno, ClosingTheWindowEndsTheLoopWithZero)
{
    QTimer::singleShot(0, &okno, &QWidget::close);
    // The exit code tells the two ways out apart: 0 for closing the window, 1 for the Koniec
    // entry.
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST(Tlumaczenia, QtsOwnStringsArePolish)
{
    // translate() gives back the source text when no translation is found, so this passes only if
    // Qt's Polish translation is installed in the test's application.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Cofnij"));
    EXPECT_EQ(QCoreApplication::translate("QScrollBar", "Scroll here"),
              QStringLiteral("Przewiń tutaj"));
}

TEST(Program, WithoutADisplayItSaysSoInOneLine)
{
    for (const char *ekran : {"", ":987"}) {
        QProcess program;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        // Either of these variables could let the program start without an X display, for instance
        // on an offscreen platform inherited from the test run, and then it would not fail as
        // expected.
        srodowisko.remove(QStringLiteral("QT_QPA_PLATFORM"));
        srodowisko.remove(QStringLiteral("WAYLAND_DISPLAY"));
        srodowisko.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(ekran));
        program.setProcessEnvironment(srodowisko);
        program.start(QStringLiteral(ORVENSA_BIN), {});
        ASSERT_TRUE(program.waitForFinished(30000));
        // Qt's own reaction to a platform it cannot load is to abort, which counts as a crash. The
        // program has to end by itself, with a code other than 0.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << ekran;
        EXPECT_NE(program.exitCode(), 0);
        const QString bledy = QString::fromUtf8(program.readAllStandardError());
        // Exactly one newline, so extra messages from the libraries on the error output fail the
        // test as well.
        EXPECT_EQ(bledy.count('\n'), 1) << bledy.toStdString();
        EXPECT_TRUE(bledy.startsWith(QStringLiteral("Orvensa: "))) << bledy.toStdString();
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    }
}

} // namespace
} // namespace orvensa
