#pragma once
// The content checker: finds every resource name the game's code and content reach and reports
// the ones content/ lacks. The scanning rules are in Rules.cpp.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace check {

enum class Kind {
    Any,      ///< any file of that name: picture, document or sound
    Sound,    ///< NAME.ogg or NAME.wav
    Document, ///< NAME.json: a scene or an object template
    Picture,  ///< NAME.png, or an atlas region NAME#REGION
};

struct Reference {
    std::string Name; ///< resource path below content/, without ending ("Audios/engine_start")
    Kind What = Kind::Any;
    std::string Where; ///< "file:line" (code) or "file: key" (content)
};

/// References in C++ source text: clips passed to the audio calls, scenes passed to scene loads,
/// templates passed to Instantiate, names loaded from a resource folder, and any string literal
/// that starts with a resource folder ("Textures/...", "Audios/...").
std::vector<Reference> ScanSource(const std::string& text, const std::string& file);
/// References in a content document: strings that start with a resource folder, sound-name fields,
/// scene-name fields and the sound names of animation events.
std::vector<Reference> ScanDocument(const nlohmann::json& doc, const std::string& file);
/// Whether content has the resource; *why says what was looked for when it has not.
bool Exists(const std::string& contentDir, const Reference& ref, std::string* why = nullptr);

struct Result {
    std::vector<Reference> References; ///< every reference found, in scan order
    std::vector<Reference> Missing;    ///< those content lacks, one per name
    std::vector<std::string> Errors;   ///< files that could not be read or parsed
};
/// Scans ROOT/game, ROOT/engine and ROOT/app (C++) and every document under contentDir.
Result CheckTree(const std::string& root, const std::string& contentDir);

} // namespace check
