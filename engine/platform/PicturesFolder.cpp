/*
 * Finds the pictures folder by reading the user-dirs settings, falling back to a folder under
 * HOME. Path() gathers the environment and the file's text, and FromUserDirs() parses that text
 * without touching either.
 */
#include "engine/platform/PicturesFolder.h"

#include "engine/core/Files.h"

#include <cstdlib>

namespace eng {

namespace {

std::string Env(const char* name) {
    // getenv returns null for an unset variable, which std::string must not be built from; unset
    // and empty therefore look alike to callers.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // The carriage return is what remains of a CRLF line end after splitting at the newline.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

/// The quoted value of the file's format ("$HOME/Pictures" or "/an/absolute/path"), unescaped.
std::string Unquote(std::string_view value) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
    value = value.substr(1, value.size() - 2);
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        // A backslash is dropped and the character after it kept literally; a lone one at the end
        // stays.
        if (value[i] == '\\' && i + 1 < value.size()) ++i;
        out += value[i];
    }
    return out;
}

} // namespace

std::string PicturesFolder::FromUserDirs(std::string_view text, std::string_view home) {
    constexpr std::string_view Key = "XDG_PICTURES_DIR";
    std::string found;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.starts_with(Key)) continue;
        std::string_view rest = Trim(line.substr(Key.size()));
        // Refuses longer keys that merely begin with this one.
        if (!rest.starts_with('=')) continue;
        std::string value = Unquote(Trim(rest.substr(1)));
        if (value.starts_with("$HOME")) {
            // Index 5 follows "$HOME": with home "/home/me", "$HOME/Art" becomes "/home/me/Art",
            // while "$HOMES/Art" is skipped.
            if (home.empty() || (value.size() > 5 && value[5] != '/')) continue;
            value = std::string(home) + value.substr(5);
        }
        // A relative or empty value would land somewhere unplanned; the last good line counts.
        if (value.starts_with('/')) found = value;
    }
    return found;
}

std::string PicturesFolder::Path() {
    const std::string home = Env("HOME");
    std::string config = Env("XDG_CONFIG_HOME");
    // A relative config path counts as unset.
    if (config.empty() || config.front() != '/') config = home.empty() ? std::string() : home + "/.config";
    if (!config.empty())
        if (auto text = Files::Read(config + "/user-dirs.dirs", 64 * 1024))
            if (std::string dir = FromUserDirs(*text, home); !dir.empty()) return dir;
    return home.empty() ? std::string() : home + "/Pictures";
}

} // namespace eng
