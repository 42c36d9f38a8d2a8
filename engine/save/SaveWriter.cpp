/*
 * Appends values to one byte buffer, low byte first, in the form SaveReader reads back.
 */
#include "engine/save/SaveWriter.h"

#include <bit>

namespace eng {

void SaveWriter::WriteUInt32(std::uint32_t value) {
    char b[4] = {char(value & 0xff), char((value >> 8) & 0xff), char((value >> 16) & 0xff),
                 char((value >> 24) & 0xff)};
    m_Bytes.append(b, 4);
}

void SaveWriter::WriteFloat(float value) {
    WriteUInt32(std::bit_cast<std::uint32_t>(value));
}

void SaveWriter::WriteString(std::string_view text) {
    WriteUInt32(std::uint32_t(text.size()));
    m_Bytes.append(text);
}

// Reserves the length with a zero and returns its offset, which stays valid when the buffer grows;
// EndBlock needs that offset to fill it in.
std::size_t SaveWriter::BeginBlock() {
    std::size_t at = m_Bytes.size();
    WriteUInt32(0);
    return at;
}

void SaveWriter::EndBlock(std::size_t at) {
    // The length leaves out its own 4 bytes: a block begun at 10 in a buffer now 30 long stores
    // 16.
    std::uint32_t length = std::uint32_t(m_Bytes.size() - at - 4);
    for (int i = 0; i < 4; ++i)
        m_Bytes[at + std::size_t(i)] = char((length >> (8 * i)) & 0xff);
}

} // namespace eng
