/*
 * Turns a Widok, the state of a picture, into one line of text such as "key=value&flag" and back,
 * refusing any text that breaks the form with a translatable reason. One table, built once by
 * klucze() from the command table and the view's own few keys, drives reading, writing and the
 * list of keys, so the three agree on names, ranges and order. czytajWidok splits the text at '&',
 * sets each field through its key, and checks rules that span several keys only after the last
 * one. The bench, "tor", is no number and so stands outside the table, with its own reader, writer
 * and checks. oprawaWidoku is a lenient reader beside this for the embedding and the language
 * alone.
 */
#include "widok.h"

#include "polecenia.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvensa {

namespace {

using Wynik = std::variant<Widok, BladWidoku>;

// The pattern goes in untranslated with its arguments apart; BladWidoku::powod joins them once the
// language is known.
BladWidoku blad(std::string_view wzor, std::vector<std::string> argumenty = {})
{
    return {wzor, std::move(argumenty)};
}

} // namespace

// A whole text as an unsigned number. std::from_chars skips no spaces and takes no sign for an
// unsigned type, so " 7", "+7" and "-7" are refused, while "007" reads as 7.
std::optional<std::uint64_t> liczbaWidoku(std::string_view tekst)
{
    std::uint64_t v = 0;
    const char *koniec = tekst.data() + tekst.size();
    const auto [gdzie, ec] = std::from_chars(tekst.data(), koniec, v);
    // Three refusals: nothing to read, a number that is malformed or above 64 bits, and leftovers
    // after the digits, as in "12x", where from_chars succeeds but stops before the end.
    if (tekst.empty() || ec != std::errc() || gdzie != koniec) {
        return std::nullopt;
    }
    return v;
}

namespace {

// How a key's value is written: a whole number in a range, a flag with no
// value, or one token of a command's group of choices.
enum class Typ { liczba, flaga, wybor };

// One key of the text form: its name and type, its range or its group, and
// the field it sets: a setting's, as its command's row describes it, or one
// of the view's own (the tick, the pause, the embedding, the language). A
// field's value is a number: the setting's own, a flag's 0 or 1, a choice's
// value in its group (-1 for none chosen). A key is written where its value
// differs from the default, a slider's always.
struct KluczWidoku
{
    std::string_view nazwa;
    Typ typ;
    std::int64_t najmniej = 0;
    std::int64_t najwiecej = 0;
    // Must be set where typ is wybor: the readers and writers of choices dereference it without
    // asking.
    std::optional<Polecenie> grupa;
    bool zawsze = false;
    // Either this is set, or both functions below are; czytaj and ustaw call the functions
    // whenever this is null.
    const Wlasciwosc *wlasciwosc = nullptr;
    std::int64_t (*czytajWlasne)(const Widok &) = nullptr;
    void (*ustawWlasne)(Widok &, std::int64_t) = nullptr;
    // A number written with up to so many decimals, the value held being it
    // times 10^dziesietnych.
    int dziesietnych = 0;

    std::int64_t czytaj(const Widok &w) const
    {
        return wlasciwosc ? wlasciwosc->czytaj(w) : czytajWlasne(w);
    }
    void ustaw(Widok &w, std::int64_t v) const
    {
        if (wlasciwosc) {
            wlasciwosc->ustaw(w, v);
        } else {
            ustawWlasne(w, v);
        }
    }
    // The default is whatever a freshly made Widok holds, so changing an initial value there also
    // changes which keys zapiszWidok leaves out.
    std::int64_t domyslnie() const { return czytaj(Widok{}); }
};

// A view's whole number, with a leading '-' where the key's range goes below
// zero; no '+', no spaces, nothing after it.
std::optional<std::int64_t> liczbaZeZnakiem(std::string_view tekst, bool zeZnakiem)
{
    // With the sign not allowed, '-' stays in the text and liczbaWidoku refuses it, so a range
    // from 0 rejects even "-0". Only one sign is taken off: "--5" leaves "-5", which is refused
    // too.
    const bool ujemna = zeZnakiem && tekst.starts_with('-');
    const auto v = liczbaWidoku(ujemna ? tekst.substr(1) : tekst);
    constexpr auto najwiecej = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The magnitude has to fit a signed 64-bit number before the cast. As it is then at most the
    // largest positive value, negating it below cannot overflow.
    if (!v || *v > najwiecej) {
        return std::nullopt;
    }
    const auto n = static_cast<std::int64_t>(*v);
    return ujemna ? -n : n;
}

// Repeated multiplication with no overflow check: n must stay at 18 or less for the result to fit
// 64 bits. A negative n gives 1.
std::int64_t potega10(int n)
{
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

// A view's decimal number, '.' before at most `miejsc` decimals and at least
// one digit on either side of it; no sign, no exponent, nothing after it. The
// value is the number times 10^miejsc.
std::optional<std::int64_t> liczbaDziesietna(std::string_view tekst, int miejsc)
{
    const std::size_t kropka = tekst.find('.');
    const std::string_view calosc = tekst.substr(0, kropka);
    // Without a point there is no fraction to cut out; kropka + 1 would wrap npos round to 0 and
    // take the whole text as the fraction.
    const std::string_view ulamek =
        kropka == std::string_view::npos ? std::string_view{} : tekst.substr(kropka + 1);
    const bool zKropka = kropka != std::string_view::npos;
    // Too many decimals are refused rather than rounded, so no digit of the text is lost
    // unnoticed. A point with nothing after it, "1.", is refused here, and ".5" below, where its
    // empty whole part is no number.
    if (zKropka && (ulamek.empty() || ulamek.size() > static_cast<std::size_t>(miejsc))) {
        return std::nullopt;
    }
    const auto c = liczbaWidoku(calosc);
    const auto u = zKropka ? liczbaWidoku(ulamek) : std::optional<std::uint64_t>(0);
    // Keeps the multiplication below within 64 bits: 10^12 times 10^6 is 10^18, so up to six
    // decimals fit. The key's own range is checked later, by ustawWartosc.
    constexpr std::uint64_t najwiecejCalych = 1000000000000;
    if (!c || !u || *c > najwiecejCalych) {
        return std::nullopt;
    }
    // The fraction is scaled by the decimals it lacks. With miejsc 2, "1.5" has one digit, so
    // doKonca is 1 and the value is 1·100 + 5·10 = 150; "1.05" has two, and gives 100 + 5 = 105.
    const auto doKonca = static_cast<int>(miejsc - ulamek.size());
    return static_cast<std::int64_t>(*c) * potega10(miejsc) +
           static_cast<std::int64_t>(*u) * potega10(doKonca);
}

// Such a number as a view writes it: its trailing zeros dropped, and the
// point with them where no decimal remains.
std::string zapisDziesietny(std::int64_t v, int miejsc)
{
    const std::int64_t dzielnik = potega10(miejsc);
    std::string t = std::to_string(v / dzielnik);
    // Adding the divisor puts a 1 in front that keeps the fraction's leading zeros, and substr
    // then drops it. For v = 105 and miejsc 2 the remainder 5 becomes 105, then "05", and the
    // result is "1.05"; 150 gives "50", trimmed to "1.5". This holds for v not below zero, as the
    // form has no sign.
    std::string ulamek = std::to_string(v % dzielnik + dzielnik).substr(1);
    while (!ulamek.empty() && ulamek.back() == '0') {
        ulamek.pop_back();
    }
    if (!ulamek.empty()) {
        t.append(".").append(ulamek);
    }
    return t;
}

constexpr std::string_view bladDziesietnej =
    doTlumaczenia("orvensa", "%1 musi być liczbą od %2 do %3 (z kropką dziesiętną), a jest %4");

constexpr std::string_view bladLiczby =
    doTlumaczenia("orvensa", "%1 musi być liczbą całkowitą od %2 do %3, a jest %4");
constexpr std::string_view bladWyboru =
    doTlumaczenia("orvensa", "%1 musi być jednym z: %2, a jest %3");

// The view holds the language as a token while the table handles numbers, so this and ustawJezyk
// convert between them. A token outside the group reads as -1.
std::int64_t wartoscJezyka(const Widok &w)
{
    const Wybor *j = wyborOTokenie(Polecenie::jezyk, w.jezyk);
    return j ? j->wartosc : -1;
}

void ustawJezyk(Widok &w, std::int64_t v)
{
    const Wybor *j = wyborOWartosci(Polecenie::jezyk, static_cast<std::int32_t>(v));
    // A value outside the group clears the language instead of keeping the previous one.
    w.jezyk = j ? std::string(j->token) : std::string();
}

// The member is a template argument, so the lambdas need no capture, and only captureless lambdas
// convert to the plain function pointers KluczWidoku holds.
template <bool Widok::*pole> KluczWidoku flaga(std::string_view nazwa)
{
    return {nazwa,
            Typ::flaga,
            0,
            1,
            std::nullopt,
            false,
            nullptr,
            [](const Widok &w) -> std::int64_t { return w.*pole ? 1 : 0; },
            [](Widok &w, std::int64_t v) { w.*pole = v != 0; }};
}

// The keys that are the view's own rather than settings.
std::vector<KluczWidoku> wlasneKlucze()
{
    return {
        {"takt", Typ::liczba, 0, static_cast<std::int64_t>(najwiecejTaktow), std::nullopt, false,
         nullptr, [](const Widok &w) { return static_cast<std::int64_t>(w.takt); },
         [](Widok &w, std::int64_t v) { w.takt = static_cast<std::uint64_t>(v); }},
        flaga<&Widok::pauza>("pauza"),
        flaga<&Widok::osadz>("osadz"),
        {"jezyk", Typ::wybor, 0, 0, Polecenie::jezyk, false, nullptr, &wartoscJezyka, &ustawJezyk},
    };
}

// A setting's key, from its command's row.
KluczWidoku kluczUstawienia(const OpisPolecenia &p)
{
    const Wlasciwosc &w = p.wlasciwosc;
    // Keeps the address of the row's property, so p has to be an entry of the lasting command
    // table and not a temporary copy.
    KluczWidoku k{w.token,
                  Typ::liczba,
                  w.zakres.najmniej,
                  w.zakres.najwiecej,
                  std::nullopt,
                  (p.gdzie & suwaki) != 0,
                  &w};
    k.dziesietnych = w.dziesietnych;
    if (p.rodzaj == Rodzaj::przelacznik) {
        k.typ = Typ::flaga;
    } else if (p.rodzaj == Rodzaj::wybor) {
        k.typ = Typ::wybor;
        k.grupa = p.id;
    }
    return k;
}

// The order views have always been written in; a key new since then comes
// after these, in the command table's order.
constexpr auto kolejnosc = std::to_array<std::string_view>(
    {"katz", "katp", "lambda", "amp", "takt", "pauza", "tempo", "predkosc", "wartosci", "jednostki",
     "linijka", "grzbiet", "sonda", "polaryzacja", "fala", "energia", "osadz", "jezyk"});

// A name missing from the list gets the list's length, one past the last position, so all such
// keys compare equal and sort to the end.
std::size_t miejsceWKolejnosci(std::string_view nazwa)
{
    return static_cast<std::size_t>(std::find(kolejnosc.begin(), kolejnosc.end(), nazwa) -
                                    kolejnosc.begin());
}

// The keys a view knows, in the order a view is written: every setting a
// view holds, and the view's own.
const std::vector<KluczWidoku> &klucze()
{
    // Built at the first call and never changed after, so pointers to its entries stay valid for
    // the whole run; czytajWidok and indeksKlucza turn such pointers into indexes.
    static const std::vector<KluczWidoku> k = [] {
        std::vector<KluczWidoku> wszystkie = wlasneKlucze();
        for (const OpisPolecenia &p : tabelaPolecen) {
            // A setting that cannot be set, or has no token to be named by, gets no key.
            if (p.wlasciwosc.jest() && p.wlasciwosc.ustaw && !p.wlasciwosc.token.empty()) {
                wszystkie.push_back(kluczUstawienia(p));
            }
        }
        // The sort has to be stable: keys outside kolejnosc compare equal, and only their order
        // here, that of the command table, keeps their places fixed.
        std::stable_sort(wszystkie.begin(), wszystkie.end(),
                         [](const KluczWidoku &a, const KluczWidoku &b) {
                             return miejsceWKolejnosci(a.nazwa) < miejsceWKolejnosci(b.nazwa);
                         });
        return wszystkie;
    }();
    return k;
}

// The entry in klucze() itself, not a copy, so its index is its distance from the start of the
// table; null for a name that is no key.
const KluczWidoku *kluczONazwie(std::string_view nazwa)
{
    const auto &k = klucze();
    const auto i =
        std::find_if(k.begin(), k.end(), [&](const KluczWidoku &k) { return k.nazwa == nazwa; });
    return i == k.end() ? nullptr : &*i;
}

// The value of a key that takes one, into its field.
std::optional<BladWidoku> ustawWartosc(const KluczWidoku &k, std::string_view wartosc, Widok &w)
{
    if (k.typ == Typ::wybor) {
        const Wybor *wybor = wyborOTokenie(*k.grupa, wartosc);
        if (!wybor) {
            return blad(bladWyboru, {cytat(k.nazwa), tokenyWyboru(*k.grupa), cytat(wartosc)});
        }
        k.ustaw(w, wybor->wartosc);
        return std::nullopt;
    }
    if (k.dziesietnych > 0) {
        const auto v = liczbaDziesietna(wartosc, k.dziesietnych);
        // The range is held scaled like the value: with two decimals "1.5" is compared as 150.
        // That is why the limits go through zapisDziesietny before the message names them.
        if (!v || *v > k.najwiecej || *v < k.najmniej) {
            return blad(bladDziesietnej,
                        {cytat(k.nazwa), zapisDziesietny(k.najmniej, k.dziesietnych),
                         zapisDziesietny(k.najwiecej, k.dziesietnych), cytat(wartosc)});
        }
        k.ustaw(w, *v);
        return std::nullopt;
    }
    // Only a range that goes below zero lets the text carry a sign.
    const auto v = liczbaZeZnakiem(wartosc, k.najmniej < 0);
    if (!v || *v > k.najwiecej || *v < k.najmniej) {
        return blad(bladLiczby, {cytat(k.nazwa), std::to_string(k.najmniej),
                                 std::to_string(k.najwiecej), cytat(wartosc)});
    }
    k.ustaw(w, *v);
    return std::nullopt;
}

// The token a choice's field is written as.
std::string_view token(const KluczWidoku &k, std::int64_t v)
{
    const Wybor *w = wyborOWartosci(*k.grupa, static_cast<std::int32_t>(v));
    return w ? w->token : std::string_view{};
}

std::size_t indeksKlucza(std::string_view nazwa)
{
    // The name must be one of the table's keys: the lookup's result is used without a null check.
    return static_cast<std::size_t>(kluczONazwie(nazwa) - klucze().data());
}

// Real units travel at the speed of light: a fixed period given with them
// contradicts them, and none given is the constant speed.
std::variant<Widok, BladWidoku> zgodnaPredkosc(Widok w, bool predkoscPodana)
{
    if (w.jednostki == Jednostki::model) {
        // A field in V/m has no meaning in the model's units.
        if (w.e0) {
            return blad(doTlumaczenia(
                "orvensa", "„e0” wymaga jednostek rzeczywistych: w jednostkach modelu pole nie ma "
                           "wartości w V/m"));
        }
        return w;
    }
    if (predkoscPodana && w.predkosc != ustawienia::Predkosc::stala) {
        return blad(doTlumaczenia("orvensa",
                                  "„predkosc=okres” nie pasuje do jednostek "
                                  "rzeczywistych: ta fala biegnie z prędkością światła"));
    }
    w.predkosc = ustawienia::Predkosc::stala;
    return w;
}

// The bench's elements as a view writes them: the kind's token, then its
// numbers, each after a ':'.
struct ZapisElementu
{
    RodzajElementu rodzaj;
    std::string_view token;
    // The numbers' names, as the form names them.
    std::array<std::string_view, 3> liczby;
    // How many of the three names count; the rest are empty and are neither read nor written.
    std::size_t ile;
};

// The rows must follow the order of RodzajElementu's values, because zapisElementu finds a row by
// the kind's number. A new kind needs its row at the same position.
constexpr std::array<ZapisElementu, 5> zapisyElementow{{
    {RodzajElementu::polaryzator, "polaryzator", {"Y", "KAT", {}}, 2},
    {RodzajElementu::cwiercfalowa, "cwiercfalowa", {"Y", "KAT", {}}, 2},
    {RodzajElementu::polfalowa, "polfalowa", {"Y", "KAT", {}}, 2},
    {RodzajElementu::szklo, "szklo", {"Y1", "Y2", "N"}, 3},
    {RodzajElementu::lustro, "lustro", {"Y", {}, {}}, 1},
}};

const ZapisElementu &zapisElementu(RodzajElementu r)
{
    return zapisyElementow[static_cast<std::size_t>(r)];
}

// "szklo:Y1:Y2:N": the form a kind is written in.
std::string postac(const ZapisElementu &z)
{
    std::string t(z.token);
    for (std::size_t i = 0; i < z.ile; ++i) {
        t.append(":").append(z.liczby[i]);
    }
    return t;
}

constexpr std::string_view kluczToru = "tor";

// The range of an element's number, by its name.
Zakres zakresLiczby(std::string_view nazwa)
{
    if (nazwa == "KAT") {
        return {0, najwiekszyKat, 0};
    }
    if (nazwa == "N") {
        return {najmniejszeNSetnych, najwiekszeNSetnych, najmniejszeNSetnych};
    }
    // The remaining names, Y, Y1 and Y2, are places on the axis and share its range.
    return {poczatekToru, koniecToru, 0};
}

void ustawLiczbe(Element &e, std::string_view nazwa, std::int32_t v)
{
    if (nazwa == "KAT") {
        e.kat = v;
    } else if (nazwa == "N") {
        e.nSetnych = v;
    } else if (nazwa == "Y2") {
        e.y2 = v;
    } else {
        // Y and Y1 both land in y: a glass keeps its first wall where the other kinds keep their
        // only place.
        e.y = v;
    }
}

constexpr std::string_view bladLiczbyElementu =
    doTlumaczenia("orvensa", "%1 w %2 musi być liczbą całkowitą od %3 do %4");

// One element, "polaryzator:-100:45".
std::variant<Element, BladWidoku> czytajElement(std::string_view tekst)
{
    // With no ':' find gives npos and the whole text is the kind, which leaves no numbers for the
    // loop below.
    const std::string_view rodzaj = tekst.substr(0, tekst.find(':'));
    const auto z = std::find_if(zapisyElementow.begin(), zapisyElementow.end(),
                                [&](const ZapisElementu &z) { return z.token == rodzaj; });
    if (z == zapisyElementow.end()) {
        std::string tokeny;
        for (const ZapisElementu &z : zapisyElementow) {
            tokeny.append(tokeny.empty() ? "" : ", ").append(z.token);
        }
        return blad(
            doTlumaczenia("orvensa", "rodzaj elementu w „tor” musi być jednym z: %1, a jest %2"),
            {tokeny, cytat(rodzaj)});
    }
    std::vector<std::string_view> liczby;
    // od stands on the ':' before each number. In "polaryzator:-100:45" it goes 11, 16, 19: the
    // first step takes "-100", the second "45", and 19 is the text's end. A ':' at the very end
    // adds an empty number, which then fails as a number and not as a wrong count.
    for (std::size_t od = rodzaj.size(); od < tekst.size();) {
        const std::size_t koniec = std::min(tekst.find(':', od + 1), tekst.size());
        liczby.push_back(tekst.substr(od + 1, koniec - od - 1));
        od = koniec;
    }
    if (liczby.size() != z->ile) {
        return blad(doTlumaczenia("orvensa", "element %1 w „tor” musi mieć postać %2"),
                    {cytat(tekst), cytat(postac(*z))});
    }
    Element e{z->rodzaj};
    for (std::size_t i = 0; i < z->ile; ++i) {
        const Zakres r = zakresLiczby(z->liczby[i]);
        const auto v = liczbaZeZnakiem(liczby[i], r.najmniej < 0);
        if (!v || *v < r.najmniej || *v > r.najwiecej) {
            return blad(bladLiczbyElementu,
                        {cytat(z->liczby[i]), cytat(tekst), std::to_string(r.najmniej),
                         std::to_string(r.najwiecej)});
        }
        ustawLiczbe(e, z->liczby[i], static_cast<std::int32_t>(*v));
    }
    return e;
}

// The inverse of czytajElement, written from the numbers and not from the text read: an angle
// given as "045" comes back as "45".
std::string zapisElementu(const Element &e)
{
    const ZapisElementu &z = zapisElementu(e.rodzaj);
    std::string t(z.token);
    for (std::size_t i = 0; i < z.ile; ++i) {
        const std::string_view n = z.liczby[i];
        const std::int32_t v = n == "KAT" ? e.kat : n == "N" ? e.nSetnych : n == "Y2" ? e.y2 : e.y;
        t.append(":").append(std::to_string(v));
    }
    return t;
}

BladWidoku zaDuzoElementow(std::size_t ile)
{
    return blad(doTlumaczenia("orvensa", "„tor” może mieć najwyżej %1 elementy, a ma %2"),
                {std::to_string(najwiecejElementow), std::to_string(ile)});
}

// Why a bench that reads as numbers cannot stand, naming its elements as
// the view wrote them.
BladWidoku bladToru(const OdmowaToru &o, std::span<const Element> tor)
{
    const auto element = [&](std::size_t i) { return cytat(zapisElementu(tor[i])); };
    const auto i = static_cast<std::size_t>(o.element);
    // The earlier of two that clash.
    const auto inny = [&](const auto &pasuje) {
        for (std::size_t j = 0; j < i; ++j) {
            if (pasuje(tor[j])) {
                return element(j);
            }
        }
        return element(i);
    };
    const auto liczba = [&](std::string_view nazwa) {
        const Zakres r = zakresLiczby(nazwa);
        return blad(bladLiczbyElementu, {cytat(nazwa), element(i), std::to_string(r.najmniej),
                                         std::to_string(r.najwiecej)});
    };
    const auto szklo = [](const Element &e) { return e.rodzaj == RodzajElementu::szklo; };
    switch (o.blad) {
    case BladToru::zaDuzoElementow:
        break;
    case BladToru::pozaOsia:
        return liczba("Y");
    case BladToru::katPozaZakresem:
        return liczba("KAT");
    case BladToru::nPozaZakresem:
        return liczba("N");
    case BladToru::scianyNieWKolejnosci:
        return blad(
            doTlumaczenia("orvensa", "w %1 druga ściana szkła musi leżeć dalej niż pierwsza"),
            {element(i)});
    case BladToru::szkloNaSzkle:
        return blad(doTlumaczenia("orvensa", "szkło %1 zachodzi na szkło %2"),
                    {element(i), inny(szklo)});
    case BladToru::wJednymMiejscu:
        return blad(
            doTlumaczenia("orvensa", "%1 i %2 stoją w tym samym miejscu"),
            {inny([&](const Element &e) { return !szklo(e) && e.y == tor[i].y; }), element(i)});
    case BladToru::naScianie:
        return blad(doTlumaczenia("orvensa", "%1 stoi na ścianie szkła %2"),
                    {element(i), inny(szklo)});
    }
    // Reached from the break above. A new BladToru value without a case of its own would also end
    // here and be reported as too many elements.
    return zaDuzoElementow(tor.size());
}

// The bench's value: its elements joined by ','.
std::variant<Tor, BladWidoku> czytajTor(std::string_view tekst)
{
    std::vector<std::string_view> czesci;
    // The bound is <= so that an empty text, or one ending in ',', still yields an empty last
    // part; czytajElement then refuses it as an unknown kind instead of its being passed over.
    for (std::size_t od = 0; od <= tekst.size();) {
        const std::size_t koniec = std::min(tekst.find(',', od), tekst.size());
        czesci.push_back(tekst.substr(od, koniec - od));
        od = koniec + 1;
    }
    // Has to come before the loop below, which writes into the bench's array by a running index
    // without checking it.
    if (czesci.size() > static_cast<std::size_t>(najwiecejElementow)) {
        return zaDuzoElementow(czesci.size());
    }
    Tor tor;
    for (const std::string_view czesc : czesci) {
        auto e = czytajElement(czesc);
        if (auto *b = std::get_if<BladWidoku>(&e)) {
            return std::move(*b);
        }
        tor.elementy[static_cast<std::size_t>(tor.ile++)] = std::get<Element>(e);
    }
    // Rules between elements, such as two in one place or glass over glass, need the whole bench,
    // so they are checked after every element has been read.
    if (const auto odmowa = sprawdzTor(tor.widok())) {
        return bladToru(*odmowa, tor.widok());
    }
    return tor;
}

// The bench's key, "tor=…", into the view: once, with its value.
std::optional<BladWidoku> ustawTor(Widok &w, std::string_view czesc, bool &podany)
{
    if (podany) {
        return blad(doTlumaczenia("orvensa", "klucz %1 podano więcej niż raz"), {cytat(kluczToru)});
    }
    podany = true;
    const std::size_t rowna = czesc.find('=');
    if (rowna == std::string_view::npos) {
        return blad(doTlumaczenia("orvensa", "klucz %1 wymaga wartości po „=”"),
                    {cytat(kluczToru)});
    }
    auto tor = czytajTor(czesc.substr(rowna + 1));
    if (auto *b = std::get_if<BladWidoku>(&tor)) {
        return std::move(*b);
    }
    w.tor = std::get<Tor>(tor);
    return std::nullopt;
}

std::string zapisToru(const Tor &tor)
{
    std::string t;
    for (const Element &e : tor.widok()) {
        t.append(t.empty() ? "" : ",").append(zapisElementu(e));
    }
    return t;
}

} // namespace

std::string BladWidoku::powod(const Tlumaczenie &tlumaczenie) const
{
    const std::vector<std::string> cytaty = cytatyWJezyku(argumenty, tlumaczenie);
    // These are views into cytaty, which must therefore live until wstaw has built its result.
    std::vector<std::string_view> a(cytaty.begin(), cytaty.end());
    const std::string w = tlumacz(tlumaczenie, wzor);
    // At most four arguments: as many as any reason has.
    a.resize(4);
    return wstaw(w, {a[0], a[1], a[2], a[3]});
}

// Stops at the first thing wrong and returns its reason; the half-filled view is dropped, so a
// caller gets a complete view or none.
std::variant<Widok, BladWidoku> czytajWidok(std::string_view tekst)
{
    if (tekst.empty()) {
        return blad(doTlumaczenia("orvensa", "widok jest pusty"));
    }
    if (tekst.size() > najdluzszyWidok) {
        return blad(doTlumaczenia("orvensa", "widok jest za długi (%1 znaków, najwyżej %2)"),
                    {std::to_string(tekst.size()), std::to_string(najdluzszyWidok)});
    }
    if (tekst.find('%') != std::string_view::npos) {
        return blad(doTlumaczenia(
            "orvensa", "widok nie może zawierać kodów „%”; klucze i wartości to litery i cyfry"));
    }
    Widok w;
    // One mark for each entry of klucze(), at the same index. It catches repeated keys and later
    // tells whether the speed was given.
    std::vector<bool> podane(klucze().size());
    bool torPodany = false;
    std::size_t od = 0;
    // With <= a text ending in '&' gets one more, empty part: for "pauza&" od is 6, equal to the
    // size, and the part is refused as an empty key.
    while (od <= tekst.size()) {
        const std::size_t koniec = std::min(tekst.find('&', od), tekst.size());
        const std::string_view czesc = tekst.substr(od, koniec - od);
        od = koniec + 1;
        if (czesc.empty()) {
            return blad(doTlumaczenia(
                "orvensa", "widok ma pusty klucz (dwa „&” obok siebie albo „&” na brzegu)"));
        }
        const std::size_t rowna = czesc.find('=');
        const std::string_view nazwa = czesc.substr(0, rowna);
        if (nazwa == kluczToru) {
            if (auto b = ustawTor(w, czesc, torPodany)) {
                return *b;
            }
            continue;
        }
        const KluczWidoku *k = kluczONazwie(nazwa);
        if (!k) {
            return blad(doTlumaczenia("orvensa", "nieznany klucz %1"), {cytat(nazwa)});
        }
        const auto i = static_cast<std::size_t>(k - klucze().data());
        if (podane[i]) {
            return blad(doTlumaczenia("orvensa", "klucz %1 podano więcej niż raz"), {cytat(nazwa)});
        }
        podane[i] = true;
        const bool flaga = k->typ == Typ::flaga;
        // One comparison catches both mistakes: a flag with an '=' (even "pauza=" with nothing
        // after it) and another key without one.
        if (flaga != (rowna == std::string_view::npos)) {
            return blad(flaga ? doTlumaczenia("orvensa", "klucz %1 nie przyjmuje wartości")
                              : doTlumaczenia("orvensa", "klucz %1 wymaga wartości po „=”"),
                        {cytat(nazwa)});
        }
        if (flaga) {
            k->ustaw(w, 1);
        } else if (auto b = ustawWartosc(*k, czesc.substr(rowna + 1), w)) {
            return *b;
        }
    }
    // Checked after the loop, so the two keys may come in either order.
    if (w.sonda2 && !w.sonda) {
        return blad(doTlumaczenia("orvensa", "„sonda2” wymaga klucza „sonda”: druga sonda stoi "
                                             "tylko obok pierwszej"));
    }
    // A stopwatch is stopped only after it was started.
    if (w.stoperDo && !w.stoper) {
        return blad(doTlumaczenia("orvensa", "„stoperdo” wymaga klucza „stoper”: zatrzymać "
                                             "można tylko puszczony stoper"));
    }
    return zgodnaPredkosc(w, podane[indeksKlucza("predkosc")]);
}

// Reports no errors, so even a text that czytajWidok refuses gives its embedding and language.
// Parts it does not know are passed over, "osadz=1" is not taken for the flag, and of several
// languages the first one recognised wins.
OprawaWidoku oprawaWidoku(std::string_view tekst)
{
    OprawaWidoku o;
    std::size_t od = 0;
    while (od <= tekst.size()) {
        const std::size_t koniec = std::min(tekst.find('&', od), tekst.size());
        const std::string_view czesc = tekst.substr(od, koniec - od);
        od = koniec + 1;
        constexpr std::string_view jezyk = "jezyk=";
        if (czesc == "osadz") {
            o.osadz = true;
        } else if (o.jezyk.empty() && czesc.starts_with(jezyk) &&
                   wyborOTokenie(Polecenie::jezyk, czesc.substr(jezyk.size()))) {
            o.jezyk = czesc.substr(jezyk.size());
        }
    }
    return o;
}

// The form each key is written in, one text a key: a range for a number, the tokens split by '|'
// for a choice, the bare name for a flag, and the bench last.
std::vector<std::string> kluczeWidoku()
{
    std::vector<std::string> opisy;
    for (const KluczWidoku &k : klucze()) {
        std::string o(k.nazwa);
        if (k.typ == Typ::liczba && k.dziesietnych > 0) {
            o.append("=").append(zapisDziesietny(k.najmniej, k.dziesietnych)).append("–");
            o.append(zapisDziesietny(k.najwiecej, k.dziesietnych));
        } else if (k.typ == Typ::liczba) {
            o.append("=").append(std::to_string(k.najmniej)).append("–");
            o.append(std::to_string(k.najwiecej));
        } else if (k.typ == Typ::wybor) {
            std::string tokeny = tokenyWyboru(*k.grupa);
            // Commas turn into '|' and spaces go, so that the tokens read as alternatives inside
            // one word.
            std::replace(tokeny.begin(), tokeny.end(), ',', '|');
            std::erase(tokeny, ' ');
            o.append("=").append(tokeny);
        }
        opisy.push_back(std::move(o));
    }
    std::string tor = std::string(kluczToru) + "=";
    for (const ZapisElementu &z : zapisyElementow) {
        // Comparing addresses tells the first row from the rest, so no '|' comes before it.
        tor.append(&z == zapisyElementow.data() ? "" : "|").append(postac(z));
    }
    opisy.push_back(tor.append(",…"));
    return opisy;
}

std::string zawinieta(const std::vector<std::string> &czesci, std::size_t szerokosc,
                      std::string_view wciecie)
{
    std::string tekst;
    // The first line counts as already indented though no indent is written: the caller puts that
    // much text in front. Widths are in bytes, so a character such as '–' counts for more than one
    // column.
    std::size_t wWierszu = wciecie.size();
    for (std::size_t i = 0; i < czesci.size(); ++i) {
        const std::string czesc = czesci[i] + (i + 1 < czesci.size() ? "," : "");
        const bool pierwsza = wWierszu == wciecie.size();
        // The 1 is the space before the part. With width 10 and an indent of 2, "abc," brings the
        // line to 6; "defg," would need 6 + 1 + 5 = 12 and starts a new line. A part too long for
        // a line of its own is kept whole, as the first part of a line is never moved.
        if (!pierwsza && wWierszu + 1 + czesc.size() > szerokosc) {
            tekst.append("\n").append(wciecie);
            wWierszu = wciecie.size();
        } else if (!pierwsza) {
            tekst += ' ';
            ++wWierszu;
        }
        tekst += czesc;
        wWierszu += czesc.size();
    }
    return tekst;
}

std::string zapiszWidok(const Widok &w)
{
    std::string t;
    for (const KluczWidoku &k : klucze()) {
        const std::int64_t v = k.czytaj(w);
        // Leaving out defaults keeps the text short, and reading restores them, since czytajWidok
        // starts from the same fresh Widok.
        if (!k.zawsze && v == k.domyslnie()) {
            continue;
        }
        if (!t.empty()) {
            t += '&';
        }
        t += k.nazwa;
        if (k.typ == Typ::liczba) {
            t += '=';
            t += k.dziesietnych > 0 ? zapisDziesietny(v, k.dziesietnych) : std::to_string(v);
        } else if (k.typ == Typ::wybor) {
            t += '=';
            t += token(k, v);
        }
    }
    if (!w.tor.pusty()) {
        // The '&' is added without asking whether anything precedes it; the sliders' keys, written
        // whatever their value, are what it relies on.
        t.append("&").append(kluczToru).append("=").append(zapisToru(w.tor));
    }
    return t;
}

} // namespace orvensa
