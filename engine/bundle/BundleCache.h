#pragma once
// The bundle cache: copies of fetched bundle files in the data folder, keyed by address and
// version, so the next request for the same pair reads the copy. Safe from background reads.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class BundleCache {
public:
    /// Where the copies live: DATA/BundleCache.
    static std::string Folder();
    /// The cached bytes for (address, version), if any.
    static std::optional<std::string> Read(std::string_view address, int version);
    /// Stores a copy; on failure the reason goes to `error` and nothing is cached.
    static bool Write(std::string_view address, int version, std::string_view bytes,
                      std::string* error = nullptr);
    /// Removes every cached copy.
    static void Clear();
    /// Number of cached copies.
    static size_t Count();
};

} // namespace eng
