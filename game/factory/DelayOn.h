#pragma once
// A timed call on the game's clock (MgrTool, dropped at every scene switch) that only runs while
// its component still exists.
#include "engine/core/Ref.h"
#include "game/core/App.h"
#include "game/core/MgrTool.h"

#include <utility>

/// Calls `action(owner)` after `delay` seconds of game time, unless `owner` is gone by then.
template <class T, class F> void DelayOn(T& owner, float delay, F action) {
    MgrTool* tool = App::Tool();
    if (!tool) return;
    eng::Ref<T> self(&owner);
    tool->DelayCall(delay, [self, action = std::move(action)]() mutable {
        if (T* t = self.Get()) action(*t);
    });
}
