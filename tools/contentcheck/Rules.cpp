/*
 * Finds resource names in C++ text by pattern and in JSON by field name, and turns each into a
 * full path below content/ with the kind of file expected there. ScanSource blanks the comments
 * first and then runs one regular expression per sort of call, followed by a sweep over the string
 * literals. ScanDocument walks the JSON tree, carrying the key under which each value stands. Both
 * share the folder table and SoundPath, so a clip gets the same path whichever side names it.
 * Neither looks at the disk or removes repeats: a name that fits two rules is listed twice.
 */
#include "Checker.h"

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

namespace check {
namespace {

// The game's resource folders (the resource root table) and the other top folders content uses.
const std::vector<std::string>& Folders() {
    static const std::vector<std::string> folders = {"Audios/",     "Textures/", "Prefabs/",   "Jsons/",
                                                     "Animations/", "Scenes/",   "Area Paint/"};
    return folders;
}

// The text must be longer than the folder name, so "Audios/" alone is not a match while "Audios/a"
// is. Empty text gives false, which lets callers use back() after this test.
bool HasFolder(const std::string& s) {
    for (const std::string& f : Folders())
        if (s.size() > f.size() && s.compare(0, f.size(), f) == 0) return true;
    return false;
}

// rfind(x, 0) can match only at position 0, so it tests for a prefix. Folders not named here, such
// as "Animations/" and "Jsons/", give Any.
Kind KindOfFolder(const std::string& s) {
    if (s.rfind("Audios/", 0) == 0) return Kind::Sound;
    if (s.rfind("Scenes/", 0) == 0 || s.rfind("Prefabs/", 0) == 0) return Kind::Document;
    if (s.rfind("Textures/", 0) == 0) return Kind::Picture;
    return Kind::Any;
}

// "engine_start" becomes "Audios/engine_start"; a name that already starts with one of the folders
// stays as it is.
std::string SoundPath(const std::string& name) {
    return HasFolder(name) ? name : "Audios/" + name;
}

/// Blanks out comments (keeping line breaks and string literals) so commented-out names and
/// names in documentation do not count.
std::string StripComments(const std::string& s) {
    // The copy keeps the length and line breaks of the input, so an offset found in the result
    // gives the right line in the source file.
    std::string out = s;
    enum { Code, Line, Block, Str, Chr } state = Code;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i], n = i + 1 < s.size() ? s[i + 1] : '\0';
        switch (state) {
        case Code:
            if (c == '/' && n == '/')
                state = Line, out[i] = ' ';
            else if (c == '/' && n == '*')
                state = Block, out[i] = ' ';
            else if (c == '"')
                state = Str;
            else if (c == '\'')
                state = Chr;
            break;
        // The second slash of the opening pair is blanked here, on the next round. The line break
        // ends the comment and is kept, because LineOf counts it.
        case Line:
            if (c == '\n')
                state = Code;
            else
                out[i] = ' ';
            break;
        case Block:
            if (c == '*' && n == '/') {
                out[i] = out[i + 1] = ' ';
                // Steps over the closing slash, which could otherwise pair with a following slash
                // and open a line comment.
                ++i;
                state = Code;
            } else if (c != '\n') {
                out[i] = ' ';
            }
            break;
        case Str:
        case Chr:
            // Skips the character after a backslash, so the \" inside a literal does not end it.
            // Text in literals is left alone, and a "//" there opens no comment.
            if (c == '\\')
                ++i;
            else if ((state == Str && c == '"') || (state == Chr && c == '\''))
                state = Code;
            break;
        }
    }
    return out;
}

int LineOf(const std::string& text, size_t pos) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
}

/// The text between the parenthesis at `open` and its partner.
std::string Parenthesised(const std::string& s, size_t open) {
    // `open` must be the index of a '('. For "f(a, g(b))" and open = 1 the depth goes 1, 2, 1, 0
    // and the result is "a, g(b)". With no partner, everything after `open` is returned.
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        if (s[i] == '"') {
            // String literals are skipped whole, so a parenthesis inside one does not change the
            // depth.
            for (++i; i < s.size() && s[i] != '"'; ++i)
                if (s[i] == '\\') ++i;
            continue;
        }
        if (s[i] == '(') ++depth;
        if (s[i] == ')' && --depth == 0) return s.substr(open + 1, i - open - 1);
    }
    return s.substr(open + 1);
}

// Returns the text between the quotes as written, with escapes left undecoded.
std::vector<std::string> Literals(const std::string& s) {
    static const std::regex lit(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), lit); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

// An unknown root gives an empty prefix, so the name is then used as it stands and its kind
// follows from any folder it carries.
std::string FolderOfRoot(const std::string& root) {
    if (root == "AudioRoot") return "Audios/";
    if (root == "TextureRoot") return "Textures/";
    if (root == "PrefabRoot") return "Prefabs/";
    if (root == "JsonRoot") return "Jsons/";
    if (root == "AnimationRoot") return "Animations/";
    return "";
}

} // namespace

std::vector<Reference> ScanSource(const std::string& raw, const std::string& file) {
    const std::string text = StripComments(raw);
    std::vector<Reference> refs;
    // `pos` is an offset into the stripped text. The scans pass the start of the match, so a call
    // spread over several lines is reported at the line of the function's name.
    auto add = [&](std::string name, Kind kind, size_t pos) {
        if (name.empty()) return;
        refs.push_back({std::move(name), kind, file + ":" + std::to_string(LineOf(text, pos))});
    };
    // Clips named by the audio calls (and by the animation-event sound calls).
    static const std::regex sound(
        R"re(\b(PlayKeyed|PlayOneShot|PlayLoop|PlayKeyedIfVisible|PlayOneShotIfVisible)\s*\(\s*"([^"]+)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), sound); it != std::sregex_iterator(); ++it)
        add(SoundPath((*it)[2].str()), Kind::Sound, static_cast<size_t>(it->position(0)));
    // A random pick names every candidate inside its argument list.
    static const std::regex random(R"re(\bPlayRandom\s*\()re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), random); it != std::sregex_iterator();
         ++it) {
        // The pattern ends with the parenthesis, so the last character of the match is the '('
        // that Parenthesised needs. The literals are then taken from the whole argument list,
        // nested calls included.
        const size_t open = static_cast<size_t>(it->position(0) + it->length(0) - 1);
        for (const std::string& name : Literals(Parenthesised(text, open)))
            add(SoundPath(name), Kind::Sound, static_cast<size_t>(it->position(0)));
    }
    static const std::regex scene(R"re(\bLoadScene(?:Async)?\s*\(\s*"([^"]+)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), scene); it != std::sregex_iterator(); ++it)
        add("Scenes/" + (*it)[1].str(), Kind::Document, static_cast<size_t>(it->position(0)));
    // Also accepts a name wrapped as Instantiate(std::string("Prefabs/...")).
    static const std::regex templ(R"re(\bInstantiate\s*\(\s*(?:std::string\s*\(\s*)?"([^"]+)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), templ); it != std::sregex_iterator(); ++it)
        add((*it)[1].str(), Kind::Document, static_cast<size_t>(it->position(0)));
    // MgrResource::Load("name", ResourceRoot::AudioRoot) and the like.
    static const std::regex load(R"re(\bLoad\s*\(\s*"([^"]+)"\s*,\s*(?:\w+::)*(\w+Root)\b)re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), load); it != std::sregex_iterator(); ++it) {
        // Qualifiers before the root are skipped by the pattern: Load("a",
        // ResourceRoot::PrefabRoot) gives "Prefabs/a", which KindOfFolder makes a Document.
        const std::string folder = FolderOfRoot((*it)[2].str()), name = folder + (*it)[1].str();
        add(name, folder == "Audios/" ? Kind::Sound : KindOfFolder(name),
            static_cast<size_t>(it->position(0)));
    }
    // Any literal that is itself a resource path. Bare folder names ("Audios/") are prefixes, not
    // resources; literals with format holes are built at run time and cannot be checked.
    static const std::regex lit(R"re("((?:[^"\\]|\\.)*)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), lit); it != std::sregex_iterator(); ++it) {
        const std::string s = (*it)[1].str();
        // HasFolder stands first because it rejects empty text, on which back() must not be
        // called. "Audios/step_%d" is dropped for its format hole.
        if (!HasFolder(s) || s.back() == '/' || s.find_first_of("%{}\\") != std::string::npos) continue;
        add(s, KindOfFolder(s), static_cast<size_t>(it->position(0)));
    }
    return refs;
}

namespace {

// Fields whose string values name a clip (relative to "Audios/" unless they carry a folder).
bool IsSoundKey(const std::string& key) {
    static const std::set<std::string> keys = {
        "_AudioName", "_SplashAudio", "_IntoWaterAudio", "cutSound", "chainBreakSound", "jumpClips",
        "clip",       "_Clip"};
    return keys.count(key) != 0;
}
// Fields whose string values name a scene.
bool IsSceneKey(const std::string& key) {
    static const std::set<std::string> keys = {"_ExpName", "_NextLevel", "LevelName", "_BackLevelName",
                                               "firstScene"};
    return keys.count(key) != 0;
}
const std::set<std::string>& SoundEvents() {
    static const std::set<std::string> names = {"PlayKeyed", "PlayLoop", "PlayOneShot", "PlayKeyedIfVisible",
                                                "PlayOneShotIfVisible"};
    return names;
}

// `key` is the name of the nearest field around the value. Array elements get the key of their
// array, so every entry of "jumpClips": ["a", "b"] is taken as a sound. Numbers, booleans and
// nulls are passed over.
void Walk(const nlohmann::json& j, const std::string& key, const std::string& file,
          std::vector<Reference>& refs) {
    auto add = [&](std::string name, Kind kind) {
        refs.push_back({std::move(name), kind, file + ": " + key});
    };
    if (j.is_object()) {
        // Animation events that play sounds: {"function": "PlayKeyed", "argument": "name"}.
        const auto fn = j.find("function");
        const auto arg = j.find("argument");
        // Both fields must be strings for the object to count as an event. Its members are still
        // walked afterwards; "argument" is no sound key, so a bare clip name is not added again
        // there.
        if (fn != j.end() && arg != j.end() && fn->is_string() && arg->is_string()) {
            const std::string f = fn->get<std::string>(), a = arg->get<std::string>();
            if (SoundEvents().count(f)) add(SoundPath(a), Kind::Sound);
            if (f == "AE_PlayRandomAudio") {
                // The argument is a list separated by white space: "a b" adds "Audios/a" and
                // "Audios/b".
                std::istringstream words(a);
                for (std::string w; words >> w;)
                    add(SoundPath(w), Kind::Sound);
            }
        }
        // The factory's finish button is an object of its scene, not the next scene.
        const auto type = j.find("type");
        const bool builder = type != j.end() && type->is_string() && *type == "MS_Builder";
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!(builder && it.key() == "_NextLevel")) Walk(it.value(), it.key(), file, refs);
    } else if (j.is_array()) {
        for (const auto& e : j)
            Walk(e, key, file, refs);
    } else if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s.empty()) return;
        // An animator state's "_Clip" names an animation, not a sound.
        const bool animation = s.rfind("Animations/", 0) == 0;
        // The field's name decides before the text does: "exp2" under "_NextLevel" becomes
        // "Scenes/exp2", though it carries no folder. An animation path under "_Clip" falls
        // through to the folder rule and gets kind Any.
        if (IsSoundKey(key) && !animation)
            add(SoundPath(s), Kind::Sound);
        else if (IsSceneKey(key))
            add("Scenes/" + s, Kind::Document);
        else if (HasFolder(s) && s.back() != '/')
            add(s, KindOfFolder(s));
    }
}

} // namespace

std::vector<Reference> ScanDocument(const nlohmann::json& doc, const std::string& file) {
    std::vector<Reference> refs;
    // The top value has no field around it, so it starts with an empty key, which is in neither
    // key list.
    Walk(doc, "", file, refs);
    return refs;
}

} // namespace check
