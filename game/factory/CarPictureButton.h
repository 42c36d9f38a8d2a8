#pragma once
// The garage's camera button, for the grown-ups: a click shows the parental gate; once it is passed
// the next tap on a car saves a picture of it (CarPicture) instead of opening it, and a notice says
// what to do and then where the picture went. A second click on the button, or a while without a
// tap on a car, puts it back to rest.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace eng {
class Object;
class UILabel;
} // namespace eng
class PhotoCar;

class CarPictureButton : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "CarPictureButton";
    /// The sounds and popups its code plays and shows by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<CarPictureButton>& f);

    /// Seconds the button waits for a car to be tapped once the gate is passed.
    static constexpr float ArmedSeconds = 20.0f;
    /// Seconds a notice stays up.
    static constexpr float NoticeSeconds = 6.0f;

    /// Shown with a text while the button waits for a car and after a picture was saved.
    eng::Ref<eng::Object> _Notice;
    eng::Ref<eng::UILabel> _NoticeText;
    /// Texts in English and Chinese; "{0}" in a saved text stands for the picture's file.
    std::string _PickText = "Tap a car to save its picture";
    std::string _PickTextCn;
    std::string _SavedText = "Picture saved:\n{0}";
    std::string _SavedTextCn;
    std::string _FailedText = "The picture could not be saved";
    std::string _FailedTextCn;

    /// The click: the gate, or back to rest when waiting for a car.
    void OnClick();
    /// The gate was passed: the next tap on a car takes its picture.
    void Arm();
    void Disarm();
    bool Armed() const { return m_Armed; }
    /// A car was tapped: while armed saves its picture, shows where it went and returns true (the
    /// tap is used up); otherwise false.
    bool TakePicture(PhotoCar& photo);
    /// The file the last picture went to; empty when none was saved.
    const std::string& LastSaved() const { return m_LastSaved; }

    void Start() override;

private:
    void ShowNotice(const std::string& text, float seconds);
    const std::string& Text(const std::string& english, const std::string& chinese) const;
    eng::Routine HideNoticeLater(float seconds, int notice);
    eng::Routine DisarmLater(int arming);

    bool m_Armed = false;
    int m_Arming = 0;  // counts armings, so an old timeout leaves a new arming alone
    int m_Notices = 0; // the same for notices
    eng::Ref<eng::Object> m_Gate;
    std::string m_LastSaved;
};
