/*
 * Simulates a water surface as a row of nodes pulled back to their rest heights, and draws it as a
 * strip mesh. Build makes the nodes, triggers and mesh; in play Initialize and Start take up the
 * stored arrays, and each FixedUpdate picks the nodes near the camera, adds idle waves, moves the
 * nodes, copies them to the mesh and lifts floating objects. Splash feeds a hit into one node's
 * velocity, and the trigger hooks keep the list of floaters. Unless the arrays match the edge
 * count, m_Valid is false in play and the surface does not move.
 */
#include "game/levels/Water.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/levels/FloatingObject.h"
#include "game/levels/WaterDetector.h"

#include <algorithm>
#include <cmath>
#include <limits>

const eng::EnumTable& EnumNames(WaterType) {
    static const eng::EnumTable names{{0, "Animation"}, {1, "Interaction"}};
    return names;
}

const eng::EnumTable& EnumNames(WaterShape) {
    static const eng::EnumTable names{{0, "Rectangle"},
                                      {1, "BottomEllipse"},
                                      {2, "RightHalfBottomEllipse"},
                                      {3, "LeftHalfBottomEllipse"},
                                      {4, "TopEllipse"}};
    return names;
}

// The node arrays are fields too, so the built geometry is stored and Initialize only has to check
// its sizes.
void Water::Describe(eng::Fields<Water>& f) {
    f.Add("_NodeXs", &Water::_NodeXs)
        .Add("_NodeYs", &Water::_NodeYs)
        .Add("_Vectors", &Water::_Vectors)
        .Add("_Velocities", &Water::_Velocities)
        .Add("_Accelerations", &Water::_Accelerations)
        .Add("_Tops", &Water::_Tops)
        .Add("_Bottoms", &Water::_Bottoms)
        .Add("_ColliderPoints", &Water::_ColliderPoints)
        .Add("_Type", &Water::_Type)
        .Add("_Shape", &Water::_Shape)
        .Add("_Color", &Water::_Color)
        .Add("_Size", &Water::_Size)
        .Add("_EdgeCount", &Water::_EdgeCount)
        .Add("_MaxActiveNodes", &Water::_MaxActiveNodes)
        .Add("_Tension", &Water::_Tension)
        .Add("_Damping", &Water::_Damping)
        .Add("_Spread", &Water::_Spread)
        .Add("_IdleWaveNum", &Water::_IdleWaveNum)
        .Add("_IdleWaveForce", &Water::_IdleWaveForce)
        .Add("_IdleWavesSpeed", &Water::_IdleWavesSpeed)
        .Add("_Splash", &Water::_Splash)
        .Add("_SplashRate", &Water::_SplashRate)
        .Add("_SplashAudio", &Water::_SplashAudio)
        .Add("_IntoWaterAudio", &Water::_IntoWaterAudio)
        .Add("_VelocityScale", &Water::_VelocityScale)
        .Add("_MaxVelocity", &Water::_MaxVelocity)
        .Add("_UsePhysics", &Water::_UsePhysics)
        .Add("_Drag", &Water::_Drag)
        .Add("_AngularDrag", &Water::_AngularDrag);
}

int Water::NearestIndex(float t) {
    // Positions meant to fall halfway between two nodes come out a hair off after float rounding;
    // snap them to the half so the even node is chosen as intended.
    double d = t;
    // 2.49997 snaps to 2.5 and gives 2, and 3.49997 snaps to 3.5 and gives 4, because nearbyint
    // takes halves to the even number in the default rounding mode.
    double half = std::round(d * 2) / 2;
    if (std::abs(d - half) < 1e-4) d = half;
    return int(std::nearbyint(d));
}

std::string Water::GeometryFault() const {
    if (_EdgeCount < MinEdgeCount)
        return "needs at least " + std::to_string(MinEdgeCount) + " edges, has " + std::to_string(_EdgeCount);
    if (!(_Size.x > 0) || !(_Size.y > 0) || !std::isfinite(_Size.x) || !std::isfinite(_Size.y))
        return "size must be above 0";
    if (_MaxActiveNodes < 1) return "the active window needs at least one node";
    return "";
}

// ---- Authoring -------------------------------------------------------------------------------

bool Water::Build() {
    if (std::string fault = GeometryFault(); !fault.empty()) {
        eng::Log::Error("Water " + GetObject().Name() + " cannot be built: " + fault);
        return false;
    }
    // The flat-colour material: the renderer draws the mesh in `_Color` without a picture.
    auto* renderer = GetObject().GetComponent<eng::MeshRenderer>();
    if (!renderer) renderer = GetObject().AddComponent<eng::MeshRenderer>();
    renderer->_Color = _Color;
    renderer->_Texture = {};
    m_Renderer = renderer;
    m_NodeCount = _EdgeCount + 1;
    m_IdleForces.assign(size_t(m_NodeCount), 0.0f);
    m_Camera = eng::Camera::Main();
    // Detectors of an earlier build go first, or each rebuild would add another full set.
    RemoveDetectors();
    ShapeNodes();
    m_NodeSpacing = _NodeXs[1] - _NodeXs[0];
    // Half a window beyond either end, past which a window centred on the camera covers none of
    // the water: at spacing 0.5 and 40 nodes that is 10 units.
    m_ActiveMinX = _NodeXs[0] - m_NodeSpacing * float(_MaxActiveNodes) / 2;
    m_ActiveMaxX = _NodeXs[size_t(m_NodeCount) - 1] + m_NodeSpacing * float(_MaxActiveNodes) / 2;
    // The whole surface is active here, so the steps run ahead below move every node, not just
    // those near a camera.
    m_ActiveStart = 0;
    m_ActiveEnd = m_NodeCount;
    EnsureTriggers();
    BuildMesh();
    MakeDetectors();
    m_Valid = true;
    RunIdleWavesAhead();
    return true;
}

// Gives each node its x, rest top and bottom. For the ellipses u runs over -h to h, or half of
// that, and d is the height of the curve there. With w 8 and h 2, a BottomEllipse has its bottom
// at -1 in the middle, about -0.73 at a quarter of the width, and 1 at the ends, where it meets
// the surface.
void Water::ShapeNodes() {
    const size_t n = size_t(_EdgeCount) + 1;
    const float w = _Size.x, h = _Size.y, e = float(_EdgeCount);
    _NodeXs.assign(n, 0);
    _NodeYs.assign(n, 0);
    _Velocities.assign(n, 0);
    _Accelerations.assign(n, 0);
    _Tops.assign(n, h / 2);
    _Bottoms.assign(n, -h / 2);
    _ColliderPoints.clear();
    for (size_t i = 0; i < n; ++i) {
        float along = w * float(i) / e; // 0 at the left end, W at the right
        _NodeXs[i] = -w / 2 + along;
        float u = 0;
        switch (_Shape) {
        case WaterShape::Rectangle:
            break;
        case WaterShape::BottomEllipse:
        case WaterShape::TopEllipse:
            u = h * (along - w / 2) / (w / 2);
            break;
        case WaterShape::RightHalfBottomEllipse:
            u = h * along / w;
            break;
        case WaterShape::LeftHalfBottomEllipse:
            u = h * (along - w) / w;
            break;
        }
        // Rounding can push u just past h, and the root of a negative number would be NaN.
        float d = std::sqrt(std::max(0.0f, h * h - u * u));
        if (_Shape == WaterShape::TopEllipse)
            _Tops[i] = -h / 2 + d;
        else if (_Shape != WaterShape::Rectangle)
            _Bottoms[i] = h / 2 - d;
        _NodeYs[i] = _Tops[i];
        if (_Shape == WaterShape::TopEllipse) _ColliderPoints.push_back({_NodeXs[i], _NodeYs[i]});
    }
}

void Water::EnsureTriggers() {
    auto* box = GetObject().GetComponent<eng::BoxCollider2D>();
    if (!box) box = GetObject().AddComponent<eng::BoxCollider2D>();
    auto* polygon = GetObject().GetComponent<eng::PolygonCollider2D>();
    if (!polygon) polygon = GetObject().AddComponent<eng::PolygonCollider2D>();
    box->SetIsTrigger(true);
    polygon->SetIsTrigger(true);
    // Both colliders exist for every shape, but only the dome outline goes to the polygon; the
    // other shapes use a box over the full size, curved bottoms included.
    if (_Shape == WaterShape::TopEllipse) {
        polygon->SetPoints(_ColliderPoints);
        return;
    }
    box->SetSize(_Size);
    box->SetOffset({0, 0});
}

void Water::BuildMesh() {
    const size_t n = size_t(m_NodeCount);
    const float e = float(_EdgeCount);
    _Vectors.assign(2 * n, {});
    std::vector<eng::Vector2> uvs(2 * n);
    for (size_t i = 0; i < n; ++i) {
        // Node i owns vertices 2i, its bottom, and 2i + 1, its surface; UpdateMesh and
        // PushVertices rely on this pairing.
        _Vectors[2 * i] = {_NodeXs[i], _Bottoms[i], 0};
        _Vectors[2 * i + 1] = {_NodeXs[i], _NodeYs[i], 0};
        uvs[2 * i] = {float(i) / e, 0};
        uvs[2 * i + 1] = {float(i) / e, 1};
    }
    std::vector<int> triangles;
    triangles.reserve(size_t(6 * _EdgeCount));
    for (int j = 0; j < _EdgeCount; ++j)
        for (int k : {2 * j, 2 * j + 1, 2 * j + 2, 2 * j + 2, 2 * j + 1, 2 * j + 3})
            triangles.push_back(k);
    // The renderer stores the topology with the level; the game only rewrites the vertices.
    eng::MeshRenderer* renderer = m_Renderer.Get();
    renderer->_Vertices.clear();
    for (const eng::Vector3& v : _Vectors)
        renderer->_Vertices.push_back(v.XY());
    renderer->_UVs = uvs;
    renderer->_Triangles = triangles;
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = GetObject().Name();
    mesh->SetVertices(_Vectors);
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    renderer->SetMesh(mesh);
    m_Mesh = mesh;
}

void Water::MakeDetectors() {
    const float w = _Size.x, e = float(_EdgeCount);
    // One detector per edge, centred between its two nodes: with width 10 and 20 edges the first
    // is at x -4.75 and scaled to 0.5. RemoveDetectors finds them by the name "Trigger", so the
    // two must agree.
    for (int j = 0; j < _EdgeCount; ++j) {
        eng::Object* trigger = eng::Object::Create("Trigger", &GetObject());
        trigger->SetLayer(GetObject().Layer());
        trigger->GetTransform().SetLocalPosition(
            {-w / 2 + w * (float(j) + 0.5f) / e, _Tops[size_t(j)] - 0.5f, 0});
        trigger->GetTransform().SetLocalScale({w / e, 1, 1});
        trigger->AddComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
        trigger->AddComponent<WaterDetector>();
    }
}

void Water::RunIdleWavesAhead() {
    // At least ten nodes per wave are needed: 101 nodes carry 10 waves but not 11.
    if (_IdleWaveNum * 10 > m_NodeCount) return;
    for (int step = 0; step < 60; ++step) {
        DriveIdleWaves();
        UpdateWaves();
        UpdateMesh();
    }
    // Splash ignores this type, so its detectors would have nothing to do.
    if (_Type == WaterType::Animation) RemoveDetectors();
}

void Water::RemoveDetectors() {
    // Collected first, because destroying a child at once could change the list being walked.
    std::vector<eng::Object*> doomed;
    for (eng::Transform* child : GetTransform().Children())
        if (child->GetObject().Name() == "Trigger") doomed.push_back(&child->GetObject());
    for (eng::Object* o : doomed)
        eng::DestroyImmediate(o);
}

// ---- Play ------------------------------------------------------------------------------------

void Water::Initialize() {
    m_Gravity = std::abs(eng::Physics2D::Gravity().y);
    m_NodeCount = _EdgeCount + 1;
    m_IdleForces.assign(size_t(std::max(m_NodeCount, 0)), 0.0f);
    m_Renderer = GetObject().GetComponent<eng::MeshRenderer>();
    m_Mesh = m_Renderer ? m_Renderer->GetMesh() : nullptr;
    m_Camera = eng::Camera::Main();
    m_ActiveStart = m_ActiveEnd = 0;
    const size_t n = size_t(std::max(m_NodeCount, 0));
    // The arrays are later indexed by node without further checks, so one wrong size stops the
    // simulation.
    m_Valid = GeometryFault().empty() && _NodeXs.size() == n && _NodeYs.size() == n &&
              _Velocities.size() == n && _Accelerations.size() == n && _Tops.size() == n &&
              _Bottoms.size() == n && _Vectors.size() == 2 * n;
    if (!m_Valid) return;
    m_NodeSpacing = _NodeXs[1] - _NodeXs[0];
    m_ActiveMinX = _NodeXs[0] - m_NodeSpacing * float(_MaxActiveNodes) / 2;
    m_ActiveMaxX = _NodeXs[n - 1] + m_NodeSpacing * float(_MaxActiveNodes) / 2;
}

void Water::Start() {
    // The renderer may have made its mesh from the stored shape after this component woke.
    if (m_Renderer) m_Mesh = m_Renderer->GetMesh();
    if (m_Mesh && m_Mesh->Vertices().size() != _Vectors.size()) m_Mesh = nullptr;
    if (!m_Valid) {
        eng::Log::Error("Water " + GetObject().Name() +
                        ": the stored geometry does not match its edge count (rebuild it with waterbuild); "
                        "the surface stays still");
        return;
    }
    if (_Splash && !m_SplashEffect) MakeSplashEffect();
}

void Water::Update() {
    m_Sounds.Update();
}

// The order matters: the window limits the later steps, the idle forces are read by UpdateWaves,
// and the mesh takes the heights that come out. Buoyancy is for the Interaction type only.
void Water::FixedUpdate() {
    if (!m_Valid) return;
    UpdateActiveRange();
    DriveIdleWaves();
    UpdateWaves();
    UpdateMesh();
    if (_UsePhysics && _Type == WaterType::Interaction) ApplyBuoyancy();
}

void Water::UpdateActiveRange() {
    if (!m_Camera) m_Camera = eng::Camera::Main();
    if (!m_Camera) {
        m_ActiveStart = 0;
        m_ActiveEnd = m_NodeCount;
        return;
    }
    float cx = GetTransform().InverseTransformPoint(m_Camera->GetTransform().Position()).x;
    if (cx < m_ActiveMinX || cx > m_ActiveMaxX) {
        m_ActiveStart = m_ActiveEnd = 0;
        return;
    }
    if (m_NodeCount < _MaxActiveNodes) {
        m_ActiveStart = 0;
        m_ActiveEnd = m_NodeCount;
        return;
    }
    float range = float(_MaxActiveNodes) * m_NodeSpacing;
    auto index = [&](float x) {
        // The upper bound is the node count because the end is exclusive. With 101 nodes from x
        // -25 at spacing 0.5, a window of 40 and the camera at 0, the window is nodes 30 to 69;
        // with the camera at 25 it is cut to 80 to 100.
        return std::clamp(NearestIndex((x - _NodeXs[0]) / m_NodeSpacing), 0, m_NodeCount);
    };
    m_ActiveStart = index(cx - range / 2);
    m_ActiveEnd = index(cx + range / 2);
}

void Water::DriveIdleWaves() {
    if (_IdleWaveNum * 10 > m_NodeCount || _IdleWaveNum < 1 || !(_IdleWaveForce > 0)) return;
    std::fill(m_IdleForces.begin(), m_IdleForces.end(), 0.0f);
    // Each wave has its own stretch of nodes, and the same place in all of them is pushed
    // together: 100 nodes and 4 waves give stretches of 25, so at phase 3 nodes 3, 28, 53 and 78
    // are hit.
    const int period = m_NodeCount / _IdleWaveNum;
    const float last = float(period - 1);
    const float stepLength = eng::Time::FixedDeltaTime * _IdleWavesSpeed;
    m_IdlePhase = m_IdlePhase < last ? std::min(last, m_IdlePhase + stepLength)
                                     : std::max(last, m_IdlePhase - stepLength);
    int k = int(m_IdlePhase);
    // The phase may stay within one node for several steps; only the step that reaches a new node
    // pushes. UpdateWaves negates the force, so the subtracted value drives the water up.
    if (k != m_IdleLastIndex) {
        for (int s = 0; s < _IdleWaveNum; ++s)
            m_IdleForces[size_t(s * period + k)] -= _IdleWaveForce;
        m_IdleLastIndex = k;
    }
    if (m_IdlePhase == last) m_IdlePhase = 0;
}

void Water::UpdateWaves() {
    const int start = m_ActiveStart, end = m_ActiveEnd, n = m_NodeCount;
    for (int i = start; i < end; ++i) {
        size_t u = size_t(i);
        // Tension pulls towards the rest height and damping works against the speed, in units per
        // physics step, without a time factor. A node 1 above rest with tension 0.02 and no speed
        // gets velocity -0.02 now and drops to 0.98 in the next step, leaving spreading aside.
        _Accelerations[u] =
            -(_Tension * (_NodeYs[u] - _Tops[u]) + _Damping * _Velocities[u] + m_IdleForces[u]);
        _NodeYs[u] += _Velocities[u];
        _Velocities[u] += _Accelerations[u];
    }
    // Scratch arrays sized once: every pass writes an entry before it reads it, so a step costs
    // only its window, however long the water is.
    if (m_SpreadLeft.size() != size_t(n)) {
        m_SpreadLeft.assign(size_t(n), 0.0f);
        m_SpreadRight.assign(size_t(n), 0.0f);
    }
    // Waves spread as offsets from the rest shape, so a dome keeps its curve; on flat water the rest
    // heights' difference is exactly 0 and the sums are the raw heights' as they always were.
    for (int pass = 0; pass < SpreadPasses; ++pass) {
        for (int i = start; i < end; ++i) {
            size_t u = size_t(i);
            if (i > 0) {
                // A node standing 0.1 higher above its rest than its neighbour does, at spread
                // 0.05, gives that neighbour 0.005 of speed here and 0.005 of height in the second
                // loop.
                m_SpreadLeft[u] = _Spread * (_NodeYs[u] - _NodeYs[u - 1] - (_Tops[u] - _Tops[u - 1]));
                // The node just outside a partial window keeps no speed, so waves die at its edge.
                _Velocities[u - 1] = i == start ? 0.0f : _Velocities[u - 1] + m_SpreadLeft[u];
            }
            if (i < n - 1) {
                m_SpreadRight[u] = _Spread * (_NodeYs[u] - _NodeYs[u + 1] - (_Tops[u] - _Tops[u + 1]));
                _Velocities[u + 1] = i + 1 == end ? 0.0f : _Velocities[u + 1] + m_SpreadRight[u];
            }
        }
        // Heights change only after the whole window has been measured, so one node's shift does
        // not alter the next node's difference in the same pass.
        for (int i = start; i < end; ++i) {
            size_t u = size_t(i);
            if (i > 0) _NodeYs[u - 1] += m_SpreadLeft[u];
            if (i < n - 1) _NodeYs[u + 1] += m_SpreadRight[u];
        }
    }
}

void Water::UpdateMesh() {
    for (int i = m_ActiveStart; i < m_ActiveEnd; ++i) {
        size_t u = size_t(i);
        _Vectors[2 * u] = {_NodeXs[u], _Bottoms[u], 0};
        _Vectors[2 * u + 1] = {_NodeXs[u], _NodeYs[u], 0};
    }
    PushVertices(m_ActiveStart, m_ActiveEnd);
    // Runs after the push, so the eased ends are the starting point of the next step and not part
    // of this picture.
    SettleEdges();
}

void Water::PushVertices(int from, int to) {
    if (!m_Mesh || from >= to) return;
    std::vector<eng::Vector3>& vertices = m_Mesh->MutableVertices();
    if (vertices.size() != _Vectors.size()) return;
    std::copy(_Vectors.begin() + 2 * from, _Vectors.begin() + 2 * to, vertices.begin() + 2 * from);
    m_Mesh->MarkChanged();
}

void Water::SettleEdges() {
    const size_t n = size_t(m_NodeCount);
    for (size_t k = 0; k < size_t(SettledNodes); ++k) {
        // The end node goes fully back to rest and the pull fades inwards: were SettledNodes 4,
        // the weights would be 0, 0.25, 0.5 and 0.75.
        float weight = float(k) / float(SettledNodes);
        _NodeYs[k] = _Tops[k] + weight * (_NodeYs[k] - _Tops[k]);
        size_t r = n - 1 - k;
        _NodeYs[r] = _Tops[r] + weight * (_NodeYs[r] - _Tops[r]);
    }
}

// ---- Splashes --------------------------------------------------------------------------------

void Water::Splash(float x, eng::Vector2 velocity) {
    if (_Type == WaterType::Animation || !m_Valid) return;
    eng::Vector2 v = velocity * 0.1f;
    float vx = std::clamp(v.x * _VelocityScale.x, -0.05f * _MaxVelocity.x, 0.05f * _MaxVelocity.x);
    // With scale 1 and a maximum of 10, a vertical speed of -8 becomes -0.8 and is cut to -0.5.
    // _MaxVelocity must not be negative, as std::clamp needs its bounds in order.
    float vy = std::clamp(v.y * _VelocityScale.y, -0.05f * _MaxVelocity.y, 0.05f * _MaxVelocity.y);
    const size_t n = size_t(m_NodeCount);
    if (x < _NodeXs[0] || x > _NodeXs[n - 1]) return;
    float t = (x - _NodeXs[0]) / (_NodeXs[n - 1] - _NodeXs[0]) * float(n - 1);
    int m = std::clamp(NearestIndex(t), 0, int(n) - 1);
    // Downward speed pushes the node down, while sideways speed raises it whichever way it goes:
    // vy -0.5 and vx 0 give -0.4.
    _Velocities[size_t(m)] += 0.8f * vy + 0.2f * std::abs(vx);
    // The wave is already made; the rate only decides about particles and sound.
    if (!_Splash || eng::Random::Value() >= _SplashRate) return;
    float life = 0.5f + 2 * std::abs(vx) + 4 * std::abs(vy);
    float now = eng::Time::TimeSinceStart();
    if (m_Renderer && m_Renderer->IsVisible() && _SplashAudio &&
        now - m_LastSplashSoundTime > eng::Random::Range(0.15f, 0.3f)) {
        PlayClip(_SplashAudio.Get(), life * 0.5f);
        m_LastSplashSoundTime = now;
    }
    SpawnSplash(m, vx, vy, life);
}

void Water::MakeSplashEffect() {
    eng::Object* effect = eng::Instantiate(_Splash.Get().get(), GetTransform().Position(),
                                           eng::Quaternion::Identity(), &GetObject());
    auto* particles = effect ? effect->GetComponentInChildren<eng::ParticleSystem>() : nullptr;
    if (!particles) {
        eng::Log::Warning("Water " + GetObject().Name() + ": the splash " + _Splash.Path() +
                          " has no particle effect; splashes show nothing");
        return;
    }
    // A splash is one burst of world-space particles that fly, fade and die at the splash's lifetime
    // by themselves, so one effect serves all the water's splashes, however many are in the air,
    // and a splash in a contact hook makes nothing. The template's cap holds for each splash.
    if (!particles->_WorldSpace || particles->_Looping || particles->_EmissionRate > 0)
        eng::Log::Warning("Water " + GetObject().Name() + ": the splash " + _Splash.Path() +
                          " is not a single world-space burst; each splash shows only its burst");
    particles->Stop(true);
    // A burst of 30 under a cap of 20 emits 20 per splash. The cap is then lifted, or splashes
    // still in the air would use up the room of new ones.
    m_SplashBurst = std::min(particles->_Burst, particles->_MaxParticles);
    particles->_MaxParticles = std::numeric_limits<int>::max();
    particles->Reserve(m_SplashBurst * SplashesReserved);
    m_SplashEffect = particles;
    m_SplashRoot = effect;
}

eng::ParticleSystem* Water::SplashEffect() const {
    return m_SplashEffect.Get();
}

void Water::SpawnSplash(int node, float vx, float vy, float life) {
    eng::ParticleSystem* particles = m_SplashEffect.Get();
    eng::Object* effect = m_SplashRoot.Get();
    if (!particles || !effect) return;
    size_t u = size_t(node);
    // Place, direction and start values are set before Emit, since the one effect is shared and
    // still holds those of the splash before.
    effect->GetTransform().SetPosition(GetTransform().TransformPoint({_NodeXs[u], _NodeYs[u] - 0.5f, 0}));
    // Sideways speed tilts the spray by 45 degrees per unit, at most 75: vx 0.5 gives 22.5 - 90 =
    // -67.5.
    effect->GetTransform().SetRotation(
        eng::Quaternion::Euler(std::clamp(vx * 45, -75.0f, 75.0f) - 90, 90, -90));
    particles->_StartColor = _Color;
    particles->_StartLifetime = life;
    float speed = std::abs(vy * 2.5f) + 1;
    particles->_StartSpeed = speed * speed + 5;
    if (m_Renderer) {
        particles->_SortingLayer = m_Renderer->_SortingLayer;
        particles->_SortingOrder = m_Renderer->_SortingOrder;
    }
    particles->Emit(m_SplashBurst);
}

eng::Object* Water::PlayClip(const std::shared_ptr<eng::AudioClip>& clip, float volume) {
    if (!clip) return nullptr;
    eng::AudioSource* source = m_Sounds.Play(GetObject(), clip->Name(), clip, volume, 1);
    return source ? &source->GetObject() : nullptr;
}

// ---- Floating objects ------------------------------------------------------------------------

Water::Floater* Water::FindFloater(const eng::Object& object) {
    // The result points into m_Floaters and holds only until an entry is added or removed.
    for (Floater& f : m_Floaters)
        if (f.marker && &f.marker->GetObject() == &object) return &f;
    return nullptr;
}

void Water::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::Object& object = other.GetObject();
    auto* marker = object.GetComponent<FloatingObject>();
    if (!marker) return;
    if (Floater* known = FindFloater(object)) {
        ++known->contacts; // another collider of an object already floating
        return;
    }
    auto* body = object.GetComponent<eng::Rigidbody2D>();
    if (_IntoWaterAudio && _Type == WaterType::Interaction)
        PlayClip(_IntoWaterAudio.Get(), body ? 0.05f * body->Velocity().Length() : 1.0f);
    if (!body || !marker->CanFloat()) return;
    m_Floaters.push_back({body, marker, 1});
}

void Water::OnTriggerExit2D(eng::Collider2D& other) {
    Floater* f = FindFloater(other.GetObject());
    // With two colliders inside, the first exit only lowers the count to 1; the object floats
    // until the last one leaves.
    if (!f || --f->contacts > 0) return;
    m_Floaters.erase(m_Floaters.begin() + (f - m_Floaters.data()));
}

void Water::DropGoneFloaters() {
    // An object destroyed in the water may leave without an exit call; ApplyBuoyancy dereferences
    // both references, so it drops such entries first.
    std::erase_if(m_Floaters, [](const Floater& f) { return !f.body || !f.marker; });
}

void Water::ApplyBuoyancy() {
    DropGoneFloaters();
    const float surface = GetTransform().TransformPoint({_Size.x / 2, _Size.y / 2, 0}).y;
    for (const Floater& f : m_Floaters) {
        eng::Rigidbody2D& body = *f.body;
        const FloatingObject& marker = *f.marker;
        eng::Vector2 centre = marker.GetWorldCenter();
        float bottom = centre.y - marker._Size.y / 2;
        // Share of the object under water, after _SinikDepth is taken off: a bottom 1.5 below the
        // surface, _SinikDepth 0.5 and height 2 give 0.5. The height must not be 0.
        float depth = std::clamp((surface - bottom - marker._SinikDepth) / marker._Size.y, 0.0f, 1.0f);
        float mass = body.Mass();
        // At depth 0.5 a _Density of 0.5 gives a lift equal to the weight, so the object can rest
        // there; a lower density floats higher.
        eng::Vector2 lift{0, depth * mass * body.GravityScale() * m_Gravity / marker._Density};
        // Scaled by mass, so heavy and light bodies slow down alike.
        eng::Vector2 drag = body.Velocity() * (-_Drag * mass);
        body.AddForce(lift + drag);
        if (marker._FixRotation) {
            // Brings the angle into (-180, 180] so the torque turns the short way: 350 becomes -10
            // and -190 becomes 170.
            float a = std::fmod(body.Rotation(), 360.0f);
            if (a < 0) a += 360;
            if (a > 180) a -= 360;
            body.AddTorque(-(a * mass));
        }
        body.AddTorque(-(body.AngularVelocity() * _AngularDrag));
    }
}
