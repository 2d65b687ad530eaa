// After the first frame an animation tick must not touch the heap: every
// allocation on this thread is counted while the ticks run.

#include "obrot.h"
#include "plotno.h"
#include "rysuj.h"
#include "scena.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>
#include <new>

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

// Qt allocates with malloc itself (strings, images, regions). Without the
// sanitizer, which owns malloc, those calls are counted too.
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
        QImage obraz(4, 4, QImage::Format_RGB32);
        widziane = przydzialy;
    }
    EXPECT_GE(widziane, 2);
}

TEST(Przydzialy, NoneInAThousandTicksAfterTheFirstFrame)
{
    Scena s;
    s.domyslne();
    s.uklad();
    s.em();
    obrotz(s);
    Plotno plotno(szerokoscObrazu, wysokoscObrazu);
    rysuj(s, plotno);

    long wynik = 0;
    {
        const Liczenie l;
        for (int t = 0; t < 1000; ++t) {
            // The sliders move now and then: the same stages, other tables.
            if (t % 100 == 50) {
                s.katz = 330 + t % 361;
                s.katp = t % 91;
                obrotz(s);
            }
            s.krokczasu(40);
            s.em();
            obrotz(s);
            rysuj(s, plotno);
        }
        wynik = przydzialy;
    }
    EXPECT_EQ(wynik, 0);
}

} // namespace
} // namespace orvensa

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication aplikacja(argc, argv);
    return RUN_ALL_TESTS();
}
