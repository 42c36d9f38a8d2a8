#pragma once
// Content loaded by resource path relative to content/, without file ending. A missing resource
// gives nullptr, never a crash. Each resource kind registers a loader with the file endings it reads.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace eng {

class Resources {
public:
    static void SetContentDir(std::string dir);
    static const std::string& ContentDir();
    /// Full file name of `path` with the first ending in `endings` that exists, if any.
    static std::optional<std::string> Locate(std::string_view path, const std::vector<std::string>& endings);

    template <class T> using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;
    /// Registers how T is loaded from a resource path.
    template <class T> static void RegisterLoader(Loader<T> loader) {
        LoaderSlot(typeid(T)) = [loader](const std::string& p) -> std::shared_ptr<void> { return loader(p); };
    }
    /// Loads (or returns the cached) resource of kind T at `path`; nullptr when missing.
    template <class T> static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAny(typeid(T), path));
    }
    /// Drops cached resources nobody holds any more.
    static void UnloadUnused();
    /// Drops the whole cache (tests that rewrite content).
    static void Clear();

private:
    using AnyLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static AnyLoader& LoaderSlot(std::type_index t);
    static std::shared_ptr<void> LoadAny(std::type_index t, std::string_view path);
};

} // namespace eng
