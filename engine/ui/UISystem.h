#pragma once
// The widget toolkit's place in the frame: sends the widget events of the frame's touches after
// the input is read and before the gestures, and holds the text rasterizer labels draw with. The
// labels of a scene just built (those its Start will switch on too) are drawn on the rasterizer's
// worker right after the build, while the frame that built the scene ends, so that the scene's first
// drawn frame only picks their pictures up.
#include "engine/core/System.h"

#include <memory>

namespace eng {

class TextRasterizer;

class UISystem : public System {
public:
    /// `text` may be null: labels then draw nothing.
    explicit UISystem(std::unique_ptr<TextRasterizer> text = nullptr);
    ~UISystem() override;
    void BeginFrame() override;
    void SceneBuilt() override;
    int Order() const override { return -85; }

private:
    std::unique_ptr<TextRasterizer> m_Text;
};

} // namespace eng
