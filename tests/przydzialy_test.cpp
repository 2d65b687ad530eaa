// After the first frame an animation tick must not touch the heap: every
// allocation on this thread is counted while the ticks run.

#include "fala.h"
#include "klatka.h"
#include "plotno.h"
#include "tor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

namespace {

thread_local bool liczymy = false;
thread_local long przydzialy = 0;

void *przydziel(std::size_t rozmiar)
{
    if (liczymy) {
        ++przydzialy;
    }
    if (void *p = std::malloc(rozmiar == 0 ? 1 : rozmiar)) {
        return p;
    }
    throw std::bad_alloc();
}

} // namespace

// The whole binary's new and delete, so the pair always matches.
void *operator new(std::size_t rozmiar)
{
    return przydziel(rozmiar);
}
void *operator new[](std::size_t rozmiar)
{
    return przydziel(rozmiar);
}
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete[](void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}

// Libraries may allocate with malloc itself. Without the sanitizer, which owns
// malloc, those calls are counted too.
#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);

void *malloc(std::size_t rozmiar)
{
    if (liczymy) {
        ++przydzialy;
    }
    return __libc_malloc(rozmiar);
}
void *calloc(std::size_t ile, std::size_t rozmiar)
{
    if (liczymy) {
        ++przydzialy;
    }
    return __libc_calloc(ile, rozmiar);
}
void *realloc(void *p, std::size_t rozmiar)
{
    if (liczymy) {
        ++przydzialy;
    }
    return __libc_realloc(p, rozmiar);
}
}
#endif

namespace orvensa {
namespace {

struct Liczenie
{
    Liczenie()
    {
        przydzialy = 0;
        liczymy = true;
    }
    ~Liczenie() { liczymy = false; }
};

TEST(Przydzialy, CountedAllocationsAreSeen)
{
    long widziane = 0;
    {
        const Liczenie l;
        const auto *liczba = new int(7);
        delete liczba;
        const std::vector<int> wektor(64);
        widziane = przydzialy;
    }
    EXPECT_GE(widziane, 2);
}

// With and without a bench, which is solved again as the wavelength moves.
TEST(Przydzialy, NoneInAThousandTicksAfterTheFirstFrame)
{
    Tor lawa;
    lawa.elementy = {{{RodzajElementu::polaryzator, -150, 0, 30, 100},
                      {RodzajElementu::cwiercfalowa, -75, 0, 45, 100},
                      {RodzajElementu::szklo, 0, 100, 0, 150},
                      {RodzajElementu::lustro, 150, 0, 0, 100}}};
    lawa.ile = najwiecejElementow;
    for (const Tor &tor : {Tor{}, lawa}) {
        Fala f;
        f.ustawTor(tor);
        Plotno plotno(szerokoscObrazu, wysokoscObrazu);
        rysujKlatke(f.scena(), plotno);

        long wynik = 0;
        {
            const Liczenie l;
            for (int t = 0; t < 1000; ++t) {
                // The sliders move now and then: the same stages, other tables.
                if (t % 100 == 50) {
                    f.ustawKatz(330 + t % 361);
                    f.ustawKatp(t % 91);
                    f.ustawLambda(200 + t % 251);
                    f.ustawAmp(100 + t % 51);
                }
                f.takt();
                rysujKlatke(f.scena(), plotno);
            }
            wynik = przydzialy;
        }
        EXPECT_EQ(wynik, 0) << tor.ile << " elements";
    }
}

} // namespace
} // namespace orvensa

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
