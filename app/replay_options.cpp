/*
 * Holds the replay options' own rules: the range of the speed, checked as the option is read, and
 * the conflicts, checked once all options are known.
 */
#include "app/replay_options.h"

#include <charconv>
#include <cmath>

#include "platform/chars.h"

double ParseReplaySpeed(const std::string& option, const std::string& text) {
    constexpr double kFastest = 64;
    double speed = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = engine::FromChars(text.data(), end, speed);
    // Trailing characters are refused, so "2x" is no speed, and the negated range also refuses a
    // NaN.
    if (error != std::errc() || ptr != end || !(speed >= 1 && speed <= kFastest)) {
        throw UsageError("option " + option + " needs a speed from 1 to 64, not \"" + text + "\"");
    }
    return speed;
}

void CheckReplayOptions(const Options& options) {
    if (options.replay.empty()) return;
    // The first match in this order is the one named: "--seed 1 --record a --replay b" complains
    // about --record. A new option that a replay must settle itself needs an entry here.
    const std::pair<bool, const char*> conflicts[] = {
        {!options.record.empty(), "--record"},      {options.seedGiven, "--seed"},
        {!options.flavour.empty(), "--flavour"},    {options.autoplay, "--autoplay"},
        {options.seconds.has_value(), "--seconds"}, {options.frames.has_value(), "--frames"},
        {options.windowSizeGiven, "--window"},
    };
    for (const auto& [given, name] : conflicts) {
        if (given) {
            throw UsageError(std::string("option ") + name +
                             " cannot go with --replay: the replay plays as it was recorded");
        }
    }
}
