#pragma once
// The saved cars (the garage), the car being built or driven and its rest tilt. The garage lives in
// "garage.save" in the data folder; each car's painted body is a PNG file beside it.
#include "engine/core/Component.h"
#include "engine/image/Image.h"
#include "engine/save/SaveFile.h"
#include "game/data/CarData.h"

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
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

    /// Reads the garage from the save file, once; later calls do nothing. A damaged file is set aside
    /// and its last good copy used (see SaveFile); damaged records are dropped or repaired, each with
    /// a log line, a copy of the original file is kept and the repaired list written back. When the
    /// list was read whole, pictures no car names and leftovers of interrupted saves are removed.
    void LoadCars();
    bool CarsLoaded() const { return m_Loaded; }
    /// Saves _Car with its painted body picture and puts it first in the garage; the 28th car pushes
    /// the oldest out (with its picture). A new car gets a picture name no other car or file has.
    /// False (with a log line) when the picture or the list could not be written; the file on disk
    /// then keeps its last saved state and the list in memory stays as the player left it.
    bool SaveCurrentCar(const eng::Image& picture);
    /// Removes `car` from the garage, rewrites the list and then deletes its picture file (unless
    /// another saved car uses the same picture). False when the list could not be written.
    bool DeleteCar(std::shared_ptr<CarData> car);
    /// The painted body of `car`; nothing for the unpainted body (no name), and nothing with a log line
    /// when the picture is missing, undecodable or badly named.
    std::optional<eng::Image> LoadBodyPicture(const CarData& car) const;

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
    /// A picture name for a new car: the current second, or the next one that no car or file uses.
    std::string FreeBodyName() const;
    bool NameTakenByOther(std::string_view name, const CarData* self) const;
    bool WriteList();
    /// Removes body pictures that no saved car names and temporary files of interrupted saves from the
    /// data folder, with one log line.
    void RemoveLeftovers();
    void DeletePicture(const CarData& car);

    eng::SaveFile m_File;
    bool m_Loaded = false;
    Clock m_Clock;
};
