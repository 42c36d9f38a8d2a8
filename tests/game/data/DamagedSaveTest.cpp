// Damaged garage files, each on a real data folder: one clear log line, no crash, the good records
// kept (or the last good copy used), the damaged bytes kept aside, nothing outside the folder touched.
#include "tests/game/data/GarageFixture.h"
#include "tests/game/data/SaveBytes.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Gives damage to pictures and to part lists a target each: [0] has a picture and two rockets, [1]
// no picture and one prop, [2] a picture and no parts. The cases below name these positions in
// their log lines, such as CarDatas[1]._Props[0], so a new order here changes what they must
// expect.
std::vector<CarData> GoodCars() {
    CarData a(1);
    a._BodyName = "Body20210101000001.png";
    a._LeftWheelID = 2;
    a._RightWheelID = 3;
    a._Rockets = {{1, {0.5f, 1, 0}, {0, 0, 0.38f, 0.92f}, 3}, {2, {-1, 0, 0}, {0, 0, 0, 1}, 4}};
    CarData b(2);
    b._TopLightID = 2;
    b._Props = {{4, {0, 2, 0}, {0, 0, 0, 1}, 8}};
    CarData c(0);
    c._BodyName = "Body20210101000003.png";
    return {a, b, c};
}

// Must give the same bytes on every call: CutLastByte takes the length from one call and the
// content from another.
std::string Good() {
    return SaveBytes::GarageFile(GoodCars());
}

// XOR with a nonzero mask changes the byte whatever its value; a zero byte becomes 0x5a. `at` must
// lie inside the string.
std::string Flip(std::string s, std::size_t at) {
    s[at] = char(s[at] ^ 0x5a);
    return s;
}

// Swaps one record's bytes before the list is packed, so the damage sits inside an otherwise
// well-formed file. Loading then gets past the whole-file checks and has to deal with that record;
// a byte flipped in the finished file would stop at the checksum instead.
std::string WithCarRecord(std::size_t index, const std::string& record) {
    auto records = SaveBytes::Cars(GoodCars());
    records[index] = record;
    return SaveBytes::GarageFile(SaveBytes::List(records));
}

// One kind of damage and what loading must make of it. The bytes come from a function because the
// scratch folder is known only once the test runs.
struct Case {
    const char* name;
    /// The damaged file; given the scratch folder for names that aim outside it.
    std::function<std::string(const std::string& root)> bytes;
    /// Whether a good backup copy lies beside it.
    bool backup;
    /// Part of the log line this damage must give.
    const char* log;
    /// The garage after loading.
    std::function<std::vector<CarData>()> expected;
    /// Whether the file itself was unreadable (set aside whole) rather than repaired record by record.
    bool unreadable;
};

std::vector<CarData> Empty() {
    return {};
}

// The cut positions follow from a 20-byte header: 19 bytes end inside it, 20 leave 0 bytes of
// records, and 90 leave the 70 that the log line counts. Byte 13 belongs to the stored length, so
// flipping it reports a cut file rather than a wrong checksum.
const Case Cases[] = {
    // Unreadable files: set aside, last good copy (or an empty garage) instead.
    {"Empty", [](auto&) { return std::string(); }, true, "is unreadable (the file is empty)", GoodCars, true},
    {"EmptyNoBackup", [](auto&) { return std::string(); }, false,
     "(the file is empty); kept it as garage.save.damaged-", Empty, true},
    {"CutInMagic", [](auto&) { return Good().substr(0, 5); }, true, "cut short in its header", GoodCars,
     true},
    {"CutInHeader", [](auto&) { return Good().substr(0, 19); }, true, "cut short in its header", GoodCars,
     true},
    {"CutAfterHeader", [](auto&) { return Good().substr(0, 20); }, true, "the file is cut short (0 of",
     GoodCars, true},
    {"CutInRecords", [](auto&) { return Good().substr(0, 90); }, true, "the file is cut short (70 of",
     GoodCars, true},
    {"CutLastByte", [](auto&) { return Good().substr(0, Good().size() - 1); }, false, "the file is cut short",
     Empty, true},
    {"ZeroFilled", [](auto&) { return std::string(Good().size(), '\0'); }, true, "holds only zero bytes",
     GoodCars, true},
    {"FlippedPayloadByte", [](auto&) { return Flip(Good(), 60); }, true, "its checksum does not match",
     GoodCars, true},
    {"FlippedLastByte", [](auto&) { return Flip(Good(), Good().size() - 1); }, false,
     "its checksum does not match", Empty, true},
    {"FlippedLengthByte", [](auto&) { return Flip(Good(), 13); }, true,
     "is unreadable (the file is cut short", GoodCars, true},
    {"WrongMagic", [](auto&) { return Flip(Good(), 0); }, true, "the file is not a save file", GoodCars,
     true},
    {"NotASaveFile", [](auto&) { return std::string("{\"CarDatas\": []}"); }, true,
     "the file is not a save file", GoodCars, true},
    {"NewerVersion",
     [](auto&) { return SaveBytes::GarageFile(SaveBytes::List(SaveBytes::Cars(GoodCars())), 2); }, true,
     "written by a newer version of the game (format 2)", GoodCars, true},
    {"TrailingBytes", [](auto&) { return Good() + "junk"; }, true, "4 unexpected bytes follow its end",
     GoodCars, true},
    // Readable files with damaged records: every good record kept, the rest dropped or repaired.
    {"NegativeCarCount",
     [](auto&) { return SaveBytes::GarageFile(SaveBytes::List(SaveBytes::Cars(GoodCars()), -1)); }, false,
     "repaired CarDatas: its count -1 is impossible", GoodCars, false},
    {"HugeCarCount",
     [](auto&) { return SaveBytes::GarageFile(SaveBytes::List(SaveBytes::Cars(GoodCars()), 0x7fffffff)); },
     false, "its count 2147483647 is impossible", GoodCars, false},
    {"CarCountTooHigh",
     [](auto&) { return SaveBytes::GarageFile(SaveBytes::List(SaveBytes::Cars(GoodCars()), 5)); }, false,
     "dropped 2 record(s) of CarDatas from [3] on", GoodCars, false},
    {"NegativeRocketCount",
     [](auto&) {
         CarData car = GoodCars()[1];
         std::string record = SaveBytes().I32(car._ID).Text("").I32(0).I32(0).I32(2).bytes;
         // A rocket count of -5 with no entries behind it, then an empty list and the real props.
         // This car has no rockets, so taking the bad count as an empty list gives the whole car
         // back, provided that reading goes on right after the count.
         record += SaveBytes::List({}, -5) + SaveBytes::Decorations({}) + SaveBytes::Decorations(car._Props);
         return WithCarRecord(1, record);
     },
     false, "repaired CarDatas[1]._Rockets: its count -5 is impossible", GoodCars, false},
    {"HugeTextLength",
     [](auto&) { return WithCarRecord(1, SaveBytes().I32(2).U32(0xfffffff0u).I32(0).bytes); }, false,
     "dropped CarDatas[1]: a text of 4294967280 bytes is too long",
     [] {
         // The car after the dropped one survives, so a bad text length inside one record must not
         // shift where the next record begins.
         auto cars = GoodCars();
         cars.erase(cars.begin() + 1);
         return cars;
     },
     false},
    {"RecordCutShort", [](auto&) { return WithCarRecord(2, SaveBytes::Car(GoodCars()[2]).substr(0, 10)); },
     false, "dropped CarDatas[2]: it ends too early",
     [] {
         // Ten bytes hold the 4-byte ID, the 4-byte text length and two letters of the picture
         // name, so the record ends in the middle of a text.
         auto cars = GoodCars();
         cars.pop_back();
         return cars;
     },
     false},
    {"RecordWithStrayBytes", [](auto&) { return WithCarRecord(0, SaveBytes::Car(GoodCars()[0]) + "xx"); },
     false, "dropped CarDatas[0]: 2 bytes are left over",
     [] {
         auto cars = GoodCars();
         cars.erase(cars.begin());
         return cars;
     },
     false},
    {"NaNPosition",
     [](auto&) {
         CarData car = GoodCars()[0];
         car._Rockets[0]._Pos.y = std::numeric_limits<float>::quiet_NaN();
         return WithCarRecord(0, SaveBytes::Car(car));
     },
     false, "dropped CarDatas[0]._Rockets[0]: its position or rotation is not a finite number",
     [] {
         // Only the damaged rocket goes: the list shrinks from two entries to one, and the car
         // keeps its picture and wheels.
         auto cars = GoodCars();
         cars[0]._Rockets.erase(cars[0]._Rockets.begin());
         return cars;
     },
     false},
    {"InfiniteRotation",
     [](auto&) {
         CarData car = GoodCars()[1];
         car._Props[0]._Rot.w = -std::numeric_limits<float>::infinity();
         return WithCarRecord(1, SaveBytes::Car(car));
     },
     false, "dropped CarDatas[1]._Props[0]: its position or rotation is not a finite number",
     [] {
         auto cars = GoodCars();
         cars[1]._Props.clear();
         return cars;
     },
     false},
    {"ParentFolderName",
     [](auto&) {
         auto cars = GoodCars();
         cars[0]._BodyName = "../x.png";
         return SaveBytes::GarageFile(cars);
     },
     false, "repaired CarDatas[0]: ignored its picture name \"../x.png\"",
     [] {
         auto cars = GoodCars();
         cars[0]._BodyName.clear();
         return cars;
     },
     false},
    {"AbsoluteName",
     [](const std::string& root) {
         auto cars = GoodCars();
         // The scratch folder's path is not fixed, so the expected log text stops after the
         // leading slash.
         cars[2]._BodyName = root + "/victim.png";
         return SaveBytes::GarageFile(cars);
     },
     false, "repaired CarDatas[2]: ignored its picture name \"/",
     [] {
         auto cars = GoodCars();
         cars[2]._BodyName.clear();
         return cars;
     },
     false},
    {"SharedPicture",
     [](auto&) {
         auto cars = GoodCars();
         cars[2]._BodyName = cars[0]._BodyName;
         return SaveBytes::GarageFile(cars);
     },
     false, "repaired CarDatas[2]: its picture Body20210101000001.png belongs to an earlier car",
     [] {
         auto cars = GoodCars();
         cars[2]._BodyName.clear();
         return cars;
     },
     false},
    {"TooManyCars",
     [](auto&) {
         std::vector<CarData> cars(30, CarData(1));
         for (int i = 0; i < 30; ++i)
             cars[std::size_t(i)]._ID = i;
         return SaveBytes::GarageFile(cars);
     },
     false, "kept the newest 27 of 30 saved cars",
     [] {
         // The IDs mark the positions. The list runs from newest to oldest, so keeping 27 leaves
         // IDs 0 to 26 and drops 27, 28 and 29.
         std::vector<CarData> cars(27, CarData(1));
         for (int i = 0; i < 27; ++i)
             cars[std::size_t(i)]._ID = i;
         return cars;
     },
     false},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages, where it would otherwise dump the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class DamagedSaveTest : public GarageFixture, public ::testing::WithParamInterface<Case> {};

// Works in three stages: load the damaged file, launch again on what that left behind, then use
// the garage until it is empty. `aside` is kept throughout, to show that later saves and deletions
// neither add nor remove a damaged copy.
TEST_P(DamagedSaveTest, LogsOnceKeepsTheGoodCarsAndTheDamagedBytes) {
    const Case& c = GetParam();
    std::string damaged = c.bytes(root);
    eng::Files::WriteAtomic(InData("garage.save"), damaged);
    if (c.backup) eng::Files::WriteAtomic(InData("garage.save.bak"), Good());
    for (auto& car : GoodCars())
        if (!car._BodyName.empty()) Picture(std::uint8_t(car._ID)).WritePng(InData(car._BodyName));

    Boot();
    EXPECT_TRUE(engine->Traced("log", c.log)) << "wanted a log line with: " << c.log;
    EXPECT_EQ(Saved(), c.expected());

    // Repaired files are set aside as well as unreadable ones, with the bytes exactly as they were
    // written above.
    auto aside = FilesStartingWith("garage.save.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Bytes(InData(aside[0])), damaged);
    if (c.unreadable) {
        EXPECT_EQ(engine->CountTraced("log", "error The save file garage.save is unreadable"), 1);
        EXPECT_TRUE(engine->Traced("log", c.backup ? "started from its backup copy" : "started empty"));
    }
    // The good copy or the repaired list is back in place: the next launch is quiet and the same.
    EXPECT_EQ(Bytes(InData("garage.save")),
              c.unreadable && !c.backup ? "<missing>" : SaveBytes::GarageFile(c.expected()));
    // An unreadable file without a backup leaves no garage.save at all, and this launch must take
    // that absence without a warning.
    Boot();
    EXPECT_FALSE(engine->Traced("log", "warning"));
    EXPECT_FALSE(engine->Traced("log", "error"));
    EXPECT_EQ(Saved(), c.expected());

    // Everything the garage does with these cars stays inside the data folder.
    for (auto& car : data->_CarDatas)
        data->LoadBodyPicture(*car);
    NewCar(5);
    ASSERT_TRUE(data->SaveCurrentCar(Picture(5)));
    // Deletes from the oldest car to the newest; the loop ends only because DeleteCar takes the
    // car out of the list.
    while (!data->_CarDatas.empty())
        data->DeleteCar(data->_CarDatas.back());
    EXPECT_TRUE(OutsideUntouched());
    EXPECT_EQ(FilesStartingWith("garage.save.damaged-"), aside); // the damaged copy is never overwritten
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs unique names, so a new case must not reuse one.
                             return std::string(param.param.name);
                         });

} // namespace
