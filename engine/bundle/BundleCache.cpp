/*
 * Keeps each fetched bundle as one file whose name is computed from the address and version, so no
 * index is needed. One lock is held through each read, write, clear and count, which keeps threads
 * of this process from meeting halfway. Folder takes no lock and can therefore be called while it
 * is held.
 */
#include "engine/bundle/BundleCache.h"

#include "engine/core/Files.h"
#include "engine/core/Platform.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>

namespace eng {

namespace {

std::mutex g_Lock;
constexpr const char* kCopyEnding = ".cached";

// The file name comes from a hash of the address, so no address can steer it out of the folder.
std::string CopyName(std::string_view address, int version) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (char c : address) {
        // The cast keeps bytes above 127 from being sign-extended, which would change the hash
        // where char is signed.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    char name[64];
    // The hash is padded to 16 hex digits, so version 3 gives 16 digits followed by "-v3.cached";
    // the longest version still fits the buffer.
    std::snprintf(name, sizeof name, "%016llx-v%d%s", static_cast<unsigned long long>(h), version,
                  kCopyEnding);
    return name;
}

} // namespace

std::string BundleCache::Folder() {
    return Files::Join(Platform::DataDir(), "BundleCache");
}

std::optional<std::string> BundleCache::Read(std::string_view address, int version) {
    std::lock_guard guard(g_Lock);
    return Files::Read(Files::Join(Folder(), CopyName(address, version)));
}

bool BundleCache::Write(std::string_view address, int version, std::string_view bytes, std::string* error) {
    std::lock_guard guard(g_Lock);
    if (!Files::MakeDirs(Folder())) {
        if (error) *error = "cannot make the folder " + Folder();
        return false;
    }
    return Files::WriteAtomic(Files::Join(Folder(), CopyName(address, version)), bytes, error);
}

void BundleCache::Clear() {
    std::lock_guard guard(g_Lock);
    std::error_code ec;
    // The ending is compared so that other files in the folder stay. A missing folder gives an
    // empty walk.
    for (auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        if (entry.path().extension() == kCopyEnding) std::filesystem::remove(entry.path(), ec);
}

size_t BundleCache::Count() {
    std::lock_guard guard(g_Lock);
    size_t n = 0;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        if (entry.path().extension() == kCopyEnding) ++n;
    return n;
}

} // namespace eng
