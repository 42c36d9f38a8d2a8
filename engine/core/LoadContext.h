#pragma once
// Bookkeeping while a document (scene or template) is read or written: object paths, deferred
// reference fix-ups, where the reader is (for log lines that name file, object, component and key),
// and the chain of templates being included (for cycles and the depth limit).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;

/// A resource path a document's field names, with the loader that must find it (for checkers).
struct ResourceUse {
    std::string where; ///< as LoadContext::Where()
    std::string path;
    bool (*loads)(const std::string& path) = nullptr;
};

class LoadContext {
public:
    /// `outer` is the document that includes this one as a template (nullptr for a top document).
    explicit LoadContext(std::string documentName, const LoadContext* outer = nullptr);
    void AddRoot(Object* root) { m_Roots.push_back(root); }
    /// The object whose component is being read ("./" paths start there).
    void SetCurrentObject(Object* o) { m_Current = o; }
    /// The component type being read; empty while reading the object's own keys.
    void SetCurrentComponent(std::string type) { m_Component = std::move(type); }
    /// Keys being read, outermost first ("_Steps", "[2]"); a scope keeps them balanced.
    void PushKey(std::string key) { m_Keys.push_back(std::move(key)); }
    void PopKey() { m_Keys.pop_back(); }
    /// Calls `set` with the object at `path` once every object of the document exists.
    void DeferObject(std::string path, std::function<void(Object*)> set);
    /// Outside objects a copy keeps referring to, by the token SaveContext gave them.
    void SetExternals(const std::vector<Object*>* externals) { m_Externals = externals; }
    /// Runs the deferred fix-ups; unresolved paths are logged and left empty.
    void ResolveAll();
    Object* Resolve(std::string_view path, Object* from) const;
    /// One warning line: the document, then the object, component and key being read.
    void Warn(const std::string& message) const;
    /// The same place, logged as an error (a refused part of the document).
    void Fail(const std::string& message) const;
    /// "file: object 'Car/Body', component 'Car', key '_Speed'" for the current place.
    std::string Where() const;
    const std::string& Document() const { return m_Document; }

    /// Whether `templatePath` is this document or one that includes it; `chain` gets the path of
    /// includes from the top document to here.
    bool Includes(const std::string& templatePath, std::string& chain) const;
    /// Collects every resource that fields of this document (and the templates it includes) name
    /// into `uses`; off unless a checker asks.
    void CollectResources(std::vector<ResourceUse>* uses) { m_ResourceUses = uses; }
    void NoteResource(const std::string& path, bool (*loads)(const std::string&)) {
        if (m_ResourceUses) m_ResourceUses->push_back({Where(), path, loads});
    }
    /// Object nesting depth, counted across included templates.
    int Depth() const { return m_Depth; }
    void EnterObject() { ++m_Depth; }
    void LeaveObject() { --m_Depth; }

private:
    struct Pending {
        std::string path;
        Object* from;
        std::string where;
        std::function<void(Object*)> set;
    };
    std::string m_Document;
    const LoadContext* m_Outer = nullptr;
    int m_Depth = 0;
    std::vector<Object*> m_Roots;
    Object* m_Current = nullptr;
    std::string m_Component;
    std::vector<std::string> m_Keys;
    std::vector<Pending> m_Pending;
    const std::vector<Object*>* m_Externals = nullptr;
    std::vector<ResourceUse>* m_ResourceUses = nullptr;
};

/// Names the key being read for the lifetime of the scope.
class KeyScope {
public:
    KeyScope(LoadContext& ctx, std::string key) : m_Ctx(ctx) { m_Ctx.PushKey(std::move(key)); }
    ~KeyScope() { m_Ctx.PopKey(); }
    KeyScope(const KeyScope&) = delete;
    KeyScope& operator=(const KeyScope&) = delete;

private:
    LoadContext& m_Ctx;
};

class SaveContext {
public:
    explicit SaveContext(Object* root) : m_Root(root) {}
    /// Path of `o` inside the saved tree, or an external token ("@N") for objects outside it.
    std::string PathOf(Object* o);
    const std::vector<Object*>& Externals() const { return m_Externals; }

private:
    Object* m_Root;
    std::vector<Object*> m_Externals;
};

} // namespace eng
