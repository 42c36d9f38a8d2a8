#pragma once
// Bookkeeping while a document (scene or template) is read or written: object paths, deferred
// reference fix-ups and the log lines for bad values.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;

class LoadContext {
public:
    /// `roots` are the document's top-level objects; paths start at one of their names.
    explicit LoadContext(std::string documentName) : m_Document(std::move(documentName)) {}
    void AddRoot(Object* root) { m_Roots.push_back(root); }
    /// The object whose component is being read ("./" paths start there).
    void SetCurrentObject(Object* o) { m_Current = o; }
    /// Calls `set` with the object at `path` once every object of the document exists.
    void DeferObject(std::string path, std::function<void(Object*)> set);
    /// Outside objects a copy keeps referring to, by the token SaveContext gave them.
    void SetExternals(const std::vector<Object*>* externals) { m_Externals = externals; }
    /// Runs the deferred fix-ups; unresolved paths are logged and left empty.
    void ResolveAll();
    Object* Resolve(std::string_view path, Object* from) const;
    void Warn(const std::string& message) const;
    const std::string& Document() const { return m_Document; }

private:
    struct Pending {
        std::string path;
        Object* from;
        std::function<void(Object*)> set;
    };
    std::string m_Document;
    std::vector<Object*> m_Roots;
    Object* m_Current = nullptr;
    std::vector<Pending> m_Pending;
    const std::vector<Object*>* m_Externals = nullptr;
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
