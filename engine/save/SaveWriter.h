#pragma once
// Writes save-file bytes: little-endian 32-bit integers and floats, length-prefixed UTF-8 text, and
// lists of registered records, each list and record prefixed with its length in bytes.
#include "engine/save/SaveRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SaveWriter {
public:
    void WriteInt32(std::int32_t value) { WriteUInt32(std::uint32_t(value)); }
    void WriteUInt32(std::uint32_t value);
    /// The float's IEEE bits as they are (NaN included).
    void WriteFloat(float value);
    /// Byte length, then the bytes.
    void WriteString(std::string_view text);
    /// A list of records of a registered kind: byte length, count, then each record with its byte length.
    /// A type without a registered serializer is a programming error: it writes an empty list.
    template <class T> void WriteList(const std::vector<T>& list);

    const std::string& Bytes() const { return m_Bytes; }
    std::string Take() { return std::move(m_Bytes); }

private:
    /// Reserves a length field; EndBlock fills it with the bytes written since.
    std::size_t BeginBlock();
    void EndBlock(std::size_t at);
    std::string m_Bytes;
};

template <class T> void SaveWriter::WriteList(const std::vector<T>& list) {
    const SaveRecordKind<T>* kind = SaveRecords::Find<T>();
    std::size_t body = BeginBlock();
    WriteInt32(kind ? std::int32_t(list.size()) : 0);
    if (kind) {
        for (const T& record : list) {
            std::size_t at = BeginBlock();
            kind->write(*this, record);
            EndBlock(at);
        }
    }
    EndBlock(body);
}

} // namespace eng
