/*
 * Collects log lines for tests through a sink that lives as long as the object, putting errors in
 * one list and lines of any other level in the other.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

// Every info and error line written while it lives; stderr stays quiet.
class LogCapture {
  public:
    LogCapture() {
        engine::Log::SetQuiet(true);
        sink_ = engine::Log::AddSink([this](engine::Log::Level level, std::string_view text) {
            (level == engine::Log::Level::Error ? errors : infos).emplace_back(text);
        });
    }
    ~LogCapture() {
        engine::Log::RemoveSink(sink_);
        engine::Log::SetQuiet(false);
    }
    // The sink captures this, so copying is ruled out.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> infos;
    std::vector<std::string> errors;

  private:
    int sink_;
};
