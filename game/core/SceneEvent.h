#pragma once
// A list of callbacks that receive a scene name, called in the order they were added. A callback
// added with an owner is never called after its owner was destroyed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Component;
}

class SceneEvent {
public:
    using Callback = std::function<void(const std::string& sceneName)>;

    /// Adds a callback; returns its id for Remove.
    int Add(Callback callback);
    /// Adds a callback that lives no longer than `owner`.
    int Add(const eng::Component* owner, Callback callback);
    void Remove(int id);
    /// Removes every callback added with `owner`.
    void RemoveAll(const eng::Component* owner);
    /// Calls every live callback; callbacks may add or remove callbacks while it runs.
    void Raise(const std::string& sceneName);
    size_t Count() const;

private:
    struct Entry {
        int id = 0;
        const eng::Component* owner = nullptr;
        std::weak_ptr<char> ownerLife;
        Callback callback;
    };
    std::vector<Entry> m_Entries;
    int m_NextId = 1;
};
