#pragma once
// Sounds by clip name from "Audios/". Every playing sound gets its own object "Audio:" + name under
// the shared "Audio Root" of the current scene. One-shot sounds go when they end: their objects are
// switched off and kept for the next one-shots of the scene, so a coin or a knock in a contact
// handler builds nothing; keyed sounds (at most one per name) are remembered so callers can stop,
// change or release them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
class AudioSource;
class Object;
} // namespace eng

class MgrAudio : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "MgrAudio";
    /// Where clips are found by name.
    static constexpr const char* AudioFolder = "Audios/";

    /// Plays the keyed sound `name`, or resumes it from the beginning when it was stopped. A sound
    /// already playing is returned as it is (the arguments are not applied to it). A non-looping one
    /// releases itself when its clip has played. nullptr (and a warning) when there is no such clip.
    eng::AudioSource* PlayKeyed(const std::string& name, bool loop, float volume, float pitch);
    /// The same, without loop and at pitch 1.
    eng::AudioSource* PlayKeyed(const std::string& name, float volume);
    /// Plays the clip once on an object of its own that goes (is switched off, to be used again by a
    /// later one-shot) when the clip has played; copies may overlap. nullptr (and a warning) when
    /// there is no such clip.
    eng::AudioSource* PlayOneShot(const std::string& name, float volume, float pitch);
    /// Plays one of `names` picked at random: keyed and looping, or as a one-shot; volume and pitch 1.
    eng::AudioSource* PlayRandom(const std::vector<std::string>& names, bool keyed);
    /// Stops the keyed sound, keeping its object and its entry.
    void StopKeyed(const std::string& name);
    /// `delay` seconds of game time later (a delay of 0: next frame), removes the keyed sound's
    /// object and its entry. Runs on MgrTool, so a scene switch in between drops it.
    void ReleaseKeyed(const std::string& name, float delay);
    /// Forgets every keyed sound (before each scene switch); their objects go with their scene.
    void ForgetKeyed();

    /// The keyed sound's source if it is still alive; nullptr otherwise.
    eng::AudioSource* Keyed(const std::string& name) const;
    /// The current scene's "Audio Root"; nullptr until a sound made it.
    static eng::Object* AudioRoot();

    /// Switches off the one-shots whose clip has played.
    void Update() override;

private:
    /// The clip "Audios/" + name; nullptr (and the warning) when content has none.
    std::shared_ptr<eng::AudioClip> LoadClip(const std::string& name);
    /// A new "Audio:" + name object under the Audio Root, with a stopped source for `clip`.
    eng::AudioSource* MakeSource(const std::string& name, std::shared_ptr<eng::AudioClip> clip, bool loop,
                                 float volume, float pitch);
    struct OneShot;
    /// A one-shot whose clip has played, switched on again for `name` (one that played the same
    /// clip, if any); nullptr when every one-shot of the scene still plays.
    OneShot* ReuseOneShot(const std::string& name);
    void ReleaseNow(const std::string& name);
    eng::Routine DelayedRelease(float delay, std::string name);

    std::map<std::string, eng::Ref<eng::AudioSource>> m_Keyed;
    struct OneShot {
        eng::Ref<eng::AudioSource> source; // gone with its scene
        float endsAt = 0;                  // game time
        bool playing = false;
    };
    std::vector<OneShot> m_OneShots;
    std::string m_ClipPath; // "Audios/" + name, built in place
};
