// What a screen reader finds in the main window: the sliders named by their
// captions, the framed group, and the picture described in words.

#include "druk_qt.h"
#include "obrazsceny.h"
#include "suwak.h"
#include "tform1.h"
#include "widzety_okna.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace orvensa {
namespace {

// Reads names, roles and descriptions through Qt's accessibility interfaces, the same route a
// screen reader's queries take, and compares them with the expected Polish words. One test covers
// the sliders and their group, the other the picture's description, which must follow the sliders
// and the pause state but not the clock's ticks. Both work on a real main window and drive it
// through its own actions and widgets.
QString tekst(QObject *o, QAccessible::Text t)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(o);
    // The marker keeps an object without any interface apart from one whose text is empty, which
    // is the expected group of the first two sliders.
    return i ? i->text(t) : QStringLiteral("(none)");
}

TEST(Dostepnosc, SlidersAreNamedByTheirCaptionsAndTheViewOnesGrouped)
{
    TForm1 okno;
    w(okno).Timer1->stop();
    const struct
    {
        Suwak *suwak;
        const char *nazwa;
        const char *grupa;
    } przypadki[] = {
        {w(okno).suwaklambda, "Długość fali λ", ""},
        {w(okno).suwakamp, "Amplituda", ""},
        {w(okno).suwakp, "Perspektywa", "Kierunek obserwacji"},
        {w(okno).suwakz, "Obrót wokół osi 'z'", "Kierunek obserwacji"},
    };
    for (const auto &p : przypadki) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(p.suwak)->role(), QAccessible::ScrollBar);
        EXPECT_EQ(tekst(p.suwak, QAccessible::Name), QString::fromUtf8(p.nazwa));
        EXPECT_EQ(tekst(p.suwak, QAccessible::Description), QString::fromUtf8(p.grupa));
    }
    EXPECT_EQ(tekst(w(okno).Bevel1, QAccessible::Name), QStringLiteral("Kierunek obserwacji"));
    EXPECT_EQ(w(okno).StaticText4->buddy(), w(okno).suwakz);
}

TEST(Dostepnosc, ThePictureIsAGraphicDescribedBySlidersAndClockNotByTicks)
{
    TForm1 okno;
    QAccessibleInterface *obraz = QAccessible::queryAccessibleInterface(w(okno).rys1);
    ASSERT_NE(obraz, nullptr);
    EXPECT_EQ(obraz->role(), QAccessible::Graphic);
    EXPECT_EQ(obraz->text(QAccessible::Name), QStringLiteral("Fala elektromagnetyczna"));
    EXPECT_EQ(obraz->text(QAccessible::Description),
              QStringLiteral("Długość fali 200, amplituda 100, perspektywa 45°, obrót wokół osi z "
                             "330°. Fala w ruchu."));
    w(okno).Pauza1->trigger();
    EXPECT_TRUE(
        obraz->text(QAccessible::Description).endsWith(QStringLiteral(" Fala zatrzymana.")));
    w(okno).StartPauza1->trigger();
    EXPECT_TRUE(obraz->text(QAccessible::Description).endsWith(QStringLiteral(" Fala w ruchu.")));
    // Paused again before the sliders move, so the last sentence of the description expected below
    // is settled.
    w(okno).Pauza1->trigger();

    w(okno).suwakamp->setValue(120);
    w(okno).suwakz->setValue(400);
    w(okno).suwaklambda->setValue(333);
    w(okno).suwakp->setValue(0);
    const QString opis = obraz->text(QAccessible::Description);
    // The values appear as the sliders give them: a turn of 400° is not reduced to 40°.
    EXPECT_EQ(opis, QStringLiteral(
                        "Długość fali 333, amplituda 120, perspektywa 0°, obrót wokół osi z 400°. "
                        "Fala zatrzymana."));
    // The clock moves the wave, not the settings: ticks leave the words alone.
    int zmiany = 0;
    // The timer's handler is called directly, so five ticks need no waiting. Each comparison adds
    // 1 if the words changed, and the sum must stay 0.
    for (int t = 0; t < 5; ++t) {
        const QString przed = w(okno).rys1->accessibleDescription();
        okno.Timer1Timer();
        zmiany += w(okno).rys1->accessibleDescription() != przed;
    }
    EXPECT_EQ(zmiany, 0);
}

} // namespace
} // namespace orvensa
