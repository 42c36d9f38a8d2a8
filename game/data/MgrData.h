#pragma once
// The saved cars (the garage), the car being built or driven and its rest tilt. The garage lives in
// "garage.save" in the data folder; each car's painted body is a PNG file beside it.
//
// The list in memory is the truth while the game runs: a save changes it at once, and the disk work
// (encoding the picture, the atomic writes and their flushes) runs on a worker of our own, one save
// after another in the order they were made. Until a picture is on disk, LoadBodyPicture gives it
// from memory. The app waits for the worker before it can end (quitting, going to the background,
// MgrData going away).
#include "engine/core/Component.h"
#include "engine/core/WorkQueue.h"
#include "engine/image/Image.h"
#include "engine/save/SaveFile.h"
#include "game/data/CarData.h"

#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class MgrData : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "MgrData";
    /// The garage keeps at most this many cars; saving one more deletes the oldest.
    static constexpr int MaxCars = 27;
    static constexpr const char* SaveFileName = "garage.save";
    static constexpr const char* CarListTag = "CarDatas";

    /// The current car: a record of _CarDatas (the same object) or a new one not saved yet.
    std::shared_ptr<CarData> _Car = std::make_shared<CarData>();
    /// The saved cars, most recently saved first. Empty until LoadCars has run.
    std::vector<std::shared_ptr<CarData>> _CarDatas;
    /// Rest tilt of the current car in degrees, above -180 up to 180.
    float _Incline = 0;

    /// Loads the garage before the first update.
    void Start() override;
    /// Reports saves the worker finished (their failures are logged then).
    void Update() override;
    /// Waits for saves still being written.
    void OnDestroy() override;

    /// Reads the garage from the save file, once; later calls do nothing. A damaged file is set aside
    /// and its last good copy used (see SaveFile); damaged records are dropped or repaired, each with
    /// a log line, a copy of the original file is kept and the repaired list written back. When the
    /// list was read whole, pictures no car names and leftovers of interrupted saves are removed.
    void LoadCars();
    bool CarsLoaded() const { return m_Loaded; }
    /// Saves _Car with its painted body picture and puts it first in the garage; the 28th car pushes
    /// the oldest out (with its picture). A new car gets a picture name no other car or file has.
    /// The list in memory changes at once; the picture and the list reach the disk on the save
    /// worker, and a failure there is logged when it is reported (the next frame): the files on disk
    /// then keep their last saved state, a new car whose picture could not be written loses its
    /// picture name, and the list in memory stays as the player left it.
    void SaveCurrentCarInBackground(eng::Image picture);
    /// The same, waiting until this save (and every one before it) is on disk. False (with a log
    /// line) when the picture or the list could not be written.
    bool SaveCurrentCar(const eng::Image& picture);
    /// Waits until every save made so far is written (or failed, logged).
    void FinishSaves();
    /// Whether saves are still being written or not yet reported.
    bool SavesPending() const { return m_Saves.Pending() > 0; }
    /// Removes `car` from the garage, rewrites the list and then deletes its picture file (unless
    /// another saved car uses the same picture). Waits for the disk. False when the list could not be
    /// written.
    bool DeleteCar(std::shared_ptr<CarData> car);
    /// The painted body of `car`; nothing for the unpainted body (no name), and nothing with a log line
    /// when the picture is missing, undecodable or badly named. A picture still being saved comes
    /// from memory, one decoded ahead by PrefetchBodyPicture from there.
    std::optional<eng::Image> LoadBodyPicture(const CarData& car);
    /// Starts decoding the current car's painted body on a worker while the screen is covered for a
    /// change to `sceneName`; a LoadBodyPicture of the car takes it (waiting for it if needed). Left
    /// unused, it is dropped once that scene has run a frame.
    void PrefetchBodyPicture(const std::string& sceneName);

    /// Whether `name` has the form of a body picture: "Body" + 14 digits + ".png".
    static bool IsBodyName(std::string_view name);
    /// Whether `name` is a temporary file an interrupted save of the garage, a car picture or the
    /// settings left in the data folder.
    static bool IsLeftoverTemporary(std::string_view name);
    /// The body picture name for local time `t`: "Body" + yyyyMMddHHmmss + ".png".
    static std::string BodyNameAt(std::time_t t);
    /// Checks cars read from the save file: bad or shared picture names are cleared, cars past the
    /// limit are dropped; one log line each. Returns the number of repairs.
    static int CheckLoadedCars(std::vector<CarData>& cars);

    std::string SaveFilePath() const;
    std::string PicturePath(std::string_view bodyName) const;
    /// Seconds since the epoch, for new picture names (tests set a fixed time).
    using Clock = std::function<std::time_t()>;
    void SetClock(Clock clock) { m_Clock = std::move(clock); }

private:
    /// A picture that goes once the list without its car is on disk, or why it stays.
    struct DoomedPicture {
        std::string name, path, refusal;
    };
    struct CarSave;
    struct BodyPrefetch;

    /// A picture name for a new car: the current second, or the next one that no car or file uses.
    std::string FreeBodyName() const;
    bool NameTakenByOther(std::string_view name, const CarData* self) const;
    /// The saved cars as they are now, for writing.
    std::vector<CarData> ListCopy() const;
    /// Writes `cars` as the list: the save worker's job, or the main thread's while no save runs.
    bool WriteList(const std::vector<CarData>& cars);
    /// Removes body pictures that no saved car names and temporary files of interrupted saves from the
    /// data folder, with one log line.
    void RemoveLeftovers();
    DoomedPicture Doom(const CarData& car) const;
    static void DeletePicture(const DoomedPicture& picture);
    /// Does the main thread's part of a save and queues the rest; `saved` is set when it is done.
    void QueueSave(eng::Image picture, std::shared_ptr<bool> saved);
    /// The save worker's part: the picture, then the list, then the pictures of cars pushed out.
    void WriteSave(CarSave& save);
    void ReportSave(const CarSave& save);

    eng::SaveFile m_File; // read on the main thread at launch, then written only by the save worker
    bool m_Loaded = false;
    Clock m_Clock;
    /// Pictures of saves not yet reported, by name (the newest save of a name wins).
    std::map<std::string, std::shared_ptr<const eng::Image>, std::less<>> m_PendingPictures;
    /// Save worker only: new pictures that could not be written; no list written names them.
    std::set<std::string, std::less<>> m_UnwrittenNames;
    std::shared_ptr<BodyPrefetch> m_Prefetch;
    int m_LifecycleId = 0;
    // Last: the workers stop (finishing their jobs) before the state their jobs use goes.
    eng::WorkQueue m_Decodes;
    eng::WorkQueue m_Saves;
};
