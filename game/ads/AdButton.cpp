/*
 * Takes the ad button from catalogue download to tap. Start arms the tap handler and launches
 * LoadCatalogue, which stores the parsed catalogue in AdView::Message, picks one app from it and
 * waits for LoadArtwork to show the picture and slide the button in. OnClick depends on that
 * stored catalogue to open the panel. Both downloads use m_Request in turn, so RestartCatalogue
 * can drop whichever one is under way.
 */
#include "game/ads/AdButton.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Texture.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "game/ads/AdAddress.h"
#include "game/ads/AdView.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"
#include "game/frontend/DeviceLanguage.h"
#include "game/levels/Detection.h"

namespace {
// Reads a finished catalogue download; nothing (and a log line saying why) when it cannot be used.
std::optional<AdMessage> ReadCatalogue(eng::HttpRequest& request) {
    if (!request.Succeeded()) {
        App::LogWarning("Ad catalogue " + request.Address() + " not fetched: " + request.Error());
        return std::nullopt;
    }
    // `problems` can be filled even when the message is usable: single bad values are skipped, and
    // one log line gives the first of them with the total.
    std::string why;
    std::vector<std::string> problems;
    std::optional<AdMessage> message = AdMessage::Parse(request.Body(), why, problems);
    if (!message) App::LogWarning("Ad catalogue " + request.Address() + " is " + why + ": not used");
    if (!problems.empty())
        App::LogWarning("Ad catalogue: " + problems.front() + " (" + std::to_string(problems.size()) +
                        " values skipped)");
    return message;
}
} // namespace

void AdButton::Preloads(std::vector<std::string>& names) {
    // Both names are the ones OnClick uses; a sound or popup added there belongs in this list too.
    names.insert(names.end(), {"button_press", AdView::TemplatePath});
}

void AdButton::Describe(eng::Fields<AdButton>& f) {
    f.Add("_Button", &AdButton::_Button).Add("_Ad", &AdButton::_Ad).Add("_Tween", &AdButton::_Tween);
}

void AdButton::Start() {
    Listen();
    RestartCatalogue();
}

void AdButton::RestartCatalogue() {
    // The old routine has to stop first, or two loads would write m_Request and m_Featured in
    // turn.
    if (m_Loading) StopRoutine(m_Loading);
    m_Request.reset(); // cancels a fetch still running
    m_Loading = StartRoutine(LoadCatalogue());
}

eng::Routine AdButton::LoadCatalogue() {
    Detection::PlaceForWideScreen(_Ad.Get(), DetectionKind::Ad);
    if (!AdAddress::Reachable()) {
        App::Log("show");
        // The component goes with its object, so the routine ends here without touching a member
        // again.
        eng::Destroy(&GetObject());
        co_return;
    }
    m_Featured = 0;
    AdAddress::SwithAdress();
    co_await eng::WaitSeconds(0.1f);

    const std::string address = AdAddress::CatalogueAddress(AdAddress::AdUrlRoot(), "AdConfig.json");
    m_Request = AdAddress::FetchCatalogue(address);
    // This copy keeps the request alive for the wait and for ReadCatalogue, whatever happens to
    // m_Request meanwhile.
    std::shared_ptr<eng::HttpRequest> request = m_Request;
    auto done = [request] { return request->IsDone(); };
    co_await eng::WaitUntil(done);
    App::Log(address);
    std::optional<AdMessage> message = ReadCatalogue(*request);
    m_Request.reset();
    // Nothing read, nothing shown: an old catalogue is not used in its place.
    AdView::Forget();
    if (!message) {
        App::Log("show");
        co_return;
    }
    // Stored before choosing, because `entry` below points into AdView::Message and not into a
    // local.
    AdView::Message = std::move(message);
    App* app = App::Instance();
    // Without an App the choice runs as GoogleFree with app id 0. A result of 0 means no app was
    // picked, and the artwork step is skipped.
    m_Featured = AdView::Choose(*AdView::Message, app ? app->_ExportType : ExportType::GoogleFree,
                                app ? app->_AppID : 0);
    if (const AdItemMessage* entry = m_Featured ? AdView::Message->Find(m_Featured) : nullptr)
        co_await LoadArtwork(DeviceLanguage::IsChinese() ? entry->TitleButtonTexNameCn
                                                         : entry->TitleButtonTexNameEn);
    App::Log("show");
}

// Takes the name by value: the routine still needs it after its wait, when the catalogue it came
// from may have been replaced.
eng::Routine AdButton::LoadArtwork(std::string name) {
    m_Request = AdAddress::FetchPicture(AdAddress::AdUrlRoot(), name, ".png");
    if (!m_Request) co_return;
    std::shared_ptr<eng::HttpRequest> request = m_Request;
    auto done = [request] { return request->IsDone(); };
    co_await eng::WaitUntil(done);
    m_Request.reset();
    std::shared_ptr<eng::Texture> picture;
    // `picture` stays null both when the download failed and when the bytes do not decode; the
    // warning below tells the two apart.
    if (request->Succeeded()) picture = eng::Texture::Decode(request->Body(), name);
    if (!picture) {
        App::LogWarning("Ad button artwork " + request->Address() + " not shown: " +
                        (request->Succeeded() ? std::string("not a PNG picture") : request->Error()));
        co_return;
    }
    eng::UITexture* texture = _Button ? _Button->GetComponent<eng::UITexture>() : nullptr;
    if (!texture) co_return;
    const int width = picture->Width(), height = picture->Height();
    texture->SetTexture(std::move(picture));
    // The widget gets half the picture's pixel size: 300 x 120 pixels show as 150 x 60. Dividing
    // as float keeps the half of an odd size, so 75 gives 37.5.
    texture->_Width = float(width) / 2;
    texture->_Height = float(height) / 2;
    if (_Tween) {
        _Tween->SetEnabled(true);
        _Tween->PlayForward();
    }
    m_Shown = true;
}

void AdButton::OnClick() {
    // Once the title has asked for the next screen the panel would only flash up over the leaving
    // screen and cover the fade: a tap then does nothing.
    if (MgrLevel* level = App::Level(); level && level->Busy()) return;
    // Further taps are dropped until Rearm listens again, so a quick double tap cannot open two
    // panels.
    Unlisten();
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("button_press", 1, 1);
    if (AdAddress::Reachable() && AdView::Message) {
        eng::UIRoot* root = eng::UIRoot::Find();
        eng::Object* panel = eng::UIRoot::AddChild(root ? &root->GetObject() : nullptr, AdView::TemplatePath);
        // Hands the panel a pointer back to this button.
        if (AdView* view = panel ? panel->GetComponent<AdView>() : nullptr) view->_AdButton = this;
        if (_Tween) _Tween->PlayBackward();
        m_Shown = false;
    }
    // Runs whether or not a panel opened, otherwise a tap without a catalogue would leave the
    // button deaf.
    StartRoutine(Rearm());
}

eng::Routine AdButton::Rearm() {
    co_await eng::WaitSeconds(0.3f);
    Listen();
}

void AdButton::Listen() {
    if (_Button) eng::UIEventListener::Get(*_Button).Click.Add(*this, [this](eng::Object&) { OnClick(); });
}

void AdButton::Unlisten() {
    if (_Button) eng::UIEventListener::Get(*_Button).RemoveHandlersOf(*this);
}
