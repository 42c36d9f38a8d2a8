#pragma once
// Reading content and writing player files safely.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Files {
public:
    /// Whole file as bytes, or nothing when it cannot be read.
    static std::optional<std::string> Read(const std::string& path);
    /// Writes `bytes` to `path` so that a crash at any moment leaves either the old file or the new one:
    /// temporary file beside it, flushed to disk, renamed over the old one, folder flushed.
    /// On failure the old file stays and `error` (if given) says which step failed.
    static bool WriteAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    static bool Exists(const std::string& path);
    static bool MakeDirs(const std::string& path);
    static std::string Join(std::string_view a, std::string_view b);

    /// Content is read through this hook so a phone can read from its packaged assets.
    using ContentReader = std::function<std::optional<std::string>(const std::string& fullPath)>;
    static void SetContentReader(ContentReader reader);
    static std::optional<std::string> ReadContentFile(const std::string& fullPath);
    /// Whether a content file exists, through the same hook's companion (packaged assets have no folders).
    using ContentProbe = std::function<bool(const std::string& fullPath)>;
    static void SetContentProbe(ContentProbe probe);
    static bool ContentFileExists(const std::string& fullPath);
};

} // namespace eng
