#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/log.h"

namespace pipeball::testing {

// Collects every log line ("[info] text" / "[error] text") while it lives; lines may come from
// Java threads too.
class LogCapture {
  public:
    LogCapture() {
        id_ = engine::Log::AddSink([this](engine::Log::Level level, std::string_view text) {
            std::lock_guard lock(mutex_);
            lines_.push_back((level == engine::Log::Level::Info ? "[info] " : "[error] ") +
                             std::string(text));
        });
    }
    ~LogCapture() { engine::Log::RemoveSink(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    int id_ = 0;
};

}  // namespace pipeball::testing
