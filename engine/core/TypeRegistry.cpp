/*
 * Holds the registered component types, found by C++ type or by name. Register, in the header,
 * asks Lookup first, calls Insert for a new type and then fills in the returned entry. The table
 * functions build separate copies from those entries.
 */
#include "engine/core/TypeRegistry.h"

#include <map>

namespace eng {

namespace {
// byType owns the entries and byName only points at them. Each entry sits on the heap, so
// references to it stay valid while more types register.
struct Tables {
    std::map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::map<std::string, TypeInfo*, std::less<>> byName;
};
// Built on first use, so registration works even during static initialisation.
Tables& T() {
    static Tables t;
    return t;
}
} // namespace

TypeInfo* TypeRegistry::Lookup(std::type_index t) {
    auto it = T().byType.find(t);
    return it == T().byType.end() ? nullptr : it->second.get();
}

TypeInfo& TypeRegistry::Insert(std::type_index t, std::string name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    TypeInfo* raw = info.get();
    T().byType[t] = std::move(info);
    T().byName[name] = raw;
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto it = T().byName.find(name);
    return it == T().byName.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [n, t] : T().byName)
        out.push_back(n);
    return out;
}

namespace {
// `list` selects which name list to gather. Names run from the type itself up through its bases,
// duplicates are kept, and types with no names get no entry.
std::map<std::string, std::vector<std::string>> NamesByType(std::vector<std::string> TypeInfo::*list) {
    std::map<std::string, std::vector<std::string>> table;
    for (auto& [name, info] : T().byName) {
        std::vector<std::string> names;
        for (const TypeInfo* t = info; t; t = t->base)
            names.insert(names.end(), (t->*list).begin(), (t->*list).end());
        if (!names.empty()) table[name] = std::move(names);
    }
    return table;
}
} // namespace

std::map<std::string, std::vector<std::string>> TypeRegistry::PreloadTable() {
    return NamesByType(&TypeInfo::preloads);
}

std::map<std::string, std::vector<std::string>> TypeRegistry::OnDemandTable() {
    return NamesByType(&TypeInfo::onDemand);
}

std::map<std::string, std::map<std::string, std::vector<int>>> TypeRegistry::PicksTable() {
    std::map<std::string, std::map<std::string, std::vector<int>>> table;
    // Only the type's own: a derived type's code may use its base's lists differently.
    for (auto& [name, info] : T().byName)
        if (info->picks) info->picks(table[name]);
    return table;
}

} // namespace eng
