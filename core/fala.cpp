/*
 * Runs the wave's scene: a setter stores its value in the scene, held to its range where it has
 * one, and a tick or a step back changes the time. Control then goes through uruchom, which asks
 * lancuch for the stages to re-run and runs them in order on the one shared scene, the last
 * counting a new frame. The ring of earlier times and the tick count change together with a tick
 * or a step back.
 */
#include "fala.h"

#include "obrot.h"
#include "rzut.h"

#include <numeric>

namespace orvensa {

namespace {

// Each chain is a tail of this one array, so a stage never runs without those after it. The spans
// point into static storage and stay valid for any caller.
constexpr Etap odUkladu[] = {Etap::uklad, Etap::em, Etap::obrotz, Etap::rysuj};
constexpr std::span<const Etap> odEm(odUkladu + 1, 3);
constexpr std::span<const Etap> odObrotz(odUkladu + 2, 2);
constexpr std::span<const Etap> tylkoRysuj(odUkladu + 3, 1);

} // namespace

std::span<const Etap> lancuch(Wejscie wejscie)
{
    switch (wejscie) {
    case Wejscie::amplituda:
        return odUkladu;
    case Wejscie::dlugoscFali:
    case Wejscie::takt:
    case Wejscie::start:
    case Wejscie::czas:
    case Wejscie::predkosc:
    case Wejscie::ksztalt:
        return odEm;
    case Wejscie::obrot:
        return odObrotz;
    case Wejscie::perspektywa:
        return tylkoRysuj;
    }
    // Reached only by a value outside the enumerators: an empty chain, so no stage runs and no
    // frame is counted.
    return {};
}

Fala::Fala() : Fala(ustawienia::domyslne) {}

Fala::Fala(const Ustawienia &u)
{
    scena_.domyslne();
    scena_.katz = ustawienia::katz.przytnij(u.katz);
    scena_.katp = ustawienia::katp.przytnij(u.katp);
    scena_.lambda = ustawienia::lambda.przytnij(u.lambda);
    scena_.amp = ustawienia::amp.przytnij(u.amp);
    uruchom(Wejscie::amplituda);
}

Ustawienia Fala::ustawienia() const
{
    // Filled by position, so the order here must follow that of the fields in Ustawienia.
    return {scena_.katz, scena_.katp, scena_.lambda, scena_.amp};
}

void Fala::ustawKatz(std::int32_t katz)
{
    scena_.katz = ustawienia::katz.przytnij(katz);
    uruchom(Wejscie::obrot);
}

void Fala::ustawKatp(std::int32_t katp)
{
    scena_.katp = ustawienia::katp.przytnij(katp);
    uruchom(Wejscie::perspektywa);
}

void Fala::ustawLambda(std::int32_t lambda)
{
    scena_.lambda = ustawienia::lambda.przytnij(lambda);
    uruchom(Wejscie::dlugoscFali);
}

void Fala::ustawAmp(std::int32_t amp)
{
    scena_.amp = ustawienia::amp.przytnij(amp);
    uruchom(Wejscie::amplituda);
}

ustawienia::Predkosc Fala::predkosc() const
{
    return scena_.stalaPredkosc ? ustawienia::Predkosc::stala : ustawienia::Predkosc::stalyOkres;
}

void Fala::ustawPredkosc(ustawienia::Predkosc predkosc)
{
    scena_.stalaPredkosc = predkosc == ustawienia::Predkosc::stala;
    uruchom(Wejscie::predkosc);
}

void Fala::ustawPolaryzacje(Polaryzacja polaryzacja)
{
    scena_.polaryzacja = polaryzacja;
    uruchom(Wejscie::ksztalt);
}

void Fala::ustawRodzaj(RodzajFali rodzaj)
{
    scena_.rodzaj = rodzaj;
    uruchom(Wejscie::ksztalt);
}

void Fala::ustawTor(const Tor &tor)
{
    scena_.tor = tor;
    uruchom(Wejscie::ksztalt);
}

// At the constant speed a period is taktowOkresu * lambda / lambda0 ticks,
// 5 lambda / 4 with the default lambda 200: whole after lambda0 / gcd(taktowOkresu
// * lambda, lambda0) periods, 4 / gcd(lambda, 4) of them.
std::uint64_t Fala::okresowPowtorzenia() const
{
    if (!scena_.stalaPredkosc) {
        return 1;
    }
    const auto lambda = static_cast<std::uint64_t>(scena_.lambda);
    const auto lambda0 = static_cast<std::uint64_t>(ustawienia::lambda.domyslnie);
    // With lambda 201: gcd(250 * 201, 200) = 50, so 200 / 50 = 4 periods.
    return lambda0 / std::gcd(ustawienia::taktowOkresu * lambda, lambda0);
}

std::uint64_t Fala::taktowPowtorzenia() const
{
    const auto lambda = static_cast<std::uint64_t>(
        scena_.stalaPredkosc ? scena_.lambda : ustawienia::lambda.domyslnie);
    const auto lambda0 = static_cast<std::uint64_t>(ustawienia::lambda.domyslnie);
    // Multiplied before dividing, which keeps the integer division exact: lambda 201 gives 4 * 250
    // * 201 / 200 = 1005 ticks. With a fixed period lambda stands at lambda0 and cancels out,
    // leaving taktowOkresu.
    return okresowPowtorzenia() * ustawienia::taktowOkresu * lambda / lambda0;
}

void Fala::takt()
{
    przewin(1);
}

void Fala::start()
{
    // The time and the tick count stay, but cofnij has nothing to go back to until the next tick.
    poprzednieCzasy_.wyczysc();
    uruchom(Wejscie::start);
}

bool Fala::cofnij()
{
    if (poprzednieCzasy_.pusta()) {
        return false;
    }
    // Only the time comes back: the settings remain the current ones, so the frame differs from
    // the earlier one if they changed since.
    scena_.czas = poprzednieCzasy_.zdejmij();
    --takty_;
    uruchom(Wejscie::czas);
    return true;
}

void Fala::odPoczatku()
{
    poprzednieCzasy_.wyczysc();
    scena_.czas = 0.0;
    takty_ = 0;
    uruchom(Wejscie::czas);
}

void PoprzednieCzasy::dodaj(double czas)
{
    // When full, this index is poczatek_ itself, so the oldest time is overwritten and the start
    // moves on. With three places and the start at 0, the fourth time goes to place 0 and the
    // start becomes 1.
    czasy_[(poczatek_ + ile_) % czasy_.size()] = czas;
    if (ile_ < czasy_.size()) {
        ++ile_;
    } else {
        poczatek_ = (poczatek_ + 1) % czasy_.size();
    }
}

double PoprzednieCzasy::zdejmij()
{
    --ile_;
    return czasy_[(poczatek_ + ile_) % czasy_.size()];
}

void Fala::przewin(std::uint64_t ile)
{
    if (ile == 0) {
        return;
    }
    for (std::uint64_t t = 0; t < ile; ++t) {
        // Kept before the step, so that cofnij gets the time this tick began from.
        poprzednieCzasy_.dodaj(scena_.czas);
        scena_.krokczasu(ustawienia::interwalMs);
    }
    takty_ += ile;
    uruchom(Wejscie::takt);
}

// Drawing, the second half of rysuj, is the caller's: the screen tables are
// ready and a frame is due.
void Fala::uruchom(Wejscie wejscie)
{
    // The bench's steady state follows the wave's shape and wavelength.
    if (wejscie == Wejscie::ksztalt || wejscie == Wejscie::dlugoscFali) {
        scena_.rozwiazTor();
    }
    for (const Etap etap : lancuch(wejscie)) {
        switch (etap) {
        case Etap::uklad:
            scena_.uklad();
            break;
        case Etap::em:
            scena_.em();
            break;
        case Etap::obrotz:
            obrotz(scena_);
            break;
        case Etap::rysuj:
            rzutuj(scena_);
            ++klatki_;
            break;
        }
    }
}

} // namespace orvensa
