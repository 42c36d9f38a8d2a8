#include "engine/render/Renderer.h"

#include "engine/core/FieldCodecs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace eng {

namespace {
uint64_t g_NextSerial = 1;
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> r;
    return r;
}
} // namespace

void Renderer::Describe(Fields<Renderer>& f) {
    f.Add("_SortingLayer", &Renderer::_SortingLayer).Add("_SortingOrder", &Renderer::_SortingOrder);
}

Renderer::Renderer() : m_Serial(g_NextSerial++) {}

Renderer::~Renderer() {
    // Normally OnDisable already left the registry; a renderer freed without hooks must too.
    if (m_Slot != SIZE_MAX) OnDisable();
}

int Renderer::SortingLayerIndex() const {
    if (m_LayerIndex < 0 || m_LayerName != _SortingLayer) {
        m_LayerName = _SortingLayer;
        m_LayerIndex = SortingLayers::IndexOf(_SortingLayer);
    }
    return m_LayerIndex;
}

void Renderer::OnEnable() {
    if (m_Slot != SIZE_MAX) return;
    auto& r = Registry();
    m_Slot = r.size();
    r.push_back(this);
}

void Renderer::OnDisable() {
    if (m_Slot == SIZE_MAX) return;
    auto& r = Registry();
    r[m_Slot] = r.back();
    r[m_Slot]->m_Slot = m_Slot;
    r.pop_back();
    m_Slot = SIZE_MAX;
    // Leaving the screen by being switched off counts as becoming invisible; told at the next frame.
    if (m_Visible) RenderSystem::NoteHidden(*this);
}

const std::vector<Renderer*>& Renderer::AllEnabled() {
    return Registry();
}

} // namespace eng
