#include "game/data/MgrData.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "game/data/DataRecords.h"

#include <algorithm>
#include <filesystem>

namespace {
// Searching this many seconds ahead for a free picture name is far beyond any real garage.
constexpr int MaxNameTries = 100000;
} // namespace

void MgrData::Start() {
    LoadCars();
}

std::string MgrData::SaveFilePath() const {
    return eng::Files::Join(eng::Platform::DataDir(), SaveFileName);
}

std::string MgrData::PicturePath(std::string_view bodyName) const {
    return eng::Files::Join(eng::Platform::DataDir(), bodyName);
}

bool MgrData::IsBodyName(std::string_view name) {
    if (name.size() != 22 || !name.starts_with("Body") || !name.ends_with(".png")) return false;
    return std::all_of(name.begin() + 4, name.begin() + 18, [](char c) { return c >= '0' && c <= '9'; });
}

std::string MgrData::BodyNameAt(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    return std::string("Body") + stamp + ".png";
}

int MgrData::CheckLoadedCars(std::vector<CarData>& cars) {
    int repairs = 0;
    auto warn = [&](std::size_t i, const std::string& what) {
        ++repairs;
        eng::Log::Warning("Save file garage.save: repaired CarDatas[" + std::to_string(i) + "]: " + what);
    };
    std::vector<std::string_view> seen;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        std::string& name = cars[i]._BodyName;
        if (name.empty()) continue;
        if (!IsBodyName(name)) {
            warn(i, "ignored its picture name \"" + name + "\", which is not a body picture name");
            name.clear();
        } else if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            warn(i, "its picture " + name + " belongs to an earlier car; it shows the unpainted body");
            name.clear();
        } else {
            seen.push_back(name);
        }
    }
    if (cars.size() > std::size_t(MaxCars)) {
        ++repairs;
        eng::Log::Warning("Save file garage.save: kept the newest " + std::to_string(MaxCars) + " of " +
                          std::to_string(cars.size()) + " saved cars");
        cars.resize(std::size_t(MaxCars));
    }
    return repairs;
}

void MgrData::LoadCars() {
    if (m_Loaded) return;
    m_Loaded = true;
    RegisterDataRecords(); // the list must never be written without its serializers
    m_File = eng::SaveFile(SaveFilePath());
    _CarDatas.clear();
    eng::SaveFile::LoadResult loaded = m_File.Load();
    // Only a list read whole says which pictures are orphans; a damaged garage keeps every one.
    bool trusted = loaded != eng::SaveFile::LoadResult::Damaged;
    if (!m_File.Has(CarListTag)) {
        if (trusted) RemoveLeftovers();
        return;
    }
    eng::SaveReadReport report;
    auto cars = m_File.GetList<CarData>(CarListTag, &report);
    if (cars) {
        report.problems += CheckLoadedCars(*cars);
        for (CarData& car : *cars)
            _CarDatas.push_back(std::make_shared<CarData>(std::move(car)));
    }
    // Repairs are written back once, and only after the original bytes are safe beside the file;
    // otherwise every launch would repeat them and keep another copy.
    if (report.problems > 0 && m_File.KeepCopyAside("some saved cars had to be repaired or dropped"))
        WriteList();
    if (trusted && cars && report.problems == 0) RemoveLeftovers();
    eng::Log::Info("The garage holds " + std::to_string(_CarDatas.size()) + " saved cars");
}

bool MgrData::IsLeftoverTemporary(std::string_view name) {
    for (std::string_view base : {"garage.save", "garage.save.bak", "settings.json"})
        if (eng::Files::IsTemporaryOf(name, base)) return true;
    // A body picture's temporary file: the picture's name, then the temporary mark.
    return name.size() > 22 && IsBodyName(name.substr(0, 22)) &&
           eng::Files::IsTemporaryOf(name, name.substr(0, 22));
}

void MgrData::RemoveLeftovers() {
    // Saves killed midway leave their new picture or a temporary file behind; nothing else is touched,
    // and a symlink is removed itself, never followed.
    namespace fs = std::filesystem;
    int pictures = 0, temporaries = 0, failed = 0;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(eng::Platform::DataDir(), ec)) {
        std::string name = entry.path().filename().string();
        bool orphan = IsBodyName(name) && !NameTakenByOther(name, nullptr);
        bool temporary = !orphan && IsLeftoverTemporary(name);
        if (!orphan && !temporary) continue;
        std::error_code kindError;
        fs::file_status kind = entry.symlink_status(kindError);
        if (kindError || !(fs::is_regular_file(kind) || fs::is_symlink(kind))) continue;
        if (!eng::Files::Remove(entry.path().string()))
            ++failed;
        else
            ++(orphan ? pictures : temporaries);
    }
    if (pictures + temporaries + failed == 0) return;
    eng::Log::Info("Removed " + std::to_string(pictures) + " car pictures that no saved car names and " +
                   std::to_string(temporaries) + " temporary files left by interrupted saves" +
                   (failed ? " (" + std::to_string(failed) + " could not be removed)" : ""));
}

bool MgrData::NameTakenByOther(std::string_view name, const CarData* self) const {
    for (auto& car : _CarDatas)
        if (car && car.get() != self && car->_BodyName == name) return true;
    return false;
}

std::string MgrData::FreeBodyName() const {
    std::time_t t = m_Clock ? m_Clock() : std::time(nullptr);
    for (int i = 0; i < MaxNameTries; ++i, ++t) {
        std::string name = BodyNameAt(t);
        if (!NameTakenByOther(name, nullptr) && !eng::Files::Exists(PicturePath(name))) return name;
    }
    return {};
}

bool MgrData::WriteList() {
    std::vector<CarData> cars;
    cars.reserve(_CarDatas.size());
    for (auto& car : _CarDatas)
        if (car) cars.push_back(*car);
    return m_File.SetList(CarListTag, cars) && m_File.Save();
}

void MgrData::DeletePicture(const CarData& car) {
    const std::string& name = car._BodyName;
    if (name.empty()) return;
    if (!IsBodyName(name)) {
        eng::Log::Warning("Did not delete the picture \"" + name + "\": it is not a body picture name");
        return;
    }
    if (NameTakenByOther(name, &car)) {
        eng::Log::Warning("Did not delete the picture " + name + ": another saved car uses it");
        return;
    }
    std::string error;
    if (!eng::Files::Remove(PicturePath(name), &error))
        eng::Log::Warning("Could not delete the picture " + name + ": " + error);
}

bool MgrData::SaveCurrentCar(const eng::Image& picture) {
    LoadCars();
    if (!_Car) {
        eng::Log::Error("There is no current car to save");
        return false;
    }
    CarData& car = *_Car;
    if (!car._BodyName.empty() && !IsBodyName(car._BodyName)) {
        eng::Log::Warning("The car's picture name \"" + car._BodyName +
                          "\" is not a body picture name; it gets a new one");
        car._BodyName.clear();
    } else if (!car._BodyName.empty() && NameTakenByOther(car._BodyName, &car)) {
        eng::Log::Warning("The car's picture name " + car._BodyName +
                          " belongs to another saved car; it gets a new one");
        car._BodyName.clear();
    }
    bool named = car._BodyName.empty();
    if (named) car._BodyName = FreeBodyName();

    bool pictureOk = true;
    if (picture.Empty()) {
        eng::Log::Warning("Saving the car without a painted picture");
        pictureOk = !named; // an earlier picture stays; a new car shows the unpainted body
    } else if (car._BodyName.empty()) {
        eng::Log::Error("Found no free name for the car's picture");
        pictureOk = false;
    } else {
        pictureOk = picture.WritePng(PicturePath(car._BodyName));
    }
    // A new car must not point at a picture that was never written.
    if (!pictureOk && named) car._BodyName.clear();

    std::erase(_CarDatas, _Car);
    _CarDatas.insert(_CarDatas.begin(), _Car);
    std::vector<std::shared_ptr<CarData>> pushedOut;
    while (_CarDatas.size() > std::size_t(MaxCars)) {
        pushedOut.push_back(_CarDatas.back());
        _CarDatas.pop_back();
    }
    // The list is written once, without the cars pushed out; their pictures go only after it is
    // safely on disk, so the file never names a picture that is gone.
    bool listOk = WriteList();
    if (listOk)
        for (auto& old : pushedOut)
            DeletePicture(*old);
    return listOk && (pictureOk || picture.Empty());
}

bool MgrData::DeleteCar(std::shared_ptr<CarData> car) {
    LoadCars();
    if (!car) return false;
    std::erase(_CarDatas, car);
    bool listOk = WriteList();
    if (listOk)
        DeletePicture(*car);
    else
        eng::Log::Warning("Kept the picture of the deleted car until the garage can be saved");
    return listOk;
}

std::optional<eng::Image> MgrData::LoadBodyPicture(const CarData& car) const {
    if (car._BodyName.empty()) return std::nullopt;
    if (!IsBodyName(car._BodyName)) {
        eng::Log::Warning("Did not open the picture \"" + car._BodyName +
                          "\": it is not a body picture name");
        return std::nullopt;
    }
    return eng::Image::ReadPng(PicturePath(car._BodyName));
}
