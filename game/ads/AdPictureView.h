#pragma once
// What the tiles, posters and strip icons share: a placeholder with a loading indicator until the
// picture arrives from the ad server (four fetches at most), then the picture on the object's own
// texture widget and a tap that leads, behind the parental gate, to the app's store page.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/AppTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class HttpRequest;
class Object;
class Texture;
class UITexture;
} // namespace eng

class AdPictureView : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "AdPictureView";
    /// The sounds and popups its code plays and shows by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<AdPictureView>& f);
    /// Fetches of one picture before the placeholder stays for good.
    static constexpr int MaxFetches = 4;

    /// Shown until the picture arrives; destroyed then.
    eng::Ref<eng::Object> _Empty;
    /// The loading indicator; empty once the picture is in place.
    eng::Ref<eng::Object> _Loading;

    /// The picture is in place (and taps lead to the store).
    bool Loaded() const { return m_Loaded; }
    /// Failed fetches so far.
    int Retries() const { return m_Retries; }
    /// Sound, then the channel's store page behind the gate; nothing before the picture is in.
    void OnTap();

    void Awake() override;

protected:
    /// Fetches base + "Texture/" + name + ending until it arrives or MaxFetches failed, then shows
    /// it at `size` layout units.
    eng::Routine LoadPicture(std::string base, std::string name, std::string ending, eng::Vector2 size);
    /// The store page of the entry shown, for `channel`.
    virtual std::string StoreAddress(ExportType channel) const = 0;
    /// Whether an entry was given (taps before that do nothing).
    virtual bool HasEntry() const = 0;

    eng::Ref<eng::UITexture> m_Texture;
    int m_Retries = 0;

private:
    void ShowPicture(std::shared_ptr<eng::Texture> picture, eng::Vector2 size);
    std::shared_ptr<eng::HttpRequest> m_Request;
    bool m_Loaded = false;
};
