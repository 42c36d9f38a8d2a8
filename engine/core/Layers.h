#pragma once
// Named layers (0..31) for collision filtering, queries and drawing masks.
#include <string>
#include <string_view>

namespace eng {

class Layers {
public:
    static constexpr int Count = 32;
    /// Layer index of `name`, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    /// Mask with the bits of the named layers.
    static unsigned Mask(std::initializer_list<std::string_view> names);
};

} // namespace eng
