/*
 * Reads and parses a bundle on a background thread and hands the outcome to the polling thread.
 * Start and StartCached launch Fetch, which touches no member and returns everything in a Result.
 * IsDone moves that Result into the object, so the error, the cache flag and the bundle mean
 * something only after it has returned true.
 */
#include "engine/bundle/BundleDownload.h"

#include "engine/bundle/BundleCache.h"
#include "engine/bundle/SceneBundle.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <chrono>

namespace eng {

namespace {

constexpr std::string_view kFileScheme = "file://";

/// The file an address names; empty when the address is not a local one.
std::string LocalPath(const std::string& address) {
    if (address.starts_with(kFileScheme)) return address.substr(kFileScheme.size());
    if (address.find("://") != std::string::npos) return {};
    return address;
}

} // namespace

// Runs on the background thread, so warnings are collected in the result instead of being logged
// here.
BundleDownload::Result BundleDownload::Fetch(const std::string& address, bool cached, int version) {
    Result r;
    std::optional<std::string> bytes;
    if (cached) {
        bytes = BundleCache::Read(address, version);
        r.fromCache = bytes.has_value();
    }
    if (!bytes) {
        std::string path = LocalPath(address);
        if (path.empty()) {
            r.error =
                "Scene bundle " + address + " couldn't be fetched: only the packaged data folder is read";
            return r;
        }
        bytes = Files::ReadContentFile(path);
        if (!bytes) {
            r.error = "Scene bundle " + address + " couldn't be read";
            return r;
        }
    }
    r.bundle = SceneBundle::Parse(*bytes, address, r.error);
    if (!r.bundle) {
        r.fromCache = false;
        return r;
    }
    // The copy is written only after the bytes have parsed, so a damaged file is not cached.
    // Failing to write it costs a warning, not the bundle.
    if (cached && !r.fromCache) {
        std::string why;
        if (!BundleCache::Write(address, version, *bytes, &why))
            r.warnings.push_back("Scene bundle " + address + " was not cached: " + why);
    }
    return r;
}

std::shared_ptr<BundleDownload> BundleDownload::Start(std::string address) {
    auto d = std::make_shared<BundleDownload>();
    d->m_Address = address;
    // The address is captured by value, since this function returns while the thread may still be
    // reading.
    d->m_Future = std::async(std::launch::async, [address] { return Fetch(address, false, 0); });
    return d;
}

std::shared_ptr<BundleDownload> BundleDownload::StartCached(std::string address, int version) {
    auto d = std::make_shared<BundleDownload>();
    d->m_Address = address;
    d->m_Future =
        std::async(std::launch::async, [address, version] { return Fetch(address, true, version); });
    return d;
}

BundleDownload::~BundleDownload() {
    // Once IsDone has taken the result, the future is no longer valid and there is nothing to wait
    // for.
    if (m_Future.valid()) m_Future.wait();
}

// The zero wait makes this a poll that does not block. A future gives its result once, so m_Done
// remembers the end, and the warnings are logged a single time.
bool BundleDownload::IsDone() {
    if (m_Done) return true;
    if (!m_Future.valid() || m_Future.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    m_Result = m_Future.get();
    m_Done = true;
    for (const std::string& w : m_Result.warnings)
        Log::Warning(w);
    return true;
}

std::shared_ptr<SceneBundle> BundleDownload::TakeBundle() {
    if (!IsDone()) return nullptr;
    // Moving the pointer out leaves null behind, which is what a second call returns.
    return std::move(m_Result.bundle);
}

} // namespace eng
