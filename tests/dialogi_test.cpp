// The description and about dialogs offscreen, and their pictures.

#include "adres.h"
#include "druk_qt.h"
#include "odnosnik.h"
#include "tform1.h"
#include "tform2.h"
#include "tform3.h"
#include "widzety_okna.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace orvensa {
namespace {

// Checks two dialogs and the main window by comparing geometry, fonts, colours, text and pictures
// with literal values. The dialogs are built directly or opened through the main window's menu
// actions, and mouse and keys are simulated on them. A modal dialog blocks its caller, so tests
// that open one queue a timer first, and the timer's function works on the dialog from inside its
// event loop. Tests that open addresses register a Przegladarka as the handler of a URL scheme,
// read what it recorded and unregister it, because such a handler serves the whole process.
const QColor czerwony(255, 0, 0);
const QColor niebieski(0, 0, 255);
const QColor czarny(0, 0, 0);

// Asks the label for its foreground role instead of assuming WindowText, so the result is the
// colour the label draws its text with even if that role was changed.
QColor kolorNapisu(const QLabel *l)
{
    return l->palette().color(l->foregroundRole());
}

// The expected font of a widget, with its size in pixels. Leaving out the last member means not
// bold, so {"Arial", 10} expects a plain 10 pixel face.
struct Czcionka
{
    QString kroj;
    int pikseli;
    bool pogrubiona = false;
};

// A font whose size was set in points reports a pixelSize of -1 and fails here. The object name is
// printed with each mismatch, since the same helper serves many widgets.
void sprawdzCzcionke(const QWidget *w, const Czcionka &c)
{
    EXPECT_EQ(w->font().family(), c.kroj) << w->objectName().toStdString();
    EXPECT_EQ(w->font().pixelSize(), c.pikseli) << w->objectName().toStdString();
    EXPECT_EQ(w->font().bold(), c.pogrubiona) << w->objectName().toStdString();
}

// Equal minimum, maximum and current sizes mean that the user cannot resize the dialog. The title
// bar must offer closing but no minimize, maximize or context help button.
void sprawdzOkno(const QDialog &d, const QString &tytul, QSize klient)
{
    EXPECT_EQ(d.windowTitle(), tytul);
    EXPECT_EQ(d.size(), klient);
    EXPECT_EQ(d.minimumSize(), klient);
    EXPECT_EQ(d.maximumSize(), klient);
    EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowContextHelpButtonHint);
    // The dialog must fill its own ground with the Button colour; the picture test compares a
    // pixel below the side picture with that same palette entry.
    EXPECT_EQ(d.backgroundRole(), QPalette::Button);
    EXPECT_TRUE(d.autoFillBackground());
}

// Every visible control lies wholly inside the client area, the side picture apart.
void sprawdzMieszczenie(const QDialog &d)
{
    // geometry() is in the parent's coordinates, so only direct children can be compared with the
    // dialog's own rectangle. Image1 is exempt because it sticks out: it starts at y = -3 in
    // Tform3, and in Tform2 it is 285 high in a client area of 265.
    for (const QWidget *w : d.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->objectName() != QStringLiteral("Image1")) {
            EXPECT_TRUE(d.rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    }
}

TEST(Tform3Uklad, GeometryFontsAndColours)
{
    Tform3 d(nullptr);
    sprawdzOkno(d, QStringLiteral("Opis programu"), {421, 292});
    EXPECT_EQ(d.Image1->geometry(), QRect(0, -3, 54, 259));
    EXPECT_EQ(d.RichEdit1->geometry(), QRect(60, 53, 353, 180));
    EXPECT_EQ(d.StaticText8->geometry(), QRect(60, 239, 47, 17));
    EXPECT_EQ(d.OKButton->geometry(), QRect(191, 255, 75, 25));
    EXPECT_EQ(d.StaticText6->pos(), QPoint(60, 17));
    // Moved left only as far as the wider substitute face needs to stay inside.
    EXPECT_EQ(d.StaticText2->y(), 17);
    // right() is x + width - 1, so a label keeping 8 pixels free in the 421 wide client area ends
    // at column 412. Either the label stands at 288 or it has been shifted to end exactly there.
    EXPECT_TRUE(d.StaticText2->x() == 288 || d.StaticText2->geometry().right() == 421 - 8 - 1)
        << d.StaticText2->x();
    EXPECT_EQ(d.Label2->pos(), QPoint(8, 266));

    const struct
    {
        QLabel *napis;
        QString tekst;
        Czcionka czcionka;
        QColor kolor;
    } napisy[] = {
        {d.StaticText6, "Orvensa", {"Verdana", 12, true}, czarny},
        {d.StaticText2, "WERANDO", {"Verdana", 22, true}, QColor(128, 0, 0)},
        {d.StaticText8, "Freeware", {"Arial", 10}, czerwony},
    };
    for (const auto &n : napisy) {
        EXPECT_EQ(n.napis->text(), n.tekst);
        sprawdzCzcionke(n.napis, n.czcionka);
        EXPECT_EQ(kolorNapisu(n.napis), n.kolor) << n.tekst.toStdString();
        // The captions must stay out of the Tab order, which the keyboard test expects to run from
        // the OK button to the text box and then to the link.
        EXPECT_EQ(n.napis->focusPolicy(), Qt::NoFocus);
    }
    sprawdzCzcionke(d.RichEdit1, {"Times New Roman", 13});
    sprawdzCzcionke(d.OKButton, {"MS Sans Serif", 11});
    // Being the default button is what lets Enter accept the dialog while the focus is elsewhere.
    EXPECT_TRUE(d.OKButton->isDefault());
    EXPECT_TRUE(d.RichEdit1->isReadOnly());
    EXPECT_EQ(d.RichEdit1->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(d.RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    sprawdzMieszczenie(d);
}

TEST(Tform3Uklad, TheLinkLabel)
{
    Tform3 d(nullptr);
    const Odnosnik *l = d.Label2;
    // The label is compared with adresWykladow() and that function with the literal address, so a
    // failure tells whether the label or the address itself has changed.
    EXPECT_EQ(l->adres(), adresWykladow());
    EXPECT_EQ(adresWykladow(),
              QStringLiteral("https://openstax.org/details/books/university-physics-volume-2"));
    EXPECT_EQ(l->toolTip(), QStringLiteral("Połącz się ze stroną internetową"));
    sprawdzCzcionke(l, {"Arial", 11});
    EXPECT_TRUE(l->font().underline());
    // Window text, not blue; the pointer keeps its shape.
    EXPECT_EQ(kolorNapisu(l), d.palette().color(QPalette::WindowText));
    // Qt sets this attribute when a widget is given a cursor of its own, so its absence shows that
    // the link uses the inherited pointer.
    EXPECT_FALSE(l->testAttribute(Qt::WA_SetCursor));
    // The caption shows both ends of the address and stays clear of the OK button.
    EXPECT_TRUE(l->text().startsWith(QStringLiteral("https://openstax")))
        << l->text().toStdString();
    EXPECT_TRUE(l->text().endsWith(QStringLiteral("volume-2"))) << l->text().toStdString();
    EXPECT_LT(l->geometry().right(), d.OKButton->x());
}

TEST(Tform3Uklad, TheSidePictureShowsFromItsFourthRow)
{
    Tform3 d(nullptr);
    d.show();
    const QImage bok(QStringLiteral(":/orvensa/bok.jpg"));
    // Both pictures are read as opaque RGB values, so their pixels can be compared directly.
    const QImage widok = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Image1 starts at y = -3, so dialog row y shows picture row y + 3: row 0 shows row 3 and row
    // 255 shows row 258. Being 259 high, it ends at row 255, which makes 255 the last row to test
    // and leaves row 260 to the dialog's ground.
    for (const int y : {0, 100, 255}) {
        EXPECT_EQ(widok.pixel(10, y), bok.pixel(10, y + 3)) << y;
    }
    EXPECT_EQ(QColor(widok.pixel(10, 260)), d.palette().color(QPalette::Button));
}

// One run of text with a single format, as the description's document holds it. The optional
// colour keeps a run without a colour of its own apart from one explicitly set to black.
struct Fragment
{
    QString tekst;
    std::optional<QColor> kolor; // none: the box's own text colour
    bool pochylony = false;
    bool podkreslony = false;
};

// Turns a document into one list of runs per paragraph. Qt joins neighbouring text of the same
// format into one fragment, so the runs reflect where the format changes and not how the text was
// inserted. An empty paragraph gives an empty list.
std::vector<std::vector<Fragment>> fragmenty(const QTextDocument &dok)
{
    std::vector<std::vector<Fragment>> akapity;
    for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) {
        auto &akapit = akapity.emplace_back();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            EXPECT_TRUE(c.fontFamilies().toStringList().contains(QStringLiteral("Times New Roman")))
                << f.text().toStdString();
            // Weight and strike-out have no member in Fragment, so they are checked here, while
            // the runs are being collected.
            EXPECT_FALSE(c.fontWeight() > QFont::Normal || c.fontStrikeOut());
            std::optional<QColor> kolor;
            // Without this test a run with no colour set would read as black, because a default
            // brush is black, and could not be told from a run coloured czarny.
            if (c.hasProperty(QTextFormat::ForegroundBrush)) {
                kolor = c.foreground().color();
            }
            akapit.push_back({f.text(), kolor, c.fontItalic(), c.fontUnderline()});
        }
    }
    return akapity;
}

// EXPECT_EQ on the nested vectors comes down to this comparison. An absent colour equals only
// another absent colour, so a run that inherits its colour does not match a black one.
bool operator==(const Fragment &a, const Fragment &b)
{
    return a.tekst == b.tekst && a.kolor == b.kolor && a.pochylony == b.pochylony &&
           a.podkreslony == b.podkreslony;
}

// GoogleTest finds this function by its name and argument type and uses it in failure messages.
// The run {"E", czerwony, true} is printed as "E" #ff0000 italic.
void PrintTo(const Fragment &f, std::ostream *o)
{
    *o << '"' << f.tekst.toStdString() << "\" "
       << (f.kolor ? f.kolor->name().toStdString() : std::string("default"))
       << (f.pochylony ? " italic" : "") << (f.podkreslony ? " underline" : "");
}

TEST(Tform3Opis, FourParagraphsWithTheirRuns)
{
    Tform3 d(nullptr);
    // An empty {} in the colour's place means that the run must carry no colour. Spaces belong to
    // the run they stand in, so the italic run "suwaków " includes its trailing space, and moving
    // that space to the next run would fail.
    const std::vector<std::vector<Fragment>> oczekiwane = {
        {{"Animacja przedstawia spolaryzowaną liniowo falę elektromagnetyczną rozchodzącą "
          "się w kierunku Y. ",
          {}}},
        {{"Wektory pola elektrycznego ", {}},
         {"E", czerwony, true},
         {", są równoległe do osi Z, a wektory pola magnetycznego ", czarny},
         {"B", niebieski, true},
         {", do osi X. ", czarny}},
        {{"W programie, za pomocą odpowiednich ", czarny},
         {"suwaków ", czarny, true},
         {"można zmieniać długość fali i amplitudę pól. Można też zmieniać perspektywę (kąt "
          "widzenia) oraz obracać rysunek, tak aby lepiej zaobserwować rozchodzącą się falę.",
          czarny}},
        {{"Więcej na temat fal elektromagnetycznych możesz dowiedzieć się z Temvira (Wykłady "
          "27 - 31) dostępnych na stronie internetowej ",
          czarny},
         {adresWykladow(), niebieski, false, true},
         {".", czarny}},
    };
    EXPECT_EQ(fragmenty(*d.RichEdit1->document()), oczekiwane);
    // characterCount() includes the final paragraph separator, so the last position a cursor can
    // take is one less. The cursor is expected at the end of the text, with nothing selected.
    EXPECT_EQ(d.RichEdit1->textCursor().position(), d.RichEdit1->document()->characterCount() - 1);
    EXPECT_FALSE(d.RichEdit1->textCursor().hasSelection());
}

TEST(Tform3Opis, TheScrollBarShowsOnlyWhenTheTextIsTaller)
{
    Tform3 d(nullptr);
    d.show();
    const auto wysokoscTekstu = [&] { return d.RichEdit1->document()->size().height(); };
    // Whether the text fits depends on the fonts present, so the expected state of the bar is
    // computed from the heights. The dialog is shown first because a child of a hidden window
    // never counts as visible.
    const int okno = d.RichEdit1->viewport()->height();
    EXPECT_EQ(d.RichEdit1->verticalScrollBar()->isVisible(), wysokoscTekstu() > okno);
    // A single short word fits whatever the fonts, so the state without a bar is tested even where
    // the full description needed one.
    d.RichEdit1->setPlainText(QStringLiteral("Krótko."));
    QApplication::processEvents();
    EXPECT_FALSE(d.RichEdit1->verticalScrollBar()->isVisible());
}

// Typing, deleting and pasting into a read-only box change nothing.
void sprawdzTylkoDoOdczytu(QWidget *pole, const std::function<QString()> &tekst)
{
    const QString przed = tekst();
    pole->setFocus();
    QTest::keyClicks(pole, QStringLiteral("abc"));
    // Ctrl+A selects the whole text before the editing keys arrive, so in an editable box the
    // first Delete would empty it. That makes the final comparison sensitive to any one of them
    // taking effect.
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pole, Qt::Key_Delete);
    QTest::keyClick(pole, Qt::Key_Backspace);
    QTest::keyClick(pole, Qt::Key_X, Qt::ControlModifier);
    // The clipboard is filled after Ctrl+X, which could have replaced its contents, so both paste
    // shortcuts have known text to insert.
    QApplication::clipboard()->setText(QStringLiteral("wklejone"));
    QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(pole, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(tekst(), przed);
}

TEST(Dialogi, TextBoxesAreReadOnly)
{
    Tform3 opis(nullptr);
    opis.show();
    // The description is compared as HTML, so a change of formatting would show as well; for Memo1
    // the plain text is compared.
    sprawdzTylkoDoOdczytu(opis.RichEdit1, [&] { return opis.RichEdit1->toHtml(); });
    Tform2 o(nullptr);
    o.show();
    sprawdzTylkoDoOdczytu(o.Memo1, [&] { return o.Memo1->toPlainText(); });
}

TEST(Dialogi, OkEnterAndTheCloseButtonAllCloseIt)
{
    const struct
    {
        const char *jak;
        std::function<void(DialogInformacji &)> zamknij;
        int wynik;
    } sposoby[] = {
        {"OK", [](DialogInformacji &d) { QTest::mouseClick(d.OKButton, Qt::LeftButton); },
         QDialog::Accepted},
        {"Enter", [](DialogInformacji &d) { QTest::keyClick(&d, Qt::Key_Return); },
         QDialog::Accepted},
        {"Enter in the text box",
         [](DialogInformacji &d) {
             // The focus starts on the OK button, as the timer below checks. Tab moves it away, so
             // Enter reaches another widget and the dialog must still be accepted through its
             // default button.
             QWidget *pole = d.focusWidget();
             QTest::keyClick(&d, Qt::Key_Tab);
             EXPECT_NE(d.focusWidget(), pole);
             QTest::keyClick(d.focusWidget(), Qt::Key_Return);
         },
         QDialog::Accepted},
        {"close button", [](DialogInformacji &d) { d.close(); }, QDialog::Rejected},
    };
    // Four ways of closing times two dialogs gives eight runs, each with a new dialog. It has no
    // parent, so the unique_ptr is its sole owner.
    for (const auto &s : sposoby) {
        for (const bool opis : {true, false}) {
            std::unique_ptr<DialogInformacji> d;
            if (opis) {
                d = std::make_unique<Tform3>(nullptr);
            } else {
                d = std::make_unique<Tform2>(nullptr);
            }
            // Queued before exec(), this runs once exec() has started the event loop and shown the
            // dialog. Capturing by reference works because exec() does not return until the dialog
            // is closed.
            QTimer::singleShot(0, d.get(), [&] {
                EXPECT_EQ(d->focusWidget(), d->OKButton) << s.jak;
                s.zamknij(*d);
            });
            // A dialog that ignored its input would keep exec() waiting for good. After three
            // seconds it is rejected instead, which the cases expecting Accepted report as a wrong
            // result. The dialog is the timer's context, so destroying it drops the pending call.
            QTimer::singleShot(3000, d.get(), &QDialog::reject);
            EXPECT_EQ(d->exec(), s.wynik) << s.jak << (opis ? " description" : " about");
            EXPECT_FALSE(d->isVisible());
        }
    }
}

// Takes the place of the browser and records the addresses in the order they were opened, repeats
// included. QDesktopServices calls otworz by its name, so it has to be a slot of a class with
// Q_OBJECT, and for that the generated .moc file is included at the end.
class Przegladarka : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> otwarte;

public slots:
    void otworz(const QUrl &adres) { otwarte.push_back(adres); }
};

// "Dla nauczyciela" stands in the picture's menu, Pomoc keeping its two
// entries, and opens in the system's browser the teacher's folder that the
// build made beside its programs, as an installed program opens its own.
TEST(DlaNauczyciela, ThePicturesMenuOpensTheTeachersFolder)
{
    TForm1 okno;
    auto *wpis = okno.findChild<QAction *>(QStringLiteral("Dlanauczyciela1"));
    ASSERT_NE(wpis, nullptr);
    EXPECT_TRUE(w(okno).PopupMenu1->actions().contains(wpis));
    EXPECT_EQ(w(okno).Pomoc1->actions().size(), 2);
    // The path starts at the running test program's own folder: one level up, then down into the
    // folder made by the build.
    const QFileInfo zBudowy(QCoreApplication::applicationDirPath() +
                            QStringLiteral("/../dla-nauczyciela/dla-nauczyciela/index.html"));
    // The menu checks above have already run by now; only the opening is skipped where the index
    // page was not built.
    if (!zBudowy.isFile()) {
        GTEST_SKIP() << "this build made no teacher's folder (node or qrencode missing)";
    }
    Przegladarka przegladarka;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &przegladarka, "otworz");
    wpis->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // canonicalFilePath() resolves the ".." and any symbolic links, so the address handed over
    // must be the resolved one.
    EXPECT_EQ(przegladarka.otwarte, QList<QUrl>{QUrl::fromLocalFile(zBudowy.canonicalFilePath())});
}

// The installed folder is found from the programs' folder of an installed
// tree, the build's from a build tree's, the installed one first where a
// tree has both; with neither, the installed place is named, not found.
TEST(DlaNauczyciela, TheFolderIsTheInstalledOneElseTheBuildsElseNamedMissing)
{
    QTemporaryDir drzewo;
    ASSERT_TRUE(drzewo.isValid());
    const QString zainstalowany = drzewo.filePath("share/doc/orvensa/dla-nauczyciela/index.html");
    const QString zBudowy = drzewo.filePath("dla-nauczyciela/dla-nauczyciela/index.html");
    const QString programy = drzewo.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(programy));
    // Creates the missing parent folders and an empty file, and returns whether the file could be
    // opened. Existence is what the lookup is tested on, so no content is written.
    const auto utworz = [](const QString &plik) {
        QDir().mkpath(QFileInfo(plik).path());
        QFile f(plik);
        return f.open(QIODevice::WriteOnly);
    };
    // The three lookups build on one another in the same tree: first neither file exists, then the
    // build's, then both. The last one therefore shows that the installed file is preferred and
    // not merely found.
    const IndeksDlaNauczyciela brak = indeksDlaNauczyciela(programy);
    EXPECT_FALSE(brak.jest);
    // canonicalFilePath() returns an empty string for a file that does not exist, so the missing
    // place is compared through cleanPath(), which works on the text alone.
    EXPECT_EQ(brak.sciezka, QDir::cleanPath(zainstalowany));
    ASSERT_TRUE(utworz(zBudowy));
    const IndeksDlaNauczyciela budowa = indeksDlaNauczyciela(programy);
    EXPECT_TRUE(budowa.jest);
    EXPECT_EQ(budowa.sciezka, QFileInfo(zBudowy).canonicalFilePath());
    ASSERT_TRUE(utworz(zainstalowany));
    const IndeksDlaNauczyciela instalacja = indeksDlaNauczyciela(programy);
    EXPECT_TRUE(instalacja.jest);
    EXPECT_EQ(instalacja.sciezka, QFileInfo(zainstalowany).canonicalFilePath());
}

// A set, so two snapshots compare equal whatever order Qt lists the windows in. Taken before and
// after an action, they show whether it left an additional window, such as a message box.
std::set<QWidget *> okna()
{
    const auto lista = QApplication::topLevelWidgets();
    return {lista.begin(), lista.end()};
}

TEST(Tform3Odnosnik, AClickHandsTheAddressToTheDesktop)
{
    Tform3 d(nullptr);
    d.show();
    Przegladarka przegladarka;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &przegladarka, "otworz");
    const auto przed = okna();
    // Two clicks must give two openings: the link stays usable after the first, and the repeated
    // address is not dropped.
    QTest::mouseClick(d.Label2, Qt::LeftButton);
    QTest::mouseClick(d.Label2, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(przegladarka.otwarte, (QList<QUrl>{QUrl(adresWykladow()), QUrl(adresWykladow())}));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(okna(), przed);

    // A click on the address inside the text opens nothing.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &przegladarka, "otworz");
    QTest::mouseClick(d.RichEdit1->viewport(), Qt::LeftButton, {}, {120, 150});
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // The list still holds the two addresses from before, so a size of 2 means that the click in
    // the text added none.
    EXPECT_EQ(przegladarka.otwarte.size(), 2);
}

// The keyboard reaches the link after the text box; Enter and Space open it,
// a focus frame shows it, and a screen reader sees a link it can press.
TEST(Tform3Odnosnik, TheKeyboardAndScreenReadersReachTheLink)
{
    Tform3 d(nullptr);
    d.show();
    d.activateWindow();
    // hasFocus() is true only inside the active window, so the focus checks have to wait for
    // activation. If it does not come, the test stops here, as the Tab steps could not be judged.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ASSERT_TRUE(d.OKButton->hasFocus());
    // Grabbed while the OK button holds the focus, to be compared with the link's look once Tab
    // has reached it.
    const QImage bezFokusu = d.Label2->grab().toImage();
    QTest::keyClick(&d, Qt::Key_Tab);
    EXPECT_TRUE(d.RichEdit1->hasFocus());
    // The read-only text box passes Tab on.
    QTest::keyClick(d.RichEdit1, Qt::Key_Tab);
    ASSERT_TRUE(d.Label2->hasFocus());
    EXPECT_NE(d.Label2->grab().toImage(), bezFokusu) << "no focus frame on the link";

    Przegladarka przegladarka;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &przegladarka, "otworz");
    QTest::keyClick(d.Label2, Qt::Key_Return);
    QTest::keyClick(d.Label2, Qt::Key_Space);
    QAccessibleInterface *dostep = QAccessible::queryAccessibleInterface(d.Label2);
    ASSERT_NE(dostep, nullptr);
    EXPECT_EQ(dostep->role(), QAccessible::Link);
    // The accessible name must be the whole address, whatever part of it the caption shows.
    EXPECT_EQ(dostep->text(QAccessible::Name), adresWykladow());
    ASSERT_NE(dostep->actionInterface(), nullptr);
    EXPECT_EQ(dostep->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    dostep->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // One opening each from Enter, Space and the accessible press action, which is triggered
    // before the handler is removed.
    EXPECT_EQ(przegladarka.otwarte.size(), 3);
    EXPECT_TRUE(d.isVisible()) << "Enter on the link must not close the dialog";
}

TEST(Tform3Odnosnik, AFailedOpenLeavesTheDialogOpenAndSilent)
{
    Tform3 d(nullptr);
    d.show();
    const auto przed = okna();
    // Offscreen there is no browser to hand the address to.
    EXPECT_FALSE(QDesktopServices::openUrl(QUrl(adresWykladow())));
    QTest::mouseClick(d.Label2, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(okna(), przed);
    // The dialog is modal though it was opened with show(), and a message box on top would have
    // taken its place as the active modal widget.
    EXPECT_EQ(QApplication::activeModalWidget(), &d);
}

TEST(Tform2Uklad, GeometryFontsColoursAndTheNotice)
{
    Tform2 d(nullptr);
    sprawdzOkno(d, QStringLiteral("O programie"), {396, 265});
    EXPECT_EQ(d.Image1->geometry(), QRect(0, 0, 54, 285));
    EXPECT_EQ(d.Image1->pixmap().size(), QSize(54, 285));
    EXPECT_EQ(d.Memo1->geometry(), QRect(79, 80, 309, 147));
    EXPECT_EQ(d.OKButton->geometry(), QRect(168, 233, 75, 25));
    EXPECT_EQ(d.StaticText8->geometry(), QRect(79, 244, 52, 18));
    EXPECT_EQ(d.StaticText6->pos(), QPoint(79, 40));
    EXPECT_EQ(d.StaticText1->y(), 44);
    EXPECT_EQ(d.StaticText6->text(), QStringLiteral("Orvensa"));
    EXPECT_EQ(d.StaticText1->text(), QStringLiteral("WERANDO"));
    EXPECT_EQ(d.StaticText8->text(), QStringLiteral("Freeware"));
    sprawdzCzcionke(d.StaticText6, {"Verdana", 12, true});
    sprawdzCzcionke(d.StaticText1, {"Verdana", 22, true});
    sprawdzCzcionke(d.StaticText8, {"Arial", 11});
    sprawdzCzcionke(d.Memo1, {"Arial", 11});
    sprawdzCzcionke(d.OKButton, {"MS Sans Serif", 9});
    EXPECT_EQ(kolorNapisu(d.StaticText6), czarny);
    EXPECT_EQ(kolorNapisu(d.StaticText1), QColor(128, 0, 0));
    EXPECT_EQ(kolorNapisu(d.StaticText8), czerwony);
    EXPECT_TRUE(d.OKButton->isDefault());
    EXPECT_TRUE(d.Memo1->isReadOnly());
    EXPECT_EQ(d.Memo1->palette().color(QPalette::Base), QColor(255, 255, 255));
    // With both scroll bars switched off, text that did not fit would be cut without a sign. The
    // line count, line length and height checks below guard against that.
    EXPECT_EQ(d.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(d.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    sprawdzMieszczenie(d);

    d.show();
    const QStringList linie = d.Memo1->toPlainText().split('\n');
    // The height check further down multiplies by ten, so it depends on this count.
    ASSERT_EQ(linie.size(), 10);
    for (const QString &l : linie) {
        EXPECT_LE(l.size(), 53) << l.toStdString();
        EXPECT_FALSE(l.isEmpty());
    }
    // Each of the ten lines fits the box: nothing wraps, nothing is hidden.
    const QTextDocument *dok = d.Memo1->document();
    for (QTextBlock b = dok->begin(); b.isValid(); b = b.next()) {
        // The layout holds its lines once the text has been laid out, which is why the dialog is
        // shown first. A count above 1 would mean that the line wrapped.
        ASSERT_NE(b.layout(), nullptr);
        EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
    }
    // Ten lines must fit the viewport, which cannot be higher than the box's 147 pixels: a spacing
    // of 14 needs 140 and can fit, while 15 needs 150 and cannot.
    const int wysokosc = d.Memo1->fontMetrics().lineSpacing() * 10;
    EXPECT_LE(wysokosc, d.Memo1->viewport()->height());
}

TEST(Obrazki, TheSidePictureAndTheIcon)
{
    const QImage bok =
        QImage(QStringLiteral(":/orvensa/bok.jpg")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bok.size(), QSize(54, 285));
    // JPEG compression shifts colours slightly, so each channel may differ by up to 14: an
    // expected red of 225 accepts 211 to 239.
    const auto blisko = [](QRgb c, int r, int g, int b) {
        return std::abs(qRed(c) - r) <= 14 && std::abs(qGreen(c) - g) <= 14 &&
               std::abs(qBlue(c) - b) <= 14;
    };
    EXPECT_TRUE(blisko(bok.pixel(50, 2), 252, 246, 225));
    EXPECT_TRUE(blisko(bok.pixel(50, 283), 223, 182, 100));
    EXPECT_LT(qGray(bok.pixel(1, 1)), qGray(bok.pixel(50, 1)) - 15);
    // Counts navy and yellow pixels in a region of 30 by 32, adding each true comparison as 1.
    // More than 40 of the 960 pixels must match each colour, which proves that the motif is there
    // without fixing its outline.
    int granatowe = 0;
    int zolte = 0;
    for (int y = 54; y < 54 + 32; ++y) {
        for (int x = 18; x < 18 + 30; ++x) {
            granatowe += blisko(bok.pixel(x, y), 0, 0, 128);
            zolte += qRed(bok.pixel(x, y)) > 200 && qGreen(bok.pixel(x, y)) > 160 &&
                     qBlue(bok.pixel(x, y)) < 110;
        }
    }
    EXPECT_GT(granatowe, 40);
    EXPECT_GT(zolte, 40);

    const QImage ikona(QStringLiteral(":/orvensa/ikona.png"));
    ASSERT_EQ(ikona.size(), QSize(32, 32));
    // Collects the distinct pixel values, alpha included, so a transparent value takes one of the
    // 16 places too.
    std::set<QRgb> kolory;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            kolory.insert(ikona.pixel(x, y));
        }
    }
    EXPECT_LE(kolory.size(), 16u);
    EXPECT_TRUE(kolory.count(qRgb(0, 0, 128)));
    EXPECT_TRUE(kolory.count(qRgb(255, 255, 0)));

    TForm1 okno;
    w(okno).Timer1->stop();
    EXPECT_FALSE(okno.windowIcon().isNull());
    // Images of different formats do not compare equal even when they look the same, so both sides
    // are converted to one format first.
    EXPECT_EQ(okno.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
              ikona.convertToFormat(QImage::Format_ARGB32));
    // Every size a desktop asks for is drawn, not scaled from another.
    for (const int rozmiar : {16, 22, 24, 48, 64, 128, 256}) {
        EXPECT_TRUE(okno.windowIcon().availableSizes().contains(QSize(rozmiar, rozmiar)))
            << rozmiar;
        // A pixmap keeps its pixels premultiplied, which loses the last bit of
        // a faint edge's colour: compared as it keeps them.
        EXPECT_EQ(okno.windowIcon()
                      .pixmap(rozmiar, rozmiar)
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  QImage(QStringLiteral(":/orvensa/ikona-%1.png").arg(rozmiar))
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << rozmiar;
    }
}

TEST(Obrazki, TheGeneratorDrawsTheCommittedPictures)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    QProcess generator;
    // ORVENSA_OBRAZKI_BIN has to be defined by the build as a string literal with the program's
    // path. The temporary folder is its only argument, so the pictures built into the test stay
    // untouched.
    generator.start(QStringLiteral(ORVENSA_OBRAZKI_BIN), {katalog.path()});
    // This also returns false when the program could not be started, so the exit code is read only
    // after a real run.
    ASSERT_TRUE(generator.waitForFinished(30000));
    ASSERT_EQ(generator.exitCode(), 0);
    QStringList pliki{QStringLiteral("bok.jpg"), QStringLiteral("ikona.png")};
    for (const int rozmiar : {16, 22, 24, 48, 64, 128, 256, 512}) {
        pliki << QStringLiteral("ikona-%1.png").arg(rozmiar);
    }
    pliki << QStringLiteral("ikona-maskowalna-512.png");
    // Eleven pictures are compared: the two named first, eight icon sizes and the maskable one.
    // Decoded pixels are compared, not file bytes, so a different compression of the same picture
    // would pass.
    for (const QString &plik : pliki) {
        const QImage nowy(katalog.filePath(plik));
        const QImage wbudowany(QStringLiteral(":/orvensa/") + plik);
        // Two null images compare equal, so a picture missing on both sides would pass without
        // this check.
        ASSERT_FALSE(nowy.isNull()) << plik.toStdString();
        EXPECT_EQ(nowy.convertToFormat(QImage::Format_ARGB32),
                  wbudowany.convertToFormat(QImage::Format_ARGB32))
            << plik.toStdString() << " differs from what tools/orvensa-obrazki.cpp draws";
    }
}

// The menu handlers: a fresh dialog each time, modal, destroyed afterwards.
class Otwieranie : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture, and with it a new main window, for each test. Its clock is
    // stopped here, so a test that needs the wave moving has to start it.
    void SetUp() override { w(okno).Timer1->stop(); }
    TForm1 okno;
};

TEST_F(Otwieranie, EachOpeningBuildsAFreshDescription)
{
    // A QPointer turns null when its object is destroyed, so the list can show after the loop that
    // both dialogs are really gone.
    std::vector<QPointer<Tform3>> otwarte;
    for (int raz = 0; raz < 2; ++raz) {
        // trigger() below does not return until the dialog is closed, so the checks and the
        // closing click have to be queued beforehand.
        QTimer::singleShot(0, &okno, [&] {
            ASSERT_TRUE(w(okno).form3);
            EXPECT_EQ(w(okno).form3->parent(), &okno);
            EXPECT_EQ(QApplication::activeModalWidget(), w(okno).form3);
            // Text added to that of an earlier opening would give eight paragraphs and two
            // occurrences of "Animacja" in the second round.
            EXPECT_EQ(w(okno).form3->RichEdit1->document()->blockCount(), 4);
            EXPECT_EQ(w(okno).form3->RichEdit1->toPlainText().count(QStringLiteral("Animacja")), 1);
            otwarte.push_back(w(okno).form3);
            w(okno).form3->OKButton->click();
        });
        w(okno).Opisprogramu->trigger();
        EXPECT_FALSE(w(okno).form3);
    }
    // Confirms that the queued function got to its end in both rounds, before the two entries are
    // indexed.
    ASSERT_EQ(otwarte.size(), 2u);
    EXPECT_FALSE(otwarte[0]);
    EXPECT_FALSE(otwarte[1]);
    EXPECT_TRUE(okno.findChildren<QDialog *>().isEmpty());
}

// With another kind of wave shown, the description explains the kinds after
// its own four paragraphs; back to the vertical travelling one, it has those alone.
TEST_F(Otwieranie, TheDescriptionExplainsTheKindsOfWaveOnceOneIsShown)
{
    // Opens the description, reads its paragraph count and text while it is open, then closes it
    // and returns both. If no dialog appeared, the count stays 0 and the text empty, and the
    // expectations on them fail.
    const auto akapity = [&] {
        int liczba = 0;
        QString tekst;
        QTimer::singleShot(0, &okno, [&] {
            ASSERT_TRUE(w(okno).form3);
            liczba = w(okno).form3->RichEdit1->document()->blockCount();
            tekst = w(okno).form3->RichEdit1->toPlainText();
            w(okno).form3->OKButton->click();
        });
        w(okno).Opisprogramu->trigger();
        return std::pair(liczba, tekst);
    };
    QAction *kolowa = okno.findChild<QAction *>(QStringLiteral("Kolowaprawa1"));
    QAction *pionowa = okno.findChild<QAction *>(QStringLiteral("Pionowa1"));
    ASSERT_TRUE(kolowa && pionowa);
    kolowa->trigger();
    const auto [zRodzajami, tekst] = akapity();
    EXPECT_GT(zRodzajami, 4);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Kołowa prawoskrętna: długość wektora E")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Fala stojąca")));
    EXPECT_EQ(tekst.count(QStringLiteral("Animacja")), 1);
    pionowa->trigger();
    EXPECT_EQ(akapity().first, 4);
}

TEST_F(Otwieranie, TheClockTicksBehindAnOpenDialog)
{
    for (QAction *pozycja : {w(okno).Opisprogramu, w(okno).Oprogramie2}) {
        // SetUp stopped the clock, and the second round follows a pause, so the wave is started
        // anew for each of the two dialogs.
        w(okno).Start1->trigger();
        const double czas = okno.scena().czas;
        const std::uint64_t klatki = okno.fala().klatki();
        QTimer::singleShot(0, &okno, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(w(okno).form2 || w(okno).form3);
            // qWaitFor keeps processing events while it waits, so the main window's timer goes on
            // firing under the modal dialog. It ends as soon as the wave's time has advanced by
            // 0.3, or fails after 30 seconds.
            EXPECT_TRUE(QTest::qWaitFor([&] { return okno.scena().czas >= czas + 0.3; }, 30000));
            dialog->close();
        });
        pozycja->trigger();
        // Checked again after closing, so the time gained behind the dialog must not be wound
        // back. At least four new frames show that the wave was also redrawn along the way.
        EXPECT_GE(okno.scena().czas, czas + 0.3) << pozycja->text().toStdString();
        EXPECT_GE(okno.fala().klatki() - klatki, 4u);

        // Paused, the wave stays still behind the dialog.
        w(okno).Pauza1->trigger();
        const double zatrzymany = okno.scena().czas;
        // The 200 ms give a clock that ignored the pause time to move on. Exact equality is right
        // for the doubles here, since a paused wave adds nothing to its time.
        QTimer::singleShot(200, &okno, [] { QApplication::activeModalWidget()->close(); });
        pozycja->trigger();
        EXPECT_EQ(okno.scena().czas, zatrzymany);
        EXPECT_FALSE(w(okno).form2);
        EXPECT_FALSE(w(okno).form3);
    }
}

} // namespace
} // namespace orvensa

#include "dialogi_test.moc"
