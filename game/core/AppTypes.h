#pragma once
// Store channels and where scenes come from; values as the content names them.
#include "engine/core/Fields.h"

enum class ExportType {
    GoogleFree = 0,
    GooglePaid = 1,
    AmazonFree = 2,
    AmazonPaid = 3,
    HuaWeiFree = 4,
    HuaWeiPaid = 5,
    ApplePay = 6
};
enum class AssetType { Resource = 0, Bundle = 1 };

const eng::EnumTable& EnumNames(ExportType);
const eng::EnumTable& EnumNames(AssetType);
/// The channel's name as written in content ("GoogleFree").
const char* ExportTypeName(ExportType type);
