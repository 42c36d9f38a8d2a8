#pragma once
// Ogg Vorbis files: the generators write the game's clips with these, the tests read them back.
#include <string>
#include <vector>

namespace toolcommon {

/// Encodes mono float samples in [-1, 1] as Ogg Vorbis (VBR, quality -0.1 .. 1). The stream
/// serial number comes from `serial`, so the same samples always give the same bytes.
/// Returns false when the encoder refuses the settings or the file cannot be written.
bool WriteOggMono(const std::string& path, const std::vector<float>& samples, int sampleRate, float quality,
                  int serial);

struct OggData {
    int SampleRate = 0;
    int Channels = 0;
    std::vector<float> Samples; ///< the first channel only, in [-1, 1]
};

/// Decodes a whole Ogg Vorbis file. Returns false, with a reason in *error, when it cannot.
bool ReadOgg(const std::string& path, OggData& out, std::string* error = nullptr);

} // namespace toolcommon
