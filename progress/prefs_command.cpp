/*
 * Runs one prefs command: FindCommand checks the words against the table in Commands, then the
 * entry's function does the work and prints to the given stream. Failures travel as exceptions up
 * to RunPrefsCommand, which alone turns them into exit statuses. Two stores are in play:
 * CPlayerPrefs for scrambled values, and engine::Settings beneath it for plain ints and raw text.
 * RunKeys::IsPlain decides which one a typed command uses.
 */
#include "progress/prefs_command.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/settings.h"
#include "progress/c_player_prefs.h"
#include "progress/number_text.h"
#include "progress/prefs_read_error.h"
#include "progress/run_keys.h"

namespace {

using engine::Settings;

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

constexpr const char* kUsageText =
    "usage: pipeball prefs dump | get-int K | get-string K | set-int K V | set-string K V |"
    " raw-get K | raw-set K TEXT\n";

// A usage error with its message.
class UsageError : public std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// A key with nothing under it: the game would read its default, the tool says so.
class NoValue : public std::runtime_error {
  public:
    // A runtime_error and not a UsageError, so a missing key ends with status 1 and without the
    // usage text.
    explicit NoValue(const std::string& key)
        : std::runtime_error("no value under \"" + key + "\" (the game reads its default)") {}
};

// Texts shown in quotes with JSON escapes, so that blanks and control characters are visible.
std::string Quoted(const std::string& text) {
    // The replace handler substitutes bytes that are not UTF-8; the default one would throw, and a
    // single damaged value would end the dump.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void RequireKey(const std::string& key) {
    if (!Settings::HasKey(key)) throw NoValue(key);
}

std::string RawText(const std::string& key) {
    // Must come first: KindOf is dereferenced on the next line and needs a stored key.
    RequireKey(key);
    switch (*Settings::KindOf(key)) {
        case Settings::Kind::Int:
            return std::to_string(Settings::GetInt(key));
        case Settings::Kind::Float:
            return RoundTripText(Settings::GetFloat(key));
        case Settings::Kind::String:
            break;
    }
    return Settings::GetString(key);
}

// A value that does not decrypt, listed whole before the command fails.
struct DumpedLine {
    std::string text;
    // Stays true for plain numbers, which have nothing to decrypt; only the catch in DumpLine sets
    // it to false.
    bool decrypts = true;
};

// Builds the line for one stored key by its kind. Plain ints and floats are shown as they are, and
// text is taken as scrambled. The key must exist, which holds for the keys Dump takes from the
// store.
DumpedLine DumpLine(const std::string& key) {
    switch (*Settings::KindOf(key)) {
        case Settings::Kind::Int:
            return {key + " = " + RawText(key) + " (plain int, not scrambled)"};
        case Settings::Kind::Float:
            return {key + " = " + RawText(key) + " (plain float, not scrambled)"};
        case Settings::Kind::String:
            break;
    }
    // A run key normally holds an int, so text under one gets this note, whether or not it
    // decrypts.
    const std::string ignored =
        RunKeys::IsPlain(key) ? " (the game reads this key as a plain int and ignores this text)"
                              : "";
    // Only PrefsReadError becomes a line of the dump; any other exception ends the command.
    try {
        return {key + " = " + Quoted(CPlayerPrefs::GetString(key)) + ignored};
    } catch (const PrefsReadError& error) {
        return {key + ": does not decrypt (" + error.what() + "); stored text " +
                    Quoted(Settings::GetString(key)) + ignored,
                false};
    }
}

// Prints every key before failing, so one bad value does not hide those after it. The bad keys are
// gathered along the way and named together in the final error, which gives status 1.
void Dump(std::ostream& out) {
    std::string undecryptable;
    for (const std::string& key : Settings::Keys()) {
        const DumpedLine line = DumpLine(key);
        out << line.text << '\n';
        if (!line.decrypts) undecryptable += (undecryptable.empty() ? "" : ", ") + Quoted(key);
    }
    if (!undecryptable.empty()) throw std::runtime_error("values do not decrypt: " + undecryptable);
}

// The run's keys are plain ints in the game's store; everything else is scrambled.
void SetInt(const std::string& key, int value) {
    if (RunKeys::IsPlain(key)) {
        Settings::SetInt(key, value);
    } else {
        CPlayerPrefs::SetInt(key, value);
    }
}

std::string IntText(const std::string& key) {
    RequireKey(key);
    // A run key is read plainly only while it holds an int. If it holds text, the read goes
    // through the scrambled store like any other key, and fails with PrefsReadError when the text
    // is not a scrambled number.
    if (RunKeys::IsPlain(key) && Settings::KindOf(key) == Settings::Kind::Int) return RawText(key);
    return std::to_string(CPlayerPrefs::GetInt(key));
}

// Scrambled text under a run key would be ignored by the game, so set-string stops here before
// anything is stored.
void RefuseTextForPlainKey(const std::string& key) {
    if (RunKeys::IsPlain(key)) {
        throw UsageError("\"" + key + "\" is a plain int in the game's store; use set-int");
    }
}

// The whole word must be the number: "12" is accepted, while "12x" and 2147483648 are usage
// errors.
int ParseValue(const std::string& text) {
    auto value = ParseInt32(text);
    if (!value) throw UsageError("\"" + text + "\" is not a 32-bit decimal integer");
    return *value;
}

void SaveOrThrow() {
    // The write commands change the store in memory first, so a failed save must surface as an
    // error or the tool would report success for a change that never reached the disk.
    if (!Settings::Save()) throw std::runtime_error("the settings could not be saved");
}

struct Command {
    // Counts the words after the command's name: set-int has 2, its key in a[1] and its value in
    // a[2].
    std::size_t operands;
    // Answers PrefsCommandWrites, so a new command that changes the store must set it.
    bool writes;
    std::function<void(const std::vector<std::string>&, std::ostream&)> run;
};

// The one list of commands, built on first use. The functions index their arguments without
// checks, relying on FindCommand having compared the word count with operands. kUsageText is
// separate and has to be kept in step by hand.
const std::map<std::string, Command>& Commands() {
    using Args = const std::vector<std::string>&;
    static const std::map<std::string, Command> commands = {
        {"dump", {0, false, [](Args, std::ostream& out) { Dump(out); }}},
        {"get-int", {1, false, [](Args a, std::ostream& out) { out << IntText(a[1]) << '\n'; }}},
        {"get-string",
         {1, false,
          [](Args a, std::ostream& out) {
              RequireKey(a[1]);
              out << CPlayerPrefs::GetString(a[1]) << '\n';
          }}},
        {"set-int",
         {2, true,
          [](Args a, std::ostream&) {
              // ParseValue runs before SetInt stores anything, so a malformed number leaves the
              // store untouched.
              SetInt(a[1], ParseValue(a[2]));
              SaveOrThrow();
          }}},
        {"set-string",
         {2, true,
          [](Args a, std::ostream&) {
              RefuseTextForPlainKey(a[1]);
              CPlayerPrefs::SetString(a[1], a[2]);
              SaveOrThrow();
          }}},
        {"raw-get", {1, false, [](Args a, std::ostream& out) { out << RawText(a[1]) << '\n'; }}},
        {"raw-set",
         {2, true,
          [](Args a, std::ostream&) {
              Settings::SetString(a[1], a[2]);
              SaveOrThrow();
          }}},
    };
    return commands;
}

const Command& FindCommand(const std::vector<std::string>& args) {
    if (args.empty()) throw UsageError("prefs needs a command");
    auto found = Commands().find(args[0]);
    if (found == Commands().end()) throw UsageError("unknown prefs command \"" + args[0] + "\"");
    // The command's own name is args[0], hence the 1: "set-int K V" has 2 operands and needs 3
    // words.
    if (args.size() != found->second.operands + 1) {
        throw UsageError("prefs " + args[0] + " takes " + std::to_string(found->second.operands) +
                         " argument(s)");
    }
    // Where there are operands the first is the key; dump has none, and the test on operands keeps
    // args[1] from being read for it.
    if (found->second.operands > 0 && args[1].empty()) {
        throw UsageError("prefs " + args[0] + " needs a key that is not empty");
    }
    return found->second;
}

}  // namespace

// Looks only at the command's name and never throws a usage error: no words or an unknown command
// give false. A writing command with the wrong number of operands still gives true, though running
// it would change nothing.
bool PrefsCommandWrites(const std::vector<std::string>& args) {
    if (args.empty()) return false;
    auto found = Commands().find(args[0]);
    return found != Commands().end() && found->second.writes;
}

int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        // An exception from either the lookup or the command lands in the handlers below; output
        // already written to out stays there.
        FindCommand(args).run(args, out);
        return kDone;
    } catch (const std::invalid_argument& usage) {
        // Also what the stores throw for a key or a text that is not UTF-8.
        err << "pipeball prefs: " << usage.what() << '\n' << kUsageText;
        return kUsage;
    } catch (const std::exception& failure) {
        err << "pipeball prefs: " << failure.what() << '\n';
        return kFailed;
    }
}
