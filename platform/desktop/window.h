#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/desktop/bloom_pass.h"
#include "platform/desktop/font_library.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/frame_preparation.h"
#include "platform/desktop/frame_record.h"
#include "platform/desktop/input_feed.h"
#include "platform/desktop/multisample_target.h"
#include "platform/desktop/picture_cache.h"
#include "platform/desktop/pixels.h"
#include "platform/desktop/portrait_renderer.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/text_renderer.h"
#include "platform/desktop/transform_history.h"
#include "platform/desktop/ui_renderer.h"
#include "platform/desktop/window_options.h"
#include "platform/desktop/world_stretch.h"
#include "platform/event.h"
#include "platform/start_status.h"

struct SDL_Window;

namespace engine::desktop {

// The game's window: an SDL window with an OpenGL 3.3 core context that draws the engine's world
// and UI, and feeds the window's input to the engine. One frame of the loop is
//   PumpEvents(), Engine::RunFrame(), Draw().
class Window {
  public:
    // Asks a software rasteriser for a few threads, unless LP_NUM_THREADS is already set. It
    // writes the environment, which is safe only while no other thread runs: a program that
    // starts threads before it opens its window calls this first (Open calls it too).
    static void LimitSoftwareRasteriserThreads();
    // What runs on other threads while the window opens (the scenes), started with the size the
    // window opens at; it answers how to wait for the scene to stand as the first frame shows it.
    using OpeningWork = std::function<FramePreparation::SceneReady(int width, int height)>;
    // Opens the window; null, with the one-line reason in `status`, when it cannot (no display,
    // no OpenGL 3.3, no font for Chinese). The caller says what to run instead.
    // `whileOpening`, when given, is called as soon as the display is known to be there, before
    // the window and its GL context are made; the window then leaves the engine alone until the
    // caller, that work done, calls JoinEngine(). Meanwhile, once the scene stands, the first
    // frame's texts and pictures are made ready on another thread, which reads the scene until
    // Open returns.
    static std::unique_ptr<Window> Open(const WindowOptions& options, StartStatus& status,
                                        const OpeningWork& whileOpening = {});
    // Gives the engine the window's size and records every fixed step, so frames are drawn
    // between the last two.
    void JoinEngine();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Feeds the events since the last call to the engine's input, screen size and pause state.
    // False once the window has been closed (the engine has been asked to quit).
    bool PumpEvents();
    // Draws the world and the UI as they stand and shows them, unless they would show just what
    // the screen already holds: then it draws and presents nothing, and with vsync waits out the
    // frame (or until the next input event, whichever comes first).
    void Draw();
    // On the way out: keeps for the next launch the subsets of the fonts not yet kept (see
    // FontLibrary), waiting for those being cut.
    void FinishFontSubsets();
    // Draws the current frame again and writes it as a PNG; false when it cannot be written.
    bool SaveScreenshot(const std::filesystem::path& png);
    // Draws the current frame again and reads it back.
    Pixels Capture();

    // Frames drawn and shown; a frame that would have shown the same picture again is not one.
    std::uint64_t PresentedFrames() const { return presented_; }
    // Samples per pixel frames are drawn with; 0 when drawn straight to the window.
    int Multisamples() const { return multisampleTarget_ ? samples_ : 0; }
    // The size the world is drawn at before it is stretched over the window.
    int WorldWidth() const { return worldWidth_; }
    int WorldHeight() const { return worldHeight_; }
    // How many of its shader programs this window took from the shader cache, and how many it
    // compiled and kept there.
    int ProgramsLoaded() const { return programsLoaded_; }
    int ProgramsSaved() const { return programsSaved_; }
    // Whether the world's glowing surfaces spill a soft light around them.
    bool Blooms() const { return bloom_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Window* Handle() const { return window_; }

  private:
    Window() = default;
    // Makes the window at `size`, the size the first frame was prepared for.
    bool Init(const WindowOptions& options, std::pair<int, int> size, FramePreparation& preparation,
              std::string& error);
    // Works out the frame and writes down what it would draw; Submit draws it.
    void Prepare();
    void Submit();
    void AwaitNextFrame();
    void RecordFixedStep();
    void UpdateSize();
    void SetInactive(bool minimised, bool focused);
    bool HandleWindowEvent(const SDL_Event& event);
    void SaveRequestedScreenshot();
    void ChooseMultisampling(int requested, bool software);
    void ResizeWorldTargets();
    void InitBloom(std::optional<bool> requested, bool software, ProgramCache& programs);
    void InitWorldScale(std::optional<float> requested, bool software, ProgramCache& programs);
    void BindWorldTarget() const;
    void ShowWorld() const;
    void StartPads();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool pauseWhenInactive_ = true;
    std::filesystem::path screenshotDir_;
    bool minimised_ = false;
    bool focused_ = true;
    bool closed_ = false;
    bool padsLookedFor_ = false;
    bool padsStarted_ = false;
    int width_ = 0;
    int height_ = 0;
    float worldScale_ = 1.0f;
    int worldWidth_ = 0;
    int worldHeight_ = 0;
    std::uint64_t presented_ = 0;
    Event<>::Handle fixedStepHook_ = 0;
    int samples_ = 0;
    int programsLoaded_ = 0;
    int programsSaved_ = 0;
    std::unique_ptr<MultisampleTarget> multisampleTarget_;
    std::unique_ptr<BloomPass> bloom_;
    // Made when the world is drawn smaller than the window without the bloom (whose frame is
    // then the smaller one).
    std::unique_ptr<WorldStretch> stretch_;
    // With vsync asked for: waits out frames whose present did not wait for the display.
    std::optional<FramePacer> pacer_;
    FrameRecord record_;
    std::optional<SDL_Event> woken_;  // the event that ended a still frame's wait
    bool worldShown_ = true;
    const Camera* camera_ = nullptr;  // the prepared frame's

    InputFeed input_;
    TransformHistory history_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextRenderer> texts_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<PortraitRenderer> portraits_;
};

}  // namespace engine::desktop
