#pragma once
// A coin on the way: the car's first touch plays the coin sound, makes the driver happy and starts
// the coin's "BeEat" animation; the coin's trigger goes off so it counts once. The animation may end
// by calling RemoveCoin.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Collider2D;
class Object;
} // namespace eng

class Money : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Money";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<Money>& f);
    static void Messages(eng::MessageTable<Money>& m);

    /// The coin: a trigger collider and an animator with the state "BeEat".
    eng::Ref<eng::Object> _Money;

    void OnCoinTouched(eng::Object& coin, eng::Collider2D& other);
    /// Removes the coin holder (this object) once the coin was eaten.
    void RemoveCoin();
    bool Eaten() const { return m_Eaten; }

    /// Subscribes to the coin's trigger.
    void Start() override;

private:
    bool m_Eaten = false;
};
