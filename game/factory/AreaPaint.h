#pragma once
// The car body as a picture the child paints with a finger. The body picture is drawn as this
// object's sprite (100 texture pixels a world unit, centred) with its own alpha, and a quad of the
// same size takes the camera rays that find the painted pixel. The picture's alpha is the mask:
// only the body's shape takes paint and alpha never changes.
//
// Painting works on the bytes of a texture of our own (a copy of `_PaintTex`, never the shared
// content picture), and only the rows a frame changed are uploaded, once, after the updates.
// Tools: a round pencil, a textured brush, a spray and a many-coloured scatter follow finger 0;
// the sticker tool prints a sticker once through StickAt. Each finger tool has a looping sound
// ("Area Paint/pencil", "brush", "spray") and a particle effect ("Area Paint/...Particle").
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "game/factory/PaintBrush.h"
#include "game/factory/PaintCanvas.h"
#include "game/factory/PaintTool.h"
#include "game/factory/Rgba8.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioSource;
class Image;
class Object;
class ParticleSystem;
class Texture;
} // namespace eng

class AreaPaint : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "AreaPaint";
    /// Every tool's sound and particle template, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<AreaPaint>& f);

    /// Layers of the paint surface for the camera rays (-1: all).
    int _LayerMask = -1;
    /// The current paint colour.
    eng::Color _PaintColor{1, 0, 0, 1};
    /// The body picture: a readable RGBA texture ("Textures/Cars/Body0").
    eng::Asset<eng::Texture> _PaintTex;
    /// Show the tool's particle effect while painting.
    bool _CanParticle = true;
    /// Play the tool's sound while painting.
    bool _CanAudio = true;
    /// Pencil radius in texture pixels; also the move beyond which a stroke stamps along a line,
    /// and twice the spacing of those stamps.
    int _BrushSize = 5;

    /// Builds the quad, copies the picture and takes up the pencil.
    void Awake() override;
    /// Paints with finger 0.
    void Update() override;
    /// Sends the rows painted this frame to the screen (after every update, so stickers printed
    /// by others this frame show at once).
    void LateUpdate() override;
    void OnDisable() override;

    /// Shows the picture as the sprite and makes the quad the rays hit, sized to the picture.
    void BuildQuad();
    /// Paints from now on on a fresh copy of `source` (the car model's saved picture, or the
    /// unpainted body) and shows it (BuildQuad); the shared content picture itself is never
    /// written. A null source leaves an empty picture.
    void LoadPixels(const std::shared_ptr<eng::Texture>& source);
    /// Uploads the changed rows if anything was painted since the last upload.
    void Upload();

    /// Switches tools; Stop also ends the particles and the sound. Nothing when unchanged.
    void SetTool(PaintTool tool);
    PaintTool Tool() const { return m_Tool; }
    /// Not paused and a tool other than Stop is in use.
    bool CanPaint() const { return !m_Paused && m_Tool != PaintTool::Stop; }
    /// The painted picture (saved with the car).
    std::shared_ptr<eng::Texture> GetTexture() const { return m_Texture; }
    /// A copy of the painted picture, top row first, as the car's PNG file stores it; empty when
    /// there is no picture. Costs a copy of the pixels (about half a megabyte for a body).
    eng::Image Picture() const;

    /// The round pencil of radius `_BrushSize` in `_PaintColor`.
    void UsePencil();
    /// A round pencil of radius `radius` texture pixels in `color`.
    void UseRoundBrush(eng::Color color, int radius);
    /// The textured brush: `brush`'s shape tinted `color`. A null brush paints nothing.
    void UseBrush(const std::shared_ptr<eng::Texture>& brush, eng::Color color);
    /// The spray: `brush` tinted `color`, stamped jittered and at most every 50 pixels or 0.2 s.
    void UseSpray(const std::shared_ptr<eng::Texture>& brush, eng::Color color);
    /// The scatter: `brush` in a colour of `colors` picked per stamp, jittered by up to 20
    /// pixels, at most every 20 pixels or 0.15 s.
    void UseMultiScatter(const std::shared_ptr<eng::Texture>& brush, const std::vector<eng::Color>& colors);
    /// The sticker tool: touches paint nothing; StickAt prints `sticker` in its own colours.
    void UseSticker(const std::shared_ptr<eng::Texture>& sticker);
    /// With the sticker tool, prints the sticker centred where the world point `position` shows on
    /// the body; nothing when it misses the body.
    void StickAt(eng::Vector3 position);

    /// The colour bar's choice: paint colour and the scatter colours (a sticker keeps its own).
    void SetColor(eng::Color color, const std::vector<eng::Color>& colors);
    /// While a mounted decoration is moved, fingers do not paint.
    void Pause() { m_Paused = true; }
    void Resume() { m_Paused = false; }
    bool Paused() const { return m_Paused; }

    // ---- Stamps in texture pixels (the touch handling calls these; public for tests) ----
    /// Blends the brush once at pixel (x, y).
    void Stamp(int x, int y);
    /// A spray stamp, jittered by -3..2 pixels; skipped when under 50 pixels and 0.2 s from the last.
    void SprayStamp(int x, int y);
    /// A scatter stamp in a colour of the set, jittered by -20..19 pixels; skipped when under 20
    /// pixels and 0.15 s from the last.
    void ScatterStamp(int x, int y);
    /// Stamps along the pixels from `from` to `to` every `_BrushSize` / 2 + 1 pixels.
    void StampLine(eng::Vector2 from, eng::Vector2 to);
    void SprayLine(eng::Vector2 from, eng::Vector2 to);
    void ScatterLine(eng::Vector2 from, eng::Vector2 to);

private:
    void HandleTouch();
    void OnFingerDown();
    void OnFingerMoved();
    /// Texture pixel under screen point `screen`; false when the ray misses the body.
    bool HitTexturePoint(eng::Vector2 screen, eng::Vector2& texturePoint) const;
    /// The tool's stamp at a texture point, and along a line.
    void StampTool(eng::Vector2 point);
    void StampToolLine(eng::Vector2 from, eng::Vector2 to);
    /// Rate limit shared by spray and scatter.
    bool TooSoon(int x, int y, float minDistance, float minSeconds) const;
    void NoteScatterStamp(int x, int y);
    void LoadBrush(const std::shared_ptr<eng::Texture>& texture);
    void SetColorSet(const std::vector<eng::Color>& colors);
    void TakeTool(PaintTool tool);
    void SetEffect();
    void SetSound();
    void ShowFeedback(eng::Vector2 screen);
    void StopFeedback();
    eng::Routine EmissionBurst();

    PaintTool m_Tool = PaintTool::Pencil;
    std::shared_ptr<eng::Texture> m_Texture;
    PaintCanvas m_Canvas;
    PaintBrush m_Brush;
    std::vector<Rgba8> m_ColorSet;
    eng::Touch m_Touch;
    eng::Vector2 m_Point, m_LastPoint;
    bool m_LineBroken = true;
    // Long ago, so the first spray or scatter stamp of a scene is never held back.
    float m_LastScatterTime = -1e9f;
    eng::Vector2 m_LastScatterPoint;
    eng::Ref<eng::Object> m_Effect;
    eng::Ref<eng::ParticleSystem> m_Particles;
    float m_EmissionRate = 0;
    bool m_Paused = false;
    eng::Ref<eng::Object> m_AudioObject;
    eng::Ref<eng::AudioSource> m_Audio;
};
