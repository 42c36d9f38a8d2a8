#pragma once
// Keeps a target object (by default the parent) active only while this object's renderer is on
// screen. The object itself moves under the shared "Visible Root", so it keeps watching while its
// target is switched off; its name shows the state for the debug console.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>

namespace eng {
class Object;
}

class VisibleRange : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "VisibleRange";
    static void Describe(eng::Fields<VisibleRange>& f);

    /// Name of the shared object the ranges move under (one per scene).
    static constexpr const char* RootName = "Visible Root";
    static constexpr const char* VisiblePrefix = "( 0 0 )   ";
    static constexpr const char* HiddenPrefix = "( -  - )   ";

    /// The object to switch; the parent when left empty.
    eng::Ref<eng::Object> _Target;

    /// The shared "Visible Root" of the current scene, made when missing.
    static eng::Object* VisibleRoot();

    void Start() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    void Show(bool visible);

    static eng::Ref<eng::Object> s_VisibleRoot;
    std::string m_BaseName;
};
