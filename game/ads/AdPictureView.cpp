/*
 * Fetches a picture from the ad server, puts it on the object's widget and opens the matching
 * store page on a tap. A derived class starts LoadPicture and supplies its entry through HasEntry
 * and StoreAddress. Only a decoded picture reaches ShowPicture, which sets m_Loaded and registers
 * the tap, so a tap before that leads nowhere.
 */
#include "game/ads/AdPictureView.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UITexture.h"
#include "game/ads/AdAddress.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrPrefab.h"
#include "game/frontend/GrownUpLink.h"

void AdPictureView::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"button_press", MgrPrefab::ParentalGatePath});
}

void AdPictureView::Describe(eng::Fields<AdPictureView>& f) {
    f.Add("_Empty", &AdPictureView::_Empty).Add("_Loading", &AdPictureView::_Loading);
}

void AdPictureView::Awake() {
    m_Texture = GetObject().GetComponent<eng::UITexture>();
}

// The strings come by value because the routine reads them again after a wait, when the caller's
// own may be gone. m_Retries is not reset here, so a second call gets only the fetches left over.
eng::Routine AdPictureView::LoadPicture(std::string base, std::string name, std::string ending,
                                        eng::Vector2 size) {
    while (m_Retries < MaxFetches) {
        m_Request = AdAddress::FetchPicture(base, name, ending);
        if (!m_Request) co_return; // not a picture name: skipped, the placeholder stays
        std::shared_ptr<eng::HttpRequest> request = m_Request;
        auto done = [request] { return request->IsDone(); };
        co_await eng::WaitUntil(done);
        std::shared_ptr<eng::Texture> picture;
        if (request->Succeeded()) picture = eng::Texture::Decode(request->Body(), name);
        m_Request.reset();
        if (picture) {
            ShowPicture(std::move(picture), size);
            co_return;
        }
        // A reply that arrives but cannot be decoded counts as a failure too. The fourth failure
        // ends the loop with the placeholder and indicator still up.
        ++m_Retries;
    }
}

void AdPictureView::ShowPicture(std::shared_ptr<eng::Texture> picture, eng::Vector2 size) {
    if (!m_Texture) m_Texture = GetObject().GetComponent<eng::UITexture>();
    if (!m_Texture) m_Texture = GetObject().AddComponent<eng::UITexture>();
    m_Texture->SetTexture(std::move(picture));
    m_Texture->_Width = size.x;
    m_Texture->_Height = size.y;
    if (_Empty) eng::Destroy(_Empty.Get());
    if (_Loading) eng::Destroy(_Loading.Get());
    // OnTap refuses while this is set, so it is cleared along with the object.
    _Loading = nullptr;
    m_Loaded = true;
    eng::UIEventListener::Get(GetObject()).Click.Add(*this, [this](eng::Object&) { OnTap(); });
}

void AdPictureView::OnTap() {
    if (!m_Loaded || !HasEntry() || _Loading) return;
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("button_press", 1, 1);
    App* app = App::Instance();
    const ExportType channel = app ? app->_ExportType : ExportType::GoogleFree;
    const std::string address = StoreAddress(channel);
    // The click has sounded already, so a refused address is heard but opens nothing.
    if (!AdAddress::IsStoreAddress(address, channel)) {
        App::LogWarning("Ad store page \"" + address.substr(0, 80) +
                        "\" is not an https or store address: not opened");
        return;
    }
    // A store page leaves the game: a grown-up opens it, on every channel.
    GrownUpLink::OpenBehindGate(address);
}
