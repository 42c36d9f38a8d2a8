// The data folder against what an interrupted save or a hostile hand leaves in it: leftovers cleaned
// at launch (and nothing else), symlinks never followed, a damaged save in a folder that cannot be
// written kept where it is, and a huge save refused before it is read.
#include "tests/game/data/GarageFixture.h"
#include "tests/support/FileFaults.h"

#include "engine/core/Settings.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using DataFolderTest = GarageFixture;

TEST_F(DataFolderTest, ALaunchRemovesOrphanedPicturesAndTemporaryFilesAndNothingElse) {
    NewCar(1);
    ASSERT_TRUE(data->SaveCurrentCar(Picture(1)));
    std::string kept = data->_Car->_BodyName;
    const std::vector<std::string> leftovers = {
        "Body20200101000000.png",       // picture of a save killed before its list
        "garage.save.tmp",              // the fixed name older builds used
        "garage.save.tmp-abcdefghij12", // temporary files of interrupted writes
        "garage.save.bak.tmp-0123456789ab",
        "settings.json.tmp-zzzzzzzzzzzz",
        "Body20200101000001.png.tmp-q1w2e3r4t5y6",
    };
    const std::vector<std::string> strangers = {
        "Body2020010100000.png",      "Body20200101000000.PNG",
        "body20200101000000.png",     "notes.txt",
        "garage.save.tmp-short",      "garage.save.damaged-20200101-000000",
        "Body20200101000002.png.bak",
    };
    for (const auto& name : leftovers)
        eng::Files::WriteAtomic(InData(name), "left over");
    for (const auto& name : strangers)
        eng::Files::WriteAtomic(InData(name), "not ours");
    fs::create_directory(InData("Body20200101000003.png")); // a folder is never removed
    fs::create_symlink(root + "/victim.png", InData("Body20200101000004.png"));

    Boot();
    for (const auto& name : leftovers)
        EXPECT_FALSE(fs::exists(fs::symlink_status(InData(name)))) << name;
    EXPECT_FALSE(fs::exists(fs::symlink_status(InData("Body20200101000004.png")))) << "the link itself goes";
    for (const auto& name : strangers)
        EXPECT_EQ(Bytes(InData(name)), "not ours") << name;
    EXPECT_TRUE(fs::is_directory(InData("Body20200101000003.png")));
    EXPECT_TRUE(OutsideUntouched());
    EXPECT_TRUE(data->LoadBodyPicture(*data->_CarDatas[0])) << kept;
    EXPECT_TRUE(engine->Traced("log", "info Removed 2 car pictures that no saved car names and 5 temporary "
                                      "files left by interrupted saves"));

    Boot(); // nothing left: no line
    EXPECT_FALSE(engine->Traced("log", "Removed"));
}

TEST_F(DataFolderTest, ADamagedGarageKeepsEveryPicture) {
    eng::Files::WriteAtomic(InData("garage.save"), "damaged");
    eng::Files::WriteAtomic(InData("Body20200101000000.png"), "picture of a car in the damaged file");
    Boot();
    EXPECT_TRUE(eng::Files::Exists(InData("Body20200101000000.png")));
}

TEST_F(DataFolderTest, PlantedSymlinksNeverLeadAWriteOutOfTheFolder) {
    for (std::string name : {"garage.save.tmp", "garage.save.bak.tmp", "settings.json.tmp",
                             "Body20210305070809.png.tmp", "settings.json", "garage.save.bak"}) {
        fs::remove(InData(name));
        fs::create_symlink(root + "/victim.png", InData(name));
    }
    NewCar(1);
    ASSERT_TRUE(data->SaveCurrentCar(Picture(1)));
    eng::Settings::SetInt("ColorBar_ColorID", 3);
    EXPECT_TRUE(OutsideUntouched());
    // The links at the files' own names were replaced by the files themselves.
    EXPECT_FALSE(fs::is_symlink(InData("settings.json")));
    EXPECT_FALSE(fs::is_symlink(InData("garage.save.bak")));
    Boot();
    EXPECT_EQ(data->_CarDatas.size(), 1u);
    EXPECT_EQ(eng::Settings::GetInt("ColorBar_ColorID"), 3);
}

TEST_F(DataFolderTest, ADamagedSaveInAFolderThatCannotBeWrittenStaysInPlace) {
    const std::string damaged = "TCWSAVE\x1A damaged but maybe worth something";
    eng::Files::WriteAtomic(InData("garage.save"), damaged);
    {
        ReadOnlyFolder locked(dataDir);
        if (!locked.Ok()) GTEST_SKIP() << "cannot make a folder read-only here";
        Boot();
        EXPECT_TRUE(engine->Traced("log", "error The save file garage.save is unreadable"));
        EXPECT_TRUE(engine->Traced("log", "so it stays in place untouched and nothing is saved over it"));
        NewCar(1);
        EXPECT_FALSE(data->SaveCurrentCar(Picture(1)));
        EXPECT_TRUE(
            engine->Traced("log", "error Did not save garage.save: the damaged file is still in its place"));
        EXPECT_EQ(Bytes(InData("garage.save")), damaged);
    }
    // Once the folder can be written again, the damaged file goes aside before the first save.
    NewCar(2);
    EXPECT_TRUE(data->SaveCurrentCar(Picture(2)));
    auto aside = FilesStartingWith("garage.save.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Bytes(InData(aside[0])), damaged);
}

TEST_F(DataFolderTest, AFifoInPlaceOfTheSaveOrTheSettingsNeverHangsTheLaunch) {
    for (const char* name : {"garage.save", "settings.json"}) {
        fs::remove(InData(name));
        ASSERT_EQ(::mkfifo(InData(name).c_str(), 0644), 0);
    }
    Boot();
    EXPECT_TRUE(data->_CarDatas.empty());
    EXPECT_TRUE(engine->Traced("log", "The save file garage.save is unreadable (the file is empty)"));
    NewCar(1);
    EXPECT_TRUE(data->SaveCurrentCar(Picture(1)));
}

TEST_F(DataFolderTest, AHugeSaveFileIsRefusedFromItsHeaderAndKept) {
    // 64 MiB whose header claims every byte: consistent, but no garage is that large.
    std::string header = std::string("TCWSAVE\x1A", 8) + std::string("\x01\0\0\0", 4);
    const std::uint32_t length = (64u << 20) - 20;
    for (int i = 0; i < 4; ++i)
        header += char((length >> (8 * i)) & 0xff);
    header += std::string(4, '\0');
    for (auto [name, size] : {std::pair{"consistent", std::uintmax_t(64) << 20}, {"short", 1000}}) {
        engine->ClearTrace();
        {
            std::ofstream f(InData("garage.save"), std::ios::binary | std::ios::trunc);
            f << header;
        }
        fs::resize_file(InData("garage.save"), size);
        Boot();
        EXPECT_TRUE(data->_CarDatas.empty()) << name;
        EXPECT_TRUE(
            engine->Traced("log", size > 1000 ? "more than a garage ever holds" : "the file is cut short"))
            << name;
        for (const auto& copy : FilesStartingWith("garage.save.damaged-"))
            fs::remove(InData(copy));
    }
}

} // namespace
