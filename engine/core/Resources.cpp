#include "engine/core/Resources.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <filesystem>

namespace eng {

namespace {
std::string g_ContentDir = "content";
std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>>& Loaders() {
    static std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> m;
    return m;
}
// Made with the loaders (at start-up, before any worker runs one) and never erased.
std::map<std::type_index, std::atomic<long long>>& Runs() {
    static std::map<std::type_index, std::atomic<long long>> m;
    return m;
}
// Looked up by kind and a view of the path, so finding what is cached builds no string.
struct CacheKeyLess {
    using is_transparent = void;
    using View = std::pair<std::type_index, std::string_view>;
    static View AsView(const std::pair<std::type_index, std::string>& k) { return {k.first, k.second}; }
    static const View& AsView(const View& k) { return k; }
    template <class A, class B> bool operator()(const A& a, const B& b) const {
        return AsView(a) < AsView(b);
    }
};
using CacheMap = std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, CacheKeyLess>;
CacheMap& Cache() {
    static CacheMap c;
    return c;
}
} // namespace

void Resources::SetContentDir(std::string dir) {
    g_ContentDir = std::move(dir);
    Clear();
}
const std::string& Resources::ContentDir() {
    return g_ContentDir;
}

std::optional<std::string> Resources::Locate(std::string_view path, const std::vector<std::string>& endings) {
    std::string base = Files::Join(g_ContentDir, path);
    for (const std::string& e : endings) {
        std::string full = base + e;
        if (Files::ContentFileExists(full)) return full;
    }
    return std::nullopt;
}

Resources::AnyLoader& Resources::LoaderSlot(std::type_index t) {
    RunCounter(t);
    return Loaders()[t];
}

std::atomic<long long>& Resources::RunCounter(std::type_index t) {
    return Runs()[t];
}

std::shared_ptr<void> Resources::RunLoader(std::type_index t, const std::string& path) {
    auto loader = Loaders().find(t);
    if (loader == Loaders().end() || !loader->second) {
        Log::Error("No loader for resource " + path);
        return nullptr;
    }
    ++Runs().find(t)->second;
    return loader->second(path);
}

std::shared_ptr<void> Resources::LoadAny(std::type_index t, std::string_view path) {
    if (path.empty()) return nullptr;
    auto& cache = Cache();
    if (auto it = cache.find(CacheKeyLess::View(t, path)); it != cache.end()) return it->second;
    auto key = std::make_pair(t, std::string(path));
    std::shared_ptr<void> res = RunLoader(t, key.second);
    if (res) cache[key] = res; // misses are not cached: content may appear later (tests, bundles)
    return res;
}

std::shared_ptr<void> Resources::AdoptAny(std::type_index t, const std::string& path,
                                          std::shared_ptr<void> resource) {
    auto key = std::make_pair(t, path);
    if (!resource) {
        auto it = Cache().find(key);
        return it == Cache().end() ? nullptr : it->second;
    }
    if (path.empty()) return resource;
    return Cache().try_emplace(std::move(key), std::move(resource)).first->second;
}

std::set<std::pair<std::type_index, std::string>> Resources::CachedKeys() {
    std::set<std::pair<std::type_index, std::string>> keys;
    for (const auto& kv : Cache())
        keys.insert(kv.first);
    return keys;
}

bool Resources::IsCachedAny(std::type_index t, std::string_view path) {
    return Cache().count(CacheKeyLess::View(t, path)) != 0;
}

void Resources::UnloadUnused() {
    auto& cache = Cache();
    // Resources hold others (a sprite its picture, an atlas its sprites): what one let go of may be
    // unused now, so keep going until nothing more goes.
    while (std::erase_if(cache, [](const auto& kv) { return kv.second.use_count() == 1; }) > 0) {
    }
}

void Resources::Clear() {
    Cache().clear();
}

} // namespace eng
