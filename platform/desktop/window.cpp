#include "platform/desktop/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/camera.h"
#include "platform/desktop/gl.h"
#include "platform/desktop/gl_window.h"
#include "platform/desktop/pixels.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/mesh_renderer.h"
#include "platform/scoped_environment.h"
#include "platform/screen.h"
#include "platform/startup_trace.h"

namespace engine::desktop {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// Game pads are looked for once the first frame is shown, as the next one begins: looking takes
// a while, and a pad found then still announces itself (SDL sends "device added" for every pad).
constexpr Uint32 kPadSubsystem = SDL_INIT_GAMECONTROLLER;
// How often buffers of meshes that are gone are freed.
constexpr std::uint64_t kSweepFrames = 600;
// A world drawn smaller than this share of the window would be a blur.
constexpr float kSmallestWorldScale = 0.25f;
// What the world is cleared to when no camera looks at it.
const Color kNoCameraBackground(0, 0, 0, 1);
// The share of the screen the window may take when it has to be shrunk to fit.
constexpr float kFitShare = 0.92f;

// A browser's page is always there to draw on: its canvas.
#ifdef __EMSCRIPTEN__
constexpr bool kInBrowser = true;
#else
constexpr bool kInBrowser = false;
#endif

// The caller adds what to run instead.
std::string NoDisplayMessage(const char* reason) {
    return std::string("cannot open the game window (") + reason + ")";
}

// The requested size, shrunk (keeping its shape) when the screen is smaller.
std::pair<int, int> FittedSize(const WindowOptions& options) {
    SDL_Rect usable;
    if (!options.fitToDisplay || SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return {options.width, options.height};
    }
    float scale = std::min(
        {1.0f, kFitShare * usable.w / options.width, kFitShare * usable.h / options.height});
    return {static_cast<int>(options.width * scale), static_cast<int>(options.height * scale)};
}

GlWindow CreateWindow(const WindowOptions& options, std::pair<int, int> size, std::string& error) {
#ifdef __EMSCRIPTEN__
    // WebGL 2: OpenGL ES 3.0, which has all the renderer uses (see shader_dialect.h).
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return OpenGlWindow(options.title.c_str(), size.first, size.second, flags, error);
}

// The display's refresh rate; 0 when it does not say (a virtual display often does not).
double RefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void EnableVsync() {
    // Adaptive first (no stutter when a frame is late), then plain; neither is fine too.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

std::filesystem::path ScreenshotPath(const std::filesystem::path& chosenDir) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path& dir = chosenDir.empty() ? Application::DataDir() : chosenDir;
    auto path = dir / ("pipeball-" + std::string(stamp) + ".png");
    for (int n = 2; std::filesystem::exists(path); ++n) {
        path = dir / ("pipeball-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    }
    return path;
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// SDL falls back to drawing nowhere when there is no display; a game nobody can see is no game.
bool IsInvisibleDriver(const char* driver) {
    std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

// F11, and Alt+Enter as on other desktop games, switch between the window and the full screen.
bool IsFullscreenToggle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Scancode key = event.key.keysym.scancode;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    return key == SDL_SCANCODE_F11 ||
           (alt && (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER));
}

// The window's icon, for the task bar and the window switcher; a picture that does not load is
// reported and the window goes without.
void SetIcon(SDL_Window* window, const std::filesystem::path& png) {
    if (png.empty()) return;
    std::string why;
    Pixels icon = Pixels::LoadPicture(png, &why);
    if (icon.rgba.empty()) {
        Log::Error("no window icon: " + why);
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.rgba.data(), icon.width, icon.height, 32, 4 * icon.width, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("no window icon: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

// Mesa's software rasteriser (llvmpipe) starts a thread per core and splits every frame between
// them. Six threads draw a frame at a phone's size in three fifths of the time three take, and
// show the first one sooner, for up to a tenth more CPU; past six the wall time hardly moves
// while each thread adds CPU time to every frame, so it gets six unless the player chose a
// count. Only llvmpipe reads the variable, when the driver starts; GPU drivers ignore it.
void Window::LimitSoftwareRasteriserThreads() {
    constexpr unsigned kRasteriserThreads = 6;
    if (IsSet("LP_NUM_THREADS")) return;
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    setenv("LP_NUM_THREADS", std::to_string(std::min(cores, kRasteriserThreads)).c_str(), 1);
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, StartStatus& status,
                                     const OpeningWork& whileOpening) {
    LimitSoftwareRasteriserThreads();
    bool driverChosen = IsSet("SDL_VIDEODRIVER") || kInBrowser;
    if (!driverChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        status = StartStatus::Failed(
            NoDisplayMessage("no display: DISPLAY and WAYLAND_DISPLAY are not set"));
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    PreferEgl();
    StartupPhase phase("window");
    // Before any other thread: SDL may start a helper process (D-Bus), and a child forked while
    // another thread holds a lock can wait on it for ever; and the display's input method reads
    // its tables a character at a time, each read taking a lock once there is a second thread.
    bool videoStarted = false;
    {
        // The game takes no typed text, so the display's input method is opened for the plain
        // "C" locale: for a UTF-8 locale Xlib first loads converters and tables the game has no
        // use for, a third of SDL's start. Keys and their scancodes reach the game as before.
        ScopedEnvironmentVariable plainLocale("LC_ALL", "C");
        videoStarted = SDL_InitSubSystem(kSubsystems) == 0;
    }
    if (!videoStarted) {
        status = StartStatus::Failed(NoDisplayMessage(SDL_GetError()));
        return nullptr;
    }
    if (!driverChosen && IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(kSubsystems);
        status = StartStatus::Failed(NoDisplayMessage("no display to show it on"));
        return nullptr;
    }
    // What the caller starts meanwhile (its audio first, while this is still the only thread).
    const std::pair<int, int> size = FittedSize(options);
    const auto [width, height] = size;
    FramePreparation::SceneReady sceneReady = whileOpening ? whileOpening(width, height) : nullptr;
    // Finding the fonts, and the first frame's texts and pictures, need no window: they are
    // made while SDL opens one.
    FramePreparation preparation(options.fontSubsetDir);
    if (whileOpening) preparation.PrepareFrame(width, height, std::move(sceneReady));
    std::unique_ptr<Window> window(new Window());
    if (std::string error; !window->Init(options, size, preparation, error)) {
        status = StartStatus::Failed(error);
        return nullptr;
    }
    if (!whileOpening) window->JoinEngine();
    status = StartStatus::Started();
    return window;
}

bool Window::Init(const WindowOptions& options, std::pair<int, int> size,
                  FramePreparation& preparation, std::string& error) {
    pauseWhenInactive_ = options.pauseWhenInactive;
    screenshotDir_ = options.screenshotDir;
    GlWindow opened = CreateWindow(options, size, error);
    window_ = opened.window;
    context_ = opened.context;
    if (window_) SetIcon(window_, options.icon);
    if (!context_) {
        error = NoDisplayMessage(error.c_str());
        return false;
    }
    {
        StartupPhase phase("GL");
        if (!gl::Load(error)) return false;
        ChooseMultisampling(options.multisamples, IsSoftwareRenderer());
        if (options.vsync) {
            EnableVsync();
            pacer_.emplace(RefreshRate(window_));
        }
    }
    {
        StartupPhase phase("waiting for texts");
        FramePreparation::Ready ready = preparation.Take();
        fonts_ = std::move(ready.fonts);
        error = ready.error;
        if (!fonts_) return false;
        texts_ = std::move(ready.texts);
        pictures_ = std::move(ready.pictures);
    }
    scene_ = std::make_unique<SceneRenderer>(*pictures_);
    ui_ = std::make_unique<UiRenderer>(*pictures_, *texts_);
    {
        StartupPhase phase("shaders");
        ProgramCache programs(options.shaderCacheDir);
        if (!scene_->Init(programs, error) || !ui_->Init(programs, error)) return false;
        InitBloom(options.bloom, IsSoftwareRenderer(), programs);
        InitWorldScale(options.worldScale, IsSoftwareRenderer(), programs);
        programsLoaded_ = programs.Loaded();
        programsSaved_ = programs.Saved();
    }
    portraits_ = std::make_unique<PortraitRenderer>(*scene_, *pictures_, IsSoftwareRenderer());
    return true;
}

void Window::JoinEngine() {
    if (!fixedStepHook_) {
        fixedStepHook_ =
            Engine::FixedStepDone().Add([this] { RecordFixedStep(); }, "desktop window");
    }
    UpdateSize();
}

Window::~Window() {
    if (fixedStepHook_) Engine::FixedStepDone().Remove(fixedStepHook_);
    // GL objects go while their context is still current.
    multisampleTarget_.reset();
    bloom_.reset();
    stretch_.reset();
    portraits_.reset();
    ui_.reset();
    scene_.reset();
    texts_.reset();
    fonts_.reset();
    pictures_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (padsStarted_) SDL_QuitSubSystem(kPadSubsystem);
    SDL_QuitSubSystem(kSubsystems);
}

void Window::RecordFixedStep() {
    const auto& renderers = MeshRenderer::Active();
    std::vector<const Component*> drawn(renderers.begin(), renderers.end());
    history_.Record(drawn);
}

void Window::ChooseMultisampling(int requested, bool software) {
    constexpr int kGpuSamples = 4;
    if (requested == WindowOptions::kAutomatic) requested = software ? 0 : kGpuSamples;
    GLint most = 0;
    gl::GetIntegerv(GL_MAX_SAMPLES, &most);
    samples_ = std::min(requested, static_cast<int>(most));
    if (samples_ > 1) multisampleTarget_ = std::make_unique<MultisampleTarget>();
}

// Nothing of the bloom is made unless it is used: no programs, no targets.
void Window::InitBloom(std::optional<bool> requested, bool software, ProgramCache& programs) {
    if (requested) Log::Info(std::string("bloom ") + (*requested ? "on" : "off") + ", as asked");
    if (!requested.value_or(!software)) return;
    bloom_ = std::make_unique<BloomPass>();
    if (std::string error; !bloom_->Init(programs, error)) {
        Log::Error("bloom is not available (" + error + "); the world is drawn without its glow");
        bloom_.reset();
    }
}

void Window::InitWorldScale(std::optional<float> requested, bool software, ProgramCache& programs) {
    worldScale_ =
        std::clamp(requested.value_or(software ? WindowOptions::kSoftwareWorldScale : 1.0f),
                   kSmallestWorldScale, 1.0f);
    if (worldScale_ == 1.0f || bloom_) return;
    stretch_ = std::make_unique<WorldStretch>();
    if (std::string error; !stretch_->Init(programs, error)) {
        Log::Error("the world cannot be stretched (" + error + "); it is drawn at full size");
        stretch_.reset();
        worldScale_ = 1.0f;
    }
}

void Window::UpdateSize() {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    if (width_ <= 0 || height_ <= 0) {
        width_ = windowWidth;
        height_ = windowHeight;
    }
    Screen::SetSize(width_, height_);
    ResizeWorldTargets();
}

void Window::ResizeWorldTargets() {
    worldWidth_ = std::max(1, static_cast<int>(std::lround(width_ * worldScale_)));
    worldHeight_ = std::max(1, static_cast<int>(std::lround(height_ * worldScale_)));
    if (multisampleTarget_ && !multisampleTarget_->Resize(worldWidth_, worldHeight_, samples_)) {
        Log::Error("multisampling is not available; edges are drawn without it");
        multisampleTarget_.reset();
    }
    if (bloom_ && !bloom_->Resize({worldWidth_, worldHeight_}, {width_, height_})) {
        Log::Error("bloom is not available; the world is drawn without its glow");
        bloom_.reset();
    }
    const bool reduced = worldScale_ < 1.0f;
    if (reduced && !bloom_ && !(stretch_ && stretch_->Resize(worldWidth_, worldHeight_))) {
        // Nothing is left to stretch the smaller world with.
        Log::Error("the world cannot be stretched; it is drawn at the window's size");
        stretch_.reset();
        worldScale_ = 1.0f;
        ResizeWorldTargets();
    }
}

void Window::SetInactive(bool minimised, bool focused) {
    bool wasInactive = minimised_ || !focused_;
    minimised_ = minimised;
    focused_ = focused;
    bool inactive = minimised_ || !focused_;
    if (pauseWhenInactive_ && inactive != wasInactive) Application::SetPaused(inactive);
}

bool Window::HandleWindowEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        closed_ = true;
        Application::Quit();
        return true;
    }
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateSize();
            record_.Forget();
            break;
        case SDL_WINDOWEVENT_SHOWN:
            if (kInBrowser) SetInactive(false, focused_);
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
            // What was uncovered has to be drawn again: the display keeps no copy of it.
            record_.Forget();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetInactive(minimised_, false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetInactive(minimised_, true);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetInactive(true, focused_);
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            // A browser's page hidden (another tab, the phone's home screen) is the desktop's
            // minimised window.
            if (kInBrowser) SetInactive(true, focused_);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            SetInactive(false, focused_);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closed_ = true;
            Application::Quit();
            break;
        default:
            break;
    }
    return true;
}

void Window::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Error(std::string("the window cannot change to or from full screen: ") +
                   SDL_GetError());
    }
}

bool Window::PumpEvents() {
    StartupPhase phase("events");
    if (presented_ > 0 && !padsLookedFor_) StartPads();
    input_.BeginFrame();
    SurfaceMapping mapping;
    SDL_GetWindowSize(window_, &mapping.windowWidth, &mapping.windowHeight);
    mapping.surfaceWidth = width_;
    mapping.surfaceHeight = height_;
    auto handle = [&](const SDL_Event& event) {
        if (IsFullscreenToggle(event)) {
            ToggleFullscreen();
        } else if (!HandleWindowEvent(event)) {
            input_.Handle(event, mapping);
        }
    };
    if (woken_) handle(*std::exchange(woken_, std::nullopt));
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    return !closed_;
}

void Window::Prepare() {
    StartupPhase phase("drawing");
    portraits_->RenderPending();
    record_.Begin();
    record_.Add(width_);
    record_.Add(height_);
    // A page drawn opaque over the whole screen hides the world: it goes on, undrawn, and so
    // do its glow and its smoothing; the UI is drawn straight onto the back buffer.
    worldShown_ = !UiHidesWorld(width_, height_);
    camera_ = Camera::Main().Get();
    record_.Add(worldShown_);
    record_.Add(camera_ != nullptr);
    if (worldShown_ && camera_) {
        auto alpha = static_cast<float>(Engine::FixedStepAlpha());
        scene_->Prepare(*camera_, worldWidth_, worldHeight_, history_, alpha, bloom_ != nullptr,
                        record_);
    }
    ui_->Prepare(width_, height_, record_);
}

void Window::Submit() {
    StartupPhase phase("drawing");
    if (worldShown_) {
        BindWorldTarget();
    } else {
        gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    if (worldShown_) {
        gl::Viewport(0, 0, worldWidth_, worldHeight_);
    } else {
        gl::Viewport(0, 0, width_, height_);
    }
    Color background = camera_ ? camera_->backgroundColor : kNoCameraBackground;
    // With the bloom the alpha says what glows, and the background does not.
    gl::ClearColor(background.r, background.g, background.b, bloom_ && worldShown_ ? 0.0f : 1.0f);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The window's fresh buffers get their memory page by page as the first clear writes them, a
    // third of a software rasteriser's work on the first frame: its threads do that while this
    // one sends the world.
    if (presented_ == 0) gl::Flush();
    if (worldShown_) {
        if (camera_) scene_->Draw();
        ShowWorld();
    }
    // The driver starts on the world while the UI's texts and pictures are made ready.
    gl::Flush();
    // On the back buffer, after the glow: the UI's own light never blooms, and its shapes smooth
    // their own edges without multisampling.
    ui_->Draw();
    pictures_->EndFrame();
}

void Window::BindWorldTarget() const {
    if (multisampleTarget_) {
        multisampleTarget_->Bind();
    } else if (bloom_) {
        gl::BindFramebuffer(GL_FRAMEBUFFER, bloom_->Frame());
    } else if (stretch_) {
        gl::BindFramebuffer(GL_FRAMEBUFFER, stretch_->Frame());
    }
}

// From the world's target to the window's back buffer, through the glow if there is one; a world
// drawn smaller than the window is stretched over it on the way.
void Window::ShowWorld() const {
    if (multisampleTarget_) {
        GLuint resolved = 0;
        if (bloom_) {
            resolved = bloom_->Frame();
        } else if (stretch_) {
            resolved = stretch_->Frame();
        }
        multisampleTarget_->Resolve(resolved);
    }
    if (bloom_) {
        bloom_->Compose(width_, height_);
    } else if (stretch_) {
        stretch_->Show(width_, height_);
    }
    gl::Viewport(0, 0, width_, height_);
}

void Window::Draw() {
    // The screen keeps the last finished picture rather than show a scene being set up.
    if (!Engine::SceneReady()) return;
    Prepare();
    const bool screenshot = input_.TakeScreenshotRequest();
    if (!record_.Changed() && !screenshot) {
        AwaitNextFrame();
        return;
    }
    Submit();
    if (screenshot) SaveRequestedScreenshot();
    {
        StartupPhase phase("present");
        SDL_GL_SwapWindow(window_);
    }
    record_.Shown();
    if (presented_ == 0) StartupTrace::FirstFramePresented();
    fonts_->KeepSubsets();
    if (pacer_) std::this_thread::sleep_for(pacer_->AfterFrame(FramePacer::Clock::now()));
    if (++presented_ % kSweepFrames == 0) scene_->Sweep();
}

// A frame that shows nothing new takes as long as a presented one would, so that the engine's
// frames keep the display's pace, but any event (a key, a touch, the window uncovered) ends the
// wait at once.
void Window::AwaitNextFrame() {
    if (!pacer_) return;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const Milliseconds wait = pacer_->AfterFrame(FramePacer::Clock::now());
    if (wait.count() <= 0) return;
    // Waiting takes the event off the queue: it is kept for the next PumpEvents, ahead of those
    // that came after it. (SDL cannot wait without taking one: a wait that only peeks leaves its
    // end-of-poll marker in the queue, and the next poll stops short of what came meanwhile.)
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait.count())))) woken_ = event;
}

void Window::FinishFontSubsets() {
    fonts_->FinishSubsets();
}

void Window::StartPads() {
    padsLookedFor_ = true;
    if (SDL_InitSubSystem(kPadSubsystem) == 0) {
        padsStarted_ = true;
    } else {
        Log::Error(std::string("game pads are not available: ") + SDL_GetError());
    }
}

void Window::SaveRequestedScreenshot() {
    auto path = ScreenshotPath(screenshotDir_);
    if (Pixels::ReadFramebuffer(width_, height_).SavePng(path)) {
        Log::Info("screenshot saved to " + path.string());
    }
}

Pixels Window::Capture() {
    Prepare();
    Submit();
    return Pixels::ReadFramebuffer(width_, height_);
}

bool Window::SaveScreenshot(const std::filesystem::path& png) {
    return Capture().SavePng(png);
}

}  // namespace engine::desktop
