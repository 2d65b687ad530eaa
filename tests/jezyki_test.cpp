// The window in three languages, switched while it runs: every text follows
// at once, the dialogs and Qt's own buttons too, the screen readers' names with
// them, and the picture not at all. Polish is where it starts.

#include "druk_qt.h"
#include "obrazsceny.h"
#include "podpowiedz.h"
#include "srodowisko.h"
#include "suwak.h"
#include "tform1.h"
#include "tform2.h"
#include "tform3.h"
#include "widok.h"
#include "widzety_okna.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <string>
#include <string_view>
#include <variant>

namespace orvensa {
namespace {

class Jezyki : public ::testing::Test
{
protected:
    void TearDown() override { ustawJezyk(Jezyk::polski); }

    // The title of the dialog the action opens, which is then closed.
    QString tytulDialogu(QAction *akcja)
    {
        QString tytul;
        QTimer::singleShot(0, &okno, [&] {
            if (QWidget *d = QApplication::activeModalWidget()) {
                tytul = d->windowTitle();
                d->close();
            }
        });
        akcja->trigger();
        return tytul;
    }

    TForm1 okno;
};

TEST_F(Jezyki, EveryTextFollowsTheLanguageChosenAndThePictureStaysTheSame)
{
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/tlumaczenia/orvensa_en.qm")));
    // Paused: the clock goes on behind a dialog, and the picture is compared.
    w(okno).Pauza1->trigger();
    const QImage obraz = okno.obraz();
    const struct
    {
        QAction *TForm1::*wybor;
        Jezyk jezyk;
        const char *start, *pomoc, *dlugosc, *kierunek, *opis, *oProgramie, *nazwaObrazu, *qtAnuluj;
    } przypadki[] = {
        {nullptr, Jezyk::angielski, "Start", "Help", "Wavelength λ", "Viewing direction",
         "About the animation", "About", "Electromagnetic wave", "Cancel"},
        {nullptr, Jezyk::ukrainski, "Старт", "Довідка", "Довжина хвилі λ", "Напрям огляду",
         "Опис програми", "Про програму", "Електромагнітна хвиля", "Скасувати"},
        {nullptr, Jezyk::polski, "Start", "Pomoc", "Długość fali λ", "Kierunek obserwacji",
         "Opis programu", "O programie", "Fala elektromagnetyczna", "Anuluj"},
    };
    const QAction *wybory[] = {w(okno).Jezykangielski1, w(okno).Jezykukrainski1,
                               w(okno).Jezykpolski1};
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const auto &p = przypadki[i];
        const_cast<QAction *>(wybory[i])->trigger(); // NOLINT: the menu's own action
        EXPECT_EQ(biezacyJezyk(), p.jezyk);
        EXPECT_TRUE(wybory[i]->isChecked());
        const std::string jezyk = std::to_string(i);
        EXPECT_EQ(w(okno).Start1->text(), QString::fromUtf8(p.start)) << jezyk;
        EXPECT_EQ(w(okno).Pomoc1->title(), QString::fromUtf8(p.pomoc)) << jezyk;
        EXPECT_EQ(w(okno).StaticText1->text(), QString::fromUtf8(p.dlugosc)) << jezyk;
        EXPECT_EQ(w(okno).suwaklambda->accessibleName(), QString::fromUtf8(p.dlugosc)) << jezyk;
        EXPECT_EQ(w(okno).StaticText3->text(), QString::fromUtf8(p.kierunek)) << jezyk;
        EXPECT_EQ(w(okno).rys1->accessibleName(), QString::fromUtf8(p.nazwaObrazu)) << jezyk;
        EXPECT_EQ(tytulDialogu(w(okno).Opisprogramu), QString::fromUtf8(p.opis)) << jezyk;
        EXPECT_EQ(tytulDialogu(w(okno).Oprogramie2), QString::fromUtf8(p.oProgramie)) << jezyk;
        // Qt's own buttons, from its translations.
        EXPECT_EQ(
            QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
            QString::fromUtf8(p.qtAnuluj))
            << jezyk;
        // Every caption whole: none cut off by the window's fixed layout.
        for (const QLabel *l : {w(okno).StaticText1, w(okno).StaticText2, w(okno).StaticText3,
                                w(okno).StaticText4, w(okno).StaticText5}) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
            EXPECT_LE(l->geometry().right(), okno.centralWidget()->width()) << jezyk;
        }
        EXPECT_EQ(okno.obraz(), obraz) << "the picture is the same in every language";
    }
    EXPECT_TRUE(w(okno).rys1->accessibleDescription().startsWith(
        QStringLiteral("Długość fali 200, amplituda 100")));
}

// The elements in the wave's path, glass by both its faces, told in each
// language with its own numbers and units.
TEST_F(Jezyki, TheDescriptionNamesTheElementsInTheWavesPathInEachLanguage)
{
    okno.ustawWidok(
        std::get<Widok>(czytajWidok("tor=szklo:0:100:150,polaryzator:-100:45,szklo:150:225:200")));
    const struct
    {
        QAction *jezyk;
        const char *zdanie;
    } przypadki[] = {
        {w(okno).Jezykangielski1,
         "In the wave's path: Glass from y = 0 u. to y = 100 u.: n = 1.50; Polariser at y = -100 "
         "u.: 45°; Glass from y = 150 u. to the end of the axis and beyond: n = 2.00."},
        {w(okno).Jezykukrainski1,
         "На шляху хвилі: Скло від y = 0 од. до y = 100 од.: n = 1,50; Поляризатор у y = -100 "
         "од.: 45°; Скло від y = 150 од. до кінця осі й далі: n = 2,00."},
        {w(okno).Jezykpolski1,
         "Na drodze fali: Szkło od y = 0 j. do y = 100 j.: n = 1,50; Polaryzator w y = -100 j.: "
         "45°; Szkło od y = 150 j. do końca osi i dalej: n = 2,00."},
    };
    for (const auto &p : przypadki) {
        p.jezyk->trigger();
        EXPECT_TRUE(w(okno).rys1->accessibleDescription().contains(QString::fromUtf8(p.zdanie)))
            << w(okno).rys1->accessibleDescription().toStdString();
    }
}

TEST_F(Jezyki, TheDescriptionAndCaptionsComeFromTheCoreInTheLanguage)
{
    w(okno).Jezykangielski1->trigger();
    EXPECT_TRUE(w(okno).rys1->accessibleDescription().startsWith(
        QStringLiteral("Wavelength 200, amplitude 100, perspective 45°")))
        << w(okno).rys1->accessibleDescription().toStdString();
    EXPECT_EQ(w(okno).Wolniej1->text(), QStringLiteral("Slower (×½)"));
    EXPECT_EQ(w(okno).Stalapredkosc1->text(), QStringLiteral("Constant speed (as in a vacuum)"));
    w(okno).Jezykukrainski1->trigger();
    EXPECT_EQ(w(okno).Pauza1->text(), QStringLiteral("Пауза"));
    EXPECT_EQ(w(okno).Powoli1->text(), QStringLiteral("Повільно (×¼)"));
}

// Run also under LANG=en_US.UTF-8 and LANG=uk_UA.UTF-8: the program is Polish
// whatever the system's locale, Qt's own buttons too.
// The picture's tooltip names every entry of the picture's menu and every key
// the table gives it, in the language chosen.
TEST_F(Jezyki, ThePicturesTooltipNamesEveryMenuEntryAndKeyInTheLanguage)
{
    const struct
    {
        Jezyk jezyk;
        const char *kopiuj, *start;
    } przypadki[] = {
        {Jezyk::polski, "Kopiuj obraz", "<b>Spacja</b>: start albo pauza"},
        {Jezyk::angielski, "Copy picture", "<b>Space</b>: start or pause"},
        {Jezyk::ukrainski, "Копіювати рисунок", "старт або пауза"},
    };
    for (const auto &p : przypadki) {
        ustawJezyk(p.jezyk);
        const QString podpowiedz = w(okno).rys1->toolTip();
        EXPECT_TRUE(podpowiedz.contains(QString::fromUtf8(p.kopiuj))) << podpowiedz.toStdString();
        EXPECT_TRUE(podpowiedz.contains(QString::fromUtf8(p.start))) << podpowiedz.toStdString();
        for (const std::string_view wpis : wpisyMenuObrazu(Twarz::pulpit)) {
            QString napis = przeklad(wpis);
            napis.remove(QChar(0x2026));
            EXPECT_TRUE(podpowiedz.contains(napis.toHtmlEscaped())) << napis.toStdString();
        }
        for (const KlawiszObrazu &k : klawiszeObrazu(Twarz::pulpit)) {
            EXPECT_TRUE(podpowiedz.contains(przeklad(k.dzialanie).toHtmlEscaped())) << k.dzialanie;
        }
        EXPECT_EQ(podpowiedz.contains(QStringLiteral("Przeciągnij")), p.jezyk == Jezyk::polski);
    }
}

// "Kopiuj widok" names the language where it isn't Polish, so that the view
// copied draws the same frame again: here through the frame tool, which
// reads the view as the program does.
TEST_F(Jezyki, TheViewCopiedDrawsTheSameFrameInEachLanguage)
{
    const char *widok = "katz=417&katp=23&lambda=333&amp=127&takt=13&pauza&wartosci"
                        "&jednostki=radio&linijka";
    for (const Jezyk jezyk : {Jezyk::polski, Jezyk::angielski, Jezyk::ukrainski}) {
        ustawJezyk(jezyk);
        okno.ustawWidok(std::get<Widok>(czytajWidok(widok)));
        w(okno).Kopiujwidok1->trigger();
        const QString skopiowany = QGuiApplication::clipboard()->text();
        const auto odczytany = czytajWidok(skopiowany.toStdString());
        ASSERT_TRUE(std::holds_alternative<Widok>(odczytany)) << skopiowany.toStdString();
        EXPECT_EQ(std::get<Widok>(odczytany).jezyk,
                  jezyk == Jezyk::polski ? std::string() : std::string(kodJezyka(jezyk)));

        QTemporaryDir katalog;
        const QString plik = katalog.filePath(QStringLiteral("k.png"));
        QProcess narzedzie;
        narzedzie.start(QStringLiteral(ORVENSA_KLATKA_BIN), {"--widok", skopiowany, plik});
        ASSERT_TRUE(narzedzie.waitForFinished(30000));
        ASSERT_EQ(narzedzie.exitCode(), 0) << narzedzie.readAllStandardError().toStdString();
        EXPECT_EQ(QImage(plik).convertToFormat(QImage::Format_RGB32), okno.obraz())
            << skopiowany.toStdString();
    }
}

TEST(JezykDomyslny, PolishWhateverTheSystemsLocale)
{
    const TForm1 okno;
    EXPECT_EQ(biezacyJezyk(), Jezyk::polski) << qgetenv("LANG").toStdString();
    EXPECT_EQ(w(okno).Koniec1->text(), QStringLiteral("Koniec"));
    EXPECT_EQ(w(okno).Pomoc1->title(), QStringLiteral("Pomoc"));
    EXPECT_EQ(w(okno).StaticText4->text(), QStringLiteral("Obrót wokół osi 'z'"));
    EXPECT_TRUE(w(okno).Jezykpolski1->isChecked());
    EXPECT_EQ(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
              QStringLiteral("Anuluj"));
}

} // namespace
} // namespace orvensa
