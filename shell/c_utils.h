#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/process_state.h"
#include "platform/transform.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// Small static helpers of the game, shared by several subsystems.
class CUtils {
  public:
    // One more entry into the scene, counted under "numof_enter_scene_" + its name; returns the
    // new count.
    static int IncreaseNumofEnterScene(const std::string& sceneName);

    // Switches to the scene of that build index at the end of this frame, so the caller's
    // remaining steps still run; with the fader, through its fade-out.
    static void LoadScene(int sceneIndex, bool useScreenFader);

    // The player asked to rate the game: the store-link hook (when set), the store page, and
    // "rate_game" stored as true.
    static void RateGame();
    // Opens the store's page of the package that the configuration's "store.androidPackageID"
    // names.
    static void OpenStore();
    static void SetRateGame();
    // Runs the game master's store-link hook when it has one; installed by the layer that owns
    // that hook (the job worker).
    static inline std::function<void()> runLink2Store;
    static inline const engine::ProcessState::Registration kResetLink{
        engine::ProcessState::Stage::Game, [] { runLink2Store = nullptr; }};
    // Milliseconds since 1970-01-01 00:00 of the device's local wall clock, with a fraction.
    static double GetCurrentTimeInMills();
    // A new list of the transform's direct children, in child order.
    static std::vector<engine::Transform*> GetChildren(engine::Transform& transform);
};

// Text helpers for scene objects.
class CExtension {
  public:
    // Sets the text of the object's text widget; an object without one is left alone.
    static void SetText(engine::SceneObject& obj, const std::string& value);
    static void SetText(engine::Text& text, const std::string& value);
};

// Transform helpers.
class PluginExtension {
  public:
    // Moves the transform by deltaZ along its parent's z, keeping x and y.
    static void MoveLocalZ(engine::Transform& transform, float deltaZ);
};

// The analytics hook. This build sends no analytics, so every event is dropped.
class CFirebase {
  public:
    static void LogEvent(const std::string& contentType, const std::string& itemID, double value);
    static void LogEvent(const std::string& contentType, const std::string& itemID);
    static void LogEvent(const std::string& contentType);
};
