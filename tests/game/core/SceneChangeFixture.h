#pragma once
// A headless game that starts in the demo scene "demo_a", with its own packaged data folder holding
// a bundle of "demo_b" (marked by an object "From Bundle") and the demo controllers' own requests
// switched off, so that only the test changes scenes.
#include "engine/core/Engine.h"
#include "game/core/App.h"
#include "game/core/FadeScene.h"
#include "game/core/MgrLevel.h"
#include "tests/support/TestEngine.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class SceneChangeFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// One frame of 1/60 s, with a moment of real time for the background reads.
    void Frame();
    /// Frames until `done` holds or `seconds` of game time passed; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10);
    void RunFor(float seconds);
    /// Frames until the change is over: the destination shown and new requests accepted.
    bool Settle(const std::string& scene, float seconds = 10);

    std::string Active() const;
    float Alpha() const { return FadeScene::Instance()->Alpha(); }
    float Now() const;
    bool Present(const std::string& objectName) const {
        return engine->Engine().FindObject(objectName) != nullptr;
    }
    /// Game time of the last `kind detail` trace line; -1 when there was none.
    float TracedAt(std::string_view kind, std::string_view detail) const;

    /// Switches the build to scenes from bundles.
    void UseBundles() { App::Instance()->_AssetType = AssetType::Bundle; }
    /// Writes the bundle file of `scene`: the built-in document plus an object named `marker`.
    void WriteBundle(const std::string& scene, const std::string& marker = "From Bundle");
    std::string BundleFile(const std::string& scene) const;
    /// The bytes of a bundle of `scene` marked by `marker`.
    static std::string BundleBytes(const std::string& scene, const std::string& marker);

    std::string packaged;
    std::unique_ptr<TestEngine> engine;
    MgrLevel* level = nullptr;
};
