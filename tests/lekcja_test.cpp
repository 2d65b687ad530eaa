// The window as a lesson tool: the values on the picture, the speed's mode,
// a view handed on as text, and the keys listed where a teacher finds them.

#include "druk_qt.h"
#include "klatka.h"
#include "obrazqt.h"
#include "obrazsceny.h"
#include "plotno.h"
#include "skrotyklawiszowe.h"
#include "suwak.h"
#include "tform1.h"
#include "widzety_okna.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <variant>

namespace orvensa {
namespace {

// The tests compare whole pictures: what the window shows against a frame the fixture draws itself
// from the window's own scene. GoogleTest builds a new fixture for each test, so no view, bench
// element or menu choice carries over from one test to the next.
class Lekcja : public ::testing::Test
{
protected:
    // The wave is paused first, so that its tick changes when a test steps it and not with the
    // time the test takes. The window must also be active, because Qt gives a window's shortcuts
    // their keys only then. A failed assertion here is fatal and GoogleTest skips the test's body.
    void SetUp() override
    {
        w(okno).Pauza1->trigger();
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    }

    // The frame the raster draws for the window's wave, with or without values.
    QImage oczekiwany(bool zWartosciami) const
    {
        Plotno p(szerokoscObrazu, wysokoscObrazu);
        if (zWartosciami) {
            // The rows are worked out from the wave as it stands at the call, so an expected
            // picture has to be drawn after the step or setting it is to show. One drawn before a
            // step would carry the earlier time.
            rysujKlatke(okno.scena(), p, wierszeWartosci(wartosci(okno.fala())));
        } else {
            rysujKlatke(okno.scena(), p);
        }
        return kopiaQt(p.obraz());
    }

    TForm1 okno;
};

TEST_F(Lekcja, TheValuesComeOnWithTheirKeyAndGoLeavingTheFrameAsItWas)
{
    // Kept from before anything is switched on, for the comparison at the end. That comparison
    // holds only at the same tick, which is why the step forward is taken back before the values
    // are switched off.
    const QImage bez = okno.obraz();
    EXPECT_FALSE(w(okno).Wartosci1->isChecked()) << "off by default";
    EXPECT_TRUE(w(okno).PopupMenu1->actions().contains(w(okno).Wartosci1));
    // The key goes to a slider, not to the window, to show that the shortcut works while a slider
    // has the keyboard. The slider's value, checked last, must still be 330.
    QTest::keyClick(w(okno).suwakz, Qt::Key_W);
    EXPECT_TRUE(w(okno).Wartosci1->isChecked());
    EXPECT_EQ(okno.obraz(), oczekiwany(true));
    EXPECT_NE(okno.obraz(), bez);
    EXPECT_TRUE(w(okno).rys1->accessibleDescription().contains(QStringLiteral("λ = 200 j.")));
    // The time on the panel follows the steps; saved pictures carry it.
    w(okno).Nastepnaklatka1->trigger();
    EXPECT_EQ(okno.obraz(), oczekiwany(true));
    EXPECT_EQ(okno.obrazDoZapisu(), oczekiwany(true));
    w(okno).Poprzedniaklatka1->trigger();
    QTest::keyClick(w(okno).suwakz, Qt::Key_W);
    EXPECT_FALSE(w(okno).Wartosci1->isChecked());
    EXPECT_EQ(okno.obraz(), bez) << "off again, the frame is byte for byte as before";
    EXPECT_EQ(w(okno).suwakz->value(), 330) << "W is no slider's key";
}

// A wave's speed is its length divided by its period. From lambda 200 to 400, a fixed period
// doubles the speed, while a fixed speed doubles the period. At 200 the two modes must draw the
// same frame, so the test checks that first and then moves away from it.
TEST_F(Lekcja, TheSpeedsModeIsAChoiceThatOnlyChangesTheWaveAwayFromTheDefaultLambda)
{
    ASSERT_EQ(w(okno).Predkoscfali1->title(), QStringLiteral("Prędkość fali"));
    EXPECT_EQ(w(okno).Stalyokres1->text(), QStringLiteral("Stały okres (jak w modelu)"));
    EXPECT_EQ(w(okno).Stalapredkosc1->text(), QStringLiteral("Stała prędkość (jak w próżni)"));
    EXPECT_TRUE(w(okno).Stalyokres1->isChecked());
    const QImage przy200 = okno.obraz();
    w(okno).Stalapredkosc1->trigger();
    EXPECT_TRUE(w(okno).Stalapredkosc1->isChecked());
    EXPECT_EQ(okno.fala().predkosc(), ustawienia::Predkosc::stala);
    EXPECT_EQ(okno.obraz(), przy200);
    // The modes part only once time has passed, so the wave is stepped 20 ticks before lambda
    // changes. Both later pictures are then taken at the same tick and the same lambda, and the
    // mode alone can account for the difference.
    for (int i = 0; i < 20; ++i) {
        w(okno).Nastepnaklatka1->trigger();
    }
    w(okno).suwaklambda->setValue(400);
    const QImage stala = okno.obraz();
    w(okno).Stalyokres1->trigger();
    EXPECT_NE(okno.obraz(), stala);
    EXPECT_EQ(okno.obraz(), oczekiwany(false));
}

TEST_F(Lekcja, AViewGivenIsAppliedWholeAndCopiedBackAsTheSameText)
{
    // The numbers differ from the starting ones, for example 417 against 330, so a key that was
    // ignored would show in its slider. The order of the keys matters too: the copied view is
    // compared with this text as a whole.
    const char *tekst = "katz=417&katp=23&lambda=333&amp=127&takt=13&pauza&tempo=4&predkosc=stala"
                        "&wartosci";
    // std::get throws when the variant holds anything but a Widok, so a text that could not be
    // read fails the test here and does not go on with a default view.
    okno.ustawWidok(std::get<Widok>(czytajWidok(tekst)));
    EXPECT_EQ(w(okno).suwakz->value(), 417);
    EXPECT_EQ(w(okno).suwakp->value(), 23);
    EXPECT_EQ(w(okno).suwaklambda->value(), 333);
    EXPECT_EQ(w(okno).suwakamp->value(), 127);
    EXPECT_EQ(okno.fala().takty(), 13u);
    EXPECT_FALSE(w(okno).Timer1->isActive());
    EXPECT_TRUE(w(okno).Powoli1->isChecked());
    EXPECT_TRUE(w(okno).Stalapredkosc1->isChecked());
    EXPECT_TRUE(w(okno).Wartosci1->isChecked());
    EXPECT_TRUE(w(okno).Nastepnaklatka1->isEnabled());
    EXPECT_EQ(okno.obraz(), oczekiwany(true));

    w(okno).Kopiujwidok1->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(tekst));

    // A running view starts the clock.
    okno.ustawWidok(std::get<Widok>(czytajWidok("lambda=250")));
    // The second view names lambda alone. The pause, the tempo and the values set by the first one
    // must therefore fall back to their defaults: a view replaces the one before it and is not
    // merged into it.
    EXPECT_TRUE(w(okno).Timer1->isActive());
    EXPECT_TRUE(w(okno).Normalne1->isChecked());
    EXPECT_FALSE(w(okno).Wartosci1->isChecked());
    EXPECT_EQ(okno.obraz(), oczekiwany(false));
}

// Every key the window answers is in the list, named as a person types it.
TEST_F(Lekcja, TheShortcutsDialogListsEveryKeyOfTheWindow)
{
    const QString wskazowka = w(okno).rys1->toolTip();
    for (const char *slowo : {"Przeciągnij", "menu obrazu", "<b>Spacja</b>: start albo pauza",
                              "<b>.</b>: następna klatka", "<b>,</b>: poprzednia", "<b>F11</b>",
                              "<b>W</b>: wartości"}) {
        EXPECT_TRUE(wskazowka.contains(QString::fromUtf8(slowo))) << slowo;
    }
    QStringList klawisze;
    // Queued before the dialog is opened, because the trigger below returns only once the dialog
    // is closed. The dialog's own event loop runs this function, which reads the first column and
    // rejects the dialog. If no dialog is there, the list stays empty and the assertion after the
    // trigger reports it.
    QTimer::singleShot(0, &okno, [&] {
        if (SkrotyKlawiszowe *d = w(okno).skroty) {
            for (int r = 0; r < d->tabela()->rowCount(); ++r) {
                klawisze << d->tabela()->item(r, 0)->text();
            }
            d->reject();
        }
    });
    w(okno).Skroty1->trigger();
    ASSERT_FALSE(klawisze.isEmpty());
    const QString wszystkie = klawisze.join(QStringLiteral(", "));
    for (const QAction *a : okno.actions()) {
        for (const QKeySequence &k : a->shortcuts()) {
            // The portable form does not depend on the machine's language, so the space bar comes
            // out as "Space" and has to be turned into the dialog's "Spacja" before the search.
            QString nazwa = k.toString(QKeySequence::PortableText);
            nazwa.replace(QStringLiteral("Space"), QStringLiteral("Spacja"));
            EXPECT_TRUE(wszystkie.contains(nazwa))
                << a->objectName().toStdString() << ": " << nazwa.toStdString();
        }
    }
    EXPECT_FALSE(wszystkie.contains(QStringLiteral("Długie dotknięcie")))
        << "touch gestures are the page's";
}

// The window offers every row of the command table that is the desktop's:
// an action of its name with the row's keys acting window-wide, in the menus
// the row names, and a slider of its name with the setting's range.
TEST_F(Lekcja, TheWindowOffersEveryRowOfTheCommandTableWithItsKeys)
{
    const auto w_ = w(okno);
    // Looks at the menu's direct entries only, not inside its submenus. A null menu counts as not
    // holding the action, so the mismatch is reported without a crash.
    const auto wMenu = [](const QWidget *menu, const QAction *a) {
        return menu && menu->actions().contains(a);
    };
    for (const OpisPolecenia &p : tabelaPolecen) {
        const QString nazwa = QString::fromUtf8(p.nazwa);
        SCOPED_TRACE(p.nazwa);
        if (p.rodzaj == Rodzaj::liczba && (p.gdzie & suwaki) == 0) {
            EXPECT_EQ(okno.findChild<QObject *>(nazwa), nullptr) << "set by dragging, no control";
            continue;
        }
        if (p.rodzaj == Rodzaj::liczba) {
            const auto *s = okno.centralWidget()->findChild<Suwak *>(nazwa);
            ASSERT_NE(s, nullptr);
            // The expected range is read from the setting's own description, so a changed range
            // needs no change here, and a slider with limits of its own fails.
            const Zakres &z = opis(*ustawienieDla(p.id)).zakres;
            EXPECT_EQ(s->minimum(), z.najmniej);
            EXPECT_EQ(s->maximum(), z.najwiecej);
            continue;
        }
        QAction *a = nullptr;
        if (p.rodzaj == Rodzaj::wybor) {
            const auto *menu = okno.findChild<QMenu *>(nazwa);
            ASSERT_NE(menu, nullptr);
            // A group of choices is a submenu, and its menuAction is the entry that stands for it
            // in a parent menu. Taking that as the action lets the checks below treat groups and
            // single commands alike.
            a = menu->menuAction();
            // Fatal, since the loop below indexes the menu by the row's choices. With equal sizes,
            // comparing by position also checks that the choices stand in the table's order.
            ASSERT_EQ(menu->actions().size(), static_cast<qsizetype>(p.wybory.size()));
            for (std::size_t i = 0; i < p.wybory.size(); ++i) {
                EXPECT_EQ(menu->actions()[static_cast<qsizetype>(i)]->objectName(),
                          QString::fromUtf8(p.wybory[i].nazwa));
            }
        } else {
            a = okno.findChild<QAction *>(nazwa);
        }
        if (!naTwarzy(p, Twarz::pulpit)) {
            EXPECT_EQ(a, nullptr) << "the page's own";
            continue;
        }
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->isCheckable(), p.rodzaj == Rodzaj::przelacznik);
        // A row without keys expects an empty list and its text is not parsed at all. Otherwise
        // the whole list is compared, so the order of the keys counts as well.
        const QList<QKeySequence> klawisze =
            p.klawisze.empty() ? QList<QKeySequence>{}
                               : QKeySequence::listFromString(QString::fromUtf8(p.klawisze),
                                                              QKeySequence::PortableText);
        EXPECT_EQ(a->shortcuts(), klawisze);
        EXPECT_EQ(okno.actions().contains(a), !p.klawisze.empty()) << "keys act window-wide";
        EXPECT_EQ(wMenu(w_.MainMenu1, a), (p.gdzie & pasekMenu) != 0);
        EXPECT_EQ(wMenu(w_.Pomoc1, a), (p.gdzie & menuPomocy) != 0);
        EXPECT_EQ(wMenu(w_.PopupMenu1, a), (p.gdzie & menuObrazu) != 0);
    }
}

// The probe's graph stands below the picture: the window grows to hold it,
// and is as specified again without it. Its marker, dragged, moves the probe
// along the axis; a drag anywhere else still turns the scene.
TEST_F(Lekcja, TheProbeGrowsTheWindowByItsGraphAndItsMarkerIsDraggedAlongTheAxis)
{
    const QSize zwykle = okno.size();
    auto *sonda = okno.findChild<QAction *>(QStringLiteral("Sonda1"));
    ASSERT_NE(sonda, nullptr);
    sonda->trigger();
    EXPECT_EQ(w(okno).rys1->size(), QSize(560, 440 + 140));
    EXPECT_EQ(okno.size(), zwykle + QSize(0, 140));
    EXPECT_EQ(okno.obraz().size(), QSize(560, 580)) << "and so is every copy";
    EXPECT_EQ(w(okno).suwaklambda->geometry().topLeft(), QPoint(574, 131)) << "the column stays";

    const int katz = w(okno).suwakz->value();
    const Scena &scena = okno.fala().scena();
    const NaEkranie m = naOsi(scena, 0);
    const NaEkranie cel = naOsi(scena, 150);
    // The marker sits srodekMarkeraSondy pixels below the probe's point on the axis, so press,
    // move and release all add that offset. The probe just switched on is taken hold of at y = 0.
    QTest::mousePress(w(okno).rys1, Qt::LeftButton, {}, QPoint(m.x, m.y + srodekMarkeraSondy));
    QTest::mouseMove(w(okno).rys1, QPoint(cel.x, cel.y + srodekMarkeraSondy));
    QTest::mouseRelease(w(okno).rys1, Qt::LeftButton, {},
                        QPoint(cel.x, cel.y + srodekMarkeraSondy));
    // Screen points are whole pixels, so the place read back along the axis may miss 150 by a
    // little, hence the tolerance of 3. The fallback of -999 lies far outside it and makes a
    // missing probe fail.
    EXPECT_NEAR(okno.odtwarzanie().sonda().value_or(-999), 150, 3);
    EXPECT_EQ(w(okno).suwakz->value(), katz) << "the marker's drag turns nothing";

    sonda->trigger();
    EXPECT_EQ(okno.size(), zwykle);
    EXPECT_EQ(w(okno).rys1->size(), QSize(560, 440));
}

// The bench on the desktop: the picture's submenu "Na drodze fali" adds each
// kind and removes them; an element is dragged along the axis as the probe
// is, the wheel over it turns it, finely with Shift, and so do Q and E the
// one last touched; a right-click on one touches it, and its menu's "Usuń
// element" removes that one.
TEST_F(Lekcja, TheBenchIsPlacedFromItsSubmenuDraggedTurnedByTheWheelAndKeysAndRemoved)
{
    auto *naDrodze = w(okno).PopupMenu1->findChild<QMenu *>(QStringLiteral("NaDrodzeFali1"));
    ASSERT_NE(naDrodze, nullptr);
    EXPECT_EQ(naDrodze->title(), QStringLiteral("Na drodze fali"));
    EXPECT_TRUE(w(okno).PopupMenu1->actions().contains(naDrodze->menuAction()));
    // Separators are written as "|", so a single comparison checks the names, their order and
    // where the group is divided.
    QStringList nazwy;
    for (const QAction *a : naDrodze->actions()) {
        nazwy << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
    }
    EXPECT_EQ(nazwy.join(QLatin1Char(' ')),
              QStringLiteral("DodajPolaryzator1 DodajCwiercfalowa1 DodajPolfalowa1 DodajSzklo1 "
                             "DodajLustro1 | UsunElement1 UsunWszystkie1"));
    const auto akcja = [&](const char *nazwa) {
        return okno.findChild<QAction *>(QString::fromLatin1(nazwa));
    };
    EXPECT_FALSE(akcja("UsunWszystkie1")->isEnabled()) << "nothing to remove";
    // A reference to the window's own bench, so each check below sees it as the last command left
    // it.
    const Tor &tor = okno.odtwarzanie().tor();
    akcja("DodajPolaryzator1")->trigger();
    ASSERT_EQ(tor.ile, 1);
    EXPECT_TRUE(akcja("UsunWszystkie1")->isEnabled());

    const int katz = w(okno).suwakz->value();
    const Scena &scena = okno.fala().scena();
    // On the polariser's axis, where the axis of travel crosses it.
    const NaEkranie od = naOsi(scena, 0);
    const NaEkranie cel = naOsi(scena, 120);
    QTest::mousePress(w(okno).rys1, Qt::LeftButton, {}, QPoint(od.x, od.y));
    QTest::mouseMove(w(okno).rys1, QPoint(cel.x, cel.y));
    QTest::mouseRelease(w(okno).rys1, Qt::LeftButton, {}, QPoint(cel.x, cel.y));
    EXPECT_NEAR(tor.elementy[0].y, 120, 3);
    EXPECT_EQ(w(okno).suwakz->value(), katz) << "the element's drag turns nothing";

    // The place is worked out again at each call, because the wheel acts on the element under the
    // pointer and the drag has moved it. In Qt a delta of 120 is one notch of an ordinary wheel.
    const auto kolko = [&](int krok, Qt::KeyboardModifiers klawisze) {
        const NaEkranie tu = naOsi(scena, tor.elementy[0].y);
        const QPointF p(tu.x, tu.y);
        QWheelEvent z(p, w(okno).rys1->mapToGlobal(p), {}, {0, krok}, Qt::NoButton, klawisze,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w(okno).rys1, &z);
    };
    // One notch turns by 5 and one with Shift by 1: 0 + 5 = 5, then 5 - 1 = 4. A delta of 60 is
    // kept until a second one completes the notch, so the angle stays at 4 and then becomes 9.
    kolko(120, Qt::NoModifier);
    EXPECT_EQ(tor.elementy[0].kat, 5);
    kolko(-120, Qt::ShiftModifier);
    EXPECT_EQ(tor.elementy[0].kat, 4);
    kolko(60, Qt::NoModifier);
    EXPECT_EQ(tor.elementy[0].kat, 4) << "half a notch of a touchpad";
    kolko(60, Qt::NoModifier);
    EXPECT_EQ(tor.elementy[0].kat, 9);

    akcja("DodajSzklo1")->trigger();
    ASSERT_EQ(tor.ile, 2);
    // On glass the same keys change nSetnych and not the angle: E brings it to 155, Shift+Q takes
    // off 1 for 154, and Q takes off 5 for 149.
    QTest::keyClick(&okno, Qt::Key_E);
    EXPECT_EQ(tor.elementy[1].nSetnych, 155) << "the one last added";
    QTest::keyClick(&okno, Qt::Key_Q, Qt::ShiftModifier);
    EXPECT_EQ(tor.elementy[1].nSetnych, 154);
    QTest::keyClick(&okno, Qt::Key_Q);
    EXPECT_EQ(tor.elementy[1].nSetnych, 149);

    // A right-click on the polariser, its menu's "Usuń element" chosen.
    QTimer::singleShot(0, &okno, [&] {
        // Runs inside the open menu's event loop, so it must be queued before the right-click is
        // sent. Triggering the action from code does not close the menu, and sendEvent would not
        // return until it is closed, hence the explicit close.
        if (auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            akcja("UsunElement1")->trigger();
            m->close();
        }
    });
    const NaEkranie tu = naOsi(scena, tor.elementy[0].y);
    QContextMenuEvent prawy(QContextMenuEvent::Mouse, QPoint(tu.x, tu.y),
                            w(okno).rys1->mapToGlobal(QPoint(tu.x, tu.y)));
    QApplication::sendEvent(w(okno).rys1, &prawy);
    ASSERT_EQ(tor.ile, 1);
    // The glass was the last one touched before the right-click. That it is the one left shows
    // that the click moved the choice to the polariser, and the glass has now taken index 0.
    EXPECT_EQ(tor.elementy[0].rodzaj, RodzajElementu::szklo) << "the one under the pointer";
    akcja("UsunWszystkie1")->trigger();
    EXPECT_TRUE(tor.pusty());
    EXPECT_EQ(okno.obraz(), oczekiwany(false)) << "the frame as it was without";
}

// Without a mouse: N and Shift+N choose the next and the previous element
// along the axis, D and A move the one chosen 5 units on and back, 1 with
// Shift; the picture's description says which one the keys act on.
TEST_F(Lekcja, TheKeysChooseAnElementAndMoveItAlongTheAxis)
{
    const Tor &tor = okno.odtwarzanie().tor();
    const auto opis = [&] { return w(okno).rys1->accessibleDescription(); };
    okno.findChild<QAction *>(QStringLiteral("DodajPolaryzator1"))->trigger();
    okno.findChild<QAction *>(QStringLiteral("DodajSzklo1"))->trigger();
    ASSERT_EQ(tor.ile, 2);
    // Indexes follow the order of adding, not the place on the axis: the glass is element 1 yet
    // lies before the polariser, element 0 at y = 0. N therefore goes from 1 to 0 below, and
    // Shift+N back to 1.
    ASSERT_EQ(tor.elementy[1].y, -100) << "the glass before the polariser";
    EXPECT_TRUE(
        opis().contains(QStringLiteral("Wybrany element: Szkło od y = -100 j. do y = -50 j.")))
        << opis().toStdString();

    QTest::keyClick(&okno, Qt::Key_N);
    EXPECT_EQ(okno.odtwarzanie().wybranyElement(), 0);
    EXPECT_TRUE(opis().contains(QStringLiteral("Wybrany element: Polaryzator w y = 0 j.")))
        << opis().toStdString();
    QTest::keyClick(&okno, Qt::Key_D);
    EXPECT_EQ(tor.elementy[0].y, 5);
    QTest::keyClick(&okno, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(tor.elementy[0].y, 4);
    EXPECT_TRUE(opis().contains(QStringLiteral("Wybrany element: Polaryzator w y = 4 j.")))
        << opis().toStdString();
    QTest::keyClick(&okno, Qt::Key_N, Qt::ShiftModifier);
    EXPECT_EQ(okno.odtwarzanie().wybranyElement(), 1) << "back to the glass";
    QTest::keyClick(&okno, Qt::Key_A);
    QTest::keyClick(&okno, Qt::Key_D, Qt::ShiftModifier);
    // A takes the glass from -100 to -105 and Shift+D brings it 1 back, to -104.
    EXPECT_EQ(tor.elementy[1].y, -104);
    EXPECT_EQ(tor.elementy[0].y, 4) << "the other one stays";
    EXPECT_EQ(tor.elementy[0].kat, 0) << "nothing turned";
    EXPECT_EQ(w(okno).suwakz->value(), 330) << "nor the scene";
}

} // namespace
} // namespace orvensa
