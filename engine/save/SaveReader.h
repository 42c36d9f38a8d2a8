#pragma once
// Reads save-file bytes written by SaveWriter, never past their end. Damage stays local: a bad
// record is dropped with a log line and the records after it are still read.
#include "engine/save/SaveRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// What reading found wrong, summed over a reader and every reader made from it.
struct SaveReadReport {
    /// Records dropped, lists or values repaired; each also gave one log line.
    int problems = 0;
};

class SaveReader {
public:
    /// Longest text a record may hold, in bytes; longer text marks the record as damaged.
    static constexpr std::size_t MaxTextLength = 4096;

    SaveReader() = default;
    /// Reads `bytes`; `file` and `where` name them in log lines ("garage.save", "CarDatas").
    SaveReader(std::string_view bytes, std::string file, std::string where, SaveReadReport* report = nullptr);

    bool ReadInt32(std::int32_t& value);
    bool ReadUInt32(std::uint32_t& value);
    bool ReadFloat(float& value);
    bool ReadString(std::string& text, std::size_t maxLength = MaxTextLength);
    /// The next `n` bytes as they are (a view into the reader's bytes).
    bool ReadBytes(std::size_t n, std::string_view& bytes);
    /// Reads a list written by SaveWriter::WriteList into `out`, keeping every good record.
    /// `name` is the field it belongs to, for log lines. False when the list's own framing is
    /// broken (this reader then has failed too); damaged records inside only drop those records.
    template <class T> bool ReadList(std::vector<T>& out, std::string_view name = {});

    /// Marks what is being read as unusable; the first reason is kept. Returns false.
    bool Fail(std::string reason);
    bool Failed() const { return !m_Error.empty(); }
    const std::string& Error() const { return m_Error; }
    /// Logs a repair of the record being read (a value replaced, a nested record dropped).
    void Repaired(std::string_view what);

    std::size_t Remaining() const { return m_Bytes.size() - m_Pos; }
    bool AtEnd() const { return m_Pos == m_Bytes.size(); }
    const std::string& Where() const { return m_Where; }
    /// Problems found so far by this reader and the readers made from it.
    int Problems() const { return (m_Report ? m_Report : &m_OwnReport)->problems; }

private:
    struct ListState;
    const char* Take(std::size_t n);
    bool OpenList(std::string_view name, const std::string* kindName, ListState& list);
    bool NextRecord(ListState& list, SaveReader& record);
    /// Whether a record just read is kept; logs the reason when it is dropped.
    bool Keep(SaveReader& record, bool readOk);
    void Problem(std::string_view message);
    SaveReadReport* Report() { return m_Report ? m_Report : &m_OwnReport; }

    std::string_view m_Bytes;
    std::size_t m_Pos = 0;
    std::string m_File, m_Where, m_Error;
    SaveReadReport m_OwnReport; // used when no report was given
    SaveReadReport* m_Report = nullptr;
};

/// Where reading a list has got to.
struct SaveReader::ListState {
    SaveReader body;
    std::int32_t count = 0;
    bool countKnown = true;
    int index = 0;
    std::string where;
};

template <class T> bool SaveReader::ReadList(std::vector<T>& out, std::string_view name) {
    out.clear();
    const SaveRecordKind<T>* kind = SaveRecords::Find<T>();
    ListState list;
    if (!OpenList(name, kind ? &kind->name : nullptr, list)) return false;
    SaveReader record;
    while (NextRecord(list, record)) {
        T value{};
        bool ok = kind->read(record, value);
        if (Keep(record, ok)) out.push_back(std::move(value));
    }
    return true;
}

} // namespace eng
