#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// The activity's pauses and resumes, handed to the game's thread. A pause is waited for: once the
// activity's onPause has returned, the system may stop the game's thread (SDL blocks it on
// Android) or end the process without another word, so the game must have heard the pause, and
// saved, by then.
class PostedPauses {
  public:
    // Any thread. Posts the change; for a pause, while the game's thread runs frames, waits until
    // a frame has applied it, at most `limit`. False when that frame did not come in time.
    bool Post(bool paused, std::chrono::milliseconds limit);

    // Game thread: frames run from now on / no more frames run (a waiting pause stops waiting).
    void SetRunning(bool running);
    // Game thread, around each frame: what was posted before the frame began, it applies.
    void FrameBegins();
    void FrameEnded();

  private:
    std::mutex mutex_;
    std::condition_variable applied_;
    bool running_ = false;
    std::uint64_t posted_ = 0;
    std::uint64_t appliedCount_ = 0;
    // Game thread only: the posts the running frame applies.
    std::uint64_t frameCovers_ = 0;
};
