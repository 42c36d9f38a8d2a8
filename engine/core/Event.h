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
#include <optional>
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
/// Logs the failure of a handler of the event `name`; `what` is empty when it threw no exception.
void LogFailure(const std::string& name, const std::string& what);
} // namespace event_detail

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// `name` appears in the log when a handler fails.
    explicit Event(std::string name = "Event", HandlerFailure failure = HandlerFailure::RunTheRest)
        : m_Name(std::move(name)), m_Failure(failure) {}
    /// Tells a raise still running (a handler destroyed the event) to stop.
    ~Event() {
        for (RaiseFrame* f = m_InnermostRaise; f; f = f->outer)
            f->eventGone = true;
    }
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

    /// Calls the live handlers (see the rules at the top). Never throws. A handler may destroy the
    /// event itself (a listener whose object it destroys): the raise then ends quietly.
    void Raise(Args... args) {
        if (m_Entries.empty()) return;
        RaiseFrame frame{m_InnermostRaise};
        m_InnermostRaise = &frame;
        const size_t count = m_Entries.size();
        for (size_t i = 0; i < count; ++i) {
            // A deque keeps this entry in place while a handler adds more behind it.
            const Entry& e = m_Entries[i];
            if (!Callable(e)) continue;
            // Held here, so the handler outlives its entry if it destroys the event.
            std::shared_ptr<const Handler> handler = e.handler;
            std::optional<std::string> failure = CallGuarded(*handler, args...);
            if (frame.eventGone) {
                if (failure) event_detail::LogFailure("A destroyed event's", *failure);
                return;
            }
            if (!failure) continue;
            event_detail::LogFailure(m_Name, *failure);
            if (m_Failure == HandlerFailure::StopTheRest) break;
        }
        m_InnermostRaise = frame.outer;
        Compact();
    }

private:
    struct Entry {
        EventHandlerId id = 0;
        const Component* owner = nullptr; // compared only; reached only through ownerLife
        std::weak_ptr<char> ownerLife;
        std::shared_ptr<const Handler> handler;
        bool removed = false;
    };

    // One running raise; raises nest when a handler raises the same event again.
    struct RaiseFrame {
        RaiseFrame* outer = nullptr;
        bool eventGone = false;
    };

    EventHandlerId Push(const Component* owner, Handler handler) {
        Entry e;
        e.id = event_detail::NextHandlerId();
        e.owner = owner;
        if (owner) e.ownerLife = event_detail::LifeOf(*owner);
        if (handler) e.handler = std::make_shared<const Handler>(std::move(handler));
        m_Entries.push_back(std::move(e));
        return m_Entries.back().id;
    }

    static bool Callable(const Entry& e) {
        return !e.removed && e.handler && (!e.owner || event_detail::OwnerAlive(e.owner, e.ownerLife));
    }

    /// Empty when the handler returned; otherwise what it threw ("" when not an exception).
    static std::optional<std::string> CallGuarded(const Handler& handler, Args... args) {
        try {
            handler(args...);
            return std::nullopt;
        } catch (const std::exception& ex) {
            return std::string(ex.what());
        } catch (...) {
            return std::string();
        }
    }

    // Entries are erased only when no raise runs, so a running raise never loses its place.
    void Compact() {
        if (m_InnermostRaise) return;
        std::erase_if(m_Entries, [](const Entry& e) { return !Callable(e); });
    }

    std::string m_Name;
    HandlerFailure m_Failure;
    std::deque<Entry> m_Entries;
    RaiseFrame* m_InnermostRaise = nullptr;
};

} // namespace eng
