/*
 * Answers language questions from the platform's setting, read anew on each call; Traditional
 * Chinese answers no to IsChinese.
 */
#include "game/frontend/DeviceLanguage.h"

#include "engine/core/Platform.h"

bool DeviceLanguage::IsChinese() {
    auto language = eng::Platform::Language();
    return language == eng::SystemLanguage::Chinese || language == eng::SystemLanguage::ChineseSimplified;
}

bool DeviceLanguage::IsChineseTraditional() {
    return eng::Platform::Language() == eng::SystemLanguage::ChineseTraditional;
}
