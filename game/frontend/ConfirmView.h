#pragma once
// The popup that asks before a level is left by the back key ("Confirm/ConfirmView"). While it is up
// the game behind it stands still; its close button resumes, its yes button leaves for
// `_BackLevelName`. The back-key handler creates it under the widget root and names the scene.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Object;
}

class ConfirmView : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "ConfirmView";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<ConfirmView>& f);

    /// The message in Chinese and in English; one of them is shown.
    eng::Ref<eng::Object> _Chinese;
    eng::Ref<eng::Object> _English;
    eng::Ref<eng::Object> closeButton;
    eng::Ref<eng::Object> trueButton;
    /// Where yes leads.
    std::string _BackLevelName = "title";

    /// The popup of the current scene, if one is up.
    static ConfirmView* Find();

    /// Shows the message in the device's language, pauses the game and listens to the buttons.
    void Start() override;
    /// A popup removed by anything else (a scene change) still gives the game its time back.
    void OnDestroy() override;

    void OnClose();
    void OnConfirm();

private:
    void Resume();
    bool m_Paused = false;
};
