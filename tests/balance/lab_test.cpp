#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "autoplay/autoplay.h"
#include "balance/career.h"
#include "balance/figures.h"
#include "balance/lab.h"
#include "balance/models.h"
#include "balance/worker_pool.h"
#include "platform/engine.h"
#include "platform/time.h"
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

// A player who never touches the keys dies on the first rings; the pilot goes on far longer.
TEST_F(LabTest, NeverSteeringDiesEarlyAndThePilotLivesLonger) {
    auto figures = [](const std::string& level) {
        return balance::FiguresOf({balance::PlayCareer(ShortCareer(Level(level), 3, 1, 0.5))}, 50);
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

// The game's own count of one player's sittings: the bot's tally of each, the clock, and the store
// the last one left.
struct DirectCount {
    int runs = 0;
    int rubiesPickedUp = 0;
    int bestScore = 0;
    float topSpeed = 0;
    double playSeconds = 0;
    int rubiesEarned = 0;  // the balance left, with what the draws took

    void Sitting() {
        const autoplay::Tally& tally = autoplay::SessionTally();
        runs += tally.runs;
        rubiesPickedUp += tally.rubies;
        bestScore = std::max(bestScore, tally.bestScore);
        topSpeed = std::max(topSpeed, tally.maxMoveSpeed);
        playSeconds += engine::Time::GameTime();
    }

    void Career(int drawPrice) {
        constexpr int kMoreThanTheShopLists = 64;
        int drawn = -2;  // item 0 of each family is owned from the start
        for (ItemFamily family : {ItemFamily::Ball, ItemFamily::Background}) {
            for (int i = 0; i < kMoreThanTheShopLists; ++i) drawn += Progress::Owns(family, i);
        }
        rubiesEarned = Progress::Balance() + drawn * drawPrice;
    }
};

// A tiny lab, played in worker processes as the lab plays it, against a direct count of the same
// seeded players played again here: the same seeds give the same players, here or in a worker
// after other players. A cheap draw, as a lab may ask, has the shop draw at that price; the
// game's own numbers come back with the next process reset.
TEST_F(LabTest, ATinyLabsFiguresAgreeWithADirectCountOfTheSameRuns) {
    balance::LabSetup setup;
    setup.model.sessionsPerPlayer = 2;
    setup.sittings = 2 * static_cast<int>(balance::SkillLevels().size());  // a player a level
    setup.model.sessionMinutesMin = setup.model.sessionMinutesMax = 0.3;
    setup.model.shopVideoChance = 1.0;  // the shop's videos count too
    setup.economy.drawPrice = 7;
    setup.jobs = 3;
    std::vector<CareerPlan> plans = balance::PlanLab(setup);
    ASSERT_EQ(plans.size(), balance::SkillLevels().size());
    int heard = 0;
    balance::LabResult lab = balance::Summarise(
        setup, balance::PlayAll(plans, setup.jobs, [&](int done) { heard = done; }));
    EXPECT_EQ(heard, setup.sittings);

    std::vector<PlayerRecord> here;
    int draws = 0;
    for (const CareerPlan& plan : plans) {
        SCOPED_TRACE(balance::SkillLevels()[plan.level].name);
        DirectCount count;
        here.push_back(balance::PlayCareer(plan, [&] { count.Sitting(); }));
        count.Career(plan.economy.drawPrice);
        const balance::LevelFigures& f = lab.figures[plan.level];
        ASSERT_GT(count.runs, 0);
        EXPECT_EQ(f.runs, count.runs);
        EXPECT_EQ(f.scoreMax, count.bestScore);
        EXPECT_FLOAT_EQ(static_cast<float>(f.peakSpeedMax), count.topSpeed);
        EXPECT_NEAR(f.playMinutes, count.playSeconds / 60.0, 1e-9);
        EXPECT_NEAR(f.rubiesCollectedPerRun * f.runs, count.rubiesPickedUp, 1e-9);
        EXPECT_NEAR(f.rubiesPerMinute * f.playMinutes, count.rubiesEarned, 1e-9);
        for (const balance::SessionRecord& sitting : lab.players[plan.level].sessions) {
            draws += sitting.draws;
        }
    }
    EXPECT_GT(draws, 0);
    EXPECT_EQ(Dump(lab.players), Dump(here));
    engine::Engine::Reset();
    EXPECT_EQ(Economy::Current().drawPrice, Economy{}.drawPrice);
}
