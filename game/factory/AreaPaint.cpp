/*
 * Turns the moves of finger 0 into brush stamps on a private copy of the body picture. Update
 * reads the touch, casts a ray to find the texture pixel and passes it through the current tool to
 * `m_Canvas`, which works on the bytes of `m_Texture`; LateUpdate then uploads the changed rows.
 * `m_LineBroken` tells whether the next move may be joined to `m_Point` by a line. Spray and
 * scatter share one rate limit, kept in `m_LastScatterPoint` and `m_LastScatterTime`. The Use
 * methods set the tool first and then replace the brush, because TakeTool leaves `m_Brush` alone.
 */
#include "game/factory/AreaPaint.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/image/Image.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/factory/StrokeLine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

/// Texture pixels a world unit, as every sprite of the game.
constexpr float PixelsPerUnit = 100;
/// Spray and scatter stamps closer than this and sooner than the time below are skipped.
constexpr float SprayMinDistance = 50, SprayMinSeconds = 0.2f;
constexpr float ScatterMinDistance = 20, ScatterMinSeconds = 0.15f;
/// How far in front of the camera the effect follows the finger.
constexpr float EffectDepth = 10;

// Null for a tool without an effect; Preloads and SetEffect both test for that.
const char* EffectTemplate(PaintTool tool) {
    switch (tool) {
    case PaintTool::Pencil:
        return "Area Paint/PencilParticle";
    case PaintTool::Brush:
        return "Area Paint/BrushParticle";
    case PaintTool::Spray:
        return "Area Paint/SprayParticle";
    case PaintTool::Scatter:
        return "Area Paint/ScatterParticle";
    default:
        return nullptr;
    }
}

// Spray and scatter share one clip, so Preloads lists that name twice.
const char* ToolSound(PaintTool tool) {
    switch (tool) {
    case PaintTool::Pencil:
        return "Area Paint/pencil";
    case PaintTool::Brush:
        return "Area Paint/brush";
    case PaintTool::Spray:
    case PaintTool::Scatter:
        return "Area Paint/spray";
    default:
        return nullptr;
    }
}

bool IsFingerTool(PaintTool tool) {
    return tool != PaintTool::Stop && tool != PaintTool::Paster;
}

// Cuts towards zero, as the int casts in StampTool do, so lines and single stamps agree on the
// pixel: 12.9 becomes 12.
eng::Vector2 Truncated(eng::Vector2 p) {
    return {std::trunc(p.x), std::trunc(p.y)};
}

} // namespace

void AreaPaint::Preloads(std::vector<std::string>& names) {
    for (PaintTool tool : {PaintTool::Pencil, PaintTool::Brush, PaintTool::Spray, PaintTool::Scatter})
        for (const char* name : {ToolSound(tool), EffectTemplate(tool)})
            if (name) names.push_back(name);
}

void AreaPaint::Describe(eng::Fields<AreaPaint>& f) {
    f.Add("_LayerMask", &AreaPaint::_LayerMask)
        .Add("_PaintColor", &AreaPaint::_PaintColor)
        .Add("_PaintTex", &AreaPaint::_PaintTex)
        .Add("_CanParticle", &AreaPaint::_CanParticle)
        .Add("_CanAudio", &AreaPaint::_CanAudio)
        .Add("_BrushSize", &AreaPaint::_BrushSize);
}

void AreaPaint::Awake() {
    LoadPixels(_PaintTex.Get());
    UsePencil();
}

void AreaPaint::Update() {
    HandleTouch();
}

void AreaPaint::LateUpdate() {
    Upload();
}

void AreaPaint::OnDisable() {
    StopFeedback();
    // Without the break, a finger still moving when the component is enabled again would draw a
    // line from the old point.
    m_LineBroken = true;
}

// ---- The picture ----

void AreaPaint::BuildQuad() {
    if (!m_Texture) return;
    // Both components are looked up before they are added, so loading another picture reuses them
    // instead of piling up new ones.
    auto* sprite = GetObject().GetComponent<eng::SpriteRenderer>();
    if (!sprite) sprite = GetObject().AddComponent<eng::SpriteRenderer>();
    sprite->SetSprite(eng::Sprite::FromTexture(m_Texture));
    auto* quad = GetObject().GetComponent<eng::MeshCollider>();
    if (!quad) quad = GetObject().AddComponent<eng::MeshCollider>();
    // A picture of 512 by 256 pixels gets a quad of 5.12 by 2.56 units.
    quad->SetQuad(float(m_Texture->Width()) / PixelsPerUnit, float(m_Texture->Height()) / PixelsPerUnit);
}

void AreaPaint::LoadPixels(const std::shared_ptr<eng::Texture>& source) {
    if (!source) eng::Log::Warning("AreaPaint: no picture to paint on " + GetObject().Name());
    const int width = source ? source->Width() : 0, height = source ? source->Height() : 0;
    // A null source still makes a texture, of size 0 by 0, so `m_Texture` is null only before the
    // first load.
    m_Texture =
        std::make_shared<eng::Texture>(width, height, source ? source->Pixels() : std::vector<uint8_t>{});
    m_Texture->SetName(source ? source->Name() + " (painted)" : "painted body");
    // The canvas is given a bare pointer into the texture's bytes, so it must be rebuilt whenever
    // `m_Texture` is replaced, and that buffer must not be reallocated while the canvas is in use.
    m_Canvas = PaintCanvas(m_Texture->MutablePixels().data(), width, height);
    // The last point belongs to the previous picture and must not be joined to a stroke on this
    // one.
    m_LineBroken = true;
    BuildQuad(); // the sprite and the quad always show the picture being painted
}

eng::Image AreaPaint::Picture() const {
    if (!m_Texture || m_Texture->Width() == 0 || m_Texture->Height() == 0) return {};
    eng::Image picture(m_Texture->Width(), m_Texture->Height());
    const std::vector<uint8_t> topDown = m_Texture->CopyPixels(eng::RowOrder::TopDown);
    // Copying the smaller of the two sizes keeps the copy inside both buffers should they ever
    // differ.
    std::memcpy(picture.Data(), topDown.data(), std::min(topDown.size(), picture.SizeInBytes()));
    return picture;
}

void AreaPaint::Upload() {
    if (!m_Texture || !m_Canvas.Changed()) return;
    const PaintCanvas::Rows rows = m_Canvas.TakeChangedRows();
    m_Texture->ApplyRows(rows.first, rows.count);
}

// ---- Tools ----

void AreaPaint::SetTool(PaintTool tool) {
    // Changes only the tool value: brush, effect and sound stay loaded, so going from Stop back to
    // the earlier tool carries on with the same brush.
    if (tool == m_Tool) return;
    if (tool == PaintTool::Stop) StopFeedback();
    m_Tool = tool;
}

void AreaPaint::TakeTool(PaintTool tool) {
    // Must be set first, since SetEffect and SetSound choose by `m_Tool`. There is no check for an
    // unchanged tool, so taking up the same one again rebuilds its effect.
    m_Tool = tool;
    SetEffect();
    SetSound();
}

void AreaPaint::UsePencil() {
    UseRoundBrush(_PaintColor, _BrushSize);
}

// The arguments shape only the brush. Line spacing still follows `_BrushSize` and the effect's
// colour `_PaintColor`.
void AreaPaint::UseRoundBrush(eng::Color color, int radius) {
    TakeTool(PaintTool::Pencil);
    m_Brush = PaintBrush::Round(Rgba8::From(color), radius);
}

void AreaPaint::UseBrush(const std::shared_ptr<eng::Texture>& brush, eng::Color color) {
    TakeTool(PaintTool::Brush);
    // Loading replaces `m_Brush` as a whole, so the tint has to come after it.
    LoadBrush(brush);
    m_Brush.Tint(Rgba8::From(color));
}

void AreaPaint::UseSpray(const std::shared_ptr<eng::Texture>& brush, eng::Color color) {
    TakeTool(PaintTool::Spray);
    LoadBrush(brush);
    m_Brush.Tint(Rgba8::From(color));
}

void AreaPaint::UseMultiScatter(const std::shared_ptr<eng::Texture>& brush,
                                const std::vector<eng::Color>& colors) {
    TakeTool(PaintTool::Scatter);
    SetColorSet(colors);
    LoadBrush(brush);
    // The plain stamp at finger down picks nothing from the colour set, so it shows this tint
    // until a ScatterStamp changes it.
    m_Brush.Tint(Rgba8::From(_PaintColor));
}

void AreaPaint::UseSticker(const std::shared_ptr<eng::Texture>& sticker) {
    // Bypasses TakeTool: the former tool's effect and sound objects stay, merely stopped, and
    // OnFingerMoved returns before it could start them again.
    m_Tool = PaintTool::Paster;
    StopFeedback();
    LoadBrush(sticker);
}

void AreaPaint::SetColorSet(const std::vector<eng::Color>& colors) {
    m_ColorSet.clear();
    for (const eng::Color& c : colors)
        m_ColorSet.push_back(Rgba8::From(c));
}

void AreaPaint::LoadBrush(const std::shared_ptr<eng::Texture>& texture) {
    if (!texture) {
        eng::Log::Warning("AreaPaint: no brush picture for the tool");
        // An empty brush takes the place of the former tool's brush, which would otherwise go on
        // painting under the new tool.
        m_Brush = {};
        return;
    }
    m_Brush = PaintBrush::FromTexture(*texture);
}

void AreaPaint::SetColor(eng::Color color, const std::vector<eng::Color>& colors) {
    if (m_Particles) m_Particles->SetColor(color);
    _PaintColor = color;
    SetColorSet(colors);
    // A sticker keeps its own colours; the colour bar tints only the finger tools.
    if (m_Tool != PaintTool::Paster) m_Brush.Tint(Rgba8::From(color));
}

void AreaPaint::StickAt(eng::Vector3 position) {
    // Only the tool is tested, not CanPaint, so a sticker can be printed while finger painting is
    // paused.
    if (m_Tool != PaintTool::Paster) return;
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return;
    // Going through the screen finds the pixel seen at that spot, so `position` need not lie on
    // the quad itself.
    const eng::Vector3 screen = camera->WorldToScreenPoint(position);
    eng::Vector2 point;
    if (!HitTexturePoint({screen.x, screen.y}, point)) return;
    m_Point = point;
    Stamp(int(point.x), int(point.y));
}

// ---- Touches ----

void AreaPaint::HandleTouch() {
    if (!CanPaint()) return;
    const eng::Touch* touch = eng::Input::FindTouch(0);
    if (!touch) {
        StopFeedback();
        m_LineBroken = true;
        return;
    }
    m_Touch = *touch;
    switch (m_Touch.phase) {
    case eng::TouchPhase::Began:
        OnFingerDown();
        break;
    case eng::TouchPhase::Moved:
        OnFingerMoved();
        break;
    case eng::TouchPhase::Ended:
    case eng::TouchPhase::Canceled:
        StopFeedback();
        m_LineBroken = true;
        break;
    // A resting finger adds no stamps and leaves sound, particles and the stroke as they are.
    case eng::TouchPhase::Stationary:
        break;
    }
}

void AreaPaint::OnFingerDown() {
    eng::Vector2 point;
    if (!HitTexturePoint(m_Touch.position, point)) {
        // A finger that lands beside the body can still slide onto it; the first move that hits
        // then starts a fresh stroke.
        m_LineBroken = true;
        return;
    }
    // Feedback is not started here, so a tap without a move leaves a stamp but no sound or
    // particles.
    m_Point = m_LastPoint = point;
    m_LineBroken = false;
    // Every finger tool starts with one plain stamp, spray and scatter included.
    if (IsFingerTool(m_Tool)) Stamp(int(point.x), int(point.y));
}

void AreaPaint::OnFingerMoved() {
    eng::Vector2 point;
    if (!HitTexturePoint(m_Touch.position, point)) {
        m_LineBroken = true;
        return;
    }
    // After a break both points are equal, so the length tested below is 0 and no line is drawn
    // across the gap.
    m_LastPoint = m_LineBroken ? point : m_Point;
    m_Point = point;
    m_LineBroken = false;
    if (!IsFingerTool(m_Tool)) return;
    ShowFeedback(m_Touch.position);
    StampTool(m_Point);
    // With `_BrushSize` 5, a move of 5 pixels gets just the end stamp, while one of 6 is also
    // filled in from the last point. For spray and scatter, an end stamp that was let through has
    // already reset the rate limit, so the line's stamps are first measured against the end point.
    if ((m_Point - m_LastPoint).Length() > float(_BrushSize)) StampToolLine(m_LastPoint, m_Point);
    m_LastPoint = m_Point;
}

bool AreaPaint::HitTexturePoint(eng::Vector2 screen, eng::Vector2& texturePoint) const {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera || !m_Texture) return false;
    const eng::Camera::Ray ray = camera->ScreenPointToRay(screen);
    const eng::RaycastHit hit = eng::Physics::Raycast(
        ray.origin, ray.direction, std::numeric_limits<float>::infinity(), unsigned(_LayerMask));
    // The nearest hit must be this very object: another collider in front, on a layer in the mask,
    // blocks the paint. `texturePoint` is left unwritten on failure.
    if (!hit || &hit.collider->GetObject() != &GetObject()) return false;
    // Texture coordinates run from 0 to 1, so (0.5, 0.25) on a 512 by 256 picture is pixel (256,
    // 64).
    texturePoint = {hit.textureCoord.x * float(m_Texture->Width()),
                    hit.textureCoord.y * float(m_Texture->Height())};
    return true;
}

// ---- Stamps ----

void AreaPaint::StampTool(eng::Vector2 point) {
    const int x = int(point.x), y = int(point.y);
    switch (m_Tool) {
    case PaintTool::Pencil:
    case PaintTool::Brush:
        Stamp(x, y);
        break;
    case PaintTool::Spray:
        SprayStamp(x, y);
        break;
    case PaintTool::Scatter:
        ScatterStamp(x, y);
        break;
    default:
        break;
    }
}

void AreaPaint::StampToolLine(eng::Vector2 from, eng::Vector2 to) {
    switch (m_Tool) {
    case PaintTool::Pencil:
    case PaintTool::Brush:
        StampLine(from, to);
        break;
    case PaintTool::Spray:
        SprayLine(from, to);
        break;
    case PaintTool::Scatter:
        ScatterLine(from, to);
        break;
    default:
        break;
    }
}

void AreaPaint::Stamp(int x, int y) {
    m_Canvas.Stamp(m_Brush, x, y);
}

bool AreaPaint::TooSoon(int x, int y, float minDistance, float minSeconds) const {
    const float distance = (eng::Vector2{float(x), float(y)} - m_LastScatterPoint).Length();
    // Both limits must be undercut to hold a stamp back. For spray, 30 pixels away after 0.1 s is
    // skipped; 60 pixels away after 0.1 s, or 30 after 0.3 s, is stamped.
    return distance < minDistance && eng::Time::TimeSinceStart() - m_LastScatterTime < minSeconds;
}

void AreaPaint::NoteScatterStamp(int x, int y) {
    m_LastScatterTime = eng::Time::TimeSinceStart();
    m_LastScatterPoint = {float(x), float(y)};
}

void AreaPaint::SprayStamp(int x, int y) {
    if (TooSoon(x, y, SprayMinDistance, SprayMinSeconds)) return;
    const int dx = eng::Random::Range(-3, 3), dy = eng::Random::Range(-3, 3);
    m_Canvas.Stamp(m_Brush, x + dx, y + dy);
    // Notes the point without its jitter, so the random offset does not change the distance the
    // next stamp is measured by.
    NoteScatterStamp(x, y);
}

void AreaPaint::ScatterStamp(int x, int y) {
    if (TooSoon(x, y, ScatterMinDistance, ScatterMinSeconds)) return;
    const int dx = eng::Random::Range(-20, 20), dy = eng::Random::Range(-20, 20);
    // The brush keeps this colour until the next scatter stamp.
    if (!m_ColorSet.empty()) m_Brush.Tint(m_ColorSet[size_t(eng::Random::Range(0, int(m_ColorSet.size())))]);
    m_Canvas.Stamp(m_Brush, x + dx, y + dy);
    NoteScatterStamp(x, y);
}

void AreaPaint::StampLine(eng::Vector2 from, eng::Vector2 to) {
    const eng::Vector2 a = Truncated(from), b = Truncated(to);
    // With `_BrushSize` 5 the gap passed is 2, which puts the stamps 3 pixels apart.
    WalkStroke(int(a.x), int(a.y), int(b.x), int(b.y), _BrushSize / 2, [this](int x, int y) { Stamp(x, y); });
}

void AreaPaint::SprayLine(eng::Vector2 from, eng::Vector2 to) {
    const eng::Vector2 a = Truncated(from), b = Truncated(to);
    // The walk proposes points at pencil spacing and SprayStamp thins them out: until
    // `SprayMinSeconds` have passed since the last stamp, only points at least 50 pixels from it
    // get through.
    WalkStroke(int(a.x), int(a.y), int(b.x), int(b.y), _BrushSize / 2,
               [this](int x, int y) { SprayStamp(x, y); });
}

void AreaPaint::ScatterLine(eng::Vector2 from, eng::Vector2 to) {
    const eng::Vector2 a = Truncated(from), b = Truncated(to);
    // Each stamp that passes the limit picks its own colour, so one line can mix several.
    WalkStroke(int(a.x), int(a.y), int(b.x), int(b.y), _BrushSize / 2,
               [this](int x, int y) { ScatterStamp(x, y); });
}

// ---- Particles and sound ----

void AreaPaint::SetEffect() {
    // The old effect goes first and both references are cleared, so each early return below leaves
    // a tool that simply has no particles; ShowFeedback and StopFeedback test for that.
    if (eng::Object* old = m_Effect.Get()) eng::DestroyImmediate(old);
    m_Effect.Reset();
    m_Particles.Reset();
    const char* path = EffectTemplate(m_Tool);
    if (!path) return;
    eng::Object* effect = eng::Instantiate(std::string(path), &GetObject());
    if (!effect) return;
    auto* particles = effect->GetComponentInChildren<eng::ParticleSystem>(true);
    if (!particles) {
        // Nothing would refer to an effect without a particle system, so it is destroyed rather
        // than left under the body.
        eng::DestroyImmediate(effect);
        return;
    }
    m_Effect.Reset(effect);
    m_Particles.Reset(particles);
    particles->Stop();
    particles->SetColor(_PaintColor);
    // The template's own rate is saved before it is zeroed; EmissionBurst scales from it, and the
    // effect emits nothing until a move.
    m_EmissionRate = particles->_EmissionRate;
    particles->_EmissionRate = 0;
}

void AreaPaint::SetSound() {
    // The audio child is made once and reused; later tools only swap its clip.
    if (!m_Audio) {
        eng::Object* holder = eng::Object::Create("Audio", &GetObject());
        auto* source = holder->AddComponent<eng::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetTraceLabel(" tool");
        m_AudioObject.Reset(holder);
        m_Audio.Reset(source);
    }
    m_Audio->Stop();
    const char* clip = ToolSound(m_Tool);
    m_Audio->SetClip(clip ? eng::Resources::Load<eng::AudioClip>(clip) : nullptr);
    m_Audio->SetLoop(true);
}

void AreaPaint::ShowFeedback(eng::Vector2 screen) {
    eng::Camera* camera = eng::Camera::Main();
    if (_CanParticle && m_Particles && m_Effect && camera) {
        m_Effect->GetTransform().SetPosition(camera->ScreenToWorldPoint({screen.x, screen.y, EffectDepth}));
        if (!m_Particles->IsPlaying()) m_Particles->Play();
        // Play alone shows nothing while the rate is 0; the routine raises it once the frame ends.
        StartRoutine(EmissionBurst());
    }
    // The IsPlaying test lets the loop run on, where playing it at each move would restart it.
    if (_CanAudio && m_Audio && m_Audio->Clip() && !m_Audio->IsPlaying()) m_Audio->Play();
}

// HandleTouch calls this in each frame without a touch, so it must be harmless to repeat: it stops
// only what is playing.
void AreaPaint::StopFeedback() {
    if (m_Particles) {
        if (m_Particles->IsPlaying()) m_Particles->Stop();
        m_Particles->_EmissionRate = 0;
    }
    if (m_Audio && m_Audio->IsPlaying()) m_Audio->Stop();
}

// A saved rate of 20 and a random value of 0.5 give a rate of 12. `m_Particles` is tested after
// the wait because a tool change may have dropped the effect by then.
eng::Routine AreaPaint::EmissionBurst() {
    co_await eng::WaitEndOfFrame();
    // A little more or less each move, so the sparkle flickers like real paint dust.
    if (m_Particles) m_Particles->_EmissionRate = m_EmissionRate * (eng::Random::Value() + 0.1f);
}
