/*
 * Reads fields in sequence from a view of bytes, with Take as the one place that checks bounds and
 * moves the position. ReadList uses OpenList to cut a list out into its own reader, then
 * NextRecord and Keep in turn for its records, each with a reader limited to its own bytes. A
 * failure sticks to the reader it happened in, while problems from nested readers are summed in
 * one shared report.
 */
#include "engine/save/SaveReader.h"

#include "engine/core/Log.h"

#include <bit>

namespace eng {

// The bytes are not copied, so their owner must outlive this reader and the views that ReadBytes
// hands out.
SaveReader::SaveReader(std::string_view bytes, std::string file, std::string where, SaveReadReport* report)
    : m_Bytes(bytes), m_File(std::move(file)), m_Where(std::move(where)), m_Report(report) {}

const char* SaveReader::Take(std::size_t n) {
    // Once a reader has failed, later reads fail too, so a caller can read several fields and
    // check at the end.
    if (Failed()) return nullptr;
    if (Remaining() < n) {
        Fail("it ends too early");
        return nullptr;
    }
    const char* p = m_Bytes.data() + m_Pos;
    m_Pos += n;
    return p;
}

bool SaveReader::ReadUInt32(std::uint32_t& value) {
    const char* p = Take(4);
    if (!p) return false;
    value = std::uint32_t(std::uint8_t(p[0])) | std::uint32_t(std::uint8_t(p[1])) << 8 |
            std::uint32_t(std::uint8_t(p[2])) << 16 | std::uint32_t(std::uint8_t(p[3])) << 24;
    return true;
}

bool SaveReader::ReadInt32(std::int32_t& value) {
    std::uint32_t raw = 0;
    if (!ReadUInt32(raw)) return false;
    value = std::int32_t(raw);
    return true;
}

bool SaveReader::ReadFloat(float& value) {
    std::uint32_t raw = 0;
    if (!ReadUInt32(raw)) return false;
    value = std::bit_cast<float>(raw);
    return true;
}

bool SaveReader::ReadString(std::string& text, std::size_t maxLength) {
    std::uint32_t length = 0;
    if (!ReadUInt32(length)) return false;
    // Refused before Take, so a damaged length gives this reason and no large string is made.
    if (length > maxLength) return Fail("a text of " + std::to_string(length) + " bytes is too long");
    const char* p = Take(length);
    if (!p) return false;
    text.assign(p, length);
    return true;
}

bool SaveReader::ReadBytes(std::size_t n, std::string_view& bytes) {
    const char* p = Take(n);
    if (!p) return false;
    bytes = std::string_view(p, n);
    return true;
}

bool SaveReader::Fail(std::string reason) {
    // An empty m_Error means "not failed", so an empty reason has to be replaced by some text.
    if (m_Error.empty()) m_Error = reason.empty() ? "damaged" : std::move(reason);
    return false;
}

void SaveReader::Problem(std::string_view message) {
    ++Report()->problems;
    Log::Warning("Save file " + m_File + ": " + std::string(message));
}

void SaveReader::Repaired(std::string_view what) {
    Problem("repaired " + m_Where + ": " + std::string(what));
}

bool SaveReader::OpenList(std::string_view name, const std::string* kindName, ListState& list) {
    if (!kindName) return Fail("no record kind is registered for the list " + std::string(name));
    list.where = name.empty() ? m_Where : m_Where + "." + std::string(name);
    std::uint32_t length = 0;
    if (!ReadUInt32(length)) return false;
    if (length > Remaining()) return Fail("the list " + list.where + " runs past the end");
    list.body = SaveReader(m_Bytes.substr(m_Pos, length), m_File, list.where, Report());
    // Moves past the whole list at once, so damage inside it cannot shift what is read after it.
    m_Pos += length;
    if (!list.body.ReadInt32(list.count)) return Fail("the list " + list.where + " has no count");
    // Every record takes at least its 4-byte length, which bounds any honest count.
    list.countKnown = list.count >= 0 && std::size_t(list.count) <= list.body.Remaining() / 4;
    if (!list.countKnown)
        Problem("repaired " + list.where + ": its count " + std::to_string(list.count) +
                " is impossible; reading the records that are there");
    return true;
}

bool SaveReader::NextRecord(ListState& list, SaveReader& record) {
    SaveReader& body = list.body;
    // With an impossible count, the records are read until the list's bytes run out.
    bool done = list.countKnown ? list.index >= list.count : body.AtEnd();
    if (done) {
        if (!body.AtEnd())
            Problem("repaired " + list.where + ": ignored " + std::to_string(body.Remaining()) +
                    " bytes after its last record");
        return false;
    }
    std::uint32_t length = 0;
    if (!body.ReadUInt32(length) || length > body.Remaining()) {
        // Without a usable length the start of the next record is unknown, so the rest is given
        // up: a count of 5 failing at index 2 loses 3. With no known count, 1 is reported.
        int lost = list.countKnown ? list.count - list.index : 1;
        Problem("dropped " + std::to_string(lost) + " record(s) of " + list.where + " from [" +
                std::to_string(list.index) + "] on: the list ends inside them");
        return false;
    }
    record = SaveReader(body.m_Bytes.substr(body.m_Pos, length), m_File,
                        list.where + "[" + std::to_string(list.index) + "]", Report());
    // Skips the record by its stored length, however much of it the serializer reads, so the next
    // one starts in the right place.
    body.m_Pos += length;
    ++list.index;
    return true;
}

bool SaveReader::Keep(SaveReader& record, bool readOk) {
    // Leftover bytes mean the record does not match the fields its serializer read, so it is
    // dropped even though each read succeeded.
    if (readOk && !record.Failed() && !record.AtEnd())
        record.Fail(std::to_string(record.Remaining()) + " bytes are left over");
    if (readOk && !record.Failed()) return true;
    // The serializer returned false without giving a reason, and the log line below needs one.
    if (!record.Failed()) record.Fail("damaged");
    Problem("dropped " + record.Where() + ": " + record.Error());
    return false;
}

} // namespace eng
