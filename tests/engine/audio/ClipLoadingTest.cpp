// Clips loaded from content by resource path without ending: WAV in its common forms, Ogg Vorbis,
// the ".mp3" names, and files that are missing or damaged. Every clip keeps 16-bit samples.
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "tests/engine/audio/AudioFixtures.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace audiotest;

namespace {

std::vector<float> Floats(const eng::AudioClip& clip) {
    std::vector<float> out(clip.Samples().size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = clip.SampleAt(i);
    return out;
}

class ClipLoadingTest : public ::testing::Test {
protected:
    std::shared_ptr<eng::AudioClip> Load(const std::string& path) {
        return eng::Resources::Load<eng::AudioClip>(path);
    }

    TempContent content;
    TestEngine engine{content.Dir()};
};

TEST_F(ClipLoadingTest, WavFormatsDecodeToTheSameSound) {
    struct Case {
        const char* name;
        int bits, channels, rate;
        float tolerance;
    };
    const Case cases[] = {
        // Finer sources come out at 16 bits: within one 16-bit step of the original.
        {"pcm8", 8, 1, 22050, 0.02f},   {"pcm16", 16, 1, 44100, 1e-4f},  {"pcm24", 24, 1, 48000, 4e-5f},
        {"pcm32", 32, 1, 32000, 4e-5f}, {"float", -32, 1, 44100, 4e-5f}, {"stereo", 16, 2, 44100, 1e-4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> samples = Sine(440, 0.25f, c.rate, 0.6f, c.channels);
        content.Write(std::string("Audios/") + c.name + ".wav",
                      WavBytes(samples, c.rate, c.channels, c.bits));
        auto clip = Load(std::string("Audios/") + c.name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Name(), c.name);
        EXPECT_EQ(clip->SampleRate(), c.rate);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_NEAR(clip->Length(), 0.25f, 1e-4f);
        ASSERT_EQ(clip->Samples().size(), samples.size());
        EXPECT_EQ(clip->SampleBytes(), samples.size() * 2) << "two bytes a sample";
        for (size_t i = 0; i < samples.size(); i += 37)
            ASSERT_NEAR(clip->SampleAt(i), samples[i], c.tolerance) << i;
    }
}

TEST_F(ClipLoadingTest, WavWithExtraChunksAndAnOverlongDataSizeStillReads) {
    std::string wav = WavBytes(Sine(440, 0.1f, 8000, 0.5f), 8000, 1);
    // An odd-sized LIST chunk (padded to even) before "data", as editors write them.
    size_t data = wav.find("data");
    wav.insert(data, std::string("LIST\x03\x00\x00\x00"
                                 "abc\x00",
                                 12));
    content.Write("Audios/tagged.wav", wav);
    auto tagged = Load("Audios/tagged");
    ASSERT_TRUE(tagged);
    EXPECT_EQ(tagged->Frames(), 800u);

    // A recorder that never went back to write the data size: take what the file holds.
    std::string open = WavBytes(Sine(440, 0.1f, 8000, 0.5f), 8000, 1);
    open.replace(open.find("data") + 4, 4, "\xff\xff\xff\xff");
    content.Write("Audios/open.wav", open);
    auto clip = Load("Audios/open");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Frames(), 800u);
}

TEST_F(ClipLoadingTest, OggVorbisDecodesWithItsLengthAndPitch) {
    content.Write("Audios/engine_start.ogg", OggBytes(Sine(441, 0.5f, 44100, 0.5f, 2), 44100, 2));
    auto clip = Load("Audios/engine_start");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_NEAR(clip->Length(), 0.5f, 0.001f);
    // Still a 441 Hz tone after the lossy round trip.
    EXPECT_EQ(clip->SampleBytes(), clip->Frames() * 2 * 2);
    EXPECT_NEAR(RisingCrossings(Floats(*clip)), 220, 3);
    EXPECT_NEAR(Peak(Floats(*clip)), 0.5f, 0.05f);
}

TEST_F(ClipLoadingTest, NamesThatCarryAnEndingReadNameDotOgg) {
    content.Write("Audios/kids_good_time_1loop.mp3.ogg", OggBytes(Sine(220, 0.2f, 22050, 0.5f), 22050, 1));
    auto clip = Load("Audios/kids_good_time_1loop.mp3");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "kids_good_time_1loop.mp3");
    EXPECT_NEAR(clip->Length(), 0.2f, 0.001f);
}

TEST_F(ClipLoadingTest, MissingAndDamagedFilesGiveNothingAndSayWhy) {
    EXPECT_FALSE(Load("Audios/nothing_here"));
    EXPECT_FALSE(engine.Traced("log", "nothing_here")); // a plain miss is the caller's to report

    content.Write("Audios/garbage.ogg", "this is not a sound at all");
    EXPECT_FALSE(Load("Audios/garbage"));
    EXPECT_TRUE(engine.Traced("log", "error Cannot decode audio file"));

    std::string wav = WavBytes(Sine(440, 0.1f, 8000), 8000, 1);
    content.Write("Audios/cut.wav", wav.substr(0, 30)); // cut inside the format chunk
    EXPECT_FALSE(Load("Audios/cut"));
    EXPECT_EQ(engine.CountTraced("log", "Cannot decode audio file"), 2);

    std::string adpcm = wav;
    adpcm[20] = 2; // a compressed format we do not read
    content.Write("Audios/adpcm.wav", adpcm);
    EXPECT_FALSE(Load("Audios/adpcm"));
    EXPECT_TRUE(engine.Traced("log", "compressed WAV data is not supported"));
}

} // namespace
