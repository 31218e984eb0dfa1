/*
 * Checks how the bloom setting is decided: ParseOptions turns --bloom into an optional choice,
 * ConfiguredBloom reads look.bloom from the JSON configuration, and ChosenBloom combines the two
 * into an optional bool whose empty value leaves the decision to the GPU. The configuration tests
 * share a fixture that silences the log and collects its errors, so they can check both the choice
 * and what was reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bloom_choice.h"
#include "app/options.h"
#include "platform/log.h"

namespace {

TEST(BloomOption, ForcesTheGlowEitherWayOrLeavesItToTheGpu) {
    // Without the option the result is empty, which differs from an explicit auto and lets
    // ChosenBloom fall back on the configuration.
    EXPECT_FALSE(ParseOptions({}).bloom);
    for (auto [text, choice] :
         {std::pair{"auto", BloomChoice::Automatic}, std::pair{"on", BloomChoice::On},
          std::pair{"off", BloomChoice::Off}}) {
        EXPECT_EQ(ParseOptions({"--bloom", text}).bloom, choice) << text;
        EXPECT_EQ(ParseOptions({std::string("--bloom=") + text}).bloom, choice) << text;
    }
}

TEST(BloomOption, RefusesAnythingElseNamingTheChoices) {
    // The match is exact: an empty value, upper case and a trailing space are each refused.
    for (const char* bad : {"", "ON", "yes", "1", "on "}) {
        try {
            ParseOptions({"--bloom", bad});
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const UsageError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("option --bloom needs auto, on or off, not \"") + bad + "\"");
        }
    }
    EXPECT_THROW(ParseOptions({"--bloom"}), UsageError);
}

class ConfiguredBloomTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        // The sink captures this, so TearDown has to remove it before the fixture is destroyed.
        sink = engine::Log::AddSink([this](engine::Log::Level level, std::string_view text) {
            if (level == engine::Log::Level::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink);
        engine::Log::SetQuiet(false);
    }
    int sink = 0;
    std::vector<std::string> errors;
};

TEST_F(ConfiguredBloomTest, ReadsTheLooksChoiceAndDefaultsToAuto) {
    using nlohmann::json;
    EXPECT_EQ(ConfiguredBloom(json::object()), BloomChoice::Automatic);
    EXPECT_EQ(ConfiguredBloom(json{{"look", json::object()}}), BloomChoice::Automatic);
    EXPECT_EQ(ConfiguredBloom(json{{"look", {{"bloom", "auto"}}}}), BloomChoice::Automatic);
    EXPECT_EQ(ConfiguredBloom(json{{"look", {{"bloom", "on"}}}}), BloomChoice::On);
    EXPECT_EQ(ConfiguredBloom(json{{"look", {{"bloom", "off"}}}}), BloomChoice::Off);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ConfiguredBloomTest, ABadValueIsReportedAndTheGpuDecides) {
    using nlohmann::json;
    struct Case {
        json config;
        std::string error;
    };
    // The message shows the bad value as JSON, so the string keeps its quotes while the boolean
    // true has none.
    const std::vector<Case> cases = {
        {json{{"look", {{"bloom", "bright"}}}},
         "the game configuration's \"look.bloom\" must be \"auto\", \"on\" or \"off\", not "
         "\"bright\"; bloom is auto"},
        {json{{"look", {{"bloom", true}}}},
         "the game configuration's \"look.bloom\" must be \"auto\", \"on\" or \"off\", not true; "
         "bloom is auto"},
        {json{{"look", "on"}}, "the game configuration's \"look\" is not an object; bloom is auto"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so comparing with a one-element list also catches a second report
        // for the same configuration.
        errors.clear();
        EXPECT_EQ(ConfiguredBloom(c.config), BloomChoice::Automatic) << c.config.dump();
        EXPECT_EQ(errors, std::vector<std::string>{c.error}) << c.config.dump();
    }
}

TEST_F(ConfiguredBloomTest, TheCommandLineOverridesTheConfiguration) {
    using nlohmann::json;
    const json on{{"look", {{"bloom", "on"}}}};
    const json bad{{"look", {{"bloom", "bright"}}}};
    EXPECT_EQ(ChosenBloom(std::nullopt, on), std::optional<bool>(true));
    EXPECT_EQ(ChosenBloom(std::nullopt, json::object()), std::nullopt);
    EXPECT_EQ(ChosenBloom(BloomChoice::Off, on), std::optional<bool>(false));
    // An explicit auto is a choice too: it beats the configured "on" and yields nullopt, not true.
    EXPECT_EQ(ChosenBloom(BloomChoice::Automatic, on), std::nullopt);
    EXPECT_EQ(ChosenBloom(BloomChoice::On, bad), std::optional<bool>(true));
    EXPECT_TRUE(errors.empty()) << "a forced run does not read the configuration's choice";
}

}  // namespace
