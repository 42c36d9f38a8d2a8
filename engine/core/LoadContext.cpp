/*
 * Keeps track of where a reader is in a document and turns names in the text into object pointers.
 * References are queued by DeferObject during reading and settled by ResolveAll, which has to run
 * after the roots are added and their children exist. SaveContext works the other way round:
 * PathOf yields either a path or an "@N" token, and Resolve reads that token as an index into the
 * list given to SetExternals, so the list's order must not change in between.
 */
#include "engine/core/LoadContext.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <string>

namespace eng {

LoadContext::LoadContext(std::string documentName, const LoadContext* outer)
    : m_Document(std::move(documentName)), m_Outer(outer), m_Depth(outer ? outer->m_Depth : 0),
      m_ResourceUses(outer ? outer->m_ResourceUses : nullptr) {}

void LoadContext::DeferObject(std::string path, std::function<void(Object*)> set) {
    // The place is put into words now, because the current object, component and keys have moved
    // on by the time ResolveAll reports a missing target.
    m_Pending.push_back({std::move(path), m_Current, Where(), std::move(set)});
}

Object* LoadContext::Resolve(std::string_view path, Object* from) const {
    if (path.empty()) return nullptr;
    // Without an externals list, a path starting with '@' is looked up like an ordinary root name.
    if (path[0] == '@' && m_Externals) {
        size_t index = size_t(std::strtoul(std::string(path.substr(1)).c_str(), nullptr, 10));
        return index < m_Externals->size() ? (*m_Externals)[index] : nullptr;
    }
    if (path == ".") return from;
    if (path.starts_with("./")) return from ? from->FindChild(path.substr(2)) : nullptr;
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    // Several roots may share a name, so a failed child lookup moves on to the next one.
    // "Car/Body" gives the head "Car" and the rest "Body".
    for (Object* root : m_Roots) {
        if (root->Name() != head) continue;
        if (slash == std::string_view::npos) return root;
        if (Object* o = root->FindChild(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

void LoadContext::ResolveAll() {
    // The queue is moved out first, so a setter that defers another reference does not grow the
    // vector being walked. Such an entry waits for the next ResolveAll.
    auto pending = std::move(m_Pending);
    m_Pending.clear();
    for (auto& p : pending) {
        Object* o = Resolve(p.path, p.from);
        if (!o) Log::Warning(p.where + ": reference to missing object '" + p.path + "'");
        // The setter also runs for a missing target, with nullptr.
        p.set(o);
    }
}

std::string LoadContext::Where() const {
    std::string where = m_Document;
    std::string path;
    for (Object* o = m_Current; o; o = o->Parent()) {
        path = path.empty() ? o->Name() : o->Name() + "/" + path;
        // Stops at a root of this document, so parents above it are not named.
        if (std::find(m_Roots.begin(), m_Roots.end(), o) != m_Roots.end()) break;
    }
    const char* sep = ": ";
    if (!path.empty()) {
        where += sep + ("object '" + path + "'");
        sep = ", ";
    }
    if (!m_Component.empty()) {
        where += sep + ("component '" + m_Component + "'");
        sep = ", ";
    }
    if (!m_Keys.empty()) {
        std::string key;
        // An index joins without a dot: "_Steps", "[2]", "x" become "_Steps[2].x".
        for (const std::string& k : m_Keys)
            key += (key.empty() || k.starts_with('[')) ? k : "." + k;
        where += sep + ("key '" + key + "'");
    }
    return where;
}

void LoadContext::Warn(const std::string& message) const {
    Log::Warning(Where() + ": " + message);
}

void LoadContext::Fail(const std::string& message) const {
    Log::Error(Where() + ": " + message);
}

bool LoadContext::Includes(const std::string& templatePath, std::string& chain) const {
    bool found = false;
    std::vector<const LoadContext*> outward;
    // The walk goes on after a match, since the chain needs each including document.
    for (const LoadContext* c = this; c; c = c->m_Outer) {
        outward.push_back(c);
        found = found || c->m_Document == templatePath;
    }
    chain.clear();
    for (auto it = outward.rbegin(); it != outward.rend(); ++it)
        chain += (*it)->m_Document + " -> ";
    chain += templatePath;
    return found;
}

std::string SaveContext::PathOf(Object* o) {
    if (!o) return {};
    if (o->GetTransform().IsChildOf(&m_Root->GetTransform())) {
        std::string path;
        for (Object* cur = o; cur; cur = cur->Parent()) {
            path = path.empty() ? cur->Name() : cur->Name() + "/" + path;
            if (cur == m_Root) break;
        }
        return path;
    }
    // An object met before keeps its number, so repeated references share one token.
    for (size_t i = 0; i < m_Externals.size(); ++i)
        if (m_Externals[i] == o) return "@" + std::to_string(i);
    m_Externals.push_back(o);
    return "@" + std::to_string(m_Externals.size() - 1);
}

} // namespace eng
