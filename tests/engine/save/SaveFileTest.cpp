// The save file on real files: typed lists round trip, entries of kinds this build does not know
// survive a save, a failed write leaves the old file, and a missing file comes back from its backup.
#include "engine/save/SaveFile.h"
#include "engine/core/Files.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Used both as a list of its own and nested inside Sample. The memberwise equality lets a test
// compare a whole list read back with the one written.
struct Piece {
    int n = 0;
    bool operator==(const Piece&) const = default;
};
struct Sample {
    int id = 0;
    std::string text;
    float value = 0;
    std::vector<Piece> pieces;
    bool operator==(const Sample&) const = default;
};

void WritePiece(eng::SaveWriter& w, const Piece& p) {
    w.WriteInt32(p.n);
}
bool ReadPiece(eng::SaveReader& r, Piece& p) {
    return r.ReadInt32(p.n);
}
// The field order here is the record's layout: ReadSample has to take the same fields in the same
// sequence, so a field added to one belongs at the same place in the other.
void WriteSample(eng::SaveWriter& w, const Sample& s) {
    w.WriteInt32(s.id);
    w.WriteString(s.text);
    w.WriteFloat(s.value);
    w.WriteList(s.pieces);
}
// The chain stops at the first read that fails and returns false, leaving the fields after it
// unread.
bool ReadSample(eng::SaveReader& r, Sample& s) {
    return r.ReadInt32(s.id) && r.ReadString(s.text) && r.ReadFloat(s.value) &&
           r.ReadList(s.pieces, "pieces");
}

class SaveFileTest : public ::testing::Test {
protected:
    // Runs before each test, so the same kinds are registered again and again within one process;
    // SetList and GetList need them to match a C++ type with its record name.
    void SetUp() override {
        eng::SaveRecords::Register<Piece>("Piece", WritePiece, ReadPiece);
        eng::SaveRecords::Register<Sample>("Sample", WriteSample, ReadSample);
    }
    std::string PathOf(const std::string& name) const { return eng::Files::Join(engine.DataDir(), name); }
    // A file that cannot be read yields the text "<missing>", so a comparison with real contents
    // fails and shows why.
    std::string Bytes(const std::string& name) const {
        return eng::Files::Read(PathOf(name)).value_or("<missing>");
    }

    TestEngine engine;
    // Covers a nested list with several entries, an empty one, an empty text and a large float.
    // GoogleTest builds a new fixture for each test, so changes to this list stay within the test
    // that makes them.
    std::vector<Sample> samples{
        {1, "one", 1.5f, {{10}, {11}}}, {2, "", -0.0f, {}}, {3, "three", 3e9f, {{30}}}};
};

TEST_F(SaveFileTest, ListsRoundTripThroughTheFileAndItsBackup) {
    eng::SaveFile out(PathOf("test.save"));
    ASSERT_TRUE(out.SetList("Samples", samples));
    ASSERT_TRUE(out.SetList("Pieces", std::vector<Piece>{{7}}));
    ASSERT_TRUE(out.Save());
    EXPECT_EQ(Bytes("test.save"), Bytes("test.save.bak"));
    EXPECT_FALSE(eng::Files::Exists(PathOf("test.save.tmp")));

    // A second SaveFile on the same path shares none of the first one's lists, so what it returns
    // has come from disk.
    eng::SaveFile in(PathOf("test.save"));
    EXPECT_EQ(in.Load(), eng::SaveFile::LoadResult::Loaded);
    EXPECT_EQ(in.GetList<Sample>("Samples"), samples);
    EXPECT_EQ(in.GetList<Piece>("Pieces"), std::vector<Piece>{{7}});
    // Asking for the wrong kind gives nothing, with a log line, not a misread.
    EXPECT_EQ(in.GetList<Piece>("Samples"), std::nullopt);
    EXPECT_TRUE(engine.Traced("log", "holds Sample records, not Piece"));
    EXPECT_EQ(in.GetList<Piece>("Nothing"), std::nullopt);
}

TEST_F(SaveFileTest, EntriesNobodyAskedForSurviveASaveByteForByte) {
    eng::SaveFile out(PathOf("test.save"));
    out.SetList("Samples", samples);
    out.SetList("Pieces", std::vector<Piece>{{1}, {2}});
    out.Save();

    // A reader that only knows and changes "Samples" must carry "Pieces" over untouched.
    eng::SaveFile in(PathOf("test.save"));
    in.Load();
    samples.pop_back();
    in.SetList("Samples", samples);
    ASSERT_TRUE(in.Save());

    eng::SaveFile again(PathOf("test.save"));
    again.Load();
    EXPECT_EQ(again.GetList<Sample>("Samples"), samples);
    EXPECT_EQ(again.GetList<Piece>("Pieces"), (std::vector<Piece>{{1}, {2}}));
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    eng::SaveFile file(PathOf("test.save"));
    file.SetList("Samples", samples);
    ASSERT_TRUE(file.Save());
    std::string before = Bytes("test.save");
    {
        FileSizeLimit full(8); // a full disk: the temporary file cannot take the bytes
        file.SetList("Samples", std::vector<Sample>{});
        EXPECT_FALSE(file.Save());
    }
    EXPECT_EQ(Bytes("test.save"), before);
    EXPECT_TRUE(engine.Traced("log", "error Could not save test.save: write"));
    // A third entry would be a temporary file left behind by the failed write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(engine.DataDir()), {}), 2); // file, backup
}

TEST_F(SaveFileTest, AMissingFileComesBackFromItsBackupAndIsPutBack) {
    eng::SaveFile file(PathOf("test.save"));
    file.SetList("Samples", samples);
    file.Save();
    std::filesystem::remove(PathOf("test.save"));
    eng::SaveFile in(PathOf("test.save"));
    EXPECT_EQ(in.Load(), eng::SaveFile::LoadResult::Recovered);
    EXPECT_EQ(in.GetList<Sample>("Samples"), samples);
    EXPECT_TRUE(engine.Traced("log", "The save file test.save is missing; started from its backup copy"));

    // Load alone restored the file: nothing has called Save on this object.
    EXPECT_EQ(Bytes("test.save"), Bytes("test.save.bak")); // put back for the next launch

    std::filesystem::remove(PathOf("test.save"));
    std::filesystem::remove(PathOf("test.save.bak"));
    eng::SaveFile none(PathOf("test.save"));
    EXPECT_EQ(none.Load(), eng::SaveFile::LoadResult::Fresh);
    EXPECT_FALSE(none.Has("Samples"));
}

TEST_F(SaveFileTest, SettingAListOfAnUnregisteredKindChangesNothing) {
    struct Unknown {};
    eng::SaveFile file(PathOf("test.save"));
    file.SetList("Samples", samples);
    // The type is local to this test and has no Register call, so SetList returns false and the
    // earlier samples must stay under the same name.
    EXPECT_FALSE(file.SetList("Samples", std::vector<Unknown>(3)));
    EXPECT_EQ(file.GetList<Sample>("Samples"), samples);
    EXPECT_TRUE(engine.Traced("log", "no record kind is registered for the entry Samples"));
}

} // namespace
