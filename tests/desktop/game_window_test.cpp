// The game itself in a window: the real executable under its own Xvfb, driven by a script, its
// screenshots checked against where the game's screens put their controls.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <vector>

#include "flavour/game_config.h"
#include "platform/desktop/pixels.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/paragraph_text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "scenes/palette.h"
#include "scenes/scenes.h"
#include "shell/client_event_manager.h"
#include "shell/dialog_controller.h"
#include "shell/privacy_policy_tool.h"
#include "tests/support/dumps.h"
#include "tests/support/files.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::desktop::Pixels;
namespace colors = scenes::palette::ui;

float Distance(const Color& a, const Color& b) {
    return glm::length(engine::Vec3(a) - engine::Vec3(b));
}

// Where the game scene lays out an element, in pixels of a 720 x 1280 window (origin at the
// bottom left), read from the scene itself.
Rect LaidOut(const std::string& path) {
    engine::SceneObject* canvas = engine::SceneObject::Find("Canvas");
    EXPECT_TRUE(canvas) << "no Canvas";
    if (!canvas) return {};
    engine::Transform* element = canvas->GetTransform().Find(path);
    EXPECT_TRUE(element) << path;
    if (!element) return {};
    Rect r = element->Object().GetComponent<engine::RectTransform>()->CanvasRect();
    float scale = canvas->GetComponent<engine::Canvas>()->ScaleFactor();
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

Color MeanIn(const Pixels& shot, const Rect& r) {
    Color sum(0.0f);
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            sum += shot.At(x, shot.height - 1 - y);
            ++n;
        }
    }
    return n ? sum / static_cast<float>(n) : sum;
}

int CountIn(const Pixels& shot, const Rect& r, const std::function<bool(Color)>& matches) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            n += matches(shot.At(x, shot.height - 1 - y)) ? 1 : 0;
        }
    }
    return n;
}

bool IsWhite(Color c) {
    return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
}
// The bright, saturated colours of the brick rings.
bool IsVivid(Color c) {
    float most = std::max({c.r, c.g, c.b});
    float least = std::min({c.r, c.g, c.b});
    return most > 0.45f && most - least > 0.3f;
}

// A strip at the left end of a button: its face, clear of its caption.
Rect FaceOf(const Rect& button) {
    return {button.x + 12, button.y + button.height * 0.35f, 30, button.height * 0.3f};
}

class GameWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("pipeball-game-window-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir / "data");
        engine::Engine::Reset();
        engine::Screen::SetSize(720, 1280);
        GameConfig::LoadShipped();  // the flavour decides the settings panel's buttons
        RegisterGameScenes();
        engine::SceneManager::LoadNow(1);
    }
    void TearDown() override {
        engine::Engine::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Runs the game in a 720 x 1280 window with this script, and these environment variables
    // besides the test's; its exit status.
    int RunGame(const std::string& script, const std::string& options = "",
                const std::string& environment = "") {
        std::ofstream(dir / "script.txt") << script;
        std::ostringstream arguments;
        arguments << "--script " << dir / "script.txt"
                  << " --frames 100000 " << options;
        return Launch(arguments.str(), environment);
    }
    // Runs the game with these arguments, as a player would start it (no script); its exit status.
    int Launch(const std::string& arguments, const std::string& environment = "") {
        std::ostringstream command;
        command
            << PIPEBALL_XVFB_RUN << " -a -s '-screen 0 1280x1400x24' env SDL_AUDIODRIVER=dummy"
            << " LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=handle_segv=0:detect_leaks=0 XDG_CACHE_HOME="
            << dir / "cache"
            << " XDG_STATE_HOME=" << dir / "state"
            << " " << environment << " " << PIPEBALL_BINARY << " --window 720x1280 --seed 3 "
            << arguments << " --data-dir " << dir / "data"
            << " < /dev/null > " << dir / "out.txt"
            << " 2> " << dir / "err.txt";
        int status = std::system(command.str().c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const { return ReadFile(dir / "out.txt"); }
    std::string Console() const { return ReadFile(dir / "err.txt"); }
    // The whole log of the last run, which the game keeps where the desktop keeps its state.
    std::string FullLog() const { return ReadFile(dir / "state/pipeball/pipeball.log"); }
    Pixels Shot(const std::string& name) const { return Pixels::LoadPicture(dir / name); }

    std::filesystem::path dir;
};

TEST_F(GameWindowTest, HomeRunAndGameOverLookAsThePlayerSeesThem) {
    std::string script = "at 1.0 screenshot " + (dir / "home.png").string() +
                         "\n"
                         "at 1.2 click Canvas/HomePanel/PlayButton\n"
                         "at 1.4 key right down\n"
                         "at 1.8 key right up\n"
                         "at 2.2 screenshot " +
                         (dir / "run.png").string() +
                         "\n"
                         "at 12.0 screenshot " +
                         (dir / "over.png").string() +
                         "\n"
                         "at 12.0 dump\n"
                         "at 12.2 app quit\n";
    ASSERT_EQ(RunGame(script), 0) << Output();

    Rect play = LaidOut("HomePanel/PlayButton");
    Rect title = LaidOut("HomePanel/Title");
    Rect score = LaidOut("PlayPanel/ScoreText");
    Rect overTitle = LaidOut("GameOverPanel/Title");
    Rect card = LaidOut("ContinuePanel/Card");
    Rect world{0, 0, 720, 1280};

    Pixels home = Shot("home.png");
    ASSERT_EQ(home.width, 720);
    ASSERT_EQ(home.height, 1280);
    EXPECT_LT(Distance(MeanIn(home, FaceOf(play)), colors::kPrimary), 0.08f);
    EXPECT_GT(CountIn(home, title, IsWhite), title.width * title.height * 0.1f);
    EXPECT_GT(CountIn(home, play, IsWhite), play.width * play.height * 0.05f);  // its caption
    // The tube in the first background's colours: dark blue, the sky at its far end.
    Color sky = scenes::palette::Backgrounds().front().sky;
    EXPECT_GT(CountIn(home, world, [&](Color c) { return Distance(c, sky) < 0.08f; }), 2000);

    Pixels run = Shot("run.png");
    EXPECT_GT(Distance(MeanIn(run, FaceOf(play)), colors::kPrimary), 0.3f);  // home is gone
    EXPECT_GT(CountIn(run, score, IsWhite), 800);                            // the HUD's score
    EXPECT_GT(CountIn(run, world, IsVivid), 5000);                           // the rings

    Pixels over = Shot("over.png");
    EXPECT_NE(Output().find("\"state\":2"), std::string::npos) << Output();
    EXPECT_GT(CountIn(over, overTitle, IsWhite), overTitle.width * overTitle.height * 0.1f);
    // The continue offer's white card has gone once its count completed.
    EXPECT_LT(MeanIn(over, FaceOf(card)).r, 0.5f);
}

// A launch that quits after its first frame still leaves the next one its fonts' subsets, and
// the next draws its first frame from them alone: it has nothing new to cut.
// The home screen left alone is still, and its window presents nothing; its 20 s timer goes on
// all the same and starts the demo.
TEST_F(GameWindowTest, AStillHomeScreenStartsItsDemoOnTime) {
    const std::filesystem::path log = dir / "log.txt";
    ASSERT_EQ(Launch("--seconds 21.5 --log-file " + log.string()), 0) << ReadFile(dir / "err.txt");
    EXPECT_NE(ReadFile(log).find("attract mode: demo started"), std::string::npos) << ReadFile(log);
}

TEST_F(GameWindowTest, AOneFrameLaunchLeavesTheFontSubsetsTheNextDrawsFrom) {
    const std::filesystem::path fonts = dir / "cache" / "pipeball" / "fonts";
    ASSERT_EQ(RunGame("", "--frames 1"), 0) << Output();
    ASSERT_TRUE(std::filesystem::exists(fonts / "regular.subset")) << FullLog();
    ASSERT_TRUE(std::filesystem::exists(fonts / "bold.subset"));
    const std::string regular = ReadFile(fonts / "regular.subset");
    const std::string bold = ReadFile(fonts / "bold.subset");

    ASSERT_EQ(RunGame("", "--frames 1"), 0) << Output();
    EXPECT_EQ(ReadFile(fonts / "regular.subset"), regular);
    EXPECT_EQ(ReadFile(fonts / "bold.subset"), bold);
    EXPECT_EQ(FullLog().find("font subset"), std::string::npos) << FullLog();
}

// Whatever another user could plant where the game writes (a link at a file or a folder, a fifo
// at a cache file) is replaced or refused, never written through, and never waited on.
TEST_F(GameWindowTest, NothingPlantedWhereTheGameWritesIsWrittenThrough) {
    namespace fs = std::filesystem;
    const fs::path data = dir / "data";
    const fs::path cache = dir / "cache" / "pipeball";
    const fs::path logs = dir / "state" / "pipeball";
    const fs::path outside = dir / "outside";
    // What a launch writes, the lock file aside (a link there keeps the game from starting).
    const auto written = [&] {
        std::vector<fs::path> files;
        for (const fs::path& root : {data, cache, logs}) {
            for (const auto& entry : fs::recursive_directory_iterator(root)) {
                if (entry.is_regular_file() && entry.path().filename() != "pipeball.lock") {
                    files.push_back(entry.path());
                }
            }
        }
        return files;
    };
    const auto linkAway = [&](const fs::path& at, bool folder) {
        // Named after its folder too: both the cache's and the log's folder are "pipeball".
        const fs::path target =
            outside / (at.parent_path().filename().string() + "-" + at.filename().string());
        if (folder) {
            fs::create_directory(target);
        } else {
            WriteFile(target, "precious");
        }
        fs::remove_all(at);
        fs::create_symlink(target, at);
    };
    struct Case {
        const char* what;
        std::function<void()> plant;
        int status;
        const char* reported;  // what the log says of it
    };
    const Case cases[] = {
        {"a link at every file",
         [&] {
             for (const fs::path& file : written()) linkAway(file, false);
         },
         0, "is a symbolic link"},
        {"a fifo at every cache file",
         [&] {
             for (const fs::path& file : written()) {
                 if (file.string().starts_with(cache.string())) {
                     fs::remove(file);
                     ::mkfifo(file.c_str(), 0600);
                 }
             }
         },
         0, "is not a regular file"},
        {"a link at every folder of the caches, and where they were kept before",
         [&] {
             for (const fs::path& folder : {cache / "shaders", cache / "fonts"}) {
                 linkAway(folder, true);
             }
             for (const char* name : {"shaders", "fonts"}) linkAway(data / name, true);
         },
         0, "is a symbolic link"},
        {"a link at the cache folder and at the log's",
         [&] {
             linkAway(cache, true);
             linkAway(logs, true);
         },
         0, "is a symbolic link"},
        {"a link at the data folder", [&] { linkAway(data, true); }, 1, "is a symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& root : {outside, dir / "cache", dir / "state", data}) {
            fs::remove_all(root);
        }
        fs::create_directories(outside);
        fs::create_directories(data);
        ASSERT_EQ(RunGame("", "--frames 1"), 0) << ReadFile(dir / "err.txt");
        // The store, its last good copy, programs, subsets, the log.
        ASSERT_GT(written().size(), 5u);
        c.plant();

        EXPECT_EQ(RunGame("", "--frames 1"), c.status) << Console();
        // On the console when it is an error, in the log when the log could be kept.
        const std::string said = Console() + FullLog();
        EXPECT_NE(said.find(c.reported), std::string::npos) << said;
        for (const auto& entry : fs::directory_iterator(outside)) {
            if (entry.is_directory()) {
                EXPECT_TRUE(fs::is_empty(entry.path())) << entry.path();
            } else {
                EXPECT_EQ(ReadFile(entry.path()), "precious") << entry.path();
            }
        }
    }
}

// A driver with no EGL (here: no EGL vendor at all) still gets the window, through GLX.
TEST_F(GameWindowTest, WithoutEglTheWindowOpensThroughGlx) {
    std::string script = "at 1.0 screenshot " + (dir / "home.png").string() + "\nat 1.2 app quit\n";
    ASSERT_EQ(RunGame(script, "", "__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json"), 0)
        << Output() << FullLog();
    const std::string log = Output() + FullLog();
    EXPECT_NE(log.find("through EGL"), std::string::npos) << log;
    EXPECT_NE(log.find("trying GLX"), std::string::npos) << log;
    EXPECT_GT(CountIn(Shot("home.png"), LaidOut("HomePanel/PlayButton"), IsVivid), 5000);
}

TEST_F(GameWindowTest, QaCanForceTheGlowOnForARunOnSoftwareGl) {
    std::string script =
        "at 1.2 click Canvas/HomePanel/PlayButton\n"
        "at 2.2 screenshot " +
        (dir / "run.png").string() +
        "\n"
        "at 2.2 expect-log bloom on, as asked\n"
        "at 2.4 app quit\n";
    ASSERT_EQ(RunGame(script, "--bloom on"), 0) << Output() << FullLog();
    EXPECT_EQ(FullLog().find("bloom is not available"), std::string::npos) << FullLog();
    Pixels run = Shot("run.png");
    EXPECT_GT(CountIn(run, LaidOut("PlayPanel/ScoreText"), IsWhite), 800);
    EXPECT_GT(CountIn(run, {0, 0, 720, 1280}, IsVivid), 5000);
}

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The first frame does not wait for the JVM, so the login the start-up scene asks for goes to
// the Java side once it is up, once, and its answer comes back the usual way.
TEST_F(GameWindowTest, TheLoginAskedForBeforeTheJvmIsUpReachesTheJavaSideOnce) {
    ASSERT_EQ(RunGame("at 4.0 expect-log 登录成功,进入游戏...\nat 4.0 app quit\n"), 0) << FullLog();
    EXPECT_EQ(CountOf(FullLog(), "[desktop SDK] login requested"), 1) << FullLog();
}

// A Java side that takes six seconds to start, and meanwhile the frames go on: a return to the
// foreground, logged in by then, asks whether an interstitial is ready, a message from the Java
// side's channel is handled at 2 s and not once the Java side is up, and a revive asked for after
// the crash shows that it waits for a video. Once up, the Java side is asked for the interstitial
// and the video, once each.
TEST_F(GameWindowTest, NoFrameWaitsForAJavaSideThatIsSlowToStart) {
    const std::string script =
        "at 0.2 java {\"type\":2,\"msg\":\"\"}\n"
        "at 1.0 app pause\nat 1.1 app resume\n"
        "at 1.3 click Canvas/HomePanel/PlayButton\n"
        "at 2.0 java {\"type\":0,\"msg\":\"\"}\n"
        "at 5.0 click Canvas/ContinuePanel/Card/ReviveButton\n"
        "at 5.1 dump\n"
        "at 11.0 app quit\n";
    ASSERT_EQ(RunGame(script, std::string("--java-classpath ") + PIPEBALL_JAVA_TEST_JAR +
                                  " --java-host games.pipeball.testing.SlowSilentHost"),
              0)
        << FullLog();
    const std::string err = FullLog();
    const std::size_t up = err.find("[slow host] up");
    ASSERT_NE(up, std::string::npos) << err;
    EXPECT_LT(err.find("Plovar InitSDKSuccessful"), up) << err;
    std::vector<nlohmann::json> dumps = Dumps(Output());
    ASSERT_EQ(dumps.size(), 1u) << Output();
    EXPECT_EQ(dumps[0]["state"], 2) << Output();
    EXPECT_EQ(dumps[0]["prompt"], "视频准备中…") << Output();
    for (const char* request : {"[silent host] request 3", "[silent host] request 5"}) {
        EXPECT_EQ(CountOf(err, request), 1) << request << "\n" << err;
        EXPECT_GT(err.find(request), up) << request << "\n" << err;
    }
}

TEST_F(GameWindowTest, AJvmThatFailsDropsTheKeptRequestsAndTheGamePlaysOnWithoutIt) {
    // The banner is looked for late enough that a JVM failing slowly on a busy machine has failed.
    ASSERT_EQ(RunGame("at 6.0 expect-log 显示Banner:0\nat 6.1 app quit\n", "--java-host no.Such"),
              0)
        << FullLog();
    const std::string err = FullLog();
    EXPECT_EQ(CountOf(err,
                      "[error] no Java side (the Java side could not be started: "
                      "java.lang.ClassNotFoundException: no.Such); login and adverts are off"),
              1)
        << err;
    // The login at least, asked for as the scenes opened; on a slow machine the banner too.
    EXPECT_EQ(CountOf(err, "[info] the Java side did not start: "), 1) << err;
    EXPECT_EQ(CountOf(err, "to it dropped (Login"), 1) << err;
}

// A player's console shows what went wrong and nothing else; the log file has every line, and
// --verbose prints them all on the console too.
TEST_F(GameWindowTest, TheConsoleShowsErrorsUnlessVerboseAndTheLogFileHasEveryLine) {
    const std::string script = "at 2.5 expect-log 显示Banner:0\nat 2.6 app quit\n";
    ASSERT_EQ(RunGame(script, "--java-host no.Such"), 0) << Console();
    EXPECT_NE(Console().find("[error] no Java side"), std::string::npos) << Console();
    EXPECT_EQ(Console().find("[info]"), std::string::npos) << Console();
    EXPECT_NE(FullLog().find("[error] no Java side"), std::string::npos) << FullLog();
    EXPECT_NE(FullLog().find("[info] 显示Banner:0"), std::string::npos) << FullLog();

    ASSERT_EQ(RunGame(script, "--java-host no.Such --verbose"), 0) << Console();
    EXPECT_NE(Console().find("[info] 显示Banner:0"), std::string::npos) << Console();
}

// What the speakers get, recorded by SDL's disk driver, over a crash (the break, the countdown's
// ticks over the music) and a revive: loud moments are held under full scale, never clipped.
TEST_F(GameWindowTest, ARecordedRunWithACrashAndAReviveNeverReachesFullScale) {
    const std::string script =
        "at 1.0 click Canvas/HomePanel/PlayButton\n"
        "at 5.5 click Canvas/ContinuePanel/Card/ReviveButton\n"
        "at 9.0 app quit\n";
    const std::filesystem::path recording = dir / "mix.raw";
    ASSERT_EQ(RunGame(script, "", "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + recording.string()),
              0)
        << FullLog();
    EXPECT_NE(FullLog().find("rewarded video finished"), std::string::npos) << FullLog();
    const std::string bytes = ReadFile(recording);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    constexpr std::size_t kStereoSecond = 2 * 44100;
    ASSERT_GT(samples.size(), 6 * kStereoSecond);
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.5f) << "the run is heard";
    EXPECT_LT(peak, 1.0f);
}

// Where the pause dialog's card sits: a copy of the scene's own template, laid out in the canvas.
Rect PauseCard() {
    DialogController::instance->GetDialog(DialogType::Pause);
    return LaidOut("Dialogs/PauseDialog/Card");
}

float Brightness(const Color& c) {
    return (c.r + c.g + c.b) / 3;
}

// How wide the card shows across one row: the pixels brighter than the dimmed run behind it.
int CardWidth(const Pixels& shot, const Rect& card) {
    const Rect row{0, card.y + card.height * 0.45f, 720, 1};
    return CountIn(shot, row, [](Color c) { return Brightness(c) > 0.6f; });
}

TEST_F(GameWindowTest, ThePauseDialogOpensOverTheDimmedFrozenRunAndClosesAnimated) {
    // A player who has steered before: no first run's hint in the world measured under the card.
    ASSERT_EQ(
        std::system((std::string(PIPEBALL_BINARY) + " prefs set-int has_steered 1 --data-dir " +
                     (dir / "data").string() + " > /dev/null")
                        .c_str()),
        0);
    auto shot = [&](const std::string& at, const std::string& name) {
        return "at " + at + " screenshot " + (dir / name).string() + "\n";
    };
    // Frames come as fast as the machine draws them (and a screenshot costs a few), so the
    // animations are sampled at a few points instead of one. The opening is sampled on the second
    // pause: the first one draws the dialog's glyphs for the first time, which may take longer than
    // its whole animation.
    const std::vector<std::string> opening = {"3.56", "3.64", "3.72"};
    const std::vector<std::string> closing = {"2.76", "2.84"};
    std::string script = "at 1.0 click Canvas/HomePanel/PlayButton\n" + shot("1.6", "run.png") +
                         "at 1.7 click Canvas/PlayPanel/PauseButton\n" + shot("2.3", "open.png") +
                         shot("2.6", "still.png") +
                         "at 2.7 click Canvas/Dialogs/PauseDialog/Card/NoButton\nat 2.7 dump\n";
    for (const auto& at : closing) script += shot(at, "closing" + at + ".png");
    script += "at 2.9 dump\n" + shot("3.3", "closed.png") + "at 3.3 dump\n" +
              "at 3.5 click Canvas/PlayPanel/PauseButton\nat 3.5 dump\n";
    for (const auto& at : opening) script += shot(at, "opening" + at + ".png");
    script += "at 3.8 dump\nat 3.9 app quit\n";
    ASSERT_EQ(RunGame(script), 0) << Output();
    const std::vector<nlohmann::json> dumps = Dumps(Output());
    ASSERT_EQ(dumps.size(), 5u) << Output();
    // A machine too busy to draw a handful of frames during an animation cannot show it.
    auto drawnSmoothly = [&](int from, int to) {
        const int frames = dumps[to]["frame"].get<int>() - dumps[from]["frame"].get<int>();
        if (frames < 3) std::cout << "only " << frames << " frames drawn during an animation\n";
        return frames >= 3;
    };

    const Rect card = PauseCard();
    const Rect inCard{card.x + 30, card.y + card.height * 0.42f, card.width - 60, 30};
    // The world between the card and the bottom of the screen: the tube and the ball.
    const Rect below{0, 0, 720, card.y - 10};
    Pixels run = Shot("run.png");
    Pixels open = Shot("open.png");
    Pixels still = Shot("still.png");
    Pixels closed = Shot("closed.png");

    const int restWidth = CardWidth(open, card);
    EXPECT_NEAR(restWidth, card.width, 4.0f) << "the card at rest";
    bool grewIn = false;
    for (const auto& at : opening) {
        const int width = CardWidth(Shot("opening" + at + ".png"), card);
        grewIn = grewIn || (width > 0 && std::abs(width - restWidth) > 12);
    }
    if (drawnSmoothly(3, 4)) {
        EXPECT_TRUE(grewIn) << "a shot catches the card smaller or larger than at rest";
    }
    const float restLight = Brightness(MeanIn(open, inCard));
    const float goneLight = Brightness(MeanIn(closed, inCard));
    bool fadedOut = false;
    for (const auto& at : closing) {
        const float light = Brightness(MeanIn(Shot("closing" + at + ".png"), inCard));
        fadedOut = fadedOut || (light > goneLight + 0.05f && light < restLight - 0.05f);
    }
    if (drawnSmoothly(0, 1)) {
        EXPECT_TRUE(fadedOut) << "a shot catches the card half faded";
    }
    EXPECT_LT(CountIn(closed, inCard, IsWhite), inCard.width * inCard.height * 0.1f) << "gone";

    // Dimmed behind the dialog, and frozen: nothing moves while it is up.
    EXPECT_LT(Brightness(MeanIn(open, below)), Brightness(MeanIn(run, below)) * 0.6f);
    EXPECT_EQ(Brightness(MeanIn(still, below)), Brightness(MeanIn(open, below)));
    EXPECT_GT(Brightness(MeanIn(closed, below)), Brightness(MeanIn(open, below)) * 1.4f);
    EXPECT_EQ(dumps[2]["state"], 1) << "playing on";
}

// The open settings panel: the two switches on, the two policy buttons, the close button.
TEST_F(GameWindowTest, TheSettingsPanelShowsItsSwitchesAndPolicyButtons) {
    std::string script =
        "at 1.0 click Canvas/HomePanel/SettingButton\n"
        "at 1.6 screenshot " +
        (dir / "settings.png").string() + "\nat 1.7 app quit\n";
    ASSERT_EQ(RunGame(script), 0) << Output();

    Pixels shot = Shot("settings.png");
    const Color switchOn{52 / 255.0f, 199 / 255.0f, 89 / 255.0f, 1.0f};
    for (const char* row :
         {"SettingsPanel/Card/SoundRow/Toggle", "SettingsPanel/Card/MusicRow/Toggle"}) {
        Rect toggle = LaidOut(row);
        EXPECT_GT(CountIn(shot, toggle, [&](Color c) { return Distance(c, switchOn) < 0.1f; }),
                  toggle.width * toggle.height * 0.3f)
            << row << " is green, on";
    }
    for (const char* button :
         {"SettingsPanel/Card/PrivacyPolicyButton", "SettingsPanel/Card/UserAgreementButton"}) {
        Rect face = LaidOut(button);
        EXPECT_LT(Distance(MeanIn(shot, FaceOf(face)), colors::kSecondary), 0.08f) << button;
        EXPECT_GT(CountIn(shot, face, IsWhite), face.width * face.height * 0.05f) << "its caption";
    }
    Rect close = LaidOut("SettingsPanel/Card/CloseButton_SettingPanel");
    EXPECT_LT(Distance(MeanIn(shot, FaceOf(close)), colors::kQuiet), 0.08f);
    Rect card = LaidOut("SettingsPanel/Card");
    const Rect margin{card.x + 8, card.y + card.height * 0.5f, 30, 30};
    EXPECT_GT(MeanIn(shot, margin).r, 0.9f) << "the card is white";
}

// The privacy policy dragged to its end shows its last line where the layout puts it, with the
// viewport clear below it.
TEST_F(GameWindowTest, ThePrivacyPolicyScrollsToItsLastLine) {
    std::string script =
        "at 1.0 click Canvas/HomePanel/SettingButton\n"
        "at 1.3 click Canvas/SettingsPanel/Card/PrivacyPolicyButton\n";
    // One pointer event a step, far enough apart that each lands in a frame of its own; more
    // drags than the box needs, as a player flicks on at its end.
    double at = 1.6;
    auto step = [&](const std::string& event) {
        script += "at " + std::to_string(at) + " pointer " + event + "\n";
        at += 0.12;
    };
    for (int drag = 0; drag < 26; ++drag) {
        step("down 0.5 0.18");
        step("move 0.5 0.82");
        step("up 0.5 0.82");
    }
    script += "at " + std::to_string(at + 0.3) + " screenshot " + (dir / "end.png").string() +
              "\nat " + std::to_string(at + 0.4) + " app quit\n";
    ASSERT_EQ(RunGame(script), 0) << Output();

    // The same panel in this process, opened and scrolled to its end.
    PrivacyPolicyTool::LoadUserAgreement();
    GlobalObject<ClientEventManager>::Instance()->DispatchClientEvent(
        ClientEventType::OpenPrivacyPolicyPanel, {});
    engine::Transform* scroll = engine::SceneObject::Find("Canvas")->GetTransform().Find(
        "PrivacyPolicyPanel/Card/ScrollView");
    ASSERT_TRUE(scroll);
    scroll->Object().GetComponent<engine::ScrollList>()->ScrollBy({0, 1e6f});
    auto* text = engine::SceneObject::Find("UserContent_PrivacyPolicy");
    ASSERT_TRUE(text);
    text->GetComponent<engine::ParagraphText>()->Refresh();
    const std::string last = text->Children().back()->Name();
    Rect lastLine =
        LaidOut("PrivacyPolicyPanel/Card/ScrollView/Content/UserContent_PrivacyPolicy/" + last);
    Rect view = LaidOut("PrivacyPolicyPanel/Card/ScrollView");
    ASSERT_GT(lastLine.y, view.y) << "the last line is inside the view at the end";

    Pixels shot = Shot("end.png");
    auto ink = [](Color c) { return Distance(c, colors::kTextDark) < 0.35f; };
    EXPECT_GT(CountIn(shot, lastLine, ink), 300) << "the last line is drawn";
    const Rect below{view.x, view.y + 2, view.width, lastLine.y - view.y - 4};
    EXPECT_EQ(CountIn(shot, below, ink), 0) << "nothing under the last line";
}

}  // namespace

namespace {

// A colour's hue and saturation without its brightness: light and shade leave it alone.
engine::Vec3 Chroma(const Color& c) {
    float sum = c.r + c.g + c.b;
    return sum > 0 ? engine::Vec3(c) / sum : engine::Vec3(1.0f / 3);
}

TEST_F(GameWindowTest, TheShopsCellsShowTheRealBallsAndTubes) {
    ASSERT_EQ(std::system((std::string(PIPEBALL_BINARY) + " prefs set-int coins 120 --data-dir " +
                           (dir / "data").string() + " > /dev/null")
                              .c_str()),
              0);
    std::string script =
        "at 1.0 click Canvas/HomePanel/ShopButton\n"
        "at 1.2 click Canvas/ShopPanel/RandomBtn\n"
        "at 1.4 click Canvas/ShopPanel/BuyFrame/Card/OkButton\n"
        "at 1.5 dump\n"
        "at 1.6 screenshot " +
        (dir / "balls.png").string() +
        "\n"
        "at 1.7 click Canvas/ShopPanel/Card/BgTab\n"
        "at 1.9 screenshot " +
        (dir / "tubes.png").string() +
        "\n"
        "at 2.0 app quit\n";
    ASSERT_EQ(RunGame(script), 0) << Output();
    auto dump = Output().find("\"skin\":");
    ASSERT_NE(dump, std::string::npos) << Output();
    int drawn = std::stoi(Output().substr(dump + 7));
    ASSERT_GT(drawn, 0);

    Pixels balls = Shot("balls.png");
    const std::string cells = "ShopPanel/Card/BallScroll/View/Content/Ball";
    for (int index : {0, drawn}) {
        SCOPED_TRACE("ball " + std::to_string(index));
        Rect picture = LaidOut(cells + std::to_string(index) + "/Picture");
        Rect middle{picture.x + picture.width * 0.4f, picture.y + picture.height * 0.3f,
                    picture.width * 0.2f, picture.height * 0.2f};
        Color skin = scenes::palette::BallColors().at(index);
        // The middle of the ball is the skin's colour, lit; its corners are the cell behind it.
        EXPECT_LT(glm::length(Chroma(MeanIn(balls, middle)) - Chroma(skin)), 0.1f);
        Rect corner{picture.x + 2, picture.y + 2, 10, 10};
        EXPECT_LT(Distance(MeanIn(balls, corner), MeanIn(balls, LaidOut(cells + "0"))), 0.25f);
        // Light and shade: a real sphere, not a flat disc.
        int lit = CountIn(balls, picture, [&](Color c) { return c.r + c.g + c.b > 2.7f; });
        int shaded = CountIn(balls, picture, [&](Color c) {
            return glm::length(Chroma(c) - Chroma(skin)) < 0.08f &&
                   c.r + c.g + c.b < 0.6f * 3 * std::max({skin.r, skin.g, skin.b});
        });
        EXPECT_GT(lit, 10);
        EXPECT_GT(shaded, 100);
    }

    Pixels tubes = Shot("tubes.png");
    const auto& backgrounds = scenes::palette::Backgrounds();
    Rect picture = LaidOut("ShopPanel/Card/BgScroll/View/Content/Bg0/Picture");
    // Down the tube its far end fades into the sky; its wall is the tube's colour.
    EXPECT_GT(
        CountIn(tubes, picture, [&](Color c) { return Distance(c, backgrounds[0].sky) < 0.08f; }),
        100);
    EXPECT_GT(CountIn(tubes, picture,
                      [&](Color c) {
                          return glm::length(Chroma(c) - Chroma(backgrounds[0].tube)) < 0.05f &&
                                 c.b > backgrounds[0].sky.b + 0.1f;
                      }),
              500);
}

}  // namespace
