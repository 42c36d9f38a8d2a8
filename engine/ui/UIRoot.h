#pragma once
// The top of a screen interface. Its layout is `_LayoutWidth` (1024) units across whatever the
// screen, so the height in layout units follows the screen's shape (768 on 4:3, 576 on 16:9). The
// root draws its tree with a camera of its own, over the world: the camera is the first one found
// below the root, or one made when there is none, and it draws only the root's layer (the "UI"
// layer, 5, unless the root is placed on another); everything below the root is kept on that layer,
// children made by code included. World cameras that draw every layer stop drawing
// that one, and the layer does not collide with the others.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

#include <memory>
#include <string>

namespace eng {

class Camera;
class Object;
class Template;

class UIRoot : public Component {
public:
    using Base = Component;
    static constexpr const char* TypeName = "UIRoot";
    static void Describe(Fields<UIRoot>& f);

    /// Layout units across the screen.
    float _LayoutWidth = 1024;

    /// Screen height in this root's layout units.
    float ActiveHeight() const;
    /// Screen height in units of a 1024-wide layout.
    static float LayoutHeight();
    /// Screen pixels per layout unit.
    float PixelsPerUnit() const;
    /// The camera drawing this root.
    Camera* GetCamera() const;

    /// The first enabled root; nullptr when there is none.
    static UIRoot* Find();
    /// The root above `object` (or on it); nullptr when it is not under a root.
    static UIRoot* Of(const Object& object);

    /// Copies `tmpl` as a child of `parent` and gives the copy the parent's layer; nullptr when the
    /// template is missing or `parent` is null.
    static Object* AddChild(Object* parent, const std::shared_ptr<Template>& tmpl);
    /// The same with a template by resource path ("Lock/NumLockView"); logs a missing one.
    static Object* AddChild(Object* parent, const std::string& templatePath);
    /// Copies a template as a child of this root.
    Object* AddChild(const std::shared_ptr<Template>& tmpl) { return AddChild(&GetObject(), tmpl); }

    /// Places the layer, finds or makes the camera.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Keeps the camera fitted to the screen.
    void LateUpdate() override;
    ~UIRoot() override;

    /// Fits the camera to the screen now (done every frame).
    void Refresh();

private:
    Ref<Camera> m_Camera;
    bool m_Listed = false;
};

} // namespace eng
