#pragma once
// A balloon: any knock sets it rising (gravity scale -1); a second later the car no longer meets it,
// and once it has left the screen it is gone. A balloon that never moved (gravity scale 0) stays.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace eng {
class Object;
struct Collision2D;
} // namespace eng

class BallFly : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "BallFly";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);

    /// Subscribes to its own contacts and visibility.
    void Start() override;

private:
    void OnHit(eng::Object& self, const eng::Collision2D& c);
    void OnInvisible();
    eng::Routine LetThrough();
};
