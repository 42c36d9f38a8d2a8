#pragma once
// The widget toolkit's place in the frame: sends the widget events of the frame's touches after
// the input is read and before the gestures, and holds the text rasterizer labels draw with.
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
    int Order() const override { return -85; }

private:
    std::unique_ptr<TextRasterizer> m_Text;
};

} // namespace eng
