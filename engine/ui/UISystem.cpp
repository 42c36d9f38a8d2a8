#include "engine/ui/UISystem.h"

#include "engine/ui/TextRasterizer.h"
#include "engine/ui/UICamera.h"

namespace eng {

UISystem::UISystem(std::unique_ptr<TextRasterizer> text) : m_Text(std::move(text)) {
    UICamera::Reset();
    TextRasterizer::SetCurrent(m_Text.get());
}

UISystem::~UISystem() {
    if (TextRasterizer::Current() == m_Text.get()) TextRasterizer::SetCurrent(nullptr);
    UICamera::Reset();
}

void UISystem::BeginFrame() {
    UICamera::ProcessTouches();
}

} // namespace eng
