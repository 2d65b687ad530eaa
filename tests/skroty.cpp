// Fingerprints (FNV-1a over pixels) of a fixed set of 6,987 frames, to show that a change to the
// drawing moves no pixel anywhere:
//   orvensa-skroty              one hash per block of 100 frames
//   orvensa-skroty --klatki     one hash per frame
//   orvensa-skroty --bez-rogu   one hash per frame, the triad's corner left out
// The set: every corner of the four slider ranges through one whole period
// (16 x 250 frames), then 2,987 frames of a seeded walk from the defaults that
// moves a random slider to a random value every 25 ticks.

#include "fala.h"
#include "klatka.h"
#include "plotno.h"
#include "ustawienia.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <string_view>

namespace {

using orvensa::Fala;
using orvensa::Obraz;
using orvensa::Plotno;
namespace u = orvensa::ustawienia;

constexpr int klatekNaBlok = 100;

struct Odcisk
{
    std::uint64_t h = 14695981039346656037ull;

    // A pixel or a hash at a time rather than a byte: the set is large.
    void dodaj(std::uint64_t slowo) { h = (h ^ slowo) * 1099511628211ull; }
};

// The triad and its labels stay right of x 420 and above y 130.
bool wRogu(int x, int y)
{
    return x >= 420 && y < 130;
}

std::uint64_t odcisk(const Obraz &obraz, bool bezRogu)
{
    Odcisk o;
    for (int y = 0; y < obraz.wysokosc(); ++y) {
        const auto *wiersz = obraz.wiersz(y);
        for (int x = 0; x < obraz.szerokosc(); ++x) {
            o.dodaj(bezRogu && wRogu(x, y) ? 0u : (wiersz[x] & 0xffffffu));
        }
    }
    return o.h;
}

class Zbior
{
public:
    explicit Zbior(bool bezRogu) : bezRogu_(bezRogu) {}

    template <typename Wypisz> void przejdz(Wypisz wypisz)
    {
        for (const std::int32_t katz : {330, 690}) {
            for (const std::int32_t katp : {0, 90}) {
                for (const std::int32_t lambda : {200, 450}) {
                    for (const std::int32_t amp : {100, 150}) {
                        f_ = Fala({katz, katp, lambda, amp});
                        for (int t = 0; t < 250; ++t) {
                            wypisz(klatka());
                            f_.takt();
                        }
                    }
                }
            }
        }
        f_ = Fala();
        // minstd_rand's numbers are fixed by the standard; its distributions are not.
        std::minstd_rand los(20261216u);
        const auto z = [&los](std::int32_t od, std::int32_t doo) {
            return od + static_cast<std::int32_t>(los() % static_cast<std::uint32_t>(doo - od + 1));
        };
        for (int k = 0; k < 2987; ++k) {
            if (k % 25 == 24) {
                switch (los() % 4) {
                case 0:
                    f_.ustawKatz(z(u::katz.najmniej, u::katz.najwiecej));
                    break;
                case 1:
                    f_.ustawKatp(z(u::katp.najmniej, u::katp.najwiecej));
                    break;
                case 2:
                    f_.ustawLambda(z(u::lambda.najmniej, u::lambda.najwiecej));
                    break;
                default:
                    f_.ustawAmp(z(u::amp.najmniej, u::amp.najwiecej));
                }
            }
            wypisz(klatka());
            f_.takt();
        }
    }

private:
    std::uint64_t klatka()
    {
        orvensa::rysujKlatke(f_.scena(), plotno_);
        return odcisk(plotno_.obraz(), bezRogu_);
    }

    bool bezRogu_;
    Fala f_;
    Plotno plotno_{orvensa::szerokoscObrazu, orvensa::wysokoscObrazu};
};

} // namespace

int main(int argc, char **argv)
{
    const std::string_view tryb = argc > 1 ? argv[1] : "";
    if (argc > 2 || (argc == 2 && tryb != "--klatki" && tryb != "--bez-rogu")) {
        std::fprintf(stderr, "usage: orvensa-skroty [--klatki | --bez-rogu]\n");
        return 2;
    }
    Zbior zbior(tryb == "--bez-rogu");
    int numer = 0;
    Odcisk blok;
    zbior.przejdz([&](std::uint64_t h) {
        if (!tryb.empty()) {
            std::printf("%d %016llx\n", numer, static_cast<unsigned long long>(h));
        }
        blok.dodaj(h);
        ++numer;
        if (tryb.empty() && (numer % klatekNaBlok == 0)) {
            std::printf("%d %016llx\n", numer / klatekNaBlok - 1,
                        static_cast<unsigned long long>(blok.h));
            blok = {};
        }
    });
    if (tryb.empty() && numer % klatekNaBlok != 0) {
        std::printf("%d %016llx\n", numer / klatekNaBlok, static_cast<unsigned long long>(blok.h));
    }
    return 0;
}
