// What the widget root draws: widgets over the world in layout units, the demo scene, labels.
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/TextRasterizer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "tests/engine/ui/UIFixture.h"

using namespace uitest;

namespace {

TEST_F(UITest, DemoSceneDrawsItsWidgets) {
    engine.LoadScene("ui_demo");
    auto pic = engine.RenderPicture();
    ASSERT_TRUE(pic);
    eng::Color c = pic->GetPixel(640, 400);
    EXPECT_FALSE(std::abs(c.r - 0.55f) < 0.02f && std::abs(c.b - 0.96f) < 0.02f)
        << c.r << " " << c.g << " " << c.b;
}

} // namespace

namespace {

int CountNear(const std::shared_ptr<eng::Texture>& pic, eng::Rect area, eng::Color c) {
    int n = 0;
    for (int y = int(area.y); y < int(area.y + area.h); ++y)
        for (int x = int(area.x); x < int(area.x + area.w); ++x) {
            eng::Color p = pic->GetPixel(x, y);
            if (std::abs(p.r - c.r) < 0.1f && std::abs(p.g - c.g) < 0.1f && std::abs(p.b - c.b) < 0.1f) ++n;
        }
    return n;
}

TEST_F(UITest, LabelsDrawLatinChineseAndMixedText) {
    eng::Object* o = eng::Object::Create("label", &root->GetObject());
    auto* label = o->AddComponent<eng::UILabel>();
    label->_FontSize = 40;
    label->_Color = {1, 0, 0, 1};
    // 1280 x 720: 1.25 pixels a layout unit, the label's middle at the screen's centre.
    eng::Rect middle{640 - 200, 360 - 40, 400, 80};
    struct Case {
        const char* text;
        int minPixels;
    } cases[] = {{"Hello", 150}, {"你好", 150}, {"Play 开始", 200}};
    float widthHello = 0;
    for (const Case& c : cases) {
        label->SetText(c.text);
        auto pic = engine.RenderPicture();
        EXPECT_GT(CountNear(pic, middle, {1, 0, 0, 1}), c.minPixels) << c.text;
        ASSERT_TRUE(label->GetTexture()) << c.text;
        if (std::string(c.text) == "Hello") widthHello = label->NaturalSize().x;
    }
    EXPECT_GT(label->NaturalSize().x, widthHello) << "the mixed line is wider";
    // Real Chinese glyphs, not the missing-glyph box: two characters swapped give another picture.
    label->SetText("你好");
    engine.RenderPicture();
    auto first = label->GetTexture()->Pixels();
    label->SetText("好你");
    engine.RenderPicture();
    EXPECT_NE(label->GetTexture()->Pixels(), first);
    EXPECT_NEAR(label->NaturalSize().y, 40 * 1.2f, 10) << "a line is about the font size high";

    // A long text wraps at the label's width into more lines.
    label->SetText("A very long line that does not fit into the width");
    label->_Width = 200;
    label->_Wrap = true;
    engine.RenderPicture();
    EXPECT_GT(label->NaturalSize().y, 100);
    EXPECT_LE(label->GetTexture()->Width(), int(200 * 1.25f) + 4);
    // No text: nothing drawn, no picture.
    label->SetText("");
    engine.RenderPicture();
    EXPECT_FALSE(label->GetTexture());
}

TEST_F(UITest, PanelsClipTheirWidgetsWhenDrawn) {
    eng::Object* view = eng::Object::Create("view", &root->GetObject());
    view->AddComponent<eng::UIPanel>()->SetClipRegion(25, 0, 50, 100); // x 0..50 units
    eng::Object* o = eng::Object::Create("square", view);
    o->GetTransform().SetLocalPosition({50, 0, 0});
    auto* sq = o->AddComponent<eng::UITexture>(); // x -50..150 units
    sq->SetTexture(eng::Texture::White());
    sq->SetSize(200, 200);
    sq->_Color = {0, 1, 0, 1};
    auto pic = engine.RenderPicture();
    eng::Color bg = pic->GetPixel(10, 10);
    auto at = [&](float units) { return pic->GetPixel(640 + int(units * 1.25f), 360); };
    EXPECT_EQ(at(30), (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(at(-10), bg) << "on the square but left of the clip rectangle";
    EXPECT_EQ(at(90), bg) << "on the square but right of the clip rectangle";
}

} // namespace

namespace {

/// Counts the pictures drawn on the main thread, and draws them with the engine's rasterizer.
struct CountingText : eng::TextRasterizer {
    eng::TextRasterizer* real = eng::TextRasterizer::Current();
    int drawn = 0;
    CountingText() { eng::TextRasterizer::SetCurrent(this); }
    ~CountingText() override { eng::TextRasterizer::SetCurrent(real); }
    std::shared_ptr<eng::Texture> Render(std::string_view utf8, const eng::TextStyle& style) override {
        ++drawn;
        return real->Render(utf8, style);
    }
};

// A scene with a label shown at once, one its Start switches on (the device's language) and one
// whose text its Start changes.
constexpr const char* LabelScene = R"({"objects": [{"name": "UI Root", "layer": "UI",
  "components": [{"type": "UIRoot"}], "children": [
    {"name": "Shown", "position": [0, 100, 0],
     "components": [{"type": "UILabel", "_Text": "Play", "_FontSize": 40}]},
    {"name": "Language", "position": [0, -100, 0], "active": false,
     "components": [{"type": "UILabel", "_Text": "开始 Start", "_FontSize": 30, "_Alignment": "Left"}]},
    {"name": "Renamed", "components": [{"type": "UILabel", "_Text": "Old", "_FontSize": 30}]}]}]})";

TEST(UILabelAheadTest, ABuiltScenesLabelsAreDrawnOnTheTextWorkerBeforeItsFirstFrame) {
    TestEngine engine;
    ASSERT_TRUE(eng::TextRasterizer::Current());
    CountingText counting;
    ASSERT_TRUE(engine.Scenes().ActivateScene("labels", LabelScene));
    eng::Object* root = engine.Engine().FindObject("UI Root");
    ASSERT_TRUE(root);
    auto label = [&](const char* name) { return root->FindChild(name)->GetComponent<eng::UILabel>(); };
    // What the scene's Start does before the first drawing; a layout asks for a natural size.
    root->FindChild("Language")->SetActive(true);
    label("Renamed")->SetText("New");
    const eng::Vector2 guessed = label("Shown")->NaturalSize();
    engine.RenderPicture();
    EXPECT_EQ(counting.drawn, 1) << "only the label whose text changed after the build";

    // Each picture is the one the main thread draws for the same text and size (1.25 pixels a unit).
    struct Case {
        const char* name;
        float pixelSize;
        eng::TextAlignment alignment;
    } cases[] = {{"Shown", 50, eng::TextAlignment::Center},
                 {"Language", 37.5f, eng::TextAlignment::Left},
                 {"Renamed", 37.5f, eng::TextAlignment::Center}};
    for (const Case& c : cases) {
        eng::UILabel* l = label(c.name);
        ASSERT_TRUE(l->GetTexture()) << c.name;
        eng::TextStyle style;
        style.pixelSize = c.pixelSize;
        style.alignment = c.alignment;
        auto expected = counting.real->Render(l->Text(), style);
        EXPECT_EQ(l->GetTexture()->Pixels(), expected->Pixels()) << c.name;
    }
    EXPECT_NEAR(guessed.x, label("Shown")->NaturalSize().x, 2)
        << "the guess before drawing was drawn ahead too";
}

} // namespace
