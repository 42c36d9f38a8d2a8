#pragma once
// Scene bundles: a file holding scene documents, shipped in the packaged data folder (one per
// scene, "NAME" + SceneBundle::Ending) for builds that keep their scenes out of the application.
// A bundle taken from a download is mounted: while mounted, the scene manager loads its scenes by
// name in place of the built-in ones. Unloading unmounts it; objects already loaded from it stay.
//
// File format (JSON): {"bundle": "toycars-scenes", "version": 1, "scenes": {"NAME": <scene document>}}
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SceneBundle : public std::enable_shared_from_this<SceneBundle> {
public:
    static constexpr const char* Ending = ".bundle";
    static constexpr int FormatVersion = 1;

    /// Reads a bundle file's bytes; nullptr with `error` set when they are not a valid bundle.
    /// `origin` names the file in the error text.
    static std::shared_ptr<SceneBundle> Parse(std::string_view bytes, std::string_view origin,
                                              std::string& error);
    /// The bytes of a bundle holding one scene (`document` is the scene's JSON text).
    static std::string Pack(const std::string& sceneName, const std::string& document);

    /// Folder of the packaged data (bundle files); content/Packaged unless set.
    static std::string PackagedFolder();
    static void SetPackagedFolder(std::string folder);

    bool HasScene(const std::string& name) const { return m_Scenes.count(name) != 0; }
    /// The names of the scenes the bundle holds, in name order.
    std::vector<std::string> SceneNames() const;
    /// The scene's document text, if the bundle holds it.
    std::optional<std::string> SceneDocument(const std::string& name) const;

    /// Makes the bundle's scenes loadable by name through the running engine's scene manager.
    void Mount();
    /// Unmounts; scenes and objects already loaded from the bundle stay as they are.
    void Unload();
    bool Mounted() const;
    /// Number of bundles mounted now (all engines; tests).
    static size_t MountedCount();

private:
    std::map<std::string, std::string> m_Scenes; // name -> document text
};

} // namespace eng
