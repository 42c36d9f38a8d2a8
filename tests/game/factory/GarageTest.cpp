// The garage scene from content on real saved cars in a temporary data folder: tiles in list order,
// photos dressed from their records and frozen after a second, delete mode and its two taps, the way
// into the factory and the body selection, and what a damaged save still shows.
#include "engine/core/Files.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/image/Image.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/App.h"
#include "game/core/FadeScene.h"
#include "game/data/MgrData.h"
#include "game/factory/MS_NewCar.h"
#include "game/factory/PhotoCar.h"
#include "game/levels/Grid.h"
#include "game/levels/Points.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using eng::Object;

// Drives the garage scene through separate launches that share one temporary data folder. A test
// first saves its cars with a short-lived engine, then starts another that reads them back, so
// whatever it sees on the tiles has been through the disk. The helpers find photos by their place
// in the grid and tap them where the camera shows them, and checks then read the scene and the
// saved records. Opening the garage must come before any helper that uses the scene, since that is
// where its pointers are set.
class Garage : public ::testing::Test {
protected:
    void SetUp() override { dataDir = TestEngine::MakeTempDir(); }
    void TearDown() override {
        // The engine goes before its folder, so no running game still uses the files being
        // removed. The error code overload keeps a failed removal from throwing out of the
        // teardown.
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    /// Saves one car per entry of `cars` (the last one saved ends up first), each painted flat in a
    /// shade of its own, as the factory would; then the launch ends.
    void SaveCars(const std::vector<CarData>& cars) {
        // The engine is local, so returning from here ends the launch. Call this before the garage
        // is opened, while no other engine exists.
        auto saver = std::make_unique<TestEngine>(TestEngine::GameContentDir(), dataDir);
        MgrData* data = App::Data();
        std::time_t t = 1'600'000'000;
        // Each reading is one later than the last, so cars saved within the same real second still
        // read different times.
        data->SetClock([&t] { return t++; });
        saver->Step();
        for (size_t i = 0; i < cars.size(); ++i) {
            data->_Car = std::make_shared<CarData>(cars[i]);
            // Only red varies: the first car gets 10, the second 11, the third 12, over the same
            // green and blue.
            ASSERT_TRUE(data->SaveCurrentCar(eng::Image(64, 32, std::uint8_t(10 + i), 100, 50, 255)));
        }
    }
    // The order given is the order of saving, so the garage shows it reversed: {0, 2} puts body 2
    // at index 0 and body 0 at index 1.
    static std::vector<CarData> Bodies(std::initializer_list<int> ids) {
        std::vector<CarData> out;
        for (int id : ids)
            out.emplace_back(id);
        return out;
    }
    /// A launch straight into the garage, run until its tiles are placed.
    void OpenGarage() {
        engine.reset(); // one engine at a time
        engine = std::make_unique<TestEngine>(TestEngine::GameContentDir(), dataDir);
        engine->LoadScene("newcar");
        // Tiles appear about 0.1 s into the scene, so on return they are in place and their photos
        // are still well short of their freeze.
        engine->RunFor(0.2f);
        garage = MS_NewCar::Current();
        ASSERT_NE(garage, nullptr);
        grid = garage->_Grid.Get();
        ASSERT_NE(grid, nullptr);
    }
    // The index is looked up afresh on each call, so after a deletion the same number can mean
    // another car. Gives null where the grid has no tile.
    PhotoCar* Photo(int index) const {
        Object* tile = grid->ItemAt(index);
        return tile ? tile->GetComponentInChildren<PhotoCar>(true) : nullptr;
    }
    MgrData* Data() const { return App::Data(); }
    // Uses the object's own position, so the object has to be in the camera's view, on the page
    // being shown, for a tap to reach it.
    eng::Vector2 OnScreen(const Object* o) const {
        eng::Vector3 s = eng::Camera::Main()->WorldToScreenPoint(o->GetTransform().Position());
        return eng::Input::ScreenToNormalized({s.x, s.y});
    }
    void Tap(const Object* o) {
        eng::Vector2 p = OnScreen(o);
        engine->Tap(p.x, p.y);
        // Two more frames let the scene react to the tap before the test looks at the result.
        engine->Step(2);
    }
    void TapDeleteMode() { Tap(&garage->_DeleteButton->GetObject()); }
    static const std::string& BodyTextureName(PhotoCar* photo) {
        // The return type is a reference, so the empty name for a missing sprite or texture has to
        // outlive the call.
        static const std::string none;
        auto sprite = photo->_Body->GetComponent<eng::SpriteRenderer>()->GetSprite();
        return sprite && sprite->GetTexture() ? sprite->GetTexture()->Name() : none;
    }

    std::string dataDir;
    std::unique_ptr<TestEngine> engine;
    // Neither this nor the grid pointer is owned here: both belong to the scene of the current
    // engine and are fetched again at every opening.
    MS_NewCar* garage = nullptr;
    Grid* grid = nullptr;
};

TEST_F(Garage, AnEmptyGarageHasNoTilesNoDotsAndIsUncovered) {
    OpenGarage();
    EXPECT_EQ(grid->ItemCount(), 0);
    EXPECT_EQ(garage->_Points->Count(), 0);
    // The fade gets this half second to finish; the cover must then be fully transparent.
    engine->RunFor(0.5f);
    EXPECT_FLOAT_EQ(FadeScene::Instance()->Alpha(), 0.0f);
    EXPECT_FALSE(garage->IsDeleteMode());
}

TEST_F(Garage, EachSavedCarStandsOnATileOfItsBodyNewestFirstInItsOwnPaint) {
    SaveCars(Bodies({2, 0, 3}));
    OpenGarage();
    ASSERT_EQ(grid->ItemCount(), 3);
    // Saved as 2, 0, 3 with each new car going to the front, so the list reads 3, 0, 2.
    const int expectedBody[] = {3, 0, 2};
    for (int i = 0; i < 3; ++i) {
        PhotoCar* photo = Photo(i);
        ASSERT_NE(photo, nullptr);
        EXPECT_EQ(grid->ItemAt(i)->Name(), "Tile" + std::to_string(expectedBody[i]));
        EXPECT_EQ(photo->Record(), Data()->_CarDatas[size_t(i)]) << "the photo holds the saved record";
        EXPECT_EQ(BodyTextureName(photo), Data()->_CarDatas[size_t(i)]->_BodyName);
        EXPECT_EQ(photo->State(), PhotoCar::PhotoState::Open);
    }
    EXPECT_EQ(garage->_Points->Count(), 1);
    EXPECT_TRUE(garage->_Points->IsLit(0));
}

TEST_F(Garage, TheTemplatesTopLightGoesAndOnlyTheRecordsOneIsShown) {
    CarData none(0), second(1);
    none._TopLightID = -1;
    second._TopLightID = 2;
    SaveCars({none, second});
    OpenGarage();
    auto lights = [](PhotoCar* photo) {
        std::vector<Object*> out;
        for (eng::Transform* t : photo->_TopLightPos->GetTransform().Children())
            if (t->GetObject().ActiveSelf() && !t->GetObject().IsDestroying()) out.push_back(&t->GetObject());
        return out;
    };
    // The car with light 2 was saved last and so comes first; the one with -1, meaning no light,
    // is at index 1.
    auto withLight = lights(Photo(0));
    ASSERT_EQ(withLight.size(), 1u);
    EXPECT_EQ(withLight[0]->Name(), "TopLight2");
    EXPECT_TRUE(lights(Photo(1)).empty()) << "a car without a top light shows none";
}

TEST_F(Garage, APhotoSettlesUnderPhysicsForOneSecondThenStandsStillWithItsCollidersOff) {
    SaveCars(Bodies({1}));
    OpenGarage();
    PhotoCar* photo = Photo(0);
    auto* body = photo->GetObject().GetComponent<eng::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    // The tiles came 0.1 s into the scene; their photos froze a second after they appeared.
    engine->RunFor(0.75f);
    // About 0.95 s into the scene the photo is roughly 0.85 s old, so physics still moves it. The
    // next 0.2 s take it past its full second.
    EXPECT_FALSE(photo->Frozen());
    EXPECT_TRUE(body->Simulated());
    EXPECT_FALSE(body->IsKinematic());
    engine->RunFor(0.2f);
    ASSERT_TRUE(photo->Frozen());
    std::vector<eng::Rigidbody2D*> bodies;
    photo->GetObject().GetComponentsInChildren(bodies, true);
    EXPECT_EQ(bodies.size(), 3u) << "the body and its two wheels";
    for (auto* b : bodies) {
        EXPECT_TRUE(b->IsKinematic());
        EXPECT_FALSE(b->Simulated());
    }
    for (auto* c : eng::Physics2D::CollidersInChildren(photo->GetObject(), true))
        EXPECT_FALSE(c->Enabled()) << c->GetObject().Name();
    eng::Vector3 rest = photo->GetTransform().Position();
    // A car that had dropped through its floor would be far lower than one unit under the tile.
    EXPECT_GT(rest.y, grid->ItemAt(0)->GetTransform().Position().y - 1.0f) << "it stands on its floor";
    engine->RunFor(1.0f);
    // The comparison is exact: once frozen, the photo may not drift at all during another second.
    EXPECT_EQ(photo->GetTransform().Position(), rest);
}

TEST_F(Garage, TwoTapsOnTheDeleteSignDeleteTheCarAndItsPicture) {
    SaveCars(Bodies({0, 1}));
    OpenGarage();
    // Holding the record keeps it alive after its deletion, so the later comparison is against a
    // distinct object. The picture's path is also taken now, while the record is still in the
    // list.
    const auto doomed = Data()->_CarDatas[0];
    const std::string picture = Data()->PicturePath(doomed->_BodyName);
    ASSERT_TRUE(eng::Files::Exists(picture));

    TapDeleteMode();
    ASSERT_TRUE(garage->IsDeleteMode());
    // Despite its name, SureDelete is the unarmed state that each photo enters with delete mode.
    // The first tap on the sign moves it to CanDelete, and the second deletes the car.
    EXPECT_EQ(Photo(0)->State(), PhotoCar::PhotoState::SureDelete);
    EXPECT_EQ(Photo(1)->State(), PhotoCar::PhotoState::SureDelete);
    Tap(Photo(0)->_Delete.Get());
    EXPECT_EQ(Photo(0)->State(), PhotoCar::PhotoState::CanDelete);
    EXPECT_EQ(Data()->_CarDatas.size(), 2u) << "one tap only arms the sign";
    Tap(Photo(0)->_Delete.Get());
    engine->Step(2);
    EXPECT_EQ(grid->ItemCount(), 1);
    ASSERT_EQ(Data()->_CarDatas.size(), 1u);
    EXPECT_NE(Data()->_CarDatas[0], doomed);
    EXPECT_FALSE(eng::Files::Exists(picture));
    EXPECT_EQ(garage->_Points->Count(), 1);

    // The next launch agrees.
    OpenGarage();
    // This engine has loaded the folder anew, so the count shows that the deletion was saved and
    // not just made in memory.
    EXPECT_EQ(grid->ItemCount(), 1);
}

TEST_F(Garage, OneTapThenLeavingDeleteModeKeepsTheCar) {
    SaveCars(Bodies({0}));
    OpenGarage();
    TapDeleteMode();
    Tap(Photo(0)->_Delete.Get());
    ASSERT_EQ(Photo(0)->State(), PhotoCar::PhotoState::CanDelete);
    // The same button switches the mode off again, which must also disarm the sign and hide it.
    TapDeleteMode();
    EXPECT_FALSE(garage->IsDeleteMode());
    EXPECT_EQ(Photo(0)->State(), PhotoCar::PhotoState::Open);
    EXPECT_FALSE(Photo(0)->_Delete->ActiveSelf());
    // Back in delete mode the sign starts unarmed again: one tap does not delete.
    TapDeleteMode();
    Tap(Photo(0)->_Delete.Get());
    engine->Step(2);
    EXPECT_EQ(grid->ItemCount(), 1);
    EXPECT_EQ(Data()->_CarDatas.size(), 1u);
}

TEST_F(Garage, InDeleteModeATapOnThePhotoDoesNotOpenTheCarOutsideItDoes) {
    SaveCars(Bodies({0, 2}));
    OpenGarage();
    TapDeleteMode();
    Tap(Photo(1)->_Mask.Get());
    EXPECT_FALSE(engine->Traced("load-requested"));
    TapDeleteMode();
    engine->RunFor(0.2f);
    Tap(Photo(1)->_Mask.Get());
    // The second tap lands after a load was already requested. It must neither request another nor
    // replace the chosen car.
    Tap(Photo(0)->_Mask.Get());
    EXPECT_EQ(engine->CountTraced("load-requested"), 1);
    EXPECT_TRUE(engine->Traced("load-requested", "builder"));
    EXPECT_EQ(Data()->_Car, Data()->_CarDatas[1]) << "the factory gets the record tapped first";
}

TEST_F(Garage, ACarDeletedBeforeItsFreezeIsLeftAloneByIt) {
    SaveCars(Bodies({0, 1, 2}));
    OpenGarage();
    TapDeleteMode();
    Tap(Photo(1)->_Delete.Get());
    Tap(Photo(1)->_Delete.Get());
    // The three photos are only a few frames past their opening, so the middle one is gone long
    // before its second is up.
    engine->Step(2);
    ASSERT_EQ(grid->ItemCount(), 2);
    engine->RunFor(1.2f); // the deleted photo's freeze comes due
    // The two left are the former first and third photos; losing the one between them must not
    // stop their own freezes.
    EXPECT_TRUE(Photo(0)->Frozen());
    EXPECT_TRUE(Photo(1)->Frozen());
    EXPECT_FALSE(engine->Traced("log", "error"));
}

TEST_F(Garage, TheAddButtonLeadsToTheBodySelectionOnce) {
    OpenGarage();
    engine->RunFor(0.3f);
    Tap(garage->_AddButton.Get());
    // The repeated tap stands for an impatient finger: the scene change may be requested just
    // once.
    Tap(garage->_AddButton.Get());
    EXPECT_EQ(engine->CountTraced("load-requested"), 1);
    EXPECT_TRUE(engine->Traced("load-requested", "selectcar"));
}

TEST_F(Garage, AnUnknownBodyOrAMissingPictureStillShowsTheCarAndUncoversTheScreen) {
    SaveCars(Bodies({1, 0}));
    // The save names a body the content lacks, and the other car's picture is gone.
    {
        // A launch of its own edits the save, and the block ends it before the garage starts its
        // engine.
        auto saver = std::make_unique<TestEngine>(TestEngine::GameContentDir(), dataDir);
        MgrData* data = App::Data();
        data->LoadCars();
        ASSERT_EQ(data->_CarDatas.size(), 2u);
        // Bodies 1 and 0 were saved in that order, so index 1 is body 1. Its record stays in the
        // save and only the picture file goes.
        std::filesystem::remove(data->PicturePath(data->_CarDatas[1]->_BodyName));
        data->_CarDatas[0]->_ID = 9;
        // The current car is the record already in the list, so saving it updates that entry: the
        // garage still finds two cars, with this one first.
        data->_Car = data->_CarDatas[0];
        ASSERT_TRUE(data->SaveCurrentCar(eng::Image(64, 32, 1, 2, 3, 255)));
    }
    OpenGarage();
    ASSERT_EQ(grid->ItemCount(), 2);
    EXPECT_EQ(grid->ItemAt(0)->Name(), "Tile0") << "an unknown body gets the first tile";
    EXPECT_TRUE(engine->Traced("log", "There is no garage tile for body 9"));
    EXPECT_EQ(BodyTextureName(Photo(1)), "Textures/Cars/Body1") << "the unpainted body";
    EXPECT_TRUE(engine->Traced("log", "unpainted"));
    engine->RunFor(0.5f);
    EXPECT_FLOAT_EQ(FadeScene::Instance()->Alpha(), 0.0f);
}

TEST_F(Garage, TwentySevenCarsFillFivePagesAndTheTwentyEighthReplacesTheOldest) {
    std::vector<CarData> cars;
    for (int i = 0; i < MgrData::MaxCars; ++i)
        cars.emplace_back(i % 4);
    SaveCars(cars);
    OpenGarage();
    ASSERT_EQ(grid->ItemCount(), 27);
    // Six tiles fill a page: four full pages take 24 cars and the fifth holds the remaining 3.
    EXPECT_EQ(grid->PageCount(), 5);
    EXPECT_EQ(garage->_Points->Count(), 5);
    // The list runs from newest to oldest. The names are copied because the next save drops the
    // last record.
    const std::string oldest = Data()->_CarDatas.back()->_BodyName;
    const std::string newest = Data()->_CarDatas.front()->_BodyName;

    // A swipe left turns to the second page.
    engine->TouchDown(0.8f, 0.5f);
    engine->Step();
    engine->TouchMove(0.5f, 0.5f);
    engine->Step();
    engine->TouchMove(0.2f, 0.5f);
    engine->Step();
    engine->TouchUp(0.2f, 0.5f);
    engine->Step();
    EXPECT_EQ(grid->GetPage(), 1);
    EXPECT_TRUE(garage->_Points->IsLit(1));

    Data()->_Car = std::make_shared<CarData>(3);
    ASSERT_TRUE(Data()->SaveCurrentCar(eng::Image(64, 32, 200, 1, 1, 255)));
    // Making room for the 28th car also removes the dropped car's picture, so no file is left
    // without a record.
    EXPECT_FALSE(eng::Files::Exists(Data()->PicturePath(oldest)));
    OpenGarage();
    ASSERT_EQ(grid->ItemCount(), 27);
    EXPECT_EQ(grid->ItemAt(0)->Name(), "Tile3");
    // The previous newest car has moved back one place, which shows the new one went in at the
    // front while the count stayed at 27.
    EXPECT_EQ(Photo(1)->Record()->_BodyName, newest);
    EXPECT_EQ(BodyTextureName(Photo(0)), Data()->_CarDatas[0]->_BodyName);
}

} // namespace
