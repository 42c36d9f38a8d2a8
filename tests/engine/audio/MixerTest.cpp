// The mixer on its own: what volume, pitch, loop and playback position do to the mixed samples.
#include "engine/audio/Mixer.h"
#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/AudioFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace audiotest;

namespace {

// Output rate of the mixer under test. Clips made at this rate need no rate conversion at pitch 1,
// while the shared 44.1 kHz tone does.
constexpr int Rate = 48000;

// Each test has a fresh mixer, so voices left behind by one cannot sound in the next. No engine or
// device is involved: time passes only when Mix is called.
class MixerTest : public ::testing::Test {
protected:
    /// Mixes `seconds` of output in device-sized blocks.
    std::vector<float> Run(float seconds, size_t block = 512) {
        size_t frames = size_t(std::lround(double(seconds) * Rate));
        std::vector<float> out(frames * 2);
        // The final block is cut to what remains: 4800 frames are nine blocks of 512 and one of
        // 192. Offsets are doubled because each frame holds two samples.
        for (size_t at = 0; at < frames; at += block)
            mixer.Mix(out.data() + at * 2, std::min(block, frames - at));
        return out;
    }
    // Returns a voice that is set up but not started, so a test can still move its position before
    // calling Play.
    eng::VoiceId Voice(const std::shared_ptr<eng::AudioClip>& clip, float volume = 1, float pitch = 1,
                       bool loop = false) {
        eng::VoiceId v = mixer.CreateVoice();
        mixer.SetClip(v, clip);
        mixer.SetVolume(v, volume);
        mixer.SetPitch(v, pitch);
        mixer.SetLoop(v, loop);
        return v;
    }
    eng::Mixer mixer{Rate};
    // 441 Hz at 44.1 kHz: 100 samples a period, played through the 48 kHz mixer.
    std::shared_ptr<eng::AudioClip> tone =
        eng::AudioClip::FromSamples("tone", 44100, 1, Sine(441, 1.0f, 44100, 0.8f));
};

TEST_F(MixerTest, VolumeScalesWhatIsMixed) {
    for (float volume : {0.0f, 0.25f, 0.5f, 1.0f}) {
        SCOPED_TRACE(volume);
        auto v = Voice(tone, volume);
        mixer.Play(v);
        auto out = Run(0.1f);
        EXPECT_NEAR(Peak(out, 0), 0.8f * volume, 0.01f);
        EXPECT_NEAR(Peak(out, 1), 0.8f * volume, 0.01f);
        EXPECT_NEAR(mixer.Peak(v), 0.8f * volume, 0.01f);
        // Without this the next round's tone would be added to this one, which is still playing.
        mixer.DestroyVoice(v);
    }
}

TEST_F(MixerTest, PitchResamplesFrequencyAndDuration) {
    struct Case {
        float pitch;
        float playsFor; // seconds of the 1 s clip
    };
    // The run of 2.5 s outlasts the slowest case, so every voice reaches its end.
    for (Case c : {Case{0.5f, 2.0f}, Case{1.0f, 1.0f}, Case{2.0f, 0.5f}}) {
        SCOPED_TRACE(c.pitch);
        auto v = Voice(tone, 1, c.pitch);
        mixer.Play(v);
        auto out = Run(2.5f);
        // Even the fastest case sounds for this whole half second, so each count covers tone only:
        // about 110, 220 and 441 crossings.
        std::span<const float> first(out.data(), size_t(Rate / 2) * 2); // half a second
        EXPECT_NEAR(RisingCrossings(first), 441 * c.pitch * 0.5f, 3);
        EXPECT_NEAR(LastLoudFrameEnd(out) / double(Rate), c.playsFor, 0.01);
        EXPECT_FALSE(mixer.IsPlaying(v));
        mixer.DestroyVoice(v);
    }
}

TEST_F(MixerTest, LoopWrapsAndKeepsPlayingWhileAnEndedVoiceRewinds) {
    auto shortTone = eng::AudioClip::FromSamples("short", Rate, 1, Sine(480, 0.1f, Rate, 0.5f));
    auto looping = Voice(shortTone, 1, 1, true);
    auto once = Voice(shortTone, 1, 1, false);
    mixer.Play(looping);
    mixer.Play(once);
    // Three full rounds of the 0.1 s clip and half of a fourth, hence the 0.05 s position below.
    Run(0.35f);
    EXPECT_TRUE(mixer.IsPlaying(looping));
    EXPECT_NEAR(mixer.Time(looping), 0.05f, 0.002f);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_FLOAT_EQ(mixer.Time(once), 0.0f);

    // The loop is seamless: 480 Hz for 0.2 s crosses zero 96 times with no gap at the seams.
    mixer.DestroyVoice(once);
    auto out = Run(0.2f);
    EXPECT_NEAR(RisingCrossings(out), 96, 1);
    // Each window of 480 frames holds 4.8 periods, so it must contain a full peak. A gap at a seam
    // would lower the peak of the window it falls in.
    for (size_t at = 0; at + 480 <= out.size() / 2; at += 480)
        EXPECT_GT(Peak(std::span<const float>(out.data() + at * 2, 960)), 0.45f) << "silent at frame " << at;
}

TEST_F(MixerTest, PlaybackPositionCanBeSetBeforeAndWhilePlaying) {
    // 0.3 s of silence, then the tone: started 0.3 s in, it is loud at once.
    auto clip = eng::AudioClip::FromSamples("late", Rate, 1,
                                            Concat(Silence(0.3f, Rate), Sine(480, 0.5f, Rate, 0.5f)));
    auto fromStart = Voice(clip);
    mixer.Play(fromStart);
    EXPECT_NEAR(FirstLoudFrame(Run(0.5f)) / double(Rate), 0.3, 0.002);
    mixer.DestroyVoice(fromStart);

    auto seeked = Voice(clip);
    mixer.SetTime(seeked, 0.3f);
    mixer.Play(seeked);
    // Not zero, because the sine itself begins at zero and needs a frame or so to pass the
    // threshold.
    EXPECT_LE(FirstLoudFrame(Run(0.1f)), 10);
    EXPECT_NEAR(mixer.Time(seeked), 0.4f, 0.002f);

    mixer.SetTime(seeked, 0.0f); // back into the silence while playing
    auto out = Run(0.1f);
    // 0.1 s from the start is still inside the 0.3 s of silence, so nothing is heard although the
    // voice is playing.
    EXPECT_EQ(FirstLoudFrame(out), -1);
    EXPECT_TRUE(mixer.IsPlaying(seeked));
}

TEST_F(MixerTest, OverlappingVoicesAddUpAndTheSumIsClamped) {
    auto a = Voice(tone, 0.5f), b = Voice(tone, 0.5f);
    mixer.Play(a);
    mixer.Play(b);
    // Both started together and are in phase, so their peaks of 0.4 add up to 0.8.
    EXPECT_NEAR(Peak(Run(0.05f)), 0.8f, 0.01f);
    auto c = Voice(tone, 1.0f);
    // Out of step the peaks would not coincide, and the sum would miss the 1.6 expected below.
    mixer.SetTime(c, mixer.Time(a)); // in step with the other two
    mixer.Play(c);
    auto out = Run(0.05f);
    // LastPeak reports the sum before clamping, 0.8 from the pair and 0.8 from the third, while
    // the samples handed out stop at 1.
    EXPECT_NEAR(mixer.LastPeak(), 1.6f, 0.02f);
    EXPECT_FLOAT_EQ(Peak(out), 1.0f);
    EXPECT_EQ(mixer.PlayingCount(), 3);
}

TEST_F(MixerTest, StopRewindsAndPlayWhilePlayingStartsOver) {
    auto v = Voice(tone);
    mixer.Play(v);
    Run(0.2f);
    EXPECT_NEAR(mixer.Time(v), 0.2f, 0.002f);
    mixer.Play(v);
    // Read before the next Mix, so the rewind comes from Play itself.
    EXPECT_FLOAT_EQ(mixer.Time(v), 0.0f);
    Run(0.1f);
    mixer.Stop(v);
    EXPECT_FALSE(mixer.IsPlaying(v));
    EXPECT_FLOAT_EQ(mixer.Time(v), 0.0f);
    EXPECT_EQ(FirstLoudFrame(Run(0.05f)), -1);
}

TEST_F(MixerTest, StereoClipsKeepTheirSidesAndOldHandlesAreHarmless) {
    std::vector<float> leftOnly = Sine(480, 0.1f, Rate, 0.5f, 2);
    // Odd positions are the right channel of interleaved stereo.
    for (size_t i = 1; i < leftOnly.size(); i += 2)
        leftOnly[i] = 0;
    auto v = Voice(eng::AudioClip::FromSamples("left", Rate, 2, leftOnly));
    mixer.Play(v);
    auto out = Run(0.05f);
    EXPECT_NEAR(Peak(out, 0), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(Peak(out, 1), 0.0f);

    mixer.DestroyVoice(v);
    auto reused = Voice(tone);
    // The slot is given out again, so the index alone cannot tell the old handle from the new one;
    // the calls below check that the mixer still does.
    EXPECT_EQ(reused.index, v.index);
    mixer.Play(v); // the old handle names nothing now
    mixer.SetVolume(v, 0);
    EXPECT_FALSE(mixer.IsPlaying(reused));
    EXPECT_FLOAT_EQ(mixer.Volume(reused), 1.0f);
    EXPECT_EQ(mixer.VoiceCount(), 1);
}

TEST_F(MixerTest, VolumeChangeGlidesInsteadOfJumping) {
    // A constant level, so any change in the output comes from the volume and not from the wave.
    auto square = eng::AudioClip::FromSamples("dc", Rate, 1, std::vector<float>(Rate, 0.5f));
    auto v = Voice(square);
    mixer.Play(v);
    // Lets the voice settle at full volume first, so the glide below has a known starting level.
    Run(0.01f, 480);
    mixer.SetVolume(v, 0.0f);
    std::vector<float> out(480 * 2);
    mixer.Mix(out.data(), 480);
    EXPECT_NEAR(out[0], 0.5f, 0.01f); // starts where it was
    // The last left sample: the glide to zero is finished within this one block of 10 ms. The next
    // check looks at frame 240, halfway, which must already be lower than the start.
    EXPECT_LT(out[out.size() - 2], 0.01f);
    EXPECT_LT(out[480], out[0]);
}

} // namespace
