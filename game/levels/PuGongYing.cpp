/*
 * Runs a cycle: the car's body touching the trigger starts a flight animation, the End message
 * fades the object out, and Reset fades it back in and makes it ready. m_Ready drops at the touch
 * and returns only in Reset, so touches in between are ignored. The animator is off at rest and
 * runs from the touch until shortly after Reset.
 */
#include "game/levels/PuGongYing.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/TweenAlpha.h"
#include "game/core/App.h"
#include "game/core/MgrTool.h"
#include "game/levels/AE_Audio.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"

void PuGongYing::Describe(eng::Fields<PuGongYing>& f) {
    f.Add("_EnterTri", &PuGongYing::_EnterTri);
}

void PuGongYing::Messages(eng::MessageTable<PuGongYing>& m) {
    m.Add("End", &PuGongYing::End).Add("Reset", &PuGongYing::Reset);
}

void PuGongYing::Start() {
    // Added only when absent, so an object that already carries one does not get a second.
    if (!GetObject().GetComponent<AE_Audio>()) GetObject().AddComponent<AE_Audio>();
    m_Animator = GetObject().GetComponent<eng::Animator>();
    if (m_Animator) m_Animator->SetEnabled(false);
    if (!_EnterTri) {
        eng::Log::Warning("PuGongYing: no trigger on " + GetObject().Name());
        return;
    }
    Collider2DEvent::Attach(_EnterTri.Get())
        ->Event_TriggerEnter2D.Add(
            *this, [this](eng::Object& self, eng::Collider2D& other) { OnTouch(self, other); });
}

void PuGongYing::OnTouch(eng::Object&, eng::Collider2D& other) {
    if (!m_Ready || !MS_Exp::IsLevelCarBody(other)) return;
    m_Ready = false;
    if (!m_Animator) return;
    // Enabled before Play, since Start and the end of Reset leave the animator off.
    m_Animator->SetEnabled(true);
    m_Animator->Play("ReFly");
    m_Animator->SetInteger("FlyType", eng::Random::Range(1, 6));
}

void PuGongYing::End() {
    eng::TweenAlpha::Begin(GetObject(), 0.3f, 0);
    eng::Ref<PuGongYing> self(this);
    if (MgrTool* tool = App::Tool())
        tool->DelayCall(HiddenSeconds, [self] {
            if (self) self->Reset();
        });
}

void PuGongYing::Reset() {
    eng::TweenAlpha::Begin(GetObject(), 0.5f, 1);
    // "Idle" takes effect only while the animator runs, so switching it off waits 0.1 s; otherwise
    // the object could stay in its last flight pose.
    if (m_Animator) m_Animator->Play("Idle");
    m_Ready = true;
    eng::Ref<PuGongYing> self(this);
    if (MgrTool* tool = App::Tool())
        tool->DelayCall(0.1f, [self] {
            // A car that blew it again meanwhile keeps its animation running.
            if (self && self->m_Ready && self->m_Animator) self->m_Animator->SetEnabled(false);
        });
}
