#pragma once

namespace eng {
/// Registers every engine component type by name, so content can name them.
void RegisterEngineTypes();
} // namespace eng
