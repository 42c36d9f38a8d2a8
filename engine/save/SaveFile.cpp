/*
 * Keeps lists as encoded bytes in a map under their tags and moves that map to and from disk. Load
 * tries the main file and then the backup, both through ReadCopy, which has Decode check the whole
 * content; Save encodes once and writes the same bytes to both places. m_LoadedBytes holds the
 * bytes last read or saved, for restoring the main file and for KeepCopyAside. m_DamagedInPlace
 * carries a failed move from Load over to Save, which must settle it before writing.
 */
#include "engine/save/SaveFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>

namespace eng {

namespace {

constexpr char Magic[8] = {'T', 'C', 'W', 'S', 'A', 'V', 'E', 0x1A};
constexpr std::size_t MaxTagLength = 256;

std::uint32_t Checksum(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes lengths as uInt; feed big payloads in pieces.
    while (!bytes.empty()) {
        std::size_t n = std::min<std::size_t>(bytes.size(), 1u << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), uInt(n));
        bytes.remove_prefix(n);
    }
    return std::uint32_t(crc);
}

// Each byte goes through uint8_t first, because a signed char of 0x80 or more would otherwise
// spread ones over the higher bytes. There is no bounds check, so the caller must know that four
// bytes exist at `at`.
std::uint32_t ReadU32(std::string_view b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

// Returns false in every case so that a check can reject and return in one statement; `why` may be
// null.
bool Reject(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

std::string BaseName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

} // namespace

SaveFile::SaveFile(std::string path) : m_Path(std::move(path)) {}

std::string SaveFile::FileName() const {
    return BaseName(m_Path);
}

void SaveFile::Remove(std::string_view tag) {
    // The map's transparent comparison lets find take the string_view without building a string;
    // erasing goes through the iterator.
    auto it = m_Entries.find(tag);
    if (it != m_Entries.end()) m_Entries.erase(it);
}

void SaveFile::LogUnregistered(std::string_view tag) const {
    Log::Error("Save file " + FileName() + ": no record kind is registered for the entry " +
               std::string(tag) + "; it was not changed");
}

void SaveFile::LogWrongKind(std::string_view tag, const std::string& stored,
                            const std::string* wanted) const {
    Log::Warning("Save file " + FileName() + ": the entry " + std::string(tag) + " holds " + stored +
                 " records, not " + (wanted ? *wanted : std::string("a registered kind")));
}

// The map is walked in tag order, so the same entries give the same bytes whatever order they were
// set in.
std::string SaveFile::Encode() const {
    SaveWriter payload;
    payload.WriteUInt32(std::uint32_t(m_Entries.size()));
    std::string body = payload.Take();
    for (auto& [tag, entry] : m_Entries) {
        SaveWriter head;
        head.WriteString(tag);
        head.WriteString(entry.kind);
        body += head.Bytes();
        // The list already starts with its own length, so it is appended without another one.
        body += entry.list;
    }
    SaveWriter header;
    header.WriteUInt32(FormatVersion);
    // The length and the checksum both cover the body alone, entry count included, and not the
    // header.
    header.WriteUInt32(std::uint32_t(body.size()));
    header.WriteUInt32(Checksum(body));
    std::string bytes;
    bytes.reserve(HeaderSize + body.size());
    bytes.append(Magic, sizeof Magic);
    bytes += header.Bytes();
    bytes += body;
    return bytes;
}

bool SaveFile::CheckHeader(std::string_view head, std::uint64_t fileSize, std::string* why) {
    if (fileSize == 0) return Reject(why, "the file is empty");
    // Only the magic bytes present are compared, so a file cut after "TCWSA" passes here and is
    // reported as cut short, not as a foreign file.
    std::size_t magicBytes = std::min(head.size(), sizeof Magic);
    if (!std::equal(Magic, Magic + magicBytes, head.begin()))
        return Reject(why, "the file is not a save file");
    if (head.size() < HeaderSize) return Reject(why, "the file is cut short in its header");
    // The magic fills bytes 0 to 7, the version starts at 8, the length at 12 and the checksum at
    // 16, which makes 20 in all. The size check above must come before these reads.
    std::uint32_t version = ReadU32(head, 8), length = ReadU32(head, 12);
    if (version > FormatVersion)
        return Reject(why, "it was written by a newer version of the game (format " +
                               std::to_string(version) + ")");
    if (version == 0) return Reject(why, "its format version 0 is unknown");
    // A file of 120 bytes has 100 bytes of payload, and the stored length must be exactly that.
    std::uint64_t have = fileSize - HeaderSize;
    if (length > have)
        return Reject(why, "the file is cut short (" + std::to_string(have) + " of " +
                               std::to_string(length) + " bytes)");
    if (length < have) return Reject(why, std::to_string(have - length) + " unexpected bytes follow its end");
    if (fileSize > MaxFileBytes)
        return Reject(why,
                      "it is " + std::to_string(fileSize) + " bytes long, more than a garage ever holds");
    return true;
}

bool SaveFile::Decode(std::string_view bytes, std::string* why) {
    m_Entries.clear();
    // This runs before the header check, which would call such a file no save file at all. Empty
    // input is left to CheckHeader, since all_of is true for an empty range.
    if (!bytes.empty() && std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == 0; }))
        return Reject(why, "the file holds only zero bytes");
    if (!CheckHeader(bytes, bytes.size(), why)) return false;
    std::uint32_t crc = ReadU32(bytes, 16);
    std::string_view payload = bytes.substr(HeaderSize);
    if (Checksum(payload) != crc) return Reject(why, "its checksum does not match its contents");

    SaveReader in(payload, FileName(), "payload");
    std::uint32_t count = 0;
    // An entry needs at least three 4-byte lengths (tag, kind, list), so 30 remaining bytes can
    // hold no more than 2 entries. A wild count is refused here before the loop starts.
    if (!in.ReadUInt32(count) || count > in.Remaining() / 12)
        return Reject(why, "its entry count is impossible");
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string tag, kind;
        std::uint32_t listLength = 0;
        // A list must have room for its own 4-byte record count, hence the lower limit of 4.
        if (!in.ReadString(tag, MaxTagLength) || !in.ReadString(kind, MaxTagLength) ||
            !in.ReadUInt32(listLength) || listLength < 4 || listLength > in.Remaining()) {
            // Entries decoded before the bad one are dropped as well, so a failed Decode never
            // leaves a partial set.
            m_Entries.clear();
            return Reject(why, "its entry " + std::to_string(i) + " is damaged");
        }
        if (m_Entries.count(tag)) {
            m_Entries.clear();
            return Reject(why, "its entry " + tag + " appears twice");
        }
        // Keep the list with its framing so GetList reads it like any nested list.
        std::string_view listBytes;
        // Cannot fail, as listLength was checked against Remaining above.
        in.ReadBytes(listLength, listBytes);
        SaveWriter list;
        list.WriteUInt32(listLength);
        std::string framed = list.Take();
        framed += listBytes;
        m_Entries.emplace(std::move(tag), Entry{std::move(kind), std::move(framed)});
    }
    if (!in.AtEnd()) {
        m_Entries.clear();
        return Reject(why, "unexpected bytes follow its last entry");
    }
    return true;
}

bool SaveFile::ReadCopy(const std::string& path, std::string& why) {
    // The header is checked against the file's size before the payload is read, so a huge or
    // truncated file costs no memory to refuse. A zero-filled one is read whole to say so.
    std::string error;
    auto head = Files::ReadHead(path, HeaderSize, &error);
    if (!head) {
        why = "it cannot be read (" + error + ")";
        return false;
    }
    // An empty head counts as zeros too and skips the header check here; Decode then gives the
    // reason.
    bool zeros = std::all_of(head->bytes.begin(), head->bytes.end(), [](char c) { return c == 0; });
    if (!zeros && !CheckHeader(head->bytes, head->size, &why)) return false;
    auto bytes = Files::Read(path, MaxFileBytes, &error);
    if (!bytes) {
        why = "it cannot be read (" + error + ")";
        return false;
    }
    if (!Decode(*bytes, &why)) return false;
    // Set only after Decode has accepted the bytes, so a refused file never ends up in the copies
    // made from m_LoadedBytes.
    m_LoadedBytes = std::move(*bytes);
    return true;
}

SaveFile::LoadResult SaveFile::Load() {
    m_Entries.clear();
    m_LoadedBytes.clear();
    const std::string name = FileName();
    std::string why;
    std::string problem;
    bool mainGone = true; // whether restoring the backup would overwrite nothing
    m_DamagedInPlace = false;
    if (Files::Exists(m_Path)) {
        if (ReadCopy(m_Path, why)) return LoadResult::Loaded;
        std::string error;
        std::string aside = Files::MoveAside(m_Path, &error);
        // An empty name means the move failed. The damaged file then still holds the path, so Load
        // must not restore the backup over it, and Save must try the move again.
        mainGone = !aside.empty();
        m_DamagedInPlace = aside.empty();
        problem = "The save file " + name + " is unreadable (" + why + "); " +
                  (aside.empty() ? "could not move it aside (" + error +
                                       "), so it stays in place untouched and nothing is saved over it"
                                 : "kept it as " + aside);
    } else if (!Files::Exists(BackupPath())) {
        return LoadResult::Fresh;
    } else {
        problem = "The save file " + name + " is missing";
    }

    if (Files::Exists(BackupPath())) {
        if (ReadCopy(BackupPath(), why)) {
            // Put the good copy back in place, so the next launch finds a sound file again.
            std::string error;
            // With the damaged file still in place nothing is written, and `restored` is true just
            // to keep the log from reporting a failed restore.
            bool restored = !mainGone || Files::WriteAtomic(m_Path, m_LoadedBytes, &error);
            Log::Error(problem + "; started from its backup copy " + BaseName(BackupPath()) +
                       (restored ? "" : " (could not restore the file: " + error + ")"));
            return LoadResult::Recovered;
        }
        // Save writes to the backup path as well, so the unreadable backup is moved out of its
        // way.
        std::string aside = Files::MoveAside(BackupPath());
        problem += "; its backup copy is unreadable too (" + why + ")" +
                   (aside.empty() ? "" : ", kept it as " + aside);
    }
    Log::Error(problem + "; started empty");
    return LoadResult::Damaged;
}

bool SaveFile::Save() {
    std::string error;
    if (m_DamagedInPlace) {
        // The damaged file is the player's only copy of those cars: it goes aside or nothing is written.
        std::string aside = Files::MoveAside(m_Path, &error);
        if (aside.empty()) {
            Log::Error("Did not save " + FileName() + ": the damaged file is still in its place (" + error +
                       ") and is kept as it is");
            // The flag and the entries stay as they are, so a later Save tries the move again.
            return false;
        }
        m_DamagedInPlace = false;
        Log::Warning("Kept the damaged save file " + FileName() + " as " + aside);
    }
    std::string bytes = Encode();
    // The main file goes first: if it fails, the backup is not touched and still holds the
    // previous save.
    if (!Files::WriteAtomic(m_Path, bytes, &error)) {
        Log::Error("Could not save " + FileName() + ": " + error);
        return false;
    }
    if (!Files::WriteAtomic(BackupPath(), bytes, &error))
        Log::Warning("Could not update the backup copy of " + FileName() + ": " + error);
    // From here on KeepCopyAside copies this save, not the file that Load read.
    m_LoadedBytes = std::move(bytes);
    return true;
}

bool SaveFile::KeepCopyAside(std::string_view reason) const {
    // Nothing has been loaded or saved yet, or the last Load found no good copy, so there are no
    // bytes to keep.
    if (m_LoadedBytes.empty()) return false;
    std::string aside = Files::AsideName(m_Path);
    std::string error;
    if (!Files::WriteAtomic(aside, m_LoadedBytes, &error)) {
        Log::Warning("Could not keep a copy of " + FileName() + " (" + std::string(reason) + "): " + error);
        return false;
    }
    Log::Warning("Kept a copy of " + FileName() + " as " + BaseName(aside) + " (" + std::string(reason) +
                 ")");
    return true;
}

} // namespace eng
