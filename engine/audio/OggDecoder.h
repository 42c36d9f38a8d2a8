#pragma once
// Ogg Vorbis files, decoded whole through libvorbisfile.
#include "engine/audio/PcmData.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Decodes a whole Ogg Vorbis file held in `bytes`; nothing (and `error` says why) when it cannot.
std::optional<PcmData> DecodeOgg(std::string_view bytes, std::string* error = nullptr);

} // namespace eng
