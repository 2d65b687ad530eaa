#include "odtwarzanie.h"

#include "dane.h"
#include "interpunkcja.h"
#include "scena.h"

#include <algorithm>
#include <cmath>

namespace orvensa {

const OpisUstawienia &opis(Ustawienie ustawienie)
{
    return opisyUstawien[static_cast<std::size_t>(ustawienie)];
}

std::string nazwaRozmiaru(int rozmiar)
{
    return "×" + std::to_string(rozmiar) + " (" + std::to_string(szerokoscObrazu * rozmiar) +
           " × " + std::to_string(wysokoscObrazu * rozmiar) + ")";
}

double skalaWypelnienia(double szerokosc, double wysokosc, int wysokoscKlatki)
{
    return std::min(szerokosc / szerokoscObrazu, wysokosc / wysokoscKlatki);
}

int rozmiarZapisu(int rozmiar)
{
    return wyborOWartosci(Polecenie::rozmiarZapisu, rozmiar) ? rozmiar
                                                             : polecenia::rozmiary.front().wartosc;
}

std::string podpisWyboru(Polecenie grupa, const Wybor &wybor)
{
    return grupa == Polecenie::rozmiarZapisu ? nazwaRozmiaru(wybor.wartosc)
                                             : std::string(wybor.podpis);
}

std::optional<Ustawienie> ustawienieDla(Polecenie polecenie)
{
    for (const OpisUstawienia &o : opisyUstawien) {
        if (o.polecenie == polecenie) {
            return o.ustawienie;
        }
    }
    return std::nullopt;
}

bool Odtwarzanie::dostepna(Polecenie polecenie) const
{
    switch (orvensa::opis(polecenie).kiedy) {
    case Kiedy::wPauzie:
        return !biegnie_;
    case Kiedy::gdyMoznaCofnac:
        return !biegnie_ && fala_.moznaCofnac();
    case Kiedy::gdyCoDrugaSieZapetla:
        return fala_.taktowPowtorzenia() % 2 == 0;
    case Kiedy::zSonda:
        return sonda_.has_value();
    case Kiedy::zawsze:
        break;
    }
    return true;
}

std::string Odtwarzanie::wykonaj(Polecenie polecenie, std::int32_t wartosc)
{
    if (!dostepna(polecenie)) {
        return {};
    }
    if (const auto u = ustawienieDla(polecenie)) {
        return ustaw(*u, wartosc);
    }
    switch (polecenie) {
    case Polecenie::start:
        biegnie_ = true;
        fala_.start();
        return {};
    case Polecenie::pauza:
        biegnie_ = false;
        return {};
    case Polecenie::startPauza:
        wykonaj(biegnie_ ? Polecenie::pauza : Polecenie::start);
        return t(biegnie_ ? doTlumaczenia("orvensa", "Start") : doTlumaczenia("orvensa", "Pauza"));
    case Polecenie::nastepnaKlatka:
        takt();
        return {};
    case Polecenie::poprzedniaKlatka:
        fala_.cofnij();
        return {};
    case Polecenie::odPoczatku:
        fala_.odPoczatku();
        return t(doTlumaczenia("orvensa", "Od początku"));
    case Polecenie::wartosci:
        return pokazWartosci(wartosc != 0);
    case Polecenie::linijka:
        return przelacz(linijka_, wartosc != 0, doTlumaczenia("orvensa", "Linijka: pokazana"),
                        doTlumaczenia("orvensa", "Linijka: ukryta"));
    case Polecenie::sonda:
        return ustawSonde(wartosc != 0 ? std::optional(sonda_.value_or(ostatniaSonda_))
                                       : std::nullopt);
    case Polecenie::sondaWstecz:
        return ustawSonde(*sonda_ - ustawienia::krokSondy);
    case Polecenie::sondaNaprzod:
        return ustawSonde(*sonda_ + ustawienia::krokSondy);
    case Polecenie::polozenieSondy:
        return ustawSonde(wartosc);
    case Polecenie::grzbiet:
        return przelacz(grzbiet_, wartosc != 0,
                        doTlumaczenia("orvensa", "Grzbiet fali: zaznaczony"),
                        doTlumaczenia("orvensa", "Grzbiet fali: bez zaznaczenia"));
    case Polecenie::energia:
        return przelacz(energia_, wartosc != 0,
                        doTlumaczenia("orvensa", "Przepływ energii: pokazany"),
                        doTlumaczenia("orvensa", "Przepływ energii: ukryty"));
    case Polecenie::tempo:
    case Polecenie::predkosc:
    case Polecenie::jednostki:
    case Polecenie::polaryzacja:
    case Polecenie::rodzajFali:
    case Polecenie::rozmiarZapisu:
    case Polecenie::klatkiZapisu:
        return wybierz(polecenie, wartosc);
    default:
        break;
    }
    return {};
}

std::string Odtwarzanie::ustaw(Ustawienie ustawienie, std::int32_t wartosc)
{
    switch (ustawienie) {
    case Ustawienie::obrot:
        fala_.ustawKatz(wartosc);
        break;
    case Ustawienie::perspektywa:
        fala_.ustawKatp(wartosc);
        break;
    case Ustawienie::dlugoscFali:
        fala_.ustawLambda(wartosc);
        break;
    case Ustawienie::amplituda:
        fala_.ustawAmp(wartosc);
        break;
    }
    const OpisUstawienia &o = orvensa::opis(ustawienie);
    const std::string podpis = t(orvensa::opis(o.polecenie).podpis);
    // The wavelength in the units the values show it in, so that they agree.
    if (ustawienie == Ustawienie::dlugoscFali && jednostki_ != Jednostki::model) {
        return wstaw(t(doTlumaczenia("orvensa", "%1: %2")),
                     {podpis, dlugoscFali(this->wartosc(ustawienie), jednostki_, tlumaczenie_)});
    }
    return wstaw(t(doTlumaczenia("orvensa", "%1: %2%3")),
                 {podpis, std::to_string(this->wartosc(ustawienie)), t(o.jednostka)});
}

// A value that is none of the group's choices leaves it as it was.
std::string Odtwarzanie::wybierz(Polecenie grupa, std::int32_t wartosc)
{
    const Wybor *w = wyborOWartosci(grupa, wartosc);
    if (!w) {
        return {};
    }
    switch (grupa) {
    case Polecenie::tempo:
        fala_.ustawTempo(static_cast<ustawienia::Tempo>(wartosc));
        return wstaw(t(doTlumaczenia("orvensa", "Tempo: %1")), {t(w->podpis)});
    case Polecenie::predkosc:
        // A fixed period is the model's alone: choosing it leaves real units.
        if (wartosc != static_cast<std::int32_t>(ustawienia::Predkosc::stala)) {
            wybierzJednostki(Jednostki::model);
        }
        fala_.ustawPredkosc(static_cast<ustawienia::Predkosc>(wartosc));
        return t(w->podpis);
    case Polecenie::jednostki:
        wybierzJednostki(static_cast<Jednostki>(wartosc));
        return wstaw(t(doTlumaczenia("orvensa", "Jednostki: %1")), {t(w->podpis)});
    case Polecenie::polaryzacja:
        fala_.ustawPolaryzacje(static_cast<Polaryzacja>(wartosc));
        return wstaw(t(doTlumaczenia("orvensa", "Polaryzacja: %1")), {t(w->podpis)});
    case Polecenie::rodzajFali:
        fala_.ustawRodzaj(static_cast<RodzajFali>(wartosc));
        return wstaw(t(doTlumaczenia("orvensa", "Fala: %1")), {t(w->podpis)});
    case Polecenie::rozmiarZapisu:
        rozmiarZapisu_ = wartosc;
        return {};
    case Polecenie::klatkiZapisu:
        klatkiZapisu_ = wartosc;
        return {};
    default:
        break;
    }
    return {};
}

std::int32_t Odtwarzanie::wartosc(Ustawienie ustawienie) const
{
    const Ustawienia u = fala_.ustawienia();
    switch (ustawienie) {
    case Ustawienie::obrot:
        return u.katz;
    case Ustawienie::perspektywa:
        return u.katp;
    case Ustawienie::dlugoscFali:
        return u.lambda;
    case Ustawienie::amplituda:
        break;
    }
    return u.amp;
}

std::int32_t Odtwarzanie::wartosc(Polecenie polecenie) const
{
    if (const auto u = ustawienieDla(polecenie)) {
        return wartosc(*u);
    }
    switch (polecenie) {
    case Polecenie::tempo:
        return static_cast<std::int32_t>(fala_.tempo());
    case Polecenie::predkosc:
        return static_cast<std::int32_t>(fala_.predkosc());
    case Polecenie::rozmiarZapisu:
        return rozmiarZapisu_;
    case Polecenie::klatkiZapisu:
        return klatkiZapisu_;
    case Polecenie::wartosci:
        return wartosci_ ? 1 : 0;
    case Polecenie::linijka:
        return linijka_ ? 1 : 0;
    case Polecenie::grzbiet:
        return grzbiet_ ? 1 : 0;
    case Polecenie::sonda:
        return sonda_ ? 1 : 0;
    case Polecenie::polozenieSondy:
        return sonda_.value_or(ostatniaSonda_);
    case Polecenie::jednostki:
        return static_cast<std::int32_t>(jednostki_);
    case Polecenie::polaryzacja:
        return static_cast<std::int32_t>(fala_.polaryzacja());
    case Polecenie::rodzajFali:
        return static_cast<std::int32_t>(fala_.rodzaj());
    case Polecenie::energia:
        return energia_ ? 1 : 0;
    default:
        break;
    }
    return 0;
}

Stan Odtwarzanie::stan() const
{
    Stan s;
    for (const OpisPolecenia &p : tabelaPolecen) {
        const auto i = static_cast<std::size_t>(p.id);
        s.wartosci[i] = wartosc(p.id);
        s.dostepne[i] = dostepna(p.id);
    }
    s.biegnie = biegnie_;
    s.interwal = fala_.interwal();
    s.takty = fala_.takty();
    s.opis = opis();
    s.wiersze = wierszeNaObrazku();
    return s;
}

std::string Odtwarzanie::pokazWartosci(bool pokaz)
{
    if (pokaz != wartosci_) {
        ++podstawa_;
    }
    wartosci_ = pokaz;
    return t(pokaz ? doTlumaczenia("orvensa", "Wartości: pokazane")
                   : doTlumaczenia("orvensa", "Wartości: ukryte"));
}

std::string Odtwarzanie::przelacz(bool &pole, bool wlaczony, std::string_view wlaczone,
                                  std::string_view wylaczone)
{
    if (pole != wlaczony) {
        ++podstawa_;
    }
    pole = wlaczony;
    return t(wlaczony ? wlaczone : wylaczone);
}

std::optional<std::int32_t> Odtwarzanie::chwytSondy(double x, double y) const
{
    if (!sonda_) {
        return std::nullopt;
    }
    if (odMarkeraSondy(fala_.scena(), *sonda_, x, y) > chwytMarkeraSondy) {
        return std::nullopt;
    }
    return sonda_;
}

// A probe held to the axis; its caption says where it stands.
std::string Odtwarzanie::ustawSonde(std::optional<std::int32_t> y)
{
    if (y) {
        y = ustawienia::sonda.przytnij(*y);
        ostatniaSonda_ = *y;
    }
    if (y != sonda_) {
        ++podstawa_;
    }
    sonda_ = y;
    if (!y) {
        return t(doTlumaczenia("orvensa", "Sonda: wyłączona"));
    }
    return wstaw(t(doTlumaczenia("orvensa", "Sonda: y = %1")),
                 {dlugoscFali(*y, jednostki_, tlumaczenie_, 1)});
}

void Odtwarzanie::wybierzJednostki(Jednostki jednostki)
{
    if (jednostki != jednostki_) {
        ++podstawa_;
    }
    jednostki_ = jednostki;
    // Real units are real waves: they travel at the speed of light.
    if (jednostki != Jednostki::model && fala_.predkosc() != ustawienia::Predkosc::stala) {
        fala_.ustawPredkosc(ustawienia::Predkosc::stala);
    }
}

std::vector<std::string> Odtwarzanie::wierszeNaObrazku() const
{
    return nakladki().wiersze(fala_);
}

std::string Odtwarzanie::dane() const
{
    return daneCsv(fala_, jednostki_, tlumaczenie_, sonda_, energia_);
}

Widok Odtwarzanie::widok() const
{
    Widok w;
    w.ustawienia = fala_.ustawienia();
    w.takt = fala_.takty();
    w.pauza = !biegnie_;
    w.tempo = fala_.tempo();
    w.predkosc = fala_.predkosc();
    w.wartosci = wartosci_;
    w.linijka = linijka_;
    w.grzbiet = grzbiet_;
    w.sonda = sonda_;
    w.jednostki = jednostki_;
    w.polaryzacja = fala_.polaryzacja();
    w.rodzaj = fala_.rodzaj();
    w.energia = energia_;
    return w;
}

int Odtwarzanie::coIleTaktowKlatka() const
{
    return dostepna(Polecenie::klatkiZapisu) ? klatkiZapisu_ : 1;
}

std::string Odtwarzanie::opisAnimacji(std::uint64_t bajtow) const
{
    const std::uint64_t takty = fala_.taktowPowtorzenia();
    const int co = coIleTaktowKlatka();
    const std::uint64_t okresow = fala_.okresowPowtorzenia();
    constexpr std::uint64_t mega = 1000000;
    const std::string rozmiar = bajtow >= mega ? wstaw(t(doTlumaczenia("orvensa", "około %1 MB")),
                                                       {std::to_string((bajtow + mega / 2) / mega)})
                                               : wstaw(t(doTlumaczenia("orvensa", "około %1 kB")),
                                                       {std::to_string((bajtow + 500) / 1000)});
    return wstaw(
        t(co == 2 ? doTlumaczenia("orvensa", "okresy fali: %1, klatki: %2, co druga "
                                             "(12,5 na sekundę), %3")
                  : doTlumaczenia("orvensa", "okresy fali: %1, klatki: %2, wszystkie "
                                             "(25 na sekundę), %3")),
        {std::to_string(okresow), std::to_string(takty / static_cast<std::uint64_t>(co)), rozmiar});
}

void Odtwarzanie::takt()
{
    if (fala_.takty() >= najwiecejTaktow) {
        fala_.odPoczatku();
    } else {
        fala_.takt();
    }
}

void Odtwarzanie::nowaFala(const Fala &fala)
{
    podstawa_ += fala_.klatki();
    fala_ = fala;
}

void Odtwarzanie::ustawWidok(const Widok &w)
{
    nowaFala(Fala(w.ustawienia));
    fala_.ustawTempo(w.tempo);
    if (w.predkosc != fala_.predkosc()) {
        fala_.ustawPredkosc(w.predkosc);
    }
    if (w.polaryzacja != fala_.polaryzacja()) {
        fala_.ustawPolaryzacje(w.polaryzacja);
    }
    if (w.rodzaj != fala_.rodzaj()) {
        fala_.ustawRodzaj(w.rodzaj);
    }
    fala_.przewin(w.takt);
    biegnie_ = !w.pauza;
    wartosci_ = w.wartosci;
    linijka_ = w.linijka;
    grzbiet_ = w.grzbiet;
    sonda_ = w.sonda;
    ostatniaSonda_ = w.sonda.value_or(ustawienia::sonda.domyslnie);
    jednostki_ = w.jednostki;
    energia_ = w.energia;
}

void Odtwarzanie::odNowa()
{
    nowaFala(Fala());
    biegnie_ = true;
    wartosci_ = false;
    linijka_ = false;
    grzbiet_ = false;
    sonda_.reset();
    ostatniaSonda_ = ustawienia::sonda.domyslnie;
    jednostki_ = Jednostki::model;
    energia_ = false;
}

std::string Odtwarzanie::opis() const
{
    const Ustawienia u = fala_.ustawienia();
    std::string o = wstaw(t(doTlumaczenia("orvensa", "Długość fali %1, amplituda %2, perspektywa "
                                                     "%3°, obrót wokół osi z %4°.")),
                          {std::to_string(u.lambda), std::to_string(u.amp), std::to_string(u.katp),
                           std::to_string(u.katz)}) +
                    " " +
                    t(biegnie_ ? doTlumaczenia("orvensa", "Fala w ruchu.")
                               : doTlumaczenia("orvensa", "Fala zatrzymana."));
    if (wartosci_) {
        o += " " + t(doTlumaczenia("orvensa", "Wartości:"));
        for (const std::string &w : wierszeNaObrazku()) {
            o += " " + w + ";";
        }
        o += " " + (jednostki_ == Jednostki::model
                        ? t(doTlumaczenia("orvensa", "długości w jednostkach modelu (j.), tych "
                                                     "samych co na suwakach."))
                        : wstaw(t(doTlumaczenia("orvensa", "jednostka modelu (j.) to %1; fala "
                                                           "biegnie z prędkością światła c.")),
                                {dlugoscFali(1, jednostki_, tlumaczenie_)}));
    }
    if (fala_.polaryzacja() != Polaryzacja::pionowa) {
        const Wybor *w =
            wyborOWartosci(Polecenie::polaryzacja, static_cast<std::int32_t>(fala_.polaryzacja()));
        o += " " + wstaw(t(doTlumaczenia("orvensa", "Polaryzacja: %1.")), {t(w->podpis)});
    }
    if (fala_.rodzaj() == RodzajFali::stojaca) {
        o += " " + t(doTlumaczenia("orvensa", "Fala stojąca: odbita od lustra w y = 225 j., E ma "
                                              "przy nim węzeł, a B strzałkę."));
    }
    if (energia_) {
        o += " " + t(doTlumaczenia("orvensa", "Fioletowe strzałki wzdłuż osi: przepływ energii, "
                                              "wektor Poyntinga S."));
    }
    if (linijka_) {
        o += " " + bezPodwojnejKropki(wstaw(
                       t(doTlumaczenia("orvensa", "Wzdłuż osi fali linijka z podziałką co %1.")),
                       {dlugoscFali(krokLinijki, jednostki_, tlumaczenie_, 1)}));
    }
    if (grzbiet_) {
        o += " " + t(doTlumaczenia("orvensa", "Jeden grzbiet pola E jest zaznaczony."));
    }
    if (sonda_) {
        o += " " + wstaw(t(doTlumaczenia("orvensa", "Sonda w y = %1; pod obrazem wykres E i B w "
                                                    "tym miejscu przez jeden okres.")),
                         {dlugoscFali(*sonda_, jednostki_, tlumaczenie_, 1)});
    }
    return o;
}

} // namespace orvensa
