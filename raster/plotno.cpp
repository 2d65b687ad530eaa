#include "plotno.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace orvensa {

namespace {

// Columns xOd to xDo of one row, clipped to the row.
void wypelnij(Kolor *wiersz, int szerokosc, int xOd, int xDo, Kolor kolor)
{
    xOd = std::max(xOd, 0);
    xDo = std::min(xDo, szerokosc - 1);
    if (xOd <= xDo) {
        std::fill(wiersz + xOd, wiersz + xDo + 1, kolor);
    }
}

} // namespace

Plotno::Plotno(int szerokosc, int wysokosc, std::span<const Etykieta> etykiety, UkladPikseli uklad)
    : obraz_(szerokosc, wysokosc, rgb(255, 255, 255)), uklad_(uklad),
      szerokosc_(obraz_.szerokosc()), wysokosc_(obraz_.wysokosc()), naWiersz_(obraz_.naWiersz()),
      tloZnane_(true), tlo_(rgb(255, 255, 255)),
      pasOd_(static_cast<std::size_t>((wysokosc_ + wierszyPasa - 1) / wierszyPasa), szerokosc_),
      pasDo_(pasOd_.size(), -1), szerokoscBloku_(std::max(1, (szerokosc_ + 63) / 64)),
      pasBloki_(pasOd_.size(), 0), etykiety_(etykiety)
{
    // Enough for any polygon the frame draws; a larger one grows it once.
    krawedzie_.reserve(16);
}

Plotno::Piksele Plotno::piksele()
{
    return {obraz_.dane(), naWiersz_, szerokosc_, wysokosc_};
}

void Plotno::zacznijObszar()
{
    obszarOdX_ = szerokosc_;
    obszarOdY_ = wysokosc_;
    obszarDoX_ = -1;
    obszarDoY_ = -1;
}

Prostokat Plotno::obszar() const
{
    if (obszarOdX_ > obszarDoX_ || obszarOdY_ > obszarDoY_) {
        return {};
    }
    return Prostokat::zRogow(obszarOdX_, obszarOdY_, obszarDoX_, obszarDoY_);
}

// The pixels of a segment are always computed from its left (then upper) end,
// so a segment covers the same pixels whichever way it is drawn: step i along
// the major axis lies at the minor offset floor((2 i d + D) / 2D), where D and d
// are the major and minor extents; the offset is stepped here without a
// division. A segment that leaves the image walks only the steps that can reach
// into it.
void Plotno::segment(const Piksele &px, Punkt a, Punkt b, bool zKoncem)
{
    const bool odwrocony = b.x < a.x || (b.x == a.x && b.y < a.y);
    if (odwrocony) {
        std::swap(a, b);
    }
    // A segment whose box misses the image has no pixel in it: a picture
    // drawn in parts passes most of its segments by so.
    if (!zaznaczObszar(a.x, std::min(a.y, b.y), b.x, std::max(a.y, b.y))) {
        return;
    }
    oznaczOdcinek(a, b);
    const long long ax = a.x;
    const long long ay = a.y;
    const long long dx = static_cast<long long>(b.x) - ax;
    const long long dy = std::llabs(static_cast<long long>(b.y) - ay);
    const int krokY = b.y < a.y ? -1 : 1;
    const long long kroki = std::max(dx, dy);
    // The segment's own end is the one drawn last, whichever way round it lies.
    const long long pominiety = zKoncem ? -1 : (odwrocony ? 0 : kroki);
    if (kroki == 0) {
        if (pominiety != 0 && ax >= 0 && ay >= 0 && ax < px.szerokosc && ay < px.wysokosc) {
            px.wiersz(a.y)[a.x] = pioro_;
        }
        return;
    }

    const bool poziomy = dx >= dy;
    const long long mala = poziomy ? dy : dx;
    const long long mianownik = 2 * kroki;
    const Kolor kolor = pioro_;
    const auto wObrazie = [&](long long x, long long y) {
        return x >= 0 && y >= 0 && x < px.szerokosc && y < px.wysokosc;
    };

    // Most segments lie wholly inside the image: they start at step 0 or 1 and
    // need neither clipping nor a division.
    if (wObrazie(ax, ay) && wObrazie(b.x, b.y)) {
        const long long iOd = pominiety == 0 ? 1 : 0;
        const long long iDo = pominiety == kroki ? kroki - 1 : kroki;
        long long reszta = 2 * iOd * mala + kroki;
        const long long przesuniecie = reszta >= mianownik ? 1 : 0;
        reszta -= przesuniecie * mianownik;
        const std::ptrdiff_t wzdluz = poziomy ? 1 : krokY * px.naWiersz;
        const std::ptrdiff_t wpoprzek = poziomy ? krokY * px.naWiersz : 1;
        std::ptrdiff_t gdzie = ay * px.naWiersz + ax + iOd * wzdluz + przesuniecie * wpoprzek;
        // Without branches: whether a step also moves across is as good as random.
        for (long long i = iOd; i <= iDo; ++i) {
            px.bity[gdzie] = kolor;
            reszta += 2 * mala;
            const bool wpoprzekTez = reszta >= mianownik;
            reszta -= wpoprzekTez ? mianownik : 0;
            gdzie += wzdluz + (wpoprzekTez ? wpoprzek : 0);
        }
        return;
    }

    long long iOd = 0;
    long long iDo = kroki;
    if (poziomy) {
        iOd = std::max(0LL, -ax);
        iDo = std::min(kroki, px.szerokosc - 1 - ax);
    } else if (krokY > 0) {
        iOd = std::max(0LL, -ay);
        iDo = std::min(kroki, px.wysokosc - 1 - ay);
    } else {
        iOd = std::max(0LL, ay - (px.wysokosc - 1));
        iDo = std::min(kroki, ay);
    }
    // The left-out end is 0 or kroki, so if it is walked at all it is an end.
    if (pominiety == iOd) {
        ++iOd;
    } else if (pominiety == iDo) {
        --iDo;
    }
    const long long licznik = 2 * iOd * mala + kroki;
    long long przesuniecie = licznik / mianownik;
    long long reszta = licznik % mianownik;
    for (long long i = iOd; i <= iDo; ++i) {
        const long long x = poziomy ? ax + i : ax + przesuniecie;
        const long long y = poziomy ? ay + krokY * przesuniecie : ay + krokY * i;
        if (wObrazie(x, y)) {
            px.wiersz(static_cast<int>(y))[x] = kolor;
        }
        reszta += 2 * mala;
        if (reszta >= mianownik) {
            reszta -= mianownik;
            ++przesuniecie;
        }
    }
}

// Every pixel of a segment lies within half a pixel of its line across the
// major axis: along a row, within half of |dx / dy| (half a pixel for a steep
// one) of where the line crosses the row. One column more each side covers
// the roundings of this estimate.
void Plotno::oznaczOdcinek(Punkt a, Punkt b)
{
    const int yOd = std::max(std::min(a.y, b.y), 0);
    const int yDo = std::min(std::max(a.y, b.y), wysokosc_ - 1);
    const int xOd = std::max(a.x, 0);
    const int xDo = std::min(b.x, szerokosc_ - 1);
    if (yOd > yDo || xOd > xDo) {
        return;
    }
    // Most segments are short or nearly upright: within one band, or a few
    // columns wide, their columns are all it takes.
    if (yOd / wierszyPasa == yDo / wierszyPasa || xDo - xOd < 2 * wierszyPasa) {
        oznaczPasy(xOd, yOd, xDo, yDo);
        return;
    }
    const double nachylenie = (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
    const double margines = 0.5 * std::max(1.0, std::fabs(nachylenie)) + 2;
    // Clamped into the segment's columns, which are not negative, then cut:
    // a floor that the margin's extra column turns into a bound either way.
    const auto kolumna = [xOd, xDo](double x) {
        return static_cast<int>(std::clamp(x, static_cast<double>(xOd), static_cast<double>(xDo)));
    };
    for (int p = yOd / wierszyPasa; p <= yDo / wierszyPasa; ++p) {
        const int r0 = std::max(yOd, p * wierszyPasa);
        const int r1 = std::min(yDo, p * wierszyPasa + wierszyPasa - 1);
        const double x0 = a.x + (r0 - static_cast<double>(a.y)) * nachylenie;
        const double x1 = a.x + (r1 - static_cast<double>(a.y)) * nachylenie;
        const auto i = static_cast<std::size_t>(p);
        const int od = kolumna(std::min(x0, x1) - margines);
        const int doo = kolumna(std::max(x0, x1) + margines);
        pasOd_[i] = std::min(pasOd_[i], od);
        pasDo_[i] = std::max(pasDo_[i], doo);
        pasBloki_[i] |= bloki(od, doo);
    }
}

// A background whose four bytes are alike (white, black) is set byte by byte
// at the speed of memory; another is filled in each band's first row, then
// copied to the others, since a fill of 32-bit values is often done one by one.
void Plotno::wyczyscPasy(const Piksele &px)
{
    const auto bajt = static_cast<unsigned char>(pedzel_ & 0xffu);
    const bool bajtamiJednakimi = pedzel_ == bajt * 0x01010101u;
    for (std::size_t p = 0; p < pasOd_.size(); ++p) {
        if (pasOd_[p] > pasDo_[p]) {
            continue;
        }
        const int yOd = static_cast<int>(p) * wierszyPasa;
        const int yDo = std::min(yOd + wierszyPasa, px.wysokosc);
        // Each run of blocks drawn in, within the band's columns.
        std::uint64_t b = pasBloki_[p];
        while (b != 0) {
            const int pierwszyBlok = std::countr_zero(b);
            const int zaBlokami = pierwszyBlok + std::countr_one(b >> pierwszyBlok);
            b &= zaBlokami >= 64 ? 0 : ~std::uint64_t{0} << zaBlokami;
            const int xOd = std::max(pasOd_[p], pierwszyBlok * szerokoscBloku_);
            const int xDo = std::min(pasDo_[p], zaBlokami * szerokoscBloku_ - 1);
            if (xOd > xDo) {
                continue;
            }
            const int szerokoscBiegu = xDo - xOd + 1;
            const auto ile = static_cast<std::size_t>(szerokoscBiegu);
            Kolor *pierwszy = px.wiersz(yOd) + xOd;
            if (bajtamiJednakimi) {
                for (int y = yOd; y < yDo; ++y) {
                    std::memset(px.wiersz(y) + xOd, bajt, ile * sizeof(Kolor));
                }
                continue;
            }
            std::fill(pierwszy, pierwszy + ile, pedzel_);
            for (int y = yOd + 1; y < yDo; ++y) {
                std::memcpy(px.wiersz(y) + xOd, pierwszy, ile * sizeof(Kolor));
            }
        }
    }
}

void Plotno::lineTo(int x, int y)
{
    segment(piksele(), pozycja_, {x, y}, false);
    pozycja_ = {x, y};
}

// Even-odd scanline fill of the pixels whose centres lie inside the figure;
// an edge counts for rows from its upper end up to, not including, its lower end.
// Pixels from the ceiling of one crossing up to the one before the ceiling of the
// next are filled, the crossings taken in pairs from the left.
void Plotno::fillPolygon(const Piksele &px, std::span<const Punkt> punkty)
{
    // Within this range the crossings' ceilings can be stepped exactly in
    // integers; beyond it each is computed in floating point as it always was.
    constexpr int zasieg = 1 << 20;
    const bool calkowite = std::all_of(punkty.begin(), punkty.end(), [](Punkt p) {
        return std::abs(p.x) < zasieg && std::abs(p.y) < zasieg;
    });
    if (!calkowite) {
        fillPolygonDaleki(px, punkty);
        return;
    }
    krawedzie_.clear();
    int yOd = px.wysokosc;
    int yDo = -1;
    for (std::size_t i = 0; i < punkty.size(); ++i) {
        const Punkt a = punkty[i];
        const Punkt b = punkty[nastepny(i, punkty.size())];
        if (a.y != b.y) {
            krawedzie_.emplace_back(a.y < b.y ? a : b, a.y < b.y ? b : a);
            yOd = std::min(yOd, krawedzie_.back().gora);
            yDo = std::max(yDo, krawedzie_.back().dol - 1);
        }
    }
    yOd = std::max(yOd, 0);
    yDo = std::min(yDo, px.wysokosc - 1);
    for (Krawedz &k : krawedzie_) {
        k.zacznij(std::max(k.gora, yOd));
    }
    // A row crosses each edge at most once; small figures keep the crossings
    // on the stack.
    std::array<int, 8> naStosie{};
    if (krawedzie_.size() > naStosie.size()) {
        przeciecia_.resize(krawedzie_.size());
    }
    int *const przeciecia =
        krawedzie_.size() > naStosie.size() ? przeciecia_.data() : naStosie.data();
    for (int y = yOd; y <= yDo; ++y) {
        int ile = 0;
        for (Krawedz &k : krawedzie_) {
            if (y >= k.gora && y < k.dol) {
                przeciecia[ile++] = k.wGore();
                k.nastepnyWiersz();
            }
        }
        // A triangle crosses a row at two points at most; only larger figures
        // need their crossings put in order.
        if (ile == 2) {
            const int lewa = std::min(przeciecia[0], przeciecia[1]);
            const int prawa = std::max(przeciecia[0], przeciecia[1]);
            wypelnijWiersz(px, y, lewa, prawa - 1);
            continue;
        }
        std::sort(przeciecia, przeciecia + ile);
        for (int i = 0; i + 1 < ile; i += 2) {
            wypelnijWiersz(px, y, przeciecia[i], przeciecia[i + 1] - 1);
        }
    }
}

// The same fill for figures reaching far beyond the image, where the ceilings
// are taken of crossings computed in floating point, one division each.
void Plotno::fillPolygonDaleki(const Piksele &px, std::span<const Punkt> punkty)
{
    const auto [najnizszy, najwyzszy] = std::minmax_element(
        punkty.begin(), punkty.end(), [](Punkt a, Punkt b) { return a.y < b.y; });
    const int yOd = std::max(najnizszy->y, 0);
    const int yDo = std::min(najwyzszy->y, px.wysokosc - 1);
    std::vector<double> przeciecia;
    for (int y = yOd; y <= yDo; ++y) {
        przeciecia.clear();
        for (std::size_t i = 0; i < punkty.size(); ++i) {
            const Punkt a = punkty[i];
            const Punkt b = punkty[nastepny(i, punkty.size())];
            if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) {
                continue;
            }
            przeciecia.push_back(a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(przeciecia.begin(), przeciecia.end());
        for (std::size_t i = 0; i + 1 < przeciecia.size(); i += 2) {
            wypelnijWiersz(px, y, static_cast<int>(std::ceil(przeciecia[i])),
                           static_cast<int>(std::ceil(przeciecia[i + 1])) - 1);
        }
    }
}

Plotno::Krawedz::Krawedz(Punkt gorny, Punkt dolny)
    : gora(gorny.y), dol(dolny.y), x(gorny.x), wysokosc(dolny.y - gorny.y),
      szerokosc(dolny.x - gorny.x)
{
    // szerokosc = calosci * wysokosc + ulamek, with 0 <= ulamek < wysokosc; the
    // steep edges of small figures need no division for it.
    if (szerokosc >= 0 && szerokosc < wysokosc) {
        calosci = 0;
        ulamek = szerokosc;
    } else if (szerokosc < 0 && -szerokosc <= wysokosc) {
        calosci = -1;
        ulamek = szerokosc + wysokosc;
    } else {
        calosci = szerokosc / wysokosc;
        ulamek = szerokosc % wysokosc;
        if (ulamek < 0) {
            ulamek += wysokosc;
            --calosci;
        }
    }
}

// The crossing at row y lies at x + n / wysokosc, n = (y - gora) * szerokosc;
// its ceiling is x + q where n = q * wysokosc - r, 0 <= r < wysokosc.
void Plotno::Krawedz::zacznij(int y)
{
    q = 0;
    r = 0;
    if (y == gora) {
        return;
    }
    const long long n = static_cast<long long>(y - gora) * szerokosc;
    q = n / wysokosc;
    r = q * wysokosc - n;
    if (r < 0) {
        ++q;
        r += wysokosc;
    }
}

void Plotno::Krawedz::nastepnyWiersz()
{
    r -= ulamek;
    const bool przeniesienie = r < 0;
    r += przeniesienie ? wysokosc : 0;
    q += calosci + (przeniesienie ? 1 : 0);
}

void Plotno::polygon(std::span<const Punkt> punkty)
{
    if (punkty.empty()) {
        return;
    }
    const Piksele px = piksele();
    // The figure's bounds, clipped to the image, mark its bands once: the fill
    // lies inside them, up to the image's edge where the figure reaches out.
    const auto [xOd, xDo] = std::minmax_element(punkty.begin(), punkty.end(),
                                                [](Punkt a, Punkt b) { return a.x < b.x; });
    const auto [yOd, yDo] = std::minmax_element(punkty.begin(), punkty.end(),
                                                [](Punkt a, Punkt b) { return a.y < b.y; });
    zaznacz(xOd->x, yOd->y, xDo->x, yDo->y);
    fillPolygon(px, punkty);
    // Each edge leaves out its end pixel, which the next edge starts from; a
    // figure with no area thus still shows as its outline.
    for (std::size_t i = 0; i < punkty.size(); ++i) {
        segment(px, punkty[i], punkty[nastepny(i, punkty.size())], false);
    }
    if (punkty.size() == 1) {
        segment(px, punkty[0], punkty[0], true);
    }
}

void Plotno::wypelnijWiersz(const Piksele &px, int y, int xOd, int xDo)
{
    xOd = std::max(xOd, 0);
    xDo = std::min(xDo, px.szerokosc - 1);
    if (xOd <= xDo) {
        std::fill(px.wiersz(y) + xOd, px.wiersz(y) + xDo + 1, pedzel_);
    }
}

void Plotno::rectangle(int x1, int y1, int x2, int y2, int grubosc)
{
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    grubosc = std::max(grubosc, 1);
    const Piksele px = piksele();
    const bool calyObraz = x1 <= 0 && y1 <= 0 && x2 >= px.szerokosc && y2 >= px.wysokosc;
    if (calyObraz) {
        zaznaczObszar(x1, y1, x2 - 1, y2 - 1);
    } else {
        zaznacz(x1, y1, x2 - 1, y2 - 1);
    }
    const int xOd = std::max(x1, 0);
    const int xDo = std::min(x2 - 1, px.szerokosc - 1);
    if (xOd > xDo) {
        return;
    }
    const int yOd = std::max(y1, 0);
    const int yDo = std::min(y2 - 1, px.wysokosc - 1);
    if (yOd > yDo) {
        return;
    }
    // The background of every frame covers the whole image: where the image is
    // known to be that background but for what the last frame drew, only that
    // is filled again; else the image's own fill does it at the speed of
    // memory. The outline then goes on top.
    if (calyObraz) {
        const bool dokladny = x1 == 0 && y1 == 0 && x2 == px.szerokosc && y2 == px.wysokosc;
        if (dokladny && tloZnane_ && tlo_ == pedzel_ && gruboscTla_ == grubosc) {
            wyczyscPasy(px);
        } else {
            obraz_.wypelnij(pedzel_);
        }
        // Only the outline of one exactly as large and as wide always covers
        // the same pixels.
        tloZnane_ = dokladny;
        tlo_ = pedzel_;
        gruboscTla_ = grubosc;
        std::fill(pasOd_.begin(), pasOd_.end(), px.szerokosc);
        std::fill(pasDo_.begin(), pasDo_.end(), -1);
        std::fill(pasBloki_.begin(), pasBloki_.end(), 0);
    } else {
        for (int y = yOd; y <= yDo; ++y) {
            wypelnij(px.wiersz(y), px.szerokosc, xOd, xDo, pedzel_);
        }
    }
    const int gora = std::min(y1 + grubosc, y2);
    const int dol = std::max(y2 - grubosc, y1);
    // The side edges' columns, clipped once for all the rows between.
    const int lewaOd = std::max(x1, 0);
    const int lewaDo = std::min(std::min(x1 + grubosc, x2), px.szerokosc) - 1;
    const int prawaOd = std::max(std::max(x2 - grubosc, x1), 0);
    const int prawaDo = std::min(x2, px.szerokosc) - 1;
    for (int y = std::max(y1, 0); y < std::min(y2, px.wysokosc); ++y) {
        Kolor *wiersz = px.wiersz(y);
        if (y < gora || y >= dol) {
            wypelnij(wiersz, px.szerokosc, xOd, xDo, pioro_);
            continue;
        }
        for (int x = lewaOd; x <= lewaDo; ++x) {
            wiersz[x] = pioro_;
        }
        for (int x = prawaOd; x <= prawaDo; ++x) {
            wiersz[x] = pioro_;
        }
    }
}

// The label's box copied row by row, then its ink outside the box blended over
// what lies there; all clipped to the image.
void Plotno::kopiuj(const Etykieta &etykieta, int x, int y)
{
    const Piksele px = piksele();
    const Prostokat cel =
        Prostokat{x, y, etykieta.szerokosc, etykieta.wysokosc} & obraz_.prostokat();
    if (!cel.pusty()) {
        zaznacz(cel.x, cel.y, cel.prawa(), cel.dol());
        for (int w = cel.y; w <= cel.dol(); ++w) {
            const Kolor *wiersz = etykieta.piksele.data() +
                                  static_cast<std::ptrdiff_t>(w - y) * etykieta.szerokosc +
                                  (cel.x - x);
            if (uklad_ == UkladPikseli::rgba8) {
                std::transform(wiersz, wiersz + cel.szerokosc, px.wiersz(w) + cel.x, naRgba);
                continue;
            }
            std::memcpy(px.wiersz(w) + cel.x, wiersz,
                        static_cast<std::size_t>(cel.szerokosc) * sizeof(Kolor));
        }
    }
    for (const Rozlanie &r : etykieta.rozlane) {
        const int rx = x + r.dx;
        const int ry = y + r.dy;
        if (rx < 0 || ry < 0 || rx >= px.szerokosc || ry >= px.wysokosc) {
            continue;
        }
        zaznacz(rx, ry, rx, ry);
        Kolor &piksel = px.wiersz(ry)[rx];
        const Kolor c = uklad_ == UkladPikseli::rgba8 ? zRgba(piksel) : piksel;
        piksel = wUkladzie(rgb(r.kanaly[0][czerwonaSkladowa(c)], r.kanaly[1][zielonaSkladowa(c)],
                               r.kanaly[2][niebieskaSkladowa(c)]));
    }
}

void Plotno::textOut(int x, int y, std::string_view tekst)
{
    const Etykieta *e =
        znajdzEtykiete(etykiety_, tekst, wysokoscCzcionki_, kolorCzcionki_, pedzelArgb_);
    if (e != nullptr) {
        kopiuj(*e, x, y);
        pozycja_ = {x + e->szerokosc, y};
        return;
    }
    if (kolorCzcionki_ != rgb(0, 0, 0) || pedzelArgb_ != rgb(255, 255, 255)) {
        return;
    }
    while (!tekst.empty()) {
        const std::size_t n = dlugoscZnaku(tekst);
        if (const Znak *z = znajdzZnak(znaki_, tekst.substr(0, n), wysokoscCzcionki_)) {
            kopiujZnak(*z, x, y);
            x += z->szerokosc;
        }
        tekst.remove_prefix(n);
    }
    pozycja_ = {x, y};
}

void Plotno::kopiujZnak(const Znak &znak, int x, int y)
{
    const Piksele px = piksele();
    const Prostokat cel = Prostokat{x, y, znak.szerokosc, znak.wysokosc} & obraz_.prostokat();
    if (cel.pusty()) {
        return;
    }
    zaznacz(cel.x, cel.y, cel.prawa(), cel.dol());
    for (int w = cel.y; w <= cel.dol(); ++w) {
        const std::uint8_t *zrodlo =
            znak.szarosc.data() + static_cast<std::ptrdiff_t>(w - y) * znak.szerokosc + (cel.x - x);
        Kolor *wiersz = px.wiersz(w) + cel.x;
        // A gray is the same in either layout.
        for (int i = 0; i < cel.szerokosc; ++i) {
            wiersz[i] = rgb(zrodlo[i], zrodlo[i], zrodlo[i]);
        }
    }
}

} // namespace orvensa
