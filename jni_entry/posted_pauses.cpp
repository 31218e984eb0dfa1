/*
 * Numbers the posted changes and matches them with the frames that apply them, so a pausing thread
 * can sleep until its own post has taken effect.
 */
#include "jni_entry/posted_pauses.h"

#include "platform/application.h"

bool PostedPauses::Post(bool paused, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // Posted under the lock, so a frame that counts this post finds it queued.
    engine::Application::PostPause(paused);
    const std::uint64_t post = ++posted_;
    if (!paused) return true;
    return applied_.wait_for(lock, limit, [&] { return !running_ || appliedCount_ >= post; });
}

void PostedPauses::SetRunning(bool running) {
    std::lock_guard lock(mutex_);
    running_ = running;
    applied_.notify_all();
}

void PostedPauses::FrameBegins() {
    std::lock_guard lock(mutex_);
    // With 3 posts counted here and a fourth arriving mid-frame, FrameEnded publishes 3, so a
    // pause posted fourth waits for the next frame.
    frameCovers_ = posted_;
}

void PostedPauses::FrameEnded() {
    std::lock_guard lock(mutex_);
    appliedCount_ = frameCovers_;
    applied_.notify_all();
}
