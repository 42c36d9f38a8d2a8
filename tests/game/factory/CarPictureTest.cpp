// The grown-ups' picture of a saved car: drawn off screen from the garage's photo car, written as a
// new PNG into the pictures folder of the desktop settings (a temporary home here), never over
// another file; reached in the garage through the camera button and the gate.
#include "game/factory/CarPicture.h"
#include "engine/core/Files.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/image/Image.h"
#include "engine/input/Input.h"
#include "engine/platform/PicturesFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "game/core/App.h"
#include "game/data/MgrData.h"
#include "game/factory/CarPictureButton.h"
#include "game/factory/MS_NewCar.h"
#include "game/factory/PhotoCar.h"
#include "game/frontend/NumLockView.h"
#include "game/levels/Grid.h"
#include "tests/game/frontend/GateFixture.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The tests tell the body from everything else by this colour alone, so it must stay well away
// from the colours of the backdrop and the wheels.
constexpr uint8_t Paint[3] = {210, 40, 150};

// Adds a garage with one known car to the gate fixture, which brings the engine and the helpers
// for the gate. The pointers garage and photo stay null until OpenGarageOnACar has run, so a test
// that uses them calls it first.
class CarPictureTest : public GateFixture {
protected:
    /// A car of body 1 with two different wheels, a top light and a prop on the front, its body
    /// painted all over in one colour; saved, then the garage opened on it and run until it stands.
    void OpenGarageOnACar() {
        CarData car(1);
        car._LeftWheelID = 1;
        car._RightWheelID = 2;
        car._TopLightID = 0;
        DecorateData prop;
        prop._ID = 0;
        prop._Pos = {1.6f, 0.2f, 0};
        prop._Ord = 5;
        car._Props.push_back(prop);
        // SaveCurrentCar stores whatever _Car points to, together with the picture it is given, so
        // the car is set first. The garage is loaded only afterwards and finds the car already
        // saved.
        App::Data()->_Car = std::make_shared<CarData>(car);
        ASSERT_TRUE(App::Data()->SaveCurrentCar(PaintedBody()));
        engine.LoadScene("newcar");
        engine.RunFor(1.3f);
        garage = MS_NewCar::Current();
        ASSERT_NE(garage, nullptr);
        // With exactly one item in the grid, item 0 must be the car saved above.
        ASSERT_EQ(garage->_Grid->ItemCount(), 1);
        photo = garage->_Grid->ItemAt(0)->GetComponentInChildren<PhotoCar>(true);
        ASSERT_NE(photo, nullptr);
    }
    /// The body's own picture with every pixel of the body in the paint colour.
    static eng::Image PaintedBody() {
        auto body = eng::Resources::Load<eng::Texture>("Textures/Cars/Body1");
        eng::Image out(body->Width(), body->Height());
        for (int y = 0; y < out.Height(); ++y)
            for (int x = 0; x < out.Width(); ++x) {
                uint8_t* p = out.PixelAt(x, y);
                p[0] = Paint[0], p[1] = Paint[1], p[2] = Paint[2];
                // Rows of the image count from the top and those of GetPixel from the bottom,
                // hence the flip. The body's own alpha is kept, so only its shape shows the paint.
                // Adding 0.5 rounds instead of cutting off: an alpha of 0.5 gives 127.5 + 0.5 =
                // 128.
                p[3] = uint8_t(body->GetPixel(x, body->Height() - 1 - y).a * 255 + 0.5f);
            }
        return out;
    }
    /// The picture's pixel where world point `world` is, for a picture showing `view`.
    static const uint8_t* At(const eng::Image& picture, eng::Rect view, eng::Vector3 world) {
        // For a view that starts at x = -4 and is 8 wide, world x = 0 falls on column 4 / 8 * 1024
        // = 512 of a picture 1024 wide. The y axis is turned round, so the view's upper edge
        // becomes row 0.
        int x = int((world.x - view.x) / view.w * float(picture.Width()));
        int y = int((view.y + view.h - world.y) / view.h * float(picture.Height()));
        // A point exactly on the right or lower edge would give an index one past the last pixel,
        // 1024 instead of 1023, so both are clamped.
        return picture.PixelAt(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
    }
    static bool IsPaint(const uint8_t* p) {
        // A channel may be off by up to 5, so 215 still counts as the 210 of the paint and 216
        // does not. Alpha is not looked at.
        return std::abs(p[0] - Paint[0]) < 6 && std::abs(p[1] - Paint[1]) < 6 &&
               std::abs(p[2] - Paint[2]) < 6;
    }
    static bool Same(const uint8_t* a, const uint8_t* b) {
        return std::abs(a[0] - b[0]) < 6 && std::abs(a[1] - b[1]) < 6 && std::abs(a[2] - b[2]) < 6;
    }
    // The tap goes the way of a real one, from world to screen to normalized coordinates. The two
    // steps after it give the engine time to deal with the click.
    void TapWorld(const eng::Object& o) {
        const eng::Vector3 s = eng::Camera::Main()->WorldToScreenPoint(o.GetTransform().Position());
        const eng::Vector2 p = eng::Input::ScreenToNormalized({s.x, s.y});
        engine.Tap(p.x, p.y);
        engine.Step(2);
    }
    NumLockView* Gate() {
        NumLockView* found = nullptr;
        engine.Engine().ForEachObject([&](eng::Object& o) {
            // A gate that is on its way out still exists for a while. Skipping it keeps a second
            // call from returning the one just closed; with no gate open the result is null.
            if (auto* g = o.GetComponent<NumLockView>(); g && !o.IsDestroying()) found = g;
        });
        return found;
    }

    TempHome home;
    MS_NewCar* garage = nullptr;
    PhotoCar* photo = nullptr;
};

TEST_F(CarPictureTest, ThePictureShowsThePaintedBodyTheWheelsAndTheDecorationInPlace) {
    OpenGarageOnACar();
    // Render fills in the world rectangle that the picture shows. Without it no world position
    // could be turned into a pixel.
    eng::Rect view{};
    std::optional<eng::Image> picture = CarPicture::Render(photo->GetObject(), &view);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width(), 1024);
    auto backdrop = eng::Image::DecodePng(
        *eng::Files::Read(TestEngine::GameContentDir() + "/Textures/UI/PictureBackdrop.png"));
    ASSERT_TRUE(backdrop);
    auto backdropAt = [&](const eng::Object& o) {
        const uint8_t* p = At(*picture, view, o.GetTransform().Position());
        // The pointer difference divided by 4 is the pixel's index, and width splits it into
        // column and row: index 2050 at width 1024 is column 2 of row 2. This needs a backdrop
        // with the same pixel grid as the picture.
        const size_t offset = size_t(p - picture->Data()) / 4;
        return backdrop->PixelAt(int(offset % size_t(picture->Width())),
                                 int(offset / size_t(picture->Width())));
    };
    EXPECT_TRUE(Same(picture->PixelAt(4, 4), backdrop->PixelAt(4, 4))) << "the backdrop fills the picture";
    // The body's rear half: paint, and nothing but paint.
    const eng::Object& body = *photo->_Body;
    const eng::Vector3 rear = body.GetTransform().Position() + eng::Vector3{-0.35f, -0.12f, 0};
    EXPECT_TRUE(IsPaint(At(*picture, view, rear)));
    int painted = 0;
    // One pixel of the right colour says little, so the paint is counted over the whole picture as
    // well.
    for (int i = 0; i < picture->Width() * picture->Height(); ++i)
        painted += IsPaint(picture->Data() + size_t(i) * 4);
    EXPECT_GT(painted, 20000) << "the painted body fills a good part of the picture";
    for (const eng::Object* wheel : {photo->_LeftWheel.Get(), photo->_RightWheel.Get()}) {
        ASSERT_NE(wheel, nullptr);
        const uint8_t* p = At(*picture, view, wheel->GetTransform().Position());
        // The wheels' colours are not known here, so they are proved by exclusion: the centre
        // shows neither the paint of the body nor the backdrop.
        EXPECT_FALSE(IsPaint(p)) << wheel->Name();
        EXPECT_FALSE(Same(p, backdropAt(*wheel))) << wheel->Name() << " is drawn";
    }
    // The decoration: the picture without it differs exactly inside its place.
    eng::Object* decoration = nullptr;
    for (int i = 0; i < photo->GetTransform().ChildCount(); ++i)
        if (eng::Object& child = photo->GetTransform().Child(i)->GetObject();
            child.Name().starts_with("Prop"))
            decoration = &child;
    ASSERT_NE(decoration, nullptr);
    // The place is read while the decoration is still switched on; the picture without it comes
    // after.
    const eng::Rect place = decoration->GetComponent<eng::SpriteRenderer>()->WorldBounds();
    decoration->SetActive(false);
    // Both pictures must show the same view for a pixel by pixel comparison. If the framing
    // followed the visible parts, the whole car would shift and the count of outside pixels would
    // show it.
    std::optional<eng::Image> without = CarPicture::Render(photo->GetObject());
    ASSERT_TRUE(without);
    // The first corner is the upper left one in the picture and the second the lower right. World
    // y grows upwards, so the larger y gives the smaller row.
    const uint8_t* corner0 = At(*picture, view, {place.x, place.y + place.h, 0});
    const uint8_t* corner1 = At(*picture, view, {place.x + place.w, place.y, 0});
    const int x0 = int(size_t(corner0 - picture->Data()) / 4 % 1024),
              y0 = int(size_t(corner0 - picture->Data()) / 4 / 1024);
    const int x1 = int(size_t(corner1 - picture->Data()) / 4 % 1024),
              y1 = int(size_t(corner1 - picture->Data()) / 4 / 1024);
    // The conditional yields the counter itself, so the increment raises either inside or outside.
    // Two pixels of margin allow for corners cut to whole pixels and for soft edges.
    int inside = 0, outside = 0;
    for (int y = 0; y < picture->Height(); ++y)
        for (int x = 0; x < picture->Width(); ++x)
            if (!Same(picture->PixelAt(x, y), without->PixelAt(x, y)))
                ++(x >= x0 - 2 && x <= x1 + 2 && y >= y0 - 2 && y <= y1 + 2 ? inside : outside);
    EXPECT_GT(inside, 2000) << "the decoration is drawn";
    EXPECT_EQ(outside, 0) << "and only at its place";
}

TEST_F(CarPictureTest, EachSaveIsANewFileAndAFolderThatCannotBeMadeFailsWithALogLine) {
    const eng::Image picture(8, 8, 10, 20, 30, 255);
    const std::string folder = home.Path() + "/Pictures/" + CarPicture::FolderName;
    const std::string first = CarPicture::Write(picture, folder);
    const std::string second = CarPicture::Write(picture, folder);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // The same picture goes to the same folder twice in a row, so the name cannot rest on the
    // picture or on a coarse time alone. Reading both files back shows that the second save left
    // the first untouched.
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.ends_with(".png") && second.ends_with(".png"));
    EXPECT_EQ(eng::Image::ReadPng(first), picture);
    EXPECT_EQ(eng::Image::ReadPng(second), picture);

    // No folder can be made beneath a regular file, so Write has to fail here. The unnamed stream
    // closes at the end of the statement, which puts the file on disk before that call.
    std::ofstream(home.Path() + "/blocker") << "a file where the folder should go";
    engine.ClearTrace();
    EXPECT_EQ(CarPicture::Write(picture, home.Path() + "/blocker/" + CarPicture::FolderName), "");
    EXPECT_TRUE(engine.Traced("log", "Could not save the car's picture"));
    // The count also shows that the failed save left no half-written file behind.
    EXPECT_EQ(home.Files().size(), 3u) << "the two pictures and the blocker, nothing else";
}

TEST_F(CarPictureTest, ThePicturesFolderComesFromTheUserDirsSettings) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // An empty result means that no usable line was found. $HOME is replaced by the given home
    // only when a slash follows, so $HOME/Bilder becomes /home/kid/Bilder while $HOMEPictures is
    // refused. The key has to match as a whole, which rules out the one ending in _X.
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/kid/Bilder"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"/media/photos\"\n",
         "/media/photos"},
        {"XDG_PICTURES_DIR=\"Pictures\"\n", ""}, // relative: ignored
        {"XDG_PICTURES_DIR=\"$HOMEPictures\"\n", ""},
        {"XDG_PICTURES_DIR_X=\"/x\"\n", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::PicturesFolder::FromUserDirs(c.text, "/home/kid"), c.expected) << c.text;

    EXPECT_EQ(eng::PicturesFolder::Path(), home.Path() + "/Pictures") << "no settings file";
    // An output stream does not create folders, so without this line the settings file would never
    // be written.
    std::filesystem::create_directories(home.Path() + "/.config");
    std::ofstream(home.Path() + "/.config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    // The second answer differs from the first within one run, so the path must be looked up anew
    // and not kept from the earlier call.
    EXPECT_EQ(eng::PicturesFolder::Path(), home.Path() + "/Fotos");
    EXPECT_EQ(CarPicture::Folder(), home.Path() + "/Fotos/Toy Car Workshop");
}

TEST_F(CarPictureTest, TheCameraButtonSavesATappedCarOnlyAfterTheGate) {
    OpenGarageOnACar();
    CarPictureButton* camera = garage->_PictureButton.Get();
    ASSERT_NE(camera, nullptr);
    // Closing the gate: the next tap on the car opens it in the factory as always.
    TapWorld(camera->GetObject());
    ASSERT_NE(Gate(), nullptr);
    Tap(*Gate()->_Close);
    RealFor(0.2f);
    // The button must wait for a solved gate; a gate that was merely closed leaves it at rest.
    EXPECT_FALSE(camera->Armed());
    // Through the gate: the notice asks for a car, the tap on it saves its picture.
    TapWorld(camera->GetObject());
    // The gate is looked up again because this is a new one; the first was closed above.
    Solve(Gate());
    ASSERT_TRUE(camera->Armed());
    EXPECT_TRUE(camera->_Notice->ActiveSelf());
    // The trace is cleared once for both taps that follow. The first must add no load request and
    // the second exactly one, so the counts of 0 and then 1 belong together.
    engine.ClearTrace();
    TapWorld(*photo->_Mask);
    ASSERT_FALSE(camera->LastSaved().empty());
    EXPECT_TRUE(camera->LastSaved().starts_with(home.Path() + "/Pictures/Toy Car Workshop/Car "));
    EXPECT_TRUE(engine.Traced("log", "Saved a picture of the car to " + camera->LastSaved()));
    EXPECT_EQ(engine.CountTraced("load-requested"), 0) << "the tap took the picture, not the car";
    // The notice shortens the home folder to a tilde, unlike LastSaved, which holds the full path.
    EXPECT_NE(camera->_NoticeText->Text().find("~/Pictures/Toy Car Workshop/Car "), std::string::npos);
    std::optional<eng::Image> saved = eng::Image::ReadPng(camera->LastSaved());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Width(), CarPicture::Width);
    // Back to rest: the next tap opens the car.
    TapWorld(*photo->_Mask);
    EXPECT_EQ(engine.CountTraced("load-requested", "builder"), 1);
    // Still a single file, so the tap that opened the car took no second picture.
    EXPECT_EQ(home.Files().size(), 1u);
}

} // namespace
