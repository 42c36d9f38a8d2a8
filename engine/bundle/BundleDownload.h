#pragma once
// Fetching a scene bundle file in the background. Bundles come from the packaged data folder, so
// the address is a "file://" address or a plain path; other addresses end with an error. Poll
// IsDone from the main thread; then read Error, or take the bundle.
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class SceneBundle;

class BundleDownload {
public:
    /// Starts reading and parsing the bundle at `address`.
    static std::shared_ptr<BundleDownload> Start(std::string address);
    /// As Start, through the bundle cache: the cached copy for (address, version) when there is
    /// one, otherwise the file is read and a copy cached.
    static std::shared_ptr<BundleDownload> StartCached(std::string address, int version);
    /// Waits for a background read that is still running.
    ~BundleDownload();

    /// True once the download finished, with or without an error. Main thread.
    bool IsDone();
    /// Why the download failed; empty when it did not (or has not finished).
    const std::string& Error() const { return m_Result.error; }
    /// The bundle, once; nullptr before the end, after an error, or when already taken.
    std::shared_ptr<SceneBundle> TakeBundle();
    const std::string& Address() const { return m_Address; }
    /// Whether the bytes came from the cache.
    bool FromCache() const { return m_Result.fromCache; }

private:
    struct Result {
        std::shared_ptr<SceneBundle> bundle;
        std::string error;
        std::vector<std::string> warnings; // logged on the main thread
        bool fromCache = false;
    };
    static Result Fetch(const std::string& address, bool cached, int version);
    std::string m_Address;
    std::future<Result> m_Future;
    Result m_Result;
    bool m_Done = false;
};

} // namespace eng
