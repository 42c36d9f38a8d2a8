#pragma once
// The store's in-app review service: ask for a review flow, then launch it with what the request
// returned. Both steps finish in the platform's background and are polled. The store alone decides
// whether a dialog is shown. The desktop backend completes both steps at once; every launched flow
// is traced as `review launched`.
#include <atomic>
#include <memory>
#include <string>

namespace eng {

/// What a successful request hands to the launch.
struct ReviewInfo {
    std::string token;
};

/// One step of the review service.
class ReviewOperation {
public:
    /// True once the step finished; the accessors below are meaningful from then on.
    bool IsDone() const { return m_Done.load(std::memory_order_acquire); }
    /// Empty when the step succeeded.
    const std::string& Error() const { return m_Error; }
    /// The request's result.
    const ReviewInfo& Info() const { return m_Info; }
    /// The launch's result: whether the store reports the flow as successful.
    bool Success() const { return m_Success; }

    /// Backends finish the step with this, from any thread, once.
    void Complete(std::string error, ReviewInfo info = {}, bool success = false);

private:
    std::string m_Error;
    ReviewInfo m_Info;
    bool m_Success = false;
    std::atomic<bool> m_Done{false};
};

/// The platform side (the store's library on a phone, the desktop stand-in, test doubles).
class ReviewBackend {
public:
    virtual ~ReviewBackend() = default;
    /// Starts asking the store for a review flow; completes `op` when the store answers.
    virtual void RequestFlow(std::shared_ptr<ReviewOperation> op) = 0;
    /// Starts the flow described by `info`; completes `op` when the flow ends.
    virtual void LaunchFlow(const ReviewInfo& info, std::shared_ptr<ReviewOperation> op) = 0;
};

class ReviewService {
public:
    /// Asks the store for a review flow.
    static std::shared_ptr<ReviewOperation> RequestFlow();
    /// Launches the flow that a finished request returned.
    static std::shared_ptr<ReviewOperation> LaunchFlow(const ReviewInfo& info);
    /// Replaces the platform side; nullptr puts the desktop stand-in back.
    static void SetBackend(std::shared_ptr<ReviewBackend> backend);
};

} // namespace eng
