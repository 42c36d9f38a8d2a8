#pragma once
// Which texts the front screens show: Chinese for "Chinese" and "Chinese (Simplified)", the
// traditional texts where a screen has them, English otherwise.
class DeviceLanguage {
public:
    /// The device language is Chinese or Chinese (Simplified).
    static bool IsChinese();
    /// The device language is Chinese (Traditional).
    static bool IsChineseTraditional();
};
