#pragma once
// Shared popups and services: the parental gate in front of grown-up actions, removing a popup
// after a while, and the store's in-app review request.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>

namespace eng {
class Object;
}

class MgrPrefab : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "MgrPrefab";
    /// The popup template of the parental gate, from the root of the resources.
    static constexpr const char* ParentalGatePath = "Lock/NumLockView";

    /// Shows the parental gate; `onPassed` runs once a grown-up solved it. Returns the popup, or
    /// nullptr (and an error on the log) when its template is missing.
    eng::Object* ShowParentalGate(std::function<void()> onPassed);
    /// Removes `target` now when `delay` is 0 (or less), otherwise after `delay` seconds of game
    /// time. The delayed removal is dropped at a scene switch; the target then dies with its scene.
    void DestroyLater(eng::Object* target, float delay);
    /// Asks the store for a review on the Google channels; elsewhere only logs "CreatReviewView".
    void RequestReview();

private:
    eng::Routine ReviewRoutine();
    /// Where popups go: the widget root of the scene, or the top of the scene while it has none.
    static eng::Object* PopupParent();
};
