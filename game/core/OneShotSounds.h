#pragma once
// Sounds that play once, each on an object "Audio:" + clip name of its own under a parent. When its
// clip has played, an object is switched off (silent, out of the scene's sounds) and waits for the
// next one-shot under the same parent, so a coin or a splash in a contact hook builds nothing once
// there are as many objects as sounds ever played at once. The objects go with their parent.
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
class AudioSource;
class Object;
} // namespace eng

class OneShotSounds {
public:
    /// Plays `clip` once on "Audio:" + `name` under `parent` at `volume` and `pitch`: on a finished
    /// object of that name, else on any finished one (renamed), else on a new one. Copies overlap.
    /// `traceLabel`, when given, ends the sound's trace line.
    eng::AudioSource* Play(eng::Object& parent, const std::string& name,
                           const std::shared_ptr<eng::AudioClip>& clip, float volume, float pitch,
                           const char* traceLabel = nullptr);
    /// Switches off the sounds whose clip has played; call once a frame.
    void Update();
    /// Objects made so far that still exist (playing or waiting).
    int Count() const { return int(m_Sounds.size()); }

private:
    struct Sound {
        eng::Ref<eng::AudioSource> source;
        float endsAt = 0; // game time
        bool playing = false;
    };
    Sound* Reuse(const eng::Object& parent, const std::string& name);

    std::vector<Sound> m_Sounds;
};
