#pragma once
// The game's command line: a normal window by default, or the headless mode for scripts and tests.
#include <optional>
#include <string>
#include <vector>

struct Shot {
    float time = 0;
    std::string file;
};

/// The shortest frame --fixed-dt takes: below it a run of a few seconds would take for ever.
constexpr float MinFixedDt = 1e-4f;

/// A whole level drawn into one picture (--level-picture NAME:FILE.png).
struct LevelPictureRequest {
    std::string scene;
    std::string file;
};

/// The drawing path (--renderer); Default is the accelerated one in a window, software headless.
enum class RendererChoice { Default, Software, OpenGLES2, OpenGL };

struct CommandLine {
    bool headless = false;
    std::optional<long long> frames;
    std::optional<float> seconds;
    std::optional<float> fixedDt;
    std::string scene;
    std::string script;
    std::vector<Shot> shots;
    std::vector<LevelPictureRequest> levelPictures;
    int width = 1280, height = 720;
    std::string dataDir;
    std::string contentDir;
    std::string lang;
    std::string channel;
    std::string adServer;
    unsigned seed = 1;
    bool trace = false;
    bool stats = false;
    RendererChoice renderer = RendererChoice::Default;
    bool help = false;
};

/// Parses argv; on a bad option or value returns nothing and sets `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* UsageText();
