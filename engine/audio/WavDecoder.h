#pragma once
// RIFF/WAVE files: integer PCM of 8, 16, 24 or 32 bits and 32- or 64-bit float.
#include "engine/audio/PcmData.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Decodes a whole WAV file held in `bytes`; nothing (and `error` says why) when it is not one we read.
std::optional<PcmData> DecodeWav(std::string_view bytes, std::string* error = nullptr);

} // namespace eng
