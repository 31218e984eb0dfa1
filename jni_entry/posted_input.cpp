/*
 * Keys and script lines from other threads wait here under one mutex until the game's thread
 * collects them, the keys one at a time and the lines all at once.
 */
#include "jni_entry/posted_input.h"

#include <utility>

void PostedInput::PressKey(engine::Key key) {
    std::lock_guard lock(mutex_);
    keys_.push_back(key);
}

void PostedInput::PostScriptLine(std::string line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
}

void PostedInput::ApplyKeys() {
    // A release takes up a whole call, so two queued presses need four calls: down, up, down, up.
    if (held_) {
        engine::Input::SetKey(*held_, false);
        held_.reset();
        return;
    }
    std::lock_guard lock(mutex_);
    if (keys_.empty()) return;
    held_ = keys_.front();
    keys_.pop_front();
    engine::Input::NotePlayerActivity();
    engine::Input::SetKey(*held_, true);
}

std::vector<std::string> PostedInput::TakeScriptLines() {
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
}

void PostedInput::Clear() {
    std::lock_guard lock(mutex_);
    keys_.clear();
    lines_.clear();
    held_.reset();
}
