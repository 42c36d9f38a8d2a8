#pragma once
// The one place that calls libcurl: a blocking GET with the engine's limits, run on a worker thread.
#include <atomic>
#include <string>

namespace eng {
struct HttpOptions;
}

namespace eng::curl {

struct TransferResult {
    int status = 0;
    std::string body;
    std::string error; // empty on a completed transfer (any status)
};

/// Fetches `address` over http or https only (redirects included), following at most
/// `maxRedirects` redirects; stops soon after `cancel` turns true.
TransferResult Get(const std::string& address, const HttpOptions& options, int maxRedirects,
                   const std::atomic<bool>& cancel);

} // namespace eng::curl
