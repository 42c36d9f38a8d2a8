/*
 * Lets the pointer pick up and move tagged objects. Start makes sure there is a dragger and takes
 * its spring; each Update then either hands the pointer's world position to OnPress or, with
 * nothing pressed, calls Release. A press can hang a body on the spring (m_Holding) or move a
 * tack's transform directly (m_MovingTack). Release ends both modes and forgets the target, so the
 * next press chooses afresh.
 */
#include "game/levels/Drag.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"

void Drag::Describe(eng::Fields<Drag>& f) {
    f.Add("forTouchScreen", &Drag::forTouchScreen)
        .Add("dragger", &Drag::dragger)
        .Add("layerMask", &Drag::layerMask);
}

void Drag::Start() {
    if (!dragger) {
        eng::Object* made = eng::Object::Create("dragger");
        // A kinematic body goes where OnPress places it and is not pulled back by the spring's
        // load.
        made->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
        auto* spring = made->AddComponent<eng::SpringJoint2D>();
        // Automatic distance is off so that the zero length set next holds and the spring draws
        // the gripped point to the pointer itself.
        spring->SetAutoConfigureDistance(false);
        spring->SetDistance(0);
        spring->SetFrequency(4);
        spring->SetDampingRatio(0.7f);
        dragger = made;
    }
    m_Spring = dragger->GetComponent<eng::SpringJoint2D>();
    // An idle spring without a body would hold on to the world.
    if (m_Spring && !m_Spring->ConnectedBody()) m_Spring->SetEnabled(false);
}

eng::Camera* Drag::ViewCamera() const {
    auto* own = GetObject().GetComponent<eng::Camera>();
    return own ? own : eng::Camera::Main();
}

bool Drag::Pressed() const {
    if (!forTouchScreen) return eng::Input::GetMouseButton(1);
    for (const eng::Touch& t : eng::Input::Touches())
        if (t.phase != eng::TouchPhase::Ended && t.phase != eng::TouchPhase::Canceled) return true;
    return false;
}

eng::Vector2 Drag::PointerScreen() const {
    if (!forTouchScreen) return eng::Input::MousePosition();
    for (const eng::Touch& t : eng::Input::Touches())
        if (t.phase != eng::TouchPhase::Ended && t.phase != eng::TouchPhase::Canceled) return t.position;
    // Pressed uses the same test on the touches, so Update gets here with an active touch and does
    // not reach this fallback.
    return {};
}

void Drag::Update() {
    if (!Pressed()) {
        Release();
        return;
    }
    eng::Camera* cam = ViewCamera();
    if (!cam) return;
    eng::Vector2 screen = PointerScreen();
    eng::Vector2 p = cam->ScreenToWorldPoint({screen.x, screen.y, 10}).XY();
    OnPress(p);
}

void Drag::OnPress(eng::Vector2 p) {
    if (dragger) dragger->GetTransform().SetPosition({p.x, p.y, -1});
    // A pin already on the move follows the pointer, even where the pointer ran ahead of it.
    if (m_MovingTack && m_Target) {
        m_Target->GetTransform().SetPosition({p.x, p.y, -1});
        return;
    }
    eng::Collider2D* hit = eng::Physics2D::OverlapPoint(p, unsigned(layerMask));
    // Nothing under the pointer: only the dragger follows it.
    if (!hit) return;
    eng::Object& object = hit->GetObject();
    // The first object hit stays the target until Release, even if the pointer slides over others.
    // The spring branch below works on the collider hit now, the direct move on this target.
    if (!m_Target) m_Target = &object;
    if (m_Holding) return;
    eng::Rigidbody2D* body = hit->AttachedRigidbody();
    bool pickable = object.CompareTag("tack") || object.CompareTag("candy");
    if (!m_MovingTack && pickable && body && m_Spring) {
        m_Spring->SetAnchor({0, 0});
        // The grip is stored in the body's own space, so a body caught by its rim keeps hanging
        // from that spot as it turns.
        m_Spring->SetConnectedAnchor(body->GetLocalPoint(p));
        m_Spring->SetConnectedBody(body);
        m_Spring->SetEnabled(true);
        m_Grabbed = body;
        // A tack frozen by an earlier Release is kinematic and would not answer the spring.
        body->SetBodyType(eng::RigidbodyType2D::Dynamic);
        m_Holding = true;
    } else if (m_Target && m_Target->CompareTag("tack")) {
        // Reached when the hit cannot go on the spring, for example a tack without a rigid body.
        m_Target->GetTransform().SetPosition({p.x, p.y, -1});
        m_MovingTack = true;
    }
}

void Drag::Release() {
    if (eng::SpringJoint2D* spring = m_Spring.Get()) {
        // The tag is read only from a body the spring really held.
        if (eng::Rigidbody2D* body = spring->ConnectedBody()) {
            spring->SetConnectedBody(nullptr);
            if (!body->GetObject().CompareTag("candy")) {
                body->SetBodyType(eng::RigidbodyType2D::Kinematic);
                // A kinematic body keeps moving at the velocity it has, so both speeds must be
                // zeroed to stop it.
                body->SetVelocity({0, 0});
                body->SetAngularVelocity(0);
            }
        }
        // Release also runs in each update without a press, which keeps the spring off between
        // grabs.
        spring->SetEnabled(false);
    }
    // m_Grabbed is not reset here, so Grabbed() can still return the last body after the release.
    m_Holding = false;
    m_MovingTack = false;
    m_Target.Reset();
}
