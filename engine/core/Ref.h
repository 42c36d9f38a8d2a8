#pragma once
// Weak handles: a Ref turns empty the moment its target is destroyed.
#include <memory>

namespace eng {

/// Every object and component owns one of these; handles watch it.
using LifeToken = std::shared_ptr<char>;

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U> Ref(const Ref<U>& other) { Reset(other.Get()); }

    void Reset(T* target = nullptr) {
        m_Ptr = target;
        m_Life = target ? target->Life() : std::weak_ptr<char>{};
    }
    /// The target, or nullptr once it was destroyed.
    T* Get() const { return m_Life.expired() ? nullptr : m_Ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* m_Ptr = nullptr;
    std::weak_ptr<char> m_Life;
};

} // namespace eng
