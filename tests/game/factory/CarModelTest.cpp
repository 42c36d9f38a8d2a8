// The car model in the factory: assembly from the record, the slot tests, the wheel swap, the
// driver's idle moods.
#include "engine/anim/Animator.h"
#include "engine/core/Files.h"
#include "engine/image/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/MgrLevel.h"
#include "tests/game/factory/FactoryFixture.h"

#include <array>

namespace {

/// The template's own body picture of body `id`.
std::shared_ptr<eng::Texture> TemplateBody(int id) {
    auto sprite = eng::Sprite::Load("Textures/Cars/Body" + std::to_string(id));
    // A sprite that does not load gives null, which lets a test assert on the template before it
    // reads any pixels.
    return sprite ? sprite->GetTexture() : nullptr;
}

} // namespace

TEST_F(FactoryFixture, ANewCarHasTheTemplatePictureInAFreshTextureTwoWheelsOfKindZeroAndNoTopLight) {
    Open();
    auto unpainted = TemplateBody(0);
    ASSERT_TRUE(unpainted && model->BodyTexture());
    // Address and bytes are checked apart: the model must own a separate texture and yet start
    // from exactly the template's pixels.
    EXPECT_NE(model->BodyTexture().get(), unpainted.get());
    EXPECT_EQ(model->BodyTexture()->Pixels(), unpainted->Pixels());
    for (Wheel* w : {model->_LeftWheel.Get(), model->_RightWheel.Get()}) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->_ID, 0);
        // Binding is the state of a part that sits on the car. A wheel that is still flying to its
        // slot is in PreBinding, as the swap test further down shows.
        EXPECT_EQ(w->GetState(), DragState::Binding);
    }
    EXPECT_FALSE(model->_TopLight);
    EXPECT_EQ(model->_TopLightPos->GetTransform().ChildCount(), 1); // only the hidden hint
    EXPECT_TRUE(RunUntil([] { return FadeScene::Instance()->Alpha() == 0; }, 1));
}

TEST_F(FactoryFixture, PaintingTheModelNeverWritesTheTemplatesPicture) {
    Open();
    auto unpainted = TemplateBody(0);
    // This has to be a copy. If the two textures shared their memory, a reference would follow the
    // write below and the comparison would pass all the same.
    std::vector<uint8_t> before = unpainted->Pixels();
    // With four bytes to a pixel, byte 131072 is the first channel of pixel 32768. One changed
    // byte is enough, because the whole buffers are compared.
    model->BodyTexture()->MutablePixels()[256 * 4 * 128] = 1;
    EXPECT_EQ(unpainted->Pixels(), before);
}

TEST_F(FactoryFixture, ABrokenBodyPictureGivesTheUnpaintedBodyALogLineAndTheScreenStillClears) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> write;
    };
    // Each writer gets the full path that the record's picture would have. Absence, decoding and
    // size are tried one by one: the first leaves no file, the second a file that is no PNG, the
    // third a valid PNG whose 64 by 32 pixels do not fit the body.
    const std::vector<Case> cases = {
        {"missing", [](const std::string&) {}},
        {"undecodable",
         [](const std::string& path) { eng::Files::WriteAtomic(path, "not a picture at all"); }},
        {"of the wrong size",
         [](const std::string& path) { eng::Image(64, 32, 9, 9, 9, 255).WritePng(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old engine has to go first. The assignment alone would build the second engine while
        // the first one still lives.
        engine.reset();
        engine = std::make_unique<TestEngine>();
        CarData car;
        car._BodyName = "Body20260101120000.png";
        // The file must be in place before Open, which builds the model from the record, and after
        // the new engine, because the path comes from App::Data().
        c.write(App::Data()->PicturePath(car._BodyName));
        Open(car);
        EXPECT_EQ(model->BodyTexture()->Pixels(), TemplateBody(0)->Pixels());
        EXPECT_TRUE(engine->Traced("log", "warning"));
        EXPECT_TRUE(RunUntil([] { return FadeScene::Instance()->Alpha() == 0; }, 1));
    }
}

TEST_F(FactoryFixture, TheRecordsPartsAreMountedAndATopLightMinusOneLeavesTheAnchorEmpty) {
    CarData car(1);
    car._LeftWheelID = 3;
    car._RightWheelID = 5;
    car._TopLightID = 2;
    // The ids 3, 5, 2 and 4 all differ, so a part mounted in place of another fails its own check.
    // The prop's stored order is 5, which is why the 35 expected below proves a re-sort.
    car._Props = {DecorateData{4, {0.5f, 0.3f, 0}, {0, 0, 0, 0}, 5}};
    Open(car);
    EXPECT_EQ(model->_LeftWheel->_ID, 3);
    EXPECT_EQ(model->_RightWheel->_ID, 5);
    ASSERT_TRUE(model->_TopLight);
    EXPECT_EQ(model->_TopLight->_ID, 2);
    EXPECT_EQ(model->_TopLight->GetState(), DragState::Binding);
    auto mounted = builder->MountedDecorations();
    ASSERT_EQ(mounted.size(), 1u);
    EXPECT_EQ(mounted[0]->_ID, 4);
    // The stored order only lasts until the factory's re-sort.
    EXPECT_EQ(mounted[0]->Renderer()->_SortingOrder, 35);
    // Decorations are 0.9 of their size on the car, whether they come from the record or are
    // dropped there by a finger.
    EXPECT_NEAR(mounted[0]->GetTransform().LocalScale().x, 0.9f, 1e-4f);
}

TEST_F(FactoryFixture, AHeldWheelTargetsTheNearSlotAndTheLeftOneWhenBothAreNear) {
    Open();
    // A bare object will do as the held wheel, since the slot search takes nothing but a
    // transform.
    eng::Object* probe = eng::Object::Create("Probe");
    eng::Vector3 left = model->_LeftWheel->GetTransform().Position();
    eng::Vector3 right = model->_RightWheel->GetTransform().Position();
    struct Case {
        eng::Vector3 at;
        CarModel::CarSlot slot;
    };
    // The midpoint is equally far from both wheels, so it decides the tie. A place 0.5 beyond the
    // right wheel must give that slot, and 5 above the left wheel is out of reach of both.
    for (const Case& c : {Case{(left + right) * 0.5f, CarModel::CarSlot::Left},
                          Case{right + eng::Vector3{0.5f, 0, 0}, CarModel::CarSlot::Right},
                          Case{left + eng::Vector3{0, 5, 0}, CarModel::CarSlot::None}}) {
        probe->GetTransform().SetPosition(c.at);
        EXPECT_EQ(model->FindWheelSlot(probe->GetTransform()), c.slot);
    }
    // The search also has a side effect, which is why its result is dropped here: the mounted
    // wheel of the slot it finds is told to disappear, and a later search that finds no slot
    // brings it back.
    probe->GetTransform().SetPosition(left);
    model->FindWheelSlot(probe->GetTransform());
    EXPECT_EQ(model->_LeftWheel->GetShowState(), ShowState::Disappear);
    probe->GetTransform().SetPosition(left + eng::Vector3{0, 5, 0});
    model->FindWheelSlot(probe->GetTransform());
    EXPECT_EQ(model->_LeftWheel->GetShowState(), ShowState::Appear);
}

TEST_F(FactoryFixture, ASwappedWheelIsInTheRecordAtOnceAndMountedWhenItArrives) {
    Open();
    // The old wheel is destroyed during the swap. The Ref turns false then, where a raw pointer
    // would be left dangling.
    eng::Ref<Wheel> old = model->_LeftWheel;
    Wheel* fresh = ShelfWheel(3);
    ASSERT_NE(fresh, nullptr);
    model->BindLeftWheel(*fresh);
    // The record changes before the flight and the model only after it, so for a while the two
    // differ: the record says 3 while the old wheel is still the mounted one.
    EXPECT_EQ(Car()._LeftWheelID, 3);
    EXPECT_EQ(fresh->GetState(), DragState::PreBinding);
    EXPECT_EQ(model->_LeftWheel, old);
    engine->RunFor(0.4f, Frame);
    EXPECT_EQ(model->_LeftWheel.Get(), fresh);
    EXPECT_EQ(fresh->GetState(), DragState::Binding);
    EXPECT_EQ(fresh->GetObject().Parent(), &model->GetObject());
    EXPECT_FALSE(old); // gone with its holder
}

TEST_F(FactoryFixture, OnlyATopLightNearTheAnchorTargetsIt) {
    CarData car;
    car._TopLightID = 0;
    Open(car);
    engine->RunFor(1.2f, Frame); // the stations are filled
    auto lights = OnStation(DecorateKind::Toplight);
    auto rockets = OnStation(DecorateKind::Rocket);
    ASSERT_EQ(lights.size(), 1u);
    ASSERT_EQ(rockets.size(), 1u);
    eng::Vector3 anchor = model->_TopLightPos->GetTransform().Position();
    // At distance zero only the rocket's kind can keep it from the slot.
    rockets[0]->GetTransform().SetPosition(anchor);
    EXPECT_EQ(model->FindLightSlot(*rockets[0]), CarModel::CarSlot::None);
    // The reach lies between the two distances tried: 1.0 from the anchor is a hit, 1.3 is a miss.
    // As with the wheels, the mounted light hides on a hit and returns on a miss.
    lights[0]->GetTransform().SetPosition(anchor + eng::Vector3{1.0f, 0, 0});
    EXPECT_EQ(model->FindLightSlot(*lights[0]), CarModel::CarSlot::TopLight);
    EXPECT_EQ(model->_TopLight->GetShowState(), ShowState::Disappear);
    lights[0]->GetTransform().SetPosition(anchor + eng::Vector3{1.3f, 0, 0});
    EXPECT_EQ(model->FindLightSlot(*lights[0]), CarModel::CarSlot::None);
    EXPECT_EQ(model->_TopLight->GetShowState(), ShowState::Appear);
}

TEST_F(FactoryFixture, TheDriverDozesOrWondersOnlyAfterEightQuietSecondsInDefault) {
    Open();
    eng::Animator* driver = model->DriverAnimator();
    ASSERT_NE(driver, nullptr);
    driver->Play("Default");
    // The argument picks the mood, 6 for Sleep and 4 for Doubt, so the test does not depend on
    // chance.
    model->IdleCheck(6);
    EXPECT_TRUE(driver->IsInState("Default")); // too soon
    engine->RunFor(8.2f, Frame);
    // The driver is put back into Default after the wait, since a mood starts from that state
    // alone.
    driver->Play("Default");
    model->IdleCheck(6);
    EXPECT_TRUE(driver->IsInState("Sleep"));
    driver->Play("Default");
    // No second wait is needed: falling asleep does not start the quiet time anew.
    model->IdleCheck(4);
    EXPECT_TRUE(driver->IsInState("Doubt"));
    model->IdleCheck(6); // not in Default
    EXPECT_TRUE(driver->IsInState("Doubt"));
}

TEST_F(FactoryFixture, LeavingWhileAWheelFliesKeepsTheNewWheel) {
    Open();
    model->BindRightWheel(*ShelfWheel(6));
    // No frame runs between the swap and the leaving, so the wheel has not arrived. The 6 can only
    // come from the record that BindRightWheel wrote at once.
    App::Level()->LoadScene("selectexp", 0, LoadMode::Default);
    ASSERT_FALSE(App::Data()->_CarDatas.empty());
    EXPECT_EQ(App::Data()->_CarDatas.front()->_RightWheelID, 6);
}
