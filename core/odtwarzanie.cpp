#include "odtwarzanie.h"

#include "scena.h"

#include <algorithm>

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
        return biegnie_ ? "Start" : "Pauza";
    case Akcja::nastepnaKlatka:
        fala_.takt();
        return {};
    case Akcja::poprzedniaKlatka:
        fala_.cofnij();
        return {};
    case Akcja::odPoczatku:
        fala_.odPoczatku();
        return "Od początku";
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
    return std::string(orvensa::opis(ustawienie).podpis) + ": " +
           std::to_string(this->wartosc(ustawienie));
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
            return "Tempo: " + std::string(t.nazwa);
        }
    }
    return {};
}

void Odtwarzanie::odNowa()
{
    fala_ = Fala();
    biegnie_ = true;
}

std::string Odtwarzanie::opis() const
{
    const Ustawienia u = fala_.ustawienia();
    return "Długość fali " + std::to_string(u.lambda) + ", amplituda " + std::to_string(u.amp) +
           ", perspektywa " + std::to_string(u.katp) + "°, obrót wokół osi z " +
           std::to_string(u.katz) + "°. Fala " + (biegnie_ ? "w ruchu" : "zatrzymana") + ".";
}

} // namespace orvensa
