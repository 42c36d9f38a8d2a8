#pragma once
// The one list of handlers used everywhere: relays, widget events, gestures, scene notifications.
//
// Rules, the same for every event:
// - Add returns an id that is unique in the process; Remove takes it, RemoveAll removes every
//   handler of one owner.
// - A handler added with an owner is never called once the owner (or its object) was marked for
//   destruction, and is dropped then.
// - Raise calls the handlers present when it began, in the order they were added. A handler added
//   during a raise waits for the next one; a handler removed (or whose owner dies) during a raise is
//   not called by it.
// - A handler that throws is logged as "<name> handler failed: <what>"; the rest still run, unless
//   the event was made with HandlerFailure::StopTheRest.
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace eng {

class Component;

using EventHandlerId = int;

/// What a throwing handler does to the handlers after it in the same raise.
enum class HandlerFailure { RunTheRest, StopTheRest };

namespace event_detail {
EventHandlerId NextHandlerId();
/// The owner still exists and neither it nor its object is being destroyed.
bool OwnerAlive(const Component* owner, const std::weak_ptr<char>& ownerLife);
std::weak_ptr<char> LifeOf(const Component& owner);
/// Logs the failure of a handler of the event `name`; `what` may be null.
void LogFailure(const std::string& name, const char* what);
} // namespace event_detail

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// `name` appears in the log when a handler fails.
    explicit Event(std::string name = "Event", HandlerFailure failure = HandlerFailure::RunTheRest)
        : m_Name(std::move(name)), m_Failure(failure) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a handler that lives as long as the event.
    EventHandlerId Add(Handler handler) { return Push(nullptr, std::move(handler)); }
    /// Adds a handler that is never called once `owner` is marked for destruction.
    EventHandlerId Add(const Component& owner, Handler handler) { return Push(&owner, std::move(handler)); }
    /// As above; a null owner means the handler lives as long as the event.
    EventHandlerId Add(const Component* owner, Handler handler) { return Push(owner, std::move(handler)); }
    /// The same with a member function of the owner: `listener.Click.Add(*this, &Menu::OnPlay)`.
    template <class T> EventHandlerId Add(T& owner, void (T::*method)(Args...)) {
        return Push(&owner, [o = &owner, method](Args... args) { (o->*method)(args...); });
    }

    void Remove(EventHandlerId id) {
        for (Entry& e : m_Entries)
            if (e.id == id) e.removed = true;
        Compact();
    }
    /// Removes every handler added with `owner`.
    void RemoveAll(const Component& owner) { RemoveAll(&owner); }
    void RemoveAll(const Component* owner) {
        if (!owner) return;
        for (Entry& e : m_Entries)
            if (e.owner == owner) e.removed = true;
        Compact();
    }
    void Clear() {
        for (Entry& e : m_Entries)
            e.removed = true;
        Compact();
    }

    /// Handlers that a raise now would call.
    size_t Count() const {
        size_t n = 0;
        for (const Entry& e : m_Entries)
            if (Callable(e)) ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    /// Calls the live handlers (see the rules at the top). Never throws.
    void Raise(Args... args) {
        if (m_Entries.empty()) return;
        RaiseGuard guard(*this);
        const size_t count = m_Entries.size();
        for (size_t i = 0; i < count; ++i) {
            // A deque keeps this entry in place while a handler adds more behind it.
            const Entry& e = m_Entries[i];
            if (!Callable(e)) continue;
            if (!CallGuarded(e.handler, args...) && m_Failure == HandlerFailure::StopTheRest) return;
        }
    }

private:
    struct Entry {
        EventHandlerId id = 0;
        const Component* owner = nullptr; // compared only; reached only through ownerLife
        std::weak_ptr<char> ownerLife;
        Handler handler;
        bool removed = false;
    };

    // Entries are erased only when no raise runs, so a running handler never loses its storage.
    struct RaiseGuard {
        Event& event;
        explicit RaiseGuard(Event& ev) : event(ev) { ++event.m_Raising; }
        ~RaiseGuard() {
            --event.m_Raising;
            event.Compact();
        }
    };

    EventHandlerId Push(const Component* owner, Handler handler) {
        Entry e;
        e.id = event_detail::NextHandlerId();
        e.owner = owner;
        if (owner) e.ownerLife = event_detail::LifeOf(*owner);
        e.handler = std::move(handler);
        m_Entries.push_back(std::move(e));
        return m_Entries.back().id;
    }

    static bool Callable(const Entry& e) {
        return !e.removed && e.handler && (!e.owner || event_detail::OwnerAlive(e.owner, e.ownerLife));
    }

    bool CallGuarded(const Handler& handler, Args... args) const {
        try {
            handler(args...);
            return true;
        } catch (const std::exception& ex) {
            event_detail::LogFailure(m_Name, ex.what());
        } catch (...) {
            event_detail::LogFailure(m_Name, nullptr);
        }
        return false;
    }

    void Compact() {
        if (m_Raising > 0) return;
        std::erase_if(m_Entries, [](const Entry& e) { return !Callable(e); });
    }

    std::string m_Name;
    HandlerFailure m_Failure;
    std::deque<Entry> m_Entries;
    int m_Raising = 0;
};

} // namespace eng
