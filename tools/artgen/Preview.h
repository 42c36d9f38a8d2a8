#pragma once
// A made-up level drawn from the generated content by resource name, to look at the art together.
#include "Art.h"

#include <string>

namespace art {

/// Composes the preview from the pictures in contentDir; false when it cannot be written.
bool DrawPreview(const std::string& contentDir, const std::string& outPng);

} // namespace art
