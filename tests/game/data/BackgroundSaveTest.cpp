// Saves that leave the disk to the save worker, through real files: the list and the picture are
// there at once for whatever opens next, saves land in the order they were made, nothing is lost
// when the app ends or goes to the background mid-save, and a failed write keeps the old files.
// And the painted car of a level, decoded on a worker while the scene change covers the screen.
#include "engine/core/AppLifecycle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/car/Car.h"
#include "game/core/LoadMode.h"
#include "game/core/MgrLevel.h"
#include "game/levels/MS_Exp.h"
#include "tests/game/data/GarageFixture.h"
#include "tests/support/FileFaults.h"

namespace {

class BackgroundSaveTest : public GarageFixture {
protected:
    std::string ActiveScene() { return engine->Scenes().ActiveScene()->Name(); }
    bool RunUntilScene(const std::string& name, float seconds = 6) {
        for (float t = 0; t < seconds && ActiveScene() != name; t += 1.0f / 60)
            engine->Step();
        return ActiveScene() == name;
    }
    /// A picture that compresses badly: far bigger as a PNG than the car list.
    static eng::Image Noisy() {
        eng::Image noisy(256, 256);
        std::uint32_t seed = 1;
        for (std::size_t i = 0; i < noisy.SizeInBytes(); ++i)
            noisy.Data()[i] = std::uint8_t((seed = seed * 1664525u + 1013904223u) >> 24);
        return noisy;
    }
};

TEST_F(BackgroundSaveTest, TheListAndThePictureAreThereAtOnceAndTheFilesFollowInOrder) {
    auto first = NewCar(1);
    data->SaveCurrentCarInBackground(Picture(10));
    ASSERT_TRUE(MgrData::IsBodyName(first->_BodyName));
    ASSERT_EQ(data->_CarDatas.size(), 1u);                  // a garage opening now lists it...
    EXPECT_EQ(ShadeOf(*data->LoadBodyPicture(*first)), 10); // ...and shows its picture, on disk or not

    // Painted again before the first save is written, then a second car.
    data->SaveCurrentCarInBackground(Picture(11));
    EXPECT_EQ(ShadeOf(*data->LoadBodyPicture(*first)), 11);
    now += 1;
    auto second = NewCar(2);
    data->SaveCurrentCarInBackground(Picture(20));
    EXPECT_EQ(Saved(), (std::vector<CarData>{*second, *first}));
    EXPECT_TRUE(data->SavesPending());

    data->FinishSaves();
    EXPECT_FALSE(data->SavesPending());
    EXPECT_FALSE(engine->Traced("log", "error"));
    EXPECT_EQ(Bytes(InData("garage.save.bak")), Bytes(InData("garage.save")));
    std::vector<CarData> expected = Saved();
    Boot();
    EXPECT_EQ(Saved(), expected);
    EXPECT_EQ(ShadeOf(*data->LoadBodyPicture(*data->_CarDatas[1])), 11); // the later painting won
    EXPECT_EQ(ShadeOf(*data->LoadBodyPicture(*data->_CarDatas[0])), 20);
}

TEST_F(BackgroundSaveTest, GoingToTheBackgroundQuittingOrEndingFinishesTheSaveFirst) {
    using enum eng::AppLifecycleEvent;
    for (auto [event, ending] : {std::pair{Paused, false}, {Quitting, false}, {Quitting, true}}) {
        auto car = NewCar(1);
        std::uint8_t shade = std::uint8_t(30 + data->_CarDatas.size());
        data->SaveCurrentCarInBackground(Picture(shade));
        eng::AppLifecycle::Raise(event);
        EXPECT_FALSE(data->SavesPending());
        EXPECT_TRUE(eng::Files::Exists(InData(car->_BodyName)));
        std::vector<CarData> expected = Saved();
        if (ending) {
            // The process ends at once: the engine goes with a save still queued.
            NewCar(2);
            shade = 77;
            data->SaveCurrentCarInBackground(Picture(shade));
            expected = Saved();
        }
        Boot();
        EXPECT_EQ(Saved(), expected);
        auto newest = data->LoadBodyPicture(*data->_CarDatas[0]);
        ASSERT_TRUE(newest);
        EXPECT_EQ(ShadeOf(*newest), shade);
        now += 1;
    }
    EXPECT_FALSE(engine->Traced("log", "error"));
}

TEST_F(BackgroundSaveTest, AFailedWriteIsLoggedAndKeepsTheOldFilesAndTheCarsInMemory) {
    NewCar(1);
    ASSERT_TRUE(data->SaveCurrentCar(Picture(1)));
    // A new car whose picture does not fit, saved twice before the first save was reported: no list
    // written may name the picture that never reached the disk.
    auto second = NewCar(2);
    now += 5;
    {
        FileSizeLimit nearlyFull(32 * 1024);
        data->SaveCurrentCarInBackground(Noisy());
        data->SaveCurrentCarInBackground(Noisy());
        data->FinishSaves();
    }
    EXPECT_EQ(engine->CountTraced("log", "error Could not write the picture"), 2);
    EXPECT_TRUE(second->_BodyName.empty());
    EXPECT_TRUE(FilesStartingWith("Body20210305070814").empty());
    Boot();
    ASSERT_EQ(data->_CarDatas.size(), 2u);
    EXPECT_TRUE(data->_CarDatas[0]->_BodyName.empty());
    EXPECT_FALSE(engine->Traced("log", "Could not read the picture"));

    // A full disk: nothing fits. The old files stay as they were; the garage in memory keeps the car.
    const std::string file = Bytes(InData("garage.save")), backup = Bytes(InData("garage.save.bak"));
    auto third = NewCar(3);
    now += 5;
    {
        FileSizeLimit full(16);
        data->SaveCurrentCarInBackground(Picture(3));
        data->FinishSaves();
    }
    EXPECT_TRUE(engine->Traced("log", "error Could not save garage.save"));
    EXPECT_EQ(Bytes(InData("garage.save")), file);
    EXPECT_EQ(Bytes(InData("garage.save.bak")), backup);
    ASSERT_EQ(data->_CarDatas.size(), 3u);
    EXPECT_EQ(data->_CarDatas[0], third);
    Boot();
    EXPECT_EQ(data->_CarDatas.size(), 2u);
}

TEST_F(BackgroundSaveTest, APictureThatFailsAndThenLandsInALaterSaveKeepsItsName) {
    // A new car's first picture does not fit, the next save of it (made before the first was
    // reported) does: the car keeps the name its picture and the list were written under, and a
    // later save writes over that picture instead of leaving it behind under a second name.
    auto car = NewCar(1);
    {
        FileSizeLimit nearlyFull(32 * 1024);
        data->SaveCurrentCarInBackground(Noisy());
        data->SaveCurrentCarInBackground(Picture(40));
        data->FinishSaves();
    }
    EXPECT_EQ(engine->CountTraced("log", "error Could not write the picture"), 1);
    const std::string name = car->_BodyName;
    ASSERT_TRUE(MgrData::IsBodyName(name));
    EXPECT_EQ(ShadeOf(*data->LoadBodyPicture(*car)), 40);
    now += 3;
    ASSERT_TRUE(data->SaveCurrentCar(Picture(41)));
    EXPECT_EQ(car->_BodyName, name);
    EXPECT_EQ(FilesStartingWith("Body"), std::vector<std::string>{name});
    Boot();
    ASSERT_EQ(data->_CarDatas.size(), 1u);
    EXPECT_EQ(data->_CarDatas[0]->_BodyName, name);
    EXPECT_EQ(ShadeOf(*data->LoadBodyPicture(*data->_CarDatas[0])), 41);
    EXPECT_FALSE(engine->Traced("log", "Removed"));
}

TEST_F(BackgroundSaveTest, ALevelStartsWithThePaintedCarDecodedBehindTheLoadingScreen) {
    NewCar(0);
    ASSERT_TRUE(data->SaveCurrentCar(eng::Image(512, 256, 200, 30, 30, 255)));
    const std::string picture = InData(data->_Car->_BodyName);
    ASSERT_TRUE(App::Level()->LoadScene("exp1", 0, LoadMode::LoadingCacheStreamFadeAsync));
    ASSERT_TRUE(RunUntilScene(MgrLevel::LoadingScene));
    // Decoded already: with the file gone the level still shows the painting.
    ASSERT_TRUE(eng::Files::Remove(picture));
    ASSERT_TRUE(RunUntilScene("exp1"));
    engine->Step();
    Car* car = MS_Exp::LevelCar();
    ASSERT_NE(car, nullptr);
    auto sprite = car->_Body->GetComponent<eng::SpriteRenderer>()->GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetTexture()->Name(), data->_Car->_BodyName);
    EXPECT_NEAR(sprite->GetTexture()->GetPixel(256, 128).r, 200 / 255.0f, 0.01f);
    EXPECT_FALSE(engine->Traced("log", "Could not read the picture"));

    // A change to a scene without the car decodes it too but drops it there: a picture written
    // meanwhile is the one read afterwards.
    engine->RunFor(1);
    ASSERT_TRUE(App::Level()->LoadScene("selectexp", 0, LoadMode::LoadingCacheStreamFadeAsync));
    ASSERT_TRUE(RunUntilScene("selectexp"));
    engine->Step();
    ASSERT_TRUE(Picture(90).WritePng(picture));
    auto again = data->LoadBodyPicture(*data->_Car);
    ASSERT_TRUE(again);
    EXPECT_EQ(ShadeOf(*again), 90);
}

} // namespace
