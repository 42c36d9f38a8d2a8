#include "engine/physics/Rigidbody2D.h"

#include "engine/backend/box2d/Box2DWorld.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorldAccess.h"

namespace eng {

void Rigidbody2D::Describe(Fields<Rigidbody2D>& f) {
    f.Add("_BodyType", &Rigidbody2D::_BodyType)
        .Add("_Mass", &Rigidbody2D::_Mass)
        .Add("_CenterOfMass", &Rigidbody2D::_CenterOfMass)
        .Add("_AutoCenterOfMass", &Rigidbody2D::_AutoCenterOfMass)
        .Add("_GravityScale", &Rigidbody2D::_GravityScale)
        .Add("_LinearDrag", &Rigidbody2D::_LinearDrag)
        .Add("_AngularDrag", &Rigidbody2D::_AngularDrag)
        .Add("_FreezeRotation", &Rigidbody2D::_FreezeRotation)
        .Add("_Simulated", &Rigidbody2D::_Simulated)
        .Add("_ContinuousCollision", &Rigidbody2D::_ContinuousCollision)
        .Add("_Velocity", &Rigidbody2D::_Velocity)
        .Add("_AngularVelocity", &Rigidbody2D::_AngularVelocity);
}

Rigidbody2D::~Rigidbody2D() {
    if (m_Proxy)
        if (Box2DWorld* w = PhysicsWorld()) w->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    if (Box2DWorld* w = PhysicsWorld()) w->EnableBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (m_Proxy) PhysicsWorld()->DisableBody(*this);
}

void Rigidbody2D::OnDestroy() {
    if (m_Proxy) PhysicsWorld()->RemoveBody(*this);
}

void Rigidbody2D::Apply() {
    if (m_Proxy) PhysicsWorld()->SyncBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _BodyType = type;
    Apply();
}
void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}
void Rigidbody2D::SetMass(float mass) {
    _Mass = std::max(mass, 0.0001f);
    Apply();
}
void Rigidbody2D::SetGravityScale(float scale) {
    _GravityScale = scale;
    Apply();
}
void Rigidbody2D::SetDrag(float linear) {
    _LinearDrag = linear;
    Apply();
}
void Rigidbody2D::SetAngularDrag(float angular) {
    _AngularDrag = angular;
    Apply();
}
void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _FreezeRotation = freeze;
    Apply();
}
void Rigidbody2D::SetSimulated(bool simulated) {
    _Simulated = simulated;
    Apply();
}
void Rigidbody2D::SetContinuousCollision(bool continuous) {
    _ContinuousCollision = continuous;
    Apply();
}

Vector2 Rigidbody2D::CenterOfMass() const {
    return m_Proxy ? m_Proxy->LocalCenter() : _CenterOfMass;
}
void Rigidbody2D::SetCenterOfMass(Vector2 local) {
    _CenterOfMass = local;
    _AutoCenterOfMass = false;
    Apply();
}
void Rigidbody2D::ResetCenterOfMass() {
    _AutoCenterOfMass = true;
    Apply();
}
Vector2 Rigidbody2D::WorldCenterOfMass() const {
    return m_Proxy ? m_Proxy->WorldCenter() : Position();
}
float Rigidbody2D::Inertia() const {
    return m_Proxy ? m_Proxy->Inertia() : 0.0f;
}

Vector2 Rigidbody2D::Velocity() const {
    return m_Proxy ? m_Proxy->Velocity() : _Velocity;
}
void Rigidbody2D::SetVelocity(Vector2 velocity) {
    _Velocity = velocity;
    if (m_Proxy) m_Proxy->SetVelocity(velocity);
}
float Rigidbody2D::AngularVelocity() const {
    return m_Proxy ? m_Proxy->AngularVelocity() : _AngularVelocity;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _AngularVelocity = degreesPerSecond;
    if (m_Proxy) m_Proxy->SetAngularVelocity(degreesPerSecond);
}
Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
    return m_Proxy ? m_Proxy->PointVelocity(worldPoint) : _Velocity;
}

Vector2 Rigidbody2D::Position() const {
    return m_Proxy ? m_Proxy->Position() : GetTransform().Position().XY();
}
float Rigidbody2D::Rotation() const {
    return m_Proxy ? m_Proxy->Angle() : GetTransform().Angle();
}
void Rigidbody2D::SetPosition(Vector2 position) {
    if (Box2DWorld* w = PhysicsWorld()) w->TeleportBody(*this, position, Rotation());
}
void Rigidbody2D::SetRotation(float degrees) {
    if (Box2DWorld* w = PhysicsWorld()) w->TeleportBody(*this, Position(), degrees);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (m_Proxy) m_Proxy->ApplyForce(force, mode);
}
void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
    if (!m_Proxy) return;
    float a = m_Proxy->Angle() * Deg2Rad;
    float c = std::cos(a), s = std::sin(a);
    m_Proxy->ApplyForce({c * force.x - s * force.y, s * force.x + c * force.y}, mode);
}
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (m_Proxy) m_Proxy->ApplyForceAt(force, worldPoint, mode);
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (m_Proxy) m_Proxy->ApplyTorque(torque, mode);
}

bool Rigidbody2D::IsAwake() const {
    return m_Proxy && m_Proxy->IsAwake();
}
void Rigidbody2D::WakeUp() {
    if (m_Proxy) m_Proxy->SetAwake(true);
}
void Rigidbody2D::Sleep() {
    if (m_Proxy) m_Proxy->SetAwake(false);
}

void Rigidbody2D::GetAttachedColliders(std::vector<Collider2D*>& out) const {
    if (!m_Proxy) return;
    for (ColliderProxy* c : m_Proxy->colliders)
        out.push_back(c->collider);
}

Vector2 Rigidbody2D::GetWorldPoint(Vector2 local) const {
    return m_Proxy ? m_Proxy->WorldPoint(local) : GetTransform().TransformPoint(local).XY();
}
Vector2 Rigidbody2D::GetLocalPoint(Vector2 world) const {
    return m_Proxy ? m_Proxy->LocalPoint(world) : GetTransform().InverseTransformPoint(world).XY();
}

} // namespace eng
