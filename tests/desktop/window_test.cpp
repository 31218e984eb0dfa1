/*
 * Checks the window from end to end: a test changes the scene or pushes SDL events, runs frames,
 * then reads pixels or engine state. Colours are compared by distance with a tolerance, and texts
 * by counting bright pixels, so small differences in rendering do not matter. Scene changes are
 * normally followed by a Frame before the next picture, and events need one to be read at all. UI
 * points count y from the bottom and go through TopDown before a picture is sampled, while points
 * from PixelOf are ready to use.
 */
#include <SDL.h>

#include <algorithm>

#include "platform/application.h"
#include "platform/assets.h"
#include "platform/desktop/picture_cache.h"
#include "platform/desktop/ui_afterimages.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "tests/desktop/window_fixture.h"
#include "tests/support/files.h"

namespace {

using desktop_test::ArcadeScene;
using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using engine::desktop::Pixels;

// Fractions are cut off, so the pixel that contains the point is read.
Color At(const Pixels& pixels, Vec2 pixel) {
    return pixels.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}
// A point of a bottom-up screen rectangle as a top-down pixel.
Vec2 TopDown(const Pixels& pixels, Vec2 screen) {
    return {screen.x, static_cast<float>(pixels.height) - 1 - screen.y};
}
int Count(const std::vector<bool>& mask) {
    return static_cast<int>(std::count(mask.begin(), mask.end(), true));
}

// The point 100 ahead must match the background, while the wall, sampled 0.05 inside the tube's
// radius and 3 ahead, must stand out from it and lean to blue and green.
TEST_F(WindowTest, TheTubeFadesIntoTheBackgroundColourFarAhead) {
    Pixels shot = Shot();
    EXPECT_LT(ColorDistance(At(shot, PixelOf({0, 0, 100})), ArcadeScene::kBackground), 0.05f);
    Color wall = At(shot, PixelOf({-ArcadeScene::kTubeRadius + 0.05f, 0, 3}));
    EXPECT_GT(ColorDistance(wall, ArcadeScene::kBackground), 0.15f);
    EXPECT_GT(wall.b, wall.r + 0.15f);
    EXPECT_GT(wall.g, wall.r + 0.15f);
}

// The camera's vignette darkens the world towards the corners, by its own curve, and leaves the
// middle of the screen as it was.
TEST_F(WindowTest, TheVignetteDarkensTheCornersOfTheWorldAndNotItsMiddle) {
    auto brightness = [](const Color& c) { return c.r + c.g + c.b; };
    const Vec2 middle{kWidth / 2.0f, kHeight / 2.0f};
    // Three quarters of the way from the middle to the top left corner.
    const Vec2 towardsCorner = middle * 0.25f;
    Pixels plain = Shot();
    scene->camera->vignette = {0.5f, 0.5f, 1.0f};
    // No Frame runs after the vignette is set, so this passes only if the capture draws the camera
    // as it is now. The sampled point is (90, 160), and a ratio is compared because the world's
    // own colour there is not known beforehand.
    Pixels shaded = Shot();

    EXPECT_LT(ColorDistance(At(shaded, middle), At(plain, middle)), 0.01f);
    // t = (0.75 - 0.5) / 0.5: the pixel keeps 1 - 0.5 * 0.5 of its colour.
    EXPECT_NEAR(brightness(At(shaded, towardsCorner)) / brightness(At(plain, towardsCorner)), 0.75f,
                0.03f);
}

// Both points lie at the same depth and the same distance from the axis, 1.9 above and 1.9 below,
// so what differs between them is brick or gap.
TEST_F(WindowTest, TheRingShowsInItsColourAndItsGapShowsTheTube) {
    Pixels shot = Shot();
    Color brick = At(shot, PixelOf({0, 1.9f, 8.6f}));
    EXPECT_GT(brick.r, 0.6f);
    EXPECT_LT(brick.b, 0.35f);
    EXPECT_GT(brick.r, brick.g);
    Color gap = At(shot, PixelOf({0, -1.9f, 8.6f}));
    EXPECT_GT(gap.b, gap.r);
}

// The pixel at the ball's centre is read at full, zero and half alpha. The first two readings
// serve as the ends of the blend, so the half reading is held against their average and no
// background colour has to be written down.
TEST_F(WindowTest, TheBallFadesWithItsColourAlpha) {
    Vec2 centre = PixelOf(scene->ball->GetTransform().Position());
    Color solid = At(Shot(), centre);
    EXPECT_GT(solid.r, 0.7f);
    EXPECT_LT(solid.g, 0.5f);
    auto& material = scene->ball->InstanceMaterial();
    material.SetColor("_Color", Color(Vec3(ArcadeScene::kBall), 0.0f));
    Frame();
    Color gone = At(Shot(), centre);
    EXPECT_GT(ColorDistance(gone, solid), 0.3f);
    EXPECT_GT(gone.b, gone.r);
    material.SetColor("_Color", Color(Vec3(ArcadeScene::kBall), 0.5f));
    Frame();
    EXPECT_LT(ColorDistance(At(Shot(), centre), (solid + gone) / 2.0f), 0.12f);
}

TEST_F(WindowTest, ChineseTextsRenderAsTheirOwnGlyphs) {
    Rect box = ScreenRect(*scene->title);
    auto gameOver = BrightMask(Shot(), box, 0.85f);
    EXPECT_GT(Count(gameOver), static_cast<int>(box.width * box.height * 0.04f));
    // The same four characters in another order: a font without them would draw four
    // identical boxes both times.
    scene->title->text = "开始游戏";
    Frame();
    auto startGame = BrightMask(Shot(), box, 0.85f);
    int differing = 0;
    int either = 0;
    // The first count takes pixels bright in just one of the pictures, the second those bright in
    // either. Measuring against the second keeps the empty part of the box from hiding the
    // difference: with 3000 inked pixels, more than 1000 must differ.
    for (std::size_t i = 0; i < gameOver.size(); ++i) {
        differing += gameOver[i] != startGame[i];
        either += gameOver[i] || startGame[i];
    }
    EXPECT_GT(differing, either / 3);
}

// The counts are taken before the text is emptied and compared afterwards. A lone "1" must have
// less than half the ink of the starting score, and an empty text must leave no bright pixel,
// which also shows that nothing else in the box is bright enough to be counted.
TEST_F(WindowTest, TheScoreShowsItsDigits) {
    Rect box = ScreenRect(*scene->score);
    int threeDigits = Count(BrightMask(Shot(), box, 0.85f));
    scene->score->text = "1";
    Frame();
    int oneDigit = Count(BrightMask(Shot(), box, 0.85f));
    scene->score->text = "";
    Frame();
    EXPECT_GT(threeDigits, 1000);
    EXPECT_GT(oneDigit, 100);
    EXPECT_LT(oneDigit, threeDigits / 2);
    EXPECT_EQ(Count(BrightMask(Shot(), box, 0.85f)), 0);
}

TEST_F(WindowTest, AHeldButtonLooksPressedAndAReleaseOverItClicks) {
    int clicks = 0;
    scene->button->onClick.Add([&] { ++clicks; });
    Rect face = ScreenRect(*scene->button);
    // Both points show the button's colour at rest. While it is held, the one 30 pixels in must
    // take the pressed tint and the one 5 pixels in must not, so the tinted face cannot fill the
    // whole resting rectangle.
    Vec2 nearEdge{face.x + 5, face.Center().y};
    Vec2 inside{face.x + 30, face.Center().y};
    Pixels up = Shot();
    EXPECT_LT(ColorDistance(At(up, TopDown(up, inside)), ArcadeScene::kButton), 0.05f);
    EXPECT_LT(ColorDistance(At(up, TopDown(up, nearEdge)), ArcadeScene::kButton), 0.05f);
    Click(face.Center(), true);
    Frame();
    Pixels held = Shot();
    Color darker = ArcadeScene::kButton * scene->button->pressedTint;
    EXPECT_LT(ColorDistance(At(held, TopDown(held, inside)), darker), 0.05f);
    EXPECT_GT(ColorDistance(At(held, TopDown(held, nearEdge)), darker), 0.2f);
    // Holding alone is not a click; the count goes up once the release has been handled.
    EXPECT_EQ(clicks, 0);
    Click(face.Center(), false);
    Frame();
    EXPECT_EQ(clicks, 1);
    Pixels released = Shot();
    EXPECT_LT(ColorDistance(At(released, TopDown(released, inside)), ArcadeScene::kButton), 0.05f);
}

// Press and release are both in the queue before a frame runs, so one pump reads them together.
// Code that looked just at the button's state at the end of the frame would miss the click.
TEST_F(WindowTest, AClickWithinOneFrameStillClicks) {
    int clicks = 0;
    scene->button->onClick.Add([&] { ++clicks; });
    Vec2 centre = ScreenRect(*scene->button).Center();
    Click(centre, true);
    Click(centre, false);
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

// The release lands on the button but the press did not, so no click may follow.
TEST_F(WindowTest, APressThatStartsOffTheButtonDoesNotClickIt) {
    int clicks = 0;
    scene->button->onClick.Add([&] { ++clicks; });
    Click({360, 700}, true);
    Frame();
    EXPECT_TRUE(engine::Input::PointerHeld());  // the game steers with it
    Click(ScreenRect(*scene->button).Center(), false);
    Frames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WindowTest, AScrollListShowsOnlyItsViewportAndScrollsWithTheWheel) {
    Rect view = ScreenRect(*scene->list);
    Pixels shot = Shot();
    EXPECT_LT(ColorDistance(At(shot, TopDown(shot, view.Center())), ArcadeScene::kItemA), 0.05f);
    // This point is 30 pixels under the viewport, where an item would show if the list were not
    // clipped. It is tested before and after scrolling.
    Vec2 below{view.Center().x, view.y - 30};
    EXPECT_GT(ColorDistance(At(shot, TopDown(shot, below)), ArcadeScene::kItemB), 0.3f);
    // The pointer must be over the list before the wheel turns, and the queue keeps that order, so
    // one Frame handles both.
    MoveMouse(view.Center());
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = SDL_GetWindowID(window->Handle());
    // A negative y scrolls down, bringing the second item to where the first was.
    wheel.wheel.y = -3;
    wheel.wheel.preciseY = -3;
    Push(wheel);
    Frame();
    shot = Shot();
    EXPECT_LT(ColorDistance(At(shot, TopDown(shot, view.Center())), ArcadeScene::kItemB), 0.05f);
    EXPECT_GT(ColorDistance(At(shot, TopDown(shot, below)), ArcadeScene::kItemB), 0.3f);
}

TEST_F(WindowTest, CanvasGroupAlphaBlendsTheBadgeOverTheWorld) {
    Vec2 centre = ScreenRect(*scene->badge).Center();
    // Each call sets the alpha, runs a frame so that it takes effect, and samples the badge's
    // centre. Alpha 0 gives the world beneath, which the half blend is then checked against.
    auto colourWith = [&](float alpha) {
        scene->badgeGroup->alpha = alpha;
        Frame();
        Pixels shot = Shot();
        return At(shot, TopDown(shot, centre));
    };
    Color under = colourWith(0);
    Color over = colourWith(1);
    Color half = colourWith(0.5f);
    EXPECT_LT(ColorDistance(over, Color(1)), 0.02f);
    EXPECT_LT(ColorDistance(half, (under + over) / 2.0f), 0.04f);
}

TEST_F(WindowTest, KeysReachTheGame) {
    Key(SDL_SCANCODE_RIGHT, true);
    Frame();
    EXPECT_EQ(engine::Input::GetAxisRaw("Horizontal"), 1.0f);
    // Right goes up and A goes down within the same frame, and the axis must end at -1, with
    // nothing left over from the first key.
    Key(SDL_SCANCODE_RIGHT, false);
    Key(SDL_SCANCODE_A, true);
    Frame();
    EXPECT_EQ(engine::Input::GetAxisRaw("Horizontal"), -1.0f);
    Key(SDL_SCANCODE_A, false);
    // Escape is down and up again before the frame runs, and KeyDown must still report the press,
    // under the name Back.
    Key(SDL_SCANCODE_ESCAPE, true);
    Key(SDL_SCANCODE_ESCAPE, false);
    Frame();
    EXPECT_EQ(engine::Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_TRUE(engine::Input::KeyDown(engine::Key::Back));
}

// The frame still runs to its end; closing shows as a false result and as a request that the game
// can read.
TEST_F(WindowTest, ClosingTheWindowAsksTheGameToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(Frame());
    EXPECT_TRUE(engine::Application::QuitRequested());
}

// Keeps the pause calls in order, so that a repeated or missing one shows up as well as a wrong
// final state.
class PauseProbe : public engine::ComponentOf<PauseProbe> {
  public:
    std::vector<bool> heard;
    void OnAppPause(bool paused) override { heard.push_back(paused); }
};

TEST_F(WindowTest, GoingInactivePausesAndComingBackResumes) {
    auto& probe = scene->camera->Object().AddComponent<PauseProbe>();
    Frame();  // it hears the app once it has started
    // Sends one window event, runs the frame that reads it, and returns the pause state that
    // results.
    auto windowEvent = [&](SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window->Handle());
        e.window.event = id;
        Push(e);
        Frame();
        return engine::Application::IsPaused();
    };
    EXPECT_TRUE(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    // Focus while still minimised is not yet back.
    EXPECT_TRUE(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(windowEvent(SDL_WINDOWEVENT_RESTORED));
    // Five events make four calls, because the focus gained while minimised changes nothing.
    EXPECT_EQ(probe.heard, (std::vector<bool>{true, false, true, false}));
}

// A width of 540 against 720 gives a scale of 0.75, so the title's 600 units should cover 450
// pixels. The ink check shows that the text was drawn at that size too.
TEST_F(WindowTest, AResizedWindowRedrawsItsCanvasAtTheNewSize) {
    ASSERT_TRUE(Resize(540, 960));
    Pixels shot = Shot();
    EXPECT_EQ(shot.width, 540);
    EXPECT_EQ(shot.height, 960);
    Rect box = ScreenRect(*scene->title);
    EXPECT_NEAR(box.width, 600 * 0.75f, 0.5f);
    EXPECT_GT(Count(BrightMask(shot, box, 0.85f)),
              static_cast<int>(box.width * box.height * 0.04f));
}

TEST_F(WindowTest, ScreenshotsArePngsOfWhatIsShown) {
    // The shots directory does not exist yet, so saving has to create it.
    auto path = tempDir / "shots" / "home.png";
    ASSERT_TRUE(window->SaveScreenshot(path));
    Pixels saved = Pixels::LoadPicture(path);
    // No frame runs between saving and capturing, so the pictures can be compared byte for byte.
    Pixels shown = Shot();
    EXPECT_EQ(saved.width, kWidth);
    EXPECT_EQ(saved.height, kHeight);
    EXPECT_TRUE(saved.rgba == shown.rgba);
}

// The fixture made tempDir the data directory, so the picture has to turn up there, and exactly
// one for a single press.
TEST_F(WindowTest, TheScreenshotKeySavesIntoTheDataDirectory) {
    const std::vector<std::filesystem::path> shots = PressScreenshotKey();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].extension(), ".png");
    EXPECT_EQ(Pixels::LoadPicture(shots[0]).height, kHeight);
}

TEST_F(WindowTest, SkinsAndPicturesComeFromTheAssetPictures) {
    auto oldRoot = engine::Assets::Root();
    auto pictures = tempDir / "assets" / "pictures";
    std::filesystem::create_directories(pictures);
    Pixels green{8, 8, {}};
    for (int i = 0; i < 64; ++i) green.rgba.insert(green.rgba.end(), {30, 220, 60, 255});
    ASSERT_TRUE(green.SavePng(pictures / "skin.png"));
    // Forty bytes hold the PNG signature and header chunk (8 + 25) and break off inside the next
    // chunk, so the file exists but cannot be decoded.
    WriteFile(pictures / "broken.png", ReadFile(pictures / "skin.png").substr(0, 40));
    engine::Assets::SetRoot(tempDir / "assets");
    std::vector<std::string> errors;
    int sink = engine::Log::AddSink([&](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Error) errors.emplace_back(line);
    });

    auto& skin = scene->ball->InstanceMaterial();
    skin.texture = "skin";
    // White leaves the texture's own green unchanged, so the pixel can be judged by it.
    skin.SetColor("_Color", Color(1));
    scene->badge->sprite = "skin";
    scene->badgeGroup->alpha = 1;
    scene->ring->InstanceMaterial().texture = "no_such_picture";
    Frames(2);
    Pixels shot = Shot();
    Color ball = At(shot, PixelOf(scene->ball->GetTransform().Position()));
    Color badge = At(shot, TopDown(shot, ScreenRect(*scene->badge).Center()));
    scene->ring->InstanceMaterial().texture = "broken";
    const auto presented = window->PresentedFrames();
    // Changing the score makes both frames draw; a still frame would be skipped, and a single
    // error would then prove nothing about repeats. The presented count below confirms it.
    for (const char* score : {"1", "2"}) {  // each frame drawn
        scene->score->text = score;
        Frame();
    }

    // The sink and the asset root outlive the test unless undone, and the sink refers to the local
    // errors. Both are undone before the checks, since a failed ASSERT returns at once.
    engine::Log::RemoveSink(sink);
    engine::Assets::SetRoot(oldRoot);
    EXPECT_GT(ball.g, ball.r + 0.3f);
    EXPECT_LT(ColorDistance(badge, Color(30, 220, 60, 255) / 255.0f), 0.03f);
    EXPECT_EQ(window->PresentedFrames(), presented + 2);
    ASSERT_EQ(errors.size(), 2u);  // once each, not every frame
    EXPECT_NE(errors[0].find("no_such_picture"), std::string::npos);
    EXPECT_NE(errors[1].find("\"broken\" cannot be loaded from "), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("damaged or not a PNG"), std::string::npos) << errors[1];
}

// A panel's afterimage draws the texture names of its last frame for a while after it closed:
// a portrait drawn again meanwhile must not free the texture it replaces under it.
TEST_F(WindowTest, AReplacedPictureOutlivesTheAfterimagesThatMayStillDrawIt) {
    engine::desktop::PictureCache pictures;
    const Pixels red{1, 1, {255, 0, 0, 255}};
    const engine::desktop::TextureImage image{{{1, 1, red.rgba}}, false};
    // Uploading and IsTexture need a current GL context, which the fixture's window provides.
    const engine::desktop::Texture first = engine::desktop::Upload(image);
    pictures.Put("portrait:ball", first);
    // The second Put under the same key replaces the first texture, which from here on is kept
    // just for afterimages.
    pictures.Put("portrait:ball", engine::desktop::Upload(image));

    pictures.EndFrame();
    EXPECT_TRUE(engine::desktop::gl::IsTexture(first.id));
    // The fixture's clock is the engine's, so moving it by kSeconds ages the replaced texture
    // without waiting. The next EndFrame frees it and leaves its replacement alone.
    clock.Advance(engine::desktop::UiAfterimages::kSeconds);
    pictures.EndFrame();
    EXPECT_FALSE(engine::desktop::gl::IsTexture(first.id));
    EXPECT_TRUE(engine::desktop::gl::IsTexture(pictures.Get("portrait:ball").id));
}

}  // namespace

// The count stays put over the frame that loads and rises by one on the next, so the player never
// sees a scene that has not started.
TEST_F(WindowTest, AFrameThatLoadsASceneIsNotPresented) {
    Frame();
    const auto before = window->PresentedFrames();
    engine::SceneManager::Load(1);
    Frame();
    EXPECT_EQ(window->PresentedFrames(), before) << "the new scene has not started yet";
    Frame();
    EXPECT_EQ(window->PresentedFrames(), before + 1);
}
