/*
 * Turns the command line into an Options value and prints the texts about it. One table drives
 * both: ParseOptions looks each option up there and calls its `apply`, and HelpText prints its
 * rows in the same order. The parsers above the table check one value each and throw UsageError
 * naming the option. Rules that involve several options, and the default directories, wait until
 * every argument has been read, so the order of options does not matter to them.
 */
#include "app/options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <sstream>

#include "app/desktop_places.h"
#include "app/replay_options.h"
#include "platform/chars.h"

namespace {

// `wanted` says which numbers the option takes, for the message.
template <typename T>
T ParseNumber(const std::string& option, const std::string& text,
              const std::string& wanted = "a number") {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = engine::FromChars(text.data(), end, value);
    // The whole text must be the number: "12x" parses as 12 but leaves `ptr` at the x, so it is
    // refused. A number too large for T comes back as an error.
    if (error != std::errc() || ptr != end) {
        throw UsageError("option " + option + " needs " + wanted + ", not \"" + text + "\"");
    }
    return value;
}

// Up to a day, as a script's times are: the game's clocks count no further.
double ParsePositiveSeconds(const std::string& option, const std::string& text) {
    constexpr double kLongest = 24 * 60 * 60;
    double seconds = ParseNumber<double>(option, text);
    // Written as negated comparisons because a NaN makes every comparison false: this way it is
    // refused, where `seconds <= 0` would let it through.
    if (!(seconds > 0) || !(seconds <= kLongest)) {
        throw UsageError("option " + option + " needs a positive number of seconds, at most 86400");
    }
    return seconds;
}

// "auto" (unset) or a share of the window's size, from a quarter to the whole.
std::optional<float> ParseWorldScale(const std::string& option, const std::string& text) {
    if (text == "auto") return std::nullopt;
    const auto scale = ParseNumber<float>(option, text);
    // Both ends are allowed, and the negation refuses a NaN too.
    if (!(scale >= 0.25f && scale <= 1.0f)) {
        throw UsageError("option " + option + " needs auto or a share from 0.25 to 1");
    }
    return scale;
}

// Splits at the first x: "720x1280" gives 720 and 1280, while "720x1280x2" fails because "1280x2"
// is not a number. The options change only once both numbers have passed, and windowSizeGiven
// tells a size asked for from the default one, even when they are equal.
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

// A store flavour's name for --flavour: any store the game may be built for, so any short plain
// name (the builds know xiaomi, oppo and vivo; other names play a store without their pages).
std::string ParseFlavour(const std::string& option, const std::string& text) {
    // The lambda takes unsigned char because the <cctype> functions are undefined for negative
    // values, which a plain char can hold for bytes past 127.
    const bool plain = !text.empty() && text.size() <= 32 &&
                       std::all_of(text.begin(), text.end(), [](unsigned char c) {
                           return std::islower(c) || std::isdigit(c) || c == '_' || c == '-';
                       });
    if (!plain) {
        throw UsageError("option " + option +
                         " needs a store's name in lower-case letters, digits, _ or -, like oppo");
    }
    return text;
}

// An empty path would silently mean the default one: a script with an unset variable must not
// play on the player's real progress.
std::filesystem::path NonEmptyPath(const std::string& option, const std::string& text) {
    if (text.empty()) throw UsageError("option " + option + " needs a path, not an empty text");
    return text;
}

// One option of the command line: what it is called, what its value is called (empty for a
// flag), what it does, and how it changes the options. The help text is made from this table,
// so an option cannot be added without its line in --help.
struct OptionDefinition {
    // With its leading dashes, as typed: FindOption compares the whole name.
    std::string name;
    // More than a label: ParseOptions takes an empty one to mean that the option accepts no value.
    std::string value;
    std::string help;
    // Gets the option's name as well, so that a shared parser can name it in its message. A flag
    // gets an empty value.
    std::function<void(Options&, const std::string& name, const std::string& value)> apply;
};

const std::vector<OptionDefinition>& OptionTable() {
    using Mode = Options::Mode;
    // Built on the first call and kept until the program ends, so the pointers FindOption returns
    // stay valid. The row order is the order of --help.
    static const std::vector<OptionDefinition> table = {
        {"--headless", "", "run without a window, on virtual clocks",
         [](Options& o, auto&, auto&) { o.mode = Mode::Headless; }},
        {"--seconds", "S", "stop after S seconds of game time",
         [](Options& o, auto& n, auto& v) { o.seconds = ParsePositiveSeconds(n, v); }},
        {"--frames", "N", "stop after N presented frames (window only)",
         [](Options& o, auto& n, auto& v) {
             int frames = ParseNumber<int>(n, v);
             if (frames <= 0) throw UsageError("option --frames needs a positive count");
             o.frames = frames;
         }},
        {"--autoplay", "", "let the autoplay bot play",
         [](Options& o, auto&, auto&) { o.autoplay = true; }},
        {"--script", "FILE", "play the commands of FILE (see the README)",
         [](Options& o, auto& n, auto& v) { o.script = NonEmptyPath(n, v); }},
        {"--window", "WxH", "open the window at this size (default 720x1280)",
         [](Options& o, auto&, auto& v) { ParseWindowSize(v, o); }},
        {"--fullscreen", "", "fill the screen",
         [](Options& o, auto&, auto&) { o.fullscreen = true; }},
        {"--bloom", "auto|on|off", "the bricks' and rubies' glow: auto (on GPUs only), on or off",
         [](Options& o, auto& n, auto& v) {
             // An unset result means the name is not a known choice. It is told from an option not
             // given only by this check, which throws at once.
             o.bloom = BloomChoiceNamed(v);
             if (!o.bloom) {
                 throw UsageError("option " + n + " needs auto, on or off, not \"" + v + "\"");
             }
         }},
        {"--world-scale", "auto|S",
         "draw the world at S (0.25-1) of the window's size, stretched: auto (whole on GPUs, half "
         "on software GL)",
         [](Options& o, auto& n, auto& v) { o.worldScale = ParseWorldScale(n, v); }},
        {"--data-dir", "DIR", "keep the save data in DIR (default $XDG_DATA_HOME/pipeball)",
         [](Options& o, auto& n, auto& v) { o.dataDir = NonEmptyPath(n, v); }},
        {"--seed", "N", "seed the game's random generator with N",
         [](Options& o, auto& n, auto& v) {
             // The unsigned 32-bit type sets the range: -1 and 4294967296 are both refused by the
             // parse itself.
             o.seed = ParseNumber<std::uint32_t>(n, v, "a whole number from 0 to 4294967295");
             // A seed of 0 is also the field's default, so this flag is what shows that --seed was
             // given.
             o.seedGiven = true;
         }},
        {"--log-file", "F", "also write the log to F",
         [](Options& o, auto&, auto& v) { o.logFile = v; }},
        {"--verbose", "", "print every line of the log, not only the errors (window only)",
         [](Options& o, auto&, auto&) { o.verbose = true; }},
        {"--flavour", "NAME", "play the build of store NAME (xiaomi, oppo, vivo, ...) for this run",
         [](Options& o, auto& n, auto& v) { o.flavour = ParseFlavour(n, v); }},
        {"--java-classpath", "CP", "add CP (entries separated by ':') to the Java side's classes",
         [](Options& o, auto&, auto& v) { o.javaClasspath = v; }},
        {"--java-host", "CLASS", "start CLASS as the Java side's host activity",
         [](Options& o, auto&, auto& v) { o.javaHost = v; }},
        {"--record", "FILE", "also write this run's replay to FILE",
         [](Options& o, auto& n, auto& v) { o.record = NonEmptyPath(n, v); }},
        {"--replay", "FILE", "play the replay FILE, in the window or --headless",
         [](Options& o, auto& n, auto& v) { o.replay = NonEmptyPath(n, v); }},
        {"--replay-speed", "X", "play a replay in the window X times as fast (1 to 64)",
         [](Options& o, auto& n, auto& v) { o.replaySpeed = ParseReplaySpeed(n, v); }},
        {"--list-controls", "", "list every clickable control and what it calls",
         [](Options& o, auto&, auto&) { o.mode = Mode::ListControls; }},
        {"--help", "", "show this help and exit",
         [](Options& o, auto&, auto&) { o.mode = Mode::Help; }},
        {"--version", "", "show the version and exit",
         [](Options& o, auto&, auto&) { o.mode = Mode::Version; }},
    };
    return table;
}

// Matches the full name only, so an abbreviation such as "--head" finds nothing and gives null.
const OptionDefinition* FindOption(const std::string& name) {
    for (const OptionDefinition& option : OptionTable()) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

}  // namespace

// Walks the arguments once. An option's value is either joined with '=' or the next argument;
// words after "prefs" are collected in order for the prefs command. A repeated option is applied
// again, so its later value replaces the earlier one.
Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    bool prefs = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only a double dash marks an option here, so a negative number reaches the command:
        // "prefs set-int K -5" collects set-int, K and -5. Options may still stand among these
        // words.
        if (prefs && !arg.starts_with("--")) {
            options.prefsArgs.push_back(arg);
            continue;
        }
        if (arg == "prefs") {
            prefs = true;
            continue;
        }
        if (!arg.starts_with("--")) throw UsageError("unexpected argument \"" + arg + "\"");
        const auto eq = arg.find('=');
        // Without an '=', `eq` is npos and substr gives the whole argument. Only the first '='
        // splits, so a value may hold others: "--log-file=a=b" sets a=b.
        const std::string name = arg.substr(0, eq);
        const OptionDefinition* option = FindOption(name);
        if (!option) throw UsageError("unknown option " + arg);
        if (option->value.empty()) {
            if (eq != std::string::npos) throw UsageError("option " + name + " takes no value");
            option->apply(options, name, "");
        } else if (eq != std::string::npos) {
            option->apply(options, name, arg.substr(eq + 1));
        } else if (i + 1 < args.size()) {
            // Steps `i` past the value so that the loop does not read it as an argument of its
            // own. The value is taken whatever it looks like: "--script --headless" names a file
            // called --headless.
            option->apply(options, name, args[++i]);
        } else {
            throw UsageError("option " + name + " needs a value");
        }
    }
    // Only the default mode gives way to prefs, so "prefs --help" still shows the help.
    if (prefs && options.mode == Options::Mode::Window) options.mode = Options::Mode::Prefs;
    if (options.dataDir.empty()) options.dataDir = desktop_places::DataDir();
    options.cacheDir = desktop_places::CacheDir();
    // Runs after the loop because --replay may come before or after the options it conflicts with.
    CheckReplayOptions(options);
    // Checked here and not in the table's row, since --headless may follow --frames.
    if (options.frames && options.mode == Options::Mode::Headless) {
        throw UsageError("option --frames counts presented frames: use --seconds with --headless");
    }
    return options;
}

std::string UsageText() {
    return "Usage: pipeball [OPTION]...\n"
           "       pipeball prefs COMMAND [OPTION]...\n"
           "Try 'pipeball --help' for more information.\n";
}

std::string HelpText() {
    std::ostringstream help;
    help << "Usage: pipeball [OPTION]...\n"
            "       pipeball prefs COMMAND [OPTION]...\n"
            "Play pipeball: steer a ball down an endless tube through the gaps of brick rings.\n"
            "Without options the game opens in a window.\n\n"
            "Options:\n";
    for (const OptionDefinition& option : OptionTable()) {
        std::string left = "  " + option.name + (option.value.empty() ? "" : " " + option.value);
        // Pads the left column to 24 characters, and leaves at least two spaces after a longer
        // entry. "  --seed N" has 10 characters and gets 14 spaces; "  --world-scale auto|S" has
        // 22 and gets exactly two.
        left.resize(std::max<std::size_t>(left.size() + 2, 24), ' ');
        help << left << option.help << "\n";
    }
    // These commands are written out by hand, unlike the options above, so a change to a prefs
    // command needs its line changed here too.
    help << "\nCommands of 'pipeball prefs', on the save data of --data-dir:\n"
            "  dump                  print every stored key with its value\n"
            "  get-int K             print the number stored under K\n"
            "  get-string K          print the text stored under K\n"
            "  set-int K V           store the number V under K\n"
            "  set-string K V        store the text V under K\n"
            "  raw-get K             print the scrambled text stored under K\n"
            "  raw-set K TEXT        store TEXT under K as it is\n"
            "'prefs' exits 1 when a value does not decrypt, the save data is damaged or a\n"
            "writing command finds a game using the data directory, and 2 on a usage error.\n\n"
            "Keys: arrows or A/D steer, Escape is back, F12 saves a screenshot.\n";
    return help.str();
}

std::string VersionText(std::string_view build) {
    // PIPEBALL_VERSION must be a string literal, as it is joined to its neighbours at compile
    // time. `build` is a view, which has to become a string before it can be added.
    return "pipeball " PIPEBALL_VERSION " (" + std::string(build) + ")\n";
}
