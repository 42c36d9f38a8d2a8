#pragma once
// Scrolls the content of a clipping panel (on the same object) when a touch drags anything inside
// it: the content follows the finger along the allowed axes, glides on after a flick and springs
// back so that it covers the panel (or, when smaller, sits at the panel's top-left corner). A drag
// that scrolls does not end in a click on the item that was pressed.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"

namespace eng {

class Object;
class UIPanel;

enum class UIScrollMovement { Horizontal, Vertical, Unrestricted };
const EnumTable& EnumNames(UIScrollMovement);

class UIScrollView : public Component, public UIEventHandler {
public:
    using Base = Component;
    static constexpr const char* TypeName = "UIScrollView";
    static void Describe(Fields<UIScrollView>& f);

    UIScrollMovement _Movement = UIScrollMovement::Horizontal;
    /// The object moved; its first child when not set.
    Ref<Object> _Content;
    bool _RestrictWithinPanel = true;
    /// Keep gliding after a flick.
    bool _Momentum = true;
    /// How fast a glide slows down, per second.
    float _Damping = 6;

    /// The moved object.
    Object* Content() const;
    /// Moves the content by `delta` layout units of the panel (along the allowed axes).
    void Scroll(Vector2 delta);
    /// Puts the content back where it was when the view started, and stops any glide.
    void ResetPosition();
    /// The content's drawn extent in the panel's local units (zero size when it draws nothing).
    Rect ContentBounds() const;
    /// The move that would bring the content inside the panel (zero when it is).
    Vector2 RestrictOffset() const;
    bool IsDragging() const { return m_Pressed; }

    void Start() override;
    void Update() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;

private:
    UIPanel* Panel() const;
    Vector2 Allowed(Vector2 v) const;
    Vector3 m_StartPosition;
    bool m_HasStart = false;
    bool m_Pressed = false;
    Vector2 m_Velocity;
};

} // namespace eng
