#pragma once

#include <optional>
#include <string>
#include <vector>

#include "balance/records.h"

namespace balance {

// What a designer asks of one kind of player, over all their sittings.
struct LevelFigures {
    int players = 0;
    int sittings = 0;
    int runs = 0;
    double playMinutes = 0;

    double scoreMean = 0;
    double scoreP10 = 0;
    double scoreMedian = 0;
    double scoreP90 = 0;
    int scoreMax = 0;

    double runSecondsMedian = 0;  // of the ball moving
    double firstDeathMedian = 0;  // live seconds from the start of a run to its first crash
    double peakSpeedMean = 0;
    double peakSpeedMax = 0;

    double rubiesCollectedPerRun = 0;
    double rubiesCreditedPerRun = 0;  // what the balance got for a run
    double rubiesPerMinute = 0;     // every credit, runs and the shop's videos, per minute of play
    double runRubiesPerMinute = 0;  // the runs' credits alone

    int playersWhoDrew = 0;
    std::optional<double> firstDrawMedian;  // minutes of play, over the players who drew
    int playersWhoOwnAll = 0;
    std::optional<double> allOwnedMedian;
    // Minutes until everything is owned at the measured earning rate: the draws' whole price
    // over the rubies per minute (when careers are too short to get there).
    std::optional<double> allOwnedProjected;

    double offersPerRun = 0;
    double revivesAskedPerOffer = 0;
    double revivesPerRun = 0;

    double interstitialsPer10Minutes = 0;
    double rewardedVideosPer10Minutes = 0;  // revives and the shop's together

    // A long sitting: runs late in a sitting against the first run of one; none when no sitting
    // went on that long.
    double firstRunStartSpeed = 0;
    std::optional<double> lateRunStartSpeed;
    double firstRunScoreMean = 0;
    std::optional<double> lateRunScoreMean;
    double firstRunSecondsMean = 0;
    std::optional<double> lateRunSecondsMean;
};

// A run this far into its sitting (0 is the first) counts as late.
inline constexpr int kLateRun = 5;

// The figures of the players of one level; `drawPrice` is the price a draw had in the lab.
LevelFigures FiguresOf(const std::vector<PlayerRecord>& players, int drawPrice);

// The nearest-rank quantile q (0..1) of the values; 0 when there are none.
double Quantile(std::vector<double> values, double q);

}  // namespace balance
