#pragma once
// A multicast list of callbacks for the relays: handlers run one after another in the order they
// were added. A handler may belong to a component; it is skipped once that component is gone, so a
// relay that outlives its subscriber never calls into freed memory.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <utility>

template <class... Args> class HandlerList {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler that lives as long as the list.
    void Add(Handler handler) { m_Entries.push_back({std::move(handler), {}, false}); }
    /// Adds a handler that stops being called once `owner` is destroyed.
    void Add(eng::Component& owner, Handler handler) {
        m_Entries.push_back({std::move(handler), eng::Ref<eng::Component>(&owner), true});
    }
    HandlerList& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    /// Handlers added so far (including those whose owner is gone).
    size_t Count() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }

    /// Calls every live handler in order. A handler that throws stops the ones after it for this
    /// call; the failure goes to the log and not to the caller (a physics step, a draw).
    void Invoke(const char* what, Args... args) const {
        // Handlers may subscribe more handlers while running: those wait for the next call.
        const size_t count = m_Entries.size();
        for (size_t i = 0; i < count; ++i) {
            const Entry& e = m_Entries[i];
            if (e.owned && !e.owner) continue;
            try {
                e.handler(args...);
            } catch (const std::exception& ex) {
                eng::Log::Error(std::string(what) + " handler failed: " + ex.what());
                return;
            } catch (...) {
                eng::Log::Error(std::string(what) + " handler failed");
                return;
            }
        }
    }

private:
    struct Entry {
        Handler handler;
        eng::Ref<eng::Component> owner;
        bool owned;
    };
    // A deque keeps the running handler in place while another is added behind it.
    std::deque<Entry> m_Entries;
};
