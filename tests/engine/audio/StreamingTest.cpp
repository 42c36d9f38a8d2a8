// Long Ogg files (music) stream: the clip keeps the file, each voice decodes a little ahead of where
// it plays on the mixer's streaming thread, and what is heard is the same as the file decoded whole.
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipStream.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/OggDecoder.h"
#include "engine/core/Resources.h"
#include "tests/engine/audio/AudioFixtures.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

using namespace audiotest;

namespace {

constexpr int FileRate = 8000, MixRate = 16000;

/// 10.8 s of four tones one after another: a voice in the wrong place sounds different.
std::vector<float> Melody(int channels) {
    std::vector<float> out;
    for (float hz : {200.0f, 310.0f, 420.0f, 530.0f})
        out = Concat(std::move(out), Sine(hz, 2.7f, FileRate, 0.6f, channels));
    return out;
}

class StreamingTest : public ::testing::Test {
protected:
    TempContent content;
    TestEngine engine{content.Dir()};
};

TEST_F(StreamingTest, LongOggFilesStreamAndShortOnesDecodeWhole) {
    const std::string music = OggBytes(Melody(1), FileRate, 1);
    content.Write("Audios/music.ogg", music);
    content.Write("Audios/effect.ogg", OggBytes(Sine(440, 1.0f, FileRate, 0.5f), FileRate, 1));
    auto streamed = eng::Resources::Load<eng::AudioClip>("Audios/music");
    ASSERT_TRUE(streamed);
    EXPECT_TRUE(streamed->Streams());
    EXPECT_NEAR(streamed->Length(), 10.8f, 0.001f);
    EXPECT_TRUE(streamed->Samples().empty());
    EXPECT_EQ(streamed->MemoryBytes(), music.size()) << "the file, not its 16-bit samples";
    EXPECT_LT(streamed->MemoryBytes(), streamed->Frames() * 2 / 4);

    auto effect = eng::Resources::Load<eng::AudioClip>("Audios/effect");
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->Streams());
    EXPECT_EQ(effect->SampleBytes(), effect->Frames() * 2);
}

TEST_F(StreamingTest, AStreamedClipSoundsAsTheSameFileDecodedWhole) {
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const std::string file = OggBytes(Melody(channels), FileRate, channels);
        content.Write("Audios/music.ogg", file);
        eng::Resources::UnloadUnused();
        auto streamed = eng::Resources::Load<eng::AudioClip>("Audios/music");
        ASSERT_TRUE(streamed && streamed->Streams());
        auto whole = std::make_shared<eng::AudioClip>("Audios/whole", *eng::DecodeOgg(file));
        ASSERT_FALSE(whole->Streams());

        // The same calls on two mixers, one playing each clip; their output must agree throughout.
        eng::Mixer a{MixRate}, b{MixRate};
        eng::VoiceId va = a.CreateVoice(), vb = b.CreateVoice();
        auto both = [&](auto call) {
            call(a, va);
            call(b, vb);
        };
        auto compare = [&](float seconds, const char* what) {
            const size_t frames = size_t(seconds * MixRate), block = 441; // device blocks of odd size
            std::vector<float> outA(block * 2), outB(block * 2);
            float worst = 0, loudest = 0;
            for (size_t at = 0; at < frames; at += block) {
                a.Mix(outA.data(), block);
                b.Mix(outB.data(), block);
                for (size_t i = 0; i < outA.size(); ++i) {
                    worst = std::max(worst, std::fabs(outA[i] - outB[i]));
                    loudest = std::max(loudest, std::fabs(outA[i]));
                }
            }
            EXPECT_LT(worst, 1e-4f) << what;
            EXPECT_EQ(a.IsPlaying(va), b.IsPlaying(vb)) << what;
            EXPECT_NEAR(a.Time(va), b.Time(vb), 1e-3f) << what;
            return loudest;
        };
        a.SetClip(va, streamed);
        b.SetClip(vb, whole);
        both([](eng::Mixer& m, eng::VoiceId v) {
            m.SetLoop(v, true);
            m.SetPitch(v, 1.3f);
            m.Play(v);
        });
        EXPECT_GT(compare(9.5f, "looping at pitch 1.3, over the seam"), 0.5f);
        EXPECT_LT(a.Time(va), 2.0f) << "went round once";
        both([](eng::Mixer& m, eng::VoiceId v) { m.SetTime(v, 5.0f); });
        compare(1.0f, "moved while playing");
        both([](eng::Mixer& m, eng::VoiceId v) {
            m.Stop(v);
            m.Play(v);
        });
        compare(0.5f, "stopped and started again");
        both([](eng::Mixer& m, eng::VoiceId v) {
            m.SetLoop(v, false);
            m.SetPitch(v, 1.0f);
            m.SetTime(v, 10.0f);
        });
        compare(1.5f, "played to its end without a loop");
        EXPECT_FALSE(a.IsPlaying(va)) << "ended";
        EXPECT_FLOAT_EQ(a.Time(va), 0.0f) << "and rewound";
        both([](eng::Mixer& m, eng::VoiceId v) {
            m.SetTime(v, 10.2f);
            m.Play(v);
        });
        compare(0.1f, "near its end without a loop");
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the thread decodes to the end
        both([](eng::Mixer& m, eng::VoiceId v) { m.SetLoop(v, true); });
        compare(1.5f, "looping once the stream had decoded to the end");
        EXPECT_TRUE(a.IsPlaying(va)) << "goes round";
    }
}

TEST_F(StreamingTest, TheStreamingThreadDecodesAheadSoTheMixDoesNot) {
    content.Write("Audios/music.ogg", OggBytes(Melody(1), FileRate, 1));
    auto clip = eng::Resources::Load<eng::AudioClip>("Audios/music");
    ASSERT_TRUE(clip && clip->Streams());
    eng::Mixer mixer{MixRate};
    const long long ahead = eng::ClipStream::PiecesAhead(), inMix = eng::ClipStream::PiecesInMix();
    eng::VoiceId v = mixer.CreateVoice();
    mixer.SetClip(v, clip);
    mixer.Play(v);
    // AheadSeconds of the clip is a few pieces; the thread decodes them without a single Mix.
    const long long pieces =
        (long long)std::ceil(eng::ClipStream::AheadSeconds * FileRate / double(eng::ClipStream::PieceFrames));
    for (int i = 0; i < 2000 && eng::ClipStream::PiecesAhead() - ahead < pieces; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GE(eng::ClipStream::PiecesAhead() - ahead, pieces);
    std::vector<float> out(size_t(MixRate / 5) * 2); // 0.2 s: within what is decoded ahead
    mixer.Mix(out.data(), out.size() / 2);
    EXPECT_GT(Peak(out), 0.5f);
    EXPECT_EQ(eng::ClipStream::PiecesInMix(), inMix) << "the mix only copied decoded frames";

    // Without the thread's help (a voice the thread has not seen yet), the mix decodes what it needs.
    eng::Mixer alone{MixRate};
    eng::VoiceId w = alone.CreateVoice();
    alone.SetClip(w, clip);
    alone.Play(w);
    alone.Mix(out.data(), out.size() / 2);
    EXPECT_GT(Peak(out), 0.5f) << "never silent for want of decoded frames";
}

} // namespace
