// Reading and writing player files on real files: every read is capped by size, devices and folders
// included; a damaged settings file is kept aside like a damaged save, and stays in place where the
// folder cannot be written.
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The cap is inclusive: ten bytes pass with a cap of 10 and fail with 9. Each refusal also has to
// give its own reason, so a folder, a missing file and an oversized one can be told apart.
TEST(FilesTest, ReadsAreCappedBySizeForFilesPipesAndDevices) {
    TestEngine engine;
    std::string dir = engine.DataDir();
    eng::Files::WriteAtomic(dir + "/ten", std::string(10, 'x'));
    fs::create_directory(dir + "/folder");
    struct Case {
        std::string path;
        std::size_t cap;
        bool ok;
        const char* why;
    } cases[] = {
        {dir + "/ten", 10, true, ""},
        {dir + "/ten", 9, false, "it holds more than 9 bytes"},
        {"/dev/zero", 1 << 20, false, "it holds more than 1048576 bytes"}, // knows no size
        {dir + "/folder", 1 << 20, false, "it is a folder"},
        {dir + "/missing", 1 << 20, false, "open: No such file or directory"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so the empty text expected of the successful read shows that
        // nothing was written to it.
        std::string why;
        auto bytes = eng::Files::Read(c.path, c.cap, &why);
        EXPECT_EQ(bool(bytes), c.ok) << c.path << " " << c.cap;
        EXPECT_EQ(why, c.why) << c.path << " " << c.cap;
    }
    // The head is cut at 4 bytes, while size still reports the whole file, 10.
    auto head = eng::Files::ReadHead(dir + "/ten", 4);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->bytes, "xxxx");
    EXPECT_EQ(head->size, 10u);
}

TEST(FilesTest, AnInputScriptFromADeviceIsRefusedNotGrown) {
    TestEngine engine;
    // The device never ends, so a loader that read to the end would not return. The log check
    // stops before the number, which leaves the limit free to change.
    EXPECT_FALSE(eng::ScriptedInput::Load("/dev/zero"));
    EXPECT_TRUE(engine.Traced("log", "error Cannot read the input script /dev/zero (it holds more than"));
}

TEST(FilesTest, TemporaryFilesAreNewEachTimeAndRecognisedOnlyByTheirExactForm) {
    TestEngine engine;
    std::string path = engine.DataDir() + "/file";
    ASSERT_TRUE(eng::Files::WriteAtomic(path, "one"));
    ASSERT_TRUE(eng::Files::WriteAtomic(path, "two"));
    EXPECT_EQ(eng::Files::Read(path), "two");
    // One entry means that just "file" itself is left after two writes. The count relies on the
    // data folder holding nothing else.
    EXPECT_EQ(std::distance(fs::directory_iterator(engine.DataDir()), {}), 1) << "no temporary file stays";
    // Accepted are the bare ".tmp" ending and ".tmp-" followed by twelve lowercase hex digits.
    // Uppercase digits, a shorter run, extra letters or another base name are refused, so a
    // player's similar file is not taken for a leftover.
    for (auto [name, temporary] : {std::pair{"file.tmp", true},
                                   {"file.tmp-0a1b2c3d4e5f", true},
                                   {"file.tmp-0A1B2C3D4E5F", false},
                                   {"file.tmp-0a1b", false},
                                   {"file.tmpx", false},
                                   {"other.tmp", false},
                                   {"file", false}})
        EXPECT_EQ(eng::Files::IsTemporaryOf(name, "file"), temporary) << name;
}

TEST(FilesTest, ANewFileNeverReplacesAFileOrALinkOfThatName) {
    const std::string dir = TestEngine::MakeTempDir();
    const std::string path = dir + "/picture.png", target = dir + "/target";
    // Starts as true so that the false checked below must have been written by the call.
    bool exists = true;
    ASSERT_TRUE(eng::Files::WriteNew(path, "first", nullptr, &exists));
    EXPECT_FALSE(exists);
    std::string error;
    EXPECT_FALSE(eng::Files::WriteNew(path, "second", &error, &exists));
    EXPECT_TRUE(exists);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(eng::Files::Read(path), "first");
    std::ofstream(target) << "kept";
    // The link's name counts as taken. Following the link would have overwritten the target, whose
    // bytes are checked afterwards.
    fs::create_symlink(target, dir + "/link.png");
    EXPECT_FALSE(eng::Files::WriteNew(dir + "/link.png", "through the link", nullptr, &exists));
    EXPECT_TRUE(exists);
    EXPECT_EQ(eng::Files::Read(target), "kept");
    EXPECT_FALSE(eng::Files::WriteNew(dir + "/no such folder/picture.png", "x", nullptr, &exists));
    EXPECT_FALSE(exists) << "a missing folder is a failure, not a taken name";
    fs::remove_all(dir);
}

TEST(SettingsTest, ADamagedSettingsFileIsKeptAsideWithItsBytes) {
    TestEngine engine;
    std::string dir = TestEngine::MakeTempDir();
    // Three kinds of damage: broken syntax, valid JSON that is not an object, and 2 << 20 =
    // 2097152 spaces, which hold no JSON value at all.
    for (std::string damaged : {std::string("{not json"), std::string("[1, 2]"), std::string(2 << 20, ' ')}) {
        eng::Files::WriteAtomic(dir + "/settings.json", damaged);
        eng::Settings::Open(dir);
        EXPECT_FALSE(eng::Settings::HasKey("FirstRun"));
        EXPECT_TRUE(engine.Traced("log", "warning Settings file " + dir + "/settings.json is damaged"));
        eng::Settings::SetInt("FirstRun", 2);
        std::vector<std::string> aside;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().starts_with("settings.json.damaged-")) aside.push_back(e.path());
        // Must stop the test here, because the next lines read the first entry.
        ASSERT_EQ(aside.size(), 1u) << damaged.size();
        EXPECT_EQ(eng::Files::Read(aside[0]), damaged);
        // Clears the way for the next round, which again expects exactly one file kept aside.
        fs::remove(aside[0]);
        // Opening again drops what was in memory, so the 2 must come from the newly written file.
        eng::Settings::Open(dir);
        EXPECT_EQ(eng::Settings::GetInt("FirstRun"), 2);
    }
    fs::remove_all(dir);
}

TEST(SettingsTest, ADamagedSettingsFileInAFolderThatCannotBeWrittenIsNeverOverwritten) {
    TestEngine engine;
    std::string dir = TestEngine::MakeTempDir();
    eng::Files::WriteAtomic(dir + "/settings.json", "{damaged");
    {
        // The folder is read-only for this block alone; the change after it needs a writable
        // folder.
        ReadOnlyFolder locked(dir);
        // Without a folder that really refuses writes, the checks below would test nothing, so the
        // test is skipped.
        if (!locked.Ok()) GTEST_SKIP() << "cannot make a folder read-only here";
        eng::Settings::Open(dir);
        EXPECT_TRUE(engine.Traced("log", "could not be moved aside"));
        EXPECT_TRUE(engine.Traced("log", "it stays in place untouched and settings are not saved over it"));
    }
    // Writable again: the first change moves it aside before anything is written.
    eng::Settings::SetInt("FirstRun", 1);
    EXPECT_EQ(eng::Settings::GetInt("FirstRun"), 1);
    // Adds 1 for each kept file whose bytes match the damaged text. A file with other content adds
    // 0, so the total checks number and content together.
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with("settings.json.damaged-"))
            aside += eng::Files::Read(e.path()) == "{damaged";
    EXPECT_EQ(aside, 1);
    fs::remove_all(dir);
}

TEST(SettingsTest, ValuesOfTheWrongShapeOrRangeGiveTheFallback) {
    TestEngine engine;
    // Inputs the settings reader once turned into overflowing numbers or carried along.
    ASSERT_TRUE(eng::Settings::ReadFrom(R"({"big": {"i": 1e300, "f": 1e300}, "neg": {"i": -9999999999},
        "huge": {"i": 18446744073709551615}, "deep": {"i": [[[[1]]]]}, "plain": 5, "ok": {"i": 7, "f": 0.5}})"));
    // 1e300, -9999999999 and 18446744073709551615 all lie outside the range of int, whose lowest
    // value is -2147483648. The fallback of -1 must come back, not a wrapped or clamped number.
    EXPECT_EQ(eng::Settings::GetInt("big", -1), -1);
    EXPECT_EQ(eng::Settings::GetFloat("big", -1), -1);
    EXPECT_EQ(eng::Settings::GetInt("neg", -1), -1);
    EXPECT_EQ(eng::Settings::GetInt("huge", -1), -1);
    // An array in place of the number and a bare 5 in place of an object are dropped as entries.
    // These are the 2 counted in the log line below; the numbers out of range are not among them.
    EXPECT_FALSE(eng::Settings::HasKey("deep"));
    EXPECT_FALSE(eng::Settings::HasKey("plain"));
    EXPECT_EQ(eng::Settings::GetInt("ok"), 7);
    EXPECT_EQ(eng::Settings::GetFloat("ok"), 0.5f);
    EXPECT_TRUE(engine.Traced("log", "dropped 2 values that are not settings"));
}

} // namespace
