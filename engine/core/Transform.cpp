/*
 * Keeps a tree of local placements and works out world values on request by walking up the
 * parents; no world value is cached. Setters store local values, converting world input through
 * the parent, and then call Touch. Touch stamps the change and, when something in the subtree is
 * watched, moves the counter physics polls. Each node's watched count includes its whole subtree,
 * so re-parenting has to carry it from one chain to the other.
 */
#include "engine/core/Transform.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace eng {

namespace {
// One counter for all Transforms, so stamps compare across a chain. If a child has stamp 7 and its
// parent then moves, the parent gets 8 and the child's Version() becomes 8; separate counters
// could leave the parent's change hidden below 7.
unsigned g_Stamp = 0;
}

void Transform::Touch() {
    m_Version = ++g_Stamp;
    if (m_WatchedInSubtree > 0) ++s_WatchedChanges;
}

void Transform::AddWatchers(int n) {
    AddWatchedInSubtree(this, n);
    ++s_WatchedChanges; // a new watcher starts from what it sees now; a leaving one changes the set
}

void Transform::AddWatchedInSubtree(Transform* t, int n) {
    if (n == 0) return;
    for (; t; t = t->m_Parent)
        t->m_WatchedInSubtree += n;
}

unsigned Transform::Version() const {
    unsigned v = m_Version;
    for (Transform* p = m_Parent; p; p = p->m_Parent)
        v = std::max(v, p->m_Version);
    return v;
}

void Transform::SetLocalPosition(Vector3 p) {
    m_Position = p;
    Touch();
}
void Transform::SetLocalRotation(Quaternion r) {
    m_Rotation = r.Normalized();
    Touch();
}
void Transform::SetLocalScale(Vector3 s) {
    m_Scale = s;
    Touch();
}

Matrix4 Transform::LocalToWorld() const {
    Matrix4 local = Matrix4::TRS(m_Position, m_Rotation, m_Scale);
    return m_Parent ? m_Parent->LocalToWorld() * local : local;
}

Vector3 Transform::Position() const {
    return m_Parent ? m_Parent->TransformPoint(m_Position) : m_Position;
}

Quaternion Transform::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * m_Rotation : m_Rotation;
}

Vector3 Transform::LossyScale() const {
    return m_Parent ? Vector3::Scale(m_Parent->LossyScale(), m_Scale) : m_Scale;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(p) : p);
}

// The parent's rotation is taken off first: a world angle of 90 under a parent at 30 is stored as
// 60.
void Transform::SetRotation(Quaternion r) {
    SetLocalRotation(m_Parent ? m_Parent->Rotation().Inverse() * r : r);
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // A parent from this node's own subtree would close a loop, and every walk up the parents
    // would then never end.
    if (parent == m_Parent || parent == this || (parent && parent->IsChildOf(this))) return;
    // World values are read while the old parent is still linked.
    Vector3 pos = Position();
    Quaternion rot = Rotation();
    Vector3 scale = LossyScale();
    if (m_Parent) std::erase(m_Parent->m_Children, this);
    // Must run before m_Parent changes, while the old chain can still be reached.
    AddWatchedInSubtree(m_Parent, -m_WatchedInSubtree);
    m_Parent = parent;
    if (parent) parent->m_Children.push_back(this);
    AddWatchedInSubtree(parent, m_WatchedInSubtree);
    if (keepWorld) {
        SetPosition(pos);
        SetRotation(rot);
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        // World scale 3 under a parent scale of 2 is stored as 1.5. A zero parent scale cannot be
        // divided out, so the world value is kept as it is.
        auto safe = [](float a, float b) { return b != 0 ? a / b : a; };
        m_Scale = {safe(scale.x, ps.x), safe(scale.y, ps.y), safe(scale.z, ps.z)};
    }
    Touch();
    m_Owner.SetSceneRecursive(parent ? parent->m_Owner.GetScene() : m_Owner.GetScene());
    m_Owner.UpdateActiveInHierarchy(parent ? parent->m_Owner.ActiveInHierarchy() : true);
}

int Transform::SiblingIndex() const {
    if (!m_Parent) return 0;
    auto& c = m_Parent->m_Children;
    return int(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& c = m_Parent->m_Children;
    std::erase(c, this);
    // The list is already one shorter here, so the index counts without this child: moving A to 2
    // in A, B, C gives B, C, A, and 9 is clamped to the same place.
    index = std::clamp(index, 0, int(c.size()));
    c.insert(c.begin() + index, this);
}

// Takes the first child that matches at each level and does not go back to try a sibling of the
// same name. An empty path returns this Transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* ch : cur->m_Children)
            if (ch->m_Owner.Name() == part) {
                next = ch;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_Parent)
        t = t->m_Parent;
    return t;
}

} // namespace eng
