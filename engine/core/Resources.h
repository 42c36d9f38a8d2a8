#pragma once
// Content loaded by resource path relative to content/, without file ending. A missing resource
// gives nullptr, never a crash. Each resource kind registers a loader with the file endings it reads.
#include <any>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
    /// Runs T's loader for `path` without looking at or filling the cache. Safe on a worker thread
    /// for the kinds whose loaders only read and decode files (pictures, sounds, templates), as long
    /// as no loader is registered meanwhile.
    template <class T> static std::shared_ptr<T> LoadUncached(std::string_view path) {
        return std::static_pointer_cast<T>(RunLoader(typeid(T), std::string(path)));
    }
    /// Puts a resource loaded elsewhere (LoadUncached) into the cache; one cached already wins and is
    /// returned. With nullptr: the cached one, if any, and nothing is loaded.
    template <class T> static std::shared_ptr<T> Adopt(const std::string& path, std::shared_ptr<T> resource) {
        return std::static_pointer_cast<T>(AdoptAny(typeid(T), path, std::move(resource)));
    }
    template <class T> static bool IsCached(std::string_view path) { return IsCachedAny(typeid(T), path); }
    /// Every kind and path in the cache now (a worker thread's copy of what needs no loading).
    static std::set<std::pair<std::type_index, std::string>> CachedKeys();
    /// How many times T's loader ran, on any thread: what was read and decoded since the start.
    template <class T> static long long LoaderRuns() { return RunCounter(typeid(T)).load(); }
    /// Drops cached resources nobody holds any more.
    static void UnloadUnused();
    /// Drops the whole cache (tests that rewrite content).
    static void Clear();

private:
    using AnyLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static AnyLoader& LoaderSlot(std::type_index t);
    static std::atomic<long long>& RunCounter(std::type_index t);
    static std::shared_ptr<void> RunLoader(std::type_index t, const std::string& path);
    static std::shared_ptr<void> LoadAny(std::type_index t, std::string_view path);
    static std::shared_ptr<void> AdoptAny(std::type_index t, const std::string& path,
                                          std::shared_ptr<void> resource);
    static bool IsCachedAny(std::type_index t, std::string_view path);
};

} // namespace eng
