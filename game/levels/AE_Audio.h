#pragma once
// Sound operations for animation events: an animation calls them by name at chosen frames with
// the clip name as its text argument. The "IfVisible" ones (and the random pick) stay silent while
// the object's sprite is off screen.
#include "engine/core/Component.h"
#include "engine/core/Message.h"

#include <string>

namespace eng {
class Renderer;
}

class AE_Audio : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "AE_Audio";
    static void Messages(eng::MessageTable<AE_Audio>& m);

    /// Keyed, not looping, volume 1, pitch 1.
    void PlayKeyed(const std::string& name);
    /// Keyed and looping, volume 1, pitch 1.
    void PlayLoop(const std::string& name);
    /// A one-shot at volume 1, pitch 1.
    void PlayOneShot(const std::string& name);
    void PlayKeyedIfVisible(const std::string& name);
    void PlayOneShotIfVisible(const std::string& name);
    void StopKeyed(const std::string& name);
    /// While visible: one of the space-separated names, picked uniformly, as a one-shot.
    void AE_PlayRandomAudio(const std::string& audioNames);

    /// Takes the object's renderer.
    void Start() override;

private:
    bool Visible();
    eng::Renderer* m_Renderer = nullptr;
    bool m_Started = false;
};
