#pragma once
// Object templates: a JSON document describing one object tree, copied by Instantiate.
#include "engine/core/Math.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace eng {

class Object;

class Template {
public:
    Template(std::string path, std::shared_ptr<const nlohmann::json> document)
        : m_Path(std::move(path)), m_Document(std::move(document)) {}
    const std::string& Path() const { return m_Path; }
    const nlohmann::json& Document() const { return *m_Document; }

private:
    std::string m_Path;
    std::shared_ptr<const nlohmann::json> m_Document;
};

/// Makes an independent copy of a template; references inside point into the copy.
/// nullptr when `tmpl` is empty.
Object* Instantiate(const Template* tmpl, Object* parent = nullptr);
Object* Instantiate(const std::shared_ptr<Template>& tmpl, Object* parent = nullptr);
Object* Instantiate(const Template* tmpl, Vector3 position, Quaternion rotation, Object* parent = nullptr);
/// Loads the template at `path` ("Lock/NumLockView") and copies it; nullptr (and a log line) when missing.
Object* Instantiate(const std::string& path, Object* parent = nullptr);
/// Copies a live object tree; references inside it point into the copy, others stay as they are.
Object* Instantiate(Object* original, Object* parent = nullptr);

/// Registers the template loader (content/PATH.json).
void RegisterTemplateLoader();

} // namespace eng
