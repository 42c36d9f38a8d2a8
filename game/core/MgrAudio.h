#pragma once
// Sounds: keyed and one-shot clips under "Audios/".
#include "engine/core/Component.h"

class MgrAudio : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "MgrAudio";

    /// Forgets the keyed sounds before a scene switch.
    void ForgetKeyed() {}
};
