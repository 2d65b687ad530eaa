#include "odtwarzanie.h"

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

double skalaWypelnienia(double szerokosc, double wysokosc)
{
    return std::min(szerokosc / szerokoscObrazu, wysokosc / wysokoscObrazu);
}

int rozmiarZapisu(int rozmiar)
{
    return std::find(rozmiaryZapisu.begin(), rozmiaryZapisu.end(), rozmiar) != rozmiaryZapisu.end()
               ? rozmiar
               : rozmiaryZapisu.front();
}

bool Odtwarzanie::dostepna(Akcja akcja) const
{
    switch (akcja) {
    case Akcja::nastepnaKlatka:
        return !biegnie_;
    case Akcja::poprzedniaKlatka:
        return !biegnie_ && fala_.moznaCofnac();
    case Akcja::start:
    case Akcja::pauza:
    case Akcja::startPauza:
    case Akcja::odPoczatku:
        break;
    }
    return true;
}

std::string Odtwarzanie::wykonaj(Akcja akcja)
{
    if (!dostepna(akcja)) {
        return {};
    }
    switch (akcja) {
    case Akcja::start:
        biegnie_ = true;
        fala_.start();
        return {};
    case Akcja::pauza:
        biegnie_ = false;
        return {};
    case Akcja::startPauza:
        wykonaj(biegnie_ ? Akcja::pauza : Akcja::start);
        return t(biegnie_ ? doTlumaczenia("orvensa", "Start") : doTlumaczenia("orvensa", "Pauza"));
    case Akcja::nastepnaKlatka:
        fala_.takt();
        return {};
    case Akcja::poprzedniaKlatka:
        fala_.cofnij();
        return {};
    case Akcja::odPoczatku:
        fala_.odPoczatku();
        return t(doTlumaczenia("orvensa", "Od początku"));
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
    return wstaw(t(doTlumaczenia("orvensa", "%1: %2%3")),
                 {t(o.podpis), std::to_string(this->wartosc(ustawienie)), t(o.jednostka)});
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

std::string Odtwarzanie::ustawTempo(ustawienia::Tempo tempo)
{
    fala_.ustawTempo(tempo);
    for (const OpisTempa &t : opisyTempa) {
        if (t.tempo == tempo) {
            return wstaw(this->t(doTlumaczenia("orvensa", "Tempo: %1")), {this->t(t.nazwa)});
        }
    }
    return {};
}

std::string Odtwarzanie::ustawPredkosc(ustawienia::Predkosc predkosc)
{
    fala_.ustawPredkosc(predkosc);
    for (const OpisPredkosci &p : opisyPredkosci) {
        if (p.predkosc == predkosc) {
            return t(p.nazwa);
        }
    }
    return {};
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

std::vector<std::string> Odtwarzanie::wierszeNaObrazku() const
{
    if (!wartosci_) {
        return {};
    }
    return wierszeWartosci(wartosci(fala_));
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
    return w;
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
    fala_.przewin(w.takt);
    biegnie_ = !w.pauza;
    wartosci_ = w.wartosci;
}

void Odtwarzanie::odNowa()
{
    nowaFala(Fala());
    biegnie_ = true;
    wartosci_ = false;
}

Wartosci wartosci(const Fala &fala)
{
    // A tick adds twice its own seconds to the scene's time: 0.08 every 40 ms.
    constexpr double jednostekNaSekunde = 2.0;
    constexpr double sekundOkresu = ustawienia::taktowOkresu * ustawienia::interwalMs / 1000.0;
    const Ustawienia u = fala.ustawienia();
    const double lambda = u.lambda;
    const double okres = fala.predkosc() == ustawienia::Predkosc::stala
                             ? sekundOkresu * lambda / ustawienia::lambda.domyslnie
                             : sekundOkresu;
    return {
        lambda,       okres, 1.0 / okres, lambda / okres, fala.scena().czas / jednostekNaSekunde,
        double(u.amp)};
}

namespace {

// A number with that many decimals and a decimal comma, as Polish writes it,
// whatever the C locale.
std::string liczba(double v, int miejsc)
{
    const double mnoznik = std::pow(10.0, miejsc);
    const long long calosc = std::llround(v * mnoznik);
    const long long dzielnik = std::llround(mnoznik);
    std::string t = std::to_string(calosc / dzielnik);
    if (miejsc > 0) {
        std::string ulamek = std::to_string(calosc % dzielnik);
        ulamek.insert(0, static_cast<std::size_t>(miejsc) - ulamek.size(), '0');
        t += "," + ulamek;
    }
    return t;
}

} // namespace

std::vector<std::string> wierszeWartosci(const Wartosci &w)
{
    return {
        "λ = " + liczba(w.lambda, 0) + " j.",        "T = " + liczba(w.okres, 2) + " s",
        "f = " + liczba(w.czestotliwosc, 3) + " Hz", "v = " + liczba(w.predkosc, 1) + " j./s",
        "t = " + liczba(w.czas, 2) + " s",           "A = " + liczba(w.amplituda, 0) + " j.",
    };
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
        o += " " +
             t(doTlumaczenia("orvensa",
                             "długości w jednostkach modelu (j.), tych samych co na suwakach."));
    }
    return o;
}

} // namespace orvensa
