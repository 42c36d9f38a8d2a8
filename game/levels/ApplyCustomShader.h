#pragma once
// Re-resolves the shaders of an object's materials by name. Our renderer draws sprites, meshes and
// lines with one fixed pipeline and has no materials or shaders to look up, so this notes nothing
// and changes nothing: content that carries it draws as it would without it.
#include "engine/core/Component.h"

#include <string>
#include <vector>

class ApplyCustomShader : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "ApplyCustomShader";

    /// Shader names noted per material at start; always empty on our renderer.
    const std::vector<std::string>& ShaderNames() const { return m_ShaderNames; }

    void Start() override {}

private:
    std::vector<std::string> m_ShaderNames;
};
