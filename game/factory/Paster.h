#pragma once
// A sticker on the sticker shelf. Picked up it grows to full size and follows the finger; let go
// over the car body it is printed onto the body picture where it was let go and reappears on its
// shelf; let go elsewhere it glides back. Stickers are never used up.
//
// The sticker object carries a trigger collider (what the finger presses, and what tells it is
// over the body) on a kinematic rigid body.
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/factory/DragObject.h"
#include <string>
#include <vector>

namespace eng {
class Collider2D;
class SpriteRenderer;
class Texture;
} // namespace eng
class MS_Builder;

class Paster : public DragObject {
public:
    using Base = DragObject;
    static constexpr const char* TypeName = "Paster";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<Paster>& f);

    /// Seconds after a release over the body until the sticker is printed, and until it is back.
    static constexpr float StickDelay = 0.2f;
    static constexpr float ReturnDelay = 0.25f;
    /// Sorting orders a held sticker is drawn above the others on the shelf.
    static constexpr int HeldOrderRise = 10;

    /// The picture printed onto the body.
    eng::Asset<eng::Texture> _Texture;

    /// Remembers its shelf place, size and drawing order.
    void Start() override;
    /// Picked up (down) with one finger; that finger's release prints it or sends it home.
    void OnPress(bool pressed) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    /// Over the car body now.
    bool OverBody() const { return m_OverBody; }
    /// Between a release over the body and its return to the shelf.
    bool Printing() const { return m_Printing; }

private:
    void PickUp();
    void ReleaseOverBody();
    void GlideHome();
    /// Printed where it was let go (the line may have moved on since).
    void Stick();
    void ReturnToShelf();
    void SetSortingOrder(int order);

    eng::Ref<MS_Builder> m_Builder;
    eng::Vector3 m_HomePos;
    eng::Vector3 m_HomeScale{0.7f, 0.7f, 1};
    int m_HomeOrder = 0;
    eng::Ref<eng::SpriteRenderer> m_Renderer;
    bool m_OverBody = false;
    bool m_Printing = false;
    eng::Vector3 m_StickPos;
    /// Counts presses, so a glide home that a new press interrupted does not end later.
    int m_Presses = 0;
};
