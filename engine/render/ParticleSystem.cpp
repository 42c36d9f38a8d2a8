/*
 * Simulates short-lived particles and draws each as a textured square. Play starts a cycle, Update
 * turns elapsed time into calls to Emit, then moves and ages the particles and erases those past
 * their lifetime, and Draw derives size and opacity from age. `_WorldSpace` decides which space
 * positions and velocities are stored in, so Emit, Update and WorldPosition must agree on it.
 * Stopping ends only the emission; Update keeps moving what is in flight.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderContext.h"

#include <cmath>

namespace eng {

namespace {
constexpr float Gravity = 9.81f;
// Effects draw their own random numbers so they never shift the game's seeded sequence.
uint32_t g_NextSeed = 0x9e3779b9u;

// White dot used when no texture is set, built on the first call and shared by the systems that
// need it.
std::shared_ptr<Texture> SoftDot() {
    static std::shared_ptr<Texture> dot = [] {
        const int n = 16;
        auto t = std::make_shared<Texture>(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Pixel centres map to -1..1 across the picture: x = 0 gives -0.9375 and x = 15
                // gives 0.9375.
                float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
                // Opaque out to half the radius, then fading to nothing at the rim: a distance of
                // 0.75 gives 0.5.
                float a = Clamp01((1.0f - std::sqrt(dx * dx + dy * dy)) * 2.0f);
                t->SetPixel(x, y, {1, 1, 1, a});
            }
        t->SetName("Particle");
        return t;
    }();
    return dot;
}
} // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
    f.Add("_Duration", &ParticleSystem::_Duration)
        .Add("_Looping", &ParticleSystem::_Looping)
        .Add("_PlayOnAwake", &ParticleSystem::_PlayOnAwake)
        .Add("_StartLifetime", &ParticleSystem::_StartLifetime)
        .Add("_StartSpeed", &ParticleSystem::_StartSpeed)
        .Add("_StartSize", &ParticleSystem::_StartSize)
        .Add("_StartColor", &ParticleSystem::_StartColor)
        .Add("_EndAlpha", &ParticleSystem::_EndAlpha)
        .Add("_EndSize", &ParticleSystem::_EndSize)
        .Add("_EmissionRate", &ParticleSystem::_EmissionRate)
        .Add("_Burst", &ParticleSystem::_Burst)
        .Add("_SpreadAngle", &ParticleSystem::_SpreadAngle)
        .Add("_GravityModifier", &ParticleSystem::_GravityModifier)
        .Add("_MaxParticles", &ParticleSystem::_MaxParticles)
        .Add("_WorldSpace", &ParticleSystem::_WorldSpace)
        .Add("_Texture", &ParticleSystem::_Texture);
}

// A xorshift step. A state of zero would stay zero for good, which is why the constructor replaces
// a zero seed with 1. The top 24 bits fit a float exactly, so the result is at least 0 and below
// 1.
float ParticleSystem::Random01() {
    m_Rng ^= m_Rng << 13;
    m_Rng ^= m_Rng >> 17;
    m_Rng ^= m_Rng << 5;
    return float(m_Rng >> 8) / float(1u << 24);
}

ParticleSystem::ParticleSystem() {
    m_Rng = g_NextSeed ? g_NextSeed : 1;
    g_NextSeed = g_NextSeed * 1664525u + 1013904223u;
}

void ParticleSystem::Awake() {
    if (_PlayOnAwake) Play();
}

// Does nothing while already playing, so restarting a cycle early takes a Stop first.
void ParticleSystem::Play() {
    if (m_Playing) return;
    m_Playing = true;
    m_Time = 0;
    m_EmitDebt = 0;
    if (_Burst > 0) Emit(_Burst);
}

void ParticleSystem::Stop(bool clear) {
    m_Playing = false;
    if (clear) m_Particles.clear();
}

void ParticleSystem::Emit(int count) {
    const Transform& t = GetTransform();
    // The forward axis as it shows on screen; straight up when it points into the screen.
    Vector3 fwd = t.TransformDirection({0, 0, 1});
    Vector2 dir =
        fwd.XY().Length() > 0.1f ? fwd.XY().Normalized() : t.TransformDirection({0, 1, 0}).XY().Normalized();
    // A usable direction has length 1, so a short one means the object's up axis does not show on
    // screen either; world up is the last resort.
    if (dir.SqrLength() < 0.5f) dir = {0, 1};
    for (int i = 0; i < count && int(m_Particles.size()) < _MaxParticles; ++i) {
        // With a spread of 25 the angle lies between -25 and 25 degrees, and the lines below turn
        // `dir` by it.
        float a = (Random01() * 2 - 1) * _SpreadAngle * Deg2Rad;
        float cs = std::cos(a), sn = std::sin(a);
        Vector3 vel{(dir.x * cs - dir.y * sn) * _StartSpeed, (dir.x * sn + dir.y * cs) * _StartSpeed, 0};
        // The lower limit on life keeps `age / life` in Draw from dividing by zero.
        Particle p{{}, vel, 0, std::max(_StartLifetime, 1e-3f)};
        if (_WorldSpace)
            p.position = t.Position();
        else
            p.velocity = t.InverseTransformDirection(vel);
        m_Particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    float dt = Time::DeltaTime();
    if (m_Playing) {
        m_Time += dt;
        if (m_EmissionEnabled && _EmissionRate > 0) {
            // Fractions of a particle carry over between frames. At 10 per second and 0.016 s
            // steps the debt grows by 0.16, so the seventh frame reaches 1.12, emits one and keeps
            // 0.12. Particles refused at `_MaxParticles` are not owed later.
            m_EmitDebt += _EmissionRate * dt;
            int n = int(m_EmitDebt);
            m_EmitDebt -= float(n);
            Emit(n);
        }
        if (m_Time >= _Duration) {
            if (_Looping) {
                // The overshoot carries into the next cycle: 5.02 s of a 5 s cycle leaves 0.02.
                // The minimum divisor avoids a remainder by zero.
                m_Time = std::fmod(m_Time, std::max(_Duration, 1e-3f));
                if (_Burst > 0) Emit(_Burst);
            } else {
                m_Playing = false;
            }
        }
    }
    Vector3 g{0, -Gravity * _GravityModifier, 0};
    // Gravity points down in the world, so for particles stored in object space it is turned to
    // match the object's rotation.
    if (!_WorldSpace) g = GetTransform().InverseTransformDirection(g);
    for (Particle& p : m_Particles) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.life; });
}

Vector2 ParticleSystem::WorldPosition(const Particle& p, const Matrix4& m) const {
    return _WorldSpace ? p.position.XY() : m.MultiplyPoint(p.position).XY();
}

Rect ParticleSystem::WorldBounds() const {
    Matrix4 m = GetTransform().LocalToWorld();
    BoundsBuilder b;
    for (const Particle& p : m_Particles)
        b.Add(WorldPosition(p, m));
    // The margin is half the largest side a particle reaches: start size 0.2 growing to 3 times
    // gives 0.3.
    return b.Get(_StartSize * std::max(1.0f, _EndSize) * 0.5f, GetTransform().Position().XY());
}

void ParticleSystem::Draw(RenderContext& ctx) {
    if (m_Particles.empty()) return;
    Matrix4 m = GetTransform().LocalToWorld();
    const Affine2& view = ctx.WorldToPixels();
    auto& verts = ctx.Vertices();
    auto& idx = ctx.Indices();
    verts.clear();
    idx.clear();
    for (const Particle& p : m_Particles) {
        // Update has erased particles at the end of their life, so k stays below 1. Halfway
        // through, an `_EndAlpha` of 0 leaves half the opacity.
        float k = p.age / p.life;
        float half = _StartSize * Lerp(1.0f, _EndSize, k) * 0.5f;
        Color c = _StartColor;
        c.a *= Lerp(1.0f, _EndAlpha, k);
        Vector2 at = WorldPosition(p, m);
        int base = int(verts.size());
        const Vector2 corners[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
        for (int i = 0; i < 4; ++i) {
            RenderVertex v;
            // Corners are added after the move to world space, so the object's rotation and scale
            // do not turn or resize the squares.
            Vector2 px = view.Apply(at + corners[i]);
            v.x = px.x;
            v.y = px.y;
            v.u = us[i];
            v.v = vs[i];
            RenderContext::SetColor(v, c);
            verts.push_back(v);
        }
        int q[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        idx.insert(idx.end(), q, q + 6);
    }
    auto tex = _Texture.Get();
    if (!tex) tex = SoftDot();
    ctx.Submit(tex.get(), verts.data(), int(verts.size()), idx.data(), int(idx.size()));
}

} // namespace eng
