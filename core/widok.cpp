#include "widok.h"

#include "polecenia.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>

namespace orvensa {

namespace {

using Wynik = std::variant<Widok, BladWidoku>;

BladWidoku blad(std::string_view wzor, std::vector<std::string> argumenty = {})
{
    return {wzor, std::move(argumenty)};
}

} // namespace

std::optional<std::uint64_t> liczbaWidoku(std::string_view tekst)
{
    std::uint64_t v = 0;
    const char *koniec = tekst.data() + tekst.size();
    const auto [gdzie, ec] = std::from_chars(tekst.data(), koniec, v);
    if (tekst.empty() || ec != std::errc() || gdzie != koniec) {
        return std::nullopt;
    }
    return v;
}

namespace {

// How a key's value is written: a whole number in a range, a flag with no
// value, or one token of a command's group of choices.
enum class Typ { liczba, flaga, wybor };

// One key of the text form: its name and type, its range or its group, its
// default, what the value in the text says wrongly, and the field it sets.
// A field's value is a number: the setting's own, a flag's 0 or 1, a
// choice's value in its group (-1 for none chosen). A key is written where
// its value differs from the default, or always.
struct KluczWidoku
{
    std::string_view nazwa;
    Typ typ;
    std::int64_t najmniej;
    std::int64_t najwiecej;
    std::int64_t domyslnie;
    std::optional<Polecenie> grupa;
    std::string_view blad;
    std::int64_t (*czytaj)(const Widok &);
    void (*ustaw)(Widok &, std::int64_t);
    bool zawsze = false;
};

// A probe's field when there is none: outside every range, so never written.
constexpr std::int64_t bezSondy = std::numeric_limits<std::int64_t>::min();

// A view's whole number, with a leading '-' where the key's range goes below
// zero; no '+', no spaces, nothing after it.
std::optional<std::int64_t> liczbaZeZnakiem(std::string_view tekst, bool zeZnakiem)
{
    const bool ujemna = zeZnakiem && tekst.starts_with('-');
    const auto v = liczbaWidoku(ujemna ? tekst.substr(1) : tekst);
    constexpr auto najwiecej = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!v || *v > najwiecej) {
        return std::nullopt;
    }
    const auto n = static_cast<std::int64_t>(*v);
    return ujemna ? -n : n;
}

constexpr std::string_view bladLiczby =
    doTlumaczenia("orvensa", "%1 musi być liczbą całkowitą od %2 do %3, a jest %4");

// A setting's slider value, written always.
template <std::int32_t Ustawienia::*pole>
constexpr KluczWidoku ustawienie(std::string_view nazwa, const Zakres &z)
{
    return {nazwa,
            Typ::liczba,
            z.najmniej,
            z.najwiecej,
            z.domyslnie,
            std::nullopt,
            bladLiczby,
            [](const Widok &w) -> std::int64_t { return w.ustawienia.*pole; },
            [](Widok &w, std::int64_t v) { w.ustawienia.*pole = static_cast<std::int32_t>(v); },
            true};
}

// A flag, written only when it is set.
template <bool Widok::*pole> constexpr KluczWidoku flaga(std::string_view nazwa)
{
    return {nazwa,
            Typ::flaga,
            0,
            1,
            0,
            std::nullopt,
            {},
            [](const Widok &w) -> std::int64_t { return w.*pole ? 1 : 0; },
            [](Widok &w, std::int64_t v) { w.*pole = v != 0; }};
}

// One of a command group's choices, by the value of its enum.
template <typename Enum, Enum Widok::*pole>
constexpr KluczWidoku wybor(std::string_view nazwa, Polecenie grupa, std::string_view blad)
{
    return {nazwa,
            Typ::wybor,
            0,
            0,
            static_cast<std::int64_t>(Widok{}.*pole),
            grupa,
            blad,
            [](const Widok &w) { return static_cast<std::int64_t>(w.*pole); },
            [](Widok &w, std::int64_t v) { w.*pole = static_cast<Enum>(v); }};
}

std::int64_t wartoscJezyka(const Widok &w)
{
    const Wybor *j = wyborOTokenie(Polecenie::jezyk, w.jezyk);
    return j ? j->wartosc : -1;
}

void ustawJezyk(Widok &w, std::int64_t v)
{
    const Wybor *j = wyborOWartosci(Polecenie::jezyk, static_cast<std::int32_t>(v));
    w.jezyk = j ? std::string(j->token) : std::string();
}

// The keys a view knows, in the order a view is written; as many as are
// listed, so that none is left with no field to set.
const auto klucze = std::to_array<KluczWidoku>({
    ustawienie<&Ustawienia::katz>("katz", ustawienia::katz),
    ustawienie<&Ustawienia::katp>("katp", ustawienia::katp),
    ustawienie<&Ustawienia::lambda>("lambda", ustawienia::lambda),
    ustawienie<&Ustawienia::amp>("amp", ustawienia::amp),
    {"takt", Typ::liczba, 0, static_cast<std::int64_t>(najwiecejTaktow), 0, std::nullopt,
     bladLiczby, [](const Widok &w) { return static_cast<std::int64_t>(w.takt); },
     [](Widok &w, std::int64_t v) { w.takt = static_cast<std::uint64_t>(v); }},
    flaga<&Widok::pauza>("pauza"),
    wybor<ustawienia::Tempo, &Widok::tempo>(
        "tempo", Polecenie::tempo,
        doTlumaczenia("orvensa", "„tempo” musi być 1, 2 albo 4, a jest %1")),
    wybor<ustawienia::Predkosc, &Widok::predkosc>(
        "predkosc", Polecenie::predkosc,
        doTlumaczenia("orvensa", "„predkosc” musi być „stala” albo „okres”, a jest %1")),
    flaga<&Widok::wartosci>("wartosci"),
    wybor<Jednostki, &Widok::jednostki>(
        "jednostki", Polecenie::jednostki,
        doTlumaczenia("orvensa", "„jednostki” muszą być model, radio, mikrofale, podczerwien, "
                                 "swiatlo albo rentgen, a są %1")),
    flaga<&Widok::linijka>("linijka"),
    flaga<&Widok::grzbiet>("grzbiet"),
    {"sonda", Typ::liczba, ustawienia::sonda.najmniej, ustawienia::sonda.najwiecej, bezSondy,
     std::nullopt, bladLiczby,
     [](const Widok &w) -> std::int64_t { return w.sonda ? *w.sonda : bezSondy; },
     [](Widok &w, std::int64_t v) { w.sonda = static_cast<std::int32_t>(v); }},
    wybor<Polaryzacja, &Widok::polaryzacja>(
        "polaryzacja", Polecenie::polaryzacja,
        doTlumaczenia("orvensa", "„polaryzacja” musi być pionowa, pozioma, skosna, kolowa-prawa, "
                                 "kolowa-lewa albo eliptyczna, a jest %1")),
    wybor<RodzajFali, &Widok::rodzaj>(
        "fala", Polecenie::rodzajFali,
        doTlumaczenia("orvensa", "„fala” musi być biegnaca albo stojaca, a jest %1")),
    flaga<&Widok::energia>("energia"),
    flaga<&Widok::osadz>("osadz"),
    {"jezyk", Typ::wybor, 0, 0, -1, Polecenie::jezyk,
     doTlumaczenia("orvensa", "„jezyk” musi być pl, en albo uk, a jest %1"), &wartoscJezyka,
     &ustawJezyk},
});

// A key's value where it takes none of its range.
const KluczWidoku *kluczONazwie(std::string_view nazwa)
{
    const auto k = std::find_if(klucze.begin(), klucze.end(),
                                [&](const KluczWidoku &k) { return k.nazwa == nazwa; });
    return k == klucze.end() ? nullptr : &*k;
}

// The value of a key that takes one, into its field.
std::optional<BladWidoku> ustawWartosc(const KluczWidoku &k, std::string_view wartosc, Widok &w)
{
    if (k.typ == Typ::wybor) {
        const Wybor *wybor = wyborOTokenie(*k.grupa, wartosc);
        if (!wybor) {
            return blad(k.blad, {cytat(wartosc)});
        }
        k.ustaw(w, wybor->wartosc);
        return std::nullopt;
    }
    const auto v = liczbaZeZnakiem(wartosc, k.najmniej < 0);
    if (!v || *v > k.najwiecej || *v < k.najmniej) {
        return blad(k.blad, {cytat(k.nazwa), std::to_string(k.najmniej),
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
    return static_cast<std::size_t>(kluczONazwie(nazwa) - klucze.data());
}

// Real units travel at the speed of light: a fixed period given with them
// contradicts them, and none given is the constant speed.
std::variant<Widok, BladWidoku> zgodnaPredkosc(Widok w, bool predkoscPodana)
{
    if (w.jednostki == Jednostki::model) {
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

} // namespace

std::string BladWidoku::powod(const Tlumaczenie &tlumaczenie) const
{
    const std::vector<std::string> cytaty = cytatyWJezyku(argumenty, tlumaczenie);
    std::vector<std::string_view> a(cytaty.begin(), cytaty.end());
    const std::string w = tlumaczenie ? tlumaczenie(wzor) : std::string(wzor);
    // At most four arguments: as many as any reason has.
    a.resize(4);
    return wstaw(w, {a[0], a[1], a[2], a[3]});
}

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
    std::array<bool, klucze.size()> podane{};
    std::size_t od = 0;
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
        const KluczWidoku *k = kluczONazwie(nazwa);
        if (!k) {
            return blad(doTlumaczenia("orvensa", "nieznany klucz %1"), {cytat(nazwa)});
        }
        const auto i = static_cast<std::size_t>(k - klucze.data());
        if (podane[i]) {
            return blad(doTlumaczenia("orvensa", "klucz %1 podano więcej niż raz"), {cytat(nazwa)});
        }
        podane[i] = true;
        const bool flaga = k->typ == Typ::flaga;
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
    return zgodnaPredkosc(w, podane[indeksKlucza("predkosc")]);
}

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

std::string zapiszWidok(const Widok &w)
{
    std::string t;
    for (const KluczWidoku &k : klucze) {
        const std::int64_t v = k.czytaj(w);
        if (!k.zawsze && v == k.domyslnie) {
            continue;
        }
        t += (t.empty() ? "" : "&") + std::string(k.nazwa);
        if (k.typ == Typ::liczba) {
            t += "=" + std::to_string(v);
        } else if (k.typ == Typ::wybor) {
            t += "=" + std::string(token(k, v));
        }
    }
    return t;
}

} // namespace orvensa
