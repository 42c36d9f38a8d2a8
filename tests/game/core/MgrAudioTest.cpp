// The game's sounds through the real root object: keyed and one-shot sounds, their objects under
// "Audio Root", what reaches the mixer, and what happens across a scene switch.
#include "game/core/MgrAudio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/core/App.h"
#include "game/core/MgrTool.h"
#include "tests/engine/audio/AudioFixtures.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace audiotest;

namespace {

constexpr const char* Missing = "warning There is no this audio clip : ";

class MgrAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.AddWav("tone", Sine(480, 1.0f, 48000, 0.5f), 48000);  // a loop
        content.AddWav("beep", Sine(960, 0.25f, 24000, 0.5f), 24000); // a short effect
        content.AddWav("honk", Sine(300, 0.25f, 24000, 0.5f), 24000);
        content.Write("Scenes/a.json", R"({"objects": [{"name": "A"}]})");
        content.Write("Scenes/b.json", R"({"objects": [{"name": "B"}]})");
        eng::Random::Seed(3);
        engine.LoadScene("a");
        audio = App::Audio();
        ASSERT_TRUE(audio);
    }
    /// The sound objects under the Audio Root, by name (a switched-off one-shot waits to be used again).
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        if (eng::Object* root = MgrAudio::AudioRoot())
            for (eng::Transform* t : root->GetTransform().Children())
                if (!t->GetObject().IsDestroying() && t->GetObject().ActiveSelf())
                    names.push_back(t->GetObject().Name());
        return names;
    }
    float MixedPeak() const { return Peak(engine.Audio().LastMixed()); }

    TempContent content;
    mutable TestEngine engine{content.Dir()};
    MgrAudio* audio = nullptr;
};

TEST_F(MgrAudioTest, KeyedSoundAskedAgainIsTheSameSoundNeitherRestartedNorChanged) {
    eng::AudioSource* first = audio->PlayKeyed("tone", true, 1, 1);
    ASSERT_TRUE(first);
    engine.RunFor(0.2f);
    eng::AudioSource* again = audio->PlayKeyed("tone", true, 0.2f, 1.5f);
    EXPECT_EQ(again, first);
    EXPECT_NEAR(again->Time(), 0.2f, 0.02f);
    EXPECT_FLOAT_EQ(again->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(again->Pitch(), 1.0f);

    EXPECT_EQ(MgrAudio::AudioRoot()->Name(), "Audio Root");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Audio:tone"});
    EXPECT_EQ(engine.CountTraced("sound", "tone volume=1 pitch=1 keyed"), 1);
    engine.Step();
    EXPECT_NEAR(MixedPeak(), 0.5f, 0.01f);
}

TEST_F(MgrAudioTest, StoppedKeyedLoopKeepsItsObjectAndRestartsFromTheBeginning) {
    eng::AudioSource* loop = audio->PlayKeyed("tone", true, 0.8f, 1);
    engine.RunFor(0.4f);
    audio->StopKeyed("tone");
    engine.Step();
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_FLOAT_EQ(MixedPeak(), 0.0f);
    EXPECT_EQ(audio->Keyed("tone"), loop);
    EXPECT_EQ(Sounds().size(), 1u);

    EXPECT_EQ(audio->PlayKeyed("tone", true, 1, 1), loop);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_LT(loop->Time(), 0.001f);
    engine.Step();
    EXPECT_NEAR(MixedPeak(), 0.4f, 0.01f); // its own volume, not the second call's
    EXPECT_EQ(engine.CountTraced("sound", "tone volume=0.8 pitch=1 keyed"), 2);
}

TEST_F(MgrAudioTest, NonLoopingKeyedSoundReleasesItselfAndCanBeAskedForAgain) {
    eng::Ref<eng::AudioSource> first = audio->PlayKeyed("beep", 1.0f);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->Loop());
    engine.RunFor(0.15f);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(audio->PlayKeyed("beep", 1.0f), first.Get());
    engine.RunFor(0.15f);
    // Released: no longer keyed, silent and switched off, waiting for the name's next request.
    EXPECT_FALSE(audio->Keyed("beep"));
    EXPECT_TRUE(Sounds().empty());
    EXPECT_FALSE(first->IsPlaying());
    engine.Step();
    EXPECT_FLOAT_EQ(MixedPeak(), 0.0f);

    // Asked for again, with other settings: the same object plays the clip from its start, as asked.
    eng::AudioSource* second = audio->PlayKeyed("beep", false, 0.4f, 1.5f);
    ASSERT_TRUE(second);
    EXPECT_EQ(second, first.Get());
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_LT(second->Time(), 0.001f);
    EXPECT_FLOAT_EQ(second->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(second->Pitch(), 1.5f);
    EXPECT_EQ(audio->Keyed("beep"), second);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Audio:beep"});
    EXPECT_EQ(engine.CountTraced("sound", "beep volume=0.4 pitch=1.5 keyed"), 1);
    engine.Step();
    EXPECT_NEAR(MixedPeak(), 0.2f, 0.01f);
    // It releases itself again after its (faster) clip, and a third request takes it once more.
    engine.RunFor(0.2f);
    EXPECT_FALSE(audio->Keyed("beep"));
    EXPECT_EQ(audio->PlayKeyed("beep", 1.0f), first.Get());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Audio:beep"});
}

TEST_F(MgrAudioTest, ReleasesAreCarriedOutInTheirTimeWhateverWasKeyedWhenAskedFor) {
    audio->ReleaseKeyed("tone", 0.5f); // before the name is keyed at all
    eng::AudioSource* loop = audio->PlayKeyed("tone", true, 1, 1);
    engine.RunFor(0.1f);
    EXPECT_EQ(audio->Keyed("tone"), loop);
    audio->ReleaseKeyed("tone", 0.05f);
    audio->ReleaseKeyed("tone", 0.05f); // twice: once is enough
    engine.RunFor(0.1f);
    EXPECT_FALSE(audio->Keyed("tone"));
    EXPECT_FALSE(loop->IsPlaying());

    EXPECT_EQ(audio->PlayKeyed("tone", true, 1, 1), loop);
    engine.RunFor(0.2f);
    EXPECT_TRUE(loop->IsPlaying());
    engine.RunFor(0.2f); // the release asked for first is due at 0.5 s
    EXPECT_FALSE(audio->Keyed("tone"));
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(MgrAudioTest, OneShotsOverlapAndEachRemovesItselfWhenItEnds) {
    audio->PlayOneShot("beep", 0.3f, 1);
    engine.Step();
    float single = MixedPeak();
    EXPECT_NEAR(single, 0.15f, 0.01f);
    engine.RunFor(0.3f);
    EXPECT_TRUE(Sounds().empty());

    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(audio->PlayOneShot("beep", 0.3f, 1));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Audio:beep", "Audio:beep", "Audio:beep"}));
    EXPECT_FALSE(audio->Keyed("beep"));
    engine.Step();
    EXPECT_NEAR(MixedPeak(), 3 * single, 0.02f);
    EXPECT_EQ(engine.CountTraced("sound", "beep volume=0.3 pitch=1 oneshot"), 4);
    engine.RunFor(0.3f);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(engine.Audio().GetMixer().PlayingCount(), 0);
}

TEST_F(MgrAudioTest, FinishedOneShotsAreUsedAgainAsTheNextOnesAskForThem) {
    eng::AudioSource* beep = audio->PlayOneShot("beep", 0.3f, 1);
    eng::AudioSource* honk = audio->PlayOneShot("honk", 1, 1);
    honk->SetVolume(0.1f); // a caller may change what it got back
    engine.RunFor(0.3f);
    ASSERT_TRUE(Sounds().empty());

    // The same clip takes its own object back; another clip takes the one left, renamed.
    EXPECT_EQ(audio->PlayOneShot("beep", 0.6f, 1), beep);
    EXPECT_EQ(audio->PlayOneShot("tone", 1, 2), honk);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Audio:beep", "Audio:tone"}));
    EXPECT_TRUE(beep->IsPlaying());
    EXPECT_FLOAT_EQ(beep->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(honk->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(honk->Pitch(), 2.0f);
    EXPECT_FALSE(honk->Loop());
    EXPECT_EQ(engine.CountTraced("sound", "tone volume=1 pitch=2 oneshot"), 1);
    // All three now play: a third one-shot needs an object of its own.
    eng::AudioSource* third = audio->PlayOneShot("beep", 1, 1);
    EXPECT_NE(third, beep);
    EXPECT_NE(third, honk);
    engine.Step();
    EXPECT_EQ(engine.Audio().GetMixer().PlayingCount(), 3);

    // The tone at double speed is heard for its half second, then goes like the others.
    engine.RunFor(0.45f);
    EXPECT_TRUE(honk->IsPlaying());
    engine.RunFor(0.1f);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(engine.Audio().GetMixer().PlayingCount(), 0);
}

TEST_F(MgrAudioTest, SlowedOneShotIsHeardToItsEnd) {
    eng::Ref<eng::AudioSource> slow = audio->PlayOneShot("beep", 1, 0.5f); // 0.25 s clip, 0.5 s played
    engine.RunFor(0.45f);
    ASSERT_TRUE(slow);
    EXPECT_GT(MixedPeak(), 0.4f);
    EXPECT_EQ(Sounds().size(), 1u);
    engine.RunFor(0.1f);
    EXPECT_FALSE(slow->IsPlaying());
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(MgrAudioTest, MissingClipWarnsAndMakesNothing) {
    EXPECT_FALSE(audio->PlayKeyed("no_such_sound", true, 1, 1));
    EXPECT_FALSE(audio->PlayKeyed("no_such_sound", 1.0f));
    EXPECT_FALSE(audio->PlayOneShot("no_such_sound", 1, 1));
    EXPECT_FALSE(audio->PlayRandom({"no_such_sound"}, false));
    EXPECT_EQ(engine.CountTraced("log", std::string(Missing) + "no_such_sound"), 4);
    EXPECT_FALSE(audio->PlayRandom({}, true)); // nothing to pick from: a warning, not a crash
    EXPECT_TRUE(engine.Traced("log", "warning MgrAudio.PlayRandom: no names to pick from"));
    EXPECT_FALSE(MgrAudio::AudioRoot());
    EXPECT_FALSE(engine.Traced("sound"));
}

TEST_F(MgrAudioTest, RandomPickPlaysOneOfTheNamesAsAskedFor) {
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(audio->PlayRandom({"beep"}, false));
    EXPECT_EQ(engine.CountTraced("sound", "beep volume=1 pitch=1 oneshot"), 5);

    eng::AudioSource* keyed = audio->PlayRandom({"tone"}, true);
    EXPECT_EQ(audio->Keyed("tone"), keyed);
    EXPECT_TRUE(keyed->Loop());

    for (int i = 0; i < 40; ++i)
        audio->PlayRandom({"beep", "honk"}, false);
    EXPECT_GT(engine.CountTraced("sound", "honk"), 5);
    EXPECT_GT(engine.CountTraced("sound", "beep"), 5 + 5);
}

TEST_F(MgrAudioTest, ReleaseWithNoDelayEndsAKeyedLoopOnTheNextFrame) {
    eng::Ref<eng::AudioSource> loop = audio->PlayKeyed("tone", true, 1, 1);
    audio->ReleaseKeyed("unknown", 0); // nothing to release: nothing happens
    audio->ReleaseKeyed("tone", 0);
    EXPECT_EQ(audio->Keyed("tone"), loop.Get()); // not in the frame it was asked for
    engine.Step(2);
    EXPECT_FALSE(audio->Keyed("tone"));
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_TRUE(Sounds().empty());
    EXPECT_FLOAT_EQ(MixedPeak(), 0.0f);
    EXPECT_FALSE(audio->Keyed("unknown"));
}

TEST_F(MgrAudioTest, KeyedSoundDestroyedFromOutsideIsReplacedOnTheNextRequest) {
    eng::AudioSource* first = audio->PlayKeyed("tone", true, 1, 1);
    eng::Destroy(&first->GetObject());
    eng::AudioSource* second = audio->PlayKeyed("tone", true, 1, 1); // same frame: the old one is dying
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    engine.Step();
    EXPECT_EQ(audio->Keyed("tone"), second);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Audio:tone"});
}

TEST_F(MgrAudioTest, AfterASceneSwitchAKeyedNameGetsANewSoundUnderANewRoot) {
    eng::Ref<eng::AudioSource> old = audio->PlayKeyed("tone", true, 1, 1);
    eng::Ref<eng::Object> oldRoot = MgrAudio::AudioRoot();
    audio->ReleaseKeyed("tone", 0.5f); // pending when the scene changes: must never fire afterwards

    // What the scene loader does before every switch.
    App::Tool()->StopAll();
    audio->ForgetKeyed();
    engine.LoadScene("b");
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldRoot);
    EXPECT_FALSE(MgrAudio::AudioRoot());
    EXPECT_FLOAT_EQ(MixedPeak(), 0.0f);

    eng::Ref<eng::AudioSource> fresh = audio->PlayKeyed("tone", true, 1, 1);
    ASSERT_TRUE(fresh);
    ASSERT_TRUE(MgrAudio::AudioRoot());
    EXPECT_EQ(MgrAudio::AudioRoot()->GetScene()->Name(), "b");
    engine.RunFor(1.0f);
    EXPECT_TRUE(fresh);
    EXPECT_TRUE(fresh->IsPlaying());
    EXPECT_EQ(MgrAudio::AudioRoot()->Parent(), nullptr);
}

} // namespace
