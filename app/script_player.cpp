/*
 * Commands are taken in list order, which must already be time order, by a cursor that only moves
 * forward. Each RunDue call runs whatever has come due through Run, which turns a command into a
 * call on the engine's input, messages, application or log, with clicks handled by Click. A
 * failure logs its reason and comes back as false through every level, ending that call at once.
 * Log lines are collected from construction to destruction, so expect-log can look back over them.
 */
#include "app/script_player.h"

#include <map>

#include "platform/application.h"
#include "platform/guard.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/messages.h"
#include "platform/replay_session.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/state_dump.h"
#include "platform/ui/control.h"

namespace {

engine::Key KeyNamed(const std::string& name) {
    // The name must be one of these four: at() throws std::out_of_range for anything else.
    static const std::map<std::string, engine::Key> keys = {
        {"left", engine::Key::Left},
        {"right", engine::Key::Right},
        {"escape", engine::Key::Back},
        {"home", engine::Key::Home},
    };
    return keys.at(name);
}

// Returns false so that a caller can log and fail in one return statement.
bool Failed(const ScriptCommand& command, const std::string& message) {
    engine::Log::Error("script line " + std::to_string(command.line) + ": " + message);
    return false;
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, std::ostream& out,
                           Screenshot screenshot)
    : commands_(std::move(commands)), out_(out), screenshot_(std::move(screenshot)) {
    // The sink captures this, so it has to be removed before the player goes away; the text is a
    // view and is copied into logged_ to outlive the call.
    logSink_ = engine::Log::AddSink(
        [this](engine::Log::Level, std::string_view text) { logged_.emplace_back(text); });
}

ScriptPlayer::~ScriptPlayer() {
    engine::Log::RemoveSink(logSink_);
}

bool ScriptPlayer::RunDue(double now) {
    // Absorbs rounding in the clock: a command at 2.0 still runs when now is 1.9999999995.
    constexpr double kSlack = 1e-9;
    pointer_.BeginFrame();
    while (next_ < commands_.size() && commands_[next_].at <= now + kSlack) {
        // The cursor moves on before the command runs, so a failed command is not tried again by a
        // later call.
        if (!Run(commands_[next_++])) return false;
    }
    return true;
}

bool ScriptPlayer::Click(const ScriptCommand& command) {
    const std::string& path = command.words[0];
    engine::SceneObject* object = engine::SceneObject::Find(path);
    auto* control = object ? object->GetComponent<engine::Control>() : nullptr;
    // Null here covers both a path that finds no object and an object without a Control.
    if (!control) return Failed(command, "no active control at " + path);
    if (!control->AcceptsPointer()) return Failed(command, "the control " + path + " is disabled");
    engine::ReplaySession::Clicked(path);
    // Through the same guard as a player's click: a failing handler is logged and the run goes on.
    engine::GuardedHook(*control, "Click", [control] { control->Click(); });
    return true;
}

bool ScriptPlayer::Run(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    const bool playerInput = command.kind == Kind::Click || command.kind == Kind::Key ||
                             command.kind == Kind::Pointer || command.kind == Kind::Java ||
                             command.kind == Kind::App;
    // Checked before anything else, so a refused command leaves no trace in the input state.
    if (playerInput && engine::ReplaySession::Playing()) {
        return Failed(command,
                      "a replay plays only the recorded run: dump, screenshot and "
                      "expect-log are what a script may do with it");
    }
    // What a script does with the controls is what a player would do.
    if (command.kind == Kind::Click || command.kind == Kind::Key || command.kind == Kind::Pointer) {
        engine::Input::NotePlayerActivity();
    }
    switch (command.kind) {
        case Kind::Click:
            return Click(command);
        case Kind::Key:
            engine::Input::SetKey(KeyNamed(command.words[0]), command.words[1] == "down");
            return true;
        case Kind::Pointer: {
            // The position is a fraction of the screen's size at this moment: x 0.5 on a width of
            // 1280 gives pixel 640.
            engine::Vec2 pixels(static_cast<float>(command.x * engine::Screen::Width()),
                                static_cast<float>(command.y * engine::Screen::Height()));
            const std::string& action = command.words[0];
            // A mouse reports its motion before its button comes up: an "up" elsewhere drags
            // there first.
            if (action == "up" && pointer_.Held()) pointer_.Feed(true, pixels);
            // A move keeps the button as it was: held it drags, otherwise it only changes the
            // position.
            pointer_.Feed(action == "down" || (action == "move" && pointer_.Held()), pixels);
            return true;
        }
        case Kind::Java:
            // Along the same path as texts from the Java side: delivered at the next frame.
            engine::Messages::Post("OrvaneReceive", "recieveMessageFromAndroid", command.text);
            return true;
        case Kind::App:
            if (command.words[0] == "quit") {
                engine::Application::Quit();
            } else {
                engine::Application::PostPause(command.words[0] == "pause");
            }
            return true;
        case Kind::Dump:
            out_ << engine::StateDump::Collect().dump() << std::endl;
            return true;
        case Kind::Screenshot:
            // A player built without a screenshot function fails here, just as a failed save does.
            if (!screenshot_ || !screenshot_(command.words[0])) {
                return Failed(command, "could not save the screenshot " + command.words[0]);
            }
            return true;
        case Kind::ExpectLog:
            // Searches every line logged since construction, so one line can satisfy several
            // expect-log commands.
            for (const std::string& line : logged_) {
                if (line.find(command.text) != std::string::npos) return true;
            }
            return Failed(command, "expected the log to show \"" + command.text + "\" by now");
    }
    return true;
}

std::optional<double> RunDuration(const Options& options, const ScriptPlayer* script) {
    constexpr double kScriptTail = 1.0;  // long enough for the last command to take effect
    // Seconds win over both other limits. With neither seconds nor frames, a script whose last
    // command is at 5.0 ends at 6.0, and an empty one at 1.0.
    if (options.seconds) return options.seconds;
    if (script && !options.frames) return script->EndTime() + kScriptTail;
    return std::nullopt;
}
