#pragma once
// Base of everything drawn in the world: sorting layer and order, visibility, the draw call.
// Draw order is the sorting layer (back to front), then the order within it, then creation order.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class RenderContext;

class Renderer : public Component {
public:
    using Base = Component;
    static constexpr const char* TypeName = "Renderer";
    static void Describe(Fields<Renderer>& f);

    Renderer();
    ~Renderer() override;

    std::string _SortingLayer = "Default";
    int _SortingOrder = 0;

    /// Whether the renderer was inside an enabled camera's view at the last drawn frame.
    bool IsVisible() const { return m_Visible; }
    /// World rectangle the drawing covers (zero size at the object when there is nothing to draw).
    virtual Rect WorldBounds() const = 0;
    /// Sends this renderer's triangles for the camera being drawn.
    virtual void Draw(RenderContext& ctx) = 0;
    /// Tint of the whole drawing (sprite, mesh and line colours); animations set it by name.
    virtual Color GetColor() const { return Color::White(); }
    virtual void SetColor(Color) {}

    /// Back-to-front position of `_SortingLayer` (see SortingLayers).
    int SortingLayerIndex() const;
    /// Creation order, the last tie-breaker of the draw order.
    uint64_t Serial() const { return m_Serial; }

    void OnEnable() override;
    void OnDisable() override;

    /// Every enabled renderer on an active object, in no particular order.
    static const std::vector<Renderer*>& AllEnabled();

private:
    friend class RenderSystem;
    bool m_Visible = false;
    bool m_SeenThisFrame = false;
    uint64_t m_Serial = 0;
    size_t m_Slot = SIZE_MAX;
    mutable std::string m_LayerName;
    mutable int m_LayerIndex = -1;
};

} // namespace eng
