#pragma once
// Ogg Vorbis files through libvorbisfile: decoded whole, looked at without decoding, or decoded a
// piece at a time for clips that stream.
#include "engine/audio/PcmData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Decodes a whole Ogg Vorbis file held in `bytes`; nothing (and `error` says why) when it cannot.
std::optional<PcmData> DecodeOgg(std::string_view bytes, std::string* error = nullptr);

/// What an Ogg Vorbis file holds, read from its headers without decoding its sound.
struct OggInfo {
    int sampleRate = 0;
    int channels = 0;
    std::size_t frames = 0;
};
/// Nothing (and `error` says why) when the bytes are no Ogg Vorbis file we play.
std::optional<OggInfo> ProbeOgg(std::string_view bytes, std::string* error = nullptr);

/// Where the decoder reads in a file held in memory.
struct OggBytesReader {
    std::string_view bytes;
    std::size_t at = 0;
};

/// Decodes one Ogg Vorbis file held in memory from a position onward, a piece at a time, into
/// 16-bit samples exactly as DecodeOgg and AudioClip make them. One thread at a time.
class OggPieceDecoder {
public:
    /// Over `bytes`, which it keeps alive; Ok() is false when they cannot be opened.
    explicit OggPieceDecoder(std::shared_ptr<const std::string> bytes);
    ~OggPieceDecoder();
    OggPieceDecoder(const OggPieceDecoder&) = delete;
    OggPieceDecoder& operator=(const OggPieceDecoder&) = delete;

    bool Ok() const { return m_Open; }
    int Channels() const { return m_Channels; }
    /// Goes to frame `frame` (clamped to the end); false when the file cannot seek there.
    bool Seek(std::size_t frame);
    /// Decodes up to `frames` frames into `out` (frames * Channels() samples); 0 at the end or when
    /// the data is damaged from here on.
    std::size_t Read(int16_t* out, std::size_t frames);

private:
    std::shared_ptr<const std::string> m_Bytes;
    OggBytesReader m_Reader;
    void* m_File = nullptr; // OggVorbis_File, kept out of the header
    bool m_Open = false;
    int m_Channels = 0;
};

} // namespace eng
