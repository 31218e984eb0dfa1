/*
 * Turns a script's text into commands sorted by time. LoadScript reads the file and ParseScript
 * goes through its lines: comment and outer spaces off, then ParseLine splits the rest and
 * CheckArguments checks it against the command's form. The first bad line throws ScriptError with
 * its number, so a caller gets either the whole script or nothing.
 */
#include "app/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "platform/bounded_file.h"
#include "platform/chars.h"

namespace {

[[noreturn]] void Fail(int line, const std::string& message) {
    throw ScriptError("script line " + std::to_string(line) + ": " + message);
}

double ParseDouble(int line, const std::string& text, const char* what) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = engine::FromChars(text.data(), end, value);
    // The finite check is needed because the from_chars family reads "inf" and "nan" as valid
    // numbers.
    if (error != std::errc() || ptr != end || !std::isfinite(value)) {
        Fail(line, std::string(what) + " must be a number, not \"" + text + "\"");
    }
    return value;
}

// A '#' at the start of a line or after a space starts a comment (JSON and texts keep a '#' that
// follows another character).
std::string StripComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // "dump # now" is cut before the '#', while {"color":"#fff"} is kept whole. Quotes are not
        // looked at, so a text holding " #" is cut there too.
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

std::string Trim(const std::string& text) {
    // The '\r' is what getline leaves at the end of a line from a file with Windows line ends.
    auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The text after the first `count` words of a line.
std::string RestAfterWords(const std::string& line, int count) {
    std::size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    return Trim(line.substr(pos));
}

void ExpectWords(const ScriptCommand& c, std::size_t count, const std::string& form) {
    if (c.words.size() != count) Fail(c.line, "expected \"" + form + "\"");
}

void ExpectOneOf(const ScriptCommand& c, const std::string& word, std::set<std::string> allowed,
                 const std::string& what) {
    if (allowed.contains(word)) return;
    std::string list;
    // A set is sorted, so the message lists the choices alphabetically and not as the caller wrote
    // them.
    for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
    Fail(c.line, what + " must be one of " + list + ", not \"" + word + "\"");
}

// Checks the words after the command's name, and fills in x and y for a pointer, which is why the
// command is not const. The count is checked first, as the lines after it index into `words`.
void CheckArguments(ScriptCommand& c, bool windowed) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Click:
            ExpectWords(c, 1, "click PATH");
            break;
        case Kind::Key:
            ExpectWords(c, 2, "key left|right|escape|home down|up");
            ExpectOneOf(c, c.words[0], {"left", "right", "escape", "home"}, "the key");
            ExpectOneOf(c, c.words[1], {"down", "up"}, "the key action");
            break;
        case Kind::Pointer:
            ExpectWords(c, 3, "pointer down|move|up X Y");
            ExpectOneOf(c, c.words[0], {"down", "move", "up"}, "the pointer action");
            c.x = ParseDouble(c.line, c.words[1], "X");
            c.y = ParseDouble(c.line, c.words[2], "Y");
            break;
        case Kind::Java:
            // Only an empty text is refused; whether it is valid JSON is not checked here.
            if (c.text.empty()) Fail(c.line, "expected \"java {json}\"");
            break;
        case Kind::App:
            ExpectWords(c, 1, "app pause|resume|quit");
            ExpectOneOf(c, c.words[0], {"pause", "resume", "quit"}, "the app action");
            break;
        case Kind::Dump:
            ExpectWords(c, 0, "dump");
            break;
        case Kind::Screenshot:
            // Refused while parsing, so a headless run fails before it starts and not in the
            // middle.
            if (!windowed) Fail(c.line, "screenshot needs a window (run without --headless)");
            ExpectWords(c, 1, "screenshot FILE");
            break;
        case Kind::ExpectLog:
            if (c.text.empty()) Fail(c.line, "expected \"expect-log TEXT\"");
            break;
    }
}

// Seconds of game time from start-up, up to a day: a run cannot reach a later time.
double ParseTime(int number, const std::string& word) {
    constexpr double kLatest = 24 * 60 * 60;
    const double at = ParseDouble(number, word, "the time");
    // ParseDouble has already refused infinities and NaN, so only the range is left to check.
    if (!(at >= 0)) Fail(number, "the time must not be negative");
    if (!(at <= kLatest)) Fail(number, "the time must be at most 86400 seconds (a day)");
    return at;
}

ScriptCommand ParseLine(int number, const std::string& line, bool windowed) {
    static const std::map<std::string, ScriptCommand::Kind> kinds = {
        {"click", ScriptCommand::Kind::Click},
        {"key", ScriptCommand::Kind::Key},
        {"pointer", ScriptCommand::Kind::Pointer},
        {"java", ScriptCommand::Kind::Java},
        {"app", ScriptCommand::Kind::App},
        {"dump", ScriptCommand::Kind::Dump},
        {"screenshot", ScriptCommand::Kind::Screenshot},
        {"expect-log", ScriptCommand::Kind::ExpectLog},
    };
    std::vector<std::string> words = Words(line);
    // Three words are the least a line can have, "at 0 dump", and this makes words[1] and words[2]
    // below exist.
    if (words.size() < 3 || words[0] != "at") Fail(number, "expected \"at TIME COMMAND ...\"");
    ScriptCommand command;
    command.line = number;
    command.at = ParseTime(number, words[1]);
    auto kind = kinds.find(words[2]);
    if (kind == kinds.end()) Fail(number, "unknown command \"" + words[2] + "\"");
    command.kind = kind->second;
    // The same arguments are kept twice: split into words here, and as one text with its spacing
    // below. The 3 in both skips "at", the time and the command.
    command.words.assign(words.begin() + 3, words.end());
    command.text = RestAfterWords(line, 3);
    CheckArguments(command, windowed);
    return command;
}

}  // namespace

std::vector<ScriptCommand> ParseScript(const std::string& text, bool windowed) {
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Counts blank and comment lines too, so the number in a message is the one an editor
        // shows.
        ++number;
        // Every command's words and texts end up as C strings somewhere (the log, the Java side),
        // which would silently cut them at a NUL.
        if (raw.find('\0') != std::string::npos) Fail(number, "holds a NUL byte");
        std::string line = Trim(StripComment(raw));
        if (line.empty()) continue;
        commands.push_back(ParseLine(number, line, windowed));
    }
    // Lines need not be in order of time. The sort has to be stable so that commands of the same
    // time keep the file's order: "at 2 dump", "at 1 app pause", "at 2 click A" become pause,
    // dump, click.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.at < b.at; });
    return commands;
}

std::vector<ScriptCommand> LoadScript(const std::filesystem::path& path, bool windowed) {
    // Far past any script written by hand or by a tool (tests' scripts take a few hundred bytes).
    constexpr std::size_t kLargestScript = 1u << 20;
    // A bounded read, so that a wrong path to a huge file is not read whole into memory; the limit
    // is 1048576 bytes.
    engine::BoundedRead read = ReadBoundedFile(path, kLargestScript, engine::Links::Follow);
    if (read.absent)
        throw ScriptError("cannot read the script " + path.string() + ": no such file");
    if (!read.problem.empty()) {
        throw ScriptError("the script " + path.string() + " " + read.problem +
                          "; a script is a regular text file");
    }
    return ParseScript(read.bytes, windowed);
}
