#pragma once
// The device's back key (escape) on a screen: quits, opens the leave-confirmation popup, or goes to
// another scene. A press counts once: one popup or one scene change however long the key is held,
// and a key still held from the screen before does nothing until it is let go.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/frontend/QuitTarget.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Object;
class ScenePreload;
} // namespace eng

class QuitApp : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "QuitApp";
    /// The leave-confirmation popup it shows: its pictures are decoded on workers when the key asks
    /// for it (the popup shows a frame or two later), so a screen does not hold them unshown.
    static void OnDemand(std::vector<std::string>& names);
    static void Describe(eng::Fields<QuitApp>& f);

    /// The leave-confirmation popup's template, from the root of the resources.
    static constexpr const char* ConfirmPath = "Confirm/ConfirmView";

    QuitTarget _BackType = QuitTarget::Title;
    /// The scene the back key leads to (the popup's way out for `EXP`).
    std::string LevelName = "title";

    QuitApp();
    ~QuitApp() override;
    void Update() override;

    /// The popup this handler opened, while it lives.
    eng::Object* Popup() const { return m_Popup.Get(); }

private:
    /// Acts on the current press; true once it has had its effect (or never can have one).
    bool Act();
    bool OpenConfirm();
    /// Builds the popup once its content is decoded and in the cache.
    void ShowConfirmWhenReady();
    bool LoadBackScene();

    /// The key was seen up since this handler started: a press may act.
    bool m_Armed = false;
    /// The current press has had its effect; nothing more until the key goes up.
    bool m_Done = false;
    eng::Ref<eng::Object> m_Popup;
    /// The popup's content on its way in, while the key's popup waits for it.
    std::shared_ptr<eng::ScenePreload> m_ConfirmLoad;
};
