/*
 * Answers a knock from the car with a sound and a delayed switch that lets the car pass, and takes
 * that switch back when the object leaves the view.
 */
#include "game/levels/Box.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrTool.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"
#include "game/levels/VisibleEvent.h"

void Box::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"hit_box", "bone_touch"});
}

void Box::Describe(eng::Fields<Box>& f) {
    f.Add("_IsBox", &Box::_IsBox);
}

void Box::Start() {
    Collider2DEvent::Attach(GetObject())
        ->Event_ColliderEnter2D.Add(*this,
                                    [this](eng::Object& self, const eng::Collision2D& c) { OnHit(self, c); });
    VisibleEvent::Attach(GetObject())->Event_BecameInvisible.Add(*this, [this] { OnInvisible(); });
}

void Box::OnHit(eng::Object&, const eng::Collision2D& c) {
    Car* car = MS_Exp::LevelCar();
    const eng::Object* other = c.OtherObject();
    if (!car || !other) return;
    // The car can touch with its root object or with either wheel, so all three are compared;
    // contacts with anything else end here without a sound.
    if (other != &car->GetObject() && other != car->_LeftWheel.Get() && other != car->_RightWheel.Get())
        return;
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot(_IsBox ? "hit_box" : "bone_touch", 1, 1);
    MgrTool* tool = App::Tool();
    if (!tool) return;
    // The delayed call captures only a reference to the collider, not this component, and looks
    // the car up again when it runs, since the level may have changed by then.
    eng::Ref<eng::Collider2D> collider(GetObject().GetComponent<eng::Collider2D>());
    tool->DelayCall(PassAfter, [collider] {
        if (Car* level = MS_Exp::LevelCar()) level->IgnoreCollision(collider.Get(), true);
    });
}

void Box::OnInvisible() {
    if (Car* car = MS_Exp::LevelCar())
        car->IgnoreCollision(GetObject().GetComponent<eng::Collider2D>(), false);
}
