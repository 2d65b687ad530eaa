// The picture's tooltip, read from the command table: its keys and its menu.

#include "podpowiedz.h"
#include "polecenia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace orvensa {
namespace {

constexpr Twarz twarze[] = {Twarz::pulpit, Twarz::strona};

bool zCtrl(const OpisPolecenia &p)
{
    return p.klawisze.find("Ctrl+") != std::string_view::npos;
}

// Every row of the face whose keys say what they do is in the list, with its
// keys as a person reads them, in the table's order; only the Ctrl keys and
// the menu's own key are left out, and no row of the other face comes in.
TEST(Podpowiedz, TheKeysAreEveryKeyedRowOfTheFaceInTheTablesOrder)
{
    for (const Twarz twarz : twarze) {
        const std::vector<KlawiszObrazu> klawisze = klawiszeObrazu(twarz);
        std::size_t i = 0;
        for (const OpisPolecenia &p : tabelaPolecen) {
            if (p.klawisze.empty() || p.dzialanie.empty()) {
                continue;
            }
            const bool pominiety = zCtrl(p) || p.id == Polecenie::menuObrazu;
            if (!naTwarzy(p, twarz) || pominiety) {
                EXPECT_TRUE(std::none_of(klawisze.begin(), klawisze.end(),
                                         [&](const KlawiszObrazu &k) {
                                             return k.dzialanie.data() == p.dzialanie.data();
                                         }))
                    << p.nazwa;
                continue;
            }
            ASSERT_LT(i, klawisze.size()) << p.nazwa;
            EXPECT_EQ(klawisze[i].klawisze, czytelneKlawisze(p.klawisze)) << p.nazwa;
            EXPECT_EQ(klawisze[i].dzialanie, p.dzialanie) << p.nazwa;
            ++i;
        }
        EXPECT_EQ(i, klawisze.size());
    }
    // The single keys a class uses most are among them.
    const std::vector<KlawiszObrazu> naPulpicie = klawiszeObrazu(Twarz::pulpit);
    for (const std::string_view klawisz :
         {nazwaSpacji, std::string_view("."), std::string_view("F11"), std::string_view("W")}) {
        EXPECT_TRUE(std::any_of(naPulpicie.begin(), naPulpicie.end(), [&](const KlawiszObrazu &k) {
            return k.klawisze == klawisz;
        })) << klawisz;
    }
}

// The menu's entries are the rows that name the picture's menu, of this face,
// in the table's order.
TEST(Podpowiedz, TheMenusEntriesAreTheRowsOfThePicturesMenu)
{
    for (const Twarz twarz : twarze) {
        std::vector<std::string_view> oczekiwane;
        for (const OpisPolecenia &p : tabelaPolecen) {
            if (p.id == Polecenie::dodajPolaryzator) {
                oczekiwane.push_back(podpisMenuToru);
            }
            if ((p.gdzie & menuObrazu) != 0 && naTwarzy(p, twarz)) {
                oczekiwane.push_back(p.podpis);
            }
        }
        EXPECT_EQ(wpisyMenuObrazu(twarz), oczekiwane);
        EXPECT_FALSE(oczekiwane.empty());
    }
    // The desktop copies the view, the page its link: each in its own menu only.
    const auto ile = [](Twarz twarz, Polecenie p) {
        const std::vector<std::string_view> w = wpisyMenuObrazu(twarz);
        return std::count(w.begin(), w.end(), opis(p).podpis);
    };
    EXPECT_EQ(ile(Twarz::pulpit, Polecenie::kopiujWidok), 1);
    EXPECT_EQ(ile(Twarz::pulpit, Polecenie::kopiujOdnosnik), 0);
    EXPECT_EQ(ile(Twarz::strona, Polecenie::kopiujWidok), 0);
    EXPECT_EQ(ile(Twarz::strona, Polecenie::kopiujOdnosnik), 1);
}

} // namespace
} // namespace orvensa
