/*
 * Boils the records of one level's players down to a LevelFigures. FiguresOf adds up sittings and
 * play minutes and gathers a pointer to each run, then passes the partly filled result to one
 * helper per topic, which writes its own fields. The run count and play minutes must be set before
 * Earnings and Adverts, which divide by them. Without data, means, ratios and plain quantiles come
 * out as 0, while the optional figures stay empty.
 */
#include "balance/figures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace balance {
namespace {

double Mean(const std::vector<double>& values) {
    if (values.empty()) return 0;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// A whole of zero gives 0 instead of a division by zero, so a level without runs or play time
// still gets finite figures.
double Ratio(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

template <typename Pick>
std::vector<double> Each(const std::vector<const RunRecord*>& runs, Pick pick) {
    std::vector<double> values;
    for (const RunRecord* run : runs) values.push_back(pick(*run));
    return values;
}

// Keeps "nobody got there" apart from a median of zero minutes, which Quantile alone would both
// report as 0.
std::optional<double> MedianOrNone(const std::vector<double>& values) {
    if (values.empty()) return std::nullopt;
    return Quantile(values, 0.5);
}

void Scores(LevelFigures& f, const std::vector<const RunRecord*>& runs) {
    std::vector<double> scores = Each(runs, [](const RunRecord& r) { return r.score; });
    f.scoreMean = Mean(scores);
    f.scoreP10 = Quantile(scores, 0.1);
    f.scoreMedian = Quantile(scores, 0.5);
    f.scoreP90 = Quantile(scores, 0.9);
    // With q at 1 the rank is the number of values, so this picks the largest.
    f.scoreMax = static_cast<int>(Quantile(scores, 1.0));
}

void Lives(LevelFigures& f, const std::vector<const RunRecord*>& runs) {
    f.runSecondsMedian =
        Quantile(Each(runs, [](const RunRecord& r) { return r.liveSeconds; }), 0.5);
    std::vector<double> deaths;
    for (const RunRecord* run : runs) {
        // Runs without a crash are left out rather than counted as 0, which would pull the median
        // down.
        if (run->firstDeathSeconds) deaths.push_back(*run->firstDeathSeconds);
    }
    f.firstDeathMedian = Quantile(deaths, 0.5);
    std::vector<double> peaks = Each(runs, [](const RunRecord& r) { return r.peakSpeed; });
    f.peakSpeedMean = Mean(peaks);
    f.peakSpeedMax = Quantile(peaks, 1.0);
}

void Earnings(LevelFigures& f, const std::vector<PlayerRecord>& players,
              const std::vector<const RunRecord*>& runs, int drawPrice) {
    double collected = 0;
    double credited = 0;
    for (const RunRecord* run : runs) {
        collected += run->rubiesCollected;
        credited += run->rubiesCredited;
    }
    double shop = 0;
    std::vector<double> firstDraws;
    std::vector<double> allOwned;
    int itemsToOwn = 0;
    for (const PlayerRecord& p : players) {
        for (const SessionRecord& s : p.sessions) shop += s.shopCredits;
        if (p.firstDrawMinute) firstDraws.push_back(*p.firstDrawMinute);
        if (p.allOwnedMinute) allOwned.push_back(*p.allOwnedMinute);
        // The largest count among the players stands for the level, and the projection below
        // prices that many draws.
        itemsToOwn = std::max(itemsToOwn, p.itemsToOwn);
    }
    f.rubiesCollectedPerRun = Ratio(collected, f.runs);
    f.rubiesCreditedPerRun = Ratio(credited, f.runs);
    // The shop's credits count here but not in the next figure, so the gap between the two is what
    // the shop's videos bring in per minute.
    f.rubiesPerMinute = Ratio(credited + shop, f.playMinutes);
    f.runRubiesPerMinute = Ratio(credited, f.playMinutes);
    f.playersWhoDrew = static_cast<int>(firstDraws.size());
    f.firstDrawMedian = MedianOrNone(firstDraws);
    f.playersWhoOwnAll = static_cast<int>(allOwned.size());
    f.allOwnedMedian = MedianOrNone(allOwned);
    // Without earnings there is no rate to project from, and the figure stays empty. With 20 items
    // at a draw price of 100 and 50 rubies a minute it is 20 * 100 / 50 = 40 minutes.
    if (f.rubiesPerMinute > 0) {
        f.allOwnedProjected = itemsToOwn * static_cast<double>(drawPrice) / f.rubiesPerMinute;
    }
}

void Adverts(LevelFigures& f, const std::vector<PlayerRecord>& players,
             const std::vector<const RunRecord*>& runs) {
    double offers = 0;
    double asked = 0;
    double revived = 0;
    for (const RunRecord* run : runs) {
        offers += run->offers;
        // A run adds at most one here, however many offers it had.
        asked += run->reviveAsked ? 1 : 0;
        revived += run->revived ? 1 : 0;
    }
    double interstitials = 0;
    double videos = 0;
    for (const PlayerRecord& p : players) {
        for (const SessionRecord& s : p.sessions) {
            interstitials += s.interstitials;
            videos += s.reviveVideos + s.shopVideos;
        }
    }
    f.offersPerRun = Ratio(offers, f.runs);
    // Measured against offers, not runs: 8 offers and 4 runs that asked give 0.5, whatever the
    // number of runs.
    f.revivesAskedPerOffer = Ratio(asked, offers);
    f.revivesPerRun = Ratio(revived, f.runs);
    // Scaled to ten minutes of play: 6 interstitials in 40 minutes give 10 * 6 / 40 = 1.5.
    f.interstitialsPer10Minutes = Ratio(10 * interstitials, f.playMinutes);
    f.rewardedVideosPer10Minutes = Ratio(10 * videos, f.playMinutes);
}

void LongSittings(LevelFigures& f, const std::vector<const RunRecord*>& runs) {
    std::vector<const RunRecord*> first;
    std::vector<const RunRecord*> late;
    for (const RunRecord* run : runs) {
        // Indexes start at 0 in each sitting, so with kLateRun at 5 the sixth run and later ones
        // are late; those from the second to the fifth fall in neither group.
        if (run->indexInSession == 0) first.push_back(run);
        if (run->indexInSession >= kLateRun) late.push_back(run);
    }
    auto speed = [](const RunRecord& r) { return r.startSpeed; };
    auto score = [](const RunRecord& r) { return r.score; };
    auto seconds = [](const RunRecord& r) { return r.liveSeconds; };
    f.firstRunStartSpeed = Mean(Each(first, speed));
    f.firstRunScoreMean = Mean(Each(first, score));
    f.firstRunSecondsMean = Mean(Each(first, seconds));
    // Leaves the late figures empty, since Mean would turn the missing runs into zeros.
    if (late.empty()) return;
    f.lateRunStartSpeed = Mean(Each(late, speed));
    f.lateRunScoreMean = Mean(Each(late, score));
    f.lateRunSecondsMean = Mean(Each(late, seconds));
}

}  // namespace

// Takes the values by copy because it sorts them. The rank is q times the count, rounded up and
// counted from 1: the median of five values is the third (2.5 becomes 3), that of four the second,
// with no averaging of the middle two. The clamp keeps q = 0 on the smallest value instead of
// before the start.
double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

LevelFigures FiguresOf(const std::vector<PlayerRecord>& players, int drawPrice) {
    LevelFigures f;
    // These point into the players' own run lists, so they hold only as long as the caller's
    // records stay unchanged; none outlives this call.
    std::vector<const RunRecord*> runs;
    for (const PlayerRecord& p : players) {
        f.sittings += static_cast<int>(p.sessions.size());
        f.playMinutes += p.PlayMinutes();
        for (const RunRecord& run : p.runs) runs.push_back(&run);
    }
    f.players = static_cast<int>(players.size());
    f.runs = static_cast<int>(runs.size());
    Scores(f, runs);
    Lives(f, runs);
    Earnings(f, players, runs, drawPrice);
    Adverts(f, players, runs);
    LongSittings(f, runs);
    return f;
}

}  // namespace balance
