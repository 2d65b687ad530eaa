/*
 * Carries out commands on one settings value and one running wave, and answers what can be asked
 * of them: availability, values, captions, the view, a description in words. A command passes the
 * availability check first, then goes to its own handler (running, probes, stopwatch, field,
 * bench) or to the general change that the command table's row describes. The settings hold what
 * was chosen and the wave holds its own copy, so a change of the wave has to reach both. podstawa_
 * counts picture changes made beside the wave's own frames. Loading a view or starting anew writes
 * the settings first and then builds a new wave from them.
 */
#include "odtwarzanie.h"

#include "dane.h"
#include "elementy.h"
#include "interpunkcja.h"
#include "scena.h"

#include <algorithm>
#include <cmath>

namespace orvensa {

namespace {

// The kind of element a command adds.
RodzajElementu rodzajDodawany(Polecenie p)
{
    // Whatever is not listed comes out as a polariser, so this is meant for the adding commands
    // alone; naTorze gets here after its other cases have returned.
    switch (p) {
    case Polecenie::dodajCwiercfalowa:
        return RodzajElementu::cwiercfalowa;
    case Polecenie::dodajPolfalowa:
        return RodzajElementu::polfalowa;
    case Polecenie::dodajSzklo:
        return RodzajElementu::szklo;
    case Polecenie::dodajLustro:
        return RodzajElementu::lustro;
    default:
        break;
    }
    return RodzajElementu::polaryzator;
}

// The command that adds an element of that kind, whose caption names it.
Polecenie dodajacy(RodzajElementu r)
{
    // There is no default label, so a compiler that checks switches over enumerations can point at
    // a kind added later. The captions use this too: an element is named by the caption of the
    // command that adds it.
    switch (r) {
    case RodzajElementu::cwiercfalowa:
        return Polecenie::dodajCwiercfalowa;
    case RodzajElementu::polfalowa:
        return Polecenie::dodajPolfalowa;
    case RodzajElementu::szklo:
        return Polecenie::dodajSzklo;
    case RodzajElementu::lustro:
        return Polecenie::dodajLustro;
    case RodzajElementu::polaryzator:
        break;
    }
    return Polecenie::dodajPolaryzator;
}

// How far a turning command turns, in degrees or hundredths of the index.
int krokow(Polecenie p)
{
    // The sign is the direction and the command's name gives the size; the fine step forward is
    // what remains after the three cases.
    switch (p) {
    case Polecenie::obrocWstecz:
        return -krokObrotu;
    case Polecenie::obrocNaprzod:
        return krokObrotu;
    case Polecenie::obrocWsteczDrobno:
        return -drobnyKrokObrotu;
    default:
        break;
    }
    return drobnyKrokObrotu;
}

// How far a moving command moves, in model units.
std::int32_t przesuniecie(Polecenie p)
{
    switch (p) {
    case Polecenie::przesunWstecz:
        return -krokPrzesuniecia;
    case Polecenie::przesunNaprzod:
        return krokPrzesuniecia;
    case Polecenie::przesunWsteczDrobno:
        return -drobnyKrokPrzesuniecia;
    default:
        break;
    }
    return drobnyKrokPrzesuniecia;
}

// The sliders' settings as their rows describe them.
OpisUstawienia opisUstawienia(Ustawienie u, Polecenie p)
{
    const Wlasciwosc &w = opis(p).wlasciwosc;
    return {u, p, w.zakres, w.jednostka};
}

// The order has to follow the values of Ustawienie, because opis() uses the value as an index
// here. An entry out of place would give one slider another's range.
const std::array<OpisUstawienia, 4> opisyUstawien{{
    opisUstawienia(Ustawienie::obrot, Polecenie::obrot),
    opisUstawienia(Ustawienie::perspektywa, Polecenie::perspektywa),
    opisUstawienia(Ustawienie::dlugoscFali, Polecenie::dlugoscFali),
    opisUstawienia(Ustawienie::amplituda, Polecenie::amplituda),
}};

} // namespace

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
    // The smaller ratio wins, so that the whole frame fits: a width ratio of 2 and a height ratio
    // of 1.5 give 1.5, with room left over at the sides.
    return std::min(szerokosc / szerokoscObrazu, wysokosc / wysokoscKlatki);
}

int rozmiarZapisu(int rozmiar)
{
    // A size that is not among the choices falls back to the first of them, so a stray number does
    // not reach the saving of a picture.
    return wyborOWartosci(Polecenie::rozmiarZapisu, rozmiar) ? rozmiar
                                                             : polecenia::rozmiary.front().wartosc;
}

std::string podpisWyboru(Polecenie grupa, const Wybor &wybor)
{
    // The sizes get their caption from the numbers themselves; the other groups return their row's
    // caption as it stands, not yet translated.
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
        // Taking every second tick closes the loop evenly only for an even count. With 25 ticks
        // the frames would be 0, 2, ..., 24, and the step from 24 back to 0 would be one tick
        // instead of two.
        return fala_.taktowPowtorzenia() % 2 == 0;
    case Kiedy::zSonda:
        return nastawy_.sonda.has_value();
    case Kiedy::wJednostkach:
        return nastawy_.jednostki != Jednostki::model;
    case Kiedy::zeStoperem:
        return nastawy_.stoper.has_value();
    case Kiedy::zDrugaSonda:
        return nastawy_.sonda2.has_value();
    case Kiedy::zMiejscemNaTorze:
        // The addition is tried out and its result dropped. naTorze later makes the same call on
        // the same bench, which is why it can use the result without testing it.
        return dodajElement(nastawy_.tor, rodzajDodawany(polecenie)).has_value();
    case Kiedy::zElementami:
        return !nastawy_.tor.pusty();
    case Kiedy::zawsze:
        break;
    }
    return true;
}

std::string Odtwarzanie::wykonaj(Polecenie polecenie, std::int32_t wartosc)
{
    // The cases below count on this check. Stepping the probe dereferences it, and the bench's
    // commands index the selected element, so their rows must ask for a probe or for elements.
    if (!dostepna(polecenie)) {
        return {};
    }
    const std::optional<std::int32_t> &sonda = nastawy_.sonda;
    switch (polecenie) {
    case Polecenie::start:
        biegnie_ = true;
        fala_.start();
        return {};
    case Polecenie::pauza:
        biegnie_ = false;
        return {};
    case Polecenie::startPauza:
        // The inner call has changed biegnie_ by the time the caption is chosen, so the caption
        // names the new state and not the one left behind.
        wykonaj(biegnie_ ? Polecenie::pauza : Polecenie::start);
        return t(biegnie_ ? doTlumaczenia("orvensa", "Start") : doTlumaczenia("orvensa", "Pauza"));
    case Polecenie::nastepnaKlatka:
        // A single step takes the same path as a tick of the running wave, including the return to
        // the start at the last tick.
        takt();
        return {};
    case Polecenie::poprzedniaKlatka:
        fala_.cofnij();
        return {};
    case Polecenie::odPoczatku:
        fala_.odPoczatku();
        return t(doTlumaczenia("orvensa", "Od początku"));
    case Polecenie::sonda:
        // Switching on a probe that already stands leaves it where it is; otherwise it returns to
        // its last place. A probe at 40, switched off and on again, stands at 40.
        return ustawSonde(wartosc != 0 ? std::optional(sonda.value_or(ostatniaSonda_))
                                       : std::nullopt);
    case Polecenie::sondaWstecz:
        // A step past the end of the axis needs no test here, since ustawSonde clips the result.
        return ustawSonde(*sonda - ustawienia::krokSondy);
    case Polecenie::sondaNaprzod:
        return ustawSonde(*sonda + ustawienia::krokSondy);
    case Polecenie::polozenieSondy:
        return ustawSonde(wartosc);
    case Polecenie::sonda2:
        return ustawSonde2(wartosc != 0 ? std::optional(nastawy_.sonda2.value_or(ostatniaSonda2_))
                                        : std::nullopt);
    case Polecenie::polozenieSondy2:
        return ustawSonde2(wartosc);
    case Polecenie::natezenie:
        return ustawNatezenie(wartosc != 0);
    case Polecenie::stoper:
        return stoper();
    case Polecenie::dodajPolaryzator:
    case Polecenie::dodajCwiercfalowa:
    case Polecenie::dodajPolfalowa:
    case Polecenie::dodajSzklo:
    case Polecenie::dodajLustro:
    case Polecenie::usunElement:
    case Polecenie::usunWszystkie:
    case Polecenie::obrocWstecz:
    case Polecenie::obrocNaprzod:
    case Polecenie::obrocWsteczDrobno:
    case Polecenie::obrocNaprzodDrobno:
    case Polecenie::nastepnyElement:
    case Polecenie::poprzedniElement:
    case Polecenie::przesunWstecz:
    case Polecenie::przesunNaprzod:
    case Polecenie::przesunWsteczDrobno:
    case Polecenie::przesunNaprzodDrobno:
    case Polecenie::wybranyElement:
    case Polecenie::polozenieElementu:
        return naTorze(polecenie, wartosc);
    default:
        break;
    }
    const OpisPolecenia &p = orvensa::opis(polecenie);
    // What remains is driven by the table. A command that belongs to another performer, or that
    // has no property to set, changes nothing and gives no caption.
    if (p.wykonawca != Wykonawca::rdzen || !p.wlasciwosc.jest()) {
        return {};
    }
    return zmien(p, wartosc);
}

// A value that is none of a group's choices leaves it as it was. A change of
// what the picture shows counts its frames on; a setting of the wave goes to
// the running wave, whether it changed or not, as a slider's every move does.
std::string Odtwarzanie::zmien(const OpisPolecenia &p, std::int64_t wartosc)
{
    const Wlasciwosc &w = p.wlasciwosc;
    if (p.rodzaj == Rodzaj::przelacznik) {
        // Any non-zero value becomes 1, so that switching on what is already on compares equal
        // below and does not count as a change of the picture.
        wartosc = wartosc != 0 ? 1 : 0;
    } else if (p.rodzaj == Rodzaj::wybor &&
               !wyborOWartosci(p.id, static_cast<std::int32_t>(wartosc))) {
        return {};
    } else if (p.rodzaj == Rodzaj::liczba) {
        wartosc = w.zakres.przytnij(static_cast<std::int32_t>(wartosc));
    }
    // The comparison has to come before ustaw writes the value; after it the two would agree and
    // no change would be counted.
    if (w.naObrazie && !w.naFali && w.czytaj(nastawy_) != wartosc) {
        ++podstawa_;
    }
    w.ustaw(nastawy_, wartosc);
    // The settings that depend on this one are put in order before the wave is told, so that
    // naFali reads a set that already agrees.
    wynikajace(p.id);
    if (w.naFali) {
        w.naFali(fala_, nastawy_);
    }
    // By now the value has been clipped or reduced to 0 or 1, so the caption tells what was set
    // and not what was asked for.
    return podpis(p, wartosc);
}

void Odtwarzanie::wynikajace(Polecenie zmienione)
{
    using ustawienia::Predkosc;
    // Units other than the model's go with the constant speed alone. Choosing another speed
    // therefore gives the units up, and the picture is counted as changed because its values are
    // now written differently.
    if (zmienione == Polecenie::predkosc && nastawy_.predkosc != Predkosc::stala &&
        nastawy_.jednostki != Jednostki::model) {
        nastawy_.jednostki = Jednostki::model;
        ++podstawa_;
    }
    // Another band, another source: its own field, none in the model's units.
    if (zmienione == Polecenie::jednostki && nastawy_.e0) {
        // A default of 0 marks units that have no field of their own, and the setting is then
        // cleared rather than kept at zero. With no field set beforehand, a change of units does
        // not switch one on.
        nastawy_.e0 = domyslneE0(nastawy_.jednostki);
        if (*nastawy_.e0 == 0) {
            nastawy_.e0.reset();
        }
    }
    // The same rule from the other side: choosing real units brings in the constant speed. The
    // wave has to be told here, because the row being carried out is that of the units and not
    // that of the speed.
    if (zmienione == Polecenie::jednostki && nastawy_.jednostki != Jednostki::model &&
        nastawy_.predkosc != Predkosc::stala) {
        nastawy_.predkosc = Predkosc::stala;
        fala_.ustawPredkosc(Predkosc::stala);
    }
}

std::string Odtwarzanie::stoper()
{
    // Every press moves on one step, from reset to running, to stopped and back to reset, so each
    // one changes the picture. Pressed at ticks 10 and 60, it holds 10 and 60 until the third
    // press clears both.
    ++podstawa_;
    const auto teraz = static_cast<std::int32_t>(fala_.takty());
    if (!nastawy_.stoper) {
        nastawy_.stoper = teraz;
        return t(doTlumaczenia("orvensa", "Stoper: start"));
    }
    if (!nastawy_.stoperDo) {
        nastawy_.stoperDo = teraz;
        return t(doTlumaczenia("orvensa", "Stoper: stop"));
    }
    nastawy_.stoper.reset();
    nastawy_.stoperDo.reset();
    return t(doTlumaczenia("orvensa", "Stoper: wyzerowany"));
}

std::string Odtwarzanie::ustawNatezenie(bool wlaczone)
{
    // A field already set is kept; the default of the present units is taken only when there is
    // none. Switching on twice therefore changes nothing and counts no new picture.
    const std::optional<std::int32_t> e0 =
        wlaczone ? std::optional(nastawy_.e0.value_or(domyslneE0(nastawy_.jednostki)))
                 : std::nullopt;
    if (e0 != nastawy_.e0) {
        ++podstawa_;
    }
    nastawy_.e0 = e0;
    return podpis(orvensa::opis(Polecenie::natezenie), wlaczone ? 1 : 0);
}

std::string Odtwarzanie::podpis(const OpisPolecenia &p, std::int64_t wartosc) const
{
    const Wlasciwosc &w = p.wlasciwosc;
    const auto v = static_cast<std::int32_t>(wartosc);
    switch (p.rodzaj) {
    case Rodzaj::przelacznik:
        return t(wartosc != 0 ? w.wlaczone : w.wylaczone);
    case Rodzaj::wybor:
        // A group without a caption of its own stays silent. The choice is dereferenced without a
        // test, so the value must be one of the group's, which zmien has made sure of before it
        // asks.
        return w.wlaczone.empty() ? std::string()
                                  : wstaw(t(w.wlaczone), {t(wyborOWartosci(p.id, v)->podpis)});
    default:
        break;
    }
    const Jednostki j = nastawy_.jednostki;
    const std::string podpis = t(p.podpis);
    // A length in the units the values show it in, so that they agree.
    if (w.dlugosc && j != Jednostki::model) {
        return wstaw(t(doTlumaczenia("orvensa", "%1: %2")),
                     {podpis, dlugoscFali(v, j, tlumaczenie_)});
    }
    const std::string liczba = w.dziesietnych > 0
                                   ? ZapisLiczb::dla(tlumaczenie_).dokladnie(v, w.dziesietnych, 1)
                                   : std::to_string(v);
    return wstaw(t(doTlumaczenia("orvensa", "%1: %2%3")), {podpis, liczba, t(w.jednostka)});
}

std::int32_t Odtwarzanie::wartosc(Ustawienie ustawienie) const
{
    return wartosc(orvensa::opis(ustawienie).polecenie);
}

std::int32_t Odtwarzanie::wartosc(Polecenie polecenie) const
{
    // These few come before the table because their value has a fallback or lives outside the
    // settings. A probe that is switched off still reports the place it would return to.
    if (polecenie == Polecenie::polozenieSondy) {
        return nastawy_.sonda.value_or(ostatniaSonda_);
    }
    if (polecenie == Polecenie::polozenieSondy2) {
        return nastawy_.sonda2.value_or(ostatniaSonda2_);
    }
    if (polecenie == Polecenie::amplitudaPola) {
        return nastawy_.e0.value_or(0);
    }
    if (polecenie == Polecenie::wybranyElement) {
        return wybranyElement_;
    }
    if (polecenie == Polecenie::polozenieElementu) {
        // With no element there is nothing at the selected index, which rests at 0, so the empty
        // bench has to be caught before the array is read.
        return nastawy_.tor.pusty()
                   ? 0
                   : nastawy_.tor.elementy[static_cast<std::size_t>(wybranyElement_)].y;
    }
    const Wlasciwosc &w = orvensa::opis(polecenie).wlasciwosc;
    return w.jest() ? static_cast<std::int32_t>(w.czytaj(nastawy_)) : 0;
}

Stan Odtwarzanie::stan() const
{
    Stan s;
    for (const OpisPolecenia &p : tabelaPolecen) {
        // Both arrays are indexed by the command's own number and not by its row's position, so
        // the table's order can change without moving a value.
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

std::optional<Polecenie> Odtwarzanie::chwytSondy(double x, double y) const
{
    // The nearer marker, where both are within reach.
    std::optional<Polecenie> chwyt;
    double najblizej = chwytMarkeraSondy;
    for (const auto &[sonda, polecenie] :
         {std::pair{nastawy_.sonda, Polecenie::polozenieSondy},
          std::pair{nastawy_.sonda2, Polecenie::polozenieSondy2}}) {
        // A missing probe is given a distance just beyond the current limit and so cannot be
        // chosen. The limit starts at the markers' reach and shrinks to the nearest one found; at
        // equal distances the second probe wins, being tested last with <=.
        const double od = sonda ? odMarkeraSondy(fala_.scena(), *sonda, x, y) : najblizej + 1;
        if (od <= najblizej) {
            najblizej = od;
            chwyt = polecenie;
        }
    }
    return chwyt;
}

// A probe held to the axis; its caption says where it stands. The second
// goes with the first.
std::string Odtwarzanie::ustawSonde(std::optional<std::int32_t> y)
{
    if (y) {
        // The place is clipped before it is remembered, so a probe switched on again comes back
        // within the axis.
        y = ustawienia::sonda.przytnij(*y);
        ostatniaSonda_ = *y;
    }
    // The second condition covers a second probe that goes although the first was already off: the
    // first has not changed then, but the picture has.
    if (y != nastawy_.sonda || (!y && nastawy_.sonda2)) {
        ++podstawa_;
    }
    nastawy_.sonda = y;
    if (!y) {
        nastawy_.sonda2.reset();
    }
    const Wlasciwosc &w = orvensa::opis(Polecenie::sonda).wlasciwosc;
    if (!y) {
        return t(w.wylaczone);
    }
    return wstaw(t(w.wlaczone), {dlugoscFali(*y, nastawy_.jednostki, tlumaczenie_, 1)});
}

std::string Odtwarzanie::ustawSonde2(std::optional<std::int32_t> y)
{
    if (y) {
        y = ustawienia::sonda.przytnij(*y);
        ostatniaSonda2_ = *y;
    }
    // A marker dragged beyond the axis is clipped to the same end each time, so further dragging
    // there counts no new picture.
    if (y != nastawy_.sonda2) {
        ++podstawa_;
    }
    nastawy_.sonda2 = y;
    const Wlasciwosc &w = orvensa::opis(Polecenie::sonda2).wlasciwosc;
    if (!y) {
        return t(w.wylaczone);
    }
    return wstaw(t(w.wlaczone), {dlugoscFali(*y, nastawy_.jednostki, tlumaczenie_, 1)});
}

std::optional<int> Odtwarzanie::elementPod(double x, double y) const
{
    return orvensa::elementPod(fala_.scena(), nastawy_.tor, x, y);
}

std::int32_t Odtwarzanie::torPod(double x, double y) const
{
    return yToruPod(fala_.scena(), x, y);
}

std::string Odtwarzanie::naTorze(Polecenie polecenie, std::int32_t wartosc)
{
    const Tor &tor = nastawy_.tor;
    const int i = wybranyElement_;
    switch (polecenie) {
    case Polecenie::wybranyElement:
        // An index outside the bench is ignored and the selection stays, since later commands use
        // it to read the array unchecked.
        if (wartosc >= 0 && wartosc < tor.ile) {
            wybranyElement_ = wartosc;
        }
        return {};
    case Polecenie::polozenieElementu:
        ustawTor(przesunElement(tor, i, wartosc), i);
        return podpisElementu(i);
    case Polecenie::usunElement: {
        // The name is taken before the removal: tor refers to the settings' own bench, which
        // ustawTor replaces, and index i would then mean another element or none.
        const std::string usuniety =
            t(orvensa::opis(dodajacy(tor.elementy[static_cast<std::size_t>(i)].rodzaj)).podpis);
        // The selection stays at the same index, or moves to the new last element. With three
        // elements and the last one removed, min(2, 1) gives 1; with a single one, min(0, -1)
        // gives -1, which ustawTor raises to 0.
        ustawTor(usunElement(tor, i), std::min(i, tor.ile - 2));
        return wstaw(t(doTlumaczenia("orvensa", "Usunięto: %1")), {usuniety});
    }
    case Polecenie::usunWszystkie:
        ustawTor(Tor{}, 0);
        return t(doTlumaczenia("orvensa", "Na drodze fali: nic"));
    case Polecenie::obrocWstecz:
    case Polecenie::obrocNaprzod:
    case Polecenie::obrocWsteczDrobno:
    case Polecenie::obrocNaprzodDrobno:
        ustawTor(obrocElement(tor, i, krokow(polecenie)), i);
        return podpisElementu(i);
    case Polecenie::nastepnyElement:
    case Polecenie::poprzedniElement:
        // Only the selection moves here; the bench stays the same, so the wave is left alone.
        wybranyElement_ = sasiedniElement(tor, i, polecenie == Polecenie::nastepnyElement ? 1 : -1);
        return wstaw(
            t(doTlumaczenia("orvensa", "%1: %2")),
            {t(orvensa::opis(Polecenie::wybranyElement).podpis), podpisElementu(wybranyElement_)});
    case Polecenie::przesunWstecz:
    case Polecenie::przesunNaprzod:
    case Polecenie::przesunWsteczDrobno:
    case Polecenie::przesunNaprzodDrobno: {
        const std::int32_t y = tor.elementy[static_cast<std::size_t>(i)].y;
        // The caption is made after the bench is set, so it tells where the element came to stand,
        // even if that is not the full step away.
        ustawTor(przesunElement(tor, i, y + przesuniecie(polecenie)), i);
        return podpisElementu(i);
    }
    default:
        break;
    }
    // One of the kinds added: available only where it has a place.
    const std::optional<Tor> nowy = dodajElement(tor, rodzajDodawany(polecenie));
    // The new element is selected and named as the last on the bench, so dodajElement has to
    // append it at the end.
    ustawTor(*nowy, nowy->ile - 1);
    return podpisElementu(nowy->ile - 1);
}

// A changed bench is a new picture of the same moment.
void Odtwarzanie::ustawTor(const Tor &tor, int wybrany)
{
    // An equal bench is not passed on, so a command that leaves every element as it was neither
    // disturbs the wave nor counts a picture.
    if (!(tor == nastawy_.tor)) {
        // The wave goes on through the new bench, its time as it was.
        ++podstawa_;
        nastawy_.tor = tor;
        fala_.ustawTor(tor);
    }
    // On an empty bench the selection rests at 0, although no element stands there; code that
    // reads the selected one must first know that the bench is not empty.
    wybranyElement_ = std::max(wybrany, 0);
}

// "Polaryzator w y = 0 j.: 45°", what it is, where it stands and what is
// written beside it.
std::string Odtwarzanie::podpisElementu(int i) const
{
    const Element &e = nastawy_.tor.elementy[static_cast<std::size_t>(i)];
    const std::string nazwa = t(orvensa::opis(dodajacy(e.rodzaj)).podpis);
    const std::string gdzie = dlugoscFali(e.y, nastawy_.jednostki, tlumaczenie_, 1);
    const std::string napis = orvensa::podpisElementu(e, ZapisLiczb::dla(tlumaczenie_));
    return napis.empty()
               ? wstaw(t(doTlumaczenia("orvensa", "%1 w y = %2")), {nazwa, gdzie})
               : wstaw(t(doTlumaczenia("orvensa", "%1 w y = %2: %3")), {nazwa, gdzie, napis});
}

std::string Odtwarzanie::opisElementu(int i) const
{
    const Element &e = nastawy_.tor.elementy[static_cast<std::size_t>(i)];
    if (e.rodzaj != RodzajElementu::szklo) {
        return podpisElementu(i);
    }
    // Glass by both its faces, which the picture shows and its place alone
    // does not say; at the axis's end it has no second one.
    const std::string nazwa = t(orvensa::opis(dodajacy(e.rodzaj)).podpis);
    const auto gdzie = [&](std::int32_t y) {
        return dlugoscFali(y, nastawy_.jednostki, tlumaczenie_, 1);
    };
    const std::string n = orvensa::podpisElementu(e, ZapisLiczb::dla(tlumaczenie_));
    if (e.y2 >= koniecToru) {
        return wstaw(t(doTlumaczenia("orvensa", "%1 od y = %2 do końca osi i dalej: %3")),
                     {nazwa, gdzie(e.y), n});
    }
    return wstaw(t(doTlumaczenia("orvensa", "%1 od y = %2 do y = %3: %4")),
                 {nazwa, gdzie(e.y), gdzie(e.y2), n});
}

std::vector<std::string> Odtwarzanie::wierszeNaObrazku() const
{
    return nakladki().wiersze(fala_);
}

std::string Odtwarzanie::dane() const
{
    const double e0 = nastawy_.e0 ? e0WAmplitudzie(*nastawy_.e0, fala_.ustawienia().amp) : 0.0;
    return daneCsv(fala_, nastawy_.jednostki, tlumaczenie_, nastawy_.sonda, nastawy_.energia, e0,
                   nastawy_.sonda2);
}

Widok Odtwarzanie::widok() const
{
    Widok w;
    for (const OpisPolecenia &p : tabelaPolecen) {
        const Wlasciwosc &u = p.wlasciwosc;
        // A row with a token in the view's text is what makes a setting part of a view. ustawWidok
        // tests the same three things, and the two have to stay alike, or a setting would be
        // written and not read back.
        if (u.jest() && u.ustaw && !u.token.empty()) {
            u.ustaw(w, u.czytaj(nastawy_));
        }
    }
    // The bench, the tick and the pause are copied by hand, outside the loop over the rows;
    // ustawWidok takes them back in the same way.
    w.tor = nastawy_.tor;
    w.takt = fala_.takty();
    w.pauza = !biegnie_;
    return w;
}

int Odtwarzanie::coIleTaktowKlatka() const
{
    // The chosen step is kept in the settings while its command is unavailable, but every tick is
    // then taken, so a loop that cannot be halved still closes.
    return dostepna(Polecenie::klatkiZapisu) ? nastawy_.klatkiZapisu : 1;
}

std::string Odtwarzanie::opisAnimacji(std::uint64_t bajtow) const
{
    const std::uint64_t takty = fala_.taktowPowtorzenia();
    const int co = coIleTaktowKlatka();
    const std::uint64_t okresow = fala_.okresowPowtorzenia();
    constexpr std::uint64_t mega = 1000000;
    // Half a unit is added before the division, which rounds to the nearest: 1600000 bytes become
    // 2 MB. Just below the limit, 999999 bytes are still written as 1000 kB.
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
    // The wave starts again on reaching the limit, so ticking does not carry the count past
    // najwiecejTaktow.
    if (fala_.takty() >= najwiecejTaktow) {
        fala_.odPoczatku();
    } else {
        fala_.takt();
    }
}

void Odtwarzanie::nowaFala()
{
    // The old wave's frames are added before it is replaced, otherwise they would be lost from the
    // count and an earlier number could come round again for a different picture.
    podstawa_ += fala_.klatki();
    fala_ = Fala(nastawy_.ustawienia);
    // Only what differs from the new wave's own, which are the defaults.
    for (const OpisPolecenia &p : tabelaPolecen) {
        const Wlasciwosc &w = p.wlasciwosc;
        // The sliders have already gone in through the constructor, so only the groups of choices
        // are looked at. A fresh Nastawy gives the defaults to compare with, and a choice equal to
        // its default is not sent.
        if (w.naFali && p.rodzaj == Rodzaj::wybor && w.czytaj(nastawy_) != w.czytaj(Nastawy{})) {
            w.naFali(fala_, nastawy_);
        }
    }
    if (!nastawy_.tor.pusty()) {
        fala_.ustawTor(nastawy_.tor);
    }
}

// The settings a view holds; the rest stay as they were.
void Odtwarzanie::ustawWidok(const Widok &w)
{
    for (const OpisPolecenia &p : tabelaPolecen) {
        const Wlasciwosc &u = p.wlasciwosc;
        if (u.jest() && u.ustaw && !u.token.empty()) {
            // The values go straight into the settings, without zmien's clipping and without
            // wynikajace, so a view has to come with values in range and with units and speed that
            // agree.
            u.ustaw(nastawy_, u.czytaj(w));
        }
    }
    nastawy_.tor = w.tor;
    // The order matters: the new wave is built from the settings just written, bench included, and
    // is then wound to the view's tick. Winding first would be lost with the old wave.
    nowaFala();
    fala_.przewin(w.takt);
    biegnie_ = !w.pauza;
    // A view without a probe puts the remembered place back to the default, so that the place from
    // before the view does not return when a probe is switched on.
    ostatniaSonda_ = w.sonda.value_or(ustawienia::sonda.domyslnie);
    ostatniaSonda2_ = w.sonda2.value_or(ustawienia::sonda2Domyslnie);
    wybranyElement_ = std::max(nastawy_.tor.ile - 1, 0);
}

void Odtwarzanie::odNowa()
{
    // What no view holds, how a copy is made, stays as it was.
    Nastawy nowe;
    for (const OpisPolecenia &p : tabelaPolecen) {
        const Wlasciwosc &w = p.wlasciwosc;
        // The opposite of the test for a view: what has no token is carried over into the fresh
        // settings. The bench is not carried over, so the wave runs free again.
        if (w.jest() && w.ustaw && w.token.empty()) {
            w.ustaw(nowe, w.czytaj(nastawy_));
        }
    }
    nastawy_ = nowe;
    nowaFala();
    biegnie_ = true;
    ostatniaSonda_ = ustawienia::sonda.domyslnie;
    ostatniaSonda2_ = ustawienia::sonda2Domyslnie;
    wybranyElement_ = 0;
}

std::string Odtwarzanie::opis() const
{
    // The sliders' values are read from the wave itself, so the description tells of the wave that
    // is drawn.
    const Ustawienia u = fala_.ustawienia();
    std::string o = wstaw(t(doTlumaczenia("orvensa", "Długość fali %1, amplituda %2, perspektywa "
                                                     "%3°, obrót wokół osi z %4°.")),
                          {std::to_string(u.lambda), std::to_string(u.amp), std::to_string(u.katp),
                           std::to_string(u.katz)}) +
                    " " +
                    t(biegnie_ ? doTlumaczenia("orvensa", "Fala w ruchu.")
                               : doTlumaczenia("orvensa", "Fala zatrzymana."));
    if (nastawy_.wartosci) {
        o.append(" ").append(t(doTlumaczenia("orvensa", "Wartości:")));
        for (const std::string &w : wierszeNaObrazku()) {
            o.append(" ").append(w + ";");
        }
        o.append(" ").append(
            (nastawy_.jednostki == Jednostki::model
                 ? t(doTlumaczenia("orvensa", "długości w jednostkach modelu (j.), tych "
                                              "samych co na suwakach."))
                 : wstaw(t(doTlumaczenia("orvensa", "jednostka modelu (j.) to %1; fala "
                                                    "biegnie z prędkością światła c.")),
                         {dlugoscFali(1, nastawy_.jednostki, tlumaczenie_)})));
    }
    if (fala_.polaryzacja() != Polaryzacja::pionowa) {
        // The result is dereferenced below, so every polarisation but the vertical must have its
        // choice in the command's row.
        const Wybor *w =
            wyborOWartosci(Polecenie::polaryzacja, static_cast<std::int32_t>(fala_.polaryzacja()));
        o.append(" ").append(
            wstaw(t(doTlumaczenia("orvensa", "Polaryzacja: %1.")), {t(w->podpis)}));
    }
    if (fala_.rodzaj() == RodzajFali::stojaca) {
        o.append(" ").append(
            t(doTlumaczenia("orvensa", "Fala stojąca: odbita od lustra w y = 225 j., E ma "
                                       "przy nim węzeł, a B strzałkę.")));
    }
    if (nastawy_.energia) {
        o.append(" ").append(
            t(doTlumaczenia("orvensa", "Fioletowe strzałki wzdłuż osi: przepływ energii, "
                                       "wektor Poyntinga S.")));
    }
    if (nastawy_.linijka) {
        // A length in the model's units ends in "j.", and the sentence adds its own full stop; the
        // doubled "j.." is reduced to one.
        o.append(" ").append(bezPodwojnejKropki(
            wstaw(t(doTlumaczenia("orvensa", "Wzdłuż osi fali linijka z podziałką co %1.")),
                  {dlugoscFali(krokLinijki, nastawy_.jednostki, tlumaczenie_, 1)})));
    }
    if (nastawy_.grzbiet) {
        o.append(" ").append(t(doTlumaczenia("orvensa", "Jeden grzbiet pola E jest zaznaczony.")));
    }
    if (!nastawy_.tor.pusty()) {
        std::string elementy;
        for (int i = 0; i < nastawy_.tor.ile; ++i) {
            elementy += (i > 0 ? "; " : "") + opisElementu(i);
        }
        o.append(" ").append(wstaw(t(doTlumaczenia("orvensa", "Na drodze fali: %1.")), {elementy}));
        // Which of them the keys act on, where there is a choice.
        if (nastawy_.tor.ile > 1) {
            o.append(" ").append(wstaw(t(doTlumaczenia("orvensa", "Wybrany element: %1.")),
                                       {opisElementu(wybranyElement_)}));
        }
    }
    if (nastawy_.sonda) {
        o.append(" ").append(
            wstaw(t(doTlumaczenia("orvensa", "Sonda w y = %1; pod obrazem wykres E i B w "
                                             "tym miejscu przez jeden okres.")),
                  {dlugoscFali(*nastawy_.sonda, nastawy_.jednostki, tlumaczenie_, 1)}));
    }
    // Removing the probe leaves the front view's own switch as it was, so the probe is tested as
    // well; the view is described again once a probe is back.
    if (nastawy_.sonda && nastawy_.czolo) {
        o.append(" ").append(
            t(doTlumaczenia("orvensa", "W rogu nad wykresem widok od czoła: droga końca wektora E "
                                       "w sondzie przez okres, widziana pod prąd fali.")));
    }
    if (nastawy_.sonda && nastawy_.sonda2) {
        o.append(" ").append(bezPodwojnejKropki(
            wstaw(t(doTlumaczenia("orvensa", "Druga sonda w y = %1, jej E na wykresie linią "
                                             "przerywaną; wartości podają różnicę faz Δφ między "
                                             "sondami.")),
                  {dlugoscFali(*nastawy_.sonda2, nastawy_.jednostki, tlumaczenie_, 1)})));
    }
    return o;
}

} // namespace orvensa
