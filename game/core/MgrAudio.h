#pragma once
// Sounds by clip name from "Audios/". Every playing sound gets its own object "Audio:" + name under
// the shared "Audio Root" of the current scene. One-shot sounds go when they end: their objects are
// switched off and kept for the next one-shots of the scene, so a coin or a knock in a contact
// handler builds nothing; keyed sounds (at most one per name) are remembered so callers can stop,
// change or release them. A released keyed sound's object is switched off the same way and taken
// again when its name is asked for next (a landing thump, the engine start).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/OneShotSounds.h"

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
    /// `delay` seconds of game time later (a delay of 0: next frame), removes the keyed sound: its
    /// object is switched off for the next request of the name, and the name is no longer keyed.
    void ReleaseKeyed(const std::string& name, float delay);
    /// Forgets every keyed sound and every pending release (before each scene switch, so that a
    /// release asked for in one scene never reaches the next); their objects go with their scene.
    void ForgetKeyed();

    /// The keyed sound's source if it is still alive; nullptr otherwise.
    eng::AudioSource* Keyed(const std::string& name) const;
    /// The current scene's "Audio Root"; nullptr until a sound made it.
    static eng::Object* AudioRoot();

    /// Switches off the one-shots whose clip has played.
    void Update() override;
    /// Carries out the releases that are due (after the frame's routines, as a delayed call would).
    void LateUpdate() override;

private:
    /// A keyed name's entry. It stays (released) after its sound was released, so that the next
    /// request of the name takes the switched-off object back and the name's slot is not made again.
    struct KeyedSound {
        eng::Ref<eng::AudioSource> source;
        bool released = false;
    };
    struct PendingRelease {
        KeyedSound* keyed; // entries stay until ForgetKeyed, which drops these too
        double at;         // game time
        long long frame;   // asked for in this frame: never carried out before the next
    };
    /// The clip "Audios/" + name; nullptr (and the warning) when content has none.
    std::shared_ptr<eng::AudioClip> LoadClip(const std::string& name);
    /// The current scene's Audio Root, made when missing.
    static eng::Object& EnsureAudioRoot();
    /// A released keyed sound's object switched on again under the current Audio Root, or a new
    /// "Audio:" + name object there; its source set up for `clip`, not yet playing.
    eng::AudioSource* KeyedSource(const std::string& name, KeyedSound& keyed,
                                  std::shared_ptr<eng::AudioClip> clip, bool loop, float volume, float pitch);
    void ReleaseNow(KeyedSound& keyed);

    std::map<std::string, KeyedSound, std::less<>> m_Keyed;
    std::vector<PendingRelease> m_PendingReleases;
    OneShotSounds m_OneShots;
    std::string m_ClipPath; // "Audios/" + name, built in place
};
