#pragma once
// Simple particle effects (splashes, smoke, sparks, fireworks): particles leave the object along its
// forward axis (+z, as seen on screen; straight up when that axis faces the camera) within a spread
// angle, fly under an optional share of gravity, fade and die after their lifetime.
#include "engine/core/Asset.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng {

class ParticleSystem : public Renderer {
public:
    using Base = Renderer;
    static constexpr const char* TypeName = "ParticleSystem";
    static void Describe(Fields<ParticleSystem>& f);
    ParticleSystem();

    /// Seconds of one emission cycle.
    float _Duration = 5;
    bool _Looping = true;
    bool _PlayOnAwake = true;
    /// Seconds a particle lives.
    float _StartLifetime = 1;
    /// World units per second.
    float _StartSpeed = 5;
    /// Side of a particle in world units.
    float _StartSize = 0.2f;
    Color _StartColor = Color::White();
    /// Opacity and size at the end of a particle's life, as factors of the start.
    float _EndAlpha = 0;
    float _EndSize = 1;
    /// Particles per second while playing.
    float _EmissionRate = 10;
    /// Particles at the start of each cycle.
    int _Burst = 0;
    /// Half-angle of the cone particles leave in, in degrees.
    float _SpreadAngle = 25;
    /// Share of world gravity (9.81 units/s² downward) acting on particles.
    float _GravityModifier = 0;
    int _MaxParticles = 1000;
    /// Particles stay where they were emitted (true) or move with the object (false).
    bool _WorldSpace = false;
    Asset<Texture> _Texture;

    void Play();
    /// Stops emitting; particles in flight live on unless `clear`.
    void Stop(bool clear = false);
    void Clear() { m_Particles.clear(); }
    /// Makes room for `count` particles in flight at once, so emitting them allocates nothing.
    void Reserve(int count) { m_Particles.reserve(size_t(std::max(count, 0))); }
    /// Emits `count` particles at once.
    void Emit(int count);
    bool IsPlaying() const { return m_Playing; }
    /// Playing, or particles still in flight.
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    int ParticleCount() const { return int(m_Particles.size()); }
    /// Switches the steady emission (not bursts or Emit) off and on.
    void SetEmissionEnabled(bool on) { m_EmissionEnabled = on; }
    bool EmissionEnabled() const { return m_EmissionEnabled; }

    Color GetColor() const override { return _StartColor; }
    void SetColor(Color c) override { _StartColor = c; }
    void Awake() override;
    void Update() override;
    Rect WorldBounds() const override;
    void Draw(RenderContext& ctx) override;

private:
    struct Particle {
        Vector3 position, velocity; // world or object space, as `_WorldSpace` says
        float age, life;
    };
    float Random01();
    Vector2 WorldPosition(const Particle& p, const Matrix4& m) const;
    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    bool m_EmissionEnabled = true;
    float m_Time = 0;
    float m_EmitDebt = 0;
    uint32_t m_Rng = 1;
};

} // namespace eng
