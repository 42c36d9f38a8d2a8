/*
 * Puts the parental gate on screen, removes objects at once or later, and runs the store review as
 * a routine. Delayed removal goes through App's MgrTool, with the engine's own timed destroy
 * standing in when there is no tool. The review works in two stages, and the second starts only
 * when the first ended without an error.
 */
#include "game/core/MgrPrefab.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/platform/ReviewService.h"
#include "engine/ui/UIRoot.h"
#include "game/core/App.h"
#include "game/core/MgrTool.h"
#include "game/frontend/NumLockView.h"

#include <exception>

namespace {
void RemoveNow(eng::Object* target) {
    // The target may already be gone when a delayed call arrives; unused content is unloaded
    // either way.
    if (target) eng::Destroy(target);
    eng::Resources::UnloadUnused();
}
} // namespace

eng::Object* MgrPrefab::PopupParent() {
    // Popups go under the scene's widget root; a scene without one keeps them at its top level.
    eng::UIRoot* root = eng::UIRoot::Find();
    return root ? &root->GetObject() : nullptr;
}

eng::Object* MgrPrefab::ShowParentalGate(std::function<void()> onPassed) {
    auto tmpl = eng::Resources::Load<eng::Template>(ParentalGatePath);
    if (!tmpl) {
        eng::Log::Error("The parental gate popup " + std::string(ParentalGatePath) + " is missing");
        return nullptr;
    }
    eng::Object* parent = PopupParent();
    eng::Object* popup = parent ? eng::UIRoot::AddChild(parent, tmpl) : eng::Instantiate(tmpl);
    if (!popup) return nullptr;
    // A popup without the view is still returned, but onPassed is dropped and will not run.
    if (auto* gate = popup->GetComponentInChildren<NumLockView>(true))
        gate->SetCallbacks(std::move(onPassed), nullptr);
    else
        eng::Log::Warning("The parental gate popup has no NumLockView");
    return popup;
}

void MgrPrefab::DestroyLater(eng::Object* target, float delay) {
    if (delay <= 0) {
        RemoveNow(target);
        return;
    }
    // The object can be destroyed elsewhere during the delay, so the call holds a Ref and asks it
    // again instead of keeping the raw pointer.
    eng::Ref<eng::Object> keep(target);
    MgrTool* tool = App::Tool();
    if (!tool) {
        eng::Destroy(target, delay);
        return;
    }
    tool->DelayCall(delay, [keep] { RemoveNow(keep.Get()); });
}

void MgrPrefab::RequestReview() {
    App* app = App::Instance();
    // Without an App the channel counts as GoogleFree, so the review is still asked for.
    ExportType channel = app ? app->_ExportType : ExportType::GoogleFree;
    try {
        if (channel == ExportType::GoogleFree || channel == ExportType::GooglePaid)
            StartRoutine(ReviewRoutine());
        App::Log("CreatReviewView");
    } catch (const std::exception& e) {
        App::Log(e.what());
    }
}

eng::Routine MgrPrefab::ReviewRoutine() {
    App::Log("start: in app review");
    auto request = eng::ReviewService::RequestFlow();
    // The condition is named first: GCC 12 destroys a lambda made inside a co_await expression twice.
    auto answered = [request] { return request->IsDone(); };
    // An answer that is already there skips the wait.
    if (!answered()) co_await eng::WaitUntil(answered);
    if (!request->Error().empty()) {
        App::Log("requestFlowOperation open url ");
        co_return;
    }
    // The launch needs the info that the finished request carries.
    auto launch = eng::ReviewService::LaunchFlow(request->Info());
    auto ended = [launch] { return launch->IsDone(); };
    if (!ended()) co_await eng::WaitUntil(ended);
    if (!launch->Error().empty()) {
        App::Log("launchFlowOperation open url ");
        co_return;
    }
    App::Log(launch->Success() ? "review is successful !" : "Open URL over !");
}
