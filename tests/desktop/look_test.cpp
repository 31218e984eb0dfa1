// The game scene itself in a real window (under Xvfb with Mesa's software GL), driven frame by
// frame on a virtual clock: the ball in view on every screen shape, the bricks' bright lip, their
// and the rubies' glow where bloom is on, the crash's burst seen, in slow motion, before the
// game-over screen moves in, and a closed panel's picture moving out.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>

#include "platform/application.h"
#include "platform/camera.h"
#include "platform/desktop/ui_afterimages.h"
#include "platform/desktop/window.h"
#include "platform/engine.h"
#include "platform/headless/frame_clock.h"
#include "platform/mesh.h"
#include "platform/mesh_renderer.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "progress/player_prefs_config.h"
#include "progress/utils.h"
#include "run/game_manager.h"
#include "run/pipe.h"
#include "run/track_measures.h"
#include "scenes/scenes.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::desktop::Pixels;

float Brightness(const Color& c) {
    return (c.r + c.g + c.b) / 3;
}

class LookTest : public testing::Test {
  protected:
    void TearDown() override { Close(); }

    // The game scene in a window of this size, on its home screen; the bloom as the GPU allows
    // unless forced.
    void Open(int width, int height, std::optional<bool> bloom = std::nullopt) {
        Close();
        engine::Engine::Reset();
        engine::Time::SetClock(&clock);
        engine::Settings::OpenInMemory();
        engine::Random::Seed(3);
        Pipe::MOVE_SPEED = 0.5f;
        ConfigurePlayerPrefs(GameConfig::LoadShipped().playerPrefs);
        dir = std::filesystem::temp_directory_path() /
              ("pipeball-look-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        engine::Application::SetDataDir(dir);
        engine::desktop::WindowOptions options;
        options.width = width;
        options.height = height;
        options.fitToDisplay = false;
        options.vsync = false;
        options.bloom = bloom;
        engine::StartStatus status = engine::StartStatus::Started();
        window = engine::desktop::Window::Open(options, status);
        ASSERT_TRUE(window) << status.Why();
        engine::SceneManager::Register(1, "Main", scenes::BuildMainScene);
        engine::SceneManager::LoadNow(1);
        Frames(30);
    }
    void Close() {
        if (!window) return;
        window.reset();
        engine::Engine::Reset();
        engine::Time::SetClock(nullptr);
        engine::Settings::OpenInMemory();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            window->PumpEvents();
            clock.Advance(engine::headless::FrameClock::kFrame);
            engine::Engine::RunFrame();
            window->Draw();
        }
    }
    // Hides the UI and lets the home screen's picture finish moving out: the world alone on
    // screen.
    void ShowTheWorldAlone() {
        engine::SceneObject::Find("Canvas")->SetActive(false);
        const float exitFrames =
            engine::desktop::UiAfterimages::kSeconds / engine::headless::FrameClock::kFrame;
        Frames(static_cast<int>(std::ceil(exitFrames)) + 1);
    }
    Pixels Shot() { return window->Capture(); }
    GameManager& Game() { return *GameManager::instance; }

    // Where a world point is drawn, in pixels from the top left.
    Vec2 PixelOf(const Vec3& world) const {
        Vec3 p = engine::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, static_cast<float>(window->Height()) - p.y};
    }
    static int Count(const Pixels& shot, Vec2 center, float radius, bool (*matches)(Color)) {
        int n = 0;
        for (int y = static_cast<int>(center.y - radius); y <= center.y + radius; ++y) {
            for (int x = static_cast<int>(center.x - radius); x <= center.x + radius; ++x) {
                if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
                if (std::hypot(x - center.x, y - center.y) > radius) continue;
                n += matches(shot.At(x, y)) ? 1 : 0;
            }
        }
        return n;
    }
    static bool IsBright(Color c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; }

    engine::headless::FrameClock clock;
    std::unique_ptr<engine::desktop::Window> window;
    std::filesystem::path dir;
};

TEST_F(LookTest, TheBallIsWhollyInViewAtTheSidesOfTheTubeOnEveryScreenShape) {
    struct Size {
        int width, height;
    };
    for (Size size : {Size{360, 640}, Size{600, 1300}, Size{720, 1280}, Size{1000, 1000},
                      Size{1280, 720}, Size{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Open(size.width, size.height);
        ShowTheWorldAlone();
        for (float side : {1.0f, -1.0f}) {
            // At 3 and at 9 o'clock, where a narrow view loses it first.
            Game().player->GetTransform().SetPosition({side * track::kRideRadius, 0, 0});
            Frames(3);
            const Vec2 at = PixelOf(Game().player->GetTransform().Position());
            const float radius = std::abs(PixelOf({side * track::kTubeRadius, 0, 0}).x - at.x);
            EXPECT_GT(at.x - radius, 0.0f);
            EXPECT_LT(at.x + radius, static_cast<float>(size.width));
            // Most of its disc is drawn: the lit white ball, not cut by the screen's edge.
            const float disc = 3.14159f * radius * radius * 0.64f;
            EXPECT_GT(Count(Shot(), at, radius * 0.8f, IsBright), disc * 0.5f)
                << "ball at " << at.x << ", " << at.y << " radius " << radius;
        }
    }
}

TEST_F(LookTest, ABricksInnerEdgeIsBrighterThanItsFace) {
    Open(720, 1280);
    ShowTheWorldAlone();
    // A piece at the top of the tube in the first brick colour, as the game's rings are made.
    const auto& material = Game().brickTemplates.front()->materials.front();
    const float z = 6.0f;
    engine::SceneObject& piece = engine::SceneObject::Create("Piece");
    auto& renderer = piece.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::Mesh::RingPiece(track::kRingInnerRadius, track::kRingOuterRadius, 60,
                                            120, track::kRingDepth, 10);
    renderer.SetSharedMaterial(material);
    piece.GetTransform().SetPosition({0, 0, z});
    Frames(1);
    const Pixels shot = Shot();
    const float front = z - track::kRingDepth / 2;
    const float lip = track::kRingInnerRadius + 0.04f;
    const float face = (track::kRingInnerRadius + track::kRingOuterRadius) / 2 + 0.1f;
    float lipLight = 0;
    float faceLight = 0;
    for (int degrees = 75; degrees <= 105; degrees += 5) {
        float a = glm::radians(static_cast<float>(degrees));
        Vec2 onLip = PixelOf({lip * std::cos(a), lip * std::sin(a), front});
        Vec2 onFace = PixelOf({face * std::cos(a), face * std::sin(a), front});
        lipLight += Brightness(shot.At(static_cast<int>(onLip.x), static_cast<int>(onLip.y)));
        faceLight += Brightness(shot.At(static_cast<int>(onFace.x), static_cast<int>(onFace.y)));
    }
    EXPECT_GT(lipLight, faceLight * 1.12f);
}

// Every brick colour stands out from every background's wall where the rings meet it (a teal
// brick on the blue wall included), with a dark rim along the brick's outer edge.
TEST_F(LookTest, EveryBrickStandsOutFromEveryBackgroundsWall) {
    Open(720, 1280);
    ShowTheWorldAlone();
    const float z = 8.0f;
    const float face = (track::kRingInnerRadius + track::kRingOuterRadius) / 2;
    auto at = [&](const Pixels& shot, float degrees, float radius) {
        const float a = glm::radians(degrees);
        const Vec2 p = PixelOf({radius * std::cos(a), radius * std::sin(a), z - 0.3f});
        return shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    engine::SceneObject& piece = engine::SceneObject::Create("Piece");
    auto& renderer = piece.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::Mesh::RingPiece(track::kRingInnerRadius, track::kRingOuterRadius, 60,
                                            120, track::kRingDepth, 10);
    piece.GetTransform().SetPosition({0, 0, z});
    const auto& bricks = Game().brickTemplates.front()->materials;
    for (std::size_t bg = 0; bg < Game().PipeMaterials.size(); ++bg) {
        Brevant::Utils::SetCurrBg(static_cast<int>(bg));
        Game().UpdateBgMaterial();
        for (std::size_t colour = 0; colour < bricks.size(); ++colour) {
            renderer.SetSharedMaterial(bricks[colour]);
            Frames(1);
            const Pixels shot = Shot();
            const Color brick = at(shot, 90, face);
            const Color rim = at(shot, 90, track::kTubeRadius - 0.06f);
            const Color wall = at(shot, 140, track::kTubeRadius - 0.05f);
            EXPECT_LT(Brightness(rim), 0.7f * Brightness(brick));
            EXPECT_GT(glm::length(Vec3(brick) - Vec3(wall)), 0.3f)
                << "background " << bg << ", brick colour " << colour << ": brick (" << brick.r
                << ", " << brick.g << ", " << brick.b << "), wall (" << wall.r << ", " << wall.g
                << ", " << wall.b << ")";
        }
    }
}

// A brick piece at the top of the tube and a ruby on the wall below it, with the game's own
// materials, on the world alone.
class GlowTest : public LookTest {
  protected:
    static constexpr float kZ = 6.0f;

    Pixels ShotWith(bool bloom) {
        Open(720, 1280, bloom);
        EXPECT_EQ(window->Blooms(), bloom);
        ShowTheWorldAlone();
        const auto& brick = Game().brickTemplates.front()->materials.front();
        Place(engine::Mesh::RingPiece(track::kRingInnerRadius, track::kRingOuterRadius, 60, 120,
                                      track::kRingDepth, 10),
              brick, {0, 0, kZ});
        const auto* gem = Game().rubyTemplate->GetComponent<engine::MeshRenderer>();
        Place(gem->mesh, gem->SharedMaterial(), Ruby());
        Frames(1);
        return Shot();
    }
    static void Place(std::shared_ptr<const engine::Mesh> mesh,
                      std::shared_ptr<engine::Material> material, Vec3 at) {
        auto& renderer =
            engine::SceneObject::Create("Glowing").AddComponent<engine::MeshRenderer>();
        renderer.mesh = std::move(mesh);
        renderer.SetSharedMaterial(std::move(material));
        renderer.GetTransform().SetPosition(at);
    }
    static Vec3 Ruby() { return {-0.9f, -track::kRideRadius + 0.3f, kZ}; }
    // On the piece's front at this angle (degrees) and distance from the axis.
    static Vec3 OnFront(float degrees, float radius) {
        const float a = glm::radians(degrees);
        return {radius * std::cos(a), radius * std::sin(a), kZ - track::kRingDepth / 2};
    }
    float Red(const Pixels& shot, Vec3 world) const {
        const Vec2 at = PixelOf(world);
        return shot.At(static_cast<int>(at.x), static_cast<int>(at.y)).r;
    }
    float Light(const Pixels& shot, Vec3 world) const {
        const Vec2 at = PixelOf(world);
        return Brightness(shot.At(static_cast<int>(at.x), static_cast<int>(at.y)));
    }
};

TEST_F(GlowTest, SoftwareGlLeavesTheGlowOffByDefault) {
    Open(720, 1280);
    EXPECT_FALSE(window->Blooms());
}

TEST_F(GlowTest, TheBricksAndRubiesLightSpillsOntoTheDarkWallBesideThem) {
    const Pixels off = ShotWith(false);
    const Pixels on = ShotWith(true);
    const float middle = (track::kRingInnerRadius + track::kRingOuterRadius) / 2;
    // On the wall a few degrees past the piece's end, and just beside the ruby.
    const Vec3 besideBrick = OnFront(124, middle);
    const Vec3 besideRuby = Ruby() + Vec3(track::kRubyRadius + 0.08f, 0, 0);
    EXPECT_LT(Light(off, besideBrick), 0.35f) << "the wall there is dark";
    EXPECT_GT(Red(on, besideBrick), Red(off, besideBrick) + 0.05f);
    EXPECT_GT(Red(on, besideRuby), Red(off, besideRuby) + 0.03f);  // a small gem, a small halo
    // Not a haze: the wall across the tube is as it was.
    const Vec3 farAway = OnFront(200, middle);
    EXPECT_NEAR(Light(on, farAway), Light(off, farAway), 0.01f);
    // Nor a wash over the brick: its inner edge still stands out from its face.
    const float lip = Light(on, OnFront(90, track::kRingInnerRadius + 0.04f));
    const float face = Light(on, OnFront(90, middle + 0.1f));
    EXPECT_GT(lip, face * 1.12f);
}

// A fast run looks fast on screen: the stripes streaming past burn warmer, the corners close in
// and the view widens (the ball, at the bottom of the tube, stands nearer the screen's middle).
TEST_F(LookTest, AFastRunLooksFast) {
    Open(1280, 720);
    ShowTheWorldAlone();
    auto warmth = [](const Pixels& shot) {
        double sum = 0;
        for (int y = 0; y < shot.height; y += 4) {
            for (int x = 0; x < shot.width; x += 4) {
                const Color c = shot.At(x, y);
                sum += c.r - c.b;
            }
        }
        return sum / ((shot.height / 4) * (shot.width / 4));
    };
    const Vec3 ball = Game().player->GetTransform().Position();
    const Pixels calm = Shot();
    const float calmBallY = PixelOf(ball).y;
    Pipe::MOVE_SPEED = 1.1f;
    Frames(90);
    const Pixels fast = Shot();
    EXPECT_GT(warmth(fast), warmth(calm) + 0.01);
    EXPECT_LT(Brightness(fast.At(8, 8)), Brightness(calm.At(8, 8)));
    EXPECT_LT(PixelOf(ball).y, calmBallY - 10);
}

TEST_F(LookTest, TheCrashBurstIsSeenBeforeTheGameOverScreenMovesIn) {
    Open(720, 1280);
    engine::SceneObject::Find("Canvas/HomePanel/PlayButton")
        ->GetComponent<engine::Button>()
        ->Click();
    Frames(20);
    const Vec2 ball = PixelOf(Game().player->GetTransform().Position());
    const Vec3 cameraAtRest = engine::Camera::Main()->GetTransform().Position();
    engine::SceneObject& brick = engine::SceneObject::Create("Crasher");
    brick.SetTag("Brick");
    brick.AddComponent<engine::BoxCollider>().size = Vec3(0.5f);
    brick.GetTransform().SetPosition(Game().player->GetTransform().Position());
    Frames(2);
    engine::SceneObject::Destroy(&brick);
    ASSERT_FALSE(Game().IsPlaying()) << "the crash ends the run at once";
    ASSERT_TRUE(engine::SceneObject::Find("Canvas/GameOverPanel")) << "and shows game over";

    auto* title = engine::SceneObject::Find("Canvas/GameOverPanel/Title");
    ASSERT_TRUE(title);
    const engine::Rect box = title->GetComponent<engine::RectTransform>()->CanvasRect();
    const Vec2 titleAt{box.Center().x, 1280 - box.Center().y};
    bool shook = false;
    for (int frame = 0; frame < 12; ++frame) {
        Frames(1);
        shook = shook || glm::distance(engine::Camera::Main()->GetTransform().Position(),
                                       cameraAtRest) > 0.01f;
        const Pixels shot = Shot();
        SCOPED_TRACE(frame);
        // The ball's pieces fly where it was, and the game-over title is not there yet.
        EXPECT_GT(Count(shot, ball, 90, IsBright), 40);
        EXPECT_LT(Count(shot, titleAt, 30, IsBright), 40);
        // Seen in slow motion, the pieces are still close together a tenth of a second in;
        // at full speed they would have spread well past this circle by then.
        if (frame >= 6) {
            EXPECT_GT(Count(shot, ball, 60, IsBright), 2000);
        }
    }
    EXPECT_TRUE(shook) << "the picture shakes";
    Frames(50);
    EXPECT_EQ(engine::Camera::Main()->GetTransform().Position(), cameraAtRest);
    EXPECT_GT(Count(Shot(), titleAt, 30, IsBright), 120) << "game over has moved in";
}

// The green of the settings panel's sound switch, seen in a box of the screen: how much of it
// there is and how low it sits.
struct SwitchGreen {
    float amount = 0;  // the sum of each pixel's green over its red
    float depth = 0;   // the mean pixel row of it, from the top

    static SwitchGreen In(const Pixels& shot, const engine::Rect& box) {
        SwitchGreen seen;
        for (int y = int(box.y); y < int(box.y + box.height); ++y) {
            for (int x = int(box.x); x < int(box.x + box.width); ++x) {
                const Color c = shot.At(x, y);
                const float green = std::min(c.g - c.r, c.g - c.b);
                if (green < 0.1f) continue;
                seen.amount += green;
                seen.depth += green * static_cast<float>(y);
            }
        }
        if (seen.amount > 0) seen.depth /= seen.amount;
        return seen;
    }
};

TEST_F(LookTest, AClosedPanelsPictureMovesOutWhileTheGameHasAlreadyClosedIt) {
    Open(720, 1280);
    const auto click = [](const char* path) {
        engine::SceneObject::Find(path)->GetComponent<engine::Button>()->Click();
    };
    click("Canvas/HomePanel/SettingButton");
    Frames(40);
    auto* toggle = engine::SceneObject::Find("Canvas/SettingsPanel/Card/SoundRow/Toggle");
    ASSERT_TRUE(toggle);
    const engine::Rect area = toggle->GetComponent<engine::RectTransform>()->CanvasRect();
    auto* control = toggle->GetComponent<engine::Control>();
    ASSERT_EQ(engine::Ui::ControlAt(area.Center()), control);
    // The switch's box, top-down, with room below for it to sink into.
    const engine::Rect box{area.x - 10, 1280 - (area.y + area.height) - 10, area.width + 20,
                           area.height + 80};
    const SwitchGreen open = SwitchGreen::In(Shot(), box);
    ASSERT_GT(open.amount, 500) << "the sound switch is on, in green";

    click("Canvas/SettingsPanel/Card/CloseButton_SettingPanel");
    // The game has closed it at once: nothing of it is found or pressable.
    EXPECT_FALSE(engine::SceneObject::Find("Canvas/SettingsPanel"));
    EXPECT_NE(engine::Ui::ControlAt(area.Center()), control);
    // Its picture sinks and fades over the next frames.
    SwitchGreen before = open;
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        const SwitchGreen seen = SwitchGreen::In(Shot(), box);
        SCOPED_TRACE(frame);
        EXPECT_LT(seen.amount, before.amount);
        EXPECT_GT(seen.depth, before.depth - 0.05f) << "it sinks";
        before = seen;
    }
    EXPECT_GT(before.amount, open.amount * 0.2f) << "part-way out, still in view";
    EXPECT_LT(before.amount, open.amount * 0.9f);
    EXPECT_GT(before.depth, open.depth + 2);
    Frames(30);
    EXPECT_EQ(SwitchGreen::In(Shot(), box).amount, 0) << "the panel's picture is gone";
}

}  // namespace
