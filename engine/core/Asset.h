#pragma once
// A reference to content by resource path ("Textures/Cars/Body0"), loaded on first use.
#include "engine/core/Resources.h"

#include <memory>
#include <string>

namespace eng {

template <class T> class Asset {
public:
    Asset() = default;
    Asset(std::string path) : m_Path(std::move(path)) {}
    Asset(std::shared_ptr<T> loaded, std::string path = {})
        : m_Path(std::move(path)), m_Loaded(std::move(loaded)) {}

    /// Points at `loaded`, named `path`, keeping the path's buffer: switching a sound's clip or a
    /// sprite's picture inside a physics step must not allocate.
    void Set(std::shared_ptr<T> loaded, const std::string& path) {
        m_Path.assign(path);
        m_Loaded = std::move(loaded);
    }

    const std::string& Path() const { return m_Path; }
    bool Empty() const { return m_Path.empty() && !m_Loaded; }
    /// The loaded resource; nullptr when the path is empty or names nothing.
    std::shared_ptr<T> Get() const {
        if (!m_Loaded && !m_Path.empty()) m_Loaded = Resources::Load<T>(m_Path);
        return m_Loaded;
    }
    T* operator->() const { return Get().get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::string m_Path;
    mutable std::shared_ptr<T> m_Loaded;
};

} // namespace eng
