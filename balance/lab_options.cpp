/*
 * Reads the command line into a LabOptions. Flags with a value are looked up in a table of
 * setters, which write straight into the result through Number or SittingMinutes; the two plain
 * switches are handled in the loop. Bad input ends the parse with std::invalid_argument, whose
 * message names the flag.
 */
#include "balance/lab_options.h"

#include <charconv>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace balance {

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be local to its file.
const char* const kLabUsage =
    "usage: pipeball-balance [--sessions N] [--seed N] [--jobs N] [--json FILE] [--no-progress] "
    "[--help]\n"
    "                        [--sessions-per-player N] [--sitting-minutes MIN-MAX]\n"
    "                        [--draw-price N] [--video-reward N]\n"
    "                        [--speed-step X] [--ruby-odds N]\n"
    "Plays simulated players in memory and prints what a designer asks of each skill level.\n"
    "--jobs defaults to every core; the economy's numbers change for this lab run only.\n";

namespace {

// The type of the least value decides what is parsed: 1 reads an int, 0.0f a float. The whole text
// must be used up, so "12x", an empty text and a number too big for the type are all refused.
template <typename T>
T Number(const std::string& flag, const std::string& text, T least) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(flag + " wants a number, not \"" + text + "\"");
    }
    if (value < least) {
        std::ostringstream text;
        text << flag << " must be at least " << least;
        throw std::invalid_argument(text.str());
    }
    return value;
}

// "3-12" or "5": the shortest and longest sitting, in minutes of play.
void SittingMinutes(const std::string& flag, const std::string& text, PlayerModel& model) {
    // "3-12" splits into 3 and 12, and the first number is the least allowed for the second, so
    // "12-3" is refused. Without a dash both ends are the same. A leading dash leaves the first
    // part empty, which Number refuses.
    std::size_t dash = text.find('-');
    double least = Number(flag, text.substr(0, dash), 0.05);
    double most = dash == std::string::npos ? least : Number(flag, text.substr(dash + 1), least);
    model.sessionMinutesMin = least;
    model.sessionMinutesMax = most;
}

// The standard lets hardware_concurrency return 0 when the count is unknown, and at least one job
// is needed.
int Cores() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace

LabOptions ParseLabOptions(const std::vector<std::string>& args) {
    LabOptions options;
    LabSetup& s = options.setup;
    s.jobs = Cores();
    using Setter = std::function<void(const std::string&, const std::string&)>;
    // The setters hold references to the locals above, which is fine as the table doesn't outlive
    // this call.
    const std::map<std::string, Setter> valued{
        {"--sessions", [&](auto& f, auto& v) { s.sittings = Number(f, v, 1); }},
        {"--seed", [&](auto& f, auto& v) { s.seed = Number<std::uint32_t>(f, v, 0); }},
        {"--jobs", [&](auto& f, auto& v) { s.jobs = Number(f, v, 1); }},
        {"--json", [&](auto&, auto& v) { options.jsonPath = v; }},
        {"--sessions-per-player",
         [&](auto& f, auto& v) { s.model.sessionsPerPlayer = Number(f, v, 1); }},
        {"--sitting-minutes", [&](auto& f, auto& v) { SittingMinutes(f, v, s.model); }},
        {"--draw-price", [&](auto& f, auto& v) { s.economy.drawPrice = Number(f, v, 1); }},
        {"--video-reward", [&](auto& f, auto& v) { s.economy.videoReward = Number(f, v, 0); }},
        {"--speed-step", [&](auto& f, auto& v) { s.economy.speedStep = Number(f, v, 0.0f); }},
        {"--ruby-odds", [&](auto& f, auto& v) { s.economy.rubyOdds = Number(f, v, 1); }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Parsing goes on after this, so a bad option later on the line still throws.
        if (flag == "--help") {
            options.help = true;
            continue;
        }
        if (flag == "--no-progress") {
            options.progress = false;
            continue;
        }
        auto setter = valued.find(flag);
        if (setter == valued.end()) throw std::invalid_argument("unknown option " + flag);
        if (i + 1 >= args.size()) throw std::invalid_argument(flag + " wants a value");
        // Steps past the value so that it isn't read as a flag. It is taken as it stands, even if
        // it starts with dashes, and a repeated flag overwrites the earlier value.
        setter->second(flag, args[++i]);
    }
    return options;
}

}  // namespace balance
