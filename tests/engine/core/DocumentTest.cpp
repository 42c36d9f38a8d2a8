// Scenes and templates read from JSON: every kind of settings field, references, independent copies.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Loads fixture scenes and templates holding a Probe, a component with one field of each kind
// under test, and checks what arrives in the live objects. Probe's Describe ties the names in the
// JSON to its members, and registering the type lets the loader create it from its TypeName. The
// later tests follow whole objects instead: copies of a template, objects kept or dropped when the
// scene changes, and a background load held back before it takes over.
enum class ProbeMode { Slow, Fast };
// The unnamed parameter carries no value; its type selects this overload among those for other
// enums. The table is static, so the returned reference stays valid.
const eng::EnumTable& EnumNames(ProbeMode) {
    static const eng::EnumTable names{{int(ProbeMode::Slow), "Slow"}, {int(ProbeMode::Fast), "Fast"}};
    return names;
}

// Empty because the test asks the asset field for its path and never for a loaded picture.
struct ProbePicture {};

class Probe : public eng::Component {
public:
    static constexpr const char* TypeName = "Probe";
    // The strings are the keys used in the fixture files, so renaming one here means changing
    // those files too.
    static void Describe(eng::Fields<Probe>& f) {
        f.Add("_Speed", &Probe::_Speed)
            .Add("_Count", &Probe::_Count)
            .Add("_On", &Probe::_On)
            .Add("_Label", &Probe::_Label)
            .Add("_Offset", &Probe::_Offset)
            .Add("_Tint", &Probe::_Tint)
            .Add("_Mode", &Probe::_Mode)
            .Add("_Steps", &Probe::_Steps)
            .Add("_Target", &Probe::_Target)
            .Add("_Picture", &Probe::_Picture);
    }
    // The defaults differ from what the probe scene is expected to give, so a field that was not
    // read shows up in the checks.
    float _Speed = 1;
    int _Count = 0;
    bool _On = false;
    std::string _Label = "none";
    eng::Vector3 _Offset;
    eng::Color _Tint = eng::Color::White();
    ProbeMode _Mode = ProbeMode::Slow;
    std::vector<int> _Steps;
    eng::Ref<eng::Object> _Target;
    eng::Asset<ProbePicture> _Picture;
};

class DocumentTest : public ::testing::Test {
protected:
    // Runs before each test's body, so the type is known before a scene or template naming it is
    // read.
    void SetUp() override { eng::TypeRegistry::Register<Probe>(); }
    TestEngine engine{TestEngine::FixturesDir()};
};

TEST_F(DocumentTest, SceneFieldsOfEveryKindLoad) {
    engine.LoadScene("probe");
    eng::Object* root = engine.Engine().FindObject("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Tag(), "Player");
    EXPECT_FLOAT_EQ(root->GetTransform().LocalPosition().y, 2);
    EXPECT_NEAR(root->GetTransform().LocalAngle(), 90, 1e-3);
    auto* p = root->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->_Speed, 2.5f);
    EXPECT_EQ(p->_Count, 7);
    EXPECT_TRUE(p->_On);
    EXPECT_EQ(p->_Label, "hello");
    EXPECT_FLOAT_EQ(p->_Offset.y, 4);
    EXPECT_FLOAT_EQ(p->_Tint.r, 1);
    // The default tint is white, so this channel is what proves the colour was read: 128 of 255 is
    // about 0.502.
    EXPECT_NEAR(p->_Tint.g, 128 / 255.0f, 1e-3);
    EXPECT_EQ(p->_Mode, ProbeMode::Fast);
    EXPECT_EQ(p->_Steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->_Picture.Path(), "Textures/Sky");
    ASSERT_TRUE(p->_Target);
    EXPECT_EQ(p->_Target->Name(), "Child");
    // A quarter turn left takes an offset (x, y) to (-y, x), so the position is right only if the
    // child's offset is turned by its parent before the parent's position is added.
    eng::Vector3 childWorld = p->_Target->GetTransform().Position();
    EXPECT_NEAR(childWorld.x, 0, 1e-5) << "child sits under the parent turned a quarter left";
    EXPECT_NEAR(childWorld.y, 2, 1e-5);

    auto* second = engine.Engine().FindObject("Second")->GetComponent<Probe>();
    EXPECT_EQ(second->_Label, "none") << "fields missing from the file keep their defaults";
}

TEST_F(DocumentTest, TemplateCopiesAreIndependentAndPointIntoThemselves) {
    eng::Object* a = eng::Instantiate("Prefabs/Probe");
    eng::Object* b = eng::Instantiate("Prefabs/Probe");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    auto* pa = a->GetComponent<Probe>();
    auto* pb = b->GetComponent<Probe>();
    // A reference inside a template has to lead to the copy's own Arm, not to the template's or
    // another copy's.
    EXPECT_EQ(pa->_Target.Get(), a->FindChild("Arm"));
    EXPECT_EQ(pb->_Target.Get(), b->FindChild("Arm"));
    // Both a plain field and a child's transform are changed in one copy; the other must still
    // show the template's values, 1 and 2.
    pa->_Count = 99;
    a->FindChild("Arm")->GetTransform().SetLocalPosition({5, 0, 0});
    EXPECT_EQ(pb->_Count, 1);
    EXPECT_FLOAT_EQ(b->FindChild("Arm")->GetTransform().LocalPosition().x, 2);
}

TEST_F(DocumentTest, MissingContentGivesEmptyResultsNotCrashes) {
    EXPECT_EQ(eng::Instantiate("Prefabs/DoesNotExist"), nullptr);
    EXPECT_FALSE(engine.Scenes().LoadScene("no_such_scene"));
    EXPECT_TRUE(engine.Traced("log", "no_such_scene"));
}

TEST_F(DocumentTest, SurvivorOutlivesASceneChangeOthersDoNot) {
    engine.LoadScene("probe");
    // A Ref can be tested after its object is destroyed, when it turns false; a raw pointer would
    // dangle.
    eng::Ref<eng::Object> keeper(engine.Engine().FindObject("Second"));
    eng::Ref<eng::Object> gone(engine.Engine().FindObject("Root"));
    engine.Scenes().DontDestroyOnLoad(*keeper);
    engine.LoadScene("other");
    engine.Step();
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(gone);
    EXPECT_NE(engine.Engine().FindObject("OtherRoot"), nullptr);
    EXPECT_TRUE(engine.Traced("scene-loaded", "other"));
}

TEST_F(DocumentTest, AsyncLoadHoldsActivationUntilAllowed) {
    engine.LoadScene("probe");
    auto load = engine.Scenes().LoadSceneAsync("other");
    ASSERT_NE(load, nullptr);
    // Set before the first Step, so the load gets no frame in which to activate the new scene.
    load->allowSceneActivation = false;
    // The document is read on a worker thread: give it real time to finish.
    for (int i = 0; i < 2000 && load->Progress() < 0.9f; ++i) {
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Twenty more frames show that the load is truly held, not just slow. If the wait above ran
    // out first, the check for 0.9 fails.
    engine.Step(20);
    EXPECT_FALSE(load->IsDone());
    EXPECT_NEAR(load->Progress(), 0.9f, 1e-4);
    EXPECT_EQ(engine.Engine().FindObject("OtherRoot"), nullptr);
    // The old scene stays in place while the new one waits.
    EXPECT_NE(engine.Engine().FindObject("Root"), nullptr);
    // Releasing the hold lets the following frames swap the scenes, taking progress from 0.9 to 1.
    load->allowSceneActivation = true;
    engine.Step(3);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_NE(engine.Engine().FindObject("OtherRoot"), nullptr);
    EXPECT_EQ(engine.Engine().FindObject("Root"), nullptr);
}

} // namespace
