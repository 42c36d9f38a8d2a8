/*
 * Ties the channel and asset enums to the names that content uses for them.
 */
#include "game/core/AppTypes.h"

const eng::EnumTable& EnumNames(ExportType) {
    static const eng::EnumTable t{{0, "GoogleFree"}, {1, "GooglePaid"}, {2, "AmazonFree"}, {3, "AmazonPaid"},
                                  {4, "HuaWeiFree"}, {5, "HuaWeiPaid"}, {6, "ApplePay"}};
    return t;
}

const eng::EnumTable& EnumNames(AssetType) {
    static const eng::EnumTable t{{0, "Resource"}, {1, "Bundle"}};
    return t;
}

// A value not in the table yields "GoogleFree", so the result is never null.
const char* ExportTypeName(ExportType type) {
    for (auto& [value, name] : EnumNames(type))
        if (value == int(type)) return name;
    return "GoogleFree";
}
