#pragma once
// Reading content and writing player files safely.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Files {
public:
    /// Largest file a reader takes whole unless it names a limit of its own: far above any scene,
    /// picture or sound the game ships, far below what would hurt a phone.
    static constexpr std::size_t MaxReadBytes = std::size_t(32) << 20;

    /// Whole file as bytes, or nothing (`error`, if given, says why) when it cannot be read, is a
    /// folder or holds more than `maxBytes`. The limit holds for files that do not know their size
    /// (pipes, devices): reading stops one byte past it.
    static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes = MaxReadBytes,
                                           std::string* error = nullptr);
    /// The first `count` bytes of a file (fewer when it is shorter) and its whole size, without
    /// reading the rest, so a reader can check a header against the size first.
    struct Head {
        std::string bytes;
        std::uint64_t size = 0;
    };
    static std::optional<Head> ReadHead(const std::string& path, std::size_t count,
                                        std::string* error = nullptr);
    /// Writes `bytes` to `path` so that a crash at any moment leaves either the old file or the new one:
    /// a new temporary file of a unique name beside it (created exclusively, never through a symlink),
    /// flushed to disk, renamed over the old one, folder flushed. A symlink at `path` is replaced, not
    /// followed. On failure the old file stays and `error` (if given) says which step failed.
    static bool WriteAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    /// Writes `bytes` to a new file `path`, never replacing anything there: when something of that name
    /// exists nothing is written and `exists` (if given) is set. A file left half written by a failure
    /// is removed again. False on failure, with `error` (if given) saying which step failed.
    static bool WriteNew(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                         bool* exists = nullptr);
    /// Whether `name` is a temporary file that WriteAtomic makes for the file `base` (both plain names).
    static bool IsTemporaryOf(std::string_view name, std::string_view base);
    /// Renames a damaged file aside as "path.damaged-YYYYMMDD-HHMMSS[-N]" so its bytes are kept; a
    /// symlink is moved itself, never followed. The new file's plain name, or empty when it failed
    /// (`error` says why).
    static std::string MoveAside(const std::string& path, std::string* error = nullptr);
    /// A name beside `path` for keeping a copy aside, one that no file (or symlink) has yet.
    static std::string AsideName(const std::string& path);
    /// Removes one file; a symlink is removed itself, never what it points to. True when it is gone.
    static bool Remove(const std::string& path, std::string* error = nullptr);
    /// Whether something of that name is there (a symlink counts, even one that leads nowhere).
    static bool Exists(const std::string& path);
    static bool MakeDirs(const std::string& path);
    static std::string Join(std::string_view a, std::string_view b);

    /// Content is read through this hook so a phone can read from its packaged assets. The reader
    /// refuses files larger than `maxBytes`.
    using ContentReader =
        std::function<std::optional<std::string>(const std::string& fullPath, std::size_t maxBytes)>;
    static void SetContentReader(ContentReader reader);
    static std::optional<std::string> ReadContentFile(const std::string& fullPath,
                                                      std::size_t maxBytes = MaxReadBytes);
    /// Whether a content file exists, through the same hook's companion (packaged assets have no folders).
    using ContentProbe = std::function<bool(const std::string& fullPath)>;
    static void SetContentProbe(ContentProbe probe);
    static bool ContentFileExists(const std::string& fullPath);
};

} // namespace eng
