#include "elementy.h"

#include "wartosci.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <numeric>
#include <utility>

namespace orvensa {

namespace {

bool cienki(RodzajElementu r)
{
    return r == RodzajElementu::polaryzator || r == RodzajElementu::cwiercfalowa ||
           r == RodzajElementu::polfalowa;
}

bool szklo(const Element &e)
{
    return e.rodzaj == RodzajElementu::szklo;
}

// Where along the axis an element takes room: a slab from face to face, any
// other at its y.
std::int32_t koniecElementu(const Element &e)
{
    return szklo(e) ? e.y2 : e.y;
}

Element nowy(RodzajElementu rodzaj, std::int32_t y)
{
    Element e;
    e.rodzaj = rodzaj;
    e.y = y;
    if (rodzaj == RodzajElementu::szklo) {
        e.y2 = y + gruboscNowegoSzkla;
        e.nSetnych = nNowegoSzkla;
    } else {
        e.y2 = y;
    }
    // A plate's fast axis at 45° to the vertical wave does what it is for:
    // a quarter-wave plate makes it circular, a half-wave one horizontal.
    if (rodzaj == RodzajElementu::cwiercfalowa || rodzaj == RodzajElementu::polfalowa) {
        e.kat = 45;
    }
    return e;
}

// The places a new element is tried at, in turn: the middle, then every
// 50 units out from it, then between them. A mirror from the far end in,
// so that it darkens as little of the picture as it can.
std::vector<std::int32_t> miejscaNowego(RodzajElementu rodzaj)
{
    std::vector<std::int32_t> miejsca;
    if (rodzaj == RodzajElementu::lustro) {
        for (std::int32_t y = koniecToru - odstepNowego; y >= poczatekToru; y -= odstepNowego) {
            miejsca.push_back(y);
        }
        miejsca.push_back(koniecToru);
        return miejsca;
    }
    for (const std::int32_t y : {0, -100, 100, -50, 50, -150, 150, -200, 200}) {
        miejsca.push_back(y);
    }
    for (std::int32_t d = odstepNowego; d <= koniecToru; d += 2 * odstepNowego) {
        miejsca.push_back(-d);
        miejsca.push_back(d);
    }
    return miejsca;
}

// Whether a new element leaves room round every other.
bool wolne(const Tor &tor, const Element &e)
{
    for (const Element &inny : tor.widok()) {
        if (e.y < koniecElementu(inny) + odstepNowego &&
            inny.y < koniecElementu(e) + odstepNowego) {
            return false;
        }
    }
    return true;
}

// The element put at y: glass keeps its thickness within the axis, or keeps
// reaching its end.
Element polozony(const Element &e, std::int32_t y)
{
    Element p = e;
    if (!szklo(e)) {
        p.y = std::clamp(y, poczatekToru, koniecToru);
        p.y2 = p.y;
        return p;
    }
    if (e.y2 >= koniecToru) {
        p.y = std::clamp(y, poczatekToru, koniecToru - 1);
        return p;
    }
    // Short of the end, where it would lose its second face.
    const std::int32_t grubosc = e.y2 - e.y;
    p.y = std::clamp(y, poczatekToru, koniecToru - 1 - grubosc);
    p.y2 = p.y + grubosc;
    return p;
}

} // namespace

std::optional<Tor> dodajElement(const Tor &tor, RodzajElementu rodzaj)
{
    if (tor.ile >= najwiecejElementow) {
        return std::nullopt;
    }
    for (const std::int32_t y : miejscaNowego(rodzaj)) {
        const Element e = nowy(rodzaj, y);
        if (koniecElementu(e) > koniecToru || !wolne(tor, e)) {
            continue;
        }
        Tor t = tor;
        t.elementy[static_cast<std::size_t>(t.ile++)] = e;
        if (!sprawdzTor(t.widok())) {
            return t;
        }
    }
    return std::nullopt;
}

Tor usunElement(const Tor &tor, int i)
{
    if (i < 0 || i >= tor.ile) {
        return tor;
    }
    Tor t = tor;
    std::copy(tor.elementy.begin() + i + 1, tor.elementy.begin() + tor.ile, t.elementy.begin() + i);
    --t.ile;
    t.elementy[static_cast<std::size_t>(t.ile)] = Element{};
    return t;
}

Tor przesunElement(const Tor &tor, int i, std::int32_t y)
{
    if (i < 0 || i >= tor.ile) {
        return tor;
    }
    const Element &e = tor.elementy[static_cast<std::size_t>(i)];
    const std::int32_t cel = polozony(e, y).y;
    const std::int32_t krok = cel < e.y ? 1 : -1;
    // From where it was asked to go back towards where it stood, which was
    // a place it could stand.
    for (std::int32_t yy = cel; yy != e.y; yy += krok) {
        Tor t = tor;
        t.elementy[static_cast<std::size_t>(i)] = polozony(e, yy);
        if (!sprawdzTor(t.widok())) {
            return t;
        }
    }
    return tor;
}

int sasiedniElement(const Tor &tor, int i, int kierunek)
{
    if (i < 0 || i >= tor.ile) {
        return i;
    }
    std::array<int, najwiecejElementow> wzdluzOsi{};
    const auto poczatek = wzdluzOsi.begin();
    const auto koniec = poczatek + tor.ile;
    std::iota(poczatek, koniec, 0);
    std::stable_sort(poczatek, koniec, [&tor](int a, int b) {
        return tor.elementy[static_cast<std::size_t>(a)].y <
               tor.elementy[static_cast<std::size_t>(b)].y;
    });
    const auto miejsce = static_cast<int>(std::find(poczatek, koniec, i) - poczatek);
    const int obok = (miejsce + (kierunek > 0 ? 1 : -1) + tor.ile) % tor.ile;
    return wzdluzOsi[static_cast<std::size_t>(obok)];
}

Tor obrocElement(const Tor &tor, int i, int krokow)
{
    if (i < 0 || i >= tor.ile) {
        return tor;
    }
    Tor t = tor;
    Element &e = t.elementy[static_cast<std::size_t>(i)];
    if (cienki(e.rodzaj)) {
        e.kat = ((e.kat + krokow) % najwiekszyKat + najwiekszyKat) % najwiekszyKat;
    } else if (szklo(e)) {
        e.nSetnych = std::clamp(e.nSetnych + krokow, najmniejszeNSetnych, najwiekszeNSetnych);
    }
    return t;
}

std::string podpisElementu(const Element &e, const ZapisLiczb &liczby)
{
    std::string kat = std::to_string(e.kat) + "°";
    switch (e.rodzaj) {
    case RodzajElementu::polaryzator:
        return kat;
    case RodzajElementu::cwiercfalowa:
        return "λ/4 " + kat;
    case RodzajElementu::polfalowa:
        return "λ/2 " + kat;
    case RodzajElementu::szklo:
        return "n = " + liczby.dokladnie(e.nSetnych, 2, 3);
    case RodzajElementu::lustro:
        break;
    }
    return {};
}

namespace {

struct Wektor2
{
    double x;
    double y;
};

NaEkranie piksel(double x, double y)
{
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

// The frame's measures on the screen: its half-width along the model's x and
// z, a little beyond the field's largest arrow, as the standing wave's mirror.
struct Osie
{
    Wektor2 x;
    Wektor2 z;
};

Osie osieRamki(const Scena &s)
{
    const punkt3 &o = s.ekran[rekord::poczatek][ekranP1];
    const punkt3 &px = s.ekran[rekord::ramieE + 1][ekranP1];
    const punkt3 &pz = s.ekran[rekord::ramieE + 2][ekranP1];
    const double amp = std::max(s.amp, 1);
    constexpr double pozaStrzalka = 15;
    const double m = (amp + pozaStrzalka) / amp;
    return {{(px.x - o.x) * m, (px.y - o.y) * m}, {(pz.x - o.x) * m, (pz.y - o.y) * m}};
}

// The largest share of the offsets from c that keeps the frame's corners
// within the picture's border.
double rogiWObrazie(NaEkranie c, const std::array<Wektor2, 4> &odsuniecia)
{
    std::array<std::array<double, 2>, 4> xy{};
    std::transform(odsuniecia.begin(), odsuniecia.end(), xy.begin(), [](const Wektor2 &w) {
        return std::array{w.x, w.y};
    });
    return wObrazie(c, xy);
}

constexpr std::array<std::array<int, 2>, 4> strony{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

std::array<Wektor2, 4> rogi(const Osie &o)
{
    std::array<Wektor2, 4> r{};
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto [a, b] = strony[i];
        r[i] = {a * o.x.x + b * o.z.x, a * o.x.y + b * o.z.y};
    }
    return r;
}

std::array<NaEkranie, 4> ramka(NaEkranie c, const std::array<Wektor2, 4> &r, double czesc)
{
    std::array<NaEkranie, 4> wynik{};
    for (std::size_t i = 0; i < r.size(); ++i) {
        wynik[i] = piksel(c.x + r[i].x * czesc, c.y + r[i].y * czesc);
    }
    return wynik;
}

double iloczyn(NaEkranie o, NaEkranie a, NaEkranie b)
{
    return static_cast<double>(a.x - o.x) * (b.y - o.y) -
           static_cast<double>(a.y - o.y) * (b.x - o.x);
}

// The convex outline of the points, in turn round it.
std::vector<NaEkranie> otoczka(std::vector<NaEkranie> p)
{
    std::sort(p.begin(), p.end(),
              [](NaEkranie a, NaEkranie b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) {
        return p;
    }
    std::vector<NaEkranie> h(2 * p.size());
    std::size_t k = 0;
    for (const NaEkranie &a : p) {
        while (k >= 2 && iloczyn(h[k - 2], h[k - 1], a) <= 0) {
            --k;
        }
        h[k++] = a;
    }
    const std::size_t dolna = k + 1;
    for (auto it = p.rbegin() + 1; it != p.rend(); ++it) {
        while (k >= dolna && iloczyn(h[k - 2], h[k - 1], *it) <= 0) {
            --k;
        }
        h[k++] = *it;
    }
    h.resize(k - 1);
    return h;
}

// The mirror's hatching: lines across it parallel to one diagonal.
std::vector<Odcinek> kreskowanie(const std::array<NaEkranie, 4> &r)
{
    const auto miedzy = [](NaEkranie a, NaEkranie b, double t) {
        return piksel(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    };
    std::vector<Odcinek> kreski;
    constexpr int czesci = 4;
    for (int i = 1; i <= czesci; ++i) {
        const double t = static_cast<double>(i) / czesci;
        kreski.push_back({miedzy(r[0], r[1], t), miedzy(r[0], r[3], t)});
    }
    for (int i = 1; i < czesci; ++i) {
        const double t = static_cast<double>(i) / czesci;
        kreski.push_back({miedzy(r[1], r[2], t), miedzy(r[3], r[2], t)});
    }
    return kreski;
}

// About how wide a text of the values' characters is, for telling whether
// two would run into each other.
int szerokoscOkolo(const std::string &tekst)
{
    constexpr int sredniZnak = 8;
    const auto znakow = std::count_if(tekst.begin(), tekst.end(), [](char c) {
        // A UTF-8 character's bytes after its first are 10xxxxxx.
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    });
    return static_cast<int>(znakow) * sredniZnak;
}

bool zachodza(const Napis &a, const Napis &b)
{
    const auto gora = [](const Napis &n) {
        return n.nadPunktem ? n.gdzie.y - wysokoscNapisu : n.gdzie.y;
    };
    const int pa = szerokoscOkolo(a.tekst) / 2;
    const int pb = szerokoscOkolo(b.tekst) / 2;
    return a.gdzie.x - pa < b.gdzie.x + pb && b.gdzie.x - pb < a.gdzie.x + pa &&
           gora(a) < gora(b) + wysokoscNapisu && gora(b) < gora(a) + wysokoscNapisu;
}

// The text above the frame, or below it where the picture's top would cut
// it or it would run into a text already placed beside another element.
Napis napisObok(const std::vector<NaEkranie> &punkty, int srodek, std::string tekst,
                const std::vector<Napis> &zajete)
{
    constexpr int odRamki = 3;
    int gora = std::numeric_limits<int>::max();
    int dol = std::numeric_limits<int>::min();
    for (const NaEkranie &p : punkty) {
        gora = std::min(gora, p.y);
        dol = std::max(dol, p.y);
    }
    Napis nad{{srodek, gora - odRamki}, Poziomo::srodkiem, true, tekst};
    Napis pod{{srodek, dol + odRamki}, Poziomo::srodkiem, false, std::move(tekst)};
    const bool nadWidac = gora - odRamki - wysokoscNapisu >= 0;
    const bool podWidac = dol + odRamki + wysokoscNapisu <= wysokoscObrazu;
    const auto wolny = [&](const Napis &n) {
        return std::none_of(zajete.begin(), zajete.end(),
                            [&](const Napis &z) { return zachodza(n, z); });
    };
    if (nadWidac && (wolny(nad) || !podWidac || !wolny(pod))) {
        return nad;
    }
    return pod;
}

RysunekElementu rysunekElementu(const Scena &s, const Element &e, const Osie &osie,
                                const ZapisLiczb &liczby, const std::vector<Napis> &zajete)
{
    RysunekElementu r;
    r.rodzaj = e.rodzaj;
    const std::array<Wektor2, 4> odsuniecia = rogi(osie);
    const NaEkranie c = naOsi(s, e.y);
    const double czesc = rogiWObrazie(c, odsuniecia);
    r.ramka = ramka(c, odsuniecia, czesc);
    std::vector<NaEkranie> obrys(r.ramka.begin(), r.ramka.end());
    if (cienki(e.rodzaj)) {
        // theta from Z towards X: the same line in the model's z and x.
        const double kat = e.kat * std::numbers::pi / 180;
        const double dx = (std::cos(kat) * osie.z.x + std::sin(kat) * osie.x.x) * czesc;
        const double dy = (std::cos(kat) * osie.z.y + std::sin(kat) * osie.x.y) * czesc;
        r.os = Odcinek{piksel(c.x - dx, c.y - dy), piksel(c.x + dx, c.y + dy)};
    } else if (szklo(e)) {
        const NaEkranie c2 = naOsi(s, std::min(e.y2, koniecToru));
        const auto druga = ramka(c2, odsuniecia, std::min(czesc, rogiWObrazie(c2, odsuniecia)));
        if (e.y2 < koniecToru) {
            r.drugaSciana = druga;
        }
        std::vector<NaEkranie> wszystkie = obrys;
        wszystkie.insert(wszystkie.end(), druga.begin(), druga.end());
        r.bryla = otoczka(std::move(wszystkie));
    } else {
        r.kreskowanie = kreskowanie(r.ramka);
    }
    r.napis = napisObok(obrys, c.x, podpisElementu(e, liczby), zajete);
    return r;
}

double odOdcinka(double x, double y, NaEkranie a, NaEkranie b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double d2 = dx * dx + dy * dy;
    const double t = d2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / d2, 0.0, 1.0) : 0;
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

double odRamki(double x, double y, const std::array<NaEkranie, 4> &r)
{
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < r.size(); ++i) {
        d = std::min(d, odOdcinka(x, y, r[i], r[(i + 1) % r.size()]));
    }
    return d;
}

// How far a point is from the text's box, its width at most its characters'.
double odNapisu(double x, double y, const Napis &n)
{
    if (n.tekst.empty()) {
        return std::numeric_limits<double>::infinity();
    }
    const auto znakow = std::count_if(n.tekst.begin(), n.tekst.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    });
    const double pol = static_cast<double>(znakow) * najszerszyZnakNapisu / 2.0;
    const double gora = n.nadPunktem ? n.gdzie.y - wysokoscNapisu : n.gdzie.y;
    const double dx = std::max({n.gdzie.x - pol - x, 0.0, x - (n.gdzie.x + pol)});
    const double dy = std::max({gora - y, 0.0, y - (gora + wysokoscNapisu)});
    return std::hypot(dx, dy);
}

} // namespace

std::vector<RysunekElementu> rysunekToru(const Scena &scena, const Tor &tor,
                                         const ZapisLiczb &liczby)
{
    std::vector<RysunekElementu> rysunek;
    std::vector<Napis> zajete;
    const Osie osie = osieRamki(scena);
    for (const Element &e : tor.widok()) {
        rysunek.push_back(rysunekElementu(scena, e, osie, liczby, zajete));
        if (!rysunek.back().napis.tekst.empty()) {
            zajete.push_back(rysunek.back().napis);
        }
    }
    return rysunek;
}

std::optional<int> elementPod(const Scena &scena, const Tor &tor, double x, double y)
{
    const std::vector<RysunekElementu> rysunek = rysunekToru(scena, tor, ZapisLiczb{});
    std::optional<int> najblizszy;
    double najmniej = chwytElementu;
    for (std::size_t i = 0; i < rysunek.size(); ++i) {
        const RysunekElementu &r = rysunek[i];
        double d = std::min(odRamki(x, y, r.ramka), odNapisu(x, y, r.napis));
        if (r.drugaSciana) {
            d = std::min(d, odRamki(x, y, *r.drugaSciana));
        }
        if (r.os) {
            d = std::min(d, odOdcinka(x, y, r.os->a, r.os->b));
        }
        if (d <= najmniej) {
            najmniej = d;
            najblizszy = static_cast<int>(i);
        }
    }
    return najblizszy;
}

std::int32_t yToruPod(const Scena &scena, double x, double y)
{
    const NaEkranie a = naOsi(scena, poczatekToru);
    const NaEkranie b = naOsi(scena, koniecToru);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double d2 = dx * dx + dy * dy;
    const double t = d2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / d2 : 0;
    const auto wzdluz = static_cast<std::int32_t>(
        std::lround(poczatekToru + t * static_cast<double>(koniecToru - poczatekToru)));
    return std::clamp(wzdluz, poczatekToru, koniecToru);
}

} // namespace orvensa
