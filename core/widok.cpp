#include "widok.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace orvensa {

namespace {

using Wynik = std::variant<Widok, BladWidoku>;

BladWidoku blad(std::string_view wzor, std::vector<std::string> argumenty = {})
{
    return {wzor, std::move(argumenty)};
}

std::string cytat(std::string_view tekst)
{
    // A long value is named by its start: the message stays one line.
    constexpr std::size_t najwiecej = 24;
    std::string c = "„" + std::string(tekst.substr(0, najwiecej));
    if (tekst.size() > najwiecej) {
        c += "…";
    }
    return c + "”";
}

// A whole decimal number, nothing before or after it.
std::optional<std::uint64_t> liczba(std::string_view tekst)
{
    std::uint64_t v = 0;
    const char *koniec = tekst.data() + tekst.size();
    const auto [gdzie, ec] = std::from_chars(tekst.data(), koniec, v);
    if (tekst.empty() || ec != std::errc() || gdzie != koniec) {
        return std::nullopt;
    }
    return v;
}

// A key that takes a number from najmniej to najwiecej.
std::optional<BladWidoku> ustawLiczbe(std::string_view klucz, std::string_view wartosc,
                                      std::uint64_t najmniej, std::uint64_t najwiecej,
                                      std::uint64_t &cel)
{
    const auto v = liczba(wartosc);
    if (!v || *v < najmniej || *v > najwiecej) {
        return blad(
            doTlumaczenia("orvensa", "%1 musi być liczbą całkowitą od %2 do %3, a jest %4"),
            {cytat(klucz), std::to_string(najmniej), std::to_string(najwiecej), cytat(wartosc)});
    }
    cel = *v;
    return std::nullopt;
}

std::optional<BladWidoku> ustawZakres(std::string_view klucz, std::string_view wartosc,
                                      const Zakres &zakres, std::int32_t &cel)
{
    std::uint64_t v = 0;
    if (auto b = ustawLiczbe(klucz, wartosc, static_cast<std::uint64_t>(zakres.najmniej),
                             static_cast<std::uint64_t>(zakres.najwiecej), v)) {
        return b;
    }
    cel = static_cast<std::int32_t>(v);
    return std::nullopt;
}

std::optional<BladWidoku> ustawTempo(std::string_view wartosc, ustawienia::Tempo &cel)
{
    constexpr std::array<std::pair<std::string_view, ustawienia::Tempo>, 3> tempa{{
        {"1", ustawienia::Tempo::normalne},
        {"2", ustawienia::Tempo::wolniej},
        {"4", ustawienia::Tempo::powoli},
    }};
    for (const auto &[tekst, tempo] : tempa) {
        if (wartosc == tekst) {
            cel = tempo;
            return std::nullopt;
        }
    }
    return blad(doTlumaczenia("orvensa", "„tempo” musi być 1, 2 albo 4, a jest %1"),
                {cytat(wartosc)});
}

std::optional<BladWidoku> ustawPredkosc(std::string_view wartosc, ustawienia::Predkosc &cel)
{
    if (wartosc == "stala") {
        cel = ustawienia::Predkosc::stala;
    } else if (wartosc == "okres") {
        cel = ustawienia::Predkosc::stalyOkres;
    } else {
        return blad(doTlumaczenia("orvensa", "„predkosc” musi być „stala” albo „okres”, a jest %1"),
                    {cytat(wartosc)});
    }
    return std::nullopt;
}

// The keys a view knows, in the order a view is written.
constexpr std::array<std::string_view, 11> klucze{"katz",     "katp",  "lambda", "amp",
                                                  "takt",     "pauza", "tempo",  "predkosc",
                                                  "wartosci", "osadz", "jezyk"};
constexpr std::size_t pierwszaFlaga = 5;

std::optional<BladWidoku> ustawKlucz(std::size_t i, std::string_view wartosc, Widok &w)
{
    switch (i) {
    case 0:
        return ustawZakres("katz", wartosc, ustawienia::katz, w.ustawienia.katz);
    case 1:
        return ustawZakres("katp", wartosc, ustawienia::katp, w.ustawienia.katp);
    case 2:
        return ustawZakres("lambda", wartosc, ustawienia::lambda, w.ustawienia.lambda);
    case 3:
        return ustawZakres("amp", wartosc, ustawienia::amp, w.ustawienia.amp);
    case 4:
        return ustawLiczbe("takt", wartosc, 0, najwiecejTaktow, w.takt);
    case 5:
        w.pauza = true;
        return std::nullopt;
    case 6:
        return ustawTempo(wartosc, w.tempo);
    case 7:
        return ustawPredkosc(wartosc, w.predkosc);
    case 8:
        w.wartosci = true;
        return std::nullopt;
    case 9:
        w.osadz = true;
        return std::nullopt;
    default:
        if (wartosc != "pl" && wartosc != "en" && wartosc != "uk") {
            return blad(doTlumaczenia("orvensa", "„jezyk” musi być pl, en albo uk, a jest %1"),
                        {cytat(wartosc)});
        }
        w.jezyk = std::string(wartosc);
        return std::nullopt;
    }
}

bool jestFlaga(std::size_t i)
{
    return i == pierwszaFlaga || i == 8 || i == 9;
}

} // namespace

std::string BladWidoku::powod(const Tlumaczenie &tlumaczenie) const
{
    std::vector<std::string_view> a(argumenty.begin(), argumenty.end());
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
        const std::string_view klucz = czesc.substr(0, rowna);
        const auto gdzie = std::find(klucze.begin(), klucze.end(), klucz);
        if (gdzie == klucze.end()) {
            return blad(doTlumaczenia("orvensa", "nieznany klucz %1"), {cytat(klucz)});
        }
        const auto i = static_cast<std::size_t>(gdzie - klucze.begin());
        if (podane[i]) {
            return blad(doTlumaczenia("orvensa", "klucz %1 podano więcej niż raz"), {cytat(klucz)});
        }
        podane[i] = true;
        if (jestFlaga(i) != (rowna == std::string_view::npos)) {
            return blad(jestFlaga(i) ? doTlumaczenia("orvensa", "klucz %1 nie przyjmuje wartości")
                                     : doTlumaczenia("orvensa", "klucz %1 wymaga wartości po „=”"),
                        {cytat(klucz)});
        }
        const std::string_view wartosc =
            rowna == std::string_view::npos ? std::string_view{} : czesc.substr(rowna + 1);
        if (auto b = ustawKlucz(i, wartosc, w)) {
            return *b;
        }
    }
    return w;
}

std::string zapiszWidok(const Widok &w)
{
    std::string t = "katz=" + std::to_string(w.ustawienia.katz) +
                    "&katp=" + std::to_string(w.ustawienia.katp) +
                    "&lambda=" + std::to_string(w.ustawienia.lambda) +
                    "&amp=" + std::to_string(w.ustawienia.amp);
    if (w.takt != 0) {
        t += "&takt=" + std::to_string(w.takt);
    }
    if (w.pauza) {
        t += "&pauza";
    }
    if (w.tempo == ustawienia::Tempo::wolniej) {
        t += "&tempo=2";
    } else if (w.tempo == ustawienia::Tempo::powoli) {
        t += "&tempo=4";
    }
    if (w.predkosc == ustawienia::Predkosc::stala) {
        t += "&predkosc=stala";
    }
    if (w.wartosci) {
        t += "&wartosci";
    }
    if (w.osadz) {
        t += "&osadz";
    }
    if (!w.jezyk.empty()) {
        t += "&jezyk=" + w.jezyk;
    }
    return t;
}

} // namespace orvensa
