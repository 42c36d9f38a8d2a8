#pragma once
// Settings fields: each component (or plain record) describes its fields once, in a static
// `Describe(eng::Fields<T>&)` defined in its .cpp file (which includes FieldCodecs.h). That one
// description loads the fields from content, saves them for copies, and lists them for the console.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Object;
class LoadContext;
class SaveContext;
struct FieldType;

struct FieldInfo {
    std::string name;
    /// `self` points at the described type (T*), not at a base.
    std::function<void(void* self, const nlohmann::json& value, LoadContext& ctx)> read;
    std::function<void(const void* self, nlohmann::json& out, SaveContext& ctx)> write;
    /// The kind of value (FieldKind.h); tools read it, the game does not.
    const FieldType* type = nullptr;
};

/// Names of an enumeration's values as content writes them. Provide one per enum, found by
/// argument-dependent lookup: `const eng::EnumTable& EnumNames(MyEnum);`.
using EnumTable = std::vector<std::pair<int, const char*>>;

template <class T> class Fields {
public:
    explicit Fields(std::vector<FieldInfo>& out) : m_Out(out) {}
    /// Declares field `name` stored in `member`; defined in FieldCodecs.h.
    template <class V> Fields& Add(std::string name, V T::*member);

private:
    std::vector<FieldInfo>& m_Out;
};

/// Reads every described field present in `json` into `self`. A key that is neither a field nor
/// one of `ownKeys` (those the caller reads itself) is warned about, as is every value that a
/// field cannot take; such fields keep their values and the rest still load.
void ReadFields(const std::vector<FieldInfo>& fields, void* self, const nlohmann::json& json,
                LoadContext& ctx, std::initializer_list<std::string_view> ownKeys = {});
void WriteFields(const std::vector<FieldInfo>& fields, const void* self, nlohmann::json& json,
                 SaveContext& ctx);

} // namespace eng
