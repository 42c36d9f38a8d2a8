#pragma once
// A list of handlers for one kind of widget event, called in the order they were added. A handler
// added with an owner is never called once that owner was destroyed.
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

template <class... Args> class UIEvent {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler; returns its id for Remove.
    int Add(Handler handler) { return Add(nullptr, std::move(handler)); }
    /// Adds a handler that lives no longer than `owner`.
    int Add(const Component* owner, Handler handler) {
        Entry e;
        e.id = m_NextId++;
        e.owner = owner;
        if (owner) e.ownerLife = owner->Life();
        e.handler = std::move(handler);
        m_Entries.push_back(std::move(e));
        return m_Entries.back().id;
    }
    /// The same with a member function of the owner: `listener->Click.Add(*this, &Menu::OnPlay)`.
    template <class T> int Add(T& owner, void (T::*method)(Args...)) {
        T* o = &owner;
        return Add(&owner, [o, method](Args... args) { (o->*method)(args...); });
    }
    void Remove(int id) {
        std::erase_if(m_Entries, [id](const Entry& e) { return e.id == id; });
    }
    /// Removes every handler added with `owner`.
    void RemoveAll(const Component* owner) {
        std::erase_if(m_Entries, [owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() { m_Entries.clear(); }
    /// Live handlers.
    size_t Count() const {
        size_t n = 0;
        for (auto& e : m_Entries)
            if (Alive(e)) ++n;
        return n;
    }
    /// Calls every live handler present when the call began; handlers may add or remove handlers,
    /// and one removed while the list runs is not called.
    void Raise(Args... args) {
        std::erase_if(m_Entries, [](const Entry& e) { return !Alive(e); });
        std::vector<int> ids;
        ids.reserve(m_Entries.size());
        for (auto& e : m_Entries)
            ids.push_back(e.id);
        for (int id : ids) {
            Handler h;
            for (auto& e : m_Entries)
                if (e.id == id) {
                    if (Alive(e)) h = e.handler;
                    break;
                }
            if (h) h(args...);
        }
    }

private:
    struct Entry {
        int id = 0;
        const Component* owner = nullptr;
        std::weak_ptr<char> ownerLife;
        Handler handler;
    };
    static bool Alive(const Entry& e) {
        if (!e.owner) return true;
        auto life = e.ownerLife.lock();
        return life && !e.owner->IsDestroying();
    }
    std::vector<Entry> m_Entries;
    int m_NextId = 1;
};

} // namespace eng
