/*
 * Runs each web request on its own thread and lets the main thread poll for the answer. The handle
 * and the worker share one State, and the `finished` flag decides who may touch the result: the
 * worker until it is set, readers afterwards. Threads are kept in a process-wide list, joined when
 * a later Get finds them finished or when WaitForAll is called.
 */
#include "engine/net/HttpRequest.h"

#include "engine/backend/curl/CurlTransfer.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

// Held by shared_ptr from the handle, the worker's lambda and the worker list, so it outlives
// whichever goes first.
struct HttpRequest::State {
    std::atomic<bool> cancel{false};
    std::atomic<bool> finished{false};
    curl::TransferResult result; // written by the worker before `finished`, read after it
};

namespace {

struct Worker {
    std::thread thread;
    std::shared_ptr<HttpRequest::State> state;
};

// The workers belong to the process, not to a handle, so a dropped request never blocks the main
// thread: its worker ends by itself soon after the cancel and is joined later.
std::mutex g_WorkersMutex;
// Destroying a std::thread that is still joinable terminates the process, so an entry must be
// joined before it is dropped.
std::vector<Worker> g_Workers;

// Takes the finished workers out under the lock but joins them after releasing it. Setting
// `finished` is the last step of a worker's work, so these joins are short.
void JoinFinished() {
    std::vector<Worker> finished;
    {
        std::lock_guard lock(g_WorkersMutex);
        auto done = std::stable_partition(g_Workers.begin(), g_Workers.end(),
                                          [](const Worker& w) { return !w.state->finished.load(); });
        std::move(done, g_Workers.end(), std::back_inserter(finished));
        g_Workers.erase(done, g_Workers.end());
    }
    for (Worker& w : finished)
        w.thread.join();
}

bool IsWebAddress(const std::string& address) {
    std::string head = address.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// Body returns a reference, so it needs a string that outlives the call while there is no result.
const std::string kEmpty;

} // namespace

HttpRequest::HttpRequest(std::string address, std::shared_ptr<State> state)
    : m_Address(std::move(address)), m_State(std::move(state)) {}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string address, HttpOptions options) {
    JoinFinished();
    auto state = std::make_shared<State>();
    std::shared_ptr<HttpRequest> request(new HttpRequest(address, state));
    // A refused address starts no thread: the request is finished at once, with status 0 and an
    // error.
    if (!IsWebAddress(address)) {
        state->result.error = "only http and https addresses are fetched";
        state->finished = true;
        return request;
    }
    // Held from starting the thread until it is listed, so CancelAll and WaitForAll can't miss a
    // running one.
    std::lock_guard lock(g_WorkersMutex);
    std::thread thread([state, address = std::move(address), options] {
        state->result = curl::Get(address, options, MaxRedirects, state->cancel);
        // The release store pairs with the acquire loads of the readers: whoever sees true also
        // sees the whole result.
        state->finished.store(true, std::memory_order_release);
    });
    g_Workers.push_back({std::move(thread), std::move(state)});
    return request;
}

// Doesn't wait for the worker, which holds its own reference to the state.
HttpRequest::~HttpRequest() {
    Cancel();
    TraceOnce();
}

bool HttpRequest::IsDone() {
    if (!m_State->finished.load(std::memory_order_acquire)) return false;
    TraceOnce();
    return true;
}

bool HttpRequest::Succeeded() {
    return IsDone() && m_State->result.error.empty() && Status() >= 200 && Status() < 300;
}

// Empty while the transfer runs, so an empty string alone doesn't mean success. An answer outside
// 200..299 without another error reads like "status 404".
std::string HttpRequest::Error() const {
    if (!m_State->finished.load(std::memory_order_acquire)) return {};
    const curl::TransferResult& r = m_State->result;
    if (r.error.empty() && (r.status < 200 || r.status >= 300)) return "status " + std::to_string(r.status);
    return r.error;
}

int HttpRequest::Status() const {
    return m_State->finished.load(std::memory_order_acquire) ? m_State->result.status : 0;
}

const std::string& HttpRequest::Body() const {
    return m_State->finished.load(std::memory_order_acquire) ? m_State->result.body : kEmpty;
}

// Only sets a flag the transfer was given; IsDone stays false until the worker finishes.
void HttpRequest::Cancel() {
    m_State->cancel = true;
}

// Called from both IsDone and the destructor; the flag keeps it to one trace line a request.
void HttpRequest::TraceOnce() {
    if (m_Traced) return;
    m_Traced = true;
    // A transfer dropped while running shows as no answer, with no bytes.
    const bool finished = m_State->finished.load(std::memory_order_acquire);
    const int status = finished ? m_State->result.status : 0;
    const size_t bytes = finished ? m_State->result.body.size() : 0;
    Trace::Emit("http", "GET " + m_Address + " " + std::to_string(status) + " " + std::to_string(bytes));
}

void HttpRequest::CancelAll() {
    std::lock_guard lock(g_WorkersMutex);
    for (Worker& w : g_Workers)
        w.state->cancel = true;
}

// Cancels first so the joins needn't wait for full transfers, and empties the list under the lock
// so that it isn't held while joining.
void HttpRequest::WaitForAll() {
    CancelAll();
    std::vector<Worker> all;
    {
        std::lock_guard lock(g_WorkersMutex);
        all.swap(g_Workers);
    }
    for (Worker& w : all)
        w.thread.join();
}

int HttpRequest::Running() {
    std::lock_guard lock(g_WorkersMutex);
    return int(std::count_if(g_Workers.begin(), g_Workers.end(),
                             [](const Worker& w) { return !w.state->finished.load(); }));
}

} // namespace eng
