// The generated sounds: every clip the game names exists under its exact name, decodes, has a
// sane length and level, loops meet themselves without a click, and the committed files are
// exactly what the synthesizer writes.
#include "Clips.h"
#include "Ogg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Root of the committed sounds. Apart from the fixed list of names, the tests go through the
// synthesizer's own clip table, where a clip's path plus ".ogg" is its file below this root.
// Length and level are measured on the decoded files, seams and endings on freshly rendered
// samples, and the two sides are tied together by the byte comparison near the end.
const fs::path Content = TOYCARS_CONTENT;

std::string ReadBytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

/// The highest normalized correlation between the first quarter of `samples` and the second,
/// third or fourth: 1 when the clip is a shorter loop copied end to end.
double QuarterLikeness(const std::vector<float>& samples) {
    // Up to three samples at the end are left out by the division. With fewer than four samples q
    // is 0, the loop doesn't run and the result is 0.
    const size_t q = samples.size() / 4;
    double best = 0;
    // Starts at 1, as the first quarter would match itself perfectly. A clip made of two copies
    // matches at k = 2, one made of four copies already at k = 1.
    for (size_t k = 1; k < 4 && q > 0; ++k) {
        double xy = 0, xx = 0, yy = 0;
        for (size_t i = 0; i < q; ++i) {
            const double x = samples[i], y = samples[k * q + i];
            xy += x * y;
            xx += x * x;
            yy += y * y;
        }
        // A silent quarter would divide by zero, so it is skipped. For the samples 1, -1 repeated
        // four times, q is 2, all three sums are 2 and the result is 2 / sqrt(4) = 1. Negative
        // correlations never replace the starting 0.
        if (xx > 0 && yy > 0) best = std::max(best, xy / std::sqrt(xx * yy));
    }
    return best;
}

// Looks for "kids" anywhere in the path, so it finds both "kids_good_time_2loop" and
// "index_loop5_kids-having-a-good-time". The answer chooses the length limits, so a new music clip
// without that word would be held to the limits for short sounds.
bool IsMusic(const std::string& path) {
    return path.find("kids") != std::string::npos;
}

TEST(Sounds, EveryNamedClipExists) {
    // The names the game's scripts play, exactly as they are written there.
    const char* names[] = {"engine_loop_low",
                           "engine_start",
                           "engine_stop",
                           "engine_rev",
                           "digger_brakes",
                           "gas_release",
                           "car_falldown_hit",
                           "wood_rotate",
                           "chain_1",
                           "chain_2",
                           "chain_3",
                           "chain_4",
                           "coin_magic",
                           "scene_end",
                           "touch_blinking",
                           "card_flip",
                           "handle_turn",
                           "pulley_metal",
                           "rotate_down",
                           "rock_impact",
                           "spring_hit",
                           "big_circle",
                           "track_loop",
                           "sluices_close",
                           "water_grow_loop",
                           "door_open",
                           "alalolo",
                           "hit_box",
                           "bone_touch",
                           "balloon_fly",
                           "cartoon_pop_1",
                           "cartoon_pop_2",
                           "cartoon_pop_3",
                           "cartoon_pop_4",
                           "bubble_click2",
                           "big_bubble_pop",
                           "iron_wheel_rotate_1",
                           "iron_wheel_rotate_2",
                           "fireworks_1",
                           "fireworks_2",
                           "fireworks_3",
                           "factory_press",
                           "confirm_studio",
                           "sticker_pulloff",
                           "sticker_pullup",
                           "touch_press",
                           "touch_clolor",
                           "press_instudio",
                           "conveyor_short",
                           "delete_confirm",
                           "button_press",
                           "index_truck_press",
                           "plomvy_idea",
                           "plomvy_aha",
                           "plomvy_water",
                           "plomvy_new_brand",
                           "plomvy_end",
                           "truck_select",
                           "spary_logo",
                           "car_jump",
                           "old_car",
                           "truck_off",
                           "kids_good_time_1loop.mp3",
                           "kids_good_time_2loop",
                           "kids_good_time_3loop.mp3",
                           "kids_good_time_4loop.mp3",
                           "kids_good_time_34loop",
                           "90_loop4_kids-having-a-good-time_0014",
                           "index_loop5_kids-having-a-good-time",
                           "water_splash",
                           "water_enter",
                           "rope_cut",
                           "chain_break"};
    // ".ogg" is added even to names that already end in ".mp3": the file is
    // "kids_good_time_1loop.mp3.ogg". Removing the inner ending would break the lookup by name.
    for (const char* name : names)
        EXPECT_TRUE(fs::exists(Content / "Audios" / (std::string(name) + ".ogg"))) << name;
    // The paint tools' sounds lie beside the paint content, not in Audios.
    for (const char* tool : {"pencil", "brush", "spray"})
        EXPECT_TRUE(fs::exists(Content / "Area Paint" / (std::string(tool) + ".ogg"))) << tool;
}

TEST(Sounds, EveryClipDecodesWithASaneLengthAndLevel) {
    for (const snd::Clip& clip : snd::AllClips()) {
        toolcommon::OggData ogg;
        std::string error;
        // An ASSERT, because the checks below divide by the sample rate and need decoded samples.
        ASSERT_TRUE(toolcommon::ReadOgg((Content / (clip.Path + ".ogg")).string(), ogg, &error))
            << clip.Path << ": " << error;
        EXPECT_EQ(ogg.SampleRate, snd::Rate) << clip.Path;
        EXPECT_EQ(ogg.Channels, 1) << clip.Path;
        // The sample count gives the length directly only because clips have a single channel.
        const double seconds = static_cast<double>(ogg.Samples.size()) / ogg.SampleRate;
        // Music is tested before Loop, so a music clip that loops gets the long limits and not the
        // 0.5 to 6 seconds of the short loops.
        if (IsMusic(clip.Path)) {
            // Long enough that the loop comes round less than once in 45 s.
            EXPECT_TRUE(seconds >= 45 && seconds <= 90) << clip.Path << " lasts " << seconds << " s";
            EXPECT_LT(QuarterLikeness(ogg.Samples), 0.9) << clip.Path << " repeats a shorter loop";
        } else if (clip.Loop) {
            EXPECT_TRUE(seconds >= 0.5 && seconds <= 6) << clip.Path << " lasts " << seconds << " s";
        } else {
            EXPECT_TRUE(seconds >= 0.05 && seconds <= 4) << clip.Path << " lasts " << seconds << " s";
        }
        float peak = 0;
        double energy = 0;
        for (float v : ogg.Samples) {
            peak = std::max(peak, std::fabs(v));
            energy += static_cast<double>(v) * v;
        }
        // The divisor is at least 1, so an empty clip gives 0 and fails the level checks instead
        // of dividing by zero. This value catches what the peak can't: a single full-scale sample
        // in 44100 silent ones has peak 1 but an rms of about 0.005.
        const double rms = std::sqrt(energy / std::max<size_t>(1, ogg.Samples.size()));
        EXPECT_GT(peak, 0.3f) << clip.Path << " is nearly silent";
        EXPECT_LE(peak, 1.0f) << clip.Path << " clips";
        EXPECT_GT(rms, 0.01) << clip.Path << " is mostly silence";
    }
}

TEST(Sounds, LoopsMeetThemselvesAndOneShotsEndQuietly) {
    for (const snd::Clip& clip : snd::AllClips()) {
        // Checked on the rendered samples: the stored file is the same signal through the codec.
        const snd::Buffer b = snd::RenderClip(clip);
        // Must come before the rest: front(), back() and the division by size() - 1 need more than
        // one sample.
        ASSERT_GT(b.size(), 100u) << clip.Path;
        if (clip.Loop) {
            // The step from the last sample back to the first is no bigger than the clip's own
            // sample-to-sample steps: no click at the seam.
            double steps = 0;
            for (size_t i = 1; i < b.size(); ++i)
                steps += std::fabs(b[i] - b[i - 1]);
            // The average absolute step between neighbouring samples.
            const double typical = steps / (b.size() - 1);
            const double seam = std::fabs(b.front() - b.back());
            // The limit grows with the clip's own movement but never falls below 0.02, so very
            // smooth clips aren't failed for a tiny step. A typical step of 0.001 allows 0.02, and
            // one of 0.01 allows 0.06.
            EXPECT_LT(seam, std::max(0.02, 6 * typical))
                << clip.Path << ": seam " << seam << ", typical " << typical;
        } else {
            // A one-shot has no seam, but it starts from and returns to silence, so both ends must
            // be close to zero to avoid a click.
            EXPECT_LT(std::fabs(b.front()), 0.01f) << clip.Path;
            EXPECT_LT(std::fabs(b.back()), 0.01f) << clip.Path;
        }
    }
}

TEST(Sounds, CommittedClipsAreWhatTheSynthesizerWrites) {
    const fs::path out = fs::temp_directory_path() / ("toycars_soundgen_check_" + std::to_string(::getpid()));
    fs::remove_all(out);
    // The directory has to exist before the first clip is written into it.
    fs::create_directories(out);
    for (const snd::Clip& clip : snd::AllClips()) {
        // The same file is overwritten for each clip, so it must be compared before the next one
        // is written.
        const fs::path file = out / "clip.ogg";
        // Rate, quality and serial are all passed in because each affects the stored bytes. The
        // serial is part of every Ogg page header, so it is derived from the clip's path; a random
        // one would make each comparison fail.
        ASSERT_TRUE(toolcommon::WriteOggMono(file.string(), snd::RenderClip(clip), snd::Rate, snd::OggQuality,
                                             snd::ClipSerial(clip.Path)));
        EXPECT_TRUE(ReadBytes(file) == ReadBytes(Content / (clip.Path + ".ogg")))
            << clip.Path << " differs from the synthesizer's output (run scripts/gen-content.sh)";
    }
    fs::remove_all(out);
}

// Two clips with one path would share a single output file, and the later one would replace the
// earlier.
TEST(Sounds, ClipNamesAreUnique) {
    std::vector<std::string> paths;
    for (const snd::Clip& clip : snd::AllClips())
        paths.push_back(clip.Path);
    // adjacent_find only compares neighbours, so equal paths must be brought together by sorting
    // first.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(std::adjacent_find(paths.begin(), paths.end()), paths.end());
}

} // namespace
