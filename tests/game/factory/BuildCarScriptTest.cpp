// End to end: the executable replays tests/play/build_car.jsonl (a child paints a stroke, puts on a
// wheel, sticks a star, mounts a rocket and a top light and finishes); the garage it leaves in its
// data folder is then loaded back here and the car checked: its record and its picture.
#include "engine/core/Files.h"
#include "engine/image/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/core/App.h"
#include "game/data/CarData.h"
#include "game/data/MgrData.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using Rgba = std::array<uint8_t, 4>;

Rgba At(const eng::Image& picture, int x, int y) {
    const uint8_t* p = picture.PixelAt(x, y);
    return {p[0], p[1], p[2], p[3]};
}

/// Pixel (x, y), y from the top, of a texture whose rows are stored bottom-up.
Rgba TextureAt(const eng::Texture& t, int x, int y) {
    const uint8_t* p = t.Pixels().data() + (size_t(t.Height() - 1 - y) * size_t(t.Width()) + size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

} // namespace

class BuildCarScript : public ::testing::Test {
protected:
    /// One run of the script for the whole suite: it takes a while.
    static void SetUpTestSuite() {
        dir = TestEngine::MakeTempDir();
        const std::string log = dir + "/run.txt";
        const std::string cmd = std::string("\"") + TOYCARS_EXE +
                                "\" --headless --scene builder --seconds 14 --fixed-dt 0.02 --size 1280x720"
                                " --data-dir \"" +
                                dir + "/data\" --script \"" + BUILD_CAR_SCRIPT + "\" > \"" + log + "\" 2>&1";
        ran = std::system(cmd.c_str()) == 0;
        if (!ran) runLog = eng::Files::Read(log).value_or("");
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir); }

    void SetUp() override {
        ASSERT_TRUE(ran) << runLog;
        engine = std::make_unique<TestEngine>(TestEngine::GameContentDir(), dir + "/data");
        App::Data()->LoadCars();
        ASSERT_EQ(App::Data()->_CarDatas.size(), 1u);
        car = App::Data()->_CarDatas.front().get();
    }

    static inline std::string dir;
    static inline bool ran = false;
    static inline std::string runLog;
    std::unique_ptr<TestEngine> engine;
    CarData* car = nullptr;
};

TEST_F(BuildCarScript, TheSavedCarCarriesEveryPartTheChildPutOn) {
    EXPECT_EQ(car->_ID, 0);
    EXPECT_EQ(car->_LeftWheelID, 3);
    EXPECT_EQ(car->_RightWheelID, 0);
    EXPECT_EQ(car->_TopLightID, 0);
    ASSERT_EQ(car->_Rockets.size(), 1u);
    EXPECT_EQ(car->_Rockets[0]._ID, 0);
    // Stuck on the back of the body, where the finger let go.
    EXPECT_NEAR(car->_Rockets[0]._Pos.x, -1.6f, 0.3f);
    EXPECT_NEAR(car->_Rockets[0]._Pos.y, -0.25f, 0.3f);
    EXPECT_EQ(car->_Rockets[0]._Ord, 35);
    EXPECT_TRUE(car->_Smokes.empty());
    EXPECT_TRUE(car->_Props.empty());
}

TEST_F(BuildCarScript, TheSavedPictureShowsTheStrokeAndTheStar) {
    std::optional<eng::Image> picture = App::Data()->LoadBodyPicture(*car);
    ASSERT_TRUE(picture);
    auto unpainted = eng::Sprite::Load("Textures/Cars/Body0")->GetTexture();
    ASSERT_EQ(picture->Width(), unpainted->Width());
    // Body pixels: 100 a world unit, the middle of the picture at the body's origin, rows from the top.
    auto pixel = [&](float x, float y) { return std::array<int, 2>{int(256 + x * 100), int(128 - y * 100)}; };

    // The star went on the door at (0.6, 0.05) of the body, in its own yellow.
    auto [sx, sy] = pixel(0.6f, 0.05f);
    auto yellow = [](Rgba c) { return c[0] > 200 && c[1] > 160 && c[2] < 120; };
    int starPixels = 0, before = 0;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx) {
            starPixels += yellow(At(*picture, sx + dx, sy + dy));
            before += yellow(TextureAt(*unpainted, sx + dx, sy + dy));
        }
    EXPECT_EQ(before, 0);
    EXPECT_GT(starPixels, 300);

    // The stroke crossed the lower body left of the star: painted pixels there.
    int painted = 0;
    for (float x = -1.4f; x <= -0.4f; x += 0.05f)
        for (float y = -0.75f; y <= -0.3f; y += 0.05f) {
            auto [px, py] = pixel(x, y);
            painted += At(*picture, px, py) != TextureAt(*unpainted, px, py);
        }
    EXPECT_GT(painted, 10);
}
