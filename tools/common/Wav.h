#pragma once
// 16-bit PCM WAV files: the only sound format the generators write and the tests read.
#include <cstdint>
#include <string>
#include <vector>

namespace toolcommon {

struct WavData {
    int SampleRate = 0;
    int Channels = 0;
    int BitsPerSample = 0;
    std::vector<int16_t> Samples; ///< interleaved when Channels > 1
};

/// Writes mono 16-bit PCM. Samples are floats in [-1, 1]; values outside are clipped.
/// Returns false when the file cannot be written.
bool WriteWavMono16(const std::string& path, const std::vector<float>& samples, int sampleRate);

/// Reads a PCM WAV (8 or 16 bit). Returns false, with a reason in *error, for anything else.
bool ReadWav(const std::string& path, WavData& out, std::string* error = nullptr);

} // namespace toolcommon
