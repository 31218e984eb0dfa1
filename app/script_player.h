#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/script.h"
#include "platform/pointer_feed.h"

// Plays a parsed script against the running game: each command runs on the first frame at or
// after its time. Times are seconds of real time since start-up, which is game time except
// while the app is paused (so that a paused game can still be resumed by the script).
class ScriptPlayer {
  public:
    using Screenshot = std::function<bool(const std::filesystem::path&)>;

    ScriptPlayer(std::vector<ScriptCommand> commands, std::ostream& out,
                 Screenshot screenshot = {});
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Runs the commands due by `now`; called once a frame, before it. False once a command has
    // failed (the reason is on the error log): the run should stop with status 1.
    bool RunDue(double now);
    bool Done() const { return next_ >= commands_.size(); }
    double EndTime() const { return commands_.empty() ? 0 : commands_.back().at; }

  private:
    bool Run(const ScriptCommand& command);
    bool Click(const ScriptCommand& command);

    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    std::ostream& out_;
    Screenshot screenshot_;
    std::vector<std::string> logged_;
    int logSink_;
    // The script's pointer moves as a hand's: a release away from the pointer drags there first.
    engine::PointerFeed pointer_;
};

// How long a run lasts, in seconds since start-up: --seconds when given, else a script's run goes
// on a second past its last command (unless --frames ends it); nothing means until quit.
std::optional<double> RunDuration(const Options& options, const ScriptPlayer* script);
