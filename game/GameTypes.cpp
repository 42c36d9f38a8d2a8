#include "game/GameTypes.h"

#include "engine/core/ScenePreload.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "game/car/SandboxDriver.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"
#include "game/core/MgrPrefab.h"
#include "game/core/MgrResource.h"
#include "game/core/MgrScene.h"
#include "game/core/MgrTool.h"
#include "game/core/Restart.h"
#include "game/data/DataRecords.h"
#include "game/data/MgrData.h"
// Scene changes and popups.
#include "game/ads/AdButton.h"
#include "game/ads/AdItem.h"
#include "game/ads/AdPoster.h"
#include "game/ads/AdView.h"
#include "game/ads/AiAdIcon.h"
#include "game/ads/AiAdPanel.h"
#include "game/ads/FixAdView.h"
#include "game/ads/PosterMove.h"
#include "game/core/FadeScene.h"
#include "game/frontend/CenterRate.h"
#include "game/frontend/ContactUs.h"
#include "game/frontend/MS_Demo.h"
#include "game/frontend/NumLockView.h"
#include "game/frontend/PrivacyButton.h"
#include "game/frontend/PrivacyPolicy.h"
#include "game/frontend/Rate.h"
// Front screens: the home button and the back key.
#include "game/frontend/Home.h"
#include "game/frontend/MS_Logo.h"
#include "game/frontend/Menu.h"
#include "game/frontend/QuitApp.h"
#include "game/frontend/ShowResolution.h"
#include "game/frontend/SplashScreen.h"
#include "game/frontend/Title.h"
// Driving: relays.
#include "game/levels/Collider2DEvent.h"
#include "game/levels/VisibleEvent.h"
// Levels: goals, level select and scene helpers.
#include "game/levels/AE_Audio.h"
#include "game/levels/AccObject.h"
#include "game/levels/ApplyCustomShader.h"
#include "game/levels/AutoAnimatorEnable.h"
#include "game/levels/Bridge1.h"
#include "game/levels/Bridge3.h"
#include "game/levels/CiTie.h"
#include "game/levels/CiTie1.h"
#include "game/levels/CircleRoad.h"
#include "game/levels/CloudMove.h"
#include "game/levels/CloudSmartMove.h"
#include "game/levels/Destnation.h"
#include "game/levels/DouDoor.h"
#include "game/levels/EnterGuanDao.h"
#include "game/levels/ExitGuanDao.h"
#include "game/levels/ExpButton.h"
#include "game/levels/Floating.h"
#include "game/levels/FloatingObject.h"
#include "game/levels/Grid.h"
#include "game/levels/MS_Exp.h"
#include "game/levels/MS_SE.h"
#include "game/levels/Money.h"
#include "game/levels/PageDrag.h"
#include "game/levels/ParticleDepth.h"
#include "game/levels/Points.h"
#include "game/levels/Rocket.h"
#include "game/levels/Seesaw.h"
#include "game/levels/Ship.h"
#include "game/levels/ShuiZha.h"
#include "game/levels/SingleBridge.h"
#include "game/levels/SpringBridge.h"
#include "game/levels/SpriteAnimation.h"
#include "game/levels/VisibleRange.h"
#include "game/levels/WateOrder.h"
#include "game/levels/Water.h"
#include "game/levels/WaterDetector.h"
// Ropes and chains.
#include "game/levels/ropes/Breakable.h"
#include "game/levels/ropes/DropGate.h"
#include "game/levels/ropes/KeyButton.h"
#include "game/levels/ropes/RopeControl.h"
#include "game/levels/ropes/RopeCutter.h"
#include "game/levels/ropes/RuntimeRope.h"
#include "game/levels/ropes/UseLineRenderer.h"
// Driving: the car.
#include "game/car/CameraFollow.h"
#include "game/car/Car.h"
#include "game/car/PlayerControl.h"
#include "game/levels/BallFly.h"
#include "game/levels/BallFuck.h"
#include "game/levels/Box.h"
#include "game/levels/ChildFish.h"
#include "game/levels/Drag.h"
#include "game/levels/FengChe.h"
#include "game/levels/Fire.h"
#include "game/levels/Firework.h"
#include "game/levels/Fish.h"
#include "game/levels/Fuck.h"
#include "game/levels/LianZi.h"
#include "game/levels/MoGu.h"
#include "game/levels/Paopao.h"
#include "game/levels/PuGongYing.h"
#include "game/levels/Smoke.h"
// The factory.
#include "game/factory/CarModel.h"
#include "game/factory/Decorate.h"
#include "game/factory/DragObject.h"
#include "game/factory/DragRangeObject.h"
#include "game/factory/MS_Builder.h"
#include "game/factory/Paster.h"
#include "game/factory/Wheel.h"
// Factory: finger painting.
#include "game/factory/AreaPaint.h"
#include "game/factory/BrushButton.h"
#include "game/factory/ColorBar.h"
#include "game/factory/MS_PaintTest.h"
// The garage and the body selection.
#include "game/factory/CarButton.h"
#include "game/factory/CarPictureButton.h"
#include "game/factory/MS_NewCar.h"
#include "game/factory/PhotoCar.h"
#include "game/frontend/ConfirmView.h"

void RegisterGameTypes() {
    using eng::TypeRegistry;
    // Application core.
    TypeRegistry::Register<App>();
    TypeRegistry::Register<MgrScene>();
    TypeRegistry::Register<MgrTool>();
    TypeRegistry::Register<MgrResource>();
    TypeRegistry::Register<MgrAudio>();
    TypeRegistry::Register<MgrPrefab>();
    TypeRegistry::Register<MgrLevel>();
    TypeRegistry::Register<Restart>();
    // Saved cars.
    TypeRegistry::Register<MgrData>();
    // Scene changes and popups.
    TypeRegistry::Register<FadeScene>();
    TypeRegistry::Register<NumLockView>();
    // House advertising.
    TypeRegistry::Register<AdButton>();
    TypeRegistry::Register<AdView>();
    TypeRegistry::Register<AdItem>();
    TypeRegistry::Register<AdPoster>();
    TypeRegistry::Register<PosterMove>();
    TypeRegistry::Register<AiAdPanel>();
    TypeRegistry::Register<AiAdIcon>();
    TypeRegistry::Register<FixAdView>();
    TypeRegistry::Register<MS_Demo>();
    // The grown-ups' corner: rating, contact, privacy.
    TypeRegistry::Register<Rate>();
    TypeRegistry::Register<CenterRate>();
    TypeRegistry::Register<ContactUs>();
    TypeRegistry::Register<PrivacyButton>();
    TypeRegistry::Register<PrivacyPolicy>();
    // Front screens: the home button and the back key.
    TypeRegistry::Register<Home>();
    TypeRegistry::Register<QuitApp>();
    TypeRegistry::Register<SplashScreen>();
    TypeRegistry::Register<MS_Logo>();
    TypeRegistry::Register<Title>();
    // Development scenes: the scene menu and the wide window.
    TypeRegistry::Register<Menu>();
    TypeRegistry::Register<ShowResolution>();
    // Driving: the contact and visibility relays.
    TypeRegistry::Register<Collider2DEvent>();
    TypeRegistry::Register<VisibleEvent>();
    // Driving: the car, its camera, the keyboard controller, the car's flame and smoke.
    TypeRegistry::Register<Car>();
    TypeRegistry::Register<CameraFollow>();
    TypeRegistry::Register<PlayerControl>();
    TypeRegistry::Register<Fire>();
    TypeRegistry::Register<Smoke>();
    // Save-file record kinds of the saved cars.
    RegisterDataRecords();
    // The engine sandbox's drivable car.
    TypeRegistry::Register<SandboxDriver>();
    // Levels: goals, level select and scene helpers.
    TypeRegistry::Register<VisibleRange>();
    TypeRegistry::Register<AutoAnimatorEnable>();
    TypeRegistry::Register<AE_Audio>();
    TypeRegistry::Register<CloudMove>();
    TypeRegistry::Register<CloudSmartMove>();
    TypeRegistry::Register<ApplyCustomShader>();
    TypeRegistry::Register<ParticleDepth>();
    TypeRegistry::Register<Grid>();
    TypeRegistry::Register<Points>();
    TypeRegistry::Register<PageDrag>();
    TypeRegistry::Register<MS_Exp>();
    TypeRegistry::Register<Destnation>();
    TypeRegistry::Register<Money>();
    // Water.
    TypeRegistry::Register<Water>();
    TypeRegistry::Register<WaterDetector>();
    TypeRegistry::Register<FloatingObject>();
    TypeRegistry::Register<Floating>();
    TypeRegistry::Register<WateOrder>();
    // Ropes and chains.
    TypeRegistry::Register<RuntimeRope>();
    TypeRegistry::Register<UseLineRenderer>();
    TypeRegistry::Register<RopeCutter>();
    TypeRegistry::Register<Breakable>();
    TypeRegistry::Register<RopeControl>();
    TypeRegistry::Register<KeyButton>();
    TypeRegistry::Register<DropGate>();
    // Transport.
    TypeRegistry::Register<Rocket>();
    TypeRegistry::Register<DouDoor>();
    TypeRegistry::Register<Ship>();
    TypeRegistry::Register<ShuiZha>();
    TypeRegistry::Register<EnterGuanDao>();
    TypeRegistry::Register<ExitGuanDao>();
    // Track mechanisms.
    TypeRegistry::Register<AccObject>();
    TypeRegistry::Register<Bridge1>();
    TypeRegistry::Register<Bridge3>();
    TypeRegistry::Register<CiTie>();
    TypeRegistry::Register<CiTie1>();
    TypeRegistry::Register<CircleRoad>();
    TypeRegistry::Register<Seesaw>();
    TypeRegistry::Register<SingleBridge>();
    TypeRegistry::Register<SpringBridge>();
    // Reactive props.
    TypeRegistry::Register<Box>();
    TypeRegistry::Register<BallFly>();
    TypeRegistry::Register<MoGu>();
    TypeRegistry::Register<Paopao>();
    TypeRegistry::Register<PuGongYing>();
    TypeRegistry::Register<FengChe>();
    TypeRegistry::Register<Firework>();
    TypeRegistry::Register<Fuck>();
    TypeRegistry::Register<BallFuck>();
    // Ambient props.
    TypeRegistry::Register<Fish>();
    TypeRegistry::Register<ChildFish>();
    TypeRegistry::Register<LianZi>();
    TypeRegistry::Register<Drag>();
    TypeRegistry::Register<MS_SE>();
    TypeRegistry::Register<ExpButton>();
    TypeRegistry::Register<SpriteAnimation>();
    // The factory: its scene, the car model and the parts mounted on it.
    TypeRegistry::Register<MS_Builder>();
    TypeRegistry::Register<CarModel>();
    TypeRegistry::Register<Wheel>();
    TypeRegistry::Register<Decorate>();
    TypeRegistry::Register<DragObject>();
    TypeRegistry::Register<DragRangeObject>();
    TypeRegistry::Register<Paster>();
    // Widget sprites, pictures and event listeners are destroyed before every scene switch.
    MgrLevel::ReleaseOnSwitch("UISprite");
    MgrLevel::ReleaseOnSwitch("UITexture");
    MgrLevel::ReleaseOnSwitch("UIEventListener");
    // Factory: finger painting (the body, its tool buttons and colour bar, the test scene).
    TypeRegistry::Register<AreaPaint>();
    TypeRegistry::Register<BrushButton>();
    TypeRegistry::Register<ColorBar>();
    TypeRegistry::Register<MS_PaintTest>();
    // The garage, its car photos, the body selection and the leave-the-level popup.
    TypeRegistry::Register<MS_NewCar>();
    TypeRegistry::Register<CarPictureButton>();
    TypeRegistry::Register<PhotoCar>();
    TypeRegistry::Register<CarButton>();
    TypeRegistry::Register<ConfirmView>();
    // The code plays sounds by bare clip name; scene loads look for them in the sound folder.
    eng::ScenePreload::SetBareNameFolders({MgrAudio::AudioFolder});
    // Painting reads the body pictures and the brushes: their pixels stay after the upload.
    eng::Texture::KeepPixelsUnder({"Textures/Cars/", "Area Paint/"});
}
