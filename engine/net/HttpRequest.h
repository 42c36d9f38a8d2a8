#pragma once
// One HTTP GET in the background. The transfer runs on a worker thread of its own; the game polls
// IsDone from the main thread and then reads the status and the body. Only http and https
// addresses are fetched (redirects too, at most MaxRedirects of them), within a connect timeout,
// a total timeout and a size cap. Each request shows once on the trace as
// `http GET ADDRESS STATUS BYTES` (status 0 when no answer came: refused, timed out, cancelled).
// Dropping the last handle cancels the transfer; so does a scene switch (CancelAll).
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

namespace eng {

struct HttpOptions {
    /// Seconds to wait for the connection (name look-up included).
    float connectTimeout = 5;
    /// Seconds the whole transfer may take, connection included.
    float totalTimeout = 10;
    /// Largest body accepted; a longer one ends the transfer with an error.
    size_t maxBytes = size_t(1) << 20;
};

class HttpRequest {
public:
    static constexpr int MaxRedirects = 3;

    /// Starts fetching `address`. An address that is not http or https fails at once (no thread,
    /// no connection); the handle reports the error like any other.
    static std::shared_ptr<HttpRequest> Get(std::string address, HttpOptions options = {});
    /// Cancels a transfer still running; never waits for it.
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    /// True once the transfer ended, with or without an error. Main thread.
    bool IsDone();
    /// True when done with no error and a 2xx status.
    bool Succeeded();
    /// Why it failed (transport errors, the size cap, a status outside 2xx); empty otherwise.
    std::string Error() const;
    /// The HTTP status of the last response, 0 when none arrived.
    int Status() const;
    /// The body received (complete only when Succeeded).
    const std::string& Body() const;
    const std::string& Address() const { return m_Address; }
    /// Stops the transfer; it ends soon after with the error "cancelled".
    void Cancel();

    /// Cancels every transfer still running (at a scene switch, so nothing outlives its screen).
    static void CancelAll();
    /// Cancels and waits for every worker (when the engine shuts down).
    static void WaitForAll();
    /// Transfers whose worker has not finished yet.
    static int Running();

    struct State;

private:
    HttpRequest(std::string address, std::shared_ptr<State> state);
    void TraceOnce();
    std::string m_Address;
    std::shared_ptr<State> m_State;
    bool m_Traced = false;
};

} // namespace eng
