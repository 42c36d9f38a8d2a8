/*
 * Steps a sprite through named atlas regions. Rebuild gathers and sorts the names, Play picks the
 * first index and sets the timer, and Update advances the index once the current frame's duration
 * has passed, with ShowCurrent putting the name on the sprite. Visibility is separate: showing and
 * hiding only change the sprite's alpha, so frames may change while it is transparent. The frame
 * list is built anew on each Play, so the index is checked against it before use.
 */
#include "game/levels/SpriteAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/UISprite.h"

#include <algorithm>
#include <cctype>

const eng::EnumTable& EnumNames(LastFrameType) {
    static const eng::EnumTable t{{0, "Null"}, {1, "Empty"}, {2, "FirstFrame"}};
    return t;
}

void SpriteAnimation::Describe(eng::Fields<SpriteAnimation>& f) {
    f.Add("m_Delay", &SpriteAnimation::m_Delay)
        .Add("m_Prefix", &SpriteAnimation::m_Prefix)
        .Add("m_Loop", &SpriteAnimation::m_Loop)
        .Add("m_AutoPlay", &SpriteAnimation::m_AutoPlay)
        .Add("m_StartHide", &SpriteAnimation::m_StartHide)
        .Add("m_PixelPerfect", &SpriteAnimation::m_PixelPerfect)
        .Add("m_LastFrameType", &SpriteAnimation::m_LastFrameType)
        .Add("m_DefaultDelta", &SpriteAnimation::m_DefaultDelta)
        .Add("m_StartFrame", &SpriteAnimation::m_StartFrame)
        .Add("m_FixedDeltas", &SpriteAnimation::m_FixedDeltas);
}

namespace {

/// Text order as people read it: letters compared without case first, then lower case before upper
/// case, then byte by byte.
bool TextLess(const std::string& a, const std::string& b) {
    // Digits are compared as characters, so "f10" sorts before "f2"; numbered frames play in
    // number order only with leading zeros, as in "f02".
    auto fold = [](unsigned char c) { return std::tolower(c); };
    const bool foldedLess = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                         [&](char x, char y) { return fold(x) < fold(y); });
    const bool foldedMore = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                         [&](char x, char y) { return fold(x) < fold(y); });
    if (foldedLess || foldedMore) return foldedLess;
    // Reached only when the texts differ in case at most: "a1" comes before "A1", and equal texts
    // give false, as std::sort requires.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) != 0;
    return a < b;
}

} // namespace

void SpriteAnimation::Rebuild() {
    if (!m_Sprite) m_Sprite = GetObject().GetComponent<eng::UISprite>();
    m_Frames.clear();
    if (m_Sprite)
        if (auto atlas = m_Sprite->GetAtlas())
            for (const std::string& name : atlas->Names())
                if (m_Prefix.empty() || name.starts_with(m_Prefix)) m_Frames.push_back(name);
    std::sort(m_Frames.begin(), m_Frames.end(), TextLess);
    // Filled only while empty, so durations that were given, or filled for an earlier prefix, are
    // kept; DeltaOf uses the last one for frames beyond them.
    if (m_FixedDeltas.empty()) FillDeltas();
}

void SpriteAnimation::FillDeltas() {
    m_FixedDeltas.assign(m_Frames.size(), m_DefaultDelta);
}

void SpriteAnimation::SetPrefix(const std::string& prefix) {
    if (prefix == m_Prefix) return;
    m_Prefix = prefix;
    Rebuild();
}

void SpriteAnimation::Start() {
    Rebuild();
    if (m_LastFrameType == LastFrameType::Empty || m_LastFrameType == LastFrameType::FirstFrame)
        m_Loop = false;
    // Hiding has to precede Play: with a delay the sprite stays transparent until ShowLater runs,
    // while without one Play shows it at once.
    if (m_StartHide) Hide();
    if (m_AutoPlay) Play(true);
}

eng::Routine SpriteAnimation::ShowLater(float delay) {
    co_await eng::WaitSeconds(delay);
    Show();
}

void SpriteAnimation::Play(bool forward) {
    m_Forward = forward;
    Rebuild();
    if (m_Delay > 0)
        StartRoutine(ShowLater(m_Delay));
    else
        Show();
    m_Playing = true;
    // A negative start adds the delay to the first frame: with m_Delay 0.5 and a duration of 0.1
    // the step comes after 0.6 s.
    m_Timer = -m_Delay;
    if (forward)
        m_Index = m_StartFrame;
    else if (m_Index == 0)
        m_Index = std::max(int(m_Frames.size()) - 1, 0);
    ShowCurrent();
}

float SpriteAnimation::DeltaOf(int index) const {
    if (m_FixedDeltas.empty()) return m_DefaultDelta;
    return m_FixedDeltas[size_t(std::clamp(index, 0, int(m_FixedDeltas.size()) - 1))];
}

void SpriteAnimation::Update() {
    if (!m_Playing || m_Frames.size() < 2) return;
    m_Timer += eng::Time::DeltaTime();
    if (m_FixedDeltas.size() < 2) return;
    if (m_Timer <= DeltaOf(m_Index)) return;
    // The excess is dropped, so at most one frame passes per update, however long it took.
    m_Timer = 0;
    m_Index += m_Forward ? 1 : -1;
    const bool pastEnd = m_Forward ? m_Index >= int(m_Frames.size()) : m_Index < 0;
    if (pastEnd) {
        if (m_LastFrameType == LastFrameType::FirstFrame)
            ResetToFirst();
        else if (m_LastFrameType == LastFrameType::Empty)
            Hide();
        // When the run does not loop, only the index returns to the start frame; the picture on
        // the sprite stays as it is.
        m_Index = m_StartFrame;
        m_Playing = m_Loop;
        if (!m_Loop) return;
    }
    ShowCurrent();
}

void SpriteAnimation::ShowCurrent() {
    // An index outside the list leaves the current picture, which also covers an atlas without
    // matching frames.
    if (!m_Sprite || m_Index < 0 || m_Index >= int(m_Frames.size())) return;
    m_Sprite->SetSpriteName(m_Frames[size_t(m_Index)]);
    if (m_PixelPerfect) m_Sprite->MakePixelPerfect();
}

void SpriteAnimation::ResetToFirst() {
    m_Playing = false;
    m_Index = 0;
    ShowCurrent();
}

void SpriteAnimation::ShowFrame(int n) {
    m_Playing = false;
    m_Index = n;
    ShowCurrent();
    Show();
}

void SpriteAnimation::Show() {
    if (!m_Sprite) m_Sprite = GetObject().GetComponent<eng::UISprite>();
    if (m_Sprite) m_Sprite->SetAlpha(1);
}

void SpriteAnimation::Hide() {
    if (!m_Sprite) m_Sprite = GetObject().GetComponent<eng::UISprite>();
    if (m_Sprite) m_Sprite->SetAlpha(0);
}

bool SpriteAnimation::IsHidden() const {
    return m_Sprite && m_Sprite->Alpha() == 0;
}
