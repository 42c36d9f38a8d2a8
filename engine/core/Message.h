/*
 * Lets code call a component's method by name without knowing its class. A component type fills a
 * MessageTable with names and member pointers, and each Add wraps its pointer in a closure of one
 * common signature. The sender finds the MessageEntry and calls it, and the closure converts the
 * argument to the type the method declares.
 */
#pragma once
// Messages by name: components register the method names they answer to.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class Component;
class Object;

/// The one argument a message may carry.
using MessageArg = std::variant<std::monostate, float, int, std::string, Object*>;

struct MessageEntry {
    std::string name;
    // The component passed in must be of the type that registered the entry, or derived from it,
    // because the closure casts without a check.
    std::function<void(Component&, const MessageArg&)> call;
};

namespace detail {
float ArgFloat(const MessageArg& a);
int ArgInt(const MessageArg& a);
std::string ArgText(const MessageArg& a);
Object* ArgObject(const MessageArg& a);
} // namespace detail

/// Filled by a component's static `Messages(MessageTable<T>&)`.
template <class T> class MessageTable {
public:
    // Keeps a reference, so the vector must outlive the table.
    explicit MessageTable(std::vector<MessageEntry>& out) : m_Out(out) {}
    // The method's signature selects the overload; this one ignores the argument.
    MessageTable& Add(std::string name, void (T::*m)()) {
        m_Out.push_back(
            {std::move(name), [m](Component& c, const MessageArg&) { (static_cast<T&>(c).*m)(); }});
        return *this;
    }
    MessageTable& Add(std::string name, void (T::*m)(float)) {
        m_Out.push_back({std::move(name), [m](Component& c, const MessageArg& a) {
                             (static_cast<T&>(c).*m)(detail::ArgFloat(a));
                         }});
        return *this;
    }
    MessageTable& Add(std::string name, void (T::*m)(int)) {
        m_Out.push_back({std::move(name), [m](Component& c, const MessageArg& a) {
                             (static_cast<T&>(c).*m)(detail::ArgInt(a));
                         }});
        return *this;
    }
    MessageTable& Add(std::string name, void (T::*m)(const std::string&)) {
        // The string is a temporary that ends with the call, so a method that needs it later must
        // copy it.
        m_Out.push_back({std::move(name), [m](Component& c, const MessageArg& a) {
                             (static_cast<T&>(c).*m)(detail::ArgText(a));
                         }});
        return *this;
    }
    MessageTable& Add(std::string name, void (T::*m)(Object*)) {
        // An argument of another kind arrives as nullptr.
        m_Out.push_back({std::move(name), [m](Component& c, const MessageArg& a) {
                             (static_cast<T&>(c).*m)(detail::ArgObject(a));
                         }});
        return *this;
    }

private:
    std::vector<MessageEntry>& m_Out;
};

} // namespace eng
