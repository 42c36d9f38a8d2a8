/*
 * Writes and reads PCM WAV files through a byte vector holding the whole file. The writer puts a
 * fixed 44-byte header before the samples; the reader walks the chunks, needs the format before
 * the data and stops at the first data chunk. Numbers go through the small Put and Get helpers
 * byte by byte, so the result does not depend on the machine's byte order.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace toolcommon {
namespace {

// Lowest byte first, as WAV wants: 44100 (0xAC44) becomes 44 AC 00 00.
void PutU32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

// The top byte is widened first, as shifting a value of 128 or more by 24 would not fit a signed
// int.
uint32_t GetU32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t GetU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Always returns false, so that ReadWav can set the reason and leave in one statement.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

} // namespace

bool WriteWavMono16(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    PutTag(b, "RIFF");
    // This size leaves out the first 8 bytes of the file: 100 samples make 200 data bytes, 236
    // here and 244 in all.
    PutU32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    PutU32(b, 16);
    PutU16(b, 1); // PCM
    PutU16(b, 1); // mono
    PutU32(b, static_cast<uint32_t>(sampleRate));
    // Bytes per second; the 2 after it is the bytes per sample.
    PutU32(b, static_cast<uint32_t>(sampleRate * 2));
    PutU16(b, 2);
    PutU16(b, 16);
    PutTag(b, "data");
    PutU32(b, dataBytes);
    for (float s : samples) {
        // Without the clamp a loud sample would wrap round in the cast. Full scale maps to 32767
        // and -32767.
        const float c = std::clamp(s, -1.0f, 1.0f);
        PutU16(b, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(f);
}

bool ReadWav(const std::string& path, WavData& out, std::string* error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return Fail(error, "cannot open");
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF/WAVE file");
    size_t pos = 12;
    bool haveFmt = false;
    while (pos + 8 <= b.size()) {
        const uint8_t* chunk = b.data() + pos;
        const uint32_t size = GetU32(chunk + 4);
        if (pos + 8 + size > b.size()) return Fail(error, "truncated chunk");
        // A shorter format chunk is passed over like an unknown one, and the data chunk then
        // fails.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            if (GetU16(chunk + 8) != 1) return Fail(error, "not PCM");
            out.Channels = GetU16(chunk + 10);
            out.SampleRate = static_cast<int>(GetU32(chunk + 12));
            out.BitsPerSample = GetU16(chunk + 22);
            haveFmt = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFmt) return Fail(error, "data before fmt");
            const uint8_t* d = chunk + 8;
            out.Samples.clear();
            if (out.BitsPerSample == 16) {
                // The bound drops an odd last byte.
                for (uint32_t i = 0; i + 1 < size; i += 2)
                    out.Samples.push_back(static_cast<int16_t>(GetU16(d + i)));
            } else if (out.BitsPerSample == 8) {
                // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
                // becomes 32512.
                for (uint32_t i = 0; i < size; ++i)
                    out.Samples.push_back(static_cast<int16_t>((d[i] - 128) << 8));
            } else {
                return Fail(error, "unsupported sample size");
            }
            return true;
        }
        // Chunks start at even offsets, so a 5-byte body moves on by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    return Fail(error, "no data chunk");
}

} // namespace toolcommon
