/*
 * Puts a parental gate in front of web addresses; the address travels inside the gate's callback.
 */
#include "game/frontend/GrownUpLink.h"

#include "engine/platform/UrlOpener.h"
#include "game/core/App.h"
#include "game/core/MgrPrefab.h"

eng::Object* GrownUpLink::OpenBehindGate(std::string address) {
    MgrPrefab* prefab = App::Prefab();
    if (!prefab) return nullptr;
    // The callback owns the string, since it may run after this function has returned.
    return prefab->ShowParentalGate([address = std::move(address)] { eng::UrlOpener::Open(address); });
}

eng::Object* GrownUpLink::OpenReviewPageBehindGate() {
    App* app = App::Instance();
    if (!app) return nullptr;
    return OpenBehindGate(app->RateUrl());
}
