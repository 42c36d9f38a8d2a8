/*
 * Runs the two review steps through a replaceable backend. Each call creates an operation, hands
 * it to the backend and returns it for polling; the desktop backend has already completed it by
 * then.
 */
#include "engine/platform/ReviewService.h"

#include "engine/core/Trace.h"

namespace eng {

namespace {

/// Desktops have no store: a request always gets a flow and the flow always "succeeds" at once.
class DesktopReview final : public ReviewBackend {
public:
    void RequestFlow(std::shared_ptr<ReviewOperation> op) override {
        op->Complete({}, ReviewInfo{"desktop"});
    }
    void LaunchFlow(const ReviewInfo&, std::shared_ptr<ReviewOperation> op) override {
        op->Complete({}, {}, true);
    }
};

std::shared_ptr<ReviewBackend>& Backend() {
    // Created on first use, so it is ready even for calls made during static initialisation.
    static std::shared_ptr<ReviewBackend> backend = std::make_shared<DesktopReview>();
    return backend;
}

} // namespace

void ReviewOperation::Complete(std::string error, ReviewInfo info, bool success) {
    // Later completions are ignored, so a result already seen stays as it was.
    if (IsDone()) return;
    m_Error = std::move(error);
    m_Info = std::move(info);
    m_Success = success;
    // Stored last with release order: a poller whose IsDone() returns true also sees the three
    // fields above.
    m_Done.store(true, std::memory_order_release);
}

std::shared_ptr<ReviewOperation> ReviewService::RequestFlow() {
    auto op = std::make_shared<ReviewOperation>();
    Backend()->RequestFlow(op);
    return op;
}

std::shared_ptr<ReviewOperation> ReviewService::LaunchFlow(const ReviewInfo& info) {
    auto op = std::make_shared<ReviewOperation>();
    Trace::Emit("review", "launched");
    Backend()->LaunchFlow(info, op);
    return op;
}

void ReviewService::SetBackend(std::shared_ptr<ReviewBackend> backend) {
    Backend() = backend ? std::move(backend) : std::make_shared<DesktopReview>();
}

} // namespace eng
