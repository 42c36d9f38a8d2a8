#pragma once
// The parental gate popup ("Lock/NumLockView"): holds the action to run once a grown-up solved
// its puzzle, and the one to run when the popup is closed instead.
#include "engine/core/Component.h"

#include <functional>

class NumLockView : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "NumLockView";

    /// Stores the two actions; either may be empty.
    void SetCallbacks(std::function<void()> onPassed, std::function<void()> onCancel);
    /// The puzzle was solved: runs the on-passed action, if set.
    void Pass();
    /// The close button: runs the cancel action, if set, and removes the popup at once.
    void Close();

    bool HasOnPassed() const { return bool(m_OnPassed); }
    bool HasOnCancel() const { return bool(m_OnCancel); }

private:
    std::function<void()> m_OnPassed;
    std::function<void()> m_OnCancel;
};
