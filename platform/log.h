#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The engine's log: UTF-8 lines to stderr as "[info] text" / "[error] text", optionally copied to
// a file, and observable by tests and by the script driver's expect-log.
class Log {
  public:
    enum class Level { Info, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view text);
    static void Error(std::string_view text);

    // Also append every line to this file: a regular file, never written through a link, of a
    // bounded size. Empty, or why it cannot be written.
    static std::string SetFile(const std::filesystem::path& path);
    // Stop writing to stderr (tests keep their output readable); sinks still see every line.
    static void SetQuiet(bool quiet);
    // Observers of every line; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // No file and not quiet, as at start-up. Sinks stay: each belongs to whoever added it (a
    // test's log capture, the script driver) until they remove it.
    static void Reset();
};

}  // namespace engine
