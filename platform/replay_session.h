#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/replay_file.h"

namespace engine {

// The run being recorded or played again, if any, and the engine's taps through which everything
// from outside passes: at each frame's start the clock and the backends' input, then the posted
// pauses, the Java side's messages and its answers to the game's questions. Recording, each is
// written down as it passes; playing, each is replaced by what was written, and whatever comes
// live (a real window's events, a message, a pause) is ignored. Engine thread only.
class ReplaySession {
  public:
    // Recording from here on, over the clock in use. `start` needs all but its times, which are
    // the clock's; a recording that would grow past ReplayFile::kMaxBytes goes on unrecorded.
    static void StartRecording(ReplayStart start);
    // Playing from here on; what the backends did as the recording began (before its first
    // frame) is done again at once, through the OnHappening handler set before.
    static void StartPlaying(ReplayFile file);
    static bool Recording();
    static bool Playing();
    // The real time between two frames as the backend's own pace sees it (a script's times),
    // never for the game: the live clock while recording, which a frame's clock shows only once
    // the next frame starts, and on a replay the same moment of the recording.
    static double BackendTime();

    // Recording: `keep` is handed the run so far as a whole replay, ending with the state dump of
    // that moment, every kKeepSoFarEvery of the run and at the end of the frame that took the app
    // to the background, so that a run the process does not live to finish is kept as far as it
    // went.
    static constexpr double kKeepSoFarEvery = 30;
    static void KeepRunSoFar(std::function<void(const std::string&)> keep);

    // The file of the run so far ending with this final dump; nothing when it grew too long.
    // The session ends and the clock in use before it is back.
    static std::optional<std::string> FinishRecording(const std::string& finalDump);

    // Playing: whether a frame is left, and when it comes, in seconds of the recording from its
    // first frame.
    static bool FramesLeft();
    static double NextFrameAt();
    struct PlayedOut {
        std::string recordedFinalDump;
        // Where the replay did not go as recorded (a control not there to click, an answer
        // asked for that was not given), one line each.
        std::vector<std::string> divergences;
    };
    // Plays what came after the last frame; the session ends and the clock is put back.
    static PlayedOut FinishPlaying();

    // --- taps
    // A control clicked from outside the pointer's routing (a test script), just now.
    static void Clicked(const std::string& path);
    // Something the backends did to the game just now, which a replay has `handler` do again.
    static void Happened(const std::string& what);
    static void OnHappening(std::function<void(const std::string&)> handler);
    // The Java side's answer to a question: asked and written down, or the written one.
    static bool Answer(std::string_view question, const std::function<bool()>& ask);

    // Engine only.
    static void BeginFrame();
    static void EndFrame();
    static void Posted(std::vector<bool>& pauses, bool& quit);
    static void Delivering(std::vector<ReplayMessage>& messages);
    static void Reset();
};

}  // namespace engine
