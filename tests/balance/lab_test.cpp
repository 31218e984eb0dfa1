#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "autoplay/tally.h"
#include "balance/career.h"
#include "balance/figures.h"
#include "balance/skill_levels.h"
#include "balance/worker_pool.h"
#include "platform/engine.h"
#include "progress/progress.h"

namespace {

using balance::CareerPlan;
using balance::PlayerRecord;

// Short sittings keep the lab cheap, even under the sanitizers.
CareerPlan ShortCareer(int level, std::uint32_t seed, int sittings, double minutes) {
    CareerPlan plan;
    plan.level = level;
    plan.player = static_cast<int>(seed);
    plan.seed = seed;
    plan.skill = balance::SkillLevels().at(level).skill;
    plan.model.sessionsPerPlayer = sittings;
    plan.model.sessionMinutesMin = minutes;
    plan.model.sessionMinutesMax = minutes;
    return plan;
}

int Level(const std::string& name) {
    const auto& levels = balance::SkillLevels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].name == name) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no level " << name;
    return 0;
}

std::string Dump(const std::vector<PlayerRecord>& players) {
    nlohmann::json all = nlohmann::json::array();
    for (const PlayerRecord& p : players) all.push_back(p.ToJson());
    return all.dump();
}

class LabTest : public ::testing::Test {
  protected:
    void TearDown() override { engine::Engine::Reset(); }
};

}  // namespace

// The same seeds give the same players, whether played here or spread over worker processes,
// and whatever else the processes played before.
TEST_F(LabTest, SameSeedsGiveTheSameNumbersInProcessAndInWorkers) {
    std::vector<CareerPlan> plans{ShortCareer(Level("pilot"), 7, 2, 0.3),
                                  ShortCareer(Level("never steers"), 8, 1, 0.3)};
    int heard = 0;
    std::string here = Dump(balance::PlayAll(plans, 1, [&](int done) { heard = done; }));
    EXPECT_EQ(heard, 3);
    std::string apart = Dump(balance::PlayAll(plans, 2, [](int) {}));
    EXPECT_EQ(here, apart);
    EXPECT_NE(here.find("\"runs\":[{"), std::string::npos) << "no run was played: " << here;
}

// A player who never touches the keys dies on the first rings; the pilot goes on far longer.
TEST_F(LabTest, NeverSteeringDiesEarlyAndThePilotLivesLonger) {
    auto figures = [](const std::string& level) {
        return balance::FiguresOf({balance::PlayCareer(ShortCareer(Level(level), 3, 1, 1.0))}, 50);
    };
    balance::LevelFigures never = figures("never steers");
    balance::LevelFigures pilot = figures("pilot");
    ASSERT_GT(never.runs, 0);
    ASSERT_GT(pilot.runs, 0);
    EXPECT_LT(never.firstDeathMedian, 6.0);
    EXPECT_GT(pilot.runSecondsMedian, never.runSecondsMedian);
    EXPECT_GT(pilot.scoreMedian, 2 * never.scoreMedian);
    EXPECT_GT(pilot.peakSpeedMax, never.peakSpeedMax);
}

// What the lab counted against what the game itself kept: its store's balance and best score, and
// the bot's own tally of the last sitting's runs. A cheap draw, as a lab may ask, has the shop
// draw at that price; the game's own numbers come back with the next process reset.
TEST_F(LabTest, ItsCountsAgreeWithWhatTheGameKept) {
    CareerPlan plan = ShortCareer(Level("practised"), 11, 2, 1.0);
    plan.model.shopVideoChance = 1.0;  // the shop's videos count too
    plan.economy.drawPrice = 7;
    PlayerRecord player = balance::PlayCareer(plan);
    int credited = 0;
    int best = 0;
    for (const balance::RunRecord& run : player.runs) {
        credited += run.rubiesCredited;
        best = std::max(best, run.score);
    }
    int draws = 0;
    for (const balance::SessionRecord& sitting : player.sessions) {
        credited += sitting.shopCredits;
        draws += sitting.draws;
    }
    EXPECT_EQ(Progress::Balance(), credited - draws * plan.economy.drawPrice);
    EXPECT_EQ(Progress::BestScore(), best);
    auto lastSitting =
        std::count_if(player.runs.begin(), player.runs.end(),
                      [](const balance::RunRecord& run) { return run.session == 1; });
    EXPECT_EQ(lastSitting, autoplay::SessionTally().runs);
    EXPECT_GT(player.sessions[0].shopVideos + player.sessions[1].shopVideos, 0);
    EXPECT_GT(draws, 0);
    ASSERT_TRUE(player.firstDrawMinute);
    engine::Engine::Reset();
    EXPECT_EQ(Economy::Current().drawPrice, Economy{}.drawPrice);
}
