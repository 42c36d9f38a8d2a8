/*
 * Keeps a row of dot objects, copied from one template and parented to this object. Dots are
 * addressed by their position in m_Dots, and their renderers serve as the lights. Build and
 * RemoveLast change the row and then call LineUp, while SetCurrent only switches lights.
 */
#include "game/levels/Points.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIGrid.h"

void Points::Describe(eng::Fields<Points>& f) {
    f.Add("_Point", &Points::_Point).Add("_Spacing", &Points::_Spacing);
}

namespace {

eng::Renderer* LightOf(eng::Object* dot) {
    return dot ? dot->GetComponent<eng::Renderer>() : nullptr;
}

} // namespace

void Points::Build(int count, int current) {
    // Destroyed at once, so the old dots are no longer among the children when LineUp runs the
    // layout.
    for (auto& dot : m_Dots)
        if (dot) eng::DestroyImmediate(dot.Get());
    m_Dots.clear();
    auto tmpl = _Point.Get();
    // A count of 0 needs no template and just leaves the row empty, without a warning.
    if (!tmpl && count > 0) {
        eng::Log::Warning("Points: no dot template " + _Point.Path());
        return;
    }
    for (int i = 0; i < count; ++i) {
        eng::Object* dot = eng::Instantiate(tmpl, &GetObject());
        if (!dot) continue;
        dot->SetLayerRecursively(GetObject().Layer());
        m_Dots.emplace_back(dot);
        if (i == current)
            if (eng::Renderer* light = LightOf(dot)) light->SetEnabled(true);
    }
    LineUp();
}

void Points::SetCurrent(int index) {
    for (size_t i = 0; i < m_Dots.size(); ++i)
        if (eng::Renderer* light = LightOf(m_Dots[i].Get())) light->SetEnabled(int(i) == index);
}

void Points::RemoveLast() {
    if (m_Dots.empty()) return;
    if (eng::Object* last = m_Dots.back().Get()) eng::DestroyImmediate(last);
    m_Dots.pop_back();
    LineUp();
}

eng::Object* Points::DotAt(int index) const {
    // The negative check must come before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= int(m_Dots.size())) return nullptr;
    return m_Dots[size_t(index)].Get();
}

bool Points::IsLit(int index) const {
    // An index outside the row gives a null dot, then a null light, and so false.
    eng::Renderer* light = LightOf(DotAt(index));
    return light && light->Enabled();
}

void Points::LineUp() {
    if (!m_Layout) m_Layout = GetObject().GetComponent<eng::UIGrid>();
    if (m_Layout) {
        // Switching the layout on lines the row up now and again next frame, then it rests.
        m_Layout->SetEnabled(true);
        m_Layout->Reposition();
        return;
    }
    // Centres the row on 0: three dots at spacing 0.6 start at -0.5 * 0.6 * 2 = -0.6 and sit at
    // -0.6, 0 and 0.6. The size is cast to int before the subtraction so an empty row gives -1
    // instead of wrapping.
    const float first = -0.5f * _Spacing * float(int(m_Dots.size()) - 1);
    for (size_t i = 0; i < m_Dots.size(); ++i)
        if (eng::Object* dot = m_Dots[i].Get())
            dot->GetTransform().SetLocalPosition({first + _Spacing * float(i), 0, 0});
}
