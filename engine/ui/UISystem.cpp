/*
 * Connects the widgets to the engine's frame: touches are processed as it begins, and a newly
 * built scene's label texts are requested as one batch. The rasterizer is owned here but reached
 * by others through TextRasterizer::Current.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/TextRasterizer.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"

namespace eng {

UISystem::UISystem(std::unique_ptr<TextRasterizer> text) : m_Text(std::move(text)) {
    UICamera::Reset();
    TextRasterizer::SetCurrent(m_Text.get());
}

UISystem::~UISystem() {
    // Clears the shared pointer before m_Text is destroyed, and only if it is still this one, so a
    // rasterizer set later by another system stays current.
    if (TextRasterizer::Current() == m_Text.get()) TextRasterizer::SetCurrent(nullptr);
    UICamera::Reset();
}

void UISystem::BeginFrame() {
    UICamera::ProcessTouches();
}

void UISystem::SceneBuilt() {
    Engine& engine = Engine::Get();
    const Scene* scene = engine.Scenes().ActiveScene();
    if (!m_Text || !scene) return;
    std::vector<TextRequest> requests;
    std::vector<UILabel*> asking;
    // Switched off ones too: a scene's Start switches on the labels of the device's language.
    engine.ForEachObject([&](Object& object) {
        if (object.GetScene() != scene || object.IsDestroying()) return;
        UILabel* label = object.GetComponent<UILabel>();
        if (label && label->Enabled() && label->AskAhead(requests)) asking.push_back(label);
    });
    if (requests.empty()) return;
    TextPictures pictures = m_Text->RenderAhead(std::move(requests));
    if (!pictures.valid()) return;
    // Every label that added requests receives the same batch result.
    for (UILabel* label : asking)
        label->SetAhead(pictures);
}

} // namespace eng
