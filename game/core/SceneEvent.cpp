/*
 * Keeps callbacks in a list under rising ids and calls them from a copy of that list. An owner's
 * life is watched through a weak pointer, so a destroyed owner needs no explicit removal.
 */
#include "game/core/SceneEvent.h"

#include "engine/core/Component.h"

#include <algorithm>

int SceneEvent::Add(Callback callback) {
    return Add(nullptr, std::move(callback));
}

int SceneEvent::Add(const eng::Component* owner, Callback callback) {
    Entry e;
    e.id = m_NextId++;
    e.owner = owner;
    if (owner) e.ownerLife = owner->Life();
    e.callback = std::move(callback);
    m_Entries.push_back(std::move(e));
    return m_Entries.back().id;
}

void SceneEvent::Remove(int id) {
    std::erase_if(m_Entries, [id](const Entry& e) { return e.id == id; });
}

void SceneEvent::RemoveAll(const eng::Component* owner) {
    if (!owner) return;
    std::erase_if(m_Entries, [owner](const Entry& e) { return e.owner == owner; });
}

void SceneEvent::Raise(const std::string& sceneName) {
    // An entry without an owner has an empty weak pointer, which also counts as expired, so the
    // owner must be tested first.
    std::erase_if(m_Entries, [](const Entry& e) { return e.owner && e.ownerLife.expired(); });
    // Callbacks may change m_Entries, which would invalidate a loop over it. One added during this
    // call is first called by the next Raise.
    auto entries = m_Entries;
    for (const Entry& e : entries) {
        // Skip callbacks removed, or whose owner died, during this very call.
        bool stillThere =
            std::any_of(m_Entries.begin(), m_Entries.end(), [&](const Entry& x) { return x.id == e.id; });
        if (!stillThere || (e.owner && e.ownerLife.expired())) continue;
        if (e.callback) e.callback(sceneName);
    }
}

size_t SceneEvent::Count() const {
    size_t n = 0;
    // Entries of dead owners stay listed until the next Raise, so they are skipped here.
    for (const Entry& e : m_Entries)
        if (!e.owner || !e.ownerLife.expired()) ++n;
    return n;
}
