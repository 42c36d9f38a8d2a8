// Scene changes read and decode the destination's content ahead, on worker threads, while "Loading"
// shows: once a scene is in, playing it decodes nothing for the first time (counted through the
// real resource cache), and what it was loaded with stays cached until the next scene replaces it.
#include "engine/core/ScenePreload.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipStream.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"
#include "game/data/CarData.h"
#include "game/data/MgrData.h"
#include "game/levels/MS_Exp.h"
#include "tests/game/levels/RopeSwiper.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

constexpr float Frame = 1.0f / 30.0f;

struct Decodes {
    long long pictures = eng::Resources::LoaderRuns<eng::Texture>();
    long long sounds = eng::Resources::LoaderRuns<eng::AudioClip>();
    // Read on the main thread: atlases are cut from their cached pictures as they are installed.
    long long atlases = eng::Resources::LoaderRuns<eng::SpriteAtlas>();
    long long clips = eng::Resources::LoaderRuns<eng::AnimationClip>();
    // Music streams: its pieces are decoded as it plays, ahead of it on the mixer's thread.
    long long musicPieces = eng::ClipStream::PiecesAhead() + eng::ClipStream::PiecesInMix();
};

/// Frames (with a moment of real time for the workers) until `done` holds; false after `seconds`.
template <class Done> bool RunUntil(TestEngine& engine, Done done, float seconds = 30) {
    for (float t = 0; t < seconds; t += Frame) {
        if (done()) return true;
        engine.Step(1, Frame);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
}

class PlayDecodesNothing : public ::testing::TestWithParam<std::string> {};

TEST_P(PlayDecodesNothing, AfterTheChangeThroughLoading) {
    const std::string scene = GetParam();
    TestEngine engine;
    engine.LoadScene("Loading");
    engine.Step(20, Frame);
    ASSERT_TRUE(App::Level()->LoadScene(scene, 0, LoadMode::LoadingCacheStreamFadeAsync));
    ASSERT_TRUE(RunUntil(engine, [&] { return engine.Traced("scene-loaded", scene); }));
    const Decodes atActivation;
    engine.ClearTrace();
    // Play until the scene asks for the next one: a finger held right of the middle drives a level's
    // car to its gate (lifted to swipe across a rope gate's rope); elsewhere it is a long press.
    engine.TouchDown(DriveX, DriveY);
    RopeSwiper swiper(engine);
    Car* car = MS_Exp::LevelCar();
    for (float t = 0; t < 45 && !engine.Traced("load-requested"); t += Frame) {
        engine.Step(1, Frame);
        if (car) swiper.Step(*car, Frame);
    }
    if (car) {
        EXPECT_TRUE(engine.Traced("load-requested")) << scene << ": the drive did not end";
    }
    engine.TouchUp(DriveX, DriveY);
    engine.Step(1, Frame);
    const Decodes afterPlay;
    EXPECT_EQ(afterPlay.pictures, atActivation.pictures) << scene << ": a picture was decoded during play";
    EXPECT_EQ(afterPlay.sounds, atActivation.sounds) << scene << ": a sound was decoded during play";
    EXPECT_EQ(afterPlay.atlases, atActivation.atlases) << scene << ": an atlas was read in Start or play";
    EXPECT_EQ(afterPlay.clips, atActivation.clips) << scene << ": a clip was read in Start or play";
    if (scene.starts_with("exp")) {
        EXPECT_GT(afterPlay.musicPieces, atActivation.musicPieces) << scene << ": the level's music streamed";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PlayDecodesNothing,
                         ::testing::Values("exp1", "exp2", "exp3", "exp4", "exp5", "exp6", "exp7", "exp8",
                                           "exp9", "exp10", "title", "newcar", "selectcar", "selectexp",
                                           "builder"));

TEST(ScenePreload, ALevelsPicturesAndSoundsAreInBeforeItsActivationAndStayWhileItIsShown) {
    TestEngine engine;
    engine.LoadScene("Loading");
    eng::Resources::UnloadUnused();
    ASSERT_FALSE(eng::Resources::IsCached<eng::AudioClip>("Audios/coin_magic"));
    auto load = engine.Scenes().LoadSceneAsync("exp1");
    ASSERT_NE(load, nullptr);
    load->allowSceneActivation = false;
    ASSERT_TRUE(RunUntil(engine, [&] { return load->Progress() >= 0.9f; }));
    // Named in the level and its templates, and reached by the code of its components by name.
    for (const char* picture : {"Textures/Props", "Textures/Level/HillsNear", "Textures/Wheels"})
        EXPECT_TRUE(eng::Resources::IsCached<eng::Texture>(picture)) << picture;
    for (const char* sound : {"Audios/coin_magic", "Audios/engine_start", "Audios/scene_end"})
        EXPECT_TRUE(eng::Resources::IsCached<eng::AudioClip>(sound)) << sound;
    // The driver's and the coins' atlases and clips, which their components read in Awake and Start.
    for (const char* atlas : {"Textures/Driver", "Textures/Level/Objects"})
        EXPECT_TRUE(eng::Resources::IsCached<eng::SpriteAtlas>(atlas)) << atlas;
    for (const char* clip : {"Animations/Driver/Drive", "Animations/Levels/CoinSpin"})
        EXPECT_TRUE(eng::Resources::IsCached<eng::AnimationClip>(clip)) << clip;
    EXPECT_FALSE(engine.Traced("scene-loaded", "exp1")) << "held";

    const Decodes before;
    load->allowSceneActivation = true;
    ASSERT_TRUE(RunUntil(engine, [&] { return load->IsDone(); }));
    ASSERT_FALSE(load->Failed());
    engine.Step(2, Frame);
    const Decodes after;
    EXPECT_EQ(after.pictures, before.pictures) << "activation only builds objects";
    EXPECT_EQ(after.sounds, before.sounds);
    EXPECT_EQ(after.atlases, before.atlases);
    EXPECT_EQ(after.clips, before.clips);

    // Held by the scene while it is shown, let go once another replaced it.
    eng::Resources::UnloadUnused();
    EXPECT_TRUE(eng::Resources::IsCached<eng::AudioClip>("Audios/scene_end"));
    engine.LoadScene("Loading");
    eng::Resources::UnloadUnused();
    EXPECT_FALSE(eng::Resources::IsCached<eng::AudioClip>("Audios/scene_end"));
}

// A level holds what it shows: of the four car templates only the record's body, of the car's part
// lists only the parts the record carries, and no popup picture until a popup is asked for.
TEST(ScenePreload, ALevelReadsTheChildsCarOnlyAndNoPopup) {
    struct Case {
        int body;
        bool withProp;
    };
    for (const Case c : {Case{2, true}, Case{0, false}}) {
        TestEngine engine;
        auto car = std::make_shared<CarData>(c.body);
        if (c.withProp) car->_Props.push_back(DecorateData{});
        App::Data()->_Car = car;
        engine.LoadScene("Loading");
        eng::Resources::UnloadUnused();
        auto load = engine.Scenes().LoadSceneAsync("exp1");
        ASSERT_NE(load, nullptr);
        load->allowSceneActivation = false;
        ASSERT_TRUE(RunUntil(engine, [&] { return load->Progress() >= 0.9f; }));
        for (int body = 0; body < 4; ++body) {
            const std::string picture = "Textures/Cars/Body" + std::to_string(body);
            EXPECT_EQ(eng::Resources::IsCached<eng::Texture>(picture), body == c.body) << picture;
        }
        EXPECT_EQ(eng::Resources::IsCached<eng::Texture>("Textures/Decorations"), c.withProp);
        EXPECT_TRUE(eng::Resources::IsCached<eng::Texture>("Textures/Wheels"));
        for (const char* popup : {"Textures/UI/Popups", "Textures/UI/Buttons"})
            EXPECT_FALSE(eng::Resources::IsCached<eng::Texture>(popup)) << popup;
        load->allowSceneActivation = true;
        ASSERT_TRUE(RunUntil(engine, [&] { return load->IsDone(); }));
        EXPECT_NE(MS_Exp::LevelCar(), nullptr);
    }
}

TEST(ScenePreload, UploadsAreSpreadOverFramesAndContentPicturesLetGoOfTheirPixels) {
    TestEngine engine;
    engine.LoadScene("Loading");
    eng::Resources::UnloadUnused();
    auto preload = eng::ScenePreload::Start(
        "exp1", [&](const std::string& name) { return engine.Scenes().ReadSceneDocument(name); });
    for (int i = 0; i < 20000 && !preload->Finished(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(preload->Finished());
    ASSERT_TRUE(preload->Document());
    int frames = 0;
    while (!preload->Install(std::size_t(256) << 10)) // a quarter of a megabyte a frame
        ++frames;
    EXPECT_GT(frames, 3) << "the level has more pictures than that";

    auto props = eng::Resources::Load<eng::Texture>("Textures/Props");
    ASSERT_TRUE(props);
    EXPECT_FALSE(props->HoldsPixels()) << "uploaded: the renderer has the only copy it needs";
    const size_t bytes = props->Pixels().size();
    EXPECT_TRUE(props->HoldsPixels()) << "read by code: decoded again and kept";
    EXPECT_EQ(bytes, size_t(props->Width()) * size_t(props->Height()) * 4);
    auto body = eng::Resources::LoadUncached<eng::Texture>("Textures/Cars/Body0");
    ASSERT_TRUE(body);
    body->MarkFromContent("Textures/Cars/Body0");
    body->UploadedWhole();
    EXPECT_TRUE(body->HoldsPixels()) << "the painted bodies' pictures are read by the game";
}

// A name the code of a component type plays or shows must be content, or its scenes would go without
// it and decode it (or miss it) in the middle of play.
TEST(ScenePreload, EveryNameAComponentTypeDeclaresIsContent) {
    TestEngine engine;
    auto table = eng::TypeRegistry::PreloadTable();
    EXPECT_FALSE(table.empty());
    for (auto& [type, names] : eng::TypeRegistry::OnDemandTable())
        table[type + " (on demand)"] = names;
    for (const auto& [type, names] : table)
        for (const std::string& name : names) {
            const std::vector<std::string> endings{".png", ".ogg", ".wav", ".json"};
            const bool found = eng::Resources::Locate(name, endings) ||
                               eng::Resources::Locate(MgrAudio::AudioFolder + name, endings);
            EXPECT_TRUE(found) << type << " declares " << name << ", which content does not have";
        }
}

TEST(ScenePreload, AMissingSceneFailsTheLoadWithItsReason) {
    TestEngine engine;
    engine.LoadScene("Loading");
    auto preload = eng::ScenePreload::Start("no_such_scene", [](const std::string&) { return std::nullopt; });
    for (int i = 0; i < 5000 && !preload->Finished(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(preload->Finished());
    EXPECT_FALSE(preload->Document());
    EXPECT_TRUE(preload->Install());
    EXPECT_TRUE(preload->Held().empty());
}

} // namespace
