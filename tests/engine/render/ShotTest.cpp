// `--shot T:FILE.png` on the real executable, headless.
#include "engine/core/Files.h"
#include "tests/engine/render/RenderFixture.h"

#include <cstdlib>
#include <filesystem>

using namespace rendertest;

namespace {

// Three shots are asked of a run lasting 1 second in steps of 0.02: 0.1 falls on step 5 and 0.5 on
// step 25, while 5 lies beyond the last step, so that file must not appear.
TEST(ShotTest, HeadlessRunWritesThePicturesAtTheirTimes) {
    std::string dir = TestEngine::MakeTempDir();
    std::string early = dir + "/early.png", late = dir + "/late.png", never = dir + "/never.png";
    // The fixture scene "shot": background #204060, the atlas' red half filling the left of the view.
    std::string cmd =
        std::string("\"") + TOYCARS_EXE + "\" --headless --size 320x200 --fixed-dt 0.02 --seconds 1" +
        " --content-dir \"" + FixtureContent() + "\" --data-dir \"" + dir + "\"" + " --shot 0.1:\"" + early +
        "\" --shot 0.5:\"" + late + "\" --shot 5:\"" + never + "\" --trace > \"" + dir + "/out.txt\" 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << *eng::Files::Read(dir + "/out.txt");
    EXPECT_TRUE(std::filesystem::exists(early));
    EXPECT_FALSE(std::filesystem::exists(never));
    std::string out = *eng::Files::Read(dir + "/out.txt");
    EXPECT_NE(out.find("Screenshot saved to " + late), std::string::npos) << out;
    EXPECT_NE(out.find("never.png at 5"), std::string::npos) << "a shot past the end of the run is reported";

    // The run was a separate process, so this one needs its own engine before Texture::Decode can
    // read the picture.
    TestEngine engine(FixtureContent()); // installs the picture decoder
    auto bytes = eng::Files::Read(late);
    ASSERT_TRUE(bytes);
    auto pic = eng::Texture::Decode(*bytes);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->Width(), 320);
    EXPECT_EQ(pic->Height(), 200);
    // The picture's middle is x = 160, so x = 300 lies on the bare background and x = 100 on the
    // red half.
    EXPECT_TRUE(SameColor(pic->GetPixel(300, 100), {0x20 / 255.0f, 0x40 / 255.0f, 0x60 / 255.0f, 1}));
    EXPECT_TRUE(SameColor(pic->GetPixel(100, 100), Red));
    std::filesystem::remove_all(dir);
}

} // namespace
