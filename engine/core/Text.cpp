/*
 * Lowers and compares names byte by byte, without building new strings for a comparison.
 */
#include "engine/core/Text.h"

#include <cctype>

namespace eng {

namespace {
// tolower is undefined for negative values, which a plain char can hold.
char Lower(char c) {
    return char(std::tolower(static_cast<unsigned char>(c)));
}
} // namespace

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = Lower(c);
    return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

} // namespace eng
