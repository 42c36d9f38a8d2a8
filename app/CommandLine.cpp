/*
 * Turns the program's arguments into a CommandLine, or into one error message and no result at
 * all. ParseCommandLine walks the list once, left to right, and hands the text of numbers, sizes,
 * shots and scene names to small checkers that accept a value only when the whole of it is valid.
 * The first bad option ends the walk, and the half-filled result is dropped with it. Only the form
 * of a value is judged here; whether a file, folder or scene exists is found out later, when the
 * run starts.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace {

// Succeeds only when the number uses up the whole string, so "12abc" and an empty string both
// fail. On failure the output may already have been written ("12abc" leaves 12 in an integer), so
// callers must not use it after a false return.
template <class T> bool ParseNumber(const std::string& s, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        try {
            size_t used = 0;
            double v = std::stod(s, &used);
            // std::stod also reads "nan" and "inf". A NaN would slip through range tests written
            // as "too small or too big", since both comparisons are false for it, so it has to be
            // stopped here.
            if (used != s.size() || !std::isfinite(v)) return false;
            out = T(v);
            return true;
        } catch (...) {
            return false;
        }
    } else {
        // Unlike std::stod, from_chars skips no leading spaces and takes no plus sign; a value too
        // big for the type comes back as an error instead of wrapping.
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size();
    }
}

bool ParseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    // Splits at the first x: "1280x720" gives 1280 and 720, while "100x200x3" fails because
    // "200x3" is not a number. Both limits, 64 and 8192, are themselves accepted.
    return ParseNumber(s.substr(0, x), w) && ParseNumber(s.substr(x + 1), h) && w >= 64 && h >= 64 &&
           w <= 8192 && h <= 8192;
}

// Splits at the first colon, so the file name may hold more of them: "2.5:a:b.png" is time 2.5 and
// file "a:b.png". An empty time or an empty file name is refused.
bool ParseShot(const std::string& s, Shot& shot) {
    size_t colon = s.find(':');
    if (colon == std::string::npos || colon + 1 >= s.size()) return false;
    // The comma expression stores the file name and yields true, and runs only once the time has
    // proved valid.
    return ParseNumber(s.substr(0, colon), shot.time) && shot.time >= 0 &&
           (shot.file = s.substr(colon + 1), true);
}

// A scene is named, never reached by a path: no folders, no parent, no hidden file.
bool IsSceneName(const std::string& s) {
    if (s.empty() || s.front() == '.') return false;
    // The unsigned type matters: where char is signed, the bytes of non-English UTF-8 letters
    // would be negative, count as below 0x20 and be refused.
    for (unsigned char c : s)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

} // namespace

// Printed for --help, after a command line error and when the first scene is unknown. The defaults
// and ranges in the text are typed by hand, so they must be changed together with CommandLine and
// the checks below.
const char* UsageText() {
    return "usage: toycars [options]\n"
           "  --headless            no window and no audio device (software renderer, silent mixer)\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of game time\n"
           "  --fixed-dt D          every frame advances game time by exactly D seconds\n"
           "  --scene NAME          start in scene NAME instead of the splash\n"
           "  --script FILE         replay touches and keys from FILE (one JSON object a line)\n"
           "  --shot T:FILE.png     save a screenshot at game time T (may repeat)\n"
           "  --size WxH            screen size in pixels (default 1280x720)\n"
           "  --level-picture NAME:FILE.png\n"
           "                        draw the whole level NAME small into FILE.png and exit (may repeat)\n"
           "  --data-dir DIR        folder for the save file, pictures and settings\n"
           "  --content-dir DIR     folder of the game's content (default: the built-in one)\n"
           "  --lang en|zh|zh-Hant  device language\n"
           "  --channel NAME        store channel\n"
           "  --ad-server URL       ad server root (http://127.0.0.1:8765/) for every channel\n"
           "  --seed N              random seed\n"
           "  --trace               print one line per engine event to standard output\n"
           "  --stats               at exit, one line per scene visited with its frame times, draws,\n"
           "                        texture switches, triangles and heap allocations\n"
           "  --renderer software|opengles2|opengl\n"
           "                        the drawing path (default: accelerated in a window, software headless)\n"
           "  --help                show this text\n"
           "\n"
           "An input script (--script) holds one JSON object a line; blank lines and lines starting\n"
           "with # or // are skipped, and a line that cannot be read is reported and skipped:\n"
           "  {\"t\": 1.5, \"event\": \"down\", \"x\": 0.62, \"y\": 0.4, \"finger\": 0}   also \"move\", "
           "\"up\"\n"
           "  {\"t\": 3, \"event\": \"key\", \"key\": \"Escape\"}     pressed, released a frame later\n"
           "  {\"t\": 3, \"event\": \"keydown\", \"key\": \"Right\"}  held until its \"keyup\"\n"
           "t is seconds of game time (an event comes in the first frame that reaches it); x and y are\n"
           "screen coordinates 0..1 with y down (0, 0 the top-left corner); finger is 0..31 (default 0).\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    // Nothing stops the walk early on success, not even --help: an unknown option after it still
    // gives an error. A repeated option overwrites the earlier value, except --shot and
    // --level-picture, which collect.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it stands, even one that starts with a dash, so "--frames -5"
        // reaches the range check and is reported as a bad value.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            // Moving the index here keeps the loop from reading the value as an option. The name
            // in a later error stays right, because the reference to the option was bound before
            // the move.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            cl.headless = true;
        else if (a == "--trace")
            cl.trace = true;
        else if (a == "--stats")
            cl.stats = true;
        else if (a == "--renderer") {
            if (!value(v)) return std::nullopt;
            // Names must match exactly, case included. The comma in the failing return, used
            // throughout this function, sets the message first and then returns nothing.
            if (v == "software")
                cl.renderer = RendererChoice::Software;
            else if (v == "opengles2")
                cl.renderer = RendererChoice::OpenGLES2;
            else if (v == "opengl")
                cl.renderer = RendererChoice::OpenGL;
            else
                return error = "bad value for --renderer (want software, opengles2 or opengl): " + v,
                       std::nullopt;
        } else if (a == "--help" || a == "-h")
            cl.help = true;
        else if (a == "--frames") {
            long long n = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, n) || n < 0) return error = "bad value for --frames: " + v, std::nullopt;
            // Zero is a real limit, distinct from no limit: the run then stops before its first
            // frame.
            cl.frames = n;
        } else if (a == "--seconds") {
            float s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s) || s < 0) return error = "bad value for --seconds: " + v, std::nullopt;
            cl.seconds = s;
        } else if (a == "--fixed-dt") {
            float d = 0;
            if (!value(v)) return std::nullopt;
            // Both ends of the range are accepted.
            if (!ParseNumber(v, d) || d < MinFixedDt || d > 1)
                return error = "bad value for --fixed-dt (want 0.0001 to 1 seconds): " + v, std::nullopt;
            cl.fixedDt = d;
        } else if (a == "--scene") {
            if (!value(cl.scene)) return std::nullopt;
            if (!IsSceneName(cl.scene))
                return error = "bad value for --scene (a scene name, not a path): " + cl.scene, std::nullopt;
        } else if (a == "--script") {
            if (!value(cl.script)) return std::nullopt;
            // An empty name means "no script" to the code that runs the game, so an explicit empty
            // one would be silently ignored.
            if (cl.script.empty())
                return error = "bad value for --script: the file name is empty", std::nullopt;
        } else if (a == "--shot") {
            Shot shot;
            if (!value(v)) return std::nullopt;
            if (!ParseShot(v, shot))
                return error = "bad value for --shot (want T:FILE.png): " + v, std::nullopt;
            cl.shots.push_back(shot);
        } else if (a == "--level-picture") {
            if (!value(v)) return std::nullopt;
            const size_t colon = v.find(':');
            if (colon == std::string::npos || colon == 0 || colon + 1 == v.size())
                return error = "bad value for --level-picture (want NAME:FILE.png): " + v, std::nullopt;
            cl.levelPictures.push_back({v.substr(0, colon), v.substr(colon + 1)});
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, cl.width, cl.height))
                return error = "bad value for --size (want WxH): " + v, std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir)) return std::nullopt;
            // An empty name would quietly fall back to the real per-user folder.
            if (cl.dataDir.empty())
                return error = "bad value for --data-dir: the folder name is empty", std::nullopt;
        } else if (a == "--content-dir") {
            if (!value(cl.contentDir)) return std::nullopt;
            // Empty stands for the built-in content folder later on, so it cannot also be a folder
            // the user asked for.
            if (cl.contentDir.empty())
                return error = "bad value for --content-dir: the folder name is empty", std::nullopt;
        } else if (a == "--lang") {
            if (!value(cl.lang)) return std::nullopt;
            if (cl.lang != "en" && cl.lang != "zh" && cl.lang != "zh-Hant")
                return error = "bad value for --lang (want en, zh or zh-Hant): " + cl.lang, std::nullopt;
        } else if (a == "--channel") {
            if (!value(cl.channel)) return std::nullopt;
        } else if (a == "--ad-server") {
            if (!value(cl.adServer)) return std::nullopt;
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            if (cl.adServer.rfind("http://", 0) != 0 && cl.adServer.rfind("https://", 0) != 0)
                return error =
                           "bad value for --ad-server (want an http:// or https:// address): " + cl.adServer,
                       std::nullopt;
            // back() needs a non-empty string, which the prefix test has ensured.
            if (cl.adServer.back() != '/') cl.adServer += '/';
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // The seed is unsigned, so a minus sign is refused, not wrapped to a large number.
            if (!ParseNumber(v, cl.seed)) return error = "bad value for --seed: " + v, std::nullopt;
        } else {
            // Bare words end up here too, as each argument must be an option or the value of one.
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return cl;
}
