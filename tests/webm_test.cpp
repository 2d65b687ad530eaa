// The WebM file as libwebm's parser, which is not ours, reads it: every
// frame a block at its time, the key frames where the cues point, and a
// cluster never longer than a block's 16-bit time can reach.

#include "film.h"
#include "odtwarzanie.h"
#include "ustawienia.h"
#include "webm.h"
#include "widok.h"

#include <gtest/gtest.h>

#include <webm/buffer_reader.h>
#include <webm/callback.h>
#include <webm/dom_types.h>
#include <webm/status.h>
#include <webm/webm_parser.h>

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace orvensa {
namespace {

struct Blok
{
    std::uint64_t ms;
    bool kluczowy;
    std::uint64_t sciezka;
    // Where its cluster lies, from the segment's data.
    std::uint64_t klaster;
};

// What the parser told, kept to be checked.
class Odczyt : public webm::Callback
{
public:
    webm::Status OnSegmentBegin(const webm::ElementMetadata &m, webm::Action *a) override
    {
        poczatekSegmentu = m.position + m.header_size;
        *a = webm::Action::kRead;
        return webm::Status(webm::Status::kOkCompleted);
    }
    webm::Status OnInfo(const webm::ElementMetadata &, const webm::Info &i) override
    {
        skala = i.timecode_scale.value();
        czas = i.duration.value();
        return webm::Status(webm::Status::kOkCompleted);
    }
    webm::Status OnTrackEntry(const webm::ElementMetadata &, const webm::TrackEntry &t) override
    {
        sciezki.push_back(t);
        return webm::Status(webm::Status::kOkCompleted);
    }
    webm::Status OnClusterBegin(const webm::ElementMetadata &m, const webm::Cluster &c,
                                webm::Action *a) override
    {
        klaster = {c.timecode.value(), m.position - poczatekSegmentu};
        *a = webm::Action::kRead;
        return webm::Status(webm::Status::kOkCompleted);
    }
    webm::Status OnSimpleBlockBegin(const webm::ElementMetadata &, const webm::SimpleBlock &b,
                                    webm::Action *a) override
    {
        bloki.push_back({klaster.first + static_cast<std::uint64_t>(b.timecode), b.is_key_frame,
                         b.track_number, klaster.second});
        *a = webm::Action::kRead;
        return webm::Status(webm::Status::kOkCompleted);
    }
    webm::Status OnCuePoint(const webm::ElementMetadata &, const webm::CuePoint &c) override
    {
        for (const auto &p : c.cue_track_positions) {
            wskazniki.emplace_back(c.time.value(), p.value().cluster_position.value());
        }
        return webm::Status(webm::Status::kOkCompleted);
    }

    std::uint64_t poczatekSegmentu = 0;
    std::uint64_t skala = 0;
    double czas = 0;
    std::vector<webm::TrackEntry> sciezki;
    std::pair<std::uint64_t, std::uint64_t> klaster{};
    std::vector<Blok> bloki;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> wskazniki;
};

Odczyt przeczytany(std::vector<std::uint8_t> plik)
{
    Odczyt odczyt;
    webm::BufferReader czytnik(std::move(plik));
    webm::WebmParser parser;
    const webm::Status s = parser.Feed(&odczyt, &czytnik);
    EXPECT_TRUE(s.completed_ok()) << s.code;
    return odczyt;
}

// The key frames and the cues that point at them: one cue a key frame, at
// its time and its cluster, and every block in its time.
void sprawdzBloki(const Odczyt &o, int klatek)
{
    ASSERT_EQ(o.bloki.size(), static_cast<std::size_t>(klatek));
    std::vector<std::pair<std::uint64_t, std::uint64_t>> kluczowe;
    for (std::size_t k = 0; k < o.bloki.size(); ++k) {
        EXPECT_EQ(o.bloki[k].ms, 40 * k) << k;
        EXPECT_EQ(o.bloki[k].sciezka, 1u) << k;
        if (o.bloki[k].kluczowy) {
            kluczowe.emplace_back(o.bloki[k].ms, o.bloki[k].klaster);
        }
    }
    ASSERT_FALSE(kluczowe.empty());
    EXPECT_EQ(kluczowe.front().first, 0u);
    EXPECT_EQ(o.wskazniki, kluczowe);
}

TEST(Webm, LibwebmReadsEveryFrameOfTheVideoAtItsTime)
{
    const Odtwarzanie o;
    std::string blad;
    const std::vector<std::uint8_t> plik = filmWebm(o.fala(), {}, 1, o.nakladki(), 1, true, &blad);
    ASSERT_FALSE(plik.empty()) << blad;
    const Odczyt odczyt = przeczytany(plik);
    EXPECT_EQ(odczyt.skala, 1000000u);
    EXPECT_DOUBLE_EQ(odczyt.czas, 10000.0);
    ASSERT_EQ(odczyt.sciezki.size(), 1u);
    const webm::TrackEntry &t = odczyt.sciezki.front();
    EXPECT_EQ(t.codec_id.value(), "V_VP9");
    EXPECT_EQ(t.track_number.value(), 1u);
    EXPECT_EQ(t.track_type.value(), webm::TrackType::kVideo);
    EXPECT_EQ(t.default_duration.value(), 40000000u);
    EXPECT_EQ(t.video.value().pixel_width.value(), static_cast<std::uint64_t>(szerokoscObrazu));
    EXPECT_EQ(t.video.value().pixel_height.value(), static_cast<std::uint64_t>(o.wysokoscKlatki()));
    sprawdzBloki(odczyt, najmniejKlatekFilmu);
}

// Said before the video is made: its size from its first frames, within a
// quarter of what it comes to, for a plain view and a busy one, both modes.
TEST(Webm, TheEstimateIsNearTheVideosSize)
{
    for (const char *tekst : {"takt=0", "wartosci&sonda=40&linijka&energia&takt=7"}) {
        Odtwarzanie o;
        o.ustawWidok(std::get<Widok>(czytajWidok(tekst)));
        for (const bool bezstratnie : {false, true}) {
            const auto szacunek = static_cast<double>(
                szacowanyRozmiarFilmu(o.fala(), 1, o.nakladki(), 1, bezstratnie));
            const auto rozmiar =
                static_cast<double>(filmWebm(o.fala(), {}, 1, o.nakladki(), 1, bezstratnie).size());
            EXPECT_GT(szacunek, 0.75 * rozmiar) << tekst << ' ' << bezstratnie;
            EXPECT_LT(szacunek, 1.25 * rozmiar) << tekst << ' ' << bezstratnie;
        }
    }
}

// A minute with a single key frame: its blocks still reach their times,
// each cluster starting anew before 16 bits of milliseconds run out.
TEST(Webm, AClusterEndsBeforeABlocksTimeOverflows)
{
    constexpr int klatek = 60 * klatekFilmuNaSekunde;
    MuxerWebm muxer(16, 8, klatekFilmuNaSekunde, KoloryWebm::bt709);
    const std::uint8_t klatka[] = {1, 2, 3};
    for (int k = 0; k < klatek; ++k) {
        muxer.dodaj(klatka, k == 0);
    }
    const Odczyt odczyt = przeczytany(muxer.zamknij());
    sprawdzBloki(odczyt, klatek);
    EXPECT_DOUBLE_EQ(odczyt.czas, 60000.0);
}

} // namespace
} // namespace orvensa
