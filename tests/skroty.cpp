// Fingerprints (FNV-1a over pixels) of a fixed set of 6,987 frames, to show that a change to the
// drawing moves no pixel anywhere:
//   orvensa-skroty              one hash per block of 100 frames
//   orvensa-skroty --klatki     one hash per frame
//   orvensa-skroty --bez-rogu   one hash per frame, the triad's corner left out
//   orvensa-skroty --nakladki   one hash per view of what the picture shows beside
//                               the wave, each at every corner of the sliders
// The set: every corner of the four slider ranges through one whole period
// (16 x 250 frames), then 2,987 frames of a seeded walk from the defaults that
// moves a random slider to a random value every 25 ticks.
// The overlays' set (--nakladki): each view of widokiNakladek at every corner of
// the four slider ranges, every 25th tick of a period, the picture whole,
// the probe's strip too.

#include "fala.h"
#include "klatka.h"
#include "odtwarzanie.h"
#include "plotno.h"
#include "ustawienia.h"
#include "widok.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <variant>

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

// Every overlay, alone and together, in each polarisation's and kind of
// wave's way, the probe at the scale's numbers and between them, and the
// bench's elements.
constexpr std::string_view widokiNakladek[] = {
    "linijka",
    "grzbiet",
    "energia",
    "fala=stojaca",
    "sonda=100",
    "jednostki=radio&linijka&sonda=100",
    "jednostki=radio&linijka&sonda=-200",
    "linijka&sonda=0&grzbiet",
    "linijka&sonda=-100",
    "linijka&sonda=200&jednostki=swiatlo",
    "linijka&sonda=-212&jednostki=rentgen",
    "linijka&sonda=88&jednostki=mikrofale",
    "linijka&grzbiet&sonda=-40&energia",
    "fala=stojaca&linijka&sonda=225&energia&polaryzacja=kolowa-prawa",
    "fala=stojaca&energia&polaryzacja=pozioma&grzbiet",
    "fala=stojaca&energia&polaryzacja=skosna&sonda=-225&jednostki=podczerwien",
    "energia&polaryzacja=eliptyczna&linijka&grzbiet",
    "energia&polaryzacja=kolowa-lewa&sonda=150",
    "polaryzacja=pozioma&linijka&sonda=-100",
    // The bench's elements drawn, each kind, with the values' readings.
    "tor=polaryzator:-100:0,polaryzator:0:45,polaryzator:100:90&wartosci",
    "tor=cwiercfalowa:-50:45,polfalowa:150:30&energia&linijka",
    "tor=szklo:-50:50:150,lustro:200&sonda=100&wartosci&jednostki=swiatlo",
    "tor=szklo:0:225:250&polaryzacja=kolowa-prawa&grzbiet",
    // The second probe, the view from the front and a stopped stopwatch.
    "sonda=100&sonda2=150",
    "linijka&sonda=-100&sonda2=60&polaryzacja=kolowa-prawa&jednostki=radio&e0=1&wartosci",
    "fala=stojaca&sonda=0&sonda2=-50&polaryzacja=eliptyczna",
    "grzbiet&stoper=0&stoperdo=40&wartosci",
    "czolo&sonda=100&polaryzacja=kolowa-prawa",
    "czolo&sonda=-150&polaryzacja=eliptyczna&sonda2=0&wartosci",
    "czolo&sonda=60&polaryzacja=skosna&fala=stojaca",
    "czolo&sonda=100&tor=cwiercfalowa:-100:45",
};

// One fingerprint per view and corner, over its frames.
void nakladki()
{
    for (const std::string_view widok : widokiNakladek) {
        for (const std::int32_t katz : {330, 690}) {
            for (const std::int32_t katp : {0, 90}) {
                for (const std::int32_t lambda : {200, 450}) {
                    for (const std::int32_t amp : {100, 150}) {
                        Odcisk o;
                        for (int takt = 0; takt < 250; takt += 25) {
                            const std::string tekst = std::string(widok) +
                                                      "&katz=" + std::to_string(katz) +
                                                      "&katp=" + std::to_string(katp) +
                                                      "&lambda=" + std::to_string(lambda) +
                                                      "&amp=" + std::to_string(amp) +
                                                      "&takt=" + std::to_string(takt) + "&pauza";
                            orvensa::Odtwarzanie odtwarzanie;
                            odtwarzanie.ustawWidok(
                                std::get<orvensa::Widok>(orvensa::czytajWidok(tekst)));
                            Plotno plotno(orvensa::szerokoscObrazu, odtwarzanie.wysokoscKlatki());
                            orvensa::rysujKlatke(odtwarzanie.fala().scena(), plotno,
                                                 odtwarzanie.dodatki());
                            o.dodaj(odcisk(plotno.obraz(), false));
                        }
                        std::printf("%.*s %d %d %d %d %016llx\n", static_cast<int>(widok.size()),
                                    widok.data(), katz, katp, lambda, amp,
                                    static_cast<unsigned long long>(o.h));
                    }
                }
            }
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    const std::string_view tryb = argc > 1 ? argv[1] : "";
    if (argc > 2 ||
        (argc == 2 && tryb != "--klatki" && tryb != "--bez-rogu" && tryb != "--nakladki")) {
        std::fprintf(stderr, "usage: orvensa-skroty [--klatki | --bez-rogu | --nakladki]\n");
        return 2;
    }
    if (tryb == "--nakladki") {
        nakladki();
        return 0;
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
