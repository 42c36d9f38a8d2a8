#pragma once
// Idle copies of one template kept under a holder object, so that chains built and removed again and
// again reuse their links instead of making new objects each time.
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Object;
class Template;
} // namespace eng

class ObjectPool {
public:
    /// Makes `count` inactive copies of `tmpl` at the origin, named `name`, under `idleParent`.
    ObjectPool(std::shared_ptr<eng::Template> tmpl, int count, std::string name, eng::Object* idleParent);

    /// The first idle copy, activated; a new copy (left active) when every copy is in use.
    eng::Object* Get();
    /// Takes `object` back: under the holder, renamed to the pool's name, inactive.
    void Release(eng::Object* object);
    /// Stops tracking `object` (it is about to be destroyed).
    void Forget(eng::Object* object);

    /// How many copies the pool has made in all.
    int Created() const { return m_Created; }
    /// Copies it tracks (idle and in use).
    int Count() const { return int(m_Objects.size()); }
    /// Whether `object` is one of the pool's copies.
    bool Owns(const eng::Object* object) const;
    const std::vector<eng::Ref<eng::Object>>& Objects() const { return m_Objects; }

private:
    eng::Object* MakeCopy();

    std::vector<eng::Ref<eng::Object>> m_Objects;
    std::shared_ptr<eng::Template> m_Template;
    std::string m_Name;
    eng::Ref<eng::Object> m_IdleParent;
    int m_Created = 0;
};
