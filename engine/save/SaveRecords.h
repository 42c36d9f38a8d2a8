#pragma once
// The record kinds a save file can hold: one serializer per C++ type, registered at start.
// A record is its fields in a fixed order; the save file frames records, lists and entries.
#include <memory>
#include <string>

namespace eng {

class SaveReader;
class SaveWriter;

template <class T> struct SaveRecordKind {
    /// Name stored with each list of this kind ("CarData").
    std::string name;
    /// Writes one record's fields in order.
    void (*write)(SaveWriter& out, const T& record) = nullptr;
    /// Reads one record's fields in order into a default-made record. False drops the record
    /// (call SaveReader::Fail first to say why).
    bool (*read)(SaveReader& in, T& record) = nullptr;
};

class SaveRecords {
public:
    /// Registers (or replaces) the serializer for records of type T.
    template <class T>
    static void Register(std::string name, void (*write)(SaveWriter&, const T&),
                         bool (*read)(SaveReader&, T&)) {
        Slot<T>() = std::make_unique<SaveRecordKind<T>>(SaveRecordKind<T>{std::move(name), write, read});
    }
    /// The serializer of T; nullptr when none was registered.
    template <class T> static const SaveRecordKind<T>* Find() { return Slot<T>().get(); }

private:
    template <class T> static std::unique_ptr<SaveRecordKind<T>>& Slot() {
        static std::unique_ptr<SaveRecordKind<T>> slot;
        return slot;
    }
};

} // namespace eng
