/*
 * Packs already encoded VP9 frames into a WebM file held in memory. Small helpers turn numbers,
 * strings and bytes into elements, and each element is finished before its parent wraps it,
 * because its size is written ahead of its content. Adding a frame appends a block to the current
 * cluster or opens a new one. Closing then works out where each part lies from the sizes before
 * it, and joins header, seek head, info, tracks, clusters and cues. Frames must arrive in order,
 * since a frame's time comes only from how many were added before it.
 */
#include "webm.h"

#include <bit>
#include <initializer_list>
#include <string_view>

namespace orvensa {

namespace {

using Bajty = std::vector<std::uint8_t>;

// The Matroska elements the file holds, by their EBML ids.
namespace id {
constexpr std::uint32_t ebml = 0x1A45DFA3;
constexpr std::uint32_t ebmlVersion = 0x4286;
constexpr std::uint32_t ebmlReadVersion = 0x42F7;
constexpr std::uint32_t ebmlMaxIdLength = 0x42F2;
constexpr std::uint32_t ebmlMaxSizeLength = 0x42F3;
constexpr std::uint32_t docType = 0x4282;
constexpr std::uint32_t docTypeVersion = 0x4287;
constexpr std::uint32_t docTypeReadVersion = 0x4285;
constexpr std::uint32_t segment = 0x18538067;
constexpr std::uint32_t seekHead = 0x114D9B74;
constexpr std::uint32_t seek = 0x4DBB;
constexpr std::uint32_t seekId = 0x53AB;
constexpr std::uint32_t seekPosition = 0x53AC;
constexpr std::uint32_t info = 0x1549A966;
constexpr std::uint32_t timecodeScale = 0x2AD7B1;
constexpr std::uint32_t duration = 0x4489;
constexpr std::uint32_t muxingApp = 0x4D80;
constexpr std::uint32_t writingApp = 0x5741;
constexpr std::uint32_t tracks = 0x1654AE6B;
constexpr std::uint32_t trackEntry = 0xAE;
constexpr std::uint32_t trackNumber = 0xD7;
constexpr std::uint32_t trackUid = 0x73C5;
constexpr std::uint32_t trackType = 0x83;
constexpr std::uint32_t flagLacing = 0x9C;
constexpr std::uint32_t codecId = 0x86;
constexpr std::uint32_t defaultDuration = 0x23E383;
constexpr std::uint32_t video = 0xE0;
constexpr std::uint32_t pixelWidth = 0xB0;
constexpr std::uint32_t pixelHeight = 0xBA;
constexpr std::uint32_t colour = 0x55B0;
constexpr std::uint32_t matrixCoefficients = 0x55B1;
constexpr std::uint32_t range = 0x55B9;
constexpr std::uint32_t transferCharacteristics = 0x55BA;
constexpr std::uint32_t primaries = 0x55BB;
constexpr std::uint32_t cluster = 0x1F43B675;
constexpr std::uint32_t timecode = 0xE7;
constexpr std::uint32_t simpleBlock = 0xA3;
constexpr std::uint32_t cues = 0x1C53BB6B;
constexpr std::uint32_t cuePoint = 0xBB;
constexpr std::uint32_t cueTime = 0xB3;
constexpr std::uint32_t cueTrackPositions = 0xB7;
constexpr std::uint32_t cueTrack = 0xF7;
constexpr std::uint32_t cueClusterPosition = 0xF1;
} // namespace id

// A block's time is 16 bits signed from its cluster's: a cluster spans less.
constexpr std::uint64_t najdluzszyKlasterMs = 30000;

void dopisz(Bajty &b, const Bajty &co)
{
    b.insert(b.end(), co.begin(), co.end());
}

// An id carries its own length in its first byte.
void dopiszId(Bajty &b, std::uint32_t i)
{
    // Leading zero bytes are dropped: 0xAE has 8 significant bits and takes one byte, 0x4286 has
    // 15 and takes two.
    const int bajtow = (32 - std::countl_zero(i) + 7) / 8;
    for (int k = bajtow - 1; k >= 0; --k) {
        b.push_back(static_cast<std::uint8_t>(i >> (8 * k)));
    }
}

// A size in the fewest bytes; all ones is kept for "unknown".
void dopiszRozmiar(Bajty &b, std::uint64_t n)
{
    int bajtow = 1;
    // Seven bits of each byte carry the size, so one byte holds up to 126; 127 would be all ones
    // and moves to two bytes.
    while (bajtow < 8 && n >= (std::uint64_t{1} << (7 * bajtow)) - 1) {
        ++bajtow;
    }
    // The marker bit above the size's bits tells a reader the length: 5 becomes 0x85, and 127
    // becomes 0x40 0x7F.
    const std::uint64_t z = n | (std::uint64_t{1} << (7 * bajtow));
    for (int k = bajtow - 1; k >= 0; --k) {
        b.push_back(static_cast<std::uint8_t>(z >> (8 * k)));
    }
}

Bajty element(std::uint32_t i, const Bajty &tresc)
{
    Bajty b;
    dopiszId(b, i);
    dopiszRozmiar(b, tresc.size());
    dopisz(b, tresc);
    return b;
}

// Big-endian, in that many bytes.
Bajty bajtyLiczby(std::uint64_t v, int bajtow)
{
    Bajty b;
    for (int k = bajtow - 1; k >= 0; --k) {
        b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
    }
    return b;
}

// Takes the fewest bytes that hold the value, though zero still takes one; 1000000 takes three.
Bajty liczba(std::uint32_t i, std::uint64_t v)
{
    int bajtow = 1;
    while (bajtow < 8 && (v >> (8 * bajtow)) != 0) {
        ++bajtow;
    }
    return element(i, bajtyLiczby(v, bajtow));
}

Bajty tekst(std::uint32_t i, std::string_view t)
{
    return element(i, Bajty(t.begin(), t.end()));
}

// The double's bit pattern goes out big-endian in eight bytes, the form of an EBML float.
Bajty ulamek(std::uint32_t i, double v)
{
    return element(i, bajtyLiczby(std::bit_cast<std::uint64_t>(v), 8));
}

Bajty razem(std::initializer_list<Bajty> czesci)
{
    Bajty b;
    for (const Bajty &c : czesci) {
        dopisz(b, c);
    }
    return b;
}

// The document version is 4 for the Colour element, while a reader needs only version 2, which
// brought in SimpleBlock.
Bajty naglowek()
{
    return element(id::ebml,
                   razem({liczba(id::ebmlVersion, 1), liczba(id::ebmlReadVersion, 1),
                          liczba(id::ebmlMaxIdLength, 4), liczba(id::ebmlMaxSizeLength, 8),
                          tekst(id::docType, "webm"), liczba(id::docTypeVersion, 4),
                          liczba(id::docTypeReadVersion, 2)}));
}

Bajty kolory(KoloryWebm k)
{
    // ISO/IEC 23091-4's codes: BT.709 throughout, or the identity matrix
    // (GBR) over sRGB's curve at the full range.
    const bool rgb = k == KoloryWebm::rgb;
    // Range 2 is full and 1 broadcast. The primaries are the same in both cases, because sRGB
    // shares BT.709's.
    return element(
        id::colour,
        razem({liczba(id::matrixCoefficients, rgb ? 0 : 1), liczba(id::range, rgb ? 2 : 1),
               liczba(id::transferCharacteristics, rgb ? 13 : 1), liczba(id::primaries, 1)}));
}

// Where each top-level element lies in the segment: its positions written in
// eight bytes, so the head's size is known before they are.
Bajty glowaSegmentu(std::uint64_t info, std::uint64_t sciezki, std::uint64_t wskazniki)
{
    // The target's id is stored as raw bytes, not as a number. The position avoids liczba, whose
    // length would vary with the value.
    const auto wpis = [](std::uint32_t i, std::uint64_t pozycja) {
        Bajty nazwa;
        dopiszId(nazwa, i);
        return element(id::seek, razem({element(id::seekId, nazwa),
                                        element(id::seekPosition, bajtyLiczby(pozycja, 8))}));
    };
    return element(id::seekHead, razem({wpis(id::info, info), wpis(id::tracks, sciezki),
                                        wpis(id::cues, wskazniki)}));
}

} // namespace

MuxerWebm::MuxerWebm(int szerokosc, int wysokosc, int klatekNaSekunde, KoloryWebm kolory)
    : szerokosc_(szerokosc), wysokosc_(wysokosc), klatekNaSekunde_(klatekNaSekunde), kolory_(kolory)
{
}

// Each time is worked out from the frame's number, so rounding never adds up: at 30 frames a
// second, frames 1, 2 and 3 fall at 33, 66 and 100 ms. The rate must not be zero, as it divides
// here.
std::uint64_t MuxerWebm::msKlatki(int numer) const
{
    return static_cast<std::uint64_t>(numer) * 1000 / static_cast<std::uint64_t>(klatekNaSekunde_);
}

void MuxerWebm::dodaj(std::span<const std::uint8_t> klatka, bool kluczowa)
{
    const std::uint64_t ms = msKlatki(klatek_);
    // The empty test must come first, as back() needs a cluster to exist. A frame exactly 30000 ms
    // in still joins the old cluster; a later one opens its own even if it isn't a key frame.
    if (klastry_.empty() || kluczowa || ms - klastry_.back().ms > najdluzszyKlasterMs) {
        klastry_.push_back({ms, kluczowa, {}});
    }
    // The track number is coded like a size, with the marker bit 0x80 set, and must match the
    // track entry's.
    Bajty blok{0x81}; // track 1
    dopisz(blok, bajtyLiczby(ms - klastry_.back().ms, 2));
    // The top bit of the flags marks a key frame.
    blok.push_back(kluczowa ? 0x80 : 0x00);
    blok.insert(blok.end(), klatka.begin(), klatka.end());
    dopisz(klastry_.back().bloki, element(id::simpleBlock, blok));
    ++klatek_;
}

// Changes no state, so more frames may be added afterwards and the file built again.
std::vector<std::uint8_t> MuxerWebm::zamknij() const
{
    // A tick is 1000000 ns, so times are in milliseconds. The duration is the time at which the
    // next frame would start, which counts the last frame's full length.
    const Bajty info = element(
        id::info, razem({liczba(id::timecodeScale, 1000000),
                         ulamek(id::duration, static_cast<double>(msKlatki(klatek_))),
                         tekst(id::muxingApp, "Orvensa"), tekst(id::writingApp, "Orvensa")}));
    const Bajty obraz =
        element(id::video, razem({liczba(id::pixelWidth, static_cast<std::uint64_t>(szerokosc_)),
                                  liczba(id::pixelHeight, static_cast<std::uint64_t>(wysokosc_)),
                                  kolory(kolory_)}));
    const Bajty sciezki =
        element(id::tracks,
                element(id::trackEntry,
                        razem({liczba(id::trackNumber, 1), liczba(id::trackUid, 1),
                               liczba(id::trackType, 1), liczba(id::flagLacing, 0),
                               tekst(id::codecId, "V_VP9"),
                               liczba(id::defaultDuration,
                                      1000000000u / static_cast<std::uint64_t>(klatekNaSekunde_)),
                               obraz})));
    // Measured with zeros in place of the positions; the real head below has the same size.
    const std::uint64_t glowa = glowaSegmentu(0, 0, 0).size();
    // Positions count from the first byte of the segment's content, so neither the EBML header nor
    // the segment's own id and size is included.
    std::uint64_t pozycja = glowa + info.size() + sciezki.size();
    Bajty klastry;
    Bajty punkty;
    for (const Klaster &k : klastry_) {
        // A cluster opened only for length gets no cue, since its first frame depends on earlier
        // ones.
        if (k.odKluczowej) {
            dopisz(punkty,
                   element(id::cuePoint,
                           razem({liczba(id::cueTime, k.ms),
                                  element(id::cueTrackPositions,
                                          razem({liczba(id::cueTrack, 1),
                                                 liczba(id::cueClusterPosition, pozycja)}))})));
        }
        const Bajty klaster = element(id::cluster, razem({liczba(id::timecode, k.ms), k.bloki}));
        // Moves on only after the cue has taken this cluster's start; after the loop it is where
        // the cues begin.
        pozycja += klaster.size();
        dopisz(klastry, klaster);
    }
    const Bajty wskazniki = element(id::cues, punkty);
    const Bajty segment = razem(
        {glowaSegmentu(glowa, glowa + info.size(), pozycja), info, sciezki, klastry, wskazniki});
    Bajty plik = naglowek();
    dopisz(plik, element(id::segment, segment));
    return plik;
}

} // namespace orvensa
