// The garage through the real engine and real files: first launch, saving, the 27-car limit,
// deleting, picture names and pictures, failed writes, the stored layout and the checked lookup.
#include "game/data/TemplateIndex.h"
#include "tests/game/data/GarageFixture.h"
#include "tests/game/data/SaveBytes.h"
#include "tests/support/FileFaults.h"

#include <filesystem>

namespace {

using MgrDataTest = GarageFixture;

// Neighbouring fields hold different values (wheels 4 and 5, an order of -4, lists of one, two and
// one entries), so a swapped, dropped or unsigned field breaks an equality check. _BodyName is
// left for the save to fill.
CarData DressedCar() {
    CarData car(3);
    car._LeftWheelID = 4;
    car._RightWheelID = 5;
    car._TopLightID = 2;
    car._Rockets = {{1, {0.5f, -1.25f, 0}, {0, 0, 0.38268343f, 0.9238795f}, 7}};
    car._Smokes = {{0, {-2, 0.5f, 0.1f}, {0, 0, 0, 1}, 3}, {2, {1, 1, 1}, {0, 0, 0, 0}, -4}};
    car._Props = {{9, {0, 3, 0}, {0, 0, 1, 0}, 12}};
    return car;
}

TEST_F(MgrDataTest, AFreshInstallStartsEmptyAndItsFirstSaveKeepsTheCarAcrossLaunches) {
    EXPECT_TRUE(data->CarsLoaded());
    EXPECT_TRUE(data->_CarDatas.empty());
    EXPECT_FALSE(eng::Files::Exists(InData("garage.save")));
    EXPECT_FALSE(engine->Traced("log", "error"));
    EXPECT_EQ(data->_Car->_TopLightID, -1);

    *NewCar(0) = DressedCar();
    ASSERT_TRUE(data->SaveCurrentCar(Picture(40)));
    ASSERT_EQ(data->_CarDatas.size(), 1u);
    EXPECT_EQ(data->_CarDatas[0], data->_Car); // the same record, so later edits reach the list
    CarData saved = *data->_Car;

    Boot();
    ASSERT_EQ(Saved(), std::vector<CarData>{saved});
    auto picture = data->LoadBodyPicture(*data->_CarDatas[0]);
    ASSERT_TRUE(picture);
    EXPECT_EQ(*picture, Picture(40));
}

TEST_F(MgrDataTest, SavingBeforeTheFirstUpdateStillKeepsTheSavedCars) {
    NewCar(1);
    data->SaveCurrentCar(Picture(1));
    NewCar(2);
    data->SaveCurrentCar(Picture(2));
    Boot(false); // the save comes before MgrData had its first update
    NewCar(3);
    // Without a first step the list may not be loaded yet, so the save has to bring in the two
    // stored cars before it writes; otherwise the new file would hold car 3 alone.
    ASSERT_TRUE(data->SaveCurrentCar(Picture(3)));
    std::vector<int> ids;
    for (auto& car : data->_CarDatas)
        ids.push_back(car->_ID);
    EXPECT_EQ(ids, (std::vector<int>{3, 2, 1}));
}

TEST_F(MgrDataTest, SavingAListedCarMovesItToTheFrontAndOverwritesItsPicture) {
    for (int body = 0; body < 3; ++body) {
        NewCar(body);
        data->SaveCurrentCar(Picture(std::uint8_t(body)));
        now += 60;
    }
    std::shared_ptr<CarData> oldest = data->_CarDatas.back();
    std::string name = oldest->_BodyName;
    data->_Car = oldest;
    oldest->_LeftWheelID = 6;
    ASSERT_TRUE(data->SaveCurrentCar(Picture(99)));
    ASSERT_EQ(data->_CarDatas.size(), 3u);
    EXPECT_EQ(data->_CarDatas[0], oldest);
    // The clock has moved on by three minutes, yet a car with a valid name keeps it, so its
    // picture is overwritten in place and the count below stays at three files.
    EXPECT_EQ(oldest->_BodyName, name);

    Boot();
    ASSERT_EQ(data->_CarDatas.size(), 3u);
    EXPECT_EQ(data->_CarDatas[0]->_LeftWheelID, 6);
    EXPECT_EQ(ShadeOf(*data->LoadBodyPicture(*data->_CarDatas[0])), 99);
    EXPECT_EQ(FilesStartingWith("Body").size(), 3u);
}

// The clock stands still for all 28 saves, so each new picture must find a name of its own by
// moving on to a free second. With a limit of 27, saving car 27 drops car 0 and leaves 27 down to
// 1.
TEST_F(MgrDataTest, TheTwentyEighthSavePushesOutTheOldestCarWithItsPicture) {
    for (int i = 0; i < 28; ++i) {
        NewCar(i);
        ASSERT_TRUE(data->SaveCurrentCar(Picture(std::uint8_t(i))));
        if (i == 0) {
            EXPECT_TRUE(eng::Files::Exists(InData(data->_Car->_BodyName)));
        }
    }
    ASSERT_EQ(data->_CarDatas.size(), 27u);
    EXPECT_EQ(data->_CarDatas.front()->_ID, 27);
    EXPECT_EQ(data->_CarDatas.back()->_ID, 1);
    EXPECT_FALSE(eng::Files::Exists(InData("Body20210305070809.png"))); // the first car's picture
    EXPECT_EQ(FilesStartingWith("Body").size(), 27u);

    Boot();
    EXPECT_EQ(data->_CarDatas.size(), 27u);
    // Each car was saved with its ID as the red shade, so a picture attached to the wrong car
    // shows up here.
    for (auto& car : data->_CarDatas)
        EXPECT_EQ(ShadeOf(*data->LoadBodyPicture(*car)), car->_ID);
}

TEST_F(MgrDataTest, StoredFieldsComeBackAsSavedIncludingTheTopLight) {
    // -1 is what a fresh car has, and it must not merge with 0 when stored. The list is newest
    // first, so after the reboot index 2 is the first save (-1) and index 1 the second (0).
    std::vector<int> topLights = {-1, 0, 5};
    for (int topLight : topLights) {
        *NewCar(1) = DressedCar();
        data->_Car->_TopLightID = topLight;
        data->SaveCurrentCar(Picture(1));
        now += 1;
    }
    std::vector<CarData> before = Saved();
    Boot();
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(data->_CarDatas[2]->_TopLightID, -1);
    EXPECT_EQ(data->_CarDatas[1]->_TopLightID, 0);
}

TEST_F(MgrDataTest, TheFileHoldsEachRecordsFieldsInTheirFixedOrder) {
    *NewCar(0) = DressedCar();
    data->SaveCurrentCar(Picture(1));
    EXPECT_EQ(Bytes(InData("garage.save")), SaveBytes::GarageFile(Saved()));
    // The same file read back from hand-made bytes (written as a newer build would write it).
    eng::Files::WriteAtomic(InData("garage.save"), SaveBytes::GarageFile({DressedCar()}));
    Boot();
    EXPECT_EQ(Saved(), std::vector<CarData>{DressedCar()});
}

TEST_F(MgrDataTest, DeletingACarNotInTheListDeletesOnlyItsOwnPicture) {
    NewCar(1);
    data->SaveCurrentCar(Picture(1));
    std::string listed = data->_Car->_BodyName;
    std::string before = Bytes(InData("garage.save"));

    auto stray = std::make_shared<CarData>(2);
    stray->_BodyName = "Body20200101000000.png";
    Picture(2).WritePng(InData(stray->_BodyName));
    EXPECT_TRUE(data->DeleteCar(stray));
    EXPECT_FALSE(eng::Files::Exists(InData(stray->_BodyName)));
    EXPECT_EQ(Bytes(InData("garage.save")), before);
    EXPECT_EQ(data->_CarDatas.size(), 1u);

    // A copy of a listed record names the listed car's picture: that picture stays.
    auto copy = std::make_shared<CarData>(*data->_CarDatas[0]);
    // The copy is not the listed object but shares its _BodyName; removing that file would leave
    // the listed car without its picture.
    data->DeleteCar(copy);
    EXPECT_TRUE(eng::Files::Exists(InData(listed)));
    EXPECT_TRUE(engine->Traced("log", "another saved car uses it"));

    EXPECT_TRUE(data->DeleteCar(data->_CarDatas[0]));
    EXPECT_TRUE(data->_CarDatas.empty());
    EXPECT_FALSE(eng::Files::Exists(InData(listed)));
    Boot();
    EXPECT_TRUE(data->_CarDatas.empty());
}

TEST_F(MgrDataTest, NewPictureNamesFollowTheLocalTimeAndNeverTakeAnotherCarsName) {
    EXPECT_EQ(MgrData::BodyNameAt(now), "Body20210305070809.png");
    NewCar(1);
    data->SaveCurrentCar(Picture(10));
    EXPECT_EQ(data->_Car->_BodyName, "Body20210305070809.png");
    // A second new car in the same second, and a leftover file in the next one.
    eng::Files::WriteAtomic(InData("Body20210305070810.png"), "left over");
    NewCar(2);
    data->SaveCurrentCar(Picture(20));
    // The clock still says 07:08:09, which car 1 holds, and 07:08:10 is the leftover file, so the
    // search goes on to 07:08:11.
    EXPECT_EQ(data->_Car->_BodyName, "Body20210305070811.png");
    EXPECT_EQ(Bytes(InData("Body20210305070810.png")), "left over");
    EXPECT_EQ(ShadeOf(*data->LoadBodyPicture(*data->_CarDatas[1])), 10);
    EXPECT_EQ(ShadeOf(*data->LoadBodyPicture(*data->_CarDatas[0])), 20);

    // A name is "Body", exactly 14 digits and ".png", in that letter case and with nothing after
    // it. The refused ones have 13 digits, 15 digits, a letter among the digits, wrong case at
    // either end, and a trailing slash.
    for (auto [name, ok] : std::vector<std::pair<std::string, bool>>{{"Body20210305070809.png", true},
                                                                     {"Body2021030507080.png", false},
                                                                     {"Body202103050708090.png", false},
                                                                     {"Body2021030507080x.png", false},
                                                                     {"body20210305070809.png", false},
                                                                     {"Body20210305070809.PNG", false},
                                                                     {"Body20210305070809.png/", false}})
        EXPECT_EQ(MgrData::IsBodyName(name), ok) << name;
}

TEST_F(MgrDataTest, MissingOrUndecodablePicturesShowTheUnpaintedBody) {
    CarData car(1);
    EXPECT_FALSE(data->LoadBodyPicture(car)); // never painted: no log line needed
    EXPECT_FALSE(engine->Traced("log", "warning"));
    car._BodyName = "Body20210305070809.png";
    EXPECT_FALSE(data->LoadBodyPicture(car));
    EXPECT_TRUE(engine->Traced("log", "Could not read the picture"));
    // 0x89 is the first byte of the PNG signature but the second should be 'P', so the file can be
    // read and fails in decoding.
    eng::Files::WriteAtomic(InData(car._BodyName), std::string(300, '\x89'));
    EXPECT_FALSE(data->LoadBodyPicture(car));
    EXPECT_TRUE(engine->Traced("log", "is not a readable PNG"));
}

TEST_F(MgrDataTest, AFailedSaveKeepsTheFileAndTheCarsInMemory) {
    NewCar(1);
    data->SaveCurrentCar(Picture(1));
    std::string before = Bytes(InData("garage.save"));
    auto second = NewCar(2);
    now += 5;
    {
        FileSizeLimit full(16); // a full disk: no file can take its bytes
        EXPECT_FALSE(data->SaveCurrentCar(Picture(2)));
    }
    EXPECT_TRUE(engine->Traced("log", "error Could not save garage.save"));
    EXPECT_EQ(Bytes(InData("garage.save")), before);
    // The failed save still put the car at the front of the list, so nothing is lost while the
    // game runs and the same save can be tried again.
    ASSERT_EQ(data->_CarDatas.size(), 2u);
    EXPECT_EQ(data->_CarDatas[0], second);

    EXPECT_TRUE(data->SaveCurrentCar(Picture(2)));
    Boot();
    EXPECT_EQ(data->_CarDatas.size(), 2u);
}

TEST_F(MgrDataTest, AFailedPictureLeavesANewCarUnpaintedRatherThanNamingNothing) {
    // A picture too big for the space left, while the small list still fits.
    eng::Image noisy(256, 256);
    // A fixed seed gives the same noise each run. The arithmetic wraps at 32 bits and the top byte
    // is used, since the low bits of such a generator repeat quickly; the first byte is 60. Noise
    // barely compresses, so the PNG cannot fit in 32 KiB.
    std::uint32_t seed = 1;
    for (std::size_t i = 0; i < noisy.SizeInBytes(); ++i)
        noisy.Data()[i] = std::uint8_t((seed = seed * 1664525u + 1013904223u) >> 24);
    NewCar(1);
    {
        FileSizeLimit nearlyFull(32 * 1024);
        EXPECT_FALSE(data->SaveCurrentCar(noisy));
    }
    EXPECT_TRUE(engine->Traced("log", "error Could not write the picture"));
    // The name is cleared when its picture cannot be written, so the stored list does not point at
    // a file that is not there.
    EXPECT_TRUE(data->_Car->_BodyName.empty());
    Boot();
    // False from SaveCurrentCar does not mean that nothing was stored: the list was written and
    // the car survives, without a picture.
    ASSERT_EQ(data->_CarDatas.size(), 1u);
    EXPECT_TRUE(data->_CarDatas[0]->_BodyName.empty());
}

TEST_F(MgrDataTest, HostilePictureNamesAreNeverOpenedWrittenOrDeleted) {
    // One relative path, one absolute path and one that passes through the data folder on its way
    // out; all lead to files that SetUp made.
    for (std::string hostile :
         {std::string("../x.png"), root + "/victim.png", std::string("../data/../x.png")}) {
        // Without this, messages from the previous name would satisfy the checks of this one.
        engine->ClearTrace();
        auto car = NewCar(1);
        car->_BodyName = hostile;
        EXPECT_FALSE(data->LoadBodyPicture(*car));
        EXPECT_TRUE(engine->Traced("log", "Did not open the picture")) << hostile;
        // Listed directly, as if loaded from a file. DeleteCar still reports success, though it
        // refuses to touch the named file.
        data->_CarDatas.push_back(car);
        EXPECT_TRUE(data->DeleteCar(car));
        EXPECT_TRUE(engine->Traced("log", "Did not delete the picture")) << hostile;

        car->_BodyName = hostile;
        ASSERT_TRUE(data->SaveCurrentCar(Picture(5)));
        EXPECT_TRUE(MgrData::IsBodyName(car->_BodyName)) << car->_BodyName;
        EXPECT_TRUE(engine->Traced("log", "is not a body picture name; it gets a new one")) << hostile;
        EXPECT_TRUE(OutsideUntouched()) << hostile;
        now += 1;
    }
}

TEST(TemplateIndexTest, OutOfRangeIndexesFallBackToTheFirstTemplateWithALogLine) {
    TestEngine engine;
    std::vector<int> bodies = {10, 20, 30};
    EXPECT_EQ(*TemplateAt(bodies, 2, "car body"), 30);
    EXPECT_FALSE(engine.Traced("log"));
    for (int bad : {3, -1, 1 << 30}) {
        engine.ClearTrace();
        EXPECT_EQ(*TemplateAt(bodies, bad, "car body"), 10);
        EXPECT_TRUE(engine.Traced("log", "warning There is no car body " + std::to_string(bad) +
                                             " (the list has 3); using the first one"));
    }
    // With no first entry to fall back on the result is null, so a caller must check before using
    // it.
    EXPECT_EQ(TemplateAt(std::vector<int>{}, 0, "wheel"), nullptr);
    EXPECT_TRUE(engine.Traced("log", "error There is no wheel template at all"));
}

} // namespace
