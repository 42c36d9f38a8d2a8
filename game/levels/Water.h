#pragma once
// A body of water seen from the side: a filled shape whose top edge is a chain of spring nodes.
// The surface ripples by itself, splashes where the car crosses it and lifts floating objects.
//
// The shape is made once, when a level is authored: `Build` (run by tools/waterbuild, never by the
// game) fills the node arrays, the mesh, the triggers and the detectors, and the level stores them.
// At play the water only reads the stored arrays and simulates a window of nodes near the camera.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/core/OneShotSounds.h"
#include "game/levels/WaterKinds.h"
#include "game/levels/ropes/ObjectPool.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
class Camera;
class Collider2D;
class Mesh;
class MeshRenderer;
class Object;
class ParticleSystem;
class Rigidbody2D;
} // namespace eng
class FloatingObject;

class Water : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Water";
    static void Describe(eng::Fields<Water>& f);
    /// Edge settling draws back six nodes at each end, so a body needs at least 12 nodes.
    static constexpr int MinEdgeCount = 11;
    static constexpr int SettledNodes = 6;
    static constexpr int SpreadPasses = 8;

    // Stored geometry (written by Build).
    std::vector<float> _NodeXs, _NodeYs, _Velocities, _Accelerations, _Tops, _Bottoms;
    std::vector<eng::Vector3> _Vectors;
    std::vector<eng::Vector2> _ColliderPoints;
    // Settings.
    WaterType _Type = WaterType::Interaction;
    WaterShape _Shape = WaterShape::Rectangle;
    eng::Color _Color{0.3f, 0.6f, 0.95f, 0.8f};
    eng::Vector2 _Size{10, 3};
    int _EdgeCount = 0;
    int _MaxActiveNodes = 200;
    float _Tension = 0.02f;
    float _Damping = 0.04f;
    float _Spread = 0.05f;
    int _IdleWaveNum = 0;
    float _IdleWaveForce = 0;
    float _IdleWavesSpeed = 0;
    eng::Asset<eng::Template> _Splash;
    float _SplashRate = 0.1f;
    eng::Asset<eng::AudioClip> _SplashAudio;
    eng::Asset<eng::AudioClip> _IntoWaterAudio;
    eng::Vector2 _VelocityScale{1, 1};
    eng::Vector2 _MaxVelocity{30, 30};
    bool _UsePhysics = true;
    float _Drag = 0.4f;
    float _AngularDrag = 0.1f;

    /// Authoring step: shapes the water on its object from the settings. Returns false (with a log
    /// line naming the fault) for a body it cannot shape; the object is then left unchanged.
    bool Build();
    /// Destroys at once every child named "Trigger".
    void RemoveDetectors();

    void Awake() override { Initialize(); }
    /// Checks the stored shape and makes the splash effect ready (not in Awake, which the authoring
    /// tool runs too: it must never be stored with a level).
    void Start() override;
    /// Switches off the sounds that have played.
    void Update() override;
    void Initialize();
    /// One physics step of the surface and of what floats in it.
    void FixedUpdate() override;
    void UpdateActiveRange();
    void DriveIdleWaves();
    void UpdateWaves();
    void UpdateMesh();
    void SettleEdges();
    void ApplyBuoyancy();
    /// A body crossed the surface at local `x` with world velocity `velocity`.
    void Splash(float x, eng::Vector2 velocity);

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    // Read-outs for tests and tools.
    int NodeCount() const { return m_NodeCount; }
    int ActiveStart() const { return m_ActiveStart; }
    int ActiveEnd() const { return m_ActiveEnd; }
    float ActiveMinX() const { return m_ActiveMinX; }
    float ActiveMaxX() const { return m_ActiveMaxX; }
    const std::vector<float>& IdleForces() const { return m_IdleForces; }
    /// Floating objects now in the water.
    int FloaterCount() const { return int(m_Floaters.size()); }
    bool Simulating() const { return m_Valid; }
    /// The one effect every splash of this water bursts from (made at start); nullptr without a
    /// splash template.
    eng::ParticleSystem* SplashEffect() const;
    /// Why a body cannot be shaped or simulated; empty when it can.
    std::string GeometryFault() const;
    /// The index nearest to `t`, halves going to the even neighbour.
    static int NearestIndex(float t);

private:
    struct Floater {
        eng::Ref<eng::Rigidbody2D> body;
        eng::Ref<FloatingObject> marker;
        int contacts = 0; // colliders of the object touching the water
    };
    void ShapeNodes();
    void BuildMesh();
    void MakeDetectors();
    void RunIdleWavesAhead();
    void EnsureTriggers();
    eng::Object* PlayClip(const std::shared_ptr<eng::AudioClip>& clip, float volume);
    void SpawnSplash(int node, float vx, float vy, float life);
    void MakeSplashEffect();
    void PushVertices(int from, int to);
    Floater* FindFloater(const eng::Object& object);
    void DropGoneFloaters();

    float m_Gravity = 9.81f;
    std::vector<Floater> m_Floaters;
    std::shared_ptr<eng::Mesh> m_Mesh;
    eng::Ref<eng::MeshRenderer> m_Renderer;
    eng::Ref<eng::Camera> m_Camera;
    int m_NodeCount = 0;
    int m_ActiveStart = 0, m_ActiveEnd = 0;
    float m_ActiveMinX = 0, m_ActiveMaxX = 0;
    float m_NodeSpacing = 0;
    float m_LastSplashSoundTime = 0;
    float m_IdlePhase = 0;
    int m_IdleLastIndex = -1;
    std::vector<float> m_IdleForces;
    std::vector<float> m_SpreadLeft, m_SpreadRight;
    bool m_Valid = false;
    /// Splashes the effect has room for from the start; more make room as they come.
    static constexpr int SplashesReserved = 64;
    eng::Ref<eng::ParticleSystem> m_SplashEffect;
    eng::Ref<eng::Object> m_SplashRoot; // the copy of the template, placed for each splash
    int m_SplashBurst = 0;              // particles a splash bursts into
    OneShotSounds m_Sounds;
};
