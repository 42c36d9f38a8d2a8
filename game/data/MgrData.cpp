#include "game/data/MgrData.h"

#include "engine/core/AppLifecycle.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneManager.h"
#include "game/data/DataRecords.h"

#include <algorithm>
#include <filesystem>

namespace {
// Searching this many seconds ahead for a free picture name is far beyond any real garage.
constexpr int MaxNameTries = 100000;
} // namespace

/// One save as the worker does it: everything it needs was copied on the main thread.
struct MgrData::CarSave {
    std::shared_ptr<CarData> car;              // the record saved (main thread only)
    std::shared_ptr<const eng::Image> picture; // null: no picture to write
    std::string pictureName, picturePath;
    bool named = false;         // the car got a new picture name with this save
    bool pictureFine = true;    // the picture was written, or there was none to write and none needed
    bool nameUnwritten = false; // after this save, no picture of pictureName has reached the disk
    std::vector<CarData> cars;  // the list to write; cars[0] is the car saved
    std::vector<DoomedPicture> pushedOut;
    bool listOk = false;
    std::shared_ptr<bool> saved;
};

/// A painted body decoded ahead for the scene being switched to.
struct MgrData::BodyPrefetch {
    std::string name;
    std::string scene;
    int fromScene = 0;               // the scene active when it began; the target's first frame drops it
    std::optional<eng::Image> image; // written by the worker, read after m_Decodes finished
};

void MgrData::Start() {
    LoadCars();
    // A phone may end a backgrounded app without warning: what is being written is finished first.
    m_LifecycleId = eng::AppLifecycle::Add(this, [this](eng::AppLifecycleEvent e) {
        if (e != eng::AppLifecycleEvent::Resumed) FinishSaves();
    });
}

void MgrData::Update() {
    // Runs at a fixed step treat the workers as infinitely fast, as scene loads do there: what they
    // log lands in the same frame on every machine.
    const bool finish = eng::Engine::Exists() && eng::Engine::Get().Scenes().WaitsForBackgroundWork();
    for (eng::WorkQueue* queue : {&m_Saves, &m_Decodes})
        finish ? queue->Finish() : queue->Poll();
    if (!m_Prefetch || !eng::Engine::Exists()) return;
    const eng::Scene* active = eng::Engine::Get().Scenes().ActiveScene();
    if (active && active->Handle() != m_Prefetch->fromScene && active->Name() == m_Prefetch->scene)
        m_Prefetch.reset(); // its scene started without asking for it
}

void MgrData::OnDestroy() {
    eng::AppLifecycle::Remove(m_LifecycleId);
    FinishSaves();
    m_Decodes.Finish();
    m_Prefetch.reset();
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
    // No save can be queued before the garage is loaded: the main thread writes this one itself.
    if (report.problems > 0 && m_File.KeepCopyAside("some saved cars had to be repaired or dropped"))
        WriteList(ListCopy());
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

std::vector<CarData> MgrData::ListCopy() const {
    std::vector<CarData> cars;
    cars.reserve(_CarDatas.size());
    for (auto& car : _CarDatas)
        if (car) cars.push_back(*car);
    return cars;
}

bool MgrData::WriteList(const std::vector<CarData>& cars) {
    return m_File.SetList(CarListTag, cars) && m_File.Save();
}

MgrData::DoomedPicture MgrData::Doom(const CarData& car) const {
    const std::string& name = car._BodyName;
    if (name.empty()) return {};
    if (!IsBodyName(name))
        return {name, {}, "Did not delete the picture \"" + name + "\": it is not a body picture name"};
    if (NameTakenByOther(name, &car))
        return {name, {}, "Did not delete the picture " + name + ": another saved car uses it"};
    return {name, PicturePath(name), {}};
}

void MgrData::DeletePicture(const DoomedPicture& picture) {
    if (!picture.refusal.empty()) {
        eng::Log::Warning(picture.refusal);
        return;
    }
    std::string error;
    if (!picture.path.empty() && !eng::Files::Remove(picture.path, &error))
        eng::Log::Warning("Could not delete the picture " + picture.name + ": " + error);
}

void MgrData::SaveCurrentCarInBackground(eng::Image picture) {
    QueueSave(std::move(picture), std::make_shared<bool>(false));
}

bool MgrData::SaveCurrentCar(const eng::Image& picture) {
    auto saved = std::make_shared<bool>(false);
    QueueSave(picture, saved);
    FinishSaves();
    return *saved;
}

void MgrData::FinishSaves() {
    m_Saves.Finish();
}

void MgrData::QueueSave(eng::Image picture, std::shared_ptr<bool> saved) {
    LoadCars();
    if (!_Car) {
        eng::Log::Error("There is no current car to save");
        return;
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
    auto save = std::make_shared<CarSave>();
    save->car = _Car;
    save->saved = std::move(saved);
    save->named = car._BodyName.empty();
    if (save->named) car._BodyName = FreeBodyName();

    if (picture.Empty()) {
        eng::Log::Warning("Saving the car without a painted picture");
        // An earlier picture stays; a new car shows the unpainted body.
        if (save->named) car._BodyName.clear();
    } else if (car._BodyName.empty()) {
        eng::Log::Error("Found no free name for the car's picture");
        save->pictureFine = false;
    } else {
        save->pictureName = car._BodyName;
        save->picturePath = PicturePath(car._BodyName);
        save->picture = std::make_shared<const eng::Image>(std::move(picture));
        // Readers get the new picture from memory until it is on disk.
        m_PendingPictures[car._BodyName] = save->picture;
    }
    m_Prefetch.reset(); // what it decoded may be the picture this save replaces

    std::erase(_CarDatas, _Car);
    _CarDatas.insert(_CarDatas.begin(), _Car);
    while (_CarDatas.size() > std::size_t(MaxCars)) {
        std::shared_ptr<CarData> old = _CarDatas.back();
        _CarDatas.pop_back();
        save->pushedOut.push_back(Doom(*old));
    }
    save->cars = ListCopy();
    m_Saves.Post([this, save] { WriteSave(*save); }, [this, save] { ReportSave(*save); });
}

void MgrData::WriteSave(CarSave& save) {
    if (save.picture) {
        save.pictureFine = save.picture->WritePng(save.picturePath);
        if (save.pictureFine)
            m_UnwrittenNames.erase(save.pictureName);
        else if (save.named)
            m_UnwrittenNames.insert(save.pictureName);
        save.nameUnwritten = m_UnwrittenNames.count(save.pictureName) > 0;
    }
    // A new car must not point at a picture that was never written; neither may a later save of it
    // made before this one was reported.
    for (CarData& car : save.cars)
        if (m_UnwrittenNames.count(car._BodyName)) car._BodyName.clear();
    // The list is written once, without the cars pushed out; their pictures go only after it is
    // safely on disk, so the file never names a picture that is gone.
    save.listOk = WriteList(save.cars);
    if (save.listOk)
        for (const DoomedPicture& old : save.pushedOut)
            DeletePicture(old);
}

void MgrData::ReportSave(const CarSave& save) {
    if (save.picture) {
        auto pending = m_PendingPictures.find(save.pictureName);
        const bool newest = pending != m_PendingPictures.end() && pending->second == save.picture;
        if (newest) m_PendingPictures.erase(pending);
        // A name whose picture never reached the disk goes, as it went from the lists written. A
        // later save of the same picture still pending decides instead: it may have written it,
        // and clearing the name now would give the car a second picture on its next save.
        if (newest && save.nameUnwritten && save.car->_BodyName == save.pictureName)
            save.car->_BodyName.clear();
    }
    *save.saved = save.listOk && save.pictureFine;
}

bool MgrData::DeleteCar(std::shared_ptr<CarData> car) {
    LoadCars();
    if (!car) return false;
    std::erase(_CarDatas, car);
    m_Prefetch.reset();
    auto save = std::make_shared<CarSave>();
    save->cars = ListCopy();
    DoomedPicture picture = Doom(*car);
    m_Saves.Post(
        [this, save, picture] {
            save->listOk = WriteList(save->cars);
            if (save->listOk)
                DeletePicture(picture);
            else
                eng::Log::Warning("Kept the picture of the deleted car until the garage can be saved");
        },
        {});
    FinishSaves();
    return save->listOk;
}

std::optional<eng::Image> MgrData::LoadBodyPicture(const CarData& car) {
    const std::string& name = car._BodyName;
    if (name.empty()) return std::nullopt;
    if (!IsBodyName(name)) {
        eng::Log::Warning("Did not open the picture \"" + name + "\": it is not a body picture name");
        return std::nullopt;
    }
    if (auto pending = m_PendingPictures.find(name); pending != m_PendingPictures.end())
        return *pending->second;
    if (m_Prefetch && m_Prefetch->name == name) {
        std::shared_ptr<BodyPrefetch> prefetch = std::move(m_Prefetch);
        m_Decodes.Finish(); // done long ago behind the cover; its log lines are written now
        return std::move(prefetch->image);
    }
    return eng::Image::ReadPng(PicturePath(name));
}

void MgrData::PrefetchBodyPicture(const std::string& sceneName) {
    m_Prefetch.reset();
    if (!_Car || !IsBodyName(_Car->_BodyName) || m_PendingPictures.count(_Car->_BodyName)) return;
    auto prefetch = std::make_shared<BodyPrefetch>();
    prefetch->name = _Car->_BodyName;
    prefetch->scene = sceneName;
    if (eng::Engine::Exists())
        if (const eng::Scene* active = eng::Engine::Get().Scenes().ActiveScene())
            prefetch->fromScene = active->Handle();
    m_Decodes.Post(
        [prefetch, path = PicturePath(prefetch->name)] { prefetch->image = eng::Image::ReadPng(path); });
    m_Prefetch = std::move(prefetch);
}
