#pragma once
// A magnetic track section with two exits: inside it the car clings to the track with gravity off;
// reaching either exit gives gravity back and the car drives as the fingers on the screen say.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace eng {
class Collider2D;
class Object;
} // namespace eng

class CiTie1 : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "CiTie1";
    static void Describe(eng::Fields<CiTie1>& f);

    eng::Ref<eng::Object> _ExitTri;
    eng::Ref<eng::Object> _ExitTri2;

    void Start() override;

private:
    void OnEnter(eng::Object& self, eng::Collider2D& other);
    void OnExit(eng::Object& self, eng::Collider2D& other);
};
