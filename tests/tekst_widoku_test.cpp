// The text form of a view: what a link, orvensa --widok and the frame tool
// hand on. A good text gives exactly its view; any fault refuses the whole
// text with a reason that names it, never half a view.

#include "odtwarzanie.h"
#include "widok.h"

#include "polecenia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvensa {
namespace {

// Sets three fields of a default view, so each field left alone keeps its default and is compared
// as well. The settings come in the order katz, katp, lambda, amp: {417, 23, 333, 127} stands for
// katz=417&katp=23&lambda=333&amp=127.
Widok zUstawieniami(Ustawienia u, std::uint64_t takt = 0, bool pauza = false)
{
    Widok w;
    w.ustawienia = u;
    w.takt = takt;
    w.pauza = pauza;
    return w;
}

// Each row pairs a text with the whole view it must give, and views are compared as wholes, so a
// key that disturbs a field it does not name fails its row too.
TEST(TekstWidoku, AGoodTextGivesItsViewAndKeysLeftOutTakeTheirDefaults)
{
    Widok wszystko = zUstawieniami({417, 23, 333, 127}, 13, true);
    wszystko.tempo = ustawienia::Tempo::powoli;
    wszystko.predkosc = ustawienia::Predkosc::stala;
    wszystko.wartosci = true;
    wszystko.jednostki = Jednostki::mikrofale;
    wszystko.linijka = true;
    wszystko.grzbiet = true;
    wszystko.sonda = -75;
    wszystko.osadz = true;
    // Differs from the default in tempo alone. The rows below tie the numbers to the names:
    // tempo=2 gives wolniej, tempo=4 gives powoli, and tempo=1 gives the default view.
    Widok wolniej;
    wolniej.tempo = ustawienia::Tempo::wolniej;
    Widok kolowaStojaca;
    kolowaStojaca.polaryzacja = Polaryzacja::kolowaLewa;
    kolowaStojaca.rodzaj = RodzajFali::stojaca;
    kolowaStojaca.energia = true;
    // The last two rows hold the same keys in different orders and expect one view, so order
    // carries no meaning. Rows such as tempo=1 or predkosc=okres spell out a default and must
    // equal Widok{}. Others sit on the ends of the ranges, such as katz=690, katp=0 and
    // takt=10000000, which still count as good.
    const struct
    {
        const char *tekst;
        Widok widok;
    } przypadki[] = {
        {"katz=417&katp=23&lambda=333&amp=127&takt=13&pauza",
         zUstawieniami({417, 23, 333, 127}, 13, true)},
        {"pauza", zUstawieniami(ustawienia::domyslne, 0, true)},
        {"lambda=450", zUstawieniami({330, 45, 450, 100})},
        {"amp=150&katz=690&katp=0", zUstawieniami({690, 0, 200, 150})},
        {"katz=330&katp=90&lambda=200&amp=100&takt=10000000",
         zUstawieniami({330, 90, 200, 100}, 10000000)},
        {"tempo=2", wolniej},
        {"jezyk=uk",
         [] {
             // The lambda is called on the spot, so the row can hold a view with one changed field
             // without a further variable above the table.
             Widok w;
             w.jezyk = "uk";
             return w;
         }()},
        {"tempo=1", Widok{}},
        {"polaryzacja=pionowa&fala=biegnaca", Widok{}},
        {"energia&fala=stojaca&polaryzacja=kolowa-lewa", kolowaStojaca},
        {"predkosc=okres", Widok{}},
        {"katz=417&katp=23&lambda=333&amp=127&takt=13&pauza&tempo=4&predkosc=stala&wartosci"
         "&jednostki=mikrofale&linijka&grzbiet&sonda=-75&osadz",
         wszystko},
        {"osadz&sonda=-75&grzbiet&linijka&wartosci&jednostki=mikrofale&predkosc=stala&tempo=4&pauza"
         "&takt=13"
         "&amp=127&lambda=333&katp=23&katz=417",
         wszystko},
    };
    for (const auto &p : przypadki) {
        const auto wynik = czytajWidok(p.tekst);
        // The message is built only when the assertion fails, so it may take the fault out of the
        // result. ASSERT then leaves the test, which keeps the std::get<Widok> below from
        // throwing.
        ASSERT_TRUE(std::holds_alternative<Widok>(wynik))
            << p.tekst << ": " << std::get<BladWidoku>(wynik).powod();
        EXPECT_EQ(std::get<Widok>(wynik), p.widok) << p.tekst;
    }
}

TEST(TekstWidoku, AnyFaultRefusesTheWholeTextAndSaysWhichItIs)
{
    const std::string dlugi(5000, 'a');
    std::string powtorzony;
    for (int i = 0; i < 200; ++i) {
        powtorzony += "katz=400&";
    }
    const struct
    {
        std::string tekst;
        const char *wPowodzie;
    } przypadki[] = {
        {"", "pusty"},
        {dlugi, "za długi"},
        {powtorzony + "katp=3", "za długi"},
        {"kat=400", "nieznany klucz „kat”"},
        {"katz=400&KATP=3", "nieznany klucz „KATP”"},
        {"katz=329", "od 330 do 690, a jest „329”"},
        {"katz=691", "od 330 do 690"},
        {"katp=-1", "od 0 do 90"},
        {"lambda=abc", "a jest „abc”"},
        {"lambda=300x", "a jest „300x”"},
        {"lambda=300 ", "a jest „300 ”"},
        {"lambda= 300", "a jest „ 300”"},
        {"lambda=+300", "a jest „+300”"},
        {"lambda=3e2", "a jest „3e2”"},
        {"lambda=", "a jest „”"},
        {"amp=99999999999999999999999", "od 100 do 150"},
        {"takt=10000001", "od 0 do 10000000"},
        {"takt=-5", "od 0 do 10000000"},
        {"tempo=3", "„tempo” musi być jednym z: 1, 2, 4, a jest „3”"},
        {"jezyk=de", "„jezyk” musi być jednym z: pl, en, uk"},
        {"jezyk", "„jezyk” wymaga wartości"},
        {"predkosc=szybka", "jednym z: okres, stala, a jest „szybka”"},
        {"katz=400&katz=401", "„katz” podano więcej niż raz"},
        {"pauza&pauza", "„pauza” podano więcej niż raz"},
        {"pauza=1", "„pauza” nie przyjmuje wartości"},
        {"linijka=1", "„linijka” nie przyjmuje wartości"},
        {"sonda=226", "od -225 do 225, a jest „226”"},
        {"sonda=-226", "od -225 do 225, a jest „-226”"},
        {"sonda=+5", "a jest „+5”"},
        {"sonda=1.5", "a jest „1.5”"},
        {"sonda=--5", "a jest „--5”"},
        {"sonda", "„sonda” wymaga wartości"},
        {"sonda=5&sonda=6", "„sonda” podano więcej niż raz"},
        {"grzbiet=", "„grzbiet” nie przyjmuje wartości"},
        {"linijka&linijka", "„linijka” podano więcej niż raz"},
        {"jednostki=swiatlo&jednostki=radio", "„jednostki” podano więcej niż raz"},
        {"jednostki=nm", "„jednostki” musi być jednym z: model, radio"},
        {"jednostki=Radio", "a jest „Radio”"},
        {"polaryzacja=kolowa", "„polaryzacja” musi być jednym z: pionowa, pozioma, skosna"},
        {"polaryzacja=", "a jest „”"},
        {"polaryzacja", "„polaryzacja” wymaga wartości"},
        {"polaryzacja=skosna&polaryzacja=skosna", "„polaryzacja” podano więcej niż raz"},
        {"fala=stoi", "„fala” musi być jednym z: biegnaca, stojaca, a jest „stoi”"},
        {"fala=Stojaca", "a jest „Stojaca”"},
        {"fala=stojaca&fala=biegnaca", "„fala” podano więcej niż raz"},
        {"energia=1", "„energia” nie przyjmuje wartości"},
        {"energia&energia", "„energia” podano więcej niż raz"},
        {"katz", "„katz” wymaga wartości"},
        {"katz=400&", "pusty klucz"},
        {"&katz=400", "pusty klucz"},
        {"katz=400&&katp=3", "pusty klucz"},
        {"katz=4%300", "„%”"},
        {"katz%3D400", "„%”"},
        {"katz=400#katp=3", "a jest „400#katp=3”"},
        {"?katz=400", "nieznany klucz „?katz”"},
        {"lambda=300&katz=9999", "od 330 do 690"},
        {"stoperdo=40", "„stoperdo” wymaga klucza „stoper”"},
        {"sonda2=40", "„sonda2” wymaga klucza „sonda”"},
        {"sonda=0&sonda2=226", "od -225 do 225, a jest „226”"},
        {"stoper=40&stoperdo=10000001", "od 0 do 10000000"},
        {"stoper=40&stoperdo", "„stoperdo” wymaga wartości"},
        {"tor=polaryzator:226:0",
         "„Y” w „polaryzator:226:0” musi być liczbą całkowitą od -225 do 225"},
        {"tor=szklo:-300:0:150", "„Y1” w „szklo:-300:0:150” musi być liczbą całkowitą od -225"},
        {"tor=szklo:0:300:150", "„Y2” w „szklo:0:300:150”"},
        {"tor=lustro:99999999999999999999999", "„Y” w „lustro:9999"},
        {"tor=lustro:+5", "„Y” w „lustro:+5”"},
        {"tor=szklo:0:100:150,szklo:50:150:120",
         "szkło „szklo:50:150:120” zachodzi na szkło „szklo:0:100:150”"},
        {"tor=szklo:0:100:150,lustro:10,szklo:-50:1:120", "zachodzi na szkło „szklo:0:100:150”"},
        {"tor=szklo:100:50:150", "w „szklo:100:50:150” druga ściana szkła musi leżeć dalej"},
        {"tor=lustro:-200,lustro:-100,lustro:0,lustro:100,lustro:200",
         "„tor” może mieć najwyżej 4 elementy, a ma 5"},
        {"tor=polaryzator:0:181",
         "„KAT” w „polaryzator:0:181” musi być liczbą całkowitą od 0 do 180"},
        {"tor=cwiercfalowa:0:-5", "„KAT” w „cwiercfalowa:0:-5” musi być liczbą całkowitą od 0"},
        {"tor=polfalowa:0:4.5", "„KAT” w „polfalowa:0:4.5”"},
        {"tor=szklo:0:100:99", "„N” w „szklo:0:100:99” musi być liczbą całkowitą od 100 do 250"},
        {"tor=szklo:0:100:251", "„N” w „szklo:0:100:251”"},
        {"tor=szklo:0:100:1.5", "„N” w „szklo:0:100:1.5”"},
        {"tor=polaryzator:0:", "„KAT” w „polaryzator:0:”"},
        {"tor=lustro:0&tor=lustro:5", "„tor” podano więcej niż raz"},
        {"tor", "„tor” wymaga wartości"},
        {"tor=", "rodzaj elementu w „tor” musi być jednym z: polaryzator, cwiercfalowa, "
                 "polfalowa, szklo, lustro, a jest „”"},
        {"tor=pryzmat:0", "a jest „pryzmat”"},
        {"tor=Lustro:0", "a jest „Lustro”"},
        {"tor=lustro:0,", "a jest „”"},
        {"tor=lustro:0,,lustro:5", "a jest „”"},
        {"tor=lustro", "element „lustro” w „tor” musi mieć postać „lustro:Y”"},
        {"tor=polaryzator:0:45:3", "musi mieć postać „polaryzator:Y:KAT”"},
        {"tor=szklo:0:100", "musi mieć postać „szklo:Y1:Y2:N”"},
        {"tor=lustro:0,polaryzator:0:45", "„lustro:0” i „polaryzator:0:45” stoją w tym samym"},
        {"tor=szklo:0:100:150,polaryzator:100:0",
         "„polaryzator:100:0” stoi na ścianie szkła „szklo:0:100:150”"},
        {"katz=400&tor=lustro:0&katz=401", "„katz” podano więcej niż raz"},
    };
    for (const auto &p : przypadki) {
        const auto wynik = czytajWidok(p.tekst);
        ASSERT_TRUE(std::holds_alternative<BladWidoku>(wynik)) << p.tekst;
        const std::string powod = std::get<BladWidoku>(wynik).powod();
        EXPECT_NE(powod.find(p.wPowodzie), std::string::npos) << p.tekst << " → " << powod;
        EXPECT_EQ(powod.find('\n'), std::string::npos) << "one line: " << powod;
        EXPECT_LT(powod.size(), 200u) << powod;
    }
}

// What a refusal quotes stays one line of valid UTF-8 that a terminal only
// shows: escapes for control characters and broken bytes, a cut between
// characters.
TEST(TekstWidoku, AQuotedValueIsOneLineOfTextWhateverItHolds)
{
    const struct
    {
        std::string tekst;
        const char *cytowany;
    } przypadki[] = {
        {"abc", "„abc”"},
        {"", "„”"},
        {"4\n17", "„4\\n17”"},
        {"a\r\tb", "„a\\r\\tb”"},
        {"\x1b[31mRED", "„\\x1b[31mRED”"},
        {"x\x7fy", "„x\\x7fy”"},
        {"c:\\d", "„c:\\\\d”"},
        {"\xc2\x9b"
         "2J",
         "„\\xc2\\x9b2J”"},  // a C1 control in UTF-8
        {"\xc5", "„\\xc5”"}, // a character cut short
        {"\xff\xfe", "„\\xff\\xfe”"},
        {"\xc0\xaf", "„\\xc0\\xaf”"},          // an overlong '/'
        {"\xed\xa0\x80", "„\\xed\\xa0\\x80”"}, // a surrogate
        {"żółć", "„żółć”"},
        {"а€😀", "„а€😀”"},
        // A right-to-left override, an isolate and a line separator.
        {"gnp.\xe2\x80\xaetxt", "„gnp.\\xe2\\x80\\xaetxt”"},
        {"a\xe2\x81\xa6"
         "b",
         "„a\\xe2\\x81\\xa6b”"},
        {"a\xe2\x80\xa8"
         "b",
         "„a\\xe2\\x80\\xa8b”"},
        {"\xe2\x80\x8bx", "„\xe2\x80\x8bx”"}, // a zero-width space only shows
        {std::string(23, 'a').append("ź"), "„aaaaaaaaaaaaaaaaaaaaaaaź”"},
        {std::string(23, 'a').append("źb"), "„aaaaaaaaaaaaaaaaaaaaaaaź…”"},
        {std::string(30, 'a'), "„aaaaaaaaaaaaaaaaaaaaaaaa…”"},
    };
    for (const auto &p : przypadki) {
        EXPECT_EQ(cytat(p.tekst), p.cytowany) << p.tekst;
    }
    // Through a refusal too, with what the fuzzed texts held.
    for (const std::string tekst :
         {"katz=4\n17", "katz=\x1b[31mRED", "katz=aaaaaaaaaaaaaaaaaaaaaaaź"}) {
        const auto wynik = czytajWidok(tekst);
        ASSERT_TRUE(std::holds_alternative<BladWidoku>(wynik)) << tekst;
        const std::string powod = std::get<BladWidoku>(wynik).powod();
        EXPECT_EQ(powod.find_first_of("\n\r\x1b"), std::string::npos) << powod;
        EXPECT_EQ(powod.find("\xc5…"), std::string::npos) << powod;
    }
}

// Each language quotes in its own marks, the translation's "„%1”": a value in
// a refusal as a pattern's own words; a translation that lost the place of
// the text keeps the Polish marks rather than lose the text.
TEST(TekstWidoku, EachLanguageQuotesInItsOwnMarks)
{
    const auto przeklad = [](std::map<std::string, std::string> slownik) -> Tlumaczenie {
        return [slownik](std::string_view t) {
            const auto p = slownik.find(std::string(t));
            return p == slownik.end() ? std::string(t) : p->second;
        };
    };
    const Tlumaczenie angielski =
        przeklad({{"„%1”", "“%1”"}, {"nieznany klucz %1", "unknown key %1"}});
    const Tlumaczenie ukrainski = przeklad({{"„%1”", "«%1»"}});
    EXPECT_EQ(cytat("a\nb", angielski), "“a\\nb”");
    EXPECT_EQ(cytat("a\nb", ukrainski), "«a\\nb»");
    EXPECT_EQ(cytat("a\nb", {}), "„a\\nb”");
    EXPECT_EQ(cytat("a\nb", przeklad({{"„%1”", "“”"}})), "„a\\nb”");
    EXPECT_EQ(cytat(std::string(30, 'a'), angielski, 30), "“" + std::string(30, 'a') + "”");

    const BladWidoku b = std::get<BladWidoku>(czytajWidok("bogus”"));
    EXPECT_EQ(b.powod(), "nieznany klucz „bogus””");
    EXPECT_EQ(b.powod(angielski), "unknown key “bogus””");
    EXPECT_EQ(b.powod(ukrainski), "nieznany klucz «bogus”»");
    // The numbers of a range are no quotes.
    const BladWidoku zakres = std::get<BladWidoku>(czytajWidok("lambda=20"));
    EXPECT_EQ(zakres.powod(ukrainski),
              "«lambda» musi być liczbą całkowitą od 200 do 450, a jest «20»");
}

// A sentence ending in an abbreviation ends once: the description of the
// scale in model units, in every unit.
TEST(TekstWidoku, ASentenceEndingInAnAbbreviationHasOneFullStop)
{
    EXPECT_EQ(bezPodwojnejKropki("co 25 j.."), "co 25 j.");
    EXPECT_EQ(bezPodwojnejKropki("co 25 cm."), "co 25 cm.");
    EXPECT_EQ(bezPodwojnejKropki("i tak dalej..."), "i tak dalej...");
    EXPECT_EQ(bezPodwojnejKropki(""), "");
    for (const char *widok : {"linijka", "linijka&jednostki=radio", "linijka&wartosci"}) {
        Odtwarzanie o;
        o.ustawWidok(std::get<Widok>(czytajWidok(widok)));
        const std::string opis = o.opis();
        EXPECT_NE(opis.find("z podziałką co "), std::string::npos) << opis;
        EXPECT_EQ(opis.find(".."), std::string::npos) << opis;
    }
}

// A saved picture is named after its view: the wavelength first, what differs
// from the defaults, the tick last.
TEST(TekstWidoku, AFileIsNamedAfterItsView)
{
    // The name keeps a fixed order: lambda, amp, katz, katp, polarisation, kind of wave, tick.
    // Lambda and the tick appear even at their defaults, as in lambda200-takt0. In the fourth row
    // katz=330 and amp=100 are defaults and drop out, while katp0 stays. Pause, language, values
    // and energy leave no trace in these names.
    const struct
    {
        const char *widok;
        const char *nazwa;
    } przypadki[] = {
        {"katz=330&katp=45&lambda=200&amp=100", "fala-lambda200-takt0"},
        {"katz=330&katp=45&lambda=333&amp=100&takt=13&pauza", "fala-lambda333-takt13"},
        {"katz=417&katp=23&lambda=333&amp=127&takt=13&wartosci",
         "fala-lambda333-amp127-katz417-katp23-takt13"},
        {"katz=330&katp=0&lambda=450&amp=100&takt=10000000&jezyk=en",
         "fala-lambda450-katp0-takt10000000"},
        {"lambda=300&polaryzacja=kolowa-prawa&fala=stojaca&energia&takt=5",
         "fala-lambda300-kolowa-prawa-stojaca-takt5"},
        {"polaryzacja=pionowa&fala=stojaca", "fala-lambda200-stojaca-takt0"},
    };
    for (const auto &p : przypadki) {
        // A row whose text is refused makes std::get throw, which fails the test instead of
        // comparing a name made from nothing.
        EXPECT_EQ(nazwaPliku(std::get<Widok>(czytajWidok(p.widok))), p.nazwa) << p.widok;
    }
}

// Drives a playback by commands, writes its view at three stages, then reads the last text into a
// second playback. The four settings are written even at their defaults; a tick of 0 and a running
// clock are left out.
TEST(TekstWidoku, TheWrittenTextReadsBackAsTheSameView)
{
    Odtwarzanie o;
    EXPECT_EQ(zapiszWidok(o.widok()), "katz=330&katp=45&lambda=200&amp=100");
    o.wykonaj(Polecenie::obrot, 417);
    o.wykonaj(Polecenie::perspektywa, 23);
    o.wykonaj(Polecenie::dlugoscFali, 333);
    o.wykonaj(Polecenie::amplituda, 127);
    for (int i = 0; i < 13; ++i) {
        o.takt();
    }
    o.wykonaj(Polecenie::pauza);
    EXPECT_EQ(zapiszWidok(o.widok()), "katz=417&katp=23&lambda=333&amp=127&takt=13&pauza");
    // wykonaj takes a plain number for each command, so enumerators are cast and switches are
    // passed as 1. The keys jezyk, sonda and osadz are not touched here and so must be missing
    // from the text below.
    o.wykonaj(Polecenie::tempo, static_cast<int>(ustawienia::Tempo::wolniej));
    o.wykonaj(Polecenie::predkosc, static_cast<int>(ustawienia::Predkosc::stala));
    o.wykonaj(Polecenie::wartosci, 1);
    o.wykonaj(Polecenie::jednostki, static_cast<int>(Jednostki::swiatlo));
    o.wykonaj(Polecenie::linijka, 1);
    o.wykonaj(Polecenie::grzbiet, 1);
    o.wykonaj(Polecenie::polaryzacja, static_cast<int>(Polaryzacja::eliptyczna));
    o.wykonaj(Polecenie::rodzajFali, static_cast<int>(RodzajFali::stojaca));
    o.wykonaj(Polecenie::energia, 1);
    const std::string tekst = zapiszWidok(o.widok());
    EXPECT_EQ(tekst, "katz=417&katp=23&lambda=333&amp=127&takt=13&pauza&tempo=2&predkosc=stala"
                     "&wartosci&jednostki=swiatlo&linijka&grzbiet&polaryzacja=eliptyczna"
                     "&fala=stojaca&energia");

    // Applied to a fresh playback: the same view, and the same frame.
    Odtwarzanie kopia;
    kopia.ustawWidok(std::get<Widok>(czytajWidok(tekst)));
    EXPECT_EQ(kopia.widok(), o.widok());
    // The copy was never ticked, yet its scene must equal one that went through 13 ticks. Equal
    // views alone would not show that the time was brought along with the tick number.
    EXPECT_EQ(kopia.fala().scena(), o.fala().scena());
    EXPECT_EQ(kopia.wierszeNaObrazku(), o.wierszeNaObrazku());
    // The pause has to travel in the text too: a fresh playback given a paused view must stand
    // still.
    EXPECT_FALSE(kopia.biegnie());
    EXPECT_GT(kopia.klatki(), 1u) << "a new view is a new frame to draw";
}

// The bench's elements, each exactly, in the order given; written after every
// other key, and only where there is one, and the playback holds them.
TEST(TekstWidoku, TheBenchReadsBackAsItsElements)
{
    const auto e = [](RodzajElementu r, std::int32_t y, std::int32_t y2, std::int32_t kat,
                      std::int32_t n) {
        return Element{r, y, y2, kat, n};
    };
    using enum RodzajElementu;
    const struct
    {
        std::string tekst;
        std::vector<Element> elementy;
        std::string zapis;
    } przypadki[] = {
        {"tor=polaryzator:-100:0,polaryzator:0:45,polaryzator:100:90",
         {e(polaryzator, -100, 0, 0, 100), e(polaryzator, 0, 0, 45, 100),
          e(polaryzator, 100, 0, 90, 100)},
         "katz=330&katp=45&lambda=200&amp=100&tor=polaryzator:-100:0,polaryzator:0:45,"
         "polaryzator:100:90"},
        {"tor=cwiercfalowa:-225:180,polfalowa:225:0&katz=400&fala=stojaca",
         {e(cwiercfalowa, -225, 0, 180, 100), e(polfalowa, 225, 0, 0, 100)},
         "katz=400&katp=45&lambda=200&amp=100&fala=stojaca&tor=cwiercfalowa:-225:180,"
         "polfalowa:225:0"},
        {"tor=szklo:100:225:250,szklo:-225:100:100,lustro:150,lustro:-0",
         {e(szklo, 100, 225, 0, 250), e(szklo, -225, 100, 0, 100), e(lustro, 150, 0, 0, 100),
          e(lustro, 0, 0, 0, 100)},
         "katz=330&katp=45&lambda=200&amp=100&tor=szklo:100:225:250,szklo:-225:100:100,"
         "lustro:150,lustro:0"},
        {"tor=szklo:0:100:150,lustro:100,polaryzator:50:7",
         {e(szklo, 0, 100, 0, 150), e(lustro, 100, 0, 0, 100), e(polaryzator, 50, 0, 7, 100)},
         "katz=330&katp=45&lambda=200&amp=100&tor=szklo:0:100:150,lustro:100,polaryzator:50:7"},
    };
    for (const auto &p : przypadki) {
        const auto wynik = czytajWidok(p.tekst);
        ASSERT_TRUE(std::holds_alternative<Widok>(wynik))
            << p.tekst << " → " << std::get<BladWidoku>(wynik).powod();
        const Widok &w = std::get<Widok>(wynik);
        EXPECT_TRUE(std::equal(w.tor.widok().begin(), w.tor.widok().end(), p.elementy.begin(),
                               p.elementy.end()))
            << p.tekst;
        EXPECT_EQ(zapiszWidok(w), p.zapis);
        EXPECT_EQ(std::get<Widok>(czytajWidok(p.zapis)), w) << p.zapis;
        Odtwarzanie o;
        o.ustawWidok(w);
        EXPECT_EQ(o.nastawy().tor, w.tor) << p.tekst;
        EXPECT_EQ(zapiszWidok(o.widok()), p.zapis);
    }
}

// Every setting a view holds, walked from its command's row: each of a
// group's choices and each end of a number's range reads back as itself and
// sets the playback to it; a token that is none of the group's is refused
// with every token of the group named; the help lists every key.
TEST(TekstWidoku, EverySettingsRowReadsBackAtEachOfItsValues)
{
    const std::vector<std::string> pomoc = kluczeWidoku();
    for (const OpisPolecenia &p : tabelaPolecen) {
        const Wlasciwosc &u = p.wlasciwosc;
        if (!u.jest() || !u.ustaw || u.token.empty()) {
            continue;
        }
        const std::string klucz(u.token);
        std::vector<std::string> teksty;
        if (p.rodzaj == Rodzaj::wybor) {
            for (const Wybor &w : p.wybory) {
                teksty.push_back(klucz + "=" + std::string(w.token));
            }
            const auto odmowa = czytajWidok(klucz + "=nic-takiego");
            ASSERT_TRUE(std::holds_alternative<BladWidoku>(odmowa)) << klucz;
            EXPECT_NE(std::get<BladWidoku>(odmowa).powod().find(tokenyWyboru(p.id)),
                      std::string::npos)
                << std::get<BladWidoku>(odmowa).powod();
        } else if (p.rodzaj == Rodzaj::przelacznik) {
            teksty.push_back(klucz);
        } else if (u.dziesietnych > 0) {
            // The range's ends as a view writes them, and a value between.
            const auto dziesietna = [&](std::int64_t v) {
                std::string calosc = std::to_string(v);
                const auto m = static_cast<std::size_t>(u.dziesietnych);
                calosc.insert(0, calosc.size() <= m ? m + 1 - calosc.size() : 0, '0');
                return calosc.insert(calosc.size() - m, ".");
            };
            teksty.push_back(klucz + "=" + dziesietna(u.zakres.najmniej));
            teksty.push_back(klucz + "=" + dziesietna(u.zakres.najwiecej));
            teksty.push_back(klucz + "=" +
                             dziesietna((u.zakres.najmniej + u.zakres.najwiecej) / 3));
            const auto poza = czytajWidok(klucz + "=" + dziesietna(u.zakres.najwiecej + 1));
            EXPECT_TRUE(std::holds_alternative<BladWidoku>(poza)) << klucz;
            const auto ponizej = czytajWidok(klucz + "=" + dziesietna(u.zakres.najmniej - 1));
            EXPECT_TRUE(std::holds_alternative<BladWidoku>(ponizej)) << klucz;
        } else {
            teksty.push_back(klucz + "=" + std::to_string(u.zakres.najmniej));
            teksty.push_back(klucz + "=" + std::to_string(u.zakres.najwiecej));
            const auto poza = czytajWidok(klucz + "=" + std::to_string(u.zakres.najwiecej + 1));
            EXPECT_TRUE(std::holds_alternative<BladWidoku>(poza)) << klucz;
        }
        // A setting that only real units have is read with them.
        if (p.kiedy == Kiedy::wJednostkach) {
            for (std::string &tekst : teksty) {
                tekst.insert(0, "jednostki=radio&");
            }
        }
        // The second probe, beside the first.
        if (p.kiedy == Kiedy::zDrugaSonda) {
            for (std::string &tekst : teksty) {
                tekst.insert(0, "sonda=0&");
            }
        }
        // The tick a stopwatch was stopped at, with the one it was started at.
        if (p.kiedy == Kiedy::zeStoperem) {
            for (std::string &tekst : teksty) {
                tekst.insert(0, "stoper=0&");
            }
        }
        for (const std::string &tekst : teksty) {
            const auto wynik = czytajWidok(tekst);
            ASSERT_TRUE(std::holds_alternative<Widok>(wynik)) << tekst;
            const Widok &w = std::get<Widok>(wynik);
            EXPECT_EQ(std::get<Widok>(czytajWidok(zapiszWidok(w))), w) << tekst;
            Odtwarzanie o;
            o.ustawWidok(w);
            EXPECT_EQ(o.widok(), w) << tekst;
            EXPECT_EQ(o.wartosc(p.id), static_cast<std::int32_t>(u.czytaj(w))) << tekst;
        }
        EXPECT_TRUE(std::any_of(pomoc.begin(), pomoc.end(),
                                [&](const std::string &k) { return k.starts_with(klucz); }))
            << klucz << " is missing from the help";
    }
}

// E₀ is the one number a view writes with a decimal point: read strictly,
// written back as short as it is exact, and only in real units.
TEST(TekstWidoku, TheFieldsAmplitudeIsADecimalNumberInVoltsAMetre)
{
    const std::map<std::string, std::int32_t> dobre = {
        {"0.5", 500},     {"0.50", 500},           {"0.001", 1},    {"3", 3000}, {"870", 870000},
        {"12.25", 12250}, {"2000000", 2000000000}, {"007.5", 7500},
    };
    for (const auto &[tekst, miliwolty] : dobre) {
        const auto w = czytajWidok("jednostki=swiatlo&e0=" + tekst);
        ASSERT_TRUE(std::holds_alternative<Widok>(w)) << tekst;
        EXPECT_EQ(std::get<Widok>(w).e0, miliwolty) << tekst;
        EXPECT_EQ(std::get<Widok>(czytajWidok(zapiszWidok(std::get<Widok>(w)))),
                  std::get<Widok>(w));
    }
    Widok pol;
    pol.jednostki = Jednostki::radio;
    pol.predkosc = ustawienia::Predkosc::stala;
    pol.e0 = 500;
    EXPECT_NE(zapiszWidok(pol).find("&e0=0.5"), std::string::npos) << zapiszWidok(pol);
    pol.e0 = 2000000000;
    EXPECT_NE(zapiszWidok(pol).find("&e0=2000000"), std::string::npos) << zapiszWidok(pol);
    pol.e0 = 1010;
    EXPECT_NE(zapiszWidok(pol).find("&e0=1.01"), std::string::npos) << zapiszWidok(pol);
    for (const std::string zle :
         {"", ".5", "5.", "0.0005", "1e3", "-1", "+1", "0", "0.000", "1,5", " 1", "1 ", "1..5",
          "1.5.0", "0x10", "2000000.001", "nan", "99999999999999999999"}) {
        const auto w = czytajWidok("jednostki=swiatlo&e0=" + zle);
        ASSERT_TRUE(std::holds_alternative<BladWidoku>(w)) << zle;
        EXPECT_NE(std::get<BladWidoku>(w).powod().find("e0"), std::string::npos) << zle;
    }
    const auto wModelu = czytajWidok("e0=0.5");
    ASSERT_TRUE(std::holds_alternative<BladWidoku>(wModelu));
    EXPECT_NE(std::get<BladWidoku>(wModelu).powod().find("jednostek rzeczywistych"),
              std::string::npos);
}

// The help's list of keys, wrapped: every key once, no line too long.
TEST(TekstWidoku, TheHelpListsEveryKeyWrapped)
{
    const std::vector<std::string> klucze = kluczeWidoku();
    ASSERT_FALSE(klucze.empty());
    EXPECT_EQ(klucze.front(), "katz=330–690");
    EXPECT_NE(std::find(klucze.begin(), klucze.end(), "pauza"), klucze.end());
    EXPECT_NE(std::find(klucze.begin(), klucze.end(), "tempo=1|2|4"), klucze.end());
    const std::string wciecie(10, ' ');
    const std::string tekst = wciecie + zawinieta(klucze, 60, wciecie);
    std::size_t od = 0;
    std::size_t ile = 0;
    while (od < tekst.size()) {
        const std::size_t koniec = std::min(tekst.find('\n', od), tekst.size());
        const std::string wiersz = tekst.substr(od, koniec - od);
        EXPECT_TRUE(wiersz.starts_with(wciecie)) << wiersz;
        // Bytes, and "–" is three: a line of ranges may pass by a few; one
        // longer holds a single key, which is never cut.
        const bool jedenKlucz = wiersz.find(' ', wciecie.size()) == std::string::npos;
        EXPECT_TRUE(wiersz.size() <= 64u || jedenKlucz) << wiersz;
        od = koniec + 1;
        ++ile;
    }
    EXPECT_GT(ile, 1u);
    for (const std::string &k : klucze) {
        EXPECT_NE(tekst.find(k), std::string::npos) << k;
    }
}

} // namespace
} // namespace orvensa
