#pragma once
// A data folder inside a scratch folder, with files just outside it that hostile picture names aim at,
// and the game booted on it through App as a launch would; Boot() again is the next launch.
#include "engine/core/Files.h"
#include "engine/image/Image.h"
#include "game/core/App.h"
#include "game/data/MgrData.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>

class GarageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root = TestEngine::MakeTempDir();
        dataDir = root + "/data";
        std::filesystem::create_directories(dataDir);
        for (auto* name : {"x.png", "victim.png"})
            eng::Files::WriteAtomic(root + "/" + name, "outside");
        now = LocalTime(2021, 3, 5, 7, 8, 9);
        Boot();
    }
    void TearDown() override {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    /// A new engine on the same data folder; `runFrame` lets MgrData load before the first update.
    MgrData* Boot(bool runFrame = true) {
        engine.reset();
        engine = std::make_unique<TestEngine>(TestEngine::GameContentDir(), dataDir);
        data = App::Data();
        data->SetClock([this] { return now; });
        if (runFrame) engine->Step();
        return data;
    }

    std::string InData(const std::string& name) const { return dataDir + "/" + name; }
    std::string Bytes(const std::string& path) const { return eng::Files::Read(path).value_or("<missing>"); }
    bool OutsideUntouched() const {
        return Bytes(root + "/x.png") == "outside" && Bytes(root + "/victim.png") == "outside" &&
               std::distance(std::filesystem::directory_iterator(root),
                             std::filesystem::directory_iterator{}) == 3;
    }
    static std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        t.tm_isdst = -1;
        return std::mktime(&t);
    }
    /// A small flat picture whose red channel tells cars apart.
    static eng::Image Picture(std::uint8_t shade) { return eng::Image(16, 8, shade, 100, 50, 255); }
    static std::uint8_t ShadeOf(const eng::Image& image) { return image.Data()[0]; }

    std::shared_ptr<CarData> NewCar(int body) {
        data->_Car = std::make_shared<CarData>(body);
        return data->_Car;
    }
    std::vector<CarData> Saved() const {
        std::vector<CarData> out;
        for (auto& car : data->_CarDatas)
            out.push_back(*car);
        return out;
    }
    /// Names of the files in the data folder that start with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (auto& e : std::filesystem::directory_iterator(dataDir)) {
            std::string name = e.path().filename().string();
            if (name.starts_with(prefix)) out.push_back(name);
        }
        return out;
    }

    std::unique_ptr<TestEngine> engine;
    MgrData* data = nullptr;
    std::string root, dataDir;
    std::time_t now = 0;
};
