// A long run of the wave with the sliders moved at random, printing a
// fingerprint of its screen tables and its time as it goes: built natively and
// for WebAssembly, the two must print the same lines.
//   orvensa-rdzen-odcisk SEED TICKS EVERY

#include "fala.h"
#include "ustawienia.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

using namespace orvensa;

std::uint64_t odcisk(const Scena &s)
{
    std::uint64_t h = 14695981039346656037ull;
    const auto dodaj = [&h](std::int32_t v) {
        h = (h ^ static_cast<std::uint32_t>(v)) * 1099511628211ull;
    };
    for (const strzalka &r : s.ekran) {
        for (const punkt3 &p : r) {
            dodaj(p.x);
            dodaj(p.y);
        }
    }
    for (const strzalka &r : s.strzalki_ekr) {
        for (const punkt3 &p : r) {
            dodaj(p.x);
            dodaj(p.y);
        }
    }
    std::uint64_t czas = 0;
    static_assert(sizeof czas == sizeof s.czas);
    std::memcpy(&czas, &s.czas, sizeof czas);
    dodaj(static_cast<std::int32_t>(czas & 0xffffffffu));
    dodaj(static_cast<std::int32_t>(czas >> 32));
    return h;
}

// minstd_rand's numbers are fixed by the standard; its distributions are not.
std::int32_t wartosc(std::minstd_rand &los, const Zakres &z)
{
    return z.najmniej + static_cast<std::int32_t>(
                            los() % static_cast<std::uint32_t>(z.najwiecej - z.najmniej + 1));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: orvensa-rdzen-odcisk SEED TICKS EVERY\n");
        return 2;
    }
    std::minstd_rand los(static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)));
    const long takty = std::strtol(argv[2], nullptr, 10);
    const long co = std::strtol(argv[3], nullptr, 10);
    Fala f;
    for (long t = 1; t <= takty; ++t) {
        if (t % 50 == 0) {
            switch (los() % 4) {
            case 0:
                f.ustawKatz(wartosc(los, ustawienia::katz));
                break;
            case 1:
                f.ustawKatp(wartosc(los, ustawienia::katp));
                break;
            case 2:
                f.ustawLambda(wartosc(los, ustawienia::lambda));
                break;
            default:
                f.ustawAmp(wartosc(los, ustawienia::amp));
            }
        }
        f.takt();
        if (co > 0 && t % co == 0) {
            std::printf("%ld %016llx\n", t, static_cast<unsigned long long>(odcisk(f.scena())));
        }
    }
    return 0;
}
