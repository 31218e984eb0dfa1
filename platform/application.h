#pragma once

#include <filesystem>
#include <string>

#include "platform/url_opener.h"

namespace engine {

// Where the app runs. Some rules of the game hold only on a phone (the back key asks the channel
// SDK to exit).
enum class Platform { Desktop, Android };

// The app as a whole: quitting, the pause/resume of going to the background, the data directory
// and opening web addresses.
class Application {
  public:
    // The build's platform; tests may play another.
    static Platform GetPlatform();
    static void SetPlatform(Platform platform);

    // Main thread: ends the loop after the current frame; OnAppQuit runs for every component.
    static void Quit();
    static bool QuitRequested();

    // Any thread (the Java side): applied on the main thread at the start of the next frame.
    static void PostPause(bool paused);
    static void PostQuit();

    // Main thread: the app goes to the background (true) or comes back (false). Game time stands
    // still while paused; every live component hears OnAppPause.
    static void SetPaused(bool paused);
    static bool IsPaused();

    static void SetDataDir(std::filesystem::path dir);
    static const std::filesystem::path& DataDir();

    // Opens a web address with the installed opener; without one it is logged as not opened.
    static void OpenUrl(const std::string& url);
    // The backend's opener while it lives (null: none). Not owned.
    static void SetUrlOpener(UrlOpener* opener);

    // Engine only.
    static void ApplyPosted();
    static void Reset();
};

}  // namespace engine
