#include "gif.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace orvensa {

std::size_t PaletaGif::miejsce(Kolor c) const
{
    std::size_t i = (c * 2654435761u) >> (32 - bityMiejsc);
    while (klucze_[i] != 0 && klucze_[i] != c) {
        i = (i + 1) & (miejsc - 1);
    }
    return i;
}

bool PaletaGif::dodaj(Kolor c)
{
    c |= 0xff000000u;
    const std::size_t i = miejsce(c);
    if (klucze_[i] == c) {
        return true;
    }
    if (rozmiar() == kolorowPalety) {
        return false;
    }
    klucze_[i] = c;
    numery_[i] = static_cast<std::uint8_t>(kolory_.size());
    kolory_.push_back(c);
    return true;
}

std::uint8_t PaletaGif::numer(Kolor c) const
{
    c |= 0xff000000u;
    const std::size_t i = miejsce(c);
    if (klucze_[i] != c) {
        throw std::out_of_range("a colour not in the palette");
    }
    return numery_[i];
}

// Neighbours mostly share a colour, so only a change of colour is looked up.
bool PaletaGif::dodaj(const Obraz &obraz, const Prostokat &r)
{
    for (int y = r.y; y <= r.dol(); ++y) {
        const Kolor *wiersz = obraz.wiersz(y);
        Kolor ostatni = 0;
        for (int x = r.x; x <= r.prawa(); ++x) {
            const Kolor c = wiersz[x] | 0xff000000u;
            if (c != ostatni && !dodaj(c)) {
                return false;
            }
            ostatni = c;
        }
    }
    return true;
}

void PaletaGif::wyczysc()
{
    kolory_.clear();
    klucze_.fill(0);
}

namespace {

constexpr int najwiekszyKod = 4095;

// The variable-length LZW code of one image, in 255-byte sub-blocks, as
// giflib writes it: a clear code first, the table cleared once it holds
// 4095 codes, a code grows a bit once the next free one no longer fits.
class Lzw
{
public:
    Lzw(std::vector<std::uint8_t> &wyjscie, int bity, TablicaLzw &tablica)
        : wyjscie_(wyjscie), bity_(bity), czysc_(1 << bity), koniec_(czysc_ + 1),
          nastepne_(tablica.nastepne), uzyte_(tablica.uzyte)
    {
        // A pixel is below 2^bity: the table is as large as the codes times that.
        const std::size_t miejsc = static_cast<std::size_t>(najwiekszyKod + 1) << bity;
        if (nastepne_.size() < miejsc) {
            nastepne_.resize(miejsc, 0);
        }
        wyjscie_.push_back(static_cast<std::uint8_t>(bity));
        odNowa();
        kod(czysc_);
    }

    void piksel(int p)
    {
        if (biezacy_ < 0) {
            biezacy_ = p;
            return;
        }
        const std::size_t klucz =
            (static_cast<std::size_t>(biezacy_) << bity_) + static_cast<std::size_t>(p);
        if (nastepne_[klucz] != 0) {
            biezacy_ = nastepne_[klucz];
            return;
        }
        kod(biezacy_);
        biezacy_ = p;
        if (wolny_ >= najwiekszyKod) {
            kod(czysc_);
            odNowa();
        } else {
            nastepne_[klucz] = static_cast<std::uint16_t>(wolny_++);
            uzyte_.push_back(klucz);
        }
    }

    void zakoncz()
    {
        kod(biezacy_);
        kod(koniec_);
        while (bitowWZapasie_ > 0) {
            bajt(static_cast<int>(zapas_ & 0xffu));
            zapas_ >>= 8;
            bitowWZapasie_ -= 8;
        }
        if (blok_[0] != 0) {
            wyjscie_.insert(wyjscie_.end(), blok_.begin(), blok_.begin() + blok_[0] + 1);
        }
        wyjscie_.push_back(0);
    }

private:
    void odNowa()
    {
        wolny_ = koniec_ + 1;
        szerokosc_ = bity_ + 1;
        granica_ = 1 << szerokosc_;
        for (const std::size_t k : uzyte_) {
            nastepne_[k] = 0;
        }
        uzyte_.clear();
    }

    void kod(int k)
    {
        zapas_ |= static_cast<std::uint32_t>(k) << bitowWZapasie_;
        bitowWZapasie_ += szerokosc_;
        while (bitowWZapasie_ >= 8) {
            bajt(static_cast<int>(zapas_ & 0xffu));
            zapas_ >>= 8;
            bitowWZapasie_ -= 8;
        }
        if (wolny_ >= granica_) {
            granica_ = 1 << ++szerokosc_;
        }
    }

    void bajt(int b)
    {
        if (blok_[0] == 255) {
            wyjscie_.insert(wyjscie_.end(), blok_.begin(), blok_.end());
            blok_[0] = 0;
        }
        blok_[++blok_[0]] = static_cast<std::uint8_t>(b);
    }

    std::vector<std::uint8_t> &wyjscie_;
    int bity_;
    int czysc_;
    int koniec_;
    int wolny_ = 0;
    int szerokosc_ = 0;
    int granica_ = 0;
    int biezacy_ = -1;
    std::uint32_t zapas_ = 0;
    int bitowWZapasie_ = 0;
    std::array<std::uint8_t, 256> blok_{};
    // The previous image's entries are cleared as the first thing.
    std::vector<std::uint16_t> &nastepne_;
    std::vector<std::size_t> &uzyte_;
};

// Bits per index for a palette of this many colours, as a GIF counts them.
int bityPalety(int kolorow)
{
    int bity = 1;
    while ((1 << bity) < kolorow) {
        ++bity;
    }
    return bity;
}

// From row y on, the whole rows whose colours fit in one palette; when not
// even row y fits, as much of it from column x as does.
Prostokat czescZPaleta(const Obraz &obraz, const Prostokat &r, int y, int x, PaletaGif &paleta)
{
    paleta.wyczysc();
    if (x == r.x) {
        int dol = y;
        while (dol <= r.dol()) {
            PaletaGif proba = paleta;
            if (!proba.dodaj(obraz, {r.x, dol, r.szerokosc, 1})) {
                break;
            }
            paleta = std::move(proba);
            ++dol;
        }
        if (dol > y) {
            return {r.x, y, r.szerokosc, dol - y};
        }
        paleta.wyczysc();
    }
    int prawa = x;
    while (prawa <= r.prawa() && paleta.dodaj(obraz.piksel(prawa, y))) {
        ++prawa;
    }
    return {x, y, prawa - x, 1};
}

} // namespace

void PisarzGif::dodaj(const Obraz &obraz, const Prostokat &r, int opoznienie)
{
    wlasna_.wyczysc();
    if (wlasna_.dodaj(obraz, r)) {
        dodaj(obraz, r, opoznienie, wlasna_);
        return;
    }
    PaletaGif &paleta = wlasna_;
    int y = r.y;
    int x = r.x;
    while (y <= r.dol()) {
        const Prostokat czesc = czescZPaleta(obraz, r, y, x, paleta);
        const bool ostatnia = czesc.dol() == r.dol() && czesc.prawa() == r.prawa();
        dodaj(obraz, czesc, ostatnia ? opoznienie : 0, paleta);
        if (czesc.prawa() < r.prawa()) {
            x = czesc.prawa() + 1;
        } else {
            x = r.x;
            y = czesc.dol() + 1;
        }
    }
}

PisarzGif::PisarzGif(int szerokosc, int wysokosc, const PaletaGif *globalna) : globalna_(globalna)
{
    // The header, palette and loop before the first image.
    dane_.reserve(1024);
    for (const char c : std::string_view("GIF89a")) {
        bajt(c);
    }
    slowo(szerokosc);
    slowo(wysokosc);
    // Eight bits of colour resolution; a global table of 256 entries or none.
    bajt(globalna_ ? 0xf7 : 0x70);
    bajt(0);
    bajt(0);
    if (globalna_) {
        paleta(*globalna_, 8);
    }
    // The application extension that makes viewers loop for ever.
    static constexpr std::uint8_t petla[] = {0x21, 0xff, 11,  'N', 'E', 'T', 'S', 'C', 'A', 'P',
                                             'E',  '2',  '.', '0', 3,   1,   0,   0,   0};
    dane_.insert(dane_.end(), std::begin(petla), std::end(petla));
}

void PisarzGif::paleta(const PaletaGif &p, int bity)
{
    const std::span<const Kolor> kolory = p.kolory();
    for (int i = 0; i < (1 << bity); ++i) {
        const Kolor c = i < p.rozmiar() ? kolory[static_cast<std::size_t>(i)] : 0;
        bajt(czerwonaSkladowa(c));
        bajt(zielonaSkladowa(c));
        bajt(niebieskaSkladowa(c));
    }
}

void PisarzGif::dodaj(const Obraz &obraz, const Prostokat &r, int opoznienie, const PaletaGif &p)
{
    // Graphic control: left in place, no transparency, the delay.
    bajt(0x21);
    bajt(0xf9);
    bajt(4);
    bajt(0x04);
    slowo(opoznienie);
    bajt(0xff);
    bajt(0);

    bajt(0x2c);
    slowo(r.x);
    slowo(r.y);
    slowo(r.szerokosc);
    slowo(r.wysokosc);
    const bool lokalna = &p != globalna_;
    const int bity = lokalna ? bityPalety(p.rozmiar()) : 8;
    bajt(lokalna ? 0x80 | (bity - 1) : 0);
    if (lokalna) {
        paleta(p, bity);
    }
    Lzw lzw(dane_, std::max(bity, 2), tablica_);
    for (int y = r.y; y <= r.dol(); ++y) {
        const Kolor *wiersz = obraz.wiersz(y);
        Kolor ostatni = wiersz[r.x] | 0xff000000u;
        int numer = p.numer(ostatni);
        for (int x = r.x; x <= r.prawa(); ++x) {
            const Kolor c = wiersz[x] | 0xff000000u;
            if (c != ostatni) {
                ostatni = c;
                numer = p.numer(c);
            }
            lzw.piksel(numer);
        }
    }
    lzw.zakoncz();
}

std::vector<std::uint8_t> PisarzGif::zamknij()
{
    bajt(0x3b);
    return std::move(dane_);
}

} // namespace orvensa
