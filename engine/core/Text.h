#pragma once
// Small text helpers for names read from content and scripts (ASCII only: names are never localised).
#include <string>
#include <string_view>

namespace eng {

/// `text` with A-Z turned into a-z.
std::string AsciiLower(std::string_view text);
/// Whether `a` and `b` are the same apart from the case of A-Z.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

} // namespace eng
