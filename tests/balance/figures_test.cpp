/*
 * Checks the per-level figures that FiguresOf draws from player records against totals small
 * enough to add up by hand. Run builds single runs, TwoPlayers groups them with sittings into two
 * careers, and the first test compares sums, medians and rates with that fixture, so changing one
 * number there shifts several expectations. The second test passes no players at all.
 */
#include <gtest/gtest.h>

#include "balance/figures.h"

namespace {

using balance::PlayerRecord;
using balance::RunRecord;
using balance::SessionRecord;

RunRecord Run(int index, int score, double seconds, std::optional<double> death, int offers,
              bool asked, bool revived, int rubies, float startSpeed) {
    RunRecord run;
    run.indexInSession = index;
    run.score = score;
    run.liveSeconds = seconds;
    run.firstDeathSeconds = death;
    run.offers = offers;
    run.reviveAsked = asked;
    run.revived = revived;
    run.rubiesCollected = rubies;
    // Credited is kept at twice collected so that the two per-run figures differ (2 and 4) and
    // cannot be swapped unnoticed.
    run.rubiesCredited = 2 * rubies;
    run.startSpeed = startSpeed;
    run.peakSpeed = startSpeed + 0.1f;
    return run;
}

// Two players, counted by hand: 20 minutes of play, five runs.
std::vector<PlayerRecord> TwoPlayers() {
    PlayerRecord a;
    a.sessions = {SessionRecord{600, 3, 1, 1, 20, 0}};
    a.runs = {Run(0, 10, 20, 5.0, 2, true, true, 1, 0.5f),
              Run(1, 30, 40, 8.0, 1, false, false, 2, 0.6f),
              Run(5, 50, 10, 2.0, 1, false, false, 0, 0.8f)};
    a.itemsToOwn = 10;
    a.firstDrawMinute = 8.0;
    PlayerRecord b;
    b.sessions = {SessionRecord{300, 1, 0, 2, 40, 1}, SessionRecord{300, 0, 0, 0, 0, 0}};
    // A run without a crash has no death time: it counts among the five runs but stays out of the
    // first-death median.
    b.runs = {Run(0, 20, 30, std::nullopt, 0, false, false, 3, 0.5f),
              Run(6, 40, 15, 4.0, 1, true, false, 4, 1.0f)};
    b.itemsToOwn = 10;
    b.firstDrawMinute = 4.0;
    b.allOwnedMinute = 18.0;
    return {a, b};
}

}  // namespace

TEST(FiguresTest, AgreeWithACountByHand) {
    balance::LevelFigures f = balance::FiguresOf(TwoPlayers(), 50);
    EXPECT_EQ(f.players, 2);
    EXPECT_EQ(f.sittings, 3);
    EXPECT_EQ(f.runs, 5);
    EXPECT_DOUBLE_EQ(f.playMinutes, 20.0);
    EXPECT_DOUBLE_EQ(f.scoreMean, 30.0);
    EXPECT_DOUBLE_EQ(f.scoreMedian, 30.0);
    // With five scores, 10 to 50, the outer percentiles land on actual scores, not on values
    // between them.
    EXPECT_DOUBLE_EQ(f.scoreP10, 10.0);
    EXPECT_DOUBLE_EQ(f.scoreP90, 50.0);
    EXPECT_EQ(f.scoreMax, 50);
    EXPECT_DOUBLE_EQ(f.runSecondsMedian, 20.0);
    // Sorted, the deaths are 2, 4, 5 and 8: an even count takes the lower middle value, not the
    // mean of 4.5.
    EXPECT_DOUBLE_EQ(f.firstDeathMedian, 4.0);  // of the four runs that crashed
    EXPECT_DOUBLE_EQ(f.rubiesCollectedPerRun, 2.0);
    EXPECT_DOUBLE_EQ(f.rubiesCreditedPerRun, 4.0);
    EXPECT_DOUBLE_EQ(f.rubiesPerMinute, (20.0 + 60.0) / 20.0);  // runs' 20 and the shop's 60
    EXPECT_DOUBLE_EQ(f.runRubiesPerMinute, 1.0);
    EXPECT_EQ(f.playersWhoDrew, 2);
    EXPECT_DOUBLE_EQ(*f.firstDrawMedian, 4.0);
    EXPECT_EQ(f.playersWhoOwnAll, 1);
    EXPECT_DOUBLE_EQ(*f.allOwnedMedian, 18.0);
    // Ten items at the draw price of 50, earned at 4 rubies a minute, take 125 minutes.
    EXPECT_DOUBLE_EQ(*f.allOwnedProjected, 10 * 50 / 4.0);
    EXPECT_DOUBLE_EQ(f.offersPerRun, 1.0);
    EXPECT_DOUBLE_EQ(f.revivesAskedPerOffer, 2.0 / 5.0);
    EXPECT_DOUBLE_EQ(f.revivesPerRun, 1.0 / 5.0);
    EXPECT_DOUBLE_EQ(f.interstitialsPer10Minutes, 2.0);  // 4 in 20 minutes
    EXPECT_DOUBLE_EQ(f.rewardedVideosPer10Minutes, 2.0);
    EXPECT_DOUBLE_EQ(f.firstRunStartSpeed, 0.5);
    // Late runs here are those with index 5 and 6, starting at 0.8 and 1.0; the comparison is in
    // float because the speeds are stored as floats.
    EXPECT_FLOAT_EQ(static_cast<float>(f.lateRunStartSpeed.value_or(0)), 0.9f);
    EXPECT_DOUBLE_EQ(f.firstRunScoreMean, 15.0);
    EXPECT_DOUBLE_EQ(f.lateRunScoreMean.value_or(0), 45.0);
}

TEST(FiguresTest, NoPlayersGiveNoFiguresRatherThanNonsense) {
    balance::LevelFigures f = balance::FiguresOf({}, 50);
    EXPECT_EQ(f.runs, 0);
    // With zero minutes played the rate must be 0, not the result of a division by zero, while
    // medians and projections stay empty.
    EXPECT_EQ(f.rubiesPerMinute, 0);
    EXPECT_FALSE(f.firstDrawMedian);
    EXPECT_FALSE(f.allOwnedProjected);
    EXPECT_FALSE(f.lateRunScoreMean);
}
