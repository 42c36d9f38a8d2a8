/*
 * Fills one tile of the ad panel from a catalogue entry, leaving the picture download to its base
 * class.
 */
#include "game/ads/AdItem.h"

#include "engine/core/FieldCodecs.h"
#include "engine/ui/UILabel.h"
#include "game/ads/AdAddress.h"
#include "game/frontend/DeviceLanguage.h"

void AdItem::Describe(eng::Fields<AdItem>& f) {
    f.Add("_IconName", &AdItem::_IconName);
}

eng::Routine AdItem::Setup(AdItemMessage entry) {
    m_Message = std::move(entry);
    // Set before the wait, so the tile already counts as filled while its picture loads, and also
    // if that fails.
    m_HasEntry = true;
    if (_IconName)
        _IconName->SetText(DeviceLanguage::IsChinese() ? m_Message.IconChineseName
                                                       : m_Message.IconEnglishName);
    co_await LoadPicture(AdAddress::AdUrlRoot(), m_Message.IconAdTexName, ".png", PictureSize);
}
