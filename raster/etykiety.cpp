#include "etykiety.h"
#include "znaki.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvensa {

namespace {

// A table's entries by their text, for the baked tables a frame looks up
// hundreds of times: among their thousands of entries a text has a few.
template <typename T> using Indeks = std::unordered_map<std::string_view, std::vector<const T *>>;

template <typename T, typename Tekst> Indeks<T> indeks(std::span<const T> tabela, Tekst tekst)
{
    Indeks<T> wynik;
    for (const T &e : tabela) {
        wynik[tekst(e)].push_back(&e);
    }
    return wynik;
}

// Whether tabela is the baked one itself, whose texts live as long as the program.
template <typename T> bool jestWypieczona(std::span<const T> tabela, std::span<const T> wypieczona)
{
    return tabela.data() == wypieczona.data() && tabela.size() == wypieczona.size();
}

// The first entry whose text is tekst and for which pasuje holds: through the
// index where the table is the baked one (whose texts live as long as the
// program), else entry by entry.
template <typename T, typename Tekst, typename Pasuje>
const T *znajdz(std::span<const T> tabela, std::span<const T> wypieczona, const Indeks<T> &indeks,
                Tekst tekstWpisu, std::string_view tekst, Pasuje pasuje)
{
    if (jestWypieczona(tabela, wypieczona)) {
        const auto w = indeks.find(tekst);
        if (w == indeks.end()) {
            return nullptr;
        }
        const auto e = std::find_if(w->second.begin(), w->second.end(),
                                    [&](const T *kandydat) { return pasuje(*kandydat); });
        return e == w->second.end() ? nullptr : *e;
    }
    const auto e = std::find_if(tabela.begin(), tabela.end(), [&](const T &kandydat) {
        return tekstWpisu(kandydat) == tekst && pasuje(kandydat);
    });
    return e == tabela.end() ? nullptr : &*e;
}

constexpr auto tekstEtykiety = [](const Etykieta &e) { return e.tekst; };
constexpr auto tekstZnaku = [](const Znak &z) { return z.znak; };

} // namespace

const Etykieta *znajdzEtykiete(std::span<const Etykieta> etykiety, std::string_view tekst,
                               int wysokosc, Kolor kolorCzcionki, Kolor kolorTla)
{
    static const Indeks<Etykieta> wedlugTekstu = indeks(wypieczoneEtykiety(), tekstEtykiety);
    return znajdz(etykiety, wypieczoneEtykiety(), wedlugTekstu, tekstEtykiety, tekst,
                  [&](const Etykieta &e) {
                      return e.wysokosc == wysokosc && e.kolorCzcionki == kolorCzcionki &&
                             e.kolorTla == kolorTla;
                  });
}

double najblizszaSkalaEtykiet(double skala)
{
    double najblizsza = skaleEtykiet.front();
    for (const double s : skaleEtykiet) {
        // Strictly less, over ascending scales, keeps the lower on a tie: 2.25 gives 2.0. Beyond
        // the ends the end scale stays, so 6 gives 4.0.
        if (std::abs(s - skala) < std::abs(najblizsza - skala)) {
            najblizsza = s;
        }
    }
    return najblizsza;
}

int wysokoscEtykiety(int wysokosc, double skala)
{
    // Halves round away from zero: 26 at 1.25 is 32.5, so 33.
    return static_cast<int>(std::lround(wysokosc * skala));
}

int wysokoscCyfry(double skalaEtykiet)
{
    const Znak *z =
        znajdzZnak(wypieczoneZnaki(), "0", wysokoscEtykiety(wysokoscZnakow, skalaEtykiet));
    if (z == nullptr || z->szerokosc == 0) {
        return 0;
    }
    // Rows with ink darker than the middle gray.
    int wierszy = 0;
    const auto szerokosc = static_cast<std::size_t>(z->szerokosc);
    for (std::size_t w = 0; w < static_cast<std::size_t>(z->wysokosc); ++w) {
        const auto wiersz = z->szarosc.subspan(w * szerokosc, szerokosc);
        if (std::any_of(wiersz.begin(), wiersz.end(), [](std::uint8_t g) { return g < 128; })) {
            ++wierszy;
        }
    }
    return wierszy;
}

double skalaZnakowPanelu(double skala, double cssNaPiksel, double najmniejszaCyfra)
{
    // Written as negations so that NaN is turned away as well.
    if (!(skala > 0) || !(cssNaPiksel > 0)) {
        return 0;
    }
    // CSS pixels a device pixel is shown as.
    const double cssNaUrzadzenie = cssNaPiksel / skala;
    const double wlasna = najblizszaSkalaEtykiet(skala);
    // At skala 1 and cssNaPiksel 0.5 a device pixel is 0.5 CSS pixels, so a 12 pixel minimum needs
    // digits 24 device pixels tall.
    if (wysokoscCyfry(wlasna) * cssNaUrzadzenie >= najmniejszaCyfra) {
        return 0;
    }
    double wybrana = 0;
    for (const double s : skaleEtykiet) {
        // At skala 1 this leaves 1.25 to 2.0.
        if (s <= wlasna || s > skala * najwiekszePowiekszeniePanelu) {
            continue;
        }
        // Kept before the test, so when no scale is tall enough the largest allowed one is
        // returned; with none allowed, 0.
        wybrana = s;
        if (wysokoscCyfry(s) * cssNaUrzadzenie >= najmniejszaCyfra) {
            break;
        }
    }
    return wybrana;
}

namespace {

// The baked characters of one byte by that byte: the values' numbers are
// set from these, hundreds a frame, spared hashing each.
using ZnakiAscii = std::array<std::vector<const Znak *>, 128>;

ZnakiAscii znakiAscii()
{
    ZnakiAscii wynik;
    for (const Znak &z : wypieczoneZnaki()) {
        if (z.znak.size() == 1 && static_cast<unsigned char>(z.znak[0]) < wynik.size()) {
            wynik[static_cast<unsigned char>(z.znak[0])].push_back(&z);
        }
    }
    return wynik;
}

} // namespace

const Znak *znajdzZnak(std::span<const Znak> znaki, std::string_view znak, int wysokosc)
{
    const auto pasuje = [wysokosc](const Znak &z) { return z.wysokosc == wysokosc; };
    static const ZnakiAscii ascii = znakiAscii();
    if (jestWypieczona(znaki, wypieczoneZnaki()) && znak.size() == 1 &&
        static_cast<unsigned char>(znak[0]) < ascii.size()) {
        const auto &kandydaci = ascii[static_cast<unsigned char>(znak[0])];
        const auto z = std::find_if(kandydaci.begin(), kandydaci.end(),
                                    [&](const Znak *k) { return pasuje(*k); });
        return z == kandydaci.end() ? nullptr : *z;
    }
    static const Indeks<Znak> wedlugTekstu = indeks(wypieczoneZnaki(), tekstZnaku);
    return znajdz(znaki, wypieczoneZnaki(), wedlugTekstu, tekstZnaku, znak, pasuje);
}

int szerokoscZnakow(std::span<const Znak> znaki, std::string_view tekst, int wysokosc)
{
    int szerokosc = 0;
    while (!tekst.empty()) {
        const std::size_t n = dlugoscZnaku(tekst);
        // A character without a glyph adds no width, just as Plotno::textOut skips it when drawing
        // character by character.
        if (const Znak *z = znajdzZnak(znaki, tekst.substr(0, n), wysokosc)) {
            szerokosc += z->szerokosc;
        }
        tekst.remove_prefix(n);
    }
    return szerokosc;
}

std::size_t dlugoscZnaku(std::string_view tekst)
{
    if (tekst.empty()) {
        return 0;
    }
    const auto b = static_cast<unsigned char>(tekst[0]);
    // The UTF-8 lead byte gives the length: 0xc5 means 2. A stray continuation byte counts as 1,
    // so callers' loops still advance.
    const std::size_t n = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 1;
    // A sequence cut off at the end is shortened to what is left, keeping remove_prefix within the
    // text.
    return std::min(n, tekst.size());
}

} // namespace orvensa
