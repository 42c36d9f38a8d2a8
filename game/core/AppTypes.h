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

/// Of a value kept once a store (an address, a list, a count), the one for `channel`'s store: the
/// free and the paid build of a store share it.
template <class T>
const T& ForStore(ExportType channel, const T& apple, const T& google, const T& amazon, const T& huawei) {
    switch (channel) {
    case ExportType::GoogleFree:
    case ExportType::GooglePaid:
        return google;
    case ExportType::AmazonFree:
    case ExportType::AmazonPaid:
        return amazon;
    case ExportType::HuaWeiFree:
    case ExportType::HuaWeiPaid:
        return huawei;
    case ExportType::ApplePay:
        return apple;
    }
    return google;
}
