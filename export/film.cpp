#include "film.h"

#include "yuv.h"

#include <vpx/vp8cx.h>
#include <vpx/vpx_encoder.h>
#include <vpx/vpx_image.h>

#include <algorithm>
#include <span>
#include <utility>

namespace orvensa {

namespace {

// The quantiser the default mode holds (0 to 63, lower is finer): its luma
// about 48.6 dB against the pictures at 680 kB for ten seconds at x1; and
// libvpx's speed, 0 slowest: 1 codes the same quality in half the bytes of 5.
constexpr unsigned jakosc = 34;
constexpr int szybkosc = 1;

std::uint8_t bajt(int v)
{
    return static_cast<std::uint8_t>(v);
}

} // namespace

// libvpx's encoder and the picture it takes, freed with it.
class FilmWebm::Koder
{
public:
    Koder(int szerokosc, int wysokosc, bool bezstratnie) : bezstratnie_(bezstratnie)
    {
        vpx_codec_enc_cfg_t cfg{};
        if (vpx_codec_enc_config_default(vpx_codec_vp9_cx(), &cfg, 0) != VPX_CODEC_OK) {
            blad_ = "VP9";
            return;
        }
        cfg.g_w = static_cast<unsigned>(szerokosc);
        cfg.g_h = static_cast<unsigned>(wysokosc);
        cfg.g_timebase = {1, klatekFilmuNaSekunde};
        // RGB is 4:4:4, which takes profile 1; the default mode is 4:2:0,
        // profile 0, which every player decodes.
        cfg.g_profile = bezstratnie ? 1 : 0;
        cfg.g_threads = 4;
        cfg.g_pass = VPX_RC_ONE_PASS;
        cfg.rc_end_usage = VPX_Q;
        // A key frame at least every ten seconds, and at each loop's start.
        cfg.kf_mode = VPX_KF_AUTO;
        cfg.kf_max_dist = static_cast<unsigned>(najmniejKlatekFilmu);
        if (vpx_codec_enc_init(&koder_, vpx_codec_vp9_cx(), &cfg, 0) != VPX_CODEC_OK) {
            blad_ = vpx_codec_error(&koder_);
            return;
        }
        otwarty_ = true;
        // Thin lines on a flat ground: screen content, coded as such.
        const bool ustawiony =
            vpx_codec_control(&koder_, VP8E_SET_CPUUSED, szybkosc) == VPX_CODEC_OK &&
            vpx_codec_control(&koder_, VP8E_SET_CQ_LEVEL, jakosc) == VPX_CODEC_OK &&
            vpx_codec_control(&koder_, VP9E_SET_TUNE_CONTENT, VP9E_CONTENT_SCREEN) ==
                VPX_CODEC_OK &&
            vpx_codec_control(&koder_, VP9E_SET_ROW_MT, 1u) == VPX_CODEC_OK &&
            vpx_codec_control(&koder_, VP9E_SET_TILE_COLUMNS, 2) == VPX_CODEC_OK &&
            vpx_codec_control(&koder_, VP9E_SET_LOSSLESS, bezstratnie ? 1u : 0u) == VPX_CODEC_OK &&
            vpx_codec_control(&koder_, VP9E_SET_COLOR_SPACE,
                              bezstratnie ? VPX_CS_SRGB : VPX_CS_BT_709) == VPX_CODEC_OK &&
            vpx_codec_control(&koder_, VP9E_SET_COLOR_RANGE,
                              bezstratnie ? VPX_CR_FULL_RANGE : VPX_CR_STUDIO_RANGE) ==
                VPX_CODEC_OK;
        if (!ustawiony) {
            blad_ = vpx_codec_error(&koder_);
            return;
        }
        if (vpx_img_alloc(&obraz_, bezstratnie ? VPX_IMG_FMT_I444 : VPX_IMG_FMT_I420, cfg.g_w,
                          cfg.g_h, 32) == nullptr) {
            blad_ = "VP9";
            return;
        }
        obrazPrzydzielony_ = true;
        obraz_.cs = bezstratnie ? VPX_CS_SRGB : VPX_CS_BT_709;
        obraz_.range = bezstratnie ? VPX_CR_FULL_RANGE : VPX_CR_STUDIO_RANGE;
    }
    ~Koder()
    {
        if (obrazPrzydzielony_) {
            vpx_img_free(&obraz_);
        }
        if (otwarty_) {
            vpx_codec_destroy(&koder_);
        }
    }
    Koder(const Koder &) = delete;
    Koder &operator=(const Koder &) = delete;

    const std::string &blad() const { return blad_; }

    // The picture in, key frame or not; nullptr drains what the encoder holds.
    bool koduj(const Obraz *obraz, vpx_codec_pts_t pts, bool kluczowa)
    {
        if (obraz != nullptr) {
            if (bezstratnie_) {
                przepiszRgb(*obraz);
            } else {
                przepiszYuv(*obraz);
            }
        }
        if (vpx_codec_encode(&koder_, obraz != nullptr ? &obraz_ : nullptr, pts, 1,
                             kluczowa ? VPX_EFLAG_FORCE_KF : 0,
                             VPX_DL_GOOD_QUALITY) != VPX_CODEC_OK) {
            blad_ = vpx_codec_error(&koder_);
            return false;
        }
        return true;
    }

    // The frames encoded so far into the file; false when there were none.
    bool odbierz(MuxerWebm &muxer)
    {
        bool byly = false;
        vpx_codec_iter_t iter = nullptr;
        while (const vpx_codec_cx_pkt_t *p = vpx_codec_get_cx_data(&koder_, &iter)) {
            if (p->kind == VPX_CODEC_CX_FRAME_PKT) {
                muxer.dodaj(
                    {static_cast<const std::uint8_t *>(p->data.frame.buf), p->data.frame.sz},
                    (p->data.frame.flags & VPX_FRAME_IS_KEY) != 0);
                byly = true;
            }
        }
        return byly;
    }

private:
    std::uint8_t *plaszczyzna(int numer, int y)
    {
        return obraz_.planes[numer] + static_cast<std::ptrdiff_t>(y) * obraz_.stride[numer];
    }

    // VP9's RGB keeps green in the first plane, blue and red in the others.
    void przepiszRgb(const Obraz &o)
    {
        for (int y = 0; y < o.wysokosc(); ++y) {
            const Kolor *wiersz = o.wiersz(y);
            std::uint8_t *g = plaszczyzna(VPX_PLANE_Y, y);
            std::uint8_t *b = plaszczyzna(VPX_PLANE_U, y);
            std::uint8_t *r = plaszczyzna(VPX_PLANE_V, y);
            for (int x = 0; x < o.szerokosc(); ++x) {
                g[x] = bajt(zielonaSkladowa(wiersz[x]));
                b[x] = bajt(niebieskaSkladowa(wiersz[x]));
                r[x] = bajt(czerwonaSkladowa(wiersz[x]));
            }
        }
    }

    // Luma per pixel, chroma per two by two.
    void przepiszYuv(const Obraz &o)
    {
        const auto calaPlaszczyzna = [this](int numer) {
            return yuv::Plaszczyzna{obraz_.planes[numer], obraz_.stride[numer]};
        };
        yuv::i420(o, calaPlaszczyzna(VPX_PLANE_Y), calaPlaszczyzna(VPX_PLANE_U),
                  calaPlaszczyzna(VPX_PLANE_V));
    }

    bool bezstratnie_;
    vpx_codec_ctx_t koder_{};
    vpx_image_t obraz_{};
    bool otwarty_ = false;
    bool obrazPrzydzielony_ = false;
    std::string blad_;
};

FilmWebm::FilmWebm(const Fala &fala, double skala, Nakladki wartosci, int coIle, bool bezstratnie,
                   std::optional<int> klatek)
    : klatki_(fala, skala, std::move(wartosci), coIle, klatek), bezstratnie_(bezstratnie)
{
}

FilmWebm::~FilmWebm() = default;

bool FilmWebm::krok()
{
    if (zrobione_ == krokow() || !blad_.empty()) {
        return false;
    }
    const KlatkiFilmu::Klatka klatka = klatki_.nastepna();
    const Obraz &obraz = *klatka.obraz;
    if (!koder_) {
        koder_ = std::make_unique<Koder>(obraz.szerokosc(), obraz.wysokosc(), bezstratnie_);
        muxer_.emplace(obraz.szerokosc(), obraz.wysokosc(), klatekFilmuNaSekunde,
                       bezstratnie_ ? KoloryWebm::rgb : KoloryWebm::bt709);
    }
    if (!koder_->blad().empty() || !koder_->koduj(&obraz, zrobione_, klatka.poczatekPetli)) {
        blad_ = "VP9: " + koder_->blad();
        return false;
    }
    koder_->odbierz(*muxer_);
    ++zrobione_;
    return true;
}

std::vector<std::uint8_t> FilmWebm::wynik()
{
    if (zrobione_ < krokow() || !blad_.empty() || !koder_) {
        return {};
    }
    // What the encoder still holds back for its look-ahead.
    do {
        if (!koder_->koduj(nullptr, zrobione_, false)) {
            blad_ = "VP9: " + koder_->blad();
            return {};
        }
    } while (koder_->odbierz(*muxer_));
    if (muxer_->klatek() != krokow()) {
        blad_ = "VP9: " + std::to_string(muxer_->klatek()) + " / " + std::to_string(krokow());
        return {};
    }
    std::vector<std::uint8_t> plik = muxer_->zamknij();
    koder_.reset();
    return plik;
}

std::vector<std::uint8_t> filmWebm(const Fala &fala, const PostepAnimacji &postep, double skala,
                                   const Nakladki &wartosci, int coIle, bool bezstratnie,
                                   std::string *blad)
{
    FilmWebm film(fala, skala, wartosci, coIle, bezstratnie);
    while (film.krok()) {
        if (postep && !postep(film.zrobione(), film.krokow())) {
            return {};
        }
    }
    std::vector<std::uint8_t> plik = film.wynik();
    if (blad != nullptr) {
        *blad = film.blad();
    }
    return plik;
}

std::uint64_t szacowanyRozmiarFilmu(const Fala &fala, double skala, const Nakladki &wartosci,
                                    int coIle, bool bezstratnie)
{
    const int klatek = FilmWebm(fala, skala, wartosci, coIle, bezstratnie).krokow();
    const auto bajty = [&](int ile) {
        FilmWebm probka(fala, skala, wartosci, coIle, bezstratnie, ile);
        while (probka.krok()) {
        }
        return static_cast<std::uint64_t>(probka.wynik().size());
    };
    // The wave moves the same each tick, so its changes take about the same
    // room all through the loop.
    constexpr int probek = 12;
    if (klatek <= 2 * probek) {
        return bajty(klatek);
    }
    const std::uint64_t pierwsze = bajty(probek);
    const std::uint64_t dalsze = bajty(2 * probek);
    const std::uint64_t naKlatke = dalsze > pierwsze ? (dalsze - pierwsze) / probek : 0;
    return pierwsze + naKlatke * static_cast<std::uint64_t>(klatek - probek);
}

} // namespace orvensa
