#pragma once
// The player's save file: typed lists of records under string tags, in one file of our own format
// (magic, format version, payload length, checksum). Saving writes the whole file atomically and then
// a backup copy beside it; a damaged file is set aside, never overwritten, and the backup used instead.
//
// Layout (integers little-endian):
//   "TCWSAVE" 0x1A | u32 format version | u32 payload length | u32 CRC-32 of the payload | payload
//   payload: u32 entry count, then per entry: text tag, text record kind, list
//   list:    u32 byte length, i32 record count, then per record: u32 byte length, the record's fields
//   text:    u32 byte length, UTF-8 bytes
#include "engine/save/SaveReader.h"
#include "engine/save/SaveRecords.h"
#include "engine/save/SaveWriter.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SaveFile {
public:
    static constexpr std::uint32_t FormatVersion = 1;
    static constexpr std::size_t HeaderSize = 20;
    /// Larger files are refused unread: 27 cars take a few kilobytes.
    static constexpr std::size_t MaxFileBytes = std::size_t(8) << 20;

    enum class LoadResult {
        Fresh,     ///< no file yet (and no backup): nothing to load
        Loaded,    ///< the file was read
        Recovered, ///< the file was missing or damaged; the backup copy was read instead
        Damaged,   ///< the file was damaged and no good copy exists: starting empty
    };

    explicit SaveFile(std::string path = {});
    const std::string& Path() const { return m_Path; }
    std::string BackupPath() const { return m_Path + ".bak"; }

    /// Reads the file. A damaged one gets one log line, is renamed aside with its bytes kept, and the
    /// backup copy is read (and put back in its place) when it is good. The entries start empty.
    LoadResult Load();
    /// Writes every entry: to a temporary file, flushed, renamed over the old file, folder flushed;
    /// then the same bytes as the backup copy. False (one log line) when the file could not be
    /// written; the old file then stays as it was. A failed backup only logs a warning. A damaged file
    /// that Load could not move aside is moved now; while that fails nothing is written over it.
    bool Save();

    bool Has(std::string_view tag) const { return m_Entries.find(tag) != m_Entries.end(); }
    /// The list stored under `tag`; nothing when there is none or it holds another kind of record.
    /// Damaged records are dropped with a log line each and counted in `report`.
    template <class T>
    std::optional<std::vector<T>> GetList(std::string_view tag, SaveReadReport* report = nullptr) const;
    /// Stores `list` under `tag`, replacing what was there. False (with a log line, nothing changed)
    /// when T has no registered serializer.
    template <class T> bool SetList(const std::string& tag, const std::vector<T>& list);
    void Remove(std::string_view tag);

    /// The whole file as bytes.
    std::string Encode() const;
    /// Replaces the entries with those in `bytes`; false (entries empty, `why` set) when the bytes are
    /// not a readable save file. Records themselves are checked only by GetList.
    bool Decode(std::string_view bytes, std::string* why = nullptr);
    /// Writes the bytes last loaded beside the file under a new name, so records that reading had to
    /// drop are not lost for good. Logs the name with `reason`; false when no copy could be made.
    bool KeepCopyAside(std::string_view reason) const;

private:
    struct Entry {
        std::string kind;
        std::string list; // framed as written by SaveWriter::WriteList
    };
    std::string FileName() const;
    void LogUnregistered(std::string_view tag) const;
    void LogWrongKind(std::string_view tag, const std::string& stored, const std::string* wanted) const;
    bool ReadCopy(const std::string& path, std::string& why);
    /// Whether the first bytes of a file of `fileSize` bytes can start a save file we read.
    static bool CheckHeader(std::string_view head, std::uint64_t fileSize, std::string* why);

    std::string m_Path;
    std::map<std::string, Entry, std::less<>> m_Entries;
    std::string m_LoadedBytes;
    bool m_DamagedInPlace = false; // a damaged file that could not be moved aside
};

template <class T>
std::optional<std::vector<T>> SaveFile::GetList(std::string_view tag, SaveReadReport* report) const {
    auto it = m_Entries.find(tag);
    if (it == m_Entries.end()) return std::nullopt;
    const SaveRecordKind<T>* kind = SaveRecords::Find<T>();
    if (!kind || kind->name != it->second.kind) {
        LogWrongKind(tag, it->second.kind, kind ? &kind->name : nullptr);
        if (report) ++report->problems;
        return std::nullopt;
    }
    SaveReadReport local;
    SaveReader in(it->second.list, FileName(), std::string(tag), report ? report : &local);
    std::vector<T> out;
    if (!in.ReadList(out)) return std::nullopt; // Decode already checked the framing
    return out;
}

template <class T> bool SaveFile::SetList(const std::string& tag, const std::vector<T>& list) {
    const SaveRecordKind<T>* kind = SaveRecords::Find<T>();
    if (!kind) {
        LogUnregistered(tag);
        return false;
    }
    SaveWriter w;
    w.WriteList(list);
    m_Entries[tag] = Entry{kind->name, w.Take()};
    return true;
}

} // namespace eng
