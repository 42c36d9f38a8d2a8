/*
 * Walks the RIFF chunks for the format and the data, checks the format, then turns the raw
 * little-endian samples into floats, folding more than two channels to mono. The walk only records
 * where the two chunks lie. Nothing is converted until both are found and the format is accepted,
 * since the sample step and frame size derive from it.
 */
#include "engine/audio/WavDecoder.h"

#include <cstdint>
#include <cstring>

namespace eng {

namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

std::uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

float Sample(const unsigned char* p, int bits, bool isFloat) {
    if (isFloat) {
        if (bits == 32) {
            float f;
            std::uint32_t u = U32(p);
            std::memcpy(&f, &u, 4);
            return f;
        }
        std::uint64_t u = std::uint64_t(U32(p)) | (std::uint64_t(U32(p + 4)) << 32);
        double d;
        std::memcpy(&d, &u, 8);
        return float(d);
    }
    switch (bits) {
    case 8:
        return (float(p[0]) - 128.0f) / 128.0f; // 8-bit WAV is unsigned
    case 16:
        return float(std::int16_t(U16(p))) / 32768.0f;
    case 24: {
        // The three bytes go into the top of the word so that the arithmetic shift back down
        // copies the sign: FF FF FF becomes FFFFFF00, then -1.
        std::int32_t v = std::int32_t((std::uint32_t(p[0]) << 8) | (std::uint32_t(p[1]) << 16) |
                                      (std::uint32_t(p[2]) << 24)) >>
                         8;
        return float(v) / 8388608.0f;
    }
    default:
        return float(double(std::int32_t(U32(p))) / 2147483648.0);
    }
}

} // namespace

std::optional<PcmData> DecodeWav(std::string_view bytes, std::string* error) {
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        Fail(error, "not a RIFF/WAVE file");
        return std::nullopt;
    }
    const unsigned char* fmt = nullptr;
    const unsigned char* pcm = nullptr;
    size_t pcmSize = 0;
    for (size_t at = 12; at + 8 <= size;) {
        std::uint32_t chunk = U32(data + at + 4);
        const unsigned char* body = data + at + 8;
        size_t room = size - (at + 8);
        // Only a format chunk lying wholly in the file counts, and its 16 bytes cover the fields
        // read up to fmt + 15.
        if (std::memcmp(data + at, "fmt ", 4) == 0 && chunk >= 16 && chunk <= room) fmt = body;
        if (std::memcmp(data + at, "data", 4) == 0) {
            pcm = body;
            // Writers that stream leave the size open or too large: take what the file holds.
            pcmSize = chunk <= room ? chunk : room;
            // If the data came first, the walk goes on to look for the format.
            if (fmt) break;
        }
        if (chunk > room) break;
        // A 5-byte chunk moves on by 8 + 5 + 1 = 14.
        at += 8 + size_t(chunk) + (chunk & 1); // chunks are padded to an even length
    }
    if (!fmt) {
        Fail(error, "no format chunk");
        return std::nullopt;
    }
    if (!pcm) {
        Fail(error, "no data chunk");
        return std::nullopt;
    }
    std::uint16_t format = U16(fmt);
    int channels = U16(fmt + 2);
    std::uint32_t rate = U32(fmt + 4);
    int bits = U16(fmt + 14);
    // fmt - 4 is the chunk's own size field; the 40 bytes it must state put fmt + 24 inside the
    // chunk, where the sub-format begins with the plain format code.
    if (format == FormatExtensible && U32(fmt - 4) >= 40) format = U16(fmt + 24); // sub-format GUID
    bool isFloat = format == FormatFloat;
    if (format != FormatPcm && !isFloat) {
        Fail(error, "compressed WAV data is not supported");
        return std::nullopt;
    }
    bool bitsOk =
        isFloat ? (bits == 32 || bits == 64) : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!bitsOk || channels < 1 || channels > 16 || rate < 1000 || rate > 384000) {
        Fail(error, "unsupported WAV format");
        return std::nullopt;
    }
    size_t frameBytes = size_t(channels) * size_t(bits / 8);
    // Rounds down, dropping a cut-off last frame: 16-bit stereo has 4-byte frames, so 1002 bytes
    // give 250. The checks above keep frameBytes from being 0.
    size_t frames = pcmSize / frameBytes;

    PcmData out;
    out.sampleRate = int(rate);
    out.channels = channels;
    out.samples.resize(frames * size_t(channels));
    size_t step = size_t(bits / 8);
    for (size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = Sample(pcm + i * step, bits, isFloat);
    if (channels > 2) FoldToMono(out, channels);
    return out;
}

} // namespace eng
