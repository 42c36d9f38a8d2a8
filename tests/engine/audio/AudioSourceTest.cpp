// Audio sources on objects, through the headless engine and its silent device.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "tests/engine/audio/AudioFixtures.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace audiotest;

namespace {

// Each test gets its own content folder and engine. SetUp runs after both are built, which is
// early enough because scenes and clips are read only when a test asks for them.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 480 Hz at 48000 Hz is exactly 100 samples a period, so the 1 s clip ends on a whole
        // period and loops without a jump.
        content.AddWav("tone", Sine(480, 1.0f, 48000, 0.8f), 48000);
        content.Write("Scenes/jukebox.json", R"({"objects": [
            {"name": "Jukebox", "components": [
                {"type": "AudioSource", "_Clip": "Audios/tone", "_Loop": true, "_Volume": 0.5}]},
            {"name": "Quiet", "components": [
                {"type": "AudioSource", "_Clip": "Audios/tone", "_PlayOnAwake": false}]}
        ]})");
    }
    // Null when the object is missing or has no source, so a test can assert on the result.
    eng::AudioSource* SourceOn(const char* object) {
        eng::Object* o = engine.Engine().FindObject(object);
        return o ? o->GetComponent<eng::AudioSource>() : nullptr;
    }
    eng::SilentAudioDevice& Device() { return *engine.Audio().Silent(); }

    // Must be declared before the engine: the engine needs the folder's path when it is built, and
    // is destroyed before the folder is removed.
    TempContent content;
    TestEngine engine{content.Dir()};
};

TEST_F(AudioSourceTest, SourceFromContentPlaysWhenItWakesWithItsFields) {
    engine.LoadScene("jukebox");
    eng::AudioSource* jukebox = SourceOn("Jukebox");
    ASSERT_TRUE(jukebox);
    EXPECT_TRUE(jukebox->IsPlaying());
    EXPECT_TRUE(jukebox->Loop());
    EXPECT_FALSE(SourceOn("Quiet")->IsPlaying());
    EXPECT_TRUE(engine.Traced("sound", "tone volume=0.5 pitch=1 source"));
    // Quiet has _PlayOnAwake off, so the one trace belongs to Jukebox.
    EXPECT_EQ(engine.CountTraced("sound"), 1);

    engine.Step(3);
    // The clip's peak of 0.8 times the volume of 0.5.
    EXPECT_NEAR(Peak(engine.Audio().LastMixed()), 0.4f, 0.01f);
    EXPECT_NEAR(jukebox->Peak(), 0.4f, 0.01f);
    EXPECT_FLOAT_EQ(SourceOn("Quiet")->Peak(), 0.0f);

    engine.RunFor(1.5f); // past the clip's end: the loop goes on
    EXPECT_TRUE(jukebox->IsPlaying());
    EXPECT_NEAR(Peak(engine.Audio().LastMixed()), 0.4f, 0.01f);
}

TEST_F(AudioSourceTest, SilentDeviceMixesExactlyTheTimeThatPassed) {
    auto* source = eng::Object::Create("blip")->AddComponent<eng::AudioSource>();
    source->SetClip(eng::AudioClip::FromSamples("blip", 48000, 1, Sine(480, 0.2f, 48000, 0.5f)));
    // Capture begins before Play, so any delay before the sound would be heard as leading silence.
    Device().StartCapture();
    source->Play();
    engine.RunFor(0.5f);
    std::vector<float> heard = Device().StopCapture();
    // Half a second at 48000 Hz is 24000 stereo frames, and the capture goes on after the 0.2 s
    // clip has ended.
    EXPECT_NEAR(double(heard.size() / 2), 24000, 1);
    // Frame 0 is the sine's own zero; frame 1 is already about 0.031, above the 0.01 threshold. So
    // the clip starts on the first captured frame.
    EXPECT_EQ(FirstLoudFrame(heard), 1);
    EXPECT_NEAR(LastLoudFrameEnd(heard) / 48000.0, 0.2, 0.001);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PitchPositionAndVolumeSetOnTheComponentReachTheMix) {
    auto* source = eng::Object::Create("engine")->AddComponent<eng::AudioSource>();
    source->SetClip(eng::Resources::Load<eng::AudioClip>("Audios/tone"));
    source->SetTime(0.3f); // before playing
    source->SetPitch(2);
    source->SetVolume(0.25f);
    source->Play();
    // Read before any mixing, so it shows that Play keeps a position set earlier instead of
    // rewinding.
    EXPECT_NEAR(source->Time(), 0.3f, 1e-4f);
    Device().StartCapture();
    engine.RunFor(0.25f);
    std::vector<float> heard = Device().StopCapture();
    EXPECT_NEAR(RisingCrossings(heard), 960 * 0.25, 3); // 480 Hz an octave up
    EXPECT_NEAR(Peak(heard), 0.2f, 0.01f);
    // At pitch 2 the 0.25 s that passed use up 0.5 s of the clip.
    EXPECT_NEAR(source->Time(), 0.3f + 0.5f, 0.01f);
}

TEST_F(AudioSourceTest, DisablingStopsEnablingReplaysAndDestroyingFreesTheVoice) {
    engine.LoadScene("jukebox");
    eng::AudioSource* jukebox = SourceOn("Jukebox");
    eng::Mixer& mixer = engine.Audio().GetMixer();
    EXPECT_EQ(mixer.VoiceCount(), 1); // a source that never played has no voice yet

    jukebox->GetObject().SetActive(false);
    EXPECT_FALSE(jukebox->IsPlaying());
    // IsPlaying changes at once, but LastMixed holds old output until another step has mixed.
    engine.Step();
    EXPECT_FLOAT_EQ(Peak(engine.Audio().LastMixed()), 0.0f);
    jukebox->GetObject().SetActive(true);
    EXPECT_TRUE(jukebox->IsPlaying());
    // One trace from loading the scene and one from switching the object on again, which starts
    // the source anew.
    EXPECT_EQ(engine.CountTraced("sound", "tone"), 2);

    eng::Destroy(&jukebox->GetObject());
    // The voice count is checked only after a step, which gives the destruction time to be carried
    // out.
    engine.Step();
    EXPECT_EQ(mixer.VoiceCount(), 0);
    EXPECT_EQ(mixer.PlayingCount(), 0);
}

} // namespace
