/*
 * Checks the --bloom option from its text to the final decision. ParseOptions must turn the three
 * accepted words into a BloomChoice and refuse all others, and ChosenBloom must weigh that choice
 * against the configured one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"
#include "flavour/bloom_choice.h"

namespace {

TEST(BloomOption, ForcesTheGlowEitherWayOrLeavesItToTheGpu) {
    // Without the option no choice is stored, which differs from an explicit "auto".
    EXPECT_FALSE(ParseOptions({}).bloom);
    for (auto [text, choice] :
         {std::pair{"auto", BloomChoice::Automatic}, std::pair{"on", BloomChoice::On},
          std::pair{"off", BloomChoice::Off}}) {
        EXPECT_EQ(ParseOptions({"--bloom", text}).bloom, choice) << text;
        EXPECT_EQ(ParseOptions({std::string("--bloom=") + text}).bloom, choice) << text;
    }
}

TEST(BloomOption, RefusesAnythingElseNamingTheChoices) {
    // The match is exact: capitals, a trailing space and an empty value are all refused.
    for (const char* bad : {"", "ON", "yes", "1", "on "}) {
        try {
            ParseOptions({"--bloom", bad});
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const UsageError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("option --bloom needs auto, on or off, not \"") + bad + "\"");
        }
    }
    // Here the option comes last, with no value after it.
    EXPECT_THROW(ParseOptions({"--bloom"}), UsageError);
}

TEST(ChosenBloom, TheCommandLineOverridesTheConfiguration) {
    constexpr BloomChoice on = BloomChoice::On;
    constexpr BloomChoice automatic = BloomChoice::Automatic;
    EXPECT_EQ(ChosenBloom(std::nullopt, on), std::optional<bool>(true));
    EXPECT_EQ(ChosenBloom(std::nullopt, automatic), std::nullopt);
    EXPECT_EQ(ChosenBloom(BloomChoice::Off, on), std::optional<bool>(false));
    // An explicit "auto" still overrides a configured On; the empty result leaves the decision to
    // the GPU.
    EXPECT_EQ(ChosenBloom(BloomChoice::Automatic, on), std::nullopt);
    EXPECT_EQ(ChosenBloom(BloomChoice::On, automatic), std::optional<bool>(true));
}

}  // namespace
