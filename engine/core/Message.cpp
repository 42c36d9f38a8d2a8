/*
 * Converts a message's argument to whatever type the handler takes, and finds handlers by name
 * along a type's chain of bases.
 */
#include "engine/core/Message.h"

#include "engine/core/TypeRegistry.h"

#include <string>

namespace eng {

namespace detail {
float ArgFloat(const MessageArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return float(*i);
    // Text that does not start with a number gives 0.
    if (auto* s = std::get_if<std::string>(&a)) return std::strtof(s->c_str(), nullptr);
    return 0;
}
int ArgInt(const MessageArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    // Drops the fraction towards zero: 2.9 becomes 2 and -2.9 becomes -2.
    if (auto* f = std::get_if<float>(&a)) return int(*f);
    if (auto* s = std::get_if<std::string>(&a)) return std::atoi(s->c_str());
    return 0;
}
std::string ArgText(const MessageArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    // Writes six decimals, so 1.5 becomes "1.500000".
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    return {};
}
Object* ArgObject(const MessageArg& a) {
    if (auto* o = std::get_if<Object*>(&a)) return *o;
    return nullptr;
}
} // namespace detail

const MessageEntry* TypeInfo::FindMessage(std::string_view method) const {
    // Starts at the most derived type, so its entry hides a base's entry of the same name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MessageEntry& m : t->messages)
            if (m.name == method) return &m;
    return nullptr;
}

} // namespace eng
