#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

template <typename T>
T ParseNumber(const std::string& option, const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) {
        throw UsageError("option " + option + " needs a number, not \"" + text + "\"");
    }
    return value;
}

double ParsePositiveSeconds(const std::string& option, const std::string& text) {
    double seconds = ParseNumber<double>(option, text);
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        throw UsageError("option " + option + " needs a positive number of seconds");
    }
    return seconds;
}

void ParseWindowSize(const std::string& text, Options& options) {
    auto x = text.find('x');
    if (x == std::string::npos)
        throw UsageError("option --window needs WIDTHxHEIGHT, like 720x1280");
    int width = ParseNumber<int>("--window", text.substr(0, x));
    int height = ParseNumber<int>("--window", text.substr(x + 1));
    if (width < 64 || height < 64 || width > 16384 || height > 16384) {
        throw UsageError("option --window needs a size between 64x64 and 16384x16384");
    }
    options.windowWidth = width;
    options.windowHeight = height;
    options.windowSizeGiven = true;
}

// An empty path would silently mean the default one: a script with an unset variable must not
// play on the player's real progress.
std::filesystem::path NonEmptyPath(const std::string& option, const std::string& text) {
    if (text.empty()) throw UsageError("option " + option + " needs a path, not an empty text");
    return text;
}

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "pipeball";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/pipeball";
    }
    return std::filesystem::current_path() / "pipeball-data";
}

using ValueSetter = std::function<void(Options&, const std::string& option, const std::string&)>;
using FlagSetter = std::function<void(Options&)>;

const std::map<std::string, ValueSetter>& ValueOptions() {
    static const std::map<std::string, ValueSetter> options = {
        {"--seconds", [](Options& o, auto& n, auto& v) { o.seconds = ParsePositiveSeconds(n, v); }},
        {"--frames",
         [](Options& o, auto& n, auto& v) {
             int frames = ParseNumber<int>(n, v);
             if (frames <= 0) throw UsageError("option --frames needs a positive count");
             o.frames = frames;
         }},
        {"--script", [](Options& o, auto& n, auto& v) { o.script = NonEmptyPath(n, v); }},
        {"--window", [](Options& o, auto&, auto& v) { ParseWindowSize(v, o); }},
        {"--data-dir", [](Options& o, auto& n, auto& v) { o.dataDir = NonEmptyPath(n, v); }},
        {"--seed",
         [](Options& o, auto& n, auto& v) {
             o.seed = ParseNumber<std::uint32_t>(n, v);
             o.seedGiven = true;
         }},
        {"--log-file", [](Options& o, auto&, auto& v) { o.logFile = v; }},
        {"--java-classpath", [](Options& o, auto&, auto& v) { o.javaClasspath = v; }},
        {"--java-host", [](Options& o, auto&, auto& v) { o.javaHost = v; }},
    };
    return options;
}

const std::map<std::string, FlagSetter>& FlagOptions() {
    static const std::map<std::string, FlagSetter> flags = {
        {"--headless", [](Options& o) { o.mode = Options::Mode::Headless; }},
        {"--autoplay", [](Options& o) { o.autoplay = true; }},
        {"--fullscreen", [](Options& o) { o.fullscreen = true; }},
        {"--list-controls", [](Options& o) { o.mode = Options::Mode::ListControls; }},
        {"--help", [](Options& o) { o.mode = Options::Mode::Help; }},
    };
    return flags;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    bool prefs = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string name = arg;
        std::optional<std::string> inlineValue;
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        if (auto flag = FlagOptions().find(name); flag != FlagOptions().end() && !inlineValue) {
            flag->second(options);
        } else if (auto value = ValueOptions().find(name); value != ValueOptions().end()) {
            if (!inlineValue && i + 1 >= args.size()) {
                throw UsageError("option " + name + " needs a value");
            }
            value->second(options, name, inlineValue ? *inlineValue : args[++i]);
        } else if (arg.starts_with("--")) {
            throw UsageError("unknown option " + arg);
        } else if (prefs) {
            options.prefsArgs.push_back(arg);
        } else if (arg == "prefs") {
            prefs = true;
        } else {
            throw UsageError("unexpected argument \"" + arg + "\"");
        }
    }
    if (prefs) options.mode = Options::Mode::Prefs;
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    if (options.frames && options.mode == Options::Mode::Headless) {
        throw UsageError("option --frames counts presented frames: use --seconds with --headless");
    }
    return options;
}

std::string UsageText() {
    return "usage:\n"
           "  pipeball                          play in a window\n"
           "  pipeball --headless [--seconds S] [--autoplay] [--script FILE]\n"
           "  pipeball --list-controls\n"
           "  pipeball prefs dump | get-int K | get-string K | set-int K V | set-string K V |"
           " raw-get K | raw-set K TEXT\n"
           "window: --script FILE --frames N --window WxH --fullscreen --autoplay --seconds S\n"
           "common: --data-dir DIR --seed N --log-file F --java-classpath CP --java-host CLASS\n";
}
