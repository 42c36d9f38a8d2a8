#pragma once
// A magnetic track section (its trigger on its own object): inside it the car's gravity is off and
// it clings to the track whichever way up it is. Leaving the section lets the car coast on; reaching
// the far end's trigger brakes it.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Collider2D;
class Object;
} // namespace eng
class Car;

class CiTie : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "CiTie";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<CiTie>& f);

    /// Trigger at the far end.
    eng::Ref<eng::Object> _ExitTri;

    void Start() override;

    /// The car enters a magnet: gravity off, the hum, the stiff suspension (shared with CiTie1).
    static void Magnetize(Car& car);
    /// Gravity back, the hum stopped, the road suspension.
    static void Release(Car& car);

private:
    void OnEnter(eng::Object& self, eng::Collider2D& other);
    void OnLeave(eng::Object& self, eng::Collider2D& other);
    void OnExit(eng::Object& self, eng::Collider2D& other);
};
