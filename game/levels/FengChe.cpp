/*
 * Plays one of two wheel sounds, picked at random, on each contact with an object tagged Car. The
 * same two names are listed for preloading, so a sound added to one list belongs in the other.
 */
#include "game/levels/FengChe.h"

#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/levels/Collider2DEvent.h"

void FengChe::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"iron_wheel_rotate_1", "iron_wheel_rotate_2"});
}

void FengChe::Start() {
    Collider2DEvent::Attach(GetObject())
        ->Event_ColliderEnter2D.Add(*this, [](eng::Object&, const eng::Collision2D& c) {
            const eng::Object* other = c.OtherObject();
            if (!other || !other->CompareTag("Car")) return;
            if (MgrAudio* audio = App::Audio())
                audio->PlayRandom({"iron_wheel_rotate_1", "iron_wheel_rotate_2"}, false);
        });
}
