// Scenes, templates and bundles that are misspelled, of the wrong kind or hostile: one log line
// naming the place for each fault and the rest loads; what cannot be a document is refused whole.
#include "engine/bundle/SceneBundle.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/DocumentReader.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

// Gives the reader an enum to decode by name, so that misspelled names and numbers without a name
// can be tested.
enum class StrictMode { Slow, Fast };
// The argument's value is unused; its type selects this table among the overloads.
const eng::EnumTable& EnumNames(StrictMode) {
    static const eng::EnumTable names{{int(StrictMode::Slow), "Slow"}, {int(StrictMode::Fast), "Fast"}};
    return names;
}

// A record inside a list. Its own keys are checked too, and a fault in it is reported with the
// full path, such as _Entries[1]._Nmae.
struct StrictEntry {
    std::string _Name = "none";
    int _Size = 1;
    static void Describe(eng::Fields<StrictEntry>& f) {
        f.Add("_Name", &StrictEntry::_Name).Add("_Size", &StrictEntry::_Size);
    }
};

// Empty because it only gives _Picture a resource type; the row for that field tests the kind of
// the JSON value.
struct StrictPicture {};

// One field for each kind of value whose decoding is tested: numbers, text, vectors, colours,
// enums, lists, records and references. The defaults matter, since a refused value must leave them
// standing.
class Strict : public eng::Component {
public:
    static constexpr const char* TypeName = "Strict";
    // The strings are the keys a document may use. A field missing from this list would be
    // reported as an unknown key.
    static void Describe(eng::Fields<Strict>& f) {
        f.Add("_Speed", &Strict::_Speed)
            .Add("_Count", &Strict::_Count)
            .Add("_Small", &Strict::_Small)
            .Add("_On", &Strict::_On)
            .Add("_Label", &Strict::_Label)
            .Add("_Offset", &Strict::_Offset)
            .Add("_Turn", &Strict::_Turn)
            .Add("_Tint", &Strict::_Tint)
            .Add("_Mode", &Strict::_Mode)
            .Add("_Steps", &Strict::_Steps)
            .Add("_Entries", &Strict::_Entries)
            .Add("_Target", &Strict::_Target)
            .Add("_Picture", &Strict::_Picture);
    }
    float _Speed = 1;
    int _Count = 0;
    // Its type sets the range, so -1 is refused with 0..255 in the message.
    unsigned char _Small = 3;
    bool _On = false;
    std::string _Label = "none";
    eng::Vector3 _Offset;
    eng::Quaternion _Turn;
    eng::Color _Tint = eng::Color::White();
    StrictMode _Mode = StrictMode::Slow;
    std::vector<int> _Steps;
    std::vector<StrictEntry> _Entries;
    eng::Ref<eng::Object> _Target;
    eng::Asset<StrictPicture> _Picture;
};

// Builds a scene around one fault. Both arguments are raw JSON members without a leading comma:
// Scene(R"("layer": 99)") puts "layer": 99 after Root's name. Keeper comes after Root, so finding
// it with _Count 4 shows that loading went on past the fault.
std::string Scene(const std::string& rootKeys, const std::string& component = "") {
    // With no component text, Root gets no "components" key at all, which leaves rows free to pass
    // a faulty one through rootKeys without having the key twice.
    std::string c = component.empty() ? "" : R"(, "components": [{"type": "Strict", )" + component + "}]";
    return R"({"objects": [{"name": "Root")" + (rootKeys.empty() ? "" : ", " + rootKeys) + c +
           R"(, "children": [{"name": "Kid"}]}, {"name": "Keeper", "components": [{"type": "Strict", "_Count": 4}]}]})";
}

class HostileDocumentTest : public ::testing::Test {
protected:
    // Must come before any scene is read, or "Strict" would be an unknown component type. It runs
    // again for each test, so registering twice has to be harmless.
    void SetUp() override { eng::TypeRegistry::Register<Strict>(); }
    // Returns the messages of one level without the level word. A log line reads "warning
    // Scenes/t: ...", so 7 letters and one space, 8 characters, are cut off.
    std::vector<std::string> Logged(std::string_view level) const {
        std::vector<std::string> out;
        for (const auto& l : engine.TraceLines())
            if (l.kind == "log" && l.detail.starts_with(level))
                out.push_back(l.detail.substr(level.size() + 1));
        return out;
    }
    TestEngine engine{TestEngine::FixturesDir()};
};

struct FaultCase {
    const char* What;
    std::string Document;
    const char* Warning; ///< the one warning line expected, whole
};

TEST_F(HostileDocumentTest, EachFaultIsOneWarningNamingThePlaceAndTheRestLoads) {
    // Each row holds a single fault in one place, and its message must match to the letter. Where
    // several elements are wrong, as in the rotation of four nulls, just the first is named.
    const FaultCase cases[] = {
        {"name of the wrong kind",
         R"({"objects": [{"name": 5}, {"name": "Keeper", "components": [{"type": "Strict", "_Count": 4}]}]})",
         "Scenes/t: object 'Object', key 'name': expected a string, got the number 5"},
        {"misspelled object key", Scene(R"("positon": [1, 2])"),
         "Scenes/t: object 'Root', key 'positon': unknown key"},
        {"rotation of strings", Scene(R"("rotation": ["a", "b", "c"])"),
         "Scenes/t: object 'Root', key 'rotation[0]': expected a number, got the string \"a\""},
        {"rotation of nulls", Scene(R"("rotation": [null, null, null, null])"),
         "Scenes/t: object 'Root', key 'rotation[0]': expected a number, got null"},
        {"rotation of nothing", Scene(R"("rotation": [0, 0, 0, 0])"),
         "Scenes/t: object 'Root', key 'rotation': a rotation of length 0.000000 turns nothing"},
        {"layer out of range", Scene(R"("layer": 99)"),
         "Scenes/t: object 'Root', key 'layer': the number 99 is out of range 0..31"},
        {"position of four", Scene(R"("position": [1, 2, 3, 4])"),
         "Scenes/t: object 'Root', key 'position': expected a number or an array of up to 3 numbers, got an "
         "array of 4"},
        {"components not a list", Scene(R"("components": {"type": "Strict"})"),
         "Scenes/t: object 'Root', key 'components': expected an array of components, got an object"},
        {"component not an object", Scene(R"("components": [7])"),
         "Scenes/t: object 'Root', key 'components[0]': expected a component object, got the number 7"},
        {"numeric component type", Scene(R"("components": [{"type": 5}])"),
         "Scenes/t: object 'Root', key 'type': expected a component type name, got the number 5"},
        {"unknown component type", Scene(R"("components": [{"type": "Strickt"}])"),
         "Scenes/t: object 'Root': unknown component type 'Strickt'"},
        {"child not an object",
         R"({"objects": [{"name": "Root", "children": ["Kid"]}, {"name": "Keeper", "components": [{"type": "Strict", "_Count": 4}]}]})",
         "Scenes/t: object 'Root', key 'children[0]': expected an object entry, got the string \"Kid\""},
        {"misspelled field", Scene("", R"("_Sped": 3)"),
         "Scenes/t: object 'Root', component 'Strict', key '_Sped': unknown key"},
        {"number as text", Scene("", R"("_Speed": "fast")"),
         "Scenes/t: object 'Root', component 'Strict', key '_Speed': expected a number, got the string "
         "\"fast\""},
        {"whole number with a fraction", Scene("", R"("_Count": 2.5)"),
         "Scenes/t: object 'Root', component 'Strict', key '_Count': expected a whole number, got the number "
         "2.5"},
        {"int out of range", Scene("", R"("_Count": 1e12)"),
         "Scenes/t: object 'Root', component 'Strict', key '_Count': the number 1000000000000.0 is out of "
         "range -2147483648..2147483647"},
        {"byte out of range", Scene("", R"("_Small": -1)"),
         "Scenes/t: object 'Root', component 'Strict', key '_Small': the number -1 is out of range 0..255"},
        {"float out of range", Scene("", R"("_Speed": 1e300)"),
         "Scenes/t: object 'Root', component 'Strict', key '_Speed': the number 1e+300 is out of range for a "
         "number here"},
        {"bool as text", Scene("", R"("_On": "yes")"),
         "Scenes/t: object 'Root', component 'Strict', key '_On': expected true or false, got the string "
         "\"yes\""},
        {"enum by a number it lacks", Scene("", R"("_Mode": 7)"),
         "Scenes/t: object 'Root', component 'Strict', key '_Mode': unknown value 7"},
        {"enum misspelled", Scene("", R"("_Mode": "Fats")"),
         "Scenes/t: object 'Root', component 'Strict', key '_Mode': unknown value 'Fats'"},
        {"colour not hex", Scene("", R"("_Tint": "#zz0000")"),
         "Scenes/t: object 'Root', component 'Strict', key '_Tint': expected a colour \"#RRGGBB\" or "
         "\"#RRGGBBAA\", got the string \"#zz0000\""},
        {"colour out of range", Scene("", R"("_Tint": [1, 2, 0])"),
         "Scenes/t: object 'Root', component 'Strict', key '_Tint[1]': the number 2 is out of range 0..1"},
        {"field rotation of nulls", Scene("", R"("_Turn": [null, 1, 2])"),
         "Scenes/t: object 'Root', component 'Strict', key '_Turn[0]': expected a number, got null"},
        {"list element", Scene("", R"("_Steps": [1, "x"])"),
         "Scenes/t: object 'Root', component 'Strict', key '_Steps[1]': expected a number, got the string "
         "\"x\""},
        {"record key", Scene("", R"("_Entries": [{"_Name": "a"}, {"_Nmae": "b"}])"),
         "Scenes/t: object 'Root', component 'Strict', key '_Entries[1]._Nmae': unknown key"},
        {"record not an object", Scene("", R"("_Entries": [3])"),
         "Scenes/t: object 'Root', component 'Strict', key '_Entries[0]': expected an object, got the number "
         "3"},
        {"reference of the wrong kind", Scene("", R"("_Target": 5)"),
         "Scenes/t: object 'Root', component 'Strict', key '_Target': expected an object path or null, got "
         "the number 5"},
        {"reference to nothing", Scene("", R"("_Target": "Root/Nobody")"),
         "Scenes/t: object 'Root', component 'Strict', key '_Target': reference to missing object "
         "'Root/Nobody'"},
        {"resource of the wrong kind", Scene("", R"("_Picture": [1])"),
         "Scenes/t: object 'Root', component 'Strict', key '_Picture': expected a resource path or null, got "
         "an array of 1"},
        {"enabled as text", Scene("", R"("enabled": "no")"),
         "Scenes/t: object 'Root', component 'Strict', key 'enabled': expected true or false, got the string "
         "\"no\""},
        {"unknown scene key",
         R"({"objets": [], "objects": [{"name": "Keeper", "components": [{"type": "Strict", "_Count": 4}]}]})",
         "Scenes/t: key 'objets': unknown key"},
    };
    for (const FaultCase& c : cases) {
        // Earlier rows' warnings must not count towards this one.
        engine.ClearTrace();
        // A fault in a part of the scene does not fail the activation; only a document that is no
        // scene does that.
        ASSERT_TRUE(engine.Scenes().ActivateScene("t", c.Document)) << c.What;
        // Comparing with a list of one catches both a missing warning and a second one for the
        // same fault.
        EXPECT_EQ(Logged("warning"), std::vector<std::string>{c.Warning}) << c.What << "\n" << c.Document;
        EXPECT_TRUE(Logged("error").empty()) << c.What;
        eng::Object* keeper = engine.Engine().FindObject("Keeper");
        ASSERT_NE(keeper, nullptr) << c.What;
        // Keeper is the last object in each document, so its value shows that the reader got past
        // the fault and still decoded fields.
        EXPECT_EQ(keeper->GetComponent<Strict>()->_Count, 4) << c.What;
    }
}

TEST_F(HostileDocumentTest, AFaultyFieldKeepsItsValueAndItsNeighboursLoad) {
    ASSERT_TRUE(engine.Scenes().ActivateScene(
        "t", Scene("", R"("_Speed": "fast", "_Count": 9, "_Steps": [1, "x", 3], "_Tint": "#FF0000")")));
    auto* s = engine.Engine().FindObject("Root")->GetComponent<Strict>();
    // "fast" is refused, so the default of 1 stays.
    EXPECT_FLOAT_EQ(s->_Speed, 1);
    EXPECT_EQ(s->_Count, 9);
    // The refused "x" leaves a 0 in its slot and is not dropped, so the 3 keeps its index.
    EXPECT_EQ(s->_Steps, (std::vector<int>{1, 0, 3}));
    // The default white has a green of 1, so 0 shows that "#FF0000" was read although fields
    // before it had faults.
    EXPECT_FLOAT_EQ(s->_Tint.g, 0);
}

TEST_F(HostileDocumentTest, ACopyOfALiveObjectReadsBackWithoutAWarning) {
    ASSERT_TRUE(engine.Scenes().ActivateScene("t", Scene("", R"("_Target": null, "_Steps": [1, 2])")));
    // Cleared after the scene has loaded, so a warning found below can only come from making the
    // copy.
    engine.ClearTrace();
    eng::Object* copy = eng::Instantiate(engine.Engine().FindObject("Root"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Strict>()->_Steps, (std::vector<int>{1, 2}));
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Logged("warning").empty()) << Logged("warning").front();
}

TEST_F(HostileDocumentTest, WhatCannotBeASceneIsRefusedAndTheCurrentSceneStays) {
    std::string deep = R"({"objects": [)";
    // Each round opens an object and an array, so 30,000 rounds nest 60,000 JSON levels. The
    // second loop closes them in reverse, array first.
    for (int i = 0; i < 30000; ++i)
        deep += R"({"name": "N", "children": [)";
    for (int i = 0; i < 30000; ++i)
        deep += "]}";
    deep += "]}";
    const std::pair<const char*, std::string> cases[] = {
        {"a string", R"("hello")"},
        {"a number", "5"},
        {"null", "null"},
        {"not JSON", "{\"objects\": ["},
        {"30,000 nested children", deep},
    };
    // This scene has a Keeper and none of the refused documents does, so finding one later means
    // that the old scene survived.
    ASSERT_TRUE(engine.Scenes().ActivateScene("before", Scene("")));
    for (const auto& [what, document] : cases) {
        engine.ClearTrace();
        EXPECT_FALSE(engine.Scenes().ActivateScene("t", document)) << what;
        // Exactly one error is required, and the test must stop otherwise because the next line
        // reads the first entry.
        ASSERT_EQ(Logged("error").size(), 1u) << what;
        EXPECT_TRUE(Logged("error")[0].starts_with("Scene 't' ")) << Logged("error")[0];
        EXPECT_NE(engine.Engine().FindObject("Keeper"), nullptr) << what;
        // The name is checked as well as the object: a refused load must not become the active
        // scene.
        EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "before") << what;
    }
}

TEST_F(HostileDocumentTest, ObjectsNestedTooDeeplyAreRefusedTheRestLoads) {
    std::string deep = R"({"name": "N", "children": [)";
    std::string tail = "]}";
    // Starts at 1 because the first level is already in the text. With a limit of 100 objects this
    // gives 105 levels, and at two JSON levels each plus the outer two that is 212, which the
    // assertion below requires to stay under the JSON limit. The object limit is thus the one that
    // acts.
    for (int i = 1; i < eng::DocumentReader::MaxObjectDepth + 5; ++i) {
        deep += R"({"name": "N", "children": [)";
        tail += "]}";
    }
    // Within the file's nesting limit, but more object levels than the reader takes.
    ASSERT_LT(2 * (eng::DocumentReader::MaxObjectDepth + 5) + 2, eng::DocumentReader::MaxJsonDepth);
    ASSERT_TRUE(
        engine.Scenes().ActivateScene("t", R"({"objects": [)" + deep + tail + R"(, {"name": "Keeper"}]})"));
    // A single error although several levels lie beyond the limit: the reader reports the place
    // where it stops and does not go further down.
    ASSERT_EQ(Logged("error").size(), 1u);
    EXPECT_NE(Logged("error")[0].find("objects nested deeper than 100 levels: refused"), std::string::npos);
    EXPECT_NE(engine.Engine().FindObject("Keeper"), nullptr);
}

// Adds a folder of template files that include each other. The tests build their own engine on
// that folder, because the inherited one reads the fixtures.
class HostileTemplateTest : public HostileDocumentTest {
protected:
    void SetUp() override {
        // Keeps the registration of Strict, which Fine.json needs.
        HostileDocumentTest::SetUp();
        Write("Prefabs/Self.json", R"({"name": "Self", "children": [{"template": "Prefabs/Self"}]})");
        Write("Prefabs/Ping.json", R"({"name": "Ping", "children": [{"template": "Prefabs/Pong"}]})");
        // Pong includes Ping through its own "template" key, while Ping includes Pong through a
        // child, so the cycle crosses both ways of including.
        Write("Prefabs/Pong.json", R"({"name": "Pong", "template": "Prefabs/Ping"})");
        Write("Prefabs/Fine.json", R"({"name": "Fine", "components": [{"type": "Strict", "_Count": 2}]})");
        // Neither file alone passes 100 object levels, but 60 and 60 joined by the include make
        // 120. The depth therefore has to be counted across templates and not anew for each file.
        Write("Prefabs/Deep.json", Nest(60, R"({"template": "Prefabs/Deeper"})"));
        Write("Prefabs/Deeper.json", Nest(60, R"({"name": "Bottom"})"));
        // Too deep as a single file, so it is refused with the template's own message instead of
        // the one about object levels.
        Write("Prefabs/Deepest.json", Nest(30000, R"({"name": "Bottom"})"));
        // The cycle comes first, so finding Fine shows that the scene went on loading after it.
        Write("Scenes/cycle.json",
              R"({"objects": [{"template": "Prefabs/Ping"}, {"template": "Prefabs/Fine"}]})");
    }
    // The engines built in the test bodies are gone by now, since locals are destroyed before
    // TearDown runs.
    void TearDown() override { std::filesystem::remove_all(m_Dir); }
    // Wraps the inner text in the given number of objects. Nest(1, X) gives {"name": "L",
    // "children": [X]}, so each level adds one object level and two JSON levels.
    static std::string Nest(int levels, const std::string& inner) {
        std::string s;
        for (int i = 0; i < levels; ++i)
            s += R"({"name": "L", "children": [)";
        s += inner;
        for (int i = 0; i < levels; ++i)
            s += "]}";
        return s;
    }
    void Write(const std::string& rel, const std::string& text) {
        // Opening a file for writing does not create missing folders, so they are made first.
        std::filesystem::create_directories((m_Dir / rel).parent_path());
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // when Write returns.
        std::ofstream(m_Dir / rel) << text;
    }
    std::filesystem::path m_Dir = TestEngine::MakeTempDir();
};

TEST_F(HostileTemplateTest, CyclesAndDepthOverTheLimitAreRefusedWithAnError) {
    TestEngine own(m_Dir.string());
    const std::pair<const char*, const char*> cases[] = {
        {"Prefabs/Self", "Prefabs/Self -> Prefabs/Self"},
        {"Prefabs/Ping", "Prefabs/Ping -> Prefabs/Pong -> Prefabs/Ping"},
        {"Prefabs/Deep", "objects nested deeper than 100 levels"},
        {"Prefabs/Deepest", "Template Prefabs/Deepest is nested deeper than"},
    };
    for (const auto& [path, error] : cases) {
        own.ClearTrace();
        // The result is ignored; the rows only ask which error is reported.
        eng::Instantiate(std::string(path));
        std::vector<std::string> errors;
        // Logged() reads the inherited engine's trace, so the lines of this engine are gathered by
        // hand.
        for (const auto& l : own.TraceLines())
            if (l.kind == "log" && l.detail.starts_with("error")) errors.push_back(l.detail);
        // More errors may follow, but the first has to name the cause.
        ASSERT_GE(errors.size(), 1u) << path;
        EXPECT_NE(errors[0].find(error), std::string::npos) << errors[0];
    }
    own.ClearTrace();
    own.LoadScene("cycle");
    eng::Object* fine = own.Engine().FindObject("Fine");
    ASSERT_NE(fine, nullptr) << "the rest of the scene loads";
    EXPECT_EQ(fine->GetComponent<Strict>()->_Count, 2);
    // The chain starts with the scene, so the message shows the whole way to the template that
    // closes the loop.
    EXPECT_TRUE(
        own.Traced("log", "includes itself (Scenes/cycle -> Prefabs/Ping -> Prefabs/Pong -> Prefabs/Ping)"));
}

TEST(HostileBundleTest, BundlesOfBadScenesAreRefusedOrLoadWithWarnings) {
    std::string deep;
    for (int i = 0; i < 30000; ++i)
        deep += "[";
    for (int i = 0; i < 30000; ++i)
        deep += "]";
    // These bundles must fail in Parse itself, before an engine exists. A scene entry that is not
    // an object is named in the error, so the faulty one can be found among many.
    const std::pair<std::string, const char*> refused[] = {
        {R"({"bundle": "toycars-scenes", "version": 1, "scenes": {"a": )" + deep + "}}",
         "is nested too deeply"},
        {R"({"bundle": "toycars-scenes", "version": 1, "scenes": {"a": "text"}})", "has a damaged scene 'a'"},
        {R"({"bundle": "toycars-scenes", "version": 1, "scenes": {"a": 5}})", "has a damaged scene 'a'"},
        {"\"bundle\"", "is not a JSON object"},
    };
    for (const auto& [bytes, why] : refused) {
        std::string error;
        // A refusal is a null result together with a filled error text, and both are checked.
        EXPECT_EQ(eng::SceneBundle::Parse(bytes, "x.bundle", error), nullptr) << why;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
    TestEngine engine(TestEngine::FixturesDir());
    std::string error;
    // The wrapper and the scene's outer form are fine here and only the values inside are wrong.
    // Parse accepts that, and the faults turn up as warnings once the scene is activated.
    auto bundle = eng::SceneBundle::Parse(
        R"({"bundle": "toycars-scenes", "version": 1, "scenes": {"odd": {"objects": [{"name": 5, "rotation": [null, "x", 1]}, {"name": "Keeper"}]}}})",
        "x.bundle", error);
    ASSERT_NE(bundle, nullptr) << error;
    ASSERT_TRUE(engine.Scenes().ActivateScene("odd", *bundle->SceneDocument("odd")));
    EXPECT_NE(engine.Engine().FindObject("Keeper"), nullptr);
    // One warning for the name and one for the rotation, which is given up at the null, so the "x"
    // after it is not reported. Both say 'Object' because the name 5 was refused.
    EXPECT_EQ(engine.CountTraced("log", "warning Scenes/odd: object 'Object'"), 2);
}

} // namespace

namespace {

TEST_F(HostileTemplateTest, ARefusedBackgroundLoadFailsAndTheCurrentSceneStays) {
    // Valid JSON, but a number can be no scene, so the refusal comes from the kind of the document
    // and not from its syntax.
    Write("Scenes/number.json", "5");
    TestEngine own(m_Dir.string());
    // Puts the object Fine in place as the mark of the current scene.
    own.LoadScene("cycle");
    auto load = own.Scenes().LoadSceneAsync("number");
    // The request is accepted and returns a handle; the refusal shows later through Failed().
    ASSERT_NE(load, nullptr);
    // The load moves on with the engine's steps, and the short sleep leaves time for work in the
    // background. The bound of 2000 rounds turns a load that never ends into a failed check
    // instead of a hang.
    for (int i = 0; i < 2000 && !load->IsDone(); ++i) {
        own.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Failed()) << "the game's scene change sees the failure and recovers";
    // Fine belongs to the earlier scene, so finding it shows that the failed load did not unload
    // anything.
    EXPECT_NE(own.Engine().FindObject("Fine"), nullptr);
    EXPECT_TRUE(own.Traced("log", "error Scene 'number' is not a scene document (the number 5): not loaded"));
}

} // namespace
