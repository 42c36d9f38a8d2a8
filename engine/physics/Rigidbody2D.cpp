/*
 * Holds a body's state twice: in the described fields, and in the live body behind m_Proxy while
 * there is one. Getters prefer the live body and fall back to the fields or the Transform.
 * Property setters store the field first and then pass the value on, so a value set early is there
 * when the body is made. Forces and sleep calls need a live body and do nothing without one.
 * PhysicsWorld() is used unchecked only behind a test of m_Proxy, which relies on a proxy existing
 * only while a world does.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/backend/box2d/Box2DWorld.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorldAccess.h"

namespace eng {

void Rigidbody2D::Describe(Fields<Rigidbody2D>& f) {
    // The velocities are fields too, so content can give a body its starting motion.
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
    // Covers a body that still has its proxy at this point. The world is checked as well, because
    // the physics system may already be gone.
    if (m_Proxy)
        if (Box2DWorld* w = PhysicsWorld()) w->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    if (Box2DWorld* w = PhysicsWorld()) w->EnableBody(*this);
}

void Rigidbody2D::OnDisable() {
    // Disabling hands over the proxy and leaves the removal of the body to OnDestroy.
    if (m_Proxy) PhysicsWorld()->DisableBody(*m_Proxy);
}

void Rigidbody2D::OnDestroy() {
    if (m_Proxy) PhysicsWorld()->RemoveBody(*this);
}

// Each setter keeps the content value (what the body is made with) and makes one call into the world,
// which checks the value before Box2D sees it.

RigidbodyType2D Rigidbody2D::BodyType() const {
    // The live value can differ from the field: the world may refuse a value that the setter has
    // already stored.
    return m_Proxy ? m_Proxy->Type() : _BodyType;
}
void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _BodyType = type;
    if (m_Proxy) PhysicsWorld()->SetBodyType(*m_Proxy, type);
}
void Rigidbody2D::SetIsKinematic(bool kinematic) {
    // False means Dynamic whatever the type was before, so it also turns a Static body into a
    // Dynamic one.
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

float Rigidbody2D::Mass() const {
    return m_Proxy ? m_Proxy->mass : _Mass;
}
void Rigidbody2D::SetMass(float mass) {
    // Zero and negative masses become 0.0001. A NaN passes through std::max in this argument order
    // and is left to the world's check.
    _Mass = std::max(mass, 0.0001f);
    if (m_Proxy) PhysicsWorld()->SetMass(*m_Proxy, _Mass);
}

float Rigidbody2D::GravityScale() const {
    return m_Proxy ? m_Proxy->GravityScale() : _GravityScale;
}
void Rigidbody2D::SetGravityScale(float scale) {
    _GravityScale = scale;
    if (m_Proxy) PhysicsWorld()->SetGravityScale(*m_Proxy, scale);
}

float Rigidbody2D::Drag() const {
    return m_Proxy ? m_Proxy->LinearDamping() : _LinearDrag;
}
void Rigidbody2D::SetDrag(float linear) {
    _LinearDrag = linear;
    // The world takes both drags in one call, so the current angular drag is read back and sent
    // along to keep it.
    if (m_Proxy) PhysicsWorld()->SetDamping(*m_Proxy, linear, AngularDrag());
}

float Rigidbody2D::AngularDrag() const {
    return m_Proxy ? m_Proxy->AngularDamping() : _AngularDrag;
}
void Rigidbody2D::SetAngularDrag(float angular) {
    _AngularDrag = angular;
    // The mirror case of SetDrag: the linear drag goes along unchanged.
    if (m_Proxy) PhysicsWorld()->SetDamping(*m_Proxy, Drag(), angular);
}

bool Rigidbody2D::FreezeRotation() const {
    return m_Proxy ? m_Proxy->FixedRotation() : _FreezeRotation;
}
void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _FreezeRotation = freeze;
    if (m_Proxy) PhysicsWorld()->SetFixedRotation(*m_Proxy, freeze);
}

bool Rigidbody2D::Simulated() const {
    return m_Proxy ? m_Proxy->simulated : _Simulated;
}
void Rigidbody2D::SetSimulated(bool simulated) {
    _Simulated = simulated;
    if (m_Proxy) PhysicsWorld()->SetSimulated(*m_Proxy, simulated);
}

bool Rigidbody2D::ContinuousCollision() const {
    return m_Proxy ? m_Proxy->Bullet() : _ContinuousCollision;
}
void Rigidbody2D::SetContinuousCollision(bool continuous) {
    _ContinuousCollision = continuous;
    if (m_Proxy) PhysicsWorld()->SetBullet(*m_Proxy, continuous);
}

Vector2 Rigidbody2D::CenterOfMass() const {
    return m_Proxy ? m_Proxy->LocalCenter() : _CenterOfMass;
}
void Rigidbody2D::SetCenterOfMass(Vector2 local) {
    _CenterOfMass = local;
    // Choosing a centre ends the automatic one. Without this line a body made later would still be
    // described as automatic.
    _AutoCenterOfMass = false;
    if (m_Proxy) PhysicsWorld()->SetCenterOfMass(*m_Proxy, local);
}
void Rigidbody2D::ResetCenterOfMass() {
    _AutoCenterOfMass = true;
    // The empty optional stands for an automatic centre, which is also what AutoCenterOfMass()
    // tests for on the proxy. The stored _CenterOfMass keeps its old value.
    if (m_Proxy) PhysicsWorld()->SetCenterOfMass(*m_Proxy, std::nullopt);
}
bool Rigidbody2D::AutoCenterOfMass() const {
    return m_Proxy ? !m_Proxy->centerOfMass : _AutoCenterOfMass;
}
Vector2 Rigidbody2D::WorldCenterOfMass() const {
    // Without a live body the plain position is returned, with no offset for _CenterOfMass.
    return m_Proxy ? m_Proxy->WorldCenter() : Position();
}
float Rigidbody2D::Inertia() const {
    // Inertia has no field behind it, so it reads 0 until there is a live body.
    return m_Proxy ? m_Proxy->Inertia() : 0.0f;
}

Vector2 Rigidbody2D::Velocity() const {
    return m_Proxy ? m_Proxy->Velocity() : _Velocity;
}
void Rigidbody2D::SetVelocity(Vector2 velocity) {
    _Velocity = velocity;
    if (m_Proxy) PhysicsWorld()->SetVelocity(*m_Proxy, velocity);
}
float Rigidbody2D::AngularVelocity() const {
    return m_Proxy ? m_Proxy->AngularVelocity() : _AngularVelocity;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _AngularVelocity = degreesPerSecond;
    if (m_Proxy) PhysicsWorld()->SetAngularVelocity(*m_Proxy, degreesPerSecond);
}
Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
    // The fallback ignores turning: without a live body each point gets the same _Velocity.
    return m_Proxy ? m_Proxy->PointVelocity(worldPoint) : _Velocity;
}

Vector2 Rigidbody2D::Position() const {
    return m_Proxy ? m_Proxy->Position() : GetTransform().Position().XY();
}
float Rigidbody2D::Rotation() const {
    return m_Proxy ? m_Proxy->Angle() : GetTransform().Angle();
}
void Rigidbody2D::SetPosition(Vector2 position) {
    // A teleport sets position and angle together, so the current angle is passed to keep it. The
    // component itself is handed over, not its proxy, so the call is made even before there is a
    // live body.
    if (Box2DWorld* w = PhysicsWorld()) w->TeleportBody(*this, position, Rotation());
}
void Rigidbody2D::SetRotation(float degrees) {
    // Here the position is the part that is kept.
    if (Box2DWorld* w = PhysicsWorld()) w->TeleportBody(*this, Position(), degrees);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Without a live body the force is dropped, not saved for later.
    if (m_Proxy) PhysicsWorld()->ApplyForce(*m_Proxy, force, mode);
}
void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
    if (!m_Proxy) return;
    // Turns the force from the body's frame into the world's by the body's angle alone: at 90
    // degrees, (1, 0) becomes (0, 1). The length of the force stays the same.
    float a = m_Proxy->Angle() * Deg2Rad;
    float c = std::cos(a), s = std::sin(a);
    PhysicsWorld()->ApplyForce(*m_Proxy, {c * force.x - s * force.y, s * force.x + c * force.y}, mode);
}
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (m_Proxy) PhysicsWorld()->ApplyForceAt(*m_Proxy, force, worldPoint, mode);
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (m_Proxy) PhysicsWorld()->ApplyTorque(*m_Proxy, torque, mode);
}
bool Rigidbody2D::IsAwake() const {
    // A component without a live body counts as not awake.
    return m_Proxy && m_Proxy->IsAwake();
}
void Rigidbody2D::WakeUp() {
    if (m_Proxy) m_Proxy->SetAwake(true);
}
void Rigidbody2D::Sleep() {
    if (m_Proxy) m_Proxy->SetAwake(false);
}

void Rigidbody2D::GetAttachedColliders(std::vector<Collider2D*>& out) const {
    // Results are appended and the list is not cleared, so a caller can gather several bodies in
    // one vector; without a live body it stays as it was.
    if (!m_Proxy) return;
    for (ColliderProxy* c : m_Proxy->colliders)
        out.push_back(c->collider);
}

Vector2 Rigidbody2D::GetWorldPoint(Vector2 local) const {
    // Without a live body the Transform converts the point and z is dropped; GetLocalPoint does
    // the same in the other direction.
    return m_Proxy ? m_Proxy->WorldPoint(local) : GetTransform().TransformPoint(local).XY();
}
Vector2 Rigidbody2D::GetLocalPoint(Vector2 world) const {
    return m_Proxy ? m_Proxy->LocalPoint(world) : GetTransform().InverseTransformPoint(world).XY();
}

} // namespace eng
