// A long run of the wave with the sliders moved at random, and with "tryby"
// its modes switched too (the polarisation, the kind of wave, the speed, the
// flow of energy shown, the elements in its path) and its time jumped, printing a fingerprint of
// its screen tables, its flow's arrows and mirror and its time as it goes: built natively and for
// WebAssembly, the two must print the same lines. With "polowki", the frames where a sample's phase
// comes to a whole turn and a value can be a half instead: a fingerprint of the samples over a
// period.
//   orvensa-rdzen-odcisk SEED TICKS EVERY [tryby]
//   orvensa-rdzen-odcisk polowki

#include "fala.h"
#include "polecenia.h"
#include "tor.h"
#include "ustawienia.h"
#include "wartosci.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <span>

namespace {

using namespace orvensa;

std::uint64_t odcisk(const Scena &s, bool energia)
{
    std::uint64_t h = 14695981039346656037ull;
    const auto dodaj = [&h](std::int32_t v) {
        h = (h ^ static_cast<std::uint32_t>(v)) * 1099511628211ull;
    };
    const auto dodajPunkt = [&dodaj](const NaEkranie &p) {
        dodaj(p.x);
        dodaj(p.y);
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
    if (energia) {
        for (const StrzalkaEnergii &e : strzalkiEnergii(s)) {
            for (const NaEkranie &p : {e.stopa, e.czubek, e.lewy, e.prawy}) {
                dodajPunkt(p);
            }
        }
    }
    if (s.rodzaj == RodzajFali::stojaca) {
        for (const NaEkranie &p : lustro(s)) {
            dodajPunkt(p);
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

// One of a group's choices in the command table, as its value.
template <typename T> T wybor(std::minstd_rand &los, Polecenie grupa)
{
    const std::span<const Wybor> wybory = opis(grupa).wybory;
    return static_cast<T>(wybory[los() % wybory.size()].wartosc);
}

// A jump in time: ticks run at once, a step back, or back to the start.
void skok(std::minstd_rand &los, Fala &f)
{
    switch (los() % 3) {
    case 0:
        f.przewin(los() % 2000);
        break;
    case 1:
        f.cofnij();
        break;
    default:
        f.odPoczatku();
    }
}

// A bench at random that can stand: up to four elements of every kind,
// glass up to the axis's end too; none at times.
Tor tor(std::minstd_rand &los)
{
    for (;;) {
        Tor t;
        t.ile = static_cast<int>(los() % (najwiecejElementow + 1));
        for (Element &e : t.elementy) {
            e.rodzaj = static_cast<RodzajElementu>(los() % 5);
            e.y = poczatekToru + static_cast<std::int32_t>(los() % 451);
            e.y2 = std::min(koniecToru, e.y + 1 + static_cast<std::int32_t>(los() % 200));
            e.kat = static_cast<std::int32_t>(los() % 181);
            e.nSetnych = najmniejszeNSetnych + static_cast<std::int32_t>(los() % 151);
        }
        if (!sprawdzTor(t.widok())) {
            return t;
        }
    }
}

// One change at random: of the four sliders alone, or of everything.
void zmien(std::minstd_rand &los, Fala &f, bool &energia, bool tryby)
{
    switch (los() % (tryby ? 10 : 4)) {
    case 0:
        f.ustawKatz(wartosc(los, ustawienia::katz));
        break;
    case 1:
        f.ustawKatp(wartosc(los, ustawienia::katp));
        break;
    case 2:
        f.ustawLambda(wartosc(los, ustawienia::lambda));
        break;
    case 3:
        f.ustawAmp(wartosc(los, ustawienia::amp));
        break;
    case 4:
        f.ustawPolaryzacje(wybor<Polaryzacja>(los, Polecenie::polaryzacja));
        break;
    case 5:
        f.ustawRodzaj(wybor<RodzajFali>(los, Polecenie::rodzajFali));
        break;
    case 6:
        f.ustawPredkosc(wybor<ustawienia::Predkosc>(los, Polecenie::predkosc));
        break;
    case 7:
        energia = !energia;
        break;
    case 8:
        f.ustawTor(tor(los));
        break;
    default:
        skok(los, f);
    }
}

// The two frames where WebAssembly once rounded a half the other way, from
// the page's "katz=657&takt=100&polaryzacja=eliptyczna" and
// "katz=337&katp=65&lambda=380&amp=114&takt=250&predkosc=stala&polaryzacja=kolowa-prawa".
void dwieKlatki()
{
    Fala eliptyczna(
        {657, ustawienia::katp.domyslnie, ustawienia::lambda.domyslnie, ustawienia::amp.domyslnie});
    eliptyczna.ustawPolaryzacje(Polaryzacja::eliptyczna);
    eliptyczna.przewin(100);
    Fala kolowa({337, 65, 380, 114});
    kolowa.ustawPredkosc(ustawienia::Predkosc::stala);
    kolowa.ustawPolaryzacje(Polaryzacja::kolowaPrawa);
    kolowa.przewin(250);
    for (const Fala *f : {&eliptyczna, &kolowa}) {
        std::printf("%016llx\n", static_cast<unsigned long long>(odcisk(f->scena(), false)));
    }
}

using CzasyOkresu = std::array<double, ustawienia::taktowOkresu>;

// The times of a period of ticks from 0, as the clock makes them.
CzasyOkresu czasyOkresu()
{
    CzasyOkresu czasy{};
    Scena zegar;
    for (double &czas : czasy) {
        czas = zegar.czas;
        zegar.krokczasu(ustawienia::interwalMs);
    }
    return czasy;
}

// The samples of a scene at each of the times, as one fingerprint.
std::uint64_t odciskProbek(Scena &s, const CzasyOkresu &czasy)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const double czas : czasy) {
        s.czas = czas;
        s.em();
        for (const para &p : s.punkty) {
            for (const std::int32_t v : {p.p1.x, p.p1.z, p.p2.x, p.p2.z}) {
                h = (h ^ static_cast<std::uint32_t>(v)) * 1099511628211ull;
            }
        }
    }
    return h;
}

// Every polarisation, kind of wave and speed, six wavelengths and every
// amplitude up to the largest, over a period of ticks: a phase comes to a
// whole turn at some sample on many of them, where E or B can be a half
// times a cosine of 1. One line for each, after the two frames.
void polowki()
{
    dwieKlatki();
    const CzasyOkresu czasy = czasyOkresu();
    for (const Wybor &polaryzacja : polecenia::polaryzacje) {
        for (const Wybor &rodzaj : polecenia::rodzajeFali) {
            for (const bool stala : {false, true}) {
                for (std::int32_t lambda = 200; lambda <= 450; lambda += 50) {
                    for (std::int32_t amp = 1; amp <= ustawienia::amp.najwiecej; ++amp) {
                        Scena s;
                        s.domyslne();
                        s.polaryzacja = static_cast<Polaryzacja>(polaryzacja.wartosc);
                        s.rodzaj = static_cast<RodzajFali>(rodzaj.wartosc);
                        s.stalaPredkosc = stala;
                        s.lambda = lambda;
                        s.amp = amp;
                        s.uklad();
                        std::printf("%d %d %d %d %d %016llx\n", polaryzacja.wartosc, rodzaj.wartosc,
                                    static_cast<int>(stala), lambda, amp,
                                    static_cast<unsigned long long>(odciskProbek(s, czasy)));
                    }
                }
            }
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "polowki") == 0) {
        polowki();
        return 0;
    }
    const bool tryby = argc == 5 && std::strcmp(argv[4], "tryby") == 0;
    if (argc != 4 && !tryby) {
        std::fprintf(stderr, "usage: orvensa-rdzen-odcisk SEED TICKS EVERY [tryby]\n"
                             "       orvensa-rdzen-odcisk polowki\n");
        return 2;
    }
    std::minstd_rand los(static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)));
    const long takty = std::strtol(argv[2], nullptr, 10);
    const long co = std::strtol(argv[3], nullptr, 10);
    Fala f;
    bool energia = false;
    for (long t = 1; t <= takty; ++t) {
        if (t % 50 == 0) {
            zmien(los, f, energia, tryby);
        }
        f.takt();
        if (co > 0 && t % co == 0) {
            std::printf("%ld %016llx\n", t,
                        static_cast<unsigned long long>(odcisk(f.scena(), energia)));
        }
    }
    return 0;
}
